#pragma once
// Cleanup by scope: what a routine sets up for its own run (a flag, an
// update bracket, a borrowed value) is undone by a guard's destructor, on
// the normal way out and on an exception alike, instead of a
// catch-and-rethrow that repeats the cleanup.
//
//   typing_ = true;
//   TScopeExit done([&] { typing_ = false; });
//
//   TUpdateScope update(*items);   // BeginUpdate now, EndUpdate at the end
//
// The cleanup may raise on the normal way out (an EndUpdate runs change
// handlers). While an exception is already leaving the scope, one raised by
// the cleanup is dropped: the first exception goes on, as a second one
// would end the program.

#include <exception>
#include <tuple>
#include <utility>

namespace platform {

namespace scope_detail {

// Runs a guard's cleanup from its destructor; exceptions is the count of
// exceptions in flight when the guard was made.
template <class F>
void RunCleanup(int exceptions, F&& cleanup)
{
    if (std::uncaught_exceptions() == exceptions) {
        cleanup();
        return;
    }
    try {
        cleanup();
    } catch (...) {
    }
}

} // namespace scope_detail

// Runs an action when the scope ends. Dismiss() cancels it: a routine that
// undoes its set-up only on failure dismisses the guard once it succeeded.
template <class F>
class TScopeExit {
public:
    explicit TScopeExit(F action) : action_(std::move(action)), exceptions_(std::uncaught_exceptions()) {}
    ~TScopeExit() noexcept(false)
    {
        if (armed_)
            scope_detail::RunCleanup(exceptions_, action_);
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

    void Dismiss() { armed_ = false; }

private:
    F action_;
    int exceptions_;
    bool armed_ = true;
};

// An object's update bracket held open for a scope: BeginUpdate() when
// made, EndUpdate(endArgs...) when the scope ends. The arguments are those
// of the object's EndUpdate (the library's settings objects take whether
// to report the change).
template <class T, class... EndArgs>
class TUpdateScope {
public:
    explicit TUpdateScope(T& target, EndArgs... endArgs)
        : target_(target), endArgs_(endArgs...), exceptions_(std::uncaught_exceptions())
    {
        target_.BeginUpdate();
    }
    ~TUpdateScope() noexcept(false)
    {
        scope_detail::RunCleanup(exceptions_,
                                 [this] { std::apply([this](EndArgs... a) { target_.EndUpdate(a...); }, endArgs_); });
    }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    T& target_;
    std::tuple<EndArgs...> endArgs_;
    int exceptions_;
};

} // namespace platform

/*
 * Checks the scope guards. TScopeExit runs its action when the scope ends, by return or by
 * exception, unless it was dismissed. TUpdateScope calls BeginUpdate when built and EndUpdate,
 * with any extra arguments, when it ends. Bracketed is a fake that logs its calls and can make the
 * plain EndUpdate throw.
 */
#include "platform/rtl/ScopeGuards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Counts its brackets; EndUpdate may be told to raise.
struct Bracketed {
    std::vector<std::string> calls;
    bool endRaises = false;
    void BeginUpdate() { calls.push_back("begin"); }
    void EndUpdate()
    {
        calls.push_back("end");
        if (endRaises)
            throw std::runtime_error("end");
    }
    // This is the overload reached when TUpdateScope is given an argument, and it never throws.
    void EndUpdate(bool notify) { calls.push_back(notify ? "end+notify" : "end"); }
};

} // namespace

TEST(ScopeGuards, TheExitActionRunsOnReturnAndOnExceptionButNotWhenDismissed)
{
    int runs = 0;
    {
        TScopeExit exit([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(
        {
            TScopeExit exit([&] { ++runs; });
            throw std::runtime_error("body");
        },
        std::runtime_error);
    EXPECT_EQ(runs, 2);
    {
        TScopeExit exit([&] { ++runs; });
        exit.Dismiss();
    }
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuards, ACleanupThatRaisesIsReportedOnReturnAndDroppedBehindAnotherException)
{
    Bracketed b;
    b.endRaises = true;
    // On the normal way out the cleanup's exception is the caller's to see.
    EXPECT_THROW({ TUpdateScope update(b); }, std::runtime_error);
    // Behind the body's exception, the body's exception goes on.
    bool bodyExceptionArrived = false;
    // EndUpdate's exception must not leave the destructor during unwinding, since C++ would then
    // terminate; the end call still ran, as the last log entry shows.
    try {
        TUpdateScope update(b);
        throw std::logic_error("body");
    } catch (const std::logic_error& e) {
        bodyExceptionArrived = std::string(e.what()) == "body";
    }
    EXPECT_TRUE(bodyExceptionArrived);
    EXPECT_EQ(b.calls.back(), "end");
}

TEST(ScopeGuards, TheUpdateBracketPassesItsArgumentsToEndUpdate)
{
    Bracketed b;
    {
        TUpdateScope update(b, true);
        b.calls.push_back("work");
    }
    {
        TUpdateScope update(b, false);
    }
    // Passing false logs the same "end" as the plain overload would.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"begin", "work", "end+notify", "begin", "end"}));
}

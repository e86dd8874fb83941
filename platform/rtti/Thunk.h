#pragma once
// A small callable for the property tables: a function pointer and the
// callable's captures held inline. The tables hold a dozen of these for
// every published property of every class; std::function would make a
// manager and an invoker type for each, in every unit that publishes.
//
// Only trivially copyable callables that fit the buffer are taken (member
// pointers, an index, a flag, captureless lambdas): copying and dropping a
// thunk is then a plain copy, with nothing to own or free.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Sig>
class TThunk;

template <class R, class... Args>
class TThunk<R(Args...)> {
public:
    // Room for a member function pointer with an index beside it.
    static constexpr std::size_t Capacity = 3 * sizeof(void*);

    TThunk() = default;
    TThunk(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TThunk> && !std::is_null_pointer_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_r_v<R, const std::decay_t<F>&, Args...>)
    TThunk(F&& f)
    {
        using D = std::decay_t<F>;
        static_assert(std::is_trivially_copyable_v<D> && std::is_trivially_destructible_v<D>,
                      "a thunk holds plain captures only (pointers, member pointers, numbers)");
        static_assert(sizeof(D) <= Capacity && alignof(D) <= alignof(void*), "the captures do not fit a thunk");
        ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
        call_ = &Invoke<D>;
    }

    explicit operator bool() const { return call_ != nullptr; }

    R operator()(Args... args) const
    {
        if (!call_)
            throw std::bad_function_call();
        return call_(buf_, std::forward<Args>(args)...);
    }

private:
    using Call = R (*)(const unsigned char*, Args...);

    template <class D>
    static R Invoke(const unsigned char* buf, Args... args)
    {
        const D& f = *std::launder(reinterpret_cast<const D*>(buf));
        if constexpr (std::is_void_v<R>)
            std::invoke(f, std::forward<Args>(args)...);
        else
            return std::invoke(f, std::forward<Args>(args)...);
    }

    Call call_ = nullptr;
    alignas(void*) unsigned char buf_[Capacity] = {};
};

} // namespace platform

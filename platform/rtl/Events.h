#pragma once
// Events: a closure that calls a method of an object (or any callable).
// Binding to a method keeps the object and the method's identity, so that two
// events can be compared ("is this handler mine?") and the form writer can
// find the handler's name again.
//
//   OnClick = TNotifyEvent(this, &TForm1::FileOpenBtnClick);
//   if (OnClick) OnClick(this);

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace platform {

class TObject;

// The identity of a bound method: the bytes of the member pointer and its
// class. Empty for plain callables.
struct TMethodId {
    std::array<unsigned char, 2 * sizeof(void*)> Bytes{};
    const std::type_info* Class = nullptr;

    template <class M>
    static TMethodId Of(M method)
    {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large");
        TMethodId id;
        std::memcpy(id.Bytes.data(), &method, sizeof(M));
        id.Class = &typeid(M);
        return id;
    }
    bool Empty() const { return Class == nullptr; }
    bool operator==(const TMethodId& o) const
    {
        if (Class == nullptr || o.Class == nullptr)
            return Class == o.Class;
        return *Class == *o.Class && Bytes == o.Bytes;
    }
};

// What every event has regardless of its parameters: the bound object and
// method, for comparison and streaming.
class TMethodRef {
public:
    TObject* Data() const { return data_; }
    const TMethodId& Method() const { return method_; }

protected:
    TObject* data_ = nullptr;      // the bound object when it is a framework object
    const void* target_ = nullptr; // the bound object, whatever its class
    TMethodId method_;
};

template <class... Args>
class TEvent : public TMethodRef {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}

    // Bound to a method of an object.
    template <class C, class M>
        requires std::is_base_of_v<M, C>
    TEvent(C* obj, void (M::*method)(Args...))
    {
        if (obj && method) {
            fn_ = [obj, method](Args... args) { (static_cast<M*>(obj)->*method)(std::forward<Args>(args)...); };
            if constexpr (std::is_convertible_v<C*, TObject*>)
                data_ = obj;
            target_ = obj;
            method_ = TMethodId::Of(method);
        }
    }

    // Any callable (lambdas in code and tests); it has no method identity.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TEvent> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<F&, Args...>)
    TEvent(F&& f) : fn_(std::forward<F>(f))
    {
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool Assigned() const { return static_cast<bool>(fn_); }

    // Calls the handler when one is assigned.
    void operator()(Args... args) const
    {
        if (fn_)
            fn_(std::forward<Args>(args)...);
    }

    // Two events are equal when both are empty or both call the same method
    // of the same object. Plain callables equal nothing but themselves' emptiness.
    bool operator==(const TEvent& o) const
    {
        if (!fn_ || !o.fn_)
            return !fn_ && !o.fn_;
        return !method_.Empty() && target_ == o.target_ && method_ == o.method_;
    }
    bool operator==(std::nullptr_t) const { return !fn_; }

    void Clear() { *this = TEvent(); }

private:
    Function fn_;
};

using TNotifyEvent = TEvent<TObject*>;

} // namespace platform

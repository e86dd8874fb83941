#pragma once
// The root of every framework object: a virtual destructor and a class
// identity that carries the class name, the parent class and, where the class
// can be built without arguments beyond its owner, a factory. The identity is
// what the class registry, InheritsFrom and the streaming use.

#include "platform/sys/Cp1252.h"

#include <type_traits>
#include <typeinfo>

namespace platform {

class TObject;
class TComponent;
class TCollection;

// Class identity ("metaclass"). One static instance per class, made by
// V_CLASS inside the class body.
struct TClassInfo {
    const char* Name = "";
    const TClassInfo* Parent = nullptr;
    const std::type_info* Type = nullptr;
    // Factories; null when the class cannot be built that way (abstract,
    // constructor not public, other arguments).
    TObject* (*CreateWithOwner)(TComponent* owner) = nullptr;    // components
    TObject* (*CreateInCollection)(TCollection* coll) = nullptr; // collection items
    TObject* (*CreatePlain)() = nullptr;                         // persistents

    bool InheritsFrom(const TClassInfo* other) const
    {
        for (const TClassInfo* c = this; c; c = c->Parent)
            if (c == other)
                return true;
        return false;
    }
    AnsiString ClassName() const { return Name; }
};

using TClass = const TClassInfo*;

namespace detail {
template <class T>
TClassInfo MakeClassInfo(const char* name, const TClassInfo* parent)
{
    TClassInfo info;
    info.Name = name;
    info.Parent = parent;
    info.Type = &typeid(T);
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_constructible_v<T, TComponent*>)
            info.CreateWithOwner = [](TComponent* owner) -> TObject* { return new T(owner); };
        if constexpr (std::is_constructible_v<T, TCollection*>)
            info.CreateInCollection = [](TCollection* coll) -> TObject* { return new T(coll); };
        if constexpr (std::is_default_constructible_v<T>)
            info.CreatePlain = []() -> TObject* { return new T(); };
    }
    return info;
}
} // namespace detail

// Declares the class identity; put it first in the body of every framework
// class: class TButton : public TControl { V_CLASS(TButton, TControl) ... };
// It also names the base class `inherited` (inherited::Loaded()).
#define V_CLASS(Self, Base)                                                                                            \
public:                                                                                                                \
    using inherited [[maybe_unused]] = Base;                                                                           \
    static ::platform::TClass StaticClass()                                                                            \
    {                                                                                                                  \
        static const ::platform::TClassInfo info =                                                                     \
            ::platform::detail::MakeClassInfo<Self>(#Self, Base::StaticClass());                                       \
        return &info;                                                                                                  \
    }                                                                                                                  \
    ::platform::TClass ClassType() const override                                                                      \
    {                                                                                                                  \
        return Self::StaticClass();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:

class TObject {
public:
    static TClass StaticClass()
    {
        static const TClassInfo info = detail::MakeClassInfo<TObject>("TObject", nullptr);
        return &info;
    }
    virtual TClass ClassType() const { return StaticClass(); }

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    AnsiString ClassName() const { return ClassType()->Name; }
    bool InheritsFrom(TClass cls) const { return ClassType()->InheritsFrom(cls); }
    template <class T>
    bool Is() const
    {
        return dynamic_cast<const T*>(this) != nullptr;
    }
};

// Delphi's "is" and "as": Is<TButton>(obj), As<TButton>(obj) (throws
// EInvalidCast when the object is of another class; nil stays nil).
template <class T>
bool Is(const TObject* obj)
{
    return dynamic_cast<const T*>(obj) != nullptr;
}

[[noreturn]] void RaiseInvalidCast();

template <class T>
T* As(TObject* obj)
{
    if (!obj)
        return nullptr;
    T* t = dynamic_cast<T*>(obj);
    if (!t)
        RaiseInvalidCast();
    return t;
}

// Frees an object and clears the pointer (FreeAndNil).
template <class T>
void FreeAndNil(T*& obj)
{
    T* tmp = obj;
    obj = nullptr;
    delete tmp;
}

} // namespace platform

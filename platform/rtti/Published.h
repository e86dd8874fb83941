#pragma once
// Registering classes and their published properties.
//
// A class describes what it publishes in a static member function, found
// when the class is registered (or used as a sub-object or collection item):
//
//   class TMyControl : public TControl {
//       V_CLASS(TMyControl, TControl)
//   public:
//       static void DefinePublished(TPublisher<TMyControl>& p);
//       ...
//   };
//   void TMyControl::DefinePublished(TPublisher<TMyControl>& p)
//   {
//       p.Int("Left", &TMyControl::GetLeft, &TMyControl::SetLeft)          // always written
//        .Bool("Transparent", &TMyControl::GetTransparent, &TMyControl::SetTransparent, false)
//        .Enum("Align", &TMyControl::GetAlign, &TMyControl::SetAlign, alNone)
//        .Set("Anchors", &TMyControl::GetAnchors, &TMyControl::SetAnchors, TAnchors{akLeft, akTop})
//        .Color("Color", &TMyControl::GetColor, &TMyControl::SetColor, clBtnFace)
//        .Stored(&TMyControl::IsColorStored)
//        .Str("Caption", &TMyControl::GetCaption, &TMyControl::SetCaption)
//        .Object("Bevel", &TMyControl::GetBevel)                            // sub-object: Bevel.Mode = ...
//        .Component("Images", &TMyControl::GetImages, &TMyControl::SetImages)
//        .Event("OnClick", &TMyControl::OnClick);
//   }
//   RegisterClass<TMyControl>();   // once, at start-up
//
// Getters and setters may be member functions, data members (getters) or
// lambdas taking the object; IndexGet/IndexSet adapt the indexed getter and
// setter pairs (GetBool(Index)/SetBool(Index, Value)).
//
// Forms and frames publish their handlers and component fields the same way:
//   p.Handler("FileOpenBtnClick", &TMainForm::FileOpenBtnClick)
//    .Field("FileOpenBtn", &TMainForm::FileOpenBtn);

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Set.h"
#include "platform/rtti/ClassRegistry.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace platform {

template <class T>
class TPublisher;

template <class T>
void EnsurePublished();

namespace detail {

template <class X>
struct IsTSet : std::false_type {};
template <class E>
struct IsTSet<TSet<E>> : std::true_type {
    using Element = E;
};

template <class E>
const TEnumInfo& NeedEnum()
{
    const TEnumInfo* e = EnumInfo<E>();
    if (!e)
        throw EInvalidOperation("%s : type \xE9num\xE9r\xE9 sans noms (DefineEnum)", typeid(E).name());
    return *e;
}

template <class T, class G>
using GetResult = std::remove_cvref_t<std::invoke_result_t<G&, T*>>;

template <class M>
struct MethodTraits;
template <class C, class... Args>
struct MethodTraits<void (C::*)(Args...)> {
    using Class = C;
    using Event = TEvent<Args...>;
};

template <class X>
struct EventTraits;
template <class... Args>
struct EventTraits<TEvent<Args...>> {
    using Event = TEvent<Args...>;
};

} // namespace detail

// Adapters for the getter and setter pairs that take the property's index.
template <class F>
auto IndexGet(F f, int index)
{
    return [f, index](auto* obj) { return std::invoke(f, obj, index); };
}
template <class F>
auto IndexSet(F f, int index)
{
    return [f, index](auto* obj, auto value) { std::invoke(f, obj, index, value); };
}

template <class T>
class TPublisher {
public:
    explicit TPublisher(TClassTable& table) : table_(table) {}
    // A view is bound to its session: Stored/NoDefault apply to what the
    // session declared last, through whichever view declared it.
    TPublisher(const TPublisher&) = delete;
    TPublisher& operator=(const TPublisher&) = delete;

    // The same table seen as the ancestor B's: publishing helpers of a root
    // class are compiled once for the root, not once for each class that
    // publishes its properties. What they declare counts as declared last.
    template <class B>
    TPublisher<B> Base()
    {
        static_assert(std::is_base_of_v<B, T>, "a view on an ancestor only");
        return TPublisher<B>(table_, last_);
    }

    // Integers (any integral or integer-like enum type). typeName names
    // the identifier table that applies (TColor, TCursor, ...).
    template <class G, class S>
    TPublisher& Int(const char* name, G get, S set)
    {
        return IntImpl(name, get, set, std::nullopt, "Integer");
    }
    template <class G, class S, class D>
    TPublisher& Int(const char* name, G get, S set, D def, const char* typeName = "Integer")
    {
        return IntImpl(name, get, set, static_cast<std::int64_t>(def), typeName);
    }
    template <class G, class S>
    TPublisher& IntNoDefault(const char* name, G get, S set, const char* typeName)
    {
        return IntImpl(name, get, set, std::nullopt, typeName);
    }
    template <class G, class S, class D>
    TPublisher& Color(const char* name, G get, S set, D def)
    {
        return Int(name, get, set, def, "TColor");
    }
    template <class G, class S>
    TPublisher& Int64(const char* name, G get, S set, std::int64_t def = 0)
    {
        TPropInfo& p = IntImpl(name, get, set, def, "Int64").Last();
        p.Kind = tkInt64;
        return *this;
    }
    template <class G, class S>
    TPublisher& Char(const char* name, G get, S set, char def = '\0')
    {
        TPropInfo& p = IntImpl(name, get, set, static_cast<unsigned char>(def), "Char").Last();
        p.Kind = tkChar;
        return *this;
    }

    template <class G, class S>
    TPublisher& Bool(const char* name, G get, S set)
    {
        return BoolImpl(name, get, set, std::nullopt);
    }
    template <class G, class S>
    TPublisher& Bool(const char* name, G get, S set, bool def)
    {
        return BoolImpl(name, get, set, def ? 1 : 0);
    }

    // Enumerations named by DefineEnum<E>.
    template <class G, class S>
    TPublisher& Enum(const char* name, G get, S set)
    {
        return EnumImpl(name, get, set, std::nullopt);
    }
    template <class G, class S, class E>
        requires std::is_enum_v<E>
    TPublisher& Enum(const char* name, G get, S set, E def)
    {
        return EnumImpl(name, get, set, static_cast<std::int64_t>(def));
    }

    // Sets of an enumeration named by DefineEnum<E>.
    template <class G, class S>
    TPublisher& Set(const char* name, G get, S set)
    {
        return SetImpl(name, get, set, std::nullopt);
    }
    template <class G, class S, class E>
    TPublisher& Set(const char* name, G get, S set, TSet<E> def)
    {
        return SetImpl(name, get, set, static_cast<std::int64_t>(def.Bits()));
    }

    template <class G, class S>
    TPublisher& Float(const char* name, G get, S set, double def = 0)
    {
        TPropInfo& p = Add(name, tkFloat, "Double");
        p.FloatDefault = def;
        p.GetFloat = [get](TObject* o) { return static_cast<double>(std::invoke(get, Self(o))); };
        if constexpr (!std::is_null_pointer_v<S>) {
            using R = detail::GetResult<T, G>;
            p.SetFloat = [set](TObject* o, double v) { std::invoke(set, Self(o), static_cast<R>(v)); };
        }
        return *this;
    }

    template <class G, class S>
    TPublisher& Str(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, tkString, "AnsiString");
        p.GetStr = [get](TObject* o) { return AnsiString(std::invoke(get, Self(o))); };
        if constexpr (!std::is_null_pointer_v<S>)
            p.SetStr = [set](TObject* o, const AnsiString& v) { std::invoke(set, Self(o), v); };
        return *this;
    }

    // An owned sub-object (settings object, font, string list, collection):
    // its own properties stream as "Name.Prop". The setter, when given,
    // copies a value into it.
    template <class G>
    TPublisher& Object(const char* name, G get)
    {
        return Object(name, get, nullptr);
    }
    template <class G, class S>
    TPublisher& Object(const char* name, G get, S set)
    {
        using P = detail::GetResult<T, G>;
        using X = std::remove_pointer_t<P>;
        static_assert(std::is_pointer_v<P> && std::is_base_of_v<TPersistent, X>,
                      "sub-objects are TPersistent pointers");
        EnsurePublished<X>();
        TPropInfo& p = Add(name, tkClass, X::StaticClass()->Name);
        p.PropClass = X::StaticClass();
        p.GetObj = [get](TObject* o) -> TObject* { return std::invoke(get, Self(o)); };
        if constexpr (!std::is_null_pointer_v<S>)
            p.SetObj = [set](TObject* o, TObject* v) { std::invoke(set, Self(o), dynamic_cast<X*>(v)); };
        return *this;
    }
    // A collection whose items are of class Item.
    template <class Item, class G>
    TPublisher& Collection(const char* name, G get)
    {
        EnsurePublished<Item>();
        return Object(name, get, nullptr);
    }

    // A reference to a component of the form (or of another form).
    template <class G, class S>
    TPublisher& Component(const char* name, G get, S set)
    {
        using P = detail::GetResult<T, G>;
        using X = std::remove_pointer_t<P>;
        static_assert(std::is_pointer_v<P> && std::is_base_of_v<TComponent, X>, "references are TComponent pointers");
        TPropInfo& p = Add(name, tkClass, X::StaticClass()->Name);
        p.PropClass = X::StaticClass();
        p.IsReference = true;
        p.GetObj = [get](TObject* o) -> TObject* { return std::invoke(get, Self(o)); };
        p.SetObj = [set](TObject* o, TObject* v) { std::invoke(set, Self(o), dynamic_cast<X*>(v)); };
        return *this;
    }

    // An event held in a public member.
    template <class Ev, class C>
        requires std::is_base_of_v<C, T>
    TPublisher& Event(const char* name, Ev C::*field)
    {
        using E = typename detail::EventTraits<Ev>::Event;
        return Event(
            name, [field](T* o) -> const E& { return o->*field; }, [field](T* o, const E& e) { o->*field = e; });
    }
    // An event with a getter and a setter.
    template <class G, class S>
        requires(!std::is_member_object_pointer_v<G>)
    TPublisher& Event(const char* name, G get, S set)
    {
        using E = typename detail::EventTraits<detail::GetResult<T, G>>::Event;
        TPropInfo& p = Add(name, tkMethod, "TEvent");
        p.EventType = typeid(E);
        p.GetMethod = [get](TObject* o) -> TMethodRef { return std::invoke(get, Self(o)); };
        p.SetMethod = [set](TObject* o, const std::any& v) {
            const E* e = std::any_cast<E>(&v);
            if (!e)
                throw EPropertyError(rtltext::SInvalidPropertyValue);
            std::invoke(set, Self(o), *e);
        };
        p.ClearMethod = [set](TObject* o) { std::invoke(set, Self(o), E()); };
        return *this;
    }

    // A method the form description may name as an event handler.
    template <class M>
    TPublisher& Handler(const char* name, M method)
    {
        using Tr = detail::MethodTraits<M>;
        using E = typename Tr::Event;
        static_assert(std::is_base_of_v<typename Tr::Class, T>, "the handler must be a method of the class");
        THandlerInfo* h = nullptr;
        for (auto& x : table_.Handlers)
            if (SameText(x.Name, name))
                h = &x;
        if (!h)
            h = &table_.Handlers.emplace_back();
        h->Name = name;
        h->EventType = typeid(E);
        h->Method = TMethodId::Of(method);
        h->Bind = [method](TObject* root) -> std::any {
            T* t = dynamic_cast<T*>(root);
            if (!t)
                return {};
            return E(t, method);
        };
        return *this;
    }

    // A member that the component of that name is stored into when it is
    // named (and cleared when it leaves).
    template <class X, class C>
        requires std::is_base_of_v<C, T>
    TPublisher& Field(const char* name, X* C::*field)
    {
        static_assert(std::is_base_of_v<TComponent, X>, "fields hold components");
        TFieldInfo* f = nullptr;
        for (auto& x : table_.Fields)
            if (SameText(x.Name, name))
                f = &x;
        if (!f)
            f = &table_.Fields.emplace_back();
        f->Name = name;
        f->FieldClass = X::StaticClass();
        f->Set = [field](TObject* owner, TObject* value) {
            X* x = value ? dynamic_cast<X*>(value) : nullptr;
            if (value && !x)
                return false;
            Self(owner)->*field = x;
            return true;
        };
        return *this;
    }

    // Modifiers of the property declared last.
    TPublisher& Stored(bool stored)
    {
        Last().Stored = [stored](TObject*) { return stored; };
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<F, bool>)
    TPublisher& Stored(F f)
    {
        Last().Stored = [f](TObject* o) { return static_cast<bool>(std::invoke(f, Self(o))); };
        return *this;
    }
    TPublisher& NoDefault()
    {
        Last().HasDefault = false;
        return *this;
    }

    TPropInfo& Last()
    {
        if (!*last_)
            throw EInvalidOperation("Stored/NoDefault sans propri\xE9t\xE9");
        return **last_;
    }

private:
    template <class>
    friend class TPublisher;
    TPublisher(TClassTable& table, TPropInfo** last) : table_(table), last_(last) {}

    static T* Self(TObject* o) { return static_cast<T*>(o); }

    TPropInfo& Add(const char* name, TTypeKind kind, const AnsiString& typeName)
    {
        TPropInfo* p = nullptr;
        for (auto& x : table_.Props)
            if (SameText(x.Name, name))
                p = &x;
        if (p)
            *p = TPropInfo();
        else
            p = &table_.Props.emplace_back();
        p->Name = name;
        p->Kind = kind;
        p->TypeName = typeName;
        *last_ = p;
        return *p;
    }

    template <class G, class S>
    void Ordinal(TPropInfo& p, G get, S set, std::optional<std::int64_t> def)
    {
        using R = detail::GetResult<T, G>;
        p.HasDefault = def.has_value();
        p.Default = def.value_or(0);
        if constexpr (detail::IsTSet<R>::value) {
            p.GetOrd = [get](TObject* o) { return static_cast<std::int64_t>(std::invoke(get, Self(o)).Bits()); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetOrd = [set](TObject* o, std::int64_t v) {
                    std::invoke(set, Self(o), R::FromBits(static_cast<std::uint64_t>(v)));
                };
        } else {
            p.GetOrd = [get](TObject* o) { return static_cast<std::int64_t>(std::invoke(get, Self(o))); };
            if constexpr (!std::is_null_pointer_v<S>)
                p.SetOrd = [set](TObject* o, std::int64_t v) { std::invoke(set, Self(o), static_cast<R>(v)); };
        }
    }

    template <class G, class S>
    TPublisher& IntImpl(const char* name, G get, S set, std::optional<std::int64_t> def, const char* typeName)
    {
        TPropInfo& p = Add(name, tkInteger, typeName);
        Ordinal(p, get, set, def);
        return *this;
    }
    template <class G, class S>
    TPublisher& BoolImpl(const char* name, G get, S set, std::optional<std::int64_t> def)
    {
        TPropInfo& p = Add(name, tkEnumeration, "Boolean");
        p.Enum = &BooleanInfo();
        Ordinal(p, get, set, def);
        return *this;
    }
    template <class G, class S>
    TPublisher& EnumImpl(const char* name, G get, S set, std::optional<std::int64_t> def)
    {
        using R = detail::GetResult<T, G>;
        static_assert(std::is_enum_v<R>, "Enum needs a getter returning an enumeration");
        const TEnumInfo& info = detail::NeedEnum<R>();
        TPropInfo& p = Add(name, tkEnumeration, info.TypeName);
        p.Enum = &info;
        Ordinal(p, get, set, def);
        return *this;
    }
    template <class G, class S>
    TPublisher& SetImpl(const char* name, G get, S set, std::optional<std::int64_t> def)
    {
        using R = detail::GetResult<T, G>;
        static_assert(detail::IsTSet<R>::value, "Set needs a getter returning a TSet");
        const TEnumInfo& info = detail::NeedEnum<typename detail::IsTSet<R>::Element>();
        TPropInfo& p = Add(name, tkSet, "set of " + info.TypeName);
        p.Enum = &info;
        Ordinal(p, get, set, def);
        return *this;
    }

    TClassTable& table_;
    TPropInfo* ownLast_ = nullptr;
    TPropInfo** last_ = &ownLast_; // the session's: its first view's ownLast_
};

// Builds the tables of T and its ancestors once (T::DefinePublished when T
// declares one).
template <class T>
void EnsurePublished()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if constexpr (!std::is_same_v<T, TObject>)
        EnsurePublished<typename T::inherited>();
    TClassTable& table = ClassTable(T::StaticClass());
    if constexpr (requires { &T::DefinePublished; }) {
        if constexpr (std::is_same_v<decltype(&T::DefinePublished), void (*)(TPublisher<T>&)>) {
            TPublisher<T> p(table);
            T::DefinePublished(p);
        }
    }
}

// More entries for T's tables from outside the class.
template <class T>
TPublisher<T> Published()
{
    EnsurePublished<T>();
    return TPublisher<T>(ClassTable(T::StaticClass()));
}

// Makes T known by name to the form streams, with its tables.
template <class T>
void RegisterClass()
{
    static_assert(std::is_base_of_v<TPersistent, T>, "only persistent classes are registered");
    EnsurePublished<T>();
    RegisterClassInfo(T::StaticClass());
}

template <class... T>
void RegisterClasses()
{
    (RegisterClass<T>(), ...);
}

} // namespace platform

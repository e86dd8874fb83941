#pragma once
// Run-time descriptions of published properties: what the form streaming,
// the ini storage and property-by-name access work from.

#include "platform/rtl/Events.h"
#include "platform/rtl/Object.h"
#include "platform/rtti/Thunk.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

enum class TTypeKind { tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkInt64 };
using enum TTypeKind;

// The names of an enumeration's values (also the elements of its sets), in
// value order from 0.
struct TEnumInfo {
    AnsiString TypeName;
    std::vector<AnsiString> Names;

    // -1 when no value bears that name (compared case-insensitively).
    int ValueOf(const AnsiString& name) const;
    const AnsiString& NameOf(int value) const; // empty for values out of range
};

// Names for some values of an integer type (colours: clBtnFace, cursors:
// crDefault, ...). Registered once per type name; properties refer to it by
// the type name.
struct TIntIdents {
    AnsiString TypeName;
    std::vector<std::pair<AnsiString, std::int64_t>> Pairs;
    bool ToInt(const AnsiString& ident, std::int64_t& out) const;
    bool ToIdent(std::int64_t value, AnsiString& out) const;
};
void RegisterIntegerIdents(const AnsiString& typeName, std::vector<std::pair<AnsiString, std::int64_t>> pairs);
const TIntIdents* FindIntegerIdents(const AnsiString& typeName);

const TEnumInfo& BooleanInfo();

namespace detail {
template <class E>
TEnumInfo*& EnumSlot()
{
    static TEnumInfo* info = nullptr;
    return info;
}
} // namespace detail

// Names the values of an enumeration once: DefineEnum<TAlign>("TAlign",
// {"alNone", "alTop", ...}). Properties of that type find them by the type.
template <class E>
const TEnumInfo& DefineEnum(const AnsiString& typeName, std::initializer_list<const char*> names)
{
    TEnumInfo*& slot = detail::EnumSlot<E>();
    if (!slot)
        slot = new TEnumInfo; // lives as long as the program
    slot->TypeName = typeName;
    slot->Names.assign(names.begin(), names.end());
    return *slot;
}

// The names of E; nil when DefineEnum<E> was never called.
template <class E>
const TEnumInfo* EnumInfo()
{
    return detail::EnumSlot<E>();
}

// One published property.
struct TPropInfo {
    AnsiString Name;
    TTypeKind Kind = tkInteger;
    AnsiString TypeName;                      // "Integer", "TColor", "TAlign", "TFont", ...
    const TEnumInfo* Enum = nullptr;          // enumerations and sets
    TClass PropClass = nullptr;               // tkClass: the declared class
    bool IsReference = false;                 // tkClass: a reference to a component, not an owned sub-object
    std::type_index EventType = typeid(void); // tkMethod: the TEvent<...> type

    // Ordinals and sets: without a default the value is always written.
    bool HasDefault = false;
    std::int64_t Default = 0;
    // Floats are written unless 0, strings unless empty.
    double FloatDefault = 0;
    // Null: always stored.
    TThunk<bool(TObject*)> Stored;

    TThunk<std::int64_t(TObject*)> GetOrd;
    TThunk<void(TObject*, std::int64_t)> SetOrd;
    TThunk<double(TObject*)> GetFloat;
    TThunk<void(TObject*, double)> SetFloat;
    TThunk<AnsiString(TObject*)> GetStr;
    TThunk<void(TObject*, const AnsiString&)> SetStr;
    TThunk<TObject*(TObject*)> GetObj;
    TThunk<void(TObject*, TObject*)> SetObj; // references; sub-objects Assign
    TThunk<TMethodRef(TObject*)> GetMethod;
    TThunk<void(TObject*, const std::any&)> SetMethod; // any holds the TEvent
    TThunk<void(TObject*)> ClearMethod;

    bool HasSetter() const { return SetOrd || SetFloat || SetStr || SetObj || SetMethod; }
    bool IsStored(TObject* obj) const { return !Stored || Stored(obj); }
    // The integer identifiers of the type (colours, ...), nil when none.
    const TIntIdents* Idents() const { return FindIntegerIdents(TypeName); }
};

// A method of a form (or frame) that its description may bind to an event
// by name.
struct THandlerInfo {
    AnsiString Name;
    std::type_index EventType = typeid(void);
    TMethodId Method;
    // Makes the event bound to the given object (of the handler's class).
    TThunk<std::any(TObject*)> Bind;
};

// A field of a form that points to the component of the same name.
struct TFieldInfo {
    AnsiString Name;
    TClass FieldClass = nullptr;
    // Sets the field; false when value is not of the field's class.
    TThunk<bool(TObject* owner, TObject* value)> Set;
};

} // namespace platform

#pragma once
// The class registry: classes found by name (for the form streams), and per
// class the tables of published properties, handlers and fields. Tables are
// inherited: a class sees its ancestors' properties first, in their order,
// then its own; a property it declares again replaces the ancestor's in place.

#include "platform/rtti/TypeInfo.h"

#include <deque>
#include <vector>

namespace platform {

class TComponent;

// Registers a class under its name (see also RegisterClass<T>() in
// Published.h, which builds its tables too).
void RegisterClassInfo(TClass cls);
void UnRegisterClassInfo(TClass cls);
// Nil when no class of that name (case-insensitive) is registered.
TClass GetClass(const AnsiString& name);
// Raises EClassNotFound "Classe X non trouvée".
TClass FindClass(const AnsiString& name);
// Builds a registered component class with an owner.
TComponent* CreateComponentByName(const AnsiString& className, TComponent* owner);

// The tables of one class (its own entries only).
struct TClassTable {
    TClass Class = nullptr;
    // Deques: entries keep their address while the tables grow.
    std::deque<TPropInfo> Props;
    std::deque<THandlerInfo> Handlers;
    std::deque<TFieldInfo> Fields;
};
// The table of cls, made empty on first use.
TClassTable& ClassTable(TClass cls);
bool HasClassTable(TClass cls);

// Every published property of cls with those of its ancestors.
const std::vector<const TPropInfo*>& GetPropList(TClass cls);
// Nil when cls has no published property of that name (case-insensitive).
const TPropInfo* GetPropInfo(TClass cls, const AnsiString& name);
const THandlerInfo* FindHandler(TClass cls, const AnsiString& name);
const THandlerInfo* FindHandler(TClass cls, const TMethodId& method);
const TFieldInfo* FindField(TClass cls, const AnsiString& name);

// Property access by name, for code that works on any class. Unknown names
// raise EPropertyError; the value kinds must match the property's.
std::int64_t GetOrdProp(TObject* obj, const AnsiString& name);
void SetOrdProp(TObject* obj, const AnsiString& name, std::int64_t value);
AnsiString GetStrProp(TObject* obj, const AnsiString& name);
void SetStrProp(TObject* obj, const AnsiString& name, const AnsiString& value);
double GetFloatProp(TObject* obj, const AnsiString& name);
void SetFloatProp(TObject* obj, const AnsiString& name, double value);
TObject* GetObjectProp(TObject* obj, const AnsiString& name);
// Enumerations by value name, sets as "[a,b]".
AnsiString GetEnumProp(TObject* obj, const AnsiString& name);
void SetEnumProp(TObject* obj, const AnsiString& name, const AnsiString& value);
AnsiString SetToString(const TPropInfo& prop, std::int64_t bits, bool brackets = true);
std::int64_t StringToSet(const TPropInfo& prop, const AnsiString& text);

} // namespace platform

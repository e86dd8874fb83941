/*
 * Keeps a process-wide registry of classes by name, a per-class table of declared properties,
 * event handlers and fields, and named sets of integer identifiers, and offers typed reads and
 * writes of properties by name. Lookups that walk the class chain are cached: GetPropList flattens
 * a class's properties over its ancestors, and GetPropInfo and FindHandler build case-insensitive
 * name indexes. ClassTable is the only way to a writable table, and every call to it drops all
 * flattened lists and indexes so the next lookup rebuilds them; old lists are parked rather than
 * freed. The Get/Set functions resolve the property once, then pick the accessor for the requested
 * kind.
 */
#include "platform/rtti/ClassRegistry.h"

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

// Property names compared as CompareText does: ASCII letters without case.
char FoldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
struct FoldedHash {
    size_t operator()(std::string_view s) const
    {
        // Hashes the ASCII-folded bytes with an xor-then-multiply step, so "Caption" and "CAPTION"
        // land together, as FoldedEqual, which treats them as equal, requires.
        size_t h = 14695981039346656037ull;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211ull;
        return h;
    }
};
struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
// A class's properties by name; the names are those of its property list.
using PropNames = std::unordered_map<std::string_view, const TPropInfo*, FoldedHash, FoldedEqual>;
// A class's event handlers by name, its own before its ancestors'.
using HandlerNames = std::unordered_map<std::string_view, const THandlerInfo*, FoldedHash, FoldedEqual>;

struct Registry {
    std::map<AnsiString, TClass> byName; // upper-case name
    // Held by pointer so that the reference ClassTable returns stays valid when the map rehashes.
    std::unordered_map<TClass, std::unique_ptr<TClassTable>> tables;
    // Also held by pointer, since GetPropList hands out references into these vectors.
    std::unordered_map<TClass, std::unique_ptr<std::vector<const TPropInfo*>>> flat;
    // Lists replaced after a table changed; kept so that a caller still
    // walking one is not left with freed memory.
    std::vector<std::unique_ptr<std::vector<const TPropInfo*>>> stale;
    // Reading a form description looks up each property by name.
    std::unordered_map<TClass, PropNames> names;
    // And each event by its handler's name.
    std::unordered_map<TClass, HandlerNames> handlers;
    // Keyed by upper-cased type name; registering the same name again replaces its table.
    std::map<AnsiString, std::unique_ptr<TIntIdents>> idents;
};

Registry& R()
{
    // A function-local static, built on first use, so registrations made while other units
    // initialise their statics find it ready.
    static Registry r;
    return r;
}

} // namespace

// ---- enumerations and identifiers

int TEnumInfo::ValueOf(const AnsiString& name) const
{
    // Case-insensitive linear search; the first matching name wins, and -1 means not found.
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name))
            return static_cast<int>(i);
    return -1;
}

const AnsiString& TEnumInfo::NameOf(int value) const
{
    // Out-of-range values get a reference to this static empty string, so callers always receive a
    // valid reference.
    static const AnsiString empty;
    if (value < 0 || value >= static_cast<int>(Names.size()))
        return empty;
    return Names[static_cast<size_t>(value)];
}

const TEnumInfo& BooleanInfo()
{
    static const TEnumInfo info{"Boolean", {"False", "True"}};
    return info;
}

bool TIntIdents::ToInt(const AnsiString& ident, std::int64_t& out) const
{
    // The first matching pair wins in either direction; out is untouched when nothing matches.
    for (auto& [n, v] : Pairs)
        if (SameText(n, ident)) {
            out = v;
            return true;
        }
    return false;
}

bool TIntIdents::ToIdent(std::int64_t value, AnsiString& out) const
{
    for (auto& [n, v] : Pairs)
        if (v == value) {
            out = n;
            return true;
        }
    return false;
}

void RegisterIntegerIdents(const AnsiString& typeName, std::vector<std::pair<AnsiString, std::int64_t>> pairs)
{
    auto t = std::make_unique<TIntIdents>();
    t->TypeName = typeName;
    t->Pairs = std::move(pairs);
    R().idents[UpperCase(typeName)] = std::move(t);
}

const TIntIdents* FindIntegerIdents(const AnsiString& typeName)
{
    if (typeName.empty())
        return nullptr;
    auto& m = R().idents;
    auto it = m.find(UpperCase(typeName));
    return it == m.end() ? nullptr : it->second.get();
}

// ---- classes

void RegisterClassInfo(TClass cls)
{
    // A later registration under the same name, in any ASCII case, replaces the earlier class.
    R().byName[UpperCase(cls->Name)] = cls;
}

void UnRegisterClassInfo(TClass cls)
{
    auto& m = R().byName;
    auto it = m.find(UpperCase(cls->Name));
    // Erases only when the name still maps to this very class, so removing a class whose name was
    // later taken over leaves the newer one registered.
    if (it != m.end() && it->second == cls)
        m.erase(it);
}

TClass GetClass(const AnsiString& name)
{
    auto& m = R().byName;
    auto it = m.find(UpperCase(name));
    return it == m.end() ? nullptr : it->second;
}

TClass FindClass(const AnsiString& name)
{
    TClass c = GetClass(name);
    if (!c)
        throw EClassNotFound(rtltext::SClassNotFound, name.c_str());
    return c;
}

TComponent* CreateComponentByName(const AnsiString& className, TComponent* owner)
{
    TClass c = FindClass(className);
    // A class that is not a component, or has no owner constructor, is reported exactly like an
    // unknown name.
    if (!c->InheritsFrom(TComponent::StaticClass()) || !c->CreateWithOwner)
        throw EClassNotFound(rtltext::SClassNotFound, className.c_str());
    return static_cast<TComponent*>(c->CreateWithOwner(owner));
}

TClassTable& ClassTable(TClass cls)
{
    auto& slot = R().tables[cls];
    if (!slot) {
        slot = std::make_unique<TClassTable>();
        slot->Class = cls;
    }
    // Any change may alter the flattened lists of the class and its heirs.
    for (auto& [c, list] : R().flat)
        R().stale.push_back(std::move(list));
    R().flat.clear();
    R().names.clear();
    R().handlers.clear();
    return *slot;
}

bool HasClassTable(TClass cls)
{
    return R().tables.count(cls) != 0;
}

namespace {
const TClassTable* TableOf(TClass cls)
{
    auto& t = R().tables;
    auto it = t.find(cls);
    return it == t.end() ? nullptr : it->second.get();
}
} // namespace

const std::vector<const TPropInfo*>& GetPropList(TClass cls)
{
    auto& flat = R().flat;
    auto it = flat.find(cls);
    if (it != flat.end())
        return *it->second;
    // Starts from a copy of the parent's flattened list, built recursively; an own property whose
    // name matches an inherited one keeps the inherited position but points to the new
    // declaration, others are appended. Parent [Left, Top] with own [Top, Color] gives [Left, own
    // Top, Color].
    std::vector<const TPropInfo*> list;
    if (cls->Parent)
        list = GetPropList(cls->Parent);
    if (const TClassTable* t = TableOf(cls)) {
        for (const TPropInfo& p : t->Props) {
            bool replaced = false;
            for (auto& q : list)
                if (SameText(q->Name, p.Name)) {
                    q = &p;
                    replaced = true;
                    break;
                }
            if (!replaced)
                list.push_back(&p);
        }
    }
    // The slot is taken only after the recursion, which may itself have added entries to flat.
    auto& slot = flat[cls];
    slot = std::make_unique<std::vector<const TPropInfo*>>(std::move(list));
    return *slot;
}

const TPropInfo* GetPropInfo(TClass cls, const AnsiString& name)
{
    auto& names = R().names;
    auto it = names.find(cls);
    if (it == names.end()) {
        // Keys are views of the TPropInfo names inside the tables, so the index is valid only
        // while those tables are unchanged, which ClassTable ensures by clearing it.
        PropNames index;
        const auto& list = GetPropList(cls);
        index.reserve(list.size());
        // The first of the list wins, as a walk of the list finds it.
        for (const TPropInfo* p : list)
            index.emplace(std::string_view(p->Name), p);
        it = names.emplace(cls, std::move(index)).first;
    }
    auto found = it->second.find(std::string_view(name));
    return found == it->second.end() ? nullptr : found->second;
}

const THandlerInfo* FindHandler(TClass cls, const AnsiString& name)
{
    auto& handlers = R().handlers;
    auto it = handlers.find(cls);
    if (it == handlers.end()) {
        HandlerNames index;
        // The first found wins, as a walk from the class up finds it.
        for (TClass c = cls; c; c = c->Parent)
            if (const TClassTable* t = TableOf(c))
                for (const THandlerInfo& h : t->Handlers)
                    index.emplace(std::string_view(h.Name), &h);
        it = handlers.emplace(cls, std::move(index)).first;
    }
    auto found = it->second.find(std::string_view(name));
    return found == it->second.end() ? nullptr : found->second;
}

const THandlerInfo* FindHandler(TClass cls, const TMethodId& method)
{
    // An empty method id matches nothing; this search is not cached and walks from the class up,
    // so the nearest declaration wins.
    if (method.Empty())
        return nullptr;
    for (TClass c = cls; c; c = c->Parent)
        if (const TClassTable* t = TableOf(c))
            for (const THandlerInfo& h : t->Handlers)
                if (h.Method == method)
                    return &h;
    return nullptr;
}

const TFieldInfo* FindField(TClass cls, const AnsiString& name)
{
    // An empty name finds nothing; otherwise the nearest class wins, names compared without ASCII
    // case.
    if (name.empty())
        return nullptr;
    for (TClass c = cls; c; c = c->Parent)
        if (const TClassTable* t = TableOf(c))
            for (const TFieldInfo& f : t->Fields)
                if (SameText(f.Name, name))
                    return &f;
    return nullptr;
}

// ---- access by name

namespace {
const TPropInfo& Need(TObject* obj, const AnsiString& name)
{
    // A null object and an unknown name both throw EPropertyError naming the property.
    const TPropInfo* p = obj ? GetPropInfo(obj->ClassType(), name) : nullptr;
    if (!p)
        throw EPropertyError(rtltext::SUnknownProperty, name.c_str());
    return *p;
}
[[noreturn]] void Mismatch()
{
    throw EPropertyError(rtltext::SInvalidPropertyValue);
}
[[noreturn]] void ReadOnly(const TPropInfo& p)
{
    throw EPropertyError(rtltext::SReadOnlyProperty, p.Name.c_str());
}
} // namespace

std::int64_t GetOrdProp(TObject* obj, const AnsiString& name)
{
    const TPropInfo& p = Need(obj, name);
    // A property counts as ordinal only if it has a GetOrd accessor; any other kind is a mismatch.
    if (!p.GetOrd)
        Mismatch();
    return p.GetOrd(obj);
}

void SetOrdProp(TObject* obj, const AnsiString& name, std::int64_t value)
{
    const TPropInfo& p = Need(obj, name);
    // The kind is checked before the setter, so writing through SetOrdProp to a read-only string
    // property reports a mismatch, not read-only.
    if (!p.GetOrd)
        Mismatch();
    if (!p.SetOrd)
        ReadOnly(p);
    p.SetOrd(obj, value);
}

AnsiString GetStrProp(TObject* obj, const AnsiString& name)
{
    const TPropInfo& p = Need(obj, name);
    if (!p.GetStr)
        Mismatch();
    return p.GetStr(obj);
}

void SetStrProp(TObject* obj, const AnsiString& name, const AnsiString& value)
{
    const TPropInfo& p = Need(obj, name);
    if (!p.GetStr)
        Mismatch();
    if (!p.SetStr)
        ReadOnly(p);
    p.SetStr(obj, value);
}

double GetFloatProp(TObject* obj, const AnsiString& name)
{
    const TPropInfo& p = Need(obj, name);
    if (!p.GetFloat)
        Mismatch();
    return p.GetFloat(obj);
}

void SetFloatProp(TObject* obj, const AnsiString& name, double value)
{
    const TPropInfo& p = Need(obj, name);
    if (!p.GetFloat)
        Mismatch();
    if (!p.SetFloat)
        ReadOnly(p);
    p.SetFloat(obj, value);
}

TObject* GetObjectProp(TObject* obj, const AnsiString& name)
{
    const TPropInfo& p = Need(obj, name);
    if (!p.GetObj)
        Mismatch();
    return p.GetObj(obj);
}

AnsiString SetToString(const TPropInfo& prop, std::int64_t bits, bool brackets)
{
    AnsiString s;
    // Each set bit i becomes the name of enumeration value i, or its number when there is no Enum:
    // bits 5 with names {A, B, C} gives "A,C", or "[A,C]" with brackets.
    for (int i = 0; i < 64; ++i) {
        if (!(static_cast<std::uint64_t>(bits) & (std::uint64_t(1) << i)))
            continue;
        if (!s.empty())
            s += ',';
        s += prop.Enum ? prop.Enum->NameOf(i) : IntToStr(i);
    }
    return brackets ? "[" + s + "]" : s;
}

std::int64_t StringToSet(const TPropInfo& prop, const AnsiString& text)
{
    AnsiString t = Trim(text);
    // Strips at most one bracket at each end; pieces are split at commas, trimmed, and empty ones
    // skipped, so "[]" gives 0 and "[A, C]" gives 5 with names {A, B, C}.
    if (!t.empty() && t.front() == '[')
        t = t.substr(1);
    if (!t.empty() && t.back() == ']')
        t.pop_back();
    std::uint64_t bits = 0;
    size_t i = 0;
    // Running up to i == size lets the piece after the last comma, or the whole text when there is
    // no comma, be handled.
    while (i <= t.size()) {
        size_t j = t.find(',', i);
        if (j == AnsiString::npos)
            j = t.size();
        AnsiString name = Trim(t.substr(i, j - i));
        if (!name.empty()) {
            int v = prop.Enum ? prop.Enum->ValueOf(name) : -1;
            // Without an Enum every non-empty name is rejected; values from 64 up could not fit
            // the 64-bit mask.
            if (v < 0 || v >= 64)
                throw EPropertyError(rtltext::SInvalidPropertyValue);
            bits |= std::uint64_t(1) << v;
        }
        i = j + 1;
    }
    return static_cast<std::int64_t>(bits);
}

AnsiString GetEnumProp(TObject* obj, const AnsiString& name)
{
    const TPropInfo& p = Need(obj, name);
    // Sets come back as comma-separated names without brackets.
    if (p.Kind == tkSet)
        return SetToString(p, p.GetOrd(obj), false);
    if (p.Kind != tkEnumeration || !p.Enum)
        Mismatch();
    // An ordinal outside the names gives an empty string through NameOf.
    return p.Enum->NameOf(static_cast<int>(p.GetOrd(obj)));
}

void SetEnumProp(TObject* obj, const AnsiString& name, const AnsiString& value)
{
    const TPropInfo& p = Need(obj, name);
    // Here writability is checked before kind, the reverse of the typed setters.
    if (!p.SetOrd)
        ReadOnly(p);
    if (p.Kind == tkSet) {
        p.SetOrd(obj, StringToSet(p, value));
        return;
    }
    if (p.Kind != tkEnumeration || !p.Enum)
        Mismatch();
    // Names match without ASCII case; an unknown name is a mismatch.
    int v = p.Enum->ValueOf(value);
    if (v < 0)
        Mismatch();
    p.SetOrd(obj, v);
}

} // namespace platform

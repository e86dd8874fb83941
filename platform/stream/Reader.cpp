/*
 * Decodes the binary component stream back into live components. ReadRootComponent checks the
 * signature and root header, then ReadState leads to ReadData. ReadData reads a component's
 * properties through ReadProperty and ReadPropValue, and its children through ReadComponent, which
 * recurses through ReadState. References to components are queued as fixups during the outermost
 * ReadData and resolved by DoFixupReferences once every component of the tree exists. owner_,
 * parent_ and lookupRoot_ are saved and restored around each nested level, and loaded_ collects
 * components in reading order for the final Loaded calls.
 */
#include "platform/rtl/Collection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtti/ClassRegistry.h"
#include "platform/stream/Filer.h"
#include "platform/stream/FormResources.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
const char kSignature[4] = {'V', 'F', 'B', '1'};
const char* kPropErrorPrefix = "Erreur de lecture de ";

// Splits at each dot and keeps empty parts. "Form2.Button1" gives Form2 and Button1, "" gives one
// empty part, and "a..b" gives three parts.
std::vector<AnsiString> SplitPath(const AnsiString& path)
{
    std::vector<AnsiString> parts;
    size_t i = 0;
    for (;;) {
        size_t j = path.find('.', i);
        parts.push_back(path.substr(i, j == AnsiString::npos ? AnsiString::npos : j - i));
        if (j == AnsiString::npos)
            break;
        i = j + 1;
    }
    return parts;
}
} // namespace

// The function never returns; arg fills the format of the EReadError message.
void TReader::Error(const char* fmt, const AnsiString& arg) const
{
    throw EReadError(fmt, arg.c_str());
}

// ---- values

void TReader::ReadSignature()
{
    char sig[4];
    if (stream_->Read(sig, 4) != 4 || std::memcmp(sig, kSignature, 4) != 0)
        throw EReadError(rtltext::SInvalidImage);
}

// Any byte above vaCollection is not a tag of this format, so the stream is rejected instead of
// misread.
TValueType TReader::ReadValue()
{
    std::uint8_t b = stream_->ReadU8();
    if (b > static_cast<std::uint8_t>(vaCollection))
        throw EReadError(rtltext::SInvalidImage);
    return static_cast<TValueType>(b);
}

TValueType TReader::NextValue()
{
    // Peeks: the tag is read, then the position steps back one byte so the next read sees it
    // again. An invalid byte still throws here.
    TValueType v = ReadValue();
    stream_->Seek(-1, soCurrent);
    return v;
}

bool TReader::EndOfList()
{
    // The raw byte is not checked as a tag, because zero is both vaNull and the 0x00 that ends
    // property and component lists.
    std::uint8_t b = stream_->ReadU8();
    stream_->Seek(-1, soCurrent);
    return b == 0;
}

void TReader::ReadListBegin()
{
    if (ReadValue() != vaList)
        throw EReadError(rtltext::SInvalidImage);
}

void TReader::ReadListEnd()
{
    if (ReadValue() != vaNull)
        throw EReadError(rtltext::SInvalidImage);
}

std::int64_t TReader::ReadInt64()
{
    // Any of the four integer widths is accepted, so a value written with the smallest tag, such
    // as vaInt8 for 100, reads back at full width.
    switch (ReadValue()) {
    case vaInt8: return stream_->ReadI8();
    case vaInt16: return stream_->ReadI16();
    case vaInt32: return stream_->ReadI32();
    case vaInt64: return stream_->ReadI64();
    default: throw EReadError(rtltext::SInvalidPropertyValue);
    }
}

std::int32_t TReader::ReadInteger()
{
    std::int64_t v = ReadInt64();
    // A vaInt64 holding 3000000000 passes ReadInt64 but is rejected here.
    if (v < INT32_MIN || v > INT32_MAX)
        throw EReadError(rtltext::SInvalidPropertyValue);
    return static_cast<std::int32_t>(v);
}

double TReader::ReadFloat()
{
    // Integer tags are accepted too, so a value stored as vaInt8 3 reads as 3.0.
    TValueType t = NextValue();
    if (t == vaDouble) {
        ReadValue();
        return stream_->ReadDouble();
    }
    return static_cast<double>(ReadInt64());
}

AnsiString TReader::ReadString()
{
    if (ReadValue() != vaString)
        throw EReadError(rtltext::SInvalidPropertyValue);
    return stream_->ReadBytes(stream_->ReadU32());
}

AnsiString TReader::ReadIdent()
{
    // False, True and nil are stored as tags of their own, so they are turned back into identifier
    // text for enumeration and identifier readers.
    switch (ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    default: throw EReadError(rtltext::SInvalidPropertyValue);
    }
}

bool TReader::ReadBoolean()
{
    switch (ReadValue()) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: throw EReadError(rtltext::SInvalidPropertyValue);
    }
}

char TReader::ReadChar()
{
    AnsiString s = ReadString();
    // A character is stored as a one-byte string; any other length is rejected.
    if (s.size() != 1)
        throw EReadError(rtltext::SInvalidPropertyValue);
    return s[0];
}

std::vector<AnsiString> TReader::ReadSet()
{
    if (ReadValue() != vaSet)
        throw EReadError(rtltext::SInvalidPropertyValue);
    std::vector<AnsiString> names;
    // Names follow as short strings up to an empty one, so an empty set is just the vaSet tag and
    // the empty terminator.
    for (;;) {
        AnsiString s = ReadStr();
        if (s.empty())
            return names;
        names.push_back(s);
    }
}

AnsiString TReader::ReadBinary()
{
    if (ReadValue() != vaBinary)
        throw EReadError(rtltext::SInvalidPropertyValue);
    return stream_->ReadBytes(stream_->ReadU32());
}

AnsiString TReader::ReadStr()
{
    return stream_->ReadShortString();
}

void TReader::SkipValue()
{
    // Moves past one value without interpreting it, recursing into lists and collection items.
    // Fixed-size payloads are skipped by their width of 1, 2, 4 or 8 bytes.
    switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    case vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        return;
    case vaInt8: stream_->Seek(1, soCurrent); return;
    case vaInt16: stream_->Seek(2, soCurrent); return;
    case vaInt32: stream_->Seek(4, soCurrent); return;
    case vaInt64:
    case vaDouble: stream_->Seek(8, soCurrent); return;
    case vaString:
    case vaBinary: stream_->ReadBytes(stream_->ReadU32()); return;
    case vaIdent: ReadStr(); return;
    case vaSet:
        while (!ReadStr().empty()) {
        }
        return;
    case vaCollection:
        while (!EndOfList()) {
            // An item may start with its order integer, which is skipped before the item's
            // property list.
            if (NextValue() != vaList)
                SkipValue();
            ReadListBegin();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        return;
    }
}

TReader::Header TReader::ReadHeader()
{
    std::uint8_t tag = stream_->ReadU8();
    // The high nibble must be 0xC and the low nibble carries the flags, so 0xC3 gives ffInherited
    // and ffInline together.
    if ((tag & 0xF0) != 0xC0)
        throw EReadError(rtltext::SInvalidImage);
    Header h;
    h.Flags = tag & 0x0F;
    h.ClassName = ReadStr();
    h.Name = ReadStr();
    return h;
}

// ---- components

TComponent* TReader::ReadRootComponent(TComponent* Root)
{
    ReadSignature();
    Header h = ReadHeader();
    bool created = false;
    // Without a root, the class named in the stream is created with no owner, and the undo guard
    // deletes it if the read fails.
    if (!Root) {
        TClass cls = FindClass(h.ClassName);
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CreateWithOwner)
            throw EClassNotFound(rtltext::SClassNotFound, h.ClassName.c_str());
        Root = static_cast<TComponent*>(cls->CreateWithOwner(nullptr));
        created = true;
    } else {
        bool known = false;
        // Root's own class or any ancestor class may be named, with case ignored, so a derived
        // form can read the description of a base class.
        for (TClass c = Root->ClassType(); c && !known; c = c->Parent)
            known = SameText(c->Name, h.ClassName);
        if (!known)
            Error(rtltext::SClassNotFound, h.ClassName);
    }
    // Lookups, ownership and the search for handlers all start at the root; parent_ is set only by
    // ReadData, for children.
    root_ = lookupRoot_ = owner_ = Root;
    parent_ = nullptr;
    loaded_.clear();
    loaded_.push_back(Root);
    // A failed read leaves no component marked as reading, and no root of
    // its own making.
    TScopeExit undo([&] {
        for (TComponent* c : loaded_) {
            c->SetReading(false);
            c->SetLoading(false);
        }
        loaded_.clear();
        if (created)
            delete Root;
    });
    Root->SetLoading(true);
    Root->SetReading(true);
    // A root with an owner (a frame placed in a form) is named by the
    // one who placed it; a free one takes the name of its description.
    if (Root->Name().empty() && !Root->Owner() && !h.Name.empty())
        Root->SetName(h.Name);
    Root->ReadState(this);
    Root->SetReading(false);
    // Loaded in reading order, root first; csLoading goes even when an
    // override forgets the inherited call.
    std::vector<TComponent*> list;
    list.swap(loaded_);
    for (TComponent* c : list) {
        c->Loaded();
        c->SetLoading(false);
    }
    // On success the guard must neither reset states nor delete the root being returned.
    undo.Dismiss();
    return Root;
}

void TReader::ReadData(TComponent* Instance)
{
    std::vector<Fixup> localFixups;
    // Only the outermost ReadData owns the fixup list, and nested calls for children add to it.
    // Resolution therefore waits for the whole tree, so a property may name a component that is
    // read later.
    bool top = fixups_ == nullptr;
    if (top)
        fixups_ = &localFixups;
    TScopeExit fixed([&] {
        if (top)
            fixups_ = nullptr;
    });
    // Properties come first, ended by a zero byte, then the child components with a zero
    // terminator of their own.
    while (!EndOfList())
        ReadProperty(Instance);
    ReadListEnd();
    {
        TComponent* oldOwner = owner_;
        TComponent* oldParent = parent_;
        // Children read next are owned by GetChildOwner's result when there is one. Otherwise they
        // belong to an inline frame or the root itself, and failing both to the current owner.
        parent_ = Instance->GetChildParent();
        if (TComponent* o = Instance->GetChildOwner())
            owner_ = o;
        else if (Instance->ComponentState().Contains(csInline) || Instance == root_)
            owner_ = Instance;
        TScopeExit restore([&] {
            owner_ = oldOwner;
            parent_ = oldParent;
        });
        while (!EndOfList())
            ReadComponent();
        ReadListEnd();
    }
    if (top)
        DoFixupReferences();
}

void TReader::ReadComponent()
{
    Header h = ReadHeader();
    TComponent* c = nullptr;
    // An inherited entry creates nothing; it changes an existing component, found by name among
    // the current owner's components.
    if (h.Flags & ffInherited) {
        // Changes to a component that the frame's own description made.
        c = owner_ ? owner_->FindComponent(h.Name) : nullptr;
        if (!c)
            Error("Composant %s introuvable", h.Name);
    } else {
        TClass cls = FindClass(h.ClassName);
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CreateWithOwner)
            throw EClassNotFound(rtltext::SClassNotFound, h.ClassName.c_str());
        if (h.Flags & ffInline) {
            // An inline frame is first built from its own registered descriptions, and the
            // properties that follow in this stream then change it.
            c = CreateWithDescription(cls, owner_);
            c->SetInline(true);
        } else {
            c = static_cast<TComponent*>(cls->CreateWithOwner(owner_));
        }
    }
    c->SetLoading(true);
    c->SetReading(true);
    // A component read again (a frame's, changed by the form) moves to the
    // end; a new one cannot be in the list yet.
    if (h.Flags & ffInherited) {
        auto it = std::find(loaded_.begin(), loaded_.end(), c);
        if (it != loaded_.end())
            loaded_.erase(it);
    }
    loaded_.push_back(c);
    // Name and parent are set only for new components; an inherited one keeps those it already
    // has.
    if (!(h.Flags & ffInherited)) {
        c->SetName(h.Name);
        if (c->HasParent())
            c->SetParentComponent(parent_);
    }
    {
        TComponent* oldLookup = lookupRoot_;
        // Inside an inline frame, references queued from here are looked up first among the
        // frame's components.
        if (c->ComponentState().Contains(csInline))
            lookupRoot_ = c;
        TScopeExit restore([&] { lookupRoot_ = oldLookup; });
        c->ReadState(this);
    }
    c->SetReading(false);
}

void TReader::ReadProperty(TPersistent* Instance)
{
    AnsiString path = ReadStr();
    try {
        // "Font.Style": the objects before the last dot, then the property;
        // most names have no dot.
        TPersistent* obj = Instance;
        // For "Font.Style", the loop finds Font as an object property of Instance and moves to
        // that object, start becomes 5, and Style is looked up on it. For "Caption" the loop does
        // nothing and the whole path is the name.
        std::size_t start = 0;
        for (std::size_t dot; (dot = path.find('.', start)) != AnsiString::npos; start = dot + 1) {
            const AnsiString part = path.substr(start, dot - start);
            const TPropInfo* p = GetPropInfo(obj->ClassType(), part);
            if (!p || p->Kind != tkClass || p->IsReference || !p->GetObj)
                Error(rtltext::SUnknownProperty, part);
            obj = dynamic_cast<TPersistent*>(p->GetObj(obj));
            if (!obj)
                Error(rtltext::SUnknownProperty, part);
        }
        const AnsiString tail = start == 0 ? AnsiString() : path.substr(start);
        const AnsiString& last = start == 0 ? path : tail;
        if (const TPropInfo* p = GetPropInfo(obj->ClassType(), last)) {
            ReadPropValue(obj, *p);
            return;
        }
        // There is no published property of that name. propName_ marks the wanted name, and
        // DefineProperties offers each defined property to DefineProperty, which reads the match
        // and clears propName_. If it is still set afterwards, nothing matched.
        propName_ = last;
        obj->DefineProperties(this);
        if (!propName_.empty()) {
            propName_.clear();
            Error(rtltext::SUnknownProperty, last);
        }
    } catch (Exception& e) {
        propName_.clear();
        // A message that already begins with kPropErrorPrefix is rethrown unchanged. Any other
        // message gets the component name or name path and the property path added.
        if (e.Message.rfind(kPropErrorPrefix, 0) != 0) {
            AnsiString where;
            if (auto* comp = dynamic_cast<TComponent*>(Instance))
                where = comp->Name();
            else
                where = Instance->GetNamePath();
            e.Message = Format(rtltext::SPropertyException, where.c_str(), where.empty() ? "" : ".", path.c_str(),
                               e.Message.c_str());
        }
        throw;
    }
}

void TReader::ReadPropValue(TPersistent* obj, const TPropInfo& p)
{
    // A property without the setter it needs cannot be filled from the stream, and it fails before
    // its value is consumed.
    auto needSetter = [&](bool has) {
        if (!has)
            Error(rtltext::SReadOnlyProperty, p.Name);
    };
    switch (p.Kind) {
    case tkInteger:
    case tkInt64: {
        needSetter(static_cast<bool>(p.SetOrd));
        TValueType t = NextValue();
        // An integer property may be stored as an identifier, which its Idents table maps to a
        // number.
        if (t == vaIdent) {
            AnsiString id = ReadIdent();
            std::int64_t v;
            const TIntIdents* ids = p.Idents();
            if (!ids || !ids->ToInt(id, v))
                Error(rtltext::SInvalidPropertyValue);
            p.SetOrd(obj, v);
        } else {
            std::int64_t v = ReadInt64();
            // tkInteger accepts INT32_MIN up to UINT32_MAX, so unsigned 32-bit values such as
            // 4294967295 fit as well as negative ones.
            if (p.Kind == tkInteger && (v < INT32_MIN || v > UINT32_MAX))
                Error(rtltext::SInvalidPropertyValue);
            p.SetOrd(obj, v);
        }
        return;
    }
    case tkChar: {
        needSetter(static_cast<bool>(p.SetOrd));
        // A character comes either as a one-byte string or as an integer, of which only the low
        // byte is kept: 321 gives 65.
        if (NextValue() == vaString)
            p.SetOrd(obj, static_cast<unsigned char>(ReadChar()));
        else
            p.SetOrd(obj, ReadInteger() & 0xFF);
        return;
    }
    case tkEnumeration: {
        needSetter(static_cast<bool>(p.SetOrd));
        AnsiString id = ReadIdent();
        int v = p.Enum ? p.Enum->ValueOf(id) : -1;
        if (v < 0)
            Error(rtltext::SInvalidPropertyValue);
        p.SetOrd(obj, v);
        return;
    }
    case tkSet: {
        needSetter(static_cast<bool>(p.SetOrd));
        // Each name sets the bit of its ordinal, so ordinals 0 and 3 give 9. Ordinals of 64 and
        // above cannot fit and are rejected.
        std::uint64_t bits = 0;
        for (const AnsiString& n : ReadSet()) {
            int v = p.Enum ? p.Enum->ValueOf(n) : -1;
            if (v < 0 || v >= 64)
                Error(rtltext::SInvalidPropertyValue);
            bits |= std::uint64_t(1) << v;
        }
        p.SetOrd(obj, static_cast<std::int64_t>(bits));
        return;
    }
    case tkFloat:
        needSetter(static_cast<bool>(p.SetFloat));
        p.SetFloat(obj, ReadFloat());
        return;
    case tkString:
        needSetter(static_cast<bool>(p.SetStr));
        p.SetStr(obj, ReadString());
        return;
    case tkClass: {
        if (p.IsReference) {
            // nil is assigned at once, but a name is only queued with the current lookup root,
            // since the named component may not have been read yet.
            if (NextValue() == vaNil) {
                ReadValue();
                p.SetObj(obj, nullptr);
                return;
            }
            AnsiString name = ReadIdent();
            // No fixup list exists outside a ReadData call, so a reference cannot be read there.
            if (!fixups_)
                Error(rtltext::SUnresolvedReference, name);
            fixups_->push_back({obj, &p, name, lookupRoot_});
            return;
        }
        TObject* sub = p.GetObj ? p.GetObj(obj) : nullptr;
        // The only owned object a property value can fill is a collection, and it must come with
        // the vaCollection tag.
        if (auto* coll = dynamic_cast<TCollection*>(sub)) {
            if (NextValue() != vaCollection)
                Error(rtltext::SInvalidPropertyValue);
            ReadValue();
            ReadCollection(coll);
            return;
        }
        Error(rtltext::SInvalidPropertyValue);
    }
    case tkMethod: {
        if (NextValue() == vaNil) {
            ReadValue();
            if (p.ClearMethod)
                p.ClearMethod(obj);
            return;
        }
        AnsiString name = ReadIdent();
        // Handlers are methods of the form being read (for the changes an
        // inline frame receives too: they name the form's methods).
        const THandlerInfo* h = root_ ? FindHandler(root_->ClassType(), name) : nullptr;
        if (!h)
            throw EMethodNotFound(rtltext::SMethodNotFound, name.c_str());
        // The handler must match the property's event type. Bind ties it to the root, and an empty
        // result is treated as not found.
        if (h->EventType != p.EventType)
            Error("Le gestionnaire %s ne convient pas \xE0 cet \xE9v\xE9nement", name);
        std::any ev = h->Bind(root_);
        if (!ev.has_value())
            throw EMethodNotFound(rtltext::SMethodNotFound, name.c_str());
        p.SetMethod(obj, ev);
        return;
    }
    }
}

void TReader::ReadCollection(TCollection* Collection)
{
    // The stream holds every item, so the collection is emptied and refilled, with one Add for
    // each item's property list.
    TUpdateScope update(*Collection);
    Collection->Clear();
    while (!EndOfList()) {
        if (NextValue() != vaList)
            ReadInteger(); // item order, not used
        ReadListBegin();
        TCollectionItem* item = Collection->Add();
        while (!EndOfList())
            ReadProperty(item);
        ReadListEnd();
    }
    ReadListEnd();
}

// ---- defined properties

void TReader::DefineProperty(const AnsiString& Name, TReaderProc ReadData, TWriterProc, bool)
{
    // Only the defined property being looked for is read. Clearing propName_ before reading tells
    // ReadProperty it was found and keeps later definitions from matching.
    if (!propName_.empty() && ReadData && SameText(Name, propName_)) {
        propName_.clear();
        ReadData(this);
    }
}

void TReader::DefineBinaryProperty(const AnsiString& Name, TStreamProc ReadData, TStreamProc, bool)
{
    if (!propName_.empty() && ReadData && SameText(Name, propName_)) {
        propName_.clear();
        // The bytes are copied into a memory stream and rewound, so ReadData sees only this
        // property's block, from its start.
        TMemoryStream data;
        data.WriteBytes(ReadBinary());
        data.SetPosition(0);
        ReadData(&data);
    }
}

// ---- references

TComponent* TReader::FindReference(const AnsiString& path, TComponent* lookupRoot) const
{
    std::vector<AnsiString> parts = SplitPath(path);
    // With lookup root Form1 and path "Form1.Panel1.Edit1", walk skips Form1 as the root itself,
    // finds Panel1 through Form1's FindComponent, then Edit1 through Panel1's. A path
    // "Panel1.Edit1" starts with Panel1 directly.
    auto walk = [&](TComponent* start) -> TComponent* {
        TComponent* c = start;
        for (size_t i = 0; c && i < parts.size(); ++i) {
            if (i == 0 && SameText(c->Name(), parts[0]))
                continue; // the root itself
            c = c->FindComponent(parts[i]);
        }
        return c;
    };
    // The lookup root saved with the fixup is searched first, then the reading root. For a dotted
    // path, the last resort is another form found by FindGlobalComponent under the first part's
    // name.
    if (TComponent* c = walk(lookupRoot))
        return c;
    if (lookupRoot != root_)
        if (TComponent* c = walk(root_))
            return c;
    if (parts.size() > 1)
        if (TComponent* g = FindGlobalComponent(parts[0])) {
            TComponent* c = g;
            for (size_t i = 1; c && i < parts.size(); ++i)
                c = c->FindComponent(parts[i]);
            return c;
        }
    return nullptr;
}

void TReader::DoFixupReferences()
{
    for (const Fixup& f : *fixups_) {
        TComponent* c = FindReference(f.Name, f.LookupRoot);
        // A component outside PropClass fails like a missing one, so SetObj is reached only with a
        // found component of that class.
        if (!c || !c->InheritsFrom(f.Prop->PropClass))
            throw EReadError(rtltext::SUnresolvedReference, f.Name.c_str());
        f.Prop->SetObj(f.Instance, c);
    }
    fixups_->clear();
}

} // namespace platform

/*
 * Serializes values and component trees into the binary stream. The value methods write a type tag
 * followed by a payload. The component methods write a header for each component, its stored
 * properties that differ from an ancestor or from their defaults, a list end, its children, and
 * another list end. The members stream_, prefix_, ancestor_, lookupRoot_ and ancestorRoot_ are
 * shared across these calls. They are temporarily redirected for frames, sub-objects and
 * comparisons, and scope guards restore them on return or on an exception. WriteRootComponent
 * starts a tree by setting root_ and writing the signature.
 */
#include "platform/rtl/Collection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtti/ClassRegistry.h"
#include "platform/stream/Filer.h"
#include "platform/stream/FormResources.h"

#include <memory>

namespace platform {

// ---- values

void TWriter::WriteSignature()
{
    // These signature bytes come before the root object.
    stream_->WriteBytes("VFB1");
}

void TWriter::WriteStr(const AnsiString& s)
{
    // Stored as a short string, so anything longer than 255 characters throws instead of being
    // truncated.
    if (s.size() > 255)
        throw EWriteError(rtltext::SWriteError);
    stream_->WriteShortString(s);
}

void TWriter::WriteHeader(std::uint8_t flags, const AnsiString& className, const AnsiString& name)
{
    // Only the low four bits of flags are kept, combined with fixed upper bits in one byte.
    stream_->WriteU8(static_cast<std::uint8_t>(0xC0 | (flags & 0x0F)));
    WriteStr(className);
    WriteStr(name);
}

void TWriter::WritePropName(const AnsiString& name)
{
    // Inside a sub-object, prefix_ holds names such as "Font.", which turns Style into
    // "Font.Style".
    WriteStr(prefix_ + name);
}

void TWriter::WriteInteger(std::int64_t v)
{
    // Uses the smallest tag that holds the value: 100 takes vaInt8, 1000 takes vaInt16 and 100000
    // takes vaInt32.
    if (v >= INT8_MIN && v <= INT8_MAX) {
        WriteValue(vaInt8);
        stream_->WriteI8(static_cast<std::int8_t>(v));
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
        WriteValue(vaInt16);
        stream_->WriteI16(static_cast<std::int16_t>(v));
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
        WriteValue(vaInt32);
        stream_->WriteI32(static_cast<std::int32_t>(v));
    } else {
        WriteValue(vaInt64);
        stream_->WriteI64(v);
    }
}

void TWriter::WriteFloat(double v)
{
    WriteValue(vaDouble);
    stream_->WriteDouble(v);
}

void TWriter::WriteString(const AnsiString& s)
{
    WriteValue(vaString);
    // A 32-bit length is followed by the raw bytes, with no terminator.
    stream_->WriteU32(static_cast<std::uint32_t>(s.size()));
    stream_->WriteBytes(s);
}

void TWriter::WriteIdent(const AnsiString& s)
{
    // Compared with SameText, so "true" or "NIL" become bare tags with no payload, and any other
    // identifier is stored as a short string.
    if (SameText(s, "False"))
        WriteValue(vaFalse);
    else if (SameText(s, "True"))
        WriteValue(vaTrue);
    else if (SameText(s, "nil"))
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(s);
    }
}

void TWriter::WriteSet(const std::vector<AnsiString>& names)
{
    WriteValue(vaSet);
    // Empty names are skipped because an empty string ends the set.
    for (const AnsiString& n : names)
        if (!n.empty())
            WriteStr(n);
    WriteStr(AnsiString());
}

void TWriter::WriteBinary(const void* data, std::size_t size)
{
    WriteValue(vaBinary);
    stream_->WriteU32(static_cast<std::uint32_t>(size));
    stream_->WriteBuffer(data, static_cast<std::int64_t>(size));
}

// ---- components

void TWriter::WriteRootComponent(TComponent* Root)
{
    root_ = lookupRoot_ = Root;
    ancestor_ = nullptr;
    WriteSignature();
    WriteComponent(Root, nullptr);
}

void TWriter::WriteComponent(TComponent* c, TComponent* ancestor)
{
    // An inline frame is written as its differences from a fresh frame read
    // from its own description.
    std::unique_ptr<TComponent> fresh;
    // The root is never treated as inline, whatever its state says.
    bool isInline = c != root_ && c->ComponentState().Contains(csInline);
    TComponent* oldAncestorRoot = ancestorRoot_;
    if (isInline) {
        // A fresh instance built from the frame's own description becomes the ancestor; the
        // unique_ptr frees it when this call returns.
        fresh.reset(CreateWithDescription(c->ClassType(), nullptr));
        ancestor = fresh.get();
    }
    std::uint8_t flags = 0;
    // Inline takes precedence over inherited, and the root is never marked inherited.
    if (isInline)
        flags |= ffInline;
    else if (ancestor && c != root_)
        flags |= ffInherited;

    // Written aside first: an inherited component without changes is left out.
    TStream* real = stream_;
    // The component is first written to this memory buffer so its size can be checked before
    // anything reaches the real stream.
    TMemoryStream body;
    stream_ = &body;
    TComponent* oldLookup = lookupRoot_;
    TPersistent* oldAncestor = ancestor_;
    ancestor_ = ancestor;
    if (isInline) {
        lookupRoot_ = c;
        ancestorRoot_ = fresh.get();
    }
    c->SetWriting(true);
    std::int64_t headerSize = 0;
    {
        // Runs when the block closes, even on an exception, so stream_ is the real stream again by
        // the time the buffer is copied below.
        TScopeExit restore([&] {
            c->SetWriting(false);
            stream_ = real;
            lookupRoot_ = oldLookup;
            ancestor_ = oldAncestor;
            ancestorRoot_ = oldAncestorRoot;
        });
        WriteHeader(flags, c->ClassName(), c->Name());
        headerSize = body.Size();
        c->WriteState(this);
    }
    bool unchanged = body.Size() == headerSize + 2; // no property, no child
    // Components that are not inherited are always written, even with nothing in them.
    if (!(flags & ffInherited) || !unchanged)
        stream_->WriteBuffer(body.Memory(), body.Size());
}

void TWriter::WriteData(TComponent* Instance)
{
    WriteProperties(Instance);
    WriteListEnd();
    TComponent* childRoot = lookupRoot_;
    Instance->GetChildren(
        [&](TComponent* child) {
            // Inside a frame's changes, a child of the frame compares with the
            // fresh frame's child of the same name.
            TComponent* childAncestor = nullptr;
            // Only children owned by the frame are matched by name in the fresh frame. Any other
            // child has no ancestor and is written in full.
            if (ancestorRoot_ && child->Owner() == lookupRoot_)
                childAncestor = ancestorRoot_->FindComponent(child->Name());
            WriteComponent(child, childAncestor);
        },
        childRoot);
    WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* Instance)
{
    // The ancestor is read once here and used for every property of this instance.
    TPersistent* ancestor = ancestor_;
    for (const TPropInfo* p : GetPropList(Instance->ClassType())) {
        if (!p->IsStored(Instance))
            continue;
        // A sub-object is written without a setter because its own properties are written, but
        // other read-only properties are skipped.
        bool subObject = p->Kind == tkClass && !p->IsReference;
        if (!subObject && !p->HasSetter())
            continue;
        WriteProperty(Instance, *p, ancestor);
    }
    // Defined properties follow the published ones.
    Instance->DefineProperties(this);
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo& p, TPersistent* ancestor)
{
    // The ancestor's object must be of the same class to be compared.
    if (ancestor && ancestor->ClassType() != instance->ClassType())
        ancestor = nullptr;
    switch (p.Kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkEnumeration:
    case tkSet: {
        std::int64_t v = p.GetOrd(instance);
        // A value equal to the ancestor's is skipped. With no ancestor, it is skipped only if a
        // default exists and matches, so Left = 0 with default 0 is left out.
        if (ancestor ? v == p.GetOrd(ancestor) : (p.HasDefault && v == p.Default))
            return;
        WritePropName(p.Name);
        if (p.Kind == tkEnumeration) {
            if (p.Enum == &BooleanInfo())
                WriteBoolean(v != 0);
            else
                WriteIdent(p.Enum ? p.Enum->NameOf(static_cast<int>(v)) : IntToStr(v));
        } else if (p.Kind == tkSet) {
            std::vector<AnsiString> names;
            // Each set bit i becomes a name, so v = 5 lists the names of values 0 and 2.
            for (int i = 0; i < 64; ++i)
                if (static_cast<std::uint64_t>(v) & (std::uint64_t(1) << i))
                    names.push_back(p.Enum ? p.Enum->NameOf(i) : IntToStr(i));
            WriteSet(names);
        } else if (p.Kind == tkChar) {
            WriteChar(static_cast<char>(v));
        } else {
            AnsiString id;
            // An integer with an identifier mapping is written as that identifier when one
            // matches, and otherwise as a number.
            const TIntIdents* ids = p.Idents();
            if (ids && ids->ToIdent(v, id))
                WriteIdent(id);
            else
                WriteInteger(v);
        }
        return;
    }
    case tkFloat: {
        double v = p.GetFloat(instance);
        if (ancestor ? v == p.GetFloat(ancestor) : v == p.FloatDefault)
            return;
        WritePropName(p.Name);
        WriteFloat(v);
        return;
    }
    case tkString: {
        AnsiString v = p.GetStr(instance);
        // With no ancestor, only non-empty strings are written.
        if (ancestor ? v == p.GetStr(ancestor) : v.empty())
            return;
        WritePropName(p.Name);
        WriteString(v);
        return;
    }
    case tkMethod: {
        AnsiString name = HandlerName(p.GetMethod(instance));
        AnsiString old = ancestor ? HandlerName(p.GetMethod(ancestor)) : AnsiString();
        // With no ancestor, old is empty, so an unassigned handler writes nothing. A handler set
        // in the ancestor but cleared here is written as nil.
        if (name == old)
            return;
        WritePropName(p.Name);
        if (name.empty())
            WriteNil();
        else
            WriteIdent(name);
        return;
    }
    case tkClass: {
        TObject* v = p.GetObj(instance);
        if (p.IsReference) {
            auto* c = dynamic_cast<TComponent*>(v);
            AnsiString name = c ? ReferenceName(c, lookupRoot_) : AnsiString();
            AnsiString old;
            if (ancestor)
                if (auto* a = dynamic_cast<TComponent*>(p.GetObj(ancestor)))
                    old = ReferenceName(a, ancestorRoot_);
            // A reference whose computed name is empty cannot be written by name, so it is
            // skipped.
            if (name == old || (c && name.empty()))
                return;
            WritePropName(p.Name);
            if (name.empty())
                WriteNil();
            else
                WriteIdent(name);
            return;
        }
        auto* sub = dynamic_cast<TPersistent*>(v);
        if (!sub)
            return;
        auto* subAncestor = ancestor ? dynamic_cast<TPersistent*>(p.GetObj(ancestor)) : nullptr;
        if (auto* coll = dynamic_cast<TCollection*>(sub)) {
            auto* ancColl = dynamic_cast<TCollection*>(subAncestor);
            // Collections are compared by serializing both in full. With no ancestor, only a
            // non-empty collection is written.
            if (ancColl ? CollectionBytes(coll) == CollectionBytes(ancColl) : coll->Count() == 0)
                return;
            WritePropName(p.Name);
            WriteCollection(coll);
            return;
        }
        AnsiString oldPrefix = prefix_;
        TPersistent* oldAncestor = ancestor_;
        // The sub-object's properties get names like "Font.Style" and are compared with the
        // ancestor's matching sub-object.
        prefix_ += p.Name + ".";
        ancestor_ = subAncestor;
        TScopeExit restore([&] {
            prefix_ = oldPrefix;
            ancestor_ = oldAncestor;
        });
        WriteProperties(sub);
        return;
    }
    }
}

void TWriter::WriteCollection(TCollection* Collection)
{
    // Items are written with no prefix and no ancestor, so each is compared only with its
    // defaults. Each item is a list of its own, and no item index is written.
    WriteValue(vaCollection);
    {
        AnsiString oldPrefix = prefix_;
        TPersistent* oldAncestor = ancestor_;
        prefix_.clear();
        ancestor_ = nullptr;
        TScopeExit restore([&] {
            prefix_ = oldPrefix;
            ancestor_ = oldAncestor;
        });
        for (int i = 0; i < Collection->Count(); ++i) {
            WriteListBegin();
            WriteProperties(Collection->Items(i));
            WriteListEnd();
        }
    }
    WriteListEnd();
}

AnsiString TWriter::CollectionBytes(TCollection* coll)
{
    TStream* real = stream_;
    TMemoryStream m;
    stream_ = &m;
    // The stream is restored even if writing throws, so the caller's stream_ is unchanged.
    TScopeExit restore([&] { stream_ = real; });
    WriteCollection(coll);
    return m.DataString();
}

AnsiString TWriter::ReferenceName(TComponent* c, TComponent* lookup) const
{
    // Names up to the root that holds the reference ("Button1", or
    // "Frame1.Button1" for a component inside a frame); a component of
    // another form is named after its form ("Form2.Button1").
    if (c == lookup || c == root_)
        return c->Name();
    // Walks up the owners, so Button1 owned by Frame1 owned by the root gives "Frame1.Button1".
    // The walk stops at a null, the lookup root, the root or an unnamed owner.
    AnsiString path = c->Name();
    for (TComponent* o = c->Owner(); o && o != lookup && o != root_ && !o->Name().empty(); o = o->Owner())
        path = o->Name() + "." + path;
    return path;
}

AnsiString TWriter::HandlerName(const TMethodRef& m) const
{
    TObject* data = m.Data();
    if (!data || m.Method().Empty())
        return AnsiString();
    // An unknown handler gives an empty name and is treated like an unassigned one.
    const THandlerInfo* h = FindHandler(data->ClassType(), m.Method());
    return h ? h->Name : AnsiString();
}

// ---- defined properties

void TWriter::DefineProperty(const AnsiString& Name, TReaderProc, TWriterProc WriteData, bool HasData)
{
    // The reader procedure is ignored; the property is written only when there is data and a
    // writer procedure.
    if (HasData && WriteData) {
        WritePropName(Name);
        WriteData(this);
    }
}

void TWriter::DefineBinaryProperty(const AnsiString& Name, TStreamProc, TStreamProc WriteData, bool HasData)
{
    if (HasData && WriteData) {
        WritePropName(Name);
        // The data is collected in memory, then written as one binary value with its length.
        TMemoryStream data;
        WriteData(&data);
        WriteBinary(data.Memory(), static_cast<std::size_t>(data.Size()));
    }
}

} // namespace platform

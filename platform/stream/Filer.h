#pragma once
// Form streaming: TReader and TWriter move a tree of components through one
// binary stream of typed values (little-endian):
//
//   stream     := "VFB1" component
//   component  := 0xC0|flags  class:short  name:short  property* 0x00  component* 0x00
//   property   := name:short (not empty)  value
//   value      := tag payload, the tags of TValueType below
//
// flags: 1 inherited (the component exists already, found by name), 2
// inline (a frame placed in a form, created with its own description and
// then changed by the properties that follow). Short strings have a one-byte
// length; strings and binary data a 32-bit length.
//
// Reading is strict: an unknown class raises EClassNotFound, an unknown
// property, a handler that does not exist and a reference to a component
// that cannot be found raise EReadError. Components are created with
// csLoading set and keep it until Loaded, which runs for the root first and
// then for every component read, in reading order, once the whole tree is
// read and its references are resolved.

#include "platform/rtl/Component.h"
#include "platform/rtl/Stream.h"
#include "platform/rtti/TypeInfo.h"

#include <functional>
#include <vector>

namespace platform {

class TCollection;
class TReader;
class TWriter;

enum class TValueType : std::uint8_t {
    vaNull = 0, // end of a list
    vaList = 1, // values up to vaNull
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaInt64 = 5,
    vaDouble = 6,
    vaString = 7, // u32 length, bytes
    vaIdent = 8,  // short string
    vaFalse = 9,
    vaTrue = 10,
    vaBinary = 11, // u32 length, bytes
    vaSet = 12,    // short strings up to an empty one
    vaNil = 13,
    vaCollection = 14 // items up to vaNull; item := [integer] vaList property* 0x00
};
using enum TValueType;

enum TFilerFlag : std::uint8_t { ffInherited = 1, ffInline = 2 };

using TReaderProc = std::function<void(TReader*)>;
using TWriterProc = std::function<void(TWriter*)>;
using TStreamProc = std::function<void(TStream*)>;

class TFiler : public TObject {
    V_CLASS(TFiler, TObject)
public:
    explicit TFiler(TStream* stream) : stream_(stream) {}

    // A value stored by the class's own code under Name. hasData says
    // whether the writer should write it (compare with Ancestor() when set).
    virtual void DefineProperty(const AnsiString& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) = 0;
    // The same for a block of bytes (hex block in the text form).
    virtual void DefineBinaryProperty(const AnsiString& Name, TStreamProc ReadData, TStreamProc WriteData,
                                      bool HasData) = 0;

    TComponent* Root() const { return root_; }
    TComponent* LookupRoot() const { return lookupRoot_; }
    // The writer's object of comparison (the same object in the frame's own
    // description, for an inline frame); nil otherwise and when reading.
    TPersistent* Ancestor() const { return ancestor_; }
    TStream* Stream() const { return stream_; }

protected:
    TStream* stream_;
    TComponent* root_ = nullptr;
    TComponent* lookupRoot_ = nullptr;
    TPersistent* ancestor_ = nullptr;
};

class TReader : public TFiler {
    V_CLASS(TReader, TFiler)
public:
    explicit TReader(TStream* stream) : TFiler(stream) {}

    // Reads a whole stream into Root (its class or an ancestor class must
    // be the one named in the stream) or, when Root is nil, into a new
    // component of the class named there. On an error the read stops, the
    // components keep no loading state and the exception passes on.
    TComponent* ReadRootComponent(TComponent* Root);

    // The reading of one component's properties and children
    // (TComponent::ReadState calls it).
    void ReadData(TComponent* Instance);
    void ReadProperty(TPersistent* Instance);
    void ReadCollection(TCollection* Collection);

    TComponent* Owner() const { return owner_; }
    TComponent* Parent() const { return parent_; }

    // Values, for DefineProperty readers.
    TValueType ReadValue();
    TValueType NextValue();
    // The next byte ends a list (of values, properties or components).
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    std::int32_t ReadInteger();
    std::int64_t ReadInt64();
    double ReadFloat();
    AnsiString ReadString();
    AnsiString ReadIdent();
    bool ReadBoolean();
    char ReadChar();
    std::vector<AnsiString> ReadSet();
    AnsiString ReadBinary();
    void SkipValue();
    // Low level.
    AnsiString ReadStr(); // short string
    std::uint8_t ReadByte() { return stream_->ReadU8(); }
    void ReadSignature();

    // Component headers.
    struct Header {
        std::uint8_t Flags = 0;
        AnsiString ClassName;
        AnsiString Name;
    };
    Header ReadHeader();

    void DefineProperty(const AnsiString& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const AnsiString& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

private:
    struct Fixup {
        TPersistent* Instance;
        const TPropInfo* Prop;
        AnsiString Name;
        TComponent* LookupRoot;
    };
    void ReadComponent();
    void ReadPropValue(TPersistent* instance, const TPropInfo& prop);
    void DoFixupReferences();
    TComponent* FindReference(const AnsiString& path, TComponent* lookupRoot) const;
    [[noreturn]] void Error(const char* fmt, const AnsiString& arg = AnsiString()) const;

    TComponent* owner_ = nullptr;
    TComponent* parent_ = nullptr;
    std::vector<TComponent*> loaded_;
    std::vector<Fixup>* fixups_ = nullptr;
    AnsiString propName_; // the defined property being looked for
    AnsiString propPath_; // for error messages
};

class TWriter : public TFiler {
    V_CLASS(TWriter, TFiler)
public:
    explicit TWriter(TStream* stream) : TFiler(stream) {}

    // Writes Root and everything it owns.
    void WriteRootComponent(TComponent* Root);
    void WriteData(TComponent* Instance);
    // The published and defined properties of Instance, names prefixed.
    void WriteProperties(TPersistent* Instance);
    void WriteCollection(TCollection* Collection);

    // Values, for DefineProperty writers.
    void WriteValue(TValueType v) { stream_->WriteU8(static_cast<std::uint8_t>(v)); }
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    void WriteInteger(std::int64_t v); // the smallest integer tag that holds v
    void WriteFloat(double v);
    void WriteString(const AnsiString& s);
    void WriteIdent(const AnsiString& s);
    void WriteBoolean(bool v) { WriteValue(v ? vaTrue : vaFalse); }
    void WriteChar(char c) { WriteString(AnsiString(1, c)); }
    void WriteSet(const std::vector<AnsiString>& names);
    void WriteBinary(const void* data, std::size_t size);
    void WriteNil() { WriteValue(vaNil); }
    // Low level.
    void WriteStr(const AnsiString& s); // short string
    void WriteSignature();
    void WriteHeader(std::uint8_t flags, const AnsiString& className, const AnsiString& name);
    void WritePropName(const AnsiString& name);

    void DefineProperty(const AnsiString& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const AnsiString& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

private:
    void WriteComponent(TComponent* c, TComponent* ancestor);
    void WriteProperty(TPersistent* instance, const TPropInfo& prop, TPersistent* ancestor);
    AnsiString ReferenceName(TComponent* c, TComponent* lookup) const;
    AnsiString HandlerName(const TMethodRef& m) const;
    AnsiString CollectionBytes(TCollection* coll);

    AnsiString prefix_;
    // The fresh frame the changes of an inline frame are measured against.
    TComponent* ancestorRoot_ = nullptr;
};

// Streams of a component tree without a text detour.
void WriteComponentToStream(TComponent* root, TStream* stream);
TComponent* ReadComponentFromStream(TStream* stream, TComponent* root);

// The class of the frame or form descriptions, for a caller that must
// create a frame outside a stream: the new component is built with its
// owner, its own description (RegisterFormText) is read into it, and it is
// returned ready.
TComponent* CreateWithDescription(TClass cls, TComponent* owner);
template <class T>
T* CreateWithDescription(TComponent* owner)
{
    return static_cast<T*>(CreateWithDescription(T::StaticClass(), owner));
}

} // namespace platform

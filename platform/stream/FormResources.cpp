/*
 * Keeps a process-wide registry of class descriptions and loads components from them. Each
 * description is either text or a caller-owned binary block, keyed by upper-case class name so
 * lookup ignores case. InitInheritedComponent reads every description along an instance's class
 * chain into it, and CreateWithDescription builds a new component that way. The read and write
 * helpers all pass through an in-memory binary stream, converting text with ObjectTextToBinary and
 * ObjectBinaryToText. A settable finder function resolves other forms by name for cross-form
 * references.
 */
#include "platform/stream/FormResources.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "platform/stream/TextFormat.h"

#include <map>
#include <memory>

namespace platform {

namespace {
// A class's description: its text, or the binary form made from it.
struct Description {
    AnsiString Text;
    // A non-null Binary marks a binary description; Text is then empty and not read.
    const std::uint8_t* Binary = nullptr;
    std::size_t Size = 0;
};
std::map<AnsiString, Description>& Descriptions()
{
    static std::map<AnsiString, Description> m; // upper-case class name
    return m;
}
const Description* FindDescription(const AnsiString& className)
{
    auto it = Descriptions().find(UpperCase(className));
    return it == Descriptions().end() ? nullptr : &it->second;
}
std::function<TComponent*(const AnsiString&)>& Finder()
{
    static std::function<TComponent*(const AnsiString&)> f;
    return f;
}
} // namespace

void RegisterFormText(const AnsiString& className, const AnsiString& text)
{
    Descriptions()[UpperCase(className)] = Description{text};
}

void RegisterFormBinary(const AnsiString& className, const std::uint8_t* data, std::size_t size)
{
    Descriptions()[UpperCase(className)] = Description{{}, data, size};
}

void UnRegisterFormText(const AnsiString& className)
{
    Descriptions().erase(UpperCase(className));
}

const AnsiString* FindFormText(const AnsiString& className)
{
    const Description* d = FindDescription(className);
    return d && !d->Binary ? &d->Text : nullptr;
}

bool HasFormText(TClass cls)
{
    return cls && FindDescription(cls->Name) != nullptr;
}

bool InitInheritedComponent(TComponent* Instance)
{
    std::vector<const Description*> chain;
    // Each found description is put in front, so the list runs from the farthest ancestor. For
    // TForm2 derived from TForm1, with both described, TForm1's description is read first and
    // TForm2's then changes it.
    for (TClass c = Instance->ClassType(); c; c = c->Parent)
        if (const Description* d = FindDescription(c->Name))
            chain.insert(chain.begin(), d);
    for (const Description* d : chain) {
        if (d->Binary)
            ReadComponentBinary(d->Binary, d->Size, Instance);
        else
            ReadComponentText(d->Text, Instance);
    }
    return !chain.empty();
}

TComponent* CreateWithDescription(TClass cls, TComponent* owner)
{
    if (!cls || !cls->CreateWithOwner || !cls->InheritsFrom(TComponent::StaticClass()))
        throw EClassNotFound(rtltext::SClassNotFound, cls ? cls->Name : "?");
    // The unique_ptr deletes the new component if reading a description throws; release hands it
    // to the caller only once reading has succeeded.
    std::unique_ptr<TComponent> c(static_cast<TComponent*>(cls->CreateWithOwner(owner)));
    InitInheritedComponent(c.get());
    return c.release();
}

TComponent* ReadComponentText(const AnsiString& text, TComponent* Root)
{
    TMemoryStream bin;
    ObjectTextToBinary(text, &bin);
    bin.SetPosition(0);
    TReader r(&bin);
    return r.ReadRootComponent(Root);
}

TComponent* ReadComponentBinary(const std::uint8_t* data, std::size_t size, TComponent* Root)
{
    TMemoryStream bin;
    bin.WriteBuffer(data, static_cast<std::int64_t>(size));
    bin.SetPosition(0);
    TReader r(&bin);
    return r.ReadRootComponent(Root);
}

AnsiString WriteComponentText(TComponent* Root)
{
    TMemoryStream bin;
    TWriter w(&bin);
    w.WriteRootComponent(Root);
    bin.SetPosition(0);
    return ObjectBinaryToText(&bin);
}

void SetGlobalComponentFinder(std::function<TComponent*(const AnsiString& name)> finder)
{
    Finder() = std::move(finder);
}

TComponent* FindGlobalComponent(const AnsiString& name)
{
    // With no finder set, the result is null, so cross-form references do not resolve.
    return Finder() ? Finder()(name) : nullptr;
}

} // namespace platform

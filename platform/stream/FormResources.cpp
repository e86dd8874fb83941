#include "platform/stream/FormResources.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "platform/stream/TextFormat.h"

#include <map>
#include <memory>

namespace platform {

namespace {
std::map<AnsiString, AnsiString>& Texts()
{
    static std::map<AnsiString, AnsiString> m; // upper-case class name
    return m;
}
std::function<TComponent*(const AnsiString&)>& Finder()
{
    static std::function<TComponent*(const AnsiString&)> f;
    return f;
}
} // namespace

void RegisterFormText(const AnsiString& className, const AnsiString& text)
{
    Texts()[UpperCase(className)] = text;
}

void UnRegisterFormText(const AnsiString& className)
{
    Texts().erase(UpperCase(className));
}

const AnsiString* FindFormText(const AnsiString& className)
{
    auto it = Texts().find(UpperCase(className));
    return it == Texts().end() ? nullptr : &it->second;
}

bool HasFormText(TClass cls)
{
    return cls && FindFormText(cls->Name) != nullptr;
}

bool InitInheritedComponent(TComponent* Instance)
{
    std::vector<const AnsiString*> chain;
    for (TClass c = Instance->ClassType(); c; c = c->Parent)
        if (const AnsiString* t = FindFormText(c->Name))
            chain.insert(chain.begin(), t);
    for (const AnsiString* t : chain)
        ReadComponentText(*t, Instance);
    return !chain.empty();
}

TComponent* CreateWithDescription(TClass cls, TComponent* owner)
{
    if (!cls || !cls->CreateWithOwner || !cls->InheritsFrom(TComponent::StaticClass()))
        throw EClassNotFound(rtltext::SClassNotFound, cls ? cls->Name : "?");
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
    return Finder() ? Finder()(name) : nullptr;
}

} // namespace platform

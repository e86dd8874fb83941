// The streaming side of the framework's base classes.
#include "platform/rtl/Component.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtl/Strings.h"
#include "platform/stream/Filer.h"

namespace platform {

void TComponent::ReadState(TReader* Reader)
{
    Reader->ReadData(this);
}

void TComponent::WriteState(TWriter* Writer)
{
    Writer->WriteData(this);
}

namespace {
std::int16_t Lo(long v)
{
    return static_cast<std::int16_t>(v & 0xFFFF);
}
std::int16_t Hi(long v)
{
    return static_cast<std::int16_t>((v >> 16) & 0xFFFF);
}
long Pack(int lo, int hi)
{
    return static_cast<long>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) | (lo & 0xFFFF));
}
} // namespace

void TComponent::DefineProperties(TFiler* Filer)
{
    // Where a non-visual component sat in the designer: kept for writing
    // back, with no meaning at run time. Controls publish Left and Top of
    // their own, which are found first.
    auto* anc = dynamic_cast<TComponent*>(Filer->Ancestor());
    // Lo and Hi split designInfo_ into two signed 16-bit halves that Pack joins. Pack(10, 20)
    // gives 0x0014000A, and Lo returns 10, Hi 20. Pack(-5, 3) keeps 0xFFFB low, which Lo reads
    // back as -5.
    long old = anc ? anc->designInfo_ : 0;
    // Without an ancestor, old is 0, so Left and Top are written only when nonzero. With one, they
    // are written only when they differ from the ancestor's.
    Filer->DefineProperty(
        "Left", [this](TReader* r) { designInfo_ = Pack(r->ReadInteger(), Hi(designInfo_)); },
        [this](TWriter* w) { w->WriteInteger(Lo(designInfo_)); }, Lo(designInfo_) != Lo(old));
    // Each reader replaces one half and keeps the other, so Left and Top may arrive in either
    // order.
    Filer->DefineProperty(
        "Top", [this](TReader* r) { designInfo_ = Pack(Lo(designInfo_), r->ReadInteger()); },
        [this](TWriter* w) { w->WriteInteger(Hi(designInfo_)); }, Hi(designInfo_) != Hi(old));
}

void TStrings::DefineProperties(TFiler* Filer)
{
    auto* anc = dynamic_cast<TStrings*>(Filer->Ancestor());
    // With an ancestor, the list is written whenever it differs from the ancestor's, even when
    // empty. Without one, it is written only when it holds strings.
    bool hasData = anc ? !Equals(anc) : Count() > 0;
    Filer->DefineProperty(
        "Strings",
        [this](TReader* r) {
            r->ReadListBegin();
            TUpdateScope update(*this);
            // The stream carries the whole list, so existing strings are dropped before the items
            // are added.
            Clear();
            while (!r->EndOfList())
                Add(r->ReadString());
            r->ReadListEnd();
        },
        [this](TWriter* w) {
            w->WriteListBegin();
            for (int i = 0; i < Count(); ++i)
                w->WriteString(Get(i));
            w->WriteListEnd();
        },
        hasData);
}

void WriteComponentToStream(TComponent* root, TStream* stream)
{
    TWriter w(stream);
    w.WriteRootComponent(root);
}

TComponent* ReadComponentFromStream(TStream* stream, TComponent* root)
{
    TReader r(stream);
    return r.ReadRootComponent(root);
}

} // namespace platform

#include "pages/NetworkEdits.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/ValueFormat.h"
#include "core/install/NetworkSettings.h"

#include <string>

namespace pages {

using namespace platform;

namespace {

AnsiString OctetText(std::uint8_t value)
{
    return core::PadDecimal3(std::to_string(value));
}

} // namespace

const TOctetEdits::Bound* TOctetEdits::Find(const TObject* Sender) const
{
    for (const Bound& b : edits_)
        if (b.edit == Sender)
            return &b;
    return nullptr;
}

void TOctetEdits::Load() const
{
    for (const Bound& b : edits_)
        b.edit->SetText(OctetText(core::ConfigurationImage[b.offset]));
}

void TOctetEdits::SetEnabled(bool enabled) const
{
    for (const Bound& b : edits_)
        b.edit->SetEnabled(enabled);
}

// The text stays as typed while the caret is in the box, so that typing
// goes on where it is.
bool TOctetEdits::Changed(const TObject* Sender) const
{
    const Bound* b = Find(Sender);
    if (!b)
        return false;
    if (!loading_)
        core::ConfigurationImage[b->offset] = core::ParseOctet(b->edit->Text());
    return true;
}

bool TOctetEdits::Left(const TObject* Sender) const
{
    const Bound* b = Find(Sender);
    if (!b)
        return false;
    const AnsiString shown = OctetText(core::ConfigurationImage[b->offset]);
    if (b->edit->Text() != shown)
        b->edit->SetText(shown);
    return true;
}

void PortEditChanged(TEdit* edit, std::uint16_t offset)
{
    // Text that is no port leaves the stored one, and the edit shows it.
    const std::optional<std::uint16_t> port = core::ParsePort(edit->Text());
    if (port)
        core::SetImagePort(offset, *port);
    const AnsiString shown = std::to_string(port ? *port : core::ImagePort(offset));
    if (edit->Text() != shown)
        edit->SetText(shown);
}

} // namespace pages

// Octets are typed digit by digit, ports are bounded numbers and texts are
// copied whole into their fields; automatic addressing is a controller
// address of 0.0.0.0.
#include "pages/NetworkFields.h"

#include "core/ConfigurationImage.h"
#include "core/NetworkSettings.h"
#include "core/ValueFormat.h"
#include "pages/NamedControl.h"
#include "pages/PageBase.h"

#include <algorithm>
#include <string>

namespace pages {

using namespace platform;

namespace {

constexpr char kPasswordMask = '#';

// The first octet of each row of four octet edits, in the edits' order.
constexpr std::uint16_t kOctetRows[] = {core::kControllerAddress, core::kSubnetMask, core::kGatewayAddress,
                                        core::kDnsServerAddress};
constexpr const char* kOctetStems[] = {"ip_octet", "masc_octet", "passerelle_octet", "dns_octet"};
constexpr std::size_t kAddressEdits = 4;       // ip_octet1-4
constexpr std::size_t kDhcpDisabledEdits = 12; // address, mask and gateway

std::uint8_t& OctetByte(std::size_t k)
{
    return core::ConfigurationImage[kOctetRows[k / 4] + k % 4];
}

AnsiString OctetText(std::uint8_t value)
{
    return core::PadDecimal3(std::to_string(value));
}

struct PortEdit {
    const char* name;
    std::uint16_t offset;
};
constexpr PortEdit kPorts[] = {
    {"Port_Xport", core::kControllerPort}, {"PortWeb", core::kWebServerPort}, {"SMTPPort", core::kSmtpPort}};

struct TextEdit {
    const char* name;
    core::TextField field;
};
constexpr TextEdit kTexts[] = {{"email_source", core::kSenderAddress},
                               {"serveur_smtp", core::kSmtpServer},
                               {"SMTPUser", core::kSmtpLogin},
                               {"SMTPPassword", core::kSmtpPassword}};

template <class Row, std::size_t N>
const Row* RowOf(const Row (&rows)[N], const TObject* sender)
{
    const auto* c = dynamic_cast<const TComponent*>(sender);
    if (!c)
        return nullptr;
    for (const Row& r : rows)
        if (c->Name() == r.name)
            return &r;
    return nullptr;
}

} // namespace

TNetworkFields::TNetworkFields(TComponent* form, const NetworkControlNames& names, bool& loading)
    : form_(form), loading_(loading)
{
    std::size_t o = 0;
    for (const char* stem : kOctetStems)
        for (int k = 1; k <= 4; ++k)
            octets_[o++] = NamedControl<TMaskEdit>(form, stem + std::to_string(k));
    automatic_ = NamedControl<TRadioButton>(form, names.automatic);
    manual_ = NamedControl<TRadioButton>(form, names.manual);
    inClear_ = NamedControl<TCheckBox>(form, names.passwordInClear);
    password_ = NamedControl<TEdit>(form, "SMTPPassword");
    authentication_ = NamedControl<TComboBox>(form, "TypeAuthentification");
}

void TNetworkFields::Load()
{
    for (std::size_t k = 0; k < octets_.size(); ++k)
        octets_[k]->SetText(OctetText(OctetByte(k)));
    for (const PortEdit& p : kPorts)
        NamedControl<TEdit>(form_, p.name)->SetText(std::to_string(core::ImagePort(p.offset)));
    for (const TextEdit& t : kTexts)
        NamedControl<TEdit>(form_, t.name)->SetText(core::ImageText(t.field));
    const bool automatic = core::AutomaticAddressing();
    (automatic ? automatic_ : manual_)->SetChecked(true);
    ShowAddressing(automatic);
}

void TNetworkFields::ShowAddressing(bool automatic)
{
    for (std::size_t k = 0; k < octets_.size(); ++k) {
        const bool enabled = !automatic || k >= kDhcpDisabledEdits;
        octets_[k]->SetEnabled(enabled);
        if (enabled)
            octets_[k]->SetColor(clWindow);
        else
            octets_[k]->SetParentColor(true);
    }
}

// Only the address becomes 0.0.0.0; its edits keep what they show, so that
// going back to manual addressing takes it up again.
void TNetworkFields::ChooseAutomatic()
{
    if (loading_)
        return;
    TRaised loading(loading_);
    core::SetAutomaticAddressing();
    ShowAddressing(true);
}

void TNetworkFields::ChooseManual()
{
    if (loading_)
        return;
    TRaised loading(loading_);
    octets_[0]->SetText("192");
    octets_[1]->SetText("168");
    StoreAddressOctets();
    ShowAddressing(false);
}

void TNetworkFields::StoreAddressOctets()
{
    for (std::size_t k = 0; k < kAddressEdits; ++k)
        OctetByte(k) = core::ParseOctet(octets_[k]->Text());
}

// An octet is the number its typed digits make, at most 255. The text stays
// as typed while the caret is in the edit, so that typing goes on where it
// is; the stored value is shown back when the user leaves.
bool TNetworkFields::OctetChanged(const TObject* Sender)
{
    const auto it = std::find(octets_.begin(), octets_.end(), Sender);
    if (it == octets_.end())
        return false;
    if (!loading_)
        OctetByte(std::size_t(it - octets_.begin())) = core::ParseOctet((*it)->Text());
    return true;
}

bool TNetworkFields::OctetLeft(const TObject* Sender)
{
    const auto it = std::find(octets_.begin(), octets_.end(), Sender);
    if (it == octets_.end())
        return false;
    TRaised loading(loading_);
    (*it)->SetText(OctetText(OctetByte(std::size_t(it - octets_.begin()))));
    return true;
}

// A decimal number is stored bounded to 0-65535 and shown bounded; any
// other text empties the edit and keeps the stored port.
bool TNetworkFields::PortChanged(TObject* Sender)
{
    const PortEdit* p = RowOf(kPorts, Sender);
    if (!p)
        return false;
    if (loading_)
        return true;
    auto* edit = static_cast<TEdit*>(Sender);
    const std::optional<std::uint16_t> port = core::ParsePort(edit->Text());
    TRaised loading(loading_);
    if (!port) {
        edit->SetText("");
        return true;
    }
    core::SetImagePort(p->offset, *port);
    const AnsiString shown = std::to_string(*port);
    if (edit->Text() != shown)
        edit->SetText(shown);
    return true;
}

bool TNetworkFields::TextChanged(const TObject* Sender)
{
    const TextEdit* t = RowOf(kTexts, Sender);
    if (!t)
        return false;
    if (!loading_)
        core::SetImageText(t->field, static_cast<const TEdit*>(Sender)->Text());
    return true;
}

void TNetworkFields::ShowPasswordInClear()
{
    TRaised loading(loading_);
    password_->SetPasswordChar(inClear_->Checked() ? '\0' : kPasswordMask);
    password_->SetText(core::ImageText(core::kSmtpPassword));
}

// The kind is the item that the text names (typed or chosen, in any case).
std::optional<int> TNetworkFields::ChosenAuthentication() const
{
    const int kind = authentication_->Items()->IndexOf(authentication_->Text());
    if (kind < 0 || kind >= core::kAuthenticationKinds)
        return std::nullopt;
    return kind;
}

} // namespace pages

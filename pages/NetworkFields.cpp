// Octets are typed digit by digit, ports are bounded numbers and texts are
// copied whole into their fields; automatic addressing is a controller
// address of 0.0.0.0.
#include "pages/NetworkFields.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/ValueFormat.h"
#include "core/install/NetworkSettings.h"
#include "pages/NamedControl.h"
#include "pages/PageBase.h"
#include "platform/controls/WholeEntry.h"

#include <initializer_list>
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

// The row of the edit that is Sender, by the edits found in the rows' order.
template <class Row, std::size_t N>
const Row* RowOf(const Row (&rows)[N], const std::array<TEdit*, N>& edits, const TObject* sender)
{
    for (std::size_t k = 0; k < N; ++k)
        if (edits[k] == sender)
            return &rows[k];
    return nullptr;
}

} // namespace

TNetworkFields::TNetworkFields(TComponent* form, const NetworkControlNames& names, bool& loading)
    : octetEdits_(loading), loading_(loading)
{
    std::size_t o = 0;
    for (const char* stem : kOctetStems)
        for (int k = 1; k <= 4; ++k) {
            octets_[o] = NamedControl<TMaskEdit>(form, stem + std::to_string(k));
            octetEdits_.Add(octets_[o], static_cast<std::uint16_t>(kOctetRows[o / 4] + o % 4));
            ++o;
        }
    for (std::size_t k = 0; k < ports_.size(); ++k)
        ports_[k] = NamedControl<TEdit>(form, kPorts[k].name);
    for (std::size_t k = 0; k < texts_.size(); ++k)
        texts_[k] = NamedControl<TEdit>(form, kTexts[k].name);
    automatic_ = NamedControl<TRadioButton>(form, names.automatic);
    manual_ = NamedControl<TRadioButton>(form, names.manual);
    inClear_ = NamedControl<TCheckBox>(form, names.passwordInClear);
    password_ = NamedControl<TEdit>(form, "SMTPPassword");
    authentication_ = NamedControl<TComboBox>(form, "TypeAuthentification");
    // Octets and ports typed are stored once whole, as the user leaves them;
    // a port field is not left with text that is no port.
    for (TMaskEdit* octet : octets_)
        StoreWhenWhole(octet);
    for (TEdit* port : ports_)
        StoreWhenWhole(port, {}, core::IsPortText);
}

void TNetworkFields::Load()
{
    octetEdits_.Load();
    for (std::size_t k = 0; k < ports_.size(); ++k)
        ports_[k]->SetText(std::to_string(core::ImagePort(kPorts[k].offset)));
    for (std::size_t k = 0; k < texts_.size(); ++k)
        texts_[k]->SetText(core::ImageText(kTexts[k].field));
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

void TNetworkFields::SetEnabled(bool enabled)
{
    for (TControl* c : std::initializer_list<TControl*>{automatic_, manual_, authentication_})
        c->SetEnabled(enabled);
    for (TEdit* e : ports_)
        e->SetEnabled(enabled);
    for (TEdit* e : texts_)
        e->SetEnabled(enabled);
    if (enabled)
        ShowAddressing(core::AutomaticAddressing());
    else
        octetEdits_.SetEnabled(false);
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

bool TNetworkFields::OctetChanged(const TObject* Sender)
{
    return octetEdits_.Changed(Sender);
}

bool TNetworkFields::OctetLeft(const TObject* Sender)
{
    return octetEdits_.Left(Sender);
}

bool TNetworkFields::PortChanged(TObject* Sender)
{
    const PortEdit* p = RowOf(kPorts, ports_, Sender);
    if (!p)
        return false;
    if (!loading_)
        PortEditChanged(static_cast<TEdit*>(Sender), p->offset);
    return true;
}

bool TNetworkFields::TextChanged(const TObject* Sender)
{
    const TextEdit* t = RowOf(kTexts, texts_, Sender);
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

// The telephone page's network and mail group: the controller's address (or
// automatic addressing), mask, gateway and DNS server, its ports, and the
// account with which it sends its alarm e-mails.
#include "core/NetworkSettings.h"
#include "core/ValueFormat.h"
#include "install/Inst_Tel.h"

#include <algorithm>
#include <string>

namespace install {

using namespace platform;

namespace {

constexpr char kPasswordMask = '#';

// The first octet of each row of four octet edits, in the edits' order.
constexpr std::uint16_t kOctetRows[] = {core::kControllerAddress, core::kSubnetMask, core::kGatewayAddress,
                                        core::kDnsServerAddress};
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
    const auto* c = static_cast<const TComponent*>(sender);
    for (const Row& r : rows)
        if (c->Name() == r.name)
            return &r;
    return nullptr;
}

} // namespace

void TForm_Inst_Tel::LoadNetwork()
{
    for (std::size_t k = 0; k < octets.size(); ++k)
        octets[k]->SetText(OctetText(OctetByte(k)));
    for (const PortEdit& p : kPorts)
        Control<TEdit>(p.name)->SetText(std::to_string(core::ImagePort(p.offset)));
    for (const TextEdit& t : kTexts)
        Control<TEdit>(t.name)->SetText(core::ImageText(t.field));
    // Bits 1-7 of the byte never reach the controller: bit 0 is the choice.
    TypeAuthentification->SetItemIndex(core::ConfigurationImage[core::kSmtpAuthentication] & 1);
    Modif_config_reso->SetChecked(core::TestImageBit(core::kNetworkModifiable));
    const bool automatic = core::AutomaticAddressing();
    (automatic ? DHCP : Manuel)->SetChecked(true);
    ShowAddressing(automatic);
}

void TForm_Inst_Tel::ShowAddressing(bool automatic)
{
    for (std::size_t k = 0; k < octets.size(); ++k) {
        const bool enabled = !automatic || k >= kDhcpDisabledEdits;
        octets[k]->SetEnabled(enabled);
        if (enabled)
            octets[k]->SetColor(clWindow);
        else
            octets[k]->SetParentColor(true);
    }
}

// Only the address becomes 0.0.0.0; its edits keep what they show, so that
// going back to manual addressing takes it up again.
void TForm_Inst_Tel::DHCPClick(TObject*)
{
    if (loading_)
        return;
    TRaised loading(loading_);
    core::SetAutomaticAddressing();
    ShowAddressing(true);
}

void TForm_Inst_Tel::ManuelClick(TObject*)
{
    if (loading_)
        return;
    TRaised loading(loading_);
    octets[0]->SetText("192");
    octets[1]->SetText("168");
    StoreAddressOctets();
    ShowAddressing(false);
}

void TForm_Inst_Tel::StoreAddressOctets()
{
    for (std::size_t k = 0; k < kAddressEdits; ++k)
        OctetByte(k) = core::ParseOctet(octets[k]->Text());
}

// An octet is the number its typed digits make, at most 255. The text stays
// as typed while the caret is in the edit, so that typing goes on where it
// is; the stored value is shown back when the user leaves.
void TForm_Inst_Tel::ip_octet1Change(TObject* Sender)
{
    const auto it = std::find(octets.begin(), octets.end(), Sender);
    if (loading_ || it == octets.end())
        return;
    OctetByte(std::size_t(it - octets.begin())) = core::ParseOctet((*it)->Text());
}

void TForm_Inst_Tel::OctetExit(TObject* Sender)
{
    const auto it = std::find(octets.begin(), octets.end(), Sender);
    if (it == octets.end())
        return;
    TRaised loading(loading_);
    (*it)->SetText(OctetText(OctetByte(std::size_t(it - octets.begin()))));
}

// A decimal number is stored bounded to 0-65535 and shown bounded; any
// other text empties the edit and keeps the stored port.
void TForm_Inst_Tel::Port_XportChange(TObject* Sender)
{
    const PortEdit* p = RowOf(kPorts, Sender);
    if (loading_ || !p)
        return;
    auto* edit = static_cast<TEdit*>(Sender);
    const std::optional<std::uint16_t> port = core::ParsePort(edit->Text());
    TRaised loading(loading_);
    if (!port) {
        edit->SetText("");
        return;
    }
    core::SetImagePort(p->offset, *port);
    const AnsiString shown = std::to_string(*port);
    if (edit->Text() != shown)
        edit->SetText(shown);
}

void TForm_Inst_Tel::NetworkTextChange(TObject* Sender)
{
    const TextEdit* t = RowOf(kTexts, Sender);
    if (loading_ || !t)
        return;
    core::SetImageText(t->field, static_cast<const TEdit*>(Sender)->Text());
}

// The kind is the item that the text names (typed or chosen, in any case);
// a text that names neither kind leaves the stored kind as it is.
void TForm_Inst_Tel::TypeAuthentificationChange(TObject*)
{
    const int kind = TypeAuthentification->Items()->IndexOf(TypeAuthentification->Text());
    if (loading_ || kind < 0 || kind >= core::kAuthenticationKinds)
        return;
    core::ConfigurationImage[core::kSmtpAuthentication] = static_cast<std::uint8_t>(kind);
}

void TForm_Inst_Tel::SMTP_clairClick(TObject*)
{
    TRaised loading(loading_);
    SMTPPassword->SetPasswordChar(SMTP_clair->Checked() ? '\0' : kPasswordMask);
    SMTPPassword->SetText(core::ImageText(core::kSmtpPassword));
}

void TForm_Inst_Tel::Modif_config_resoClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kNetworkModifiable, Modif_config_reso->Checked());
}

} // namespace install

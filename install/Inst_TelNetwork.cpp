// The telephone page's network and mail group: the controller's address (or
// automatic addressing), mask, gateway and DNS server, its ports, and the
// account with which it sends its alarm e-mails; the fields are the shared
// network piece's, the authentication byte and the user menu's right are
// this page's.
#include "core/install/NetworkSettings.h"
#include "install/Inst_Tel.h"

namespace install {

using namespace platform;

void TForm_Inst_Tel::LoadNetwork()
{
    network_->Load();
    // Bits 1-7 of the byte never reach the controller: bit 0 is the choice.
    TypeAuthentification->SetItemIndex(core::ConfigurationImage[core::kSmtpAuthentication] & 1);
    Modif_config_reso->SetChecked(core::TestImageBit(core::kNetworkModifiable));
}

void TForm_Inst_Tel::DHCPClick(TObject*)
{
    network_->ChooseAutomatic();
}

void TForm_Inst_Tel::ManuelClick(TObject*)
{
    network_->ChooseManual();
}

void TForm_Inst_Tel::ip_octet1Change(TObject* Sender)
{
    network_->OctetChanged(Sender);
}

void TForm_Inst_Tel::OctetExit(TObject* Sender)
{
    network_->OctetLeft(Sender);
}

void TForm_Inst_Tel::Port_XportChange(TObject* Sender)
{
    network_->PortChanged(Sender);
}

void TForm_Inst_Tel::NetworkTextChange(TObject* Sender)
{
    network_->TextChanged(Sender);
}

// A text that names neither kind leaves the stored kind as it is.
void TForm_Inst_Tel::TypeAuthentificationChange(TObject*)
{
    const std::optional<int> kind = network_->ChosenAuthentication();
    if (loading_ || !kind)
        return;
    core::ConfigurationImage[core::kSmtpAuthentication] = static_cast<std::uint8_t>(*kind);
}

void TForm_Inst_Tel::SMTP_clairClick(TObject*)
{
    network_->ShowPasswordInClear();
}

void TForm_Inst_Tel::Modif_config_resoClick(TObject*)
{
    if (!loading_)
        core::WriteImageBit(core::kNetworkModifiable, Modif_config_reso->Checked());
}

} // namespace install

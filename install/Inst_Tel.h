#pragma once
// The telephone page: how the controller's modem answers and dials, the
// system number, the remote access code, the scenario run when alarms are
// acknowledged, the four alarm call cycles (numbers with their modes,
// e-mail recipients, the groups that validate the cycle, what the user menu
// may change), and the controller's own IP network and mail account.
#include "install/InstallPage.h"
#include "pages/NetworkFields.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ScrollBar.h"

#include <array>
#include <memory>

namespace install {

class TForm_Inst_Tel : public TInstallPage {
    V_CLASS(TForm_Inst_Tel, TInstallPage)
public:
    explicit TForm_Inst_Tel(platform::TComponent* AOwner);
    ~TForm_Inst_Tel() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Tel>& p);

    static constexpr int kNoCycle = 0;

    // ---- Handlers: the call cycles
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Combo_Cycle_TelChange(platform::TObject* Sender);
    void Num_tel_1Change(platform::TObject* Sender);
    void Mode_num_1Click(platform::TObject* Sender);
    // Acquit_num_*, Phonie_*, Aut_modif_* and Groupe*: one bit of the cycle each.
    void CycleFlagClick(platform::TObject* Sender);
    void email_dest_1Change(platform::TObject* Sender);
    void Retrans_toujoursClick(platform::TObject* Sender);
    void Retrans_groupesClick(platform::TObject* Sender);
    void Groupe1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- Answering, codes and the acknowledgement scenario
    void D_appel_autClick(platform::TObject* Sender);
    void D_appel_non_autClick(platform::TObject* Sender);
    void Sonneries_non_autClick(platform::TObject* Sender);
    void Reglage_sonnerieScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void valide_toujoursClick(platform::TObject* Sender);
    void valide_grClick(platform::TObject* Sender);
    void Aut_decro_gr_1Click(platform::TObject* Sender);
    void Aut_decro_gr_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    // Num_DTMF, Num_dec, HP_HS, HP_OK: one bit of answering byte A each.
    void DialRadioClick(platform::TObject* Sender);
    void Type_modemClick(platform::TObject* Sender);
    void Num_systChange(platform::TObject* Sender);
    void Num_systExit(platform::TObject* Sender);
    void Code_telChange(platform::TObject* Sender);
    void CheckBox1Click(platform::TObject* Sender);
    void code_tel_utilClick(platform::TObject* Sender);
    void Reglage_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);

    // ---- The network and mail settings (Inst_TelNetwork.cpp)
    void DHCPClick(platform::TObject* Sender);
    void ManuelClick(platform::TObject* Sender);
    void ip_octet1Change(platform::TObject* Sender);
    void OctetExit(platform::TObject* Sender);
    void Port_XportChange(platform::TObject* Sender);
    // email_source, serveur_smtp, SMTPUser, SMTPPassword.
    void NetworkTextChange(platform::TObject* Sender);
    void TypeAuthentificationChange(platform::TObject* Sender);
    void SMTP_clairClick(platform::TObject* Sender);
    void Modif_config_resoClick(platform::TObject* Sender);

    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedCycle() const { return cycle_; } // 1-4, kNoCycle before the first choice

    platform::TPanel* Cycles = nullptr;
    platform::TPanel* Codes = nullptr;
    platform::TPanel* General = nullptr;
    platform::TPanel* Acquitt = nullptr;
    platform::TComboBox* Combo_Cycle_Tel = nullptr;
    platform::TGroupBox* Numeros = nullptr;
    platform::TGroupBox* Retrans = nullptr;
    platform::TRadioButton* Retrans_toujours = nullptr;
    platform::TRadioButton* Retrans_groupes = nullptr;
    platform::TEdit* email_dest_1 = nullptr;
    platform::TEdit* email_dest_2 = nullptr;
    platform::TMaskEdit* Code_tel = nullptr;
    platform::TCheckBox* CheckBox1 = nullptr;
    platform::TCheckBox* code_tel_util = nullptr;
    platform::TPanel* Sonneries_aut = nullptr;
    platform::TPanel* Sonneries_non_aut = nullptr;
    platform::TScrollBar* Reglage_sonnerie_Scroll = nullptr;
    platform::TCheckBox* D_appel_aut = nullptr;
    platform::TCheckBox* D_appel_non_aut = nullptr;
    platform::TRadioButton* valide_toujours = nullptr;
    platform::TRadioButton* valide_gr = nullptr;
    platform::TRadioButton* Num_DTMF = nullptr;
    platform::TRadioButton* Num_dec = nullptr;
    platform::TRadioButton* HP_HS = nullptr;
    platform::TRadioButton* HP_OK = nullptr;
    platform::TMaskEdit* Num_syst = nullptr;
    platform::TComboBox* Type_modem = nullptr;
    platform::TPanel* Scenario = nullptr;
    platform::TScrollBar* Reglage_Scenario = nullptr;
    platform::TGroupBox* GroupBox4 = nullptr;
    platform::TRadioButton* DHCP = nullptr;
    platform::TRadioButton* Manuel = nullptr;
    platform::TEdit* Port_Xport = nullptr;
    platform::TEdit* PortWeb = nullptr;
    platform::TEdit* SMTPPort = nullptr;
    platform::TEdit* serveur_smtp = nullptr;
    platform::TComboBox* TypeAuthentification = nullptr;
    platform::TEdit* SMTPUser = nullptr;
    platform::TEdit* SMTPPassword = nullptr;
    platform::TCheckBox* SMTP_clair = nullptr;
    platform::TEdit* email_source = nullptr;
    platform::TCheckBox* Modif_config_reso = nullptr;

    // Control families in number order.
    std::array<platform::TMaskEdit*, 4> Num_tel{};
    std::array<platform::TComboBox*, 4> Mode_num{};
    std::array<platform::TCheckBox*, 4> Acquit_num{};
    std::array<platform::TCheckBox*, 4> Phonie{};
    std::array<platform::TCheckBox*, 6> Aut_modif{};
    std::array<platform::TCheckBox*, 8> Groupe{};
    std::array<platform::TCheckBox*, 8> Aut_decro_gr{};
    // ip_octet1-4, masc_octet1-4, passerelle_octet1-4, dns_octet1-4.
    std::array<platform::TMaskEdit*, 16> octets{};

private:
    void ShowCycle();
    void ShowNumberOptions(int i);
    void ShowRetransmission(bool onGroups);
    void ShowRingPanel(int tag);
    void ShowAuthorisation(bool always);
    void ShowScenario();
    platform::TPanel* RingPanel(int tag) const;

    void LoadNetwork();

    int cycle_ = kNoCycle;
    bool scrollGuard_ = false;
    platform::TPanel* selectedRing_ = nullptr; // the panel the ring scroll bar edits
    std::unique_ptr<pages::TNetworkFields> network_;
};

// Null while the form does not exist.
extern TForm_Inst_Tel* Form_Inst_Tel;

} // namespace install

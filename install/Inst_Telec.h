#pragma once
// The SNMP and Syslog page: the controller's SNMP agent (validation, the
// two communities, the access code and its port, eight managers with their
// address, inhibition time, authentication and use), the sending of alarms
// and events by Syslog to two servers with a facility, and the Talvrine
// protocol, which SNMP excludes. Two "?" buttons open the help dialogs.
#include "install/InstallPage.h"
#include "pages/NetworkEdits.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <array>

namespace install {

class TForm_Inst_Telec : public TInstallPage {
    V_CLASS(TForm_Inst_Telec, TInstallPage)
public:
    explicit TForm_Inst_Telec(platform::TComponent* AOwner);
    ~TForm_Inst_Telec() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Telec>& p);

    static constexpr int kManagers = 8;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Valid_SNMPClick(platform::TObject* Sender);
    void syslog_enableClick(platform::TObject* Sender);
    void valid_talvrineClick(platform::TObject* Sender);
    void Combo_FaciliteChange(platform::TObject* Sender);
    // read_community, read_write_community.
    void CommunityChange(platform::TObject* Sender);
    // Lect_en_clair, Ecrit_en_clair, CodeAccess_en_clair.
    void InClearClick(platform::TObject* Sender);
    void SNMPCodeAccessChange(platform::TObject* Sender);
    void SNMPPortAuthentificationChange(platform::TObject* Sender);
    // The 40 octet boxes of the managers and the Syslog servers.
    void OctetChange(platform::TObject* Sender);
    void OctetExit(platform::TObject* Sender);
    void TimerScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // authentification1-8, Utilisation1-8.
    void ManagerFlagClick(platform::TObject* Sender);
    void Info_SNMPClick(platform::TObject* Sender);
    void Info_SyslogClick(platform::TObject* Sender);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- Components
    platform::TPanel* SNMP = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TCheckBox* Valid_SNMP = nullptr;
    platform::TEdit* read_community = nullptr;
    platform::TEdit* read_write_community = nullptr;
    platform::TCheckBox* Lect_en_clair = nullptr;
    platform::TCheckBox* Ecrit_en_clair = nullptr;
    platform::TCheckBox* CodeAccess_en_clair = nullptr;
    platform::TMaskEdit* SNMPCodeAccess = nullptr;
    platform::TEdit* SNMPPortAuthentification = nullptr;
    platform::TCheckBox* valid_talvrine = nullptr;
    widgets::TVWKButton* Info_SNMP = nullptr;
    platform::TCheckBox* syslog_enable = nullptr;
    platform::TComboBox* Combo_Facilite = nullptr;
    widgets::TVWKButton* Info_Syslog = nullptr;

    // Manager k at index k - 1.
    std::array<platform::TPanel*, kManagers> timer{};
    std::array<platform::TScrollBar*, kManagers> Reglage_timer{};
    std::array<platform::TCheckBox*, kManagers> authentification{};
    std::array<platform::TCheckBox*, kManagers> Utilisation{};
    // ip1_1 .. ip8_4, then syslog_ip1 .. 4 and syslog2_ip1 .. 4.
    pages::TOctetEdits managerOctets{loading_};
    pages::TOctetEdits syslogOctets{loading_};

private:
    // What SNMP validated (or not) and Syslog's own switch enable.
    void ShowEnabling();
    void ShowSyslogEnabling();
    void ShowTimer(int manager);
    // The check boxes of SNMP and the managers' controls.
    std::vector<platform::TControl*> SnmpControls() const;
};

// Null while the form does not exist.
extern TForm_Inst_Telec* Form_Inst_Telec;

} // namespace install

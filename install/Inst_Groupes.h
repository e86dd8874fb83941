#pragma once
// The groups page: one surveillance group at a time (delays, scenarios,
// presence simulation, alarm reactions, its siren and door-strike times),
// the settings common to all groups (system sirens, siren reset), and for
// each loop its group, whether it is in use and whether it is a radio loop.
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>

namespace install {

struct GroupValuePanel; // a value panel of the page and the value it shows

class TForm_Inst_Groupes : public TInstallPage {
    V_CLASS(TForm_Inst_Groupes, TInstallPage)
public:
    explicit TForm_Inst_Groupes(platform::TComponent* AOwner);
    ~TForm_Inst_Groupes() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Groupes>& p);

    static constexpr int kNoGroup = -1;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_grClick(platform::TObject* Sender);
    // Every value panel: it becomes the one its scroll bar sets.
    void ValuePanelClick(platform::TObject* Sender);
    // Every scroll bar of a value panel.
    void ValueScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Reglage_Rip_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // Check boxes of one bit of the group's record, and RAZ_sirene.
    void FlagClick(platform::TObject* Sender);
    void ResponseClick(platform::TObject* Sender);
    void AsservCellClick(platform::TObject* Sender);
    void Bc1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedGroup() const { return group_; } // 0-7, kNoGroup before the first choice
    const platform::AnsiString& GroupLabel() const { return groupLabel_; }

    platform::TPanel* Selection = nullptr;
    platform::TPanel* fen_delai = nullptr;
    platform::TPanel* Commun = nullptr;
    platform::TComboBox* Select_gr = nullptr;
    platform::TPanel* Delai_Sortie = nullptr;
    platform::TPanel* Delai_Entree = nullptr;
    platform::TScrollBar* Reglage_Delai_G = nullptr;
    platform::TPanel* En_Surv_Scen = nullptr;
    platform::TPanel* Hors_Surv_Scen = nullptr;
    platform::TPanel* En_Surv_Scen_im = nullptr;
    platform::TScrollBar* Reglage_Scenario = nullptr;
    platform::TCheckBox* Renvoi_En_Hors = nullptr;
    platform::TGroupBox* fen_simu = nullptr;
    platform::TComboBox* AsservCell = nullptr;
    platform::TCheckBox* Gr_sir_syst_int = nullptr;
    platform::TCheckBox* Gr_sir_syst_ext = nullptr;
    platform::TCheckBox* Al_gr_buzzer = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Al_gr = nullptr;
    platform::TCheckBox* Al_gr_sir_gr = nullptr;
    platform::TPanel* Rip_Scenar = nullptr;
    platform::TScrollBar* Reglage_Rip_Scenario = nullptr;
    platform::TPanel* Sir_Gr = nullptr;
    platform::TPanel* Gache_Gr = nullptr;
    platform::TScrollBar* Reglage_Sir_Gache = nullptr;
    platform::TPanel* Val_sir_syst_int = nullptr;
    platform::TPanel* Val_sir_syst_ext = nullptr;
    platform::TPanel* Val_delai_sir_ext = nullptr;
    platform::TScrollBar* Reglage_Sir_Com = nullptr;
    platform::TCheckBox* RAZ_sirene = nullptr;

    std::array<platform::TLabel*, 32> loopCells{};
    TOutputActionRow* simulationRow = nullptr;
    std::array<TOutputActionRow*, 3> alarmRows{}; // ON, OFF, timed

protected:
    bool RowsGuarded(const TOutputActionRow&) const override { return loading_ || group_ == kNoGroup; }
    bool RowsLoading() const override { return loading_; }
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    const GroupValuePanel* ValueOf(const platform::TObject* control) const;
    int Value(const GroupValuePanel& v) const;
    void SetValue(const GroupValuePanel& v, int value);
    void ShowValue(const GroupValuePanel& v);
    void ShowScenarioInfo(const GroupValuePanel& v);
    void ShowRipScenario();
    platform::TScrollBar* BarOf(const GroupValuePanel& v) const;

    int group_ = kNoGroup;
    platform::AnsiString groupLabel_;
    const GroupValuePanel* active_ = nullptr; // the panel its scroll bar edits now
    TResponseByteControls response_;
};

// Null while the form does not exist.
extern TForm_Inst_Groupes* Form_Inst_Groupes;

} // namespace install

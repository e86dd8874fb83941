#pragma once
// The scenarios page: the 48 scenarios with their names, and for the chosen
// one every action it carries out (universal outputs, groups and strikes,
// heating mode and zone derogations, hot water, alarm responses, weekly
// program processing, resets), the conditions it waits for, and its delayed
// launch of a further scenario (scenarios 1-32) or its OFF forcing of the
// zones' heating and cooling outputs (33-48).
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ScrollBar.h"
#include "util/UtilPage.h"

#include <array>

namespace util {

class TForm_Util_Scenarios : public TUtilPage {
    V_CLASS(TForm_Util_Scenarios, TUtilPage)
public:
    explicit TForm_Util_Scenarios(platform::TComponent* AOwner);
    ~TForm_Util_Scenarios() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Scenarios>& p);

    static constexpr int kNone = -1;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void indice_scenarioClick(platform::TObject* Sender);
    void valid_nom_scenarioClick(platform::TObject* Sender);
    // Check boxes and radios of one field each (tables in the unit).
    void FlagClick(platform::TObject* Sender);
    void ChoiceClick(platform::TObject* Sender);
    // The boxes of the group families, told apart by name, item by Tag.
    void GroupBoxClick(platform::TObject* Sender);
    void GroupBoxMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ON_aux_maintienClick(platform::TObject* Sender);
    void TimedBankClick(platform::TObject* Sender);
    void Aux_Tempo_ScenarClick(platform::TObject* Sender);
    void Aux_Tempo_AuxClick(platform::TObject* Sender);
    void Reglage_Tempo_AuxScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Tempo_scenClick(platform::TObject* Sender);
    void Reglage_ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void scen_sClick(platform::TObject* Sender);
    void Forcage_Z1Click(platform::TObject* Sender);
    void Forcage_Z1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Force_ch_clClick(platform::TObject* Sender);
    void Combo_Z1Click(platform::TObject* Sender);
    void Label10MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ECS_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void AsservCellChange(platform::TObject* Sender);
    void Select_RipostesClick(platform::TObject* Sender);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void action_auxMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedScenario() const { return selected_; } // 1-48, kNone before the first choice
    const platform::AnsiString& Prefix() const { return prefix_; }

    platform::TComboBox* indice_scenario = nullptr;
    platform::TEdit* Edit_nom = nullptr;
    platform::TButton* valid_nom_scenario = nullptr;
    platform::TLabel *N1 = nullptr, *N2 = nullptr;
    platform::TCheckBox *memo_evts = nullptr, *RAZ_mini_Maxi = nullptr, *Reset = nullptr;
    platform::TPanel *Panel2 = nullptr, *PanelAuto = nullptr, *PanelSurv = nullptr, *PanelChauf = nullptr,
                     *PanelAsserv = nullptr, *PanelRipostes = nullptr, *PanelProg = nullptr;
    platform::TGroupBox *Groupe_ON = nullptr, *Groupe_OFF = nullptr, *scen_diff = nullptr;
    platform::TCheckBox *ON_aux_maintien = nullptr, *OFF_aux_maintien = nullptr, *asserv_dif = nullptr;
    platform::TRadioButton *Aux_Tempo_Scenar = nullptr, *Aux_Tempo_Aux = nullptr;
    platform::TPanel *Tempo_Aux_Min = nullptr, *Tempo_Aux_Sec = nullptr;
    platform::TScrollBar* Reglage_Tempo_Aux = nullptr;
    platform::TPanel *Tempo_scen = nullptr, *Num_scen = nullptr;
    platform::TScrollBar* Reglage_Scenario = nullptr;
    platform::TRadioButton *scen_s = nullptr, *scen_mn = nullptr;
    platform::TLabel *Label20 = nullptr, *Label21 = nullptr, *Label_Z8 = nullptr;
    platform::TComboBox *Force_ch_cl = nullptr, *AsservCell = nullptr, *Select_Ripostes = nullptr;
    std::array<platform::TCheckBox*, 8> forcing{}; // Forcage_Z1 ..
    std::array<platform::TComboBox*, 8> zones{};   // Combo_Z1 ..
    std::array<platform::TLabel*, 8> zoneLabels{}; // Label10 .. Label_Z8
    std::array<platform::TCheckBox*, 4> heaters{}; // ECS_1 ..
    // EN_surv, HORS_surv, Gache, Asserv_EN, Asserv_HORS; box g at g - 1.
    std::array<std::array<platform::TCheckBox*, 8>, 5> groupBoxes{};
    pages::TOutputActionRow *onRow = nullptr, *offRow = nullptr, *timedRow = nullptr, *unlockRow = nullptr;

protected:
    bool RowsGuarded(const pages::TOutputActionRow&) const override { return loading_ || selected_ == kNone; }
    platform::AnsiString RowHoverPrefix(const pages::TOutputActionRow&) const override { return prefix_; }

private:
    core::RecordView Record() const;
    void FillScenarioList();
    void ShowName();
    void ShowLaunch();
    void ShowOwnDelay();
    void MarkMinuteOutputs();
    void StoreScenarioName();
    platform::AnsiString DelayText(unsigned delay) const;
    platform::AnsiString LaunchText() const;

    int selected_ = kNone;
    platform::AnsiString prefix_;
    platform::TPanel* launchPanel_ = nullptr; // Tempo_scen or Num_scen
    bool settingUp_ = false;                  // a delayed-launch panel loads its scroll bar
};

// Null while the form does not exist.
extern TForm_Util_Scenarios* Form_Util_Scenarios;

} // namespace util

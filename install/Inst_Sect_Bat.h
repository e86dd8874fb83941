#pragma once
// The power page: what the controller does on a mains failure (after a
// delay) and on a battery fault, the correction of its clock and the
// automatic summer time, and the declared power of each zone's heating and
// cooling output and of each water heater.
#include "core/image/PowerValue.h"
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>

namespace install {

class TForm_Inst_Sect_Bat : public TInstallPage {
    V_CLASS(TForm_Inst_Sect_Bat, TInstallPage)
public:
    explicit TForm_Inst_Sect_Bat(platform::TComponent* AOwner);
    ~TForm_Inst_Sect_Bat() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Sect_Bat>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Reglage_sectScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // The sirens, buzzer, end report and call cycle of both events.
    void ResponseClick(platform::TObject* Sender);
    // Code_tel_Sect and Code_tel_Bat.
    void CodeChange(platform::TObject* Sender);
    void Reglage_horlScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void chk_heureEteClick(platform::TObject* Sender);
    // The twenty power panels.
    void PowerPanelClick(platform::TObject* Sender);
    void scroll_ConsoScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- Components
    platform::TPanel* Secteur = nullptr;
    platform::TPanel* Batterie = nullptr;
    platform::TPanel* Horloge = nullptr;
    platform::TPanel* Consommation = nullptr;
    platform::TScrollBar* Reglage_sect_Scroll = nullptr;
    platform::TPanel* Val_manq_sect = nullptr;
    platform::TCheckBox* Sect_sir_syst_int = nullptr;
    platform::TCheckBox* Sect_sir_syst_ext = nullptr;
    platform::TCheckBox* Sect_buzzer = nullptr;
    platform::TCheckBox* Sect_Fin_Al = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Sect = nullptr;
    platform::TCheckBox* Bat_sir_syst_int = nullptr;
    platform::TCheckBox* Bat_sir_syst_ext = nullptr;
    platform::TCheckBox* Bat_buzzer = nullptr;
    platform::TCheckBox* Bat_Fin_Al = nullptr;
    platform::TComboBox* Combo_Cycle_Tel_Bat = nullptr;
    platform::TMaskEdit* Code_tel_Sect = nullptr;
    platform::TMaskEdit* Code_tel_Bat = nullptr;
    platform::TScrollBar* Reglage_horl = nullptr;
    platform::TPanel* Etal_horl = nullptr;
    platform::TCheckBox* chk_heureEte = nullptr;
    platform::TScrollBar* scroll_Conso = nullptr;
    // Zone z at z - 1, water heater w at w - 1.
    std::array<platform::TPanel*, core::kPowerZones> pnl_Conso_Ch{};
    std::array<platform::TPanel*, core::kPowerZones> pnl_Conso_Cl{};
    std::array<platform::TPanel*, core::kPowerWaterHeaters> pnl_Conso_ECS{};
    std::array<platform::TLabel*, core::kPowerZones> lbl_Z{};
    std::array<platform::TLabel*, core::kPowerWaterHeaters> lbl_ECS{};
    std::array<TOutputActionRow*, 3> mainsRows{};   // ON, OFF, timed
    std::array<TOutputActionRow*, 3> batteryRows{}; // ON, OFF, timed

    // The power the bar sets: none until a panel is clicked.
    struct PowerChoice {
        core::PowerLoad load;
        int index; // 1-based
    };
    const PowerChoice* ChosenPower() const { return chosen_ ? &choice_ : nullptr; }

protected:
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    void ShowDelay(unsigned v);
    void ShowClock(unsigned v);
    platform::TPanel* PowerPanel(core::PowerLoad load, int index) const;
    std::uint8_t* PowerBytes(const PowerChoice& c) const;

    TResponseByteControls mainsResponse_;
    TResponseByteControls batteryResponse_;
    PowerChoice choice_{core::PowerLoad::Heating, 1};
    bool chosen_ = false;
};

// Null while the form does not exist.
extern TForm_Inst_Sect_Bat* Form_Inst_Sect_Bat;

} // namespace install

#pragma once
// The day-cycle page: the eight day cycles cut into up to eight slots with
// their modes, the three fixed cycles, each zone's weekly program choosing a
// cycle per weekday, and the week chart of the modes that result, zone by
// zone and day by day.
#include "core/user/DayCycle.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "util/UtilPage.h"
#include "util/WeekChart.h"

#include <array>

namespace util {

class TForm_Util_Prog_Ch : public TUtilPage {
    V_CLASS(TForm_Util_Prog_Ch, TUtilPage)
public:
    explicit TForm_Util_Prog_Ch(platform::TComponent* AOwner);
    ~TForm_Util_Prog_Ch() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Prog_Ch>& p);

    static constexpr int kNone = -1;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_cycle_jourClick(platform::TObject* Sender);
    void T1_finChange(platform::TObject* Sender);
    // Leaving an end picker or pressing Enter in it completes its entry.
    void T1_finExit(platform::TObject* Sender);
    void T1_finKeyDown(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
    // The three mode radios of every slot, told apart by name and Tag.
    void ModeClick(platform::TObject* Sender);
    void Select_zone_hebClick(platform::TObject* Sender);
    void WeekdayClick(platform::TObject* Sender);
    void Select_SemClick(platform::TObject* Sender);
    void Rac_TempClick(platform::TObject* Sender);
    void Label_Z1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Label50MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedCycle() const { return cycle_; } // 0-10, kNone before the first choice
    int SelectedZone() const { return zone_; }   // 1-8, kNone before the first choice

    platform::TComboBox* Select_cycle_jour = nullptr;
    platform::TComboBox* Select_zone_heb = nullptr;
    platform::TComboBox* Select_Sem = nullptr;
    platform::TPanel* cyclejour = nullptr;
    platform::TPanel* ProgHebd = nullptr;
    platform::TPanel* Panel1 = nullptr;
    platform::TLabel* Rac_Temp = nullptr;
    TWeekChart* Chart = nullptr;
    std::array<platform::TGroupBox*, core::kDaySlots> slotBoxes{};      // T_1 .. T_8
    std::array<platform::TPanel*, core::kDaySlots> starts{};            // T1_debut ..
    std::array<platform::TDateTimePicker*, core::kDaySlots - 1> ends{}; // T1_fin .. T7_fin
    std::array<std::array<platform::TRadioButton*, 3>, core::kDaySlots> modes{};
    std::array<platform::TComboBox*, 7> weekdays{}; // Select_lun .. Select_dim
    std::array<platform::TLabel*, 8> zoneLabels{};  // Label_Z1 .. Label_Z8

private:
    void ShowPlan(const core::DayPlan& plan);
    void RedrawChart();

    int cycle_ = kNone;
    int zone_ = kNone;
    bool slotPass_ = false; // the slot-time pass runs
    // The entry the user makes in one end picker, key by key or step by
    // step: the picker (kNone for none) and the ends the others showed
    // when it began, which the slot rules start from at each change, so
    // that an end raised by a value on the way is lowered again.
    int entrySlot_ = kNone;
    std::array<int, core::kDaySlots - 1> entryBase_{};
};

// Null while the form does not exist.
extern TForm_Util_Prog_Ch* Form_Util_Prog_Ch;

} // namespace util

/*
 * Edits the heating and cooling programs: day cycles made of daily slots, each with an end time
 * and one of three modes, and per-zone week programs that give each weekday a cycle. FormCreate
 * finds the slot, mode, day and zone controls by their built names. Choosing a cycle shows it
 * under loading_. Editing an end time runs the slot rules over all ends, shows the resulting plan
 * and writes it, and clicking a mode writes that slot's mode. Choosing a zone shows its week; each
 * weekday choice writes one day. Every write redraws the chart, which covers all zones.
 */
#include "util/Util_Prog_Ch.h"

#include "core/image/NamesCopy.h"
#include "core/session/ShellState.h"
#include "core/user/SetPointGroup.h"
#include "core/user/ZoneWeekProgram.h"
#include "shell/ShellTexts.h"
#include "util/UtilPages.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace util {

using namespace platform;
using shell::Txt;

// Set by the constructor; the destructor clears it only while it still points to that instance.
TForm_Util_Prog_Ch* Form_Util_Prog_Ch = nullptr;

namespace {

// Mode stems in stored-mode order: T<n>_<stem> at position m is checked when the slot's stored
// mode equals m.
const char* const kModeStems[] = {"abs", "pre", "conf"};
// Day stems in the order of index d, which is also the day passed to weekprogram::DayCycle.
const char* const kDayStems[] = {"lun", "mar", "mer", "jeu", "ven", "sam", "dim"};

// "06:05": hours and minutes, two digits each.
AnsiString TimeText(int minutes)
{
    char text[8];
    // Minutes split into hours and minutes: 365 gives "06:05", and 1440 gives "24:00". The % 100
    // keeps the hours to two digits.
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return text;
}

int PickerMinutes(const TDateTimePicker* p)
{
    // Picker time in minutes since midnight: 6:05 gives 365.
    return p->Hour() * 60 + p->Minute();
}

void SetPicker(TDateTimePicker* p, int minutes)
{
    p->SetTime(minutes / 60, minutes % 60, 0);
}

} // namespace

TForm_Util_Prog_Ch::TForm_Util_Prog_Ch(TComponent* AOwner) : TUtilPage(AOwner)
{
    Form_Util_Prog_Ch = this;
}

TForm_Util_Prog_Ch::~TForm_Util_Prog_Ch()
{
    BeforeDestruction();
    if (Form_Util_Prog_Ch == this)
        Form_Util_Prog_Ch = nullptr;
}

void TForm_Util_Prog_Ch::DefinePublished(TPublisher<TForm_Util_Prog_Ch>& p)
{
    using T = TForm_Util_Prog_Ch;
    p.Field("Select_cycle_jour", &T::Select_cycle_jour)
        .Field("Select_zone_heb", &T::Select_zone_heb)
        .Field("Select_Sem", &T::Select_Sem)
        .Field("cyclejour", &T::cyclejour)
        .Field("ProgHebd", &T::ProgHebd)
        .Field("Panel1", &T::Panel1)
        .Field("Rac_Temp", &T::Rac_Temp)
        .Field("Chart", &T::Chart);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Select_cycle_jourClick", &T::Select_cycle_jourClick)
        .Handler("T1_finChange", &T::T1_finChange)
        .Handler("T1_finExit", &T::T1_finExit)
        .Handler("T1_finKeyDown", &T::T1_finKeyDown)
        .Handler("Select_zone_hebClick", &T::Select_zone_hebClick)
        .Handler("Select_SemClick", &T::Select_SemClick)
        .Handler("Rac_TempClick", &T::Rac_TempClick)
        .Handler("Label_Z1MouseMove", &T::Label_Z1MouseMove)
        .Handler("Label50MouseMove", &T::Label50MouseMove)
        .Handler("cyclejourMouseMove", &T::PanelMouseMove)
        .Handler("ProgHebdMouseMove", &T::PanelMouseMove);
    for (const char* h : {"T1_absClick", "T1_preClick", "T1_confClick"})
        p.Handler(h, &T::ModeClick);
    for (const char* d : kDayStems)
        p.Handler((std::string("Select_") + d + "Click").c_str(), &T::WeekdayClick);
}

void TForm_Util_Prog_Ch::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_PROG_CH";
    // loading_ stays raised for all of FormCreate, including the final RedrawChart, which does not
    // check it.
    TRaised loading(loading_);
    for (int s = 1; s <= core::kDaySlots; ++s) {
        const std::string n = std::to_string(s);
        slotBoxes[std::size_t(s - 1)] = Control<TGroupBox>("T_" + n);
        starts[std::size_t(s - 1)] = Control<TPanel>("T" + n + "_debut");
        // The last slot has no end picker, so ends holds one entry fewer than slotBoxes.
        if (s < core::kDaySlots)
            ends[std::size_t(s - 1)] = Control<TDateTimePicker>("T" + n + "_fin");
        for (std::size_t m = 0; m < 3; ++m)
            modes[std::size_t(s - 1)][m] = Control<TRadioButton>("T" + n + "_" + kModeStems[m]);
    }
    for (std::size_t d = 0; d < weekdays.size(); ++d)
        weekdays[d] = Control<TComboBox>(std::string("Select_") + kDayStems[d]);
    const int zones = core::HeatingZoneCount();
    Select_zone_heb->Items()->Clear();
    // All eight zone labels are looked up, and those above HeatingZoneCount are hidden and left
    // out of the combo, so item i of Select_zone_heb is zone i + 1.
    for (int z = 1; z <= 8; ++z) {
        zoneLabels[std::size_t(z - 1)] = Control<platform::TLabel>("Label_Z" + std::to_string(z));
        zoneLabels[std::size_t(z - 1)]->SetVisible(z <= zones);
        if (z <= zones)
            Select_zone_heb->Items()->Add(Txt("Zone ") + std::to_string(z) + " : " +
                                          core::DisplayName(core::kZoneNames, std::size_t(z)));
    }
    SetHoverPanels({cyclejour, ProgHebd});
    RedrawChart();
}

void TForm_Util_Prog_Ch::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Prog_Ch::Select_cycle_jourClick(TObject*)
{
    const int index = Select_cycle_jour->ItemIndex();
    if (index < 0)
        return;
    TRaised loading(loading_);
    cycle_ = index;
    // A new cycle ends any entry that was in progress in a picker.
    entrySlot_ = kNone;
    for (TGroupBox* box : slotBoxes)
        box->SetEnabled(true);
    // Indexes from kDayCycleCount upward are the fixed cycles, and index - kDayCycleCount picks
    // the radio of their single mode.
    const bool fixed = index >= core::kDayCycleCount;
    ends[0]->SetEnabled(!fixed);
    for (TRadioButton* r : modes[0])
        r->SetEnabled(!fixed);
    if (fixed) {
        // Cycles 9-11 keep one mode all day; nothing is stored for them.
        modes[0][std::size_t(index - core::kDayCycleCount)]->SetChecked(true);
        // A fixed cycle has one slot running to the end of the day.
        SetPicker(ends[0], core::kEndOfDay);
        ShowPlan(core::ApplySlotRules({core::kEndOfDay}));
        RedrawChart();
        return;
    }
    // Enables the end pickers of slots 1 to kDaySlots - 1 and the mode radios of slots 2 to
    // kDaySlots; slot 1's radios were enabled above.
    for (std::size_t s = 1; s < core::kDaySlots; ++s) {
        ends[s - 1]->SetEnabled(true);
        for (TRadioButton* r : modes[s])
            r->SetEnabled(true);
    }
    // Shown as the slot rules read it; written only when the user edits it.
    const core::RecordView record = core::DayCycle(index + 1);
    for (int s = 1; s < core::kDaySlots; ++s)
        SetPicker(ends[std::size_t(s - 1)], core::StoredSlotEnd(record, s));
    for (int s = 1; s <= core::kDaySlots; ++s) {
        const unsigned mode = record.Get(core::daycycle::Mode(s));
        for (std::size_t m = 0; m < 3; ++m)
            modes[std::size_t(s - 1)][m]->SetChecked(m == mode);
    }
    ShowPlan(core::StoredDayPlan(record));
    RedrawChart();
}

void TForm_Util_Prog_Ch::ShowPlan(const core::DayPlan& plan)
{
    for (int s = 1; s <= core::kDaySlots; ++s) {
        // Slots past plan.shown are hidden and left unchanged.
        const bool shown = s <= plan.shown;
        slotBoxes[std::size_t(s - 1)]->SetVisible(shown);
        if (!shown)
            continue;
        // The start of slot 1 is not captioned here.
        if (s > 1)
            starts[std::size_t(s - 1)]->SetCaption(TimeText(plan.start[std::size_t(s - 1)]));
        // Only pickers that differ are set. The change they fire reaches T1_finChange and returns
        // there because slotPass_ is raised.
        if (s < core::kDaySlots && PickerMinutes(ends[std::size_t(s - 1)]) != plan.end[std::size_t(s - 1)])
            SetPicker(ends[std::size_t(s - 1)], plan.end[std::size_t(s - 1)]);
    }
}

void TForm_Util_Prog_Ch::T1_finChange(TObject* Sender)
{
    // slotPass_ stops re-entry from the SetPicker calls that ShowPlan makes below.
    if (loading_ || slotPass_ || cycle_ == kNone)
        return;
    TRaised pass(slotPass_);
    const auto typed = std::find(ends.begin(), ends.end(), Sender);
    // The 0-based slot of the picker that sent the change, or kNone when the sender is not an end
    // picker.
    const int slot = typed == ends.end() ? kNone : int(typed - ends.begin());
    std::array<int, core::kDaySlots - 1> picked{};
    for (std::size_t s = 0; s < picked.size(); ++s)
        picked[s] = PickerMinutes(ends[s]);
    // A change the user makes in a picker is part of an entry until it
    // leaves the picker; the slot rules judge the time the entry reached
    // against the others' ends as they were before it.
    if (slot == kNone || !ends[std::size_t(slot)]->Focused()) {
        // An unknown or unfocused sender is no entry. On the first change of an entry the current
        // ends are saved. On later changes the saved ends are restored and only this slot takes
        // its new time, so the times the entry passes through, and what the rules made of them, do
        // not move the other ends.
        entrySlot_ = kNone;
    } else if (entrySlot_ != slot) {
        entrySlot_ = slot;
        entryBase_ = picked;
    } else {
        const int reached = picked[std::size_t(slot)];
        picked = entryBase_;
        picked[std::size_t(slot)] = reached;
    }
    const core::DayPlan plan = core::ApplySlotRules(picked);
    ShowPlan(plan);
    // Fixed cycles have their plan shown but never written.
    if (cycle_ < core::kDayCycleCount)
        core::WriteDayPlan(core::DayCycle(cycle_ + 1), plan);
    RedrawChart();
}

void TForm_Util_Prog_Ch::T1_finExit(TObject*)
{
    // Leaving the picker ends the entry, so its next change saves the ends again.
    entrySlot_ = kNone;
}

void TForm_Util_Prog_Ch::T1_finKeyDown(TObject*, WORD& Key, TShiftState)
{
    // Return ends the entry just as leaving the picker does.
    if (Key == VK_RETURN)
        entrySlot_ = kNone;
}

void TForm_Util_Prog_Ch::ModeClick(TObject* Sender)
{
    // Fixed cycles and the state before any cycle is chosen write no mode.
    if (loading_ || cycle_ == kNone || cycle_ >= core::kDayCycleCount)
        return;
    for (std::size_t s = 0; s < modes.size(); ++s)
        for (std::size_t m = 0; m < 3; ++m)
            if (modes[s][m] == Sender) {
                // Slot s + 1 takes mode m, the position of the clicked radio.
                core::WriteSlotMode(core::DayCycle(cycle_ + 1), int(s) + 1, core::DaySlotMode(m));
                RedrawChart();
                return;
            }
}

void TForm_Util_Prog_Ch::Select_zone_hebClick(TObject*)
{
    const int index = Select_zone_heb->ItemIndex();
    if (index < 0)
        return;
    zone_ = index + 1;
    const core::RecordView program = core::ZoneWeekProgram(zone_);
    for (std::size_t d = 0; d < weekdays.size(); ++d) {
        const unsigned nibble = program.Get(core::weekprogram::DayCycle(int(d)));
        // A nibble no choice stands for shows no item and stays until chosen.
        weekdays[d]->SetItemIndex(nibble < core::kCycleChoices ? int(nibble) : -1);
        weekdays[d]->SetEnabled(true);
        weekdays[d]->SetColor(clWindow);
    }
    Select_Sem->SetEnabled(true);
    Select_Sem->SetColor(clWindow);
    RedrawChart();
}

void TForm_Util_Prog_Ch::WeekdayClick(TObject* Sender)
{
    if (zone_ == kNone)
        return;
    for (std::size_t d = 0; d < weekdays.size(); ++d) {
        const int item = weekdays[d]->ItemIndex();
        if (weekdays[d] != Sender || item < 0)
            continue;
        // Only the sender's day is written; the other combos are left as they are.
        core::ZoneWeekProgram(zone_).Set(core::weekprogram::DayCycle(int(d)), unsigned(item));
        RedrawChart();
    }
}

void TForm_Util_Prog_Ch::Select_SemClick(TObject*)
{
    const int item = Select_Sem->ItemIndex();
    if (zone_ == kNone || item < 0)
        return;
    // Each weekday takes the chosen item, and WeekdayClick is called with that combo as sender so
    // that each day is written; the chart is redrawn for each day and once more at the end.
    for (TComboBox* day : weekdays) {
        day->SetItemIndex(item);
        WeekdayClick(day);
    }
    RedrawChart();
}

void TForm_Util_Prog_Ch::RedrawChart()
{
    // The bars cover every heating zone, not only the zone selected.
    Chart->SetBars(core::HeatingChartBars(core::HeatingZoneCount()));
}

void TForm_Util_Prog_Ch::Rac_TempClick(TObject*)
{
    JumpToUtilisationPage(kSetPointsPage);
}

void TForm_Util_Prog_Ch::Label_Z1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const auto* label = dynamic_cast<const TComponent*>(Sender);
    // The label's Tag is the zone number, or 0 when the sender is not a component.
    const int z = label ? label->Tag() : 0;
    ShowInfo(Txt("Zone Chauffage/Climatisation ") + std::to_string(z) + " [" +
             core::DisplayName(core::kZoneNames, std::size_t(z)) + "]");
}

void TForm_Util_Prog_Ch::Label50MouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    // Moving over this label clears the info text and the highlighted panels.
    FlattenPanels();
}

void TForm_Util_Prog_Ch::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Highlights the hover panel that encloses the sender.
    HighlightPanel(EnclosingHoverPanel(Sender));
}

} // namespace util

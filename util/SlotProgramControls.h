#pragma once
// The controls that the three slot-program pages share (universal-output
// programs, arming programs, the access-control validity programs): the
// program chosen, its seven day boxes, its start and end pickers, the
// sixteen in-use boxes with "all programs", and on the chart pages the
// radios that choose the programs charted. Each edit writes only its own
// bits of the program; the page redraws its chart after it.
#include "core/user/SlotProgram.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/RadioButton.h"

#include <array>

namespace util {

class TSlotProgramControls {
public:
    static constexpr int kNone = -1;

    // The controls by the names the three pages give them: "Lun" .. "Dim",
    // "from_time_aux", "to_time_aux", "OK_pas_1" .. "OK_pas_16", "Prog_Tout",
    // and with `display` "Aff_Pas_1" .. "Aff_Pas_16" and "Aff_Pas_Tous".
    // `loading` is the page's loading guard.
    TSlotProgramControls(const platform::TComponent* form, const core::SlotProgramFamily& family, bool display,
                         bool& loading);

    int Selected() const { return selected_; } // 1-16, kNone before a choice
    core::RecordView Program() const { return core::SlotProgram(family_, selected_); }
    // Program p chosen: its days and times shown (the caller holds the guard).
    void Select(int p);
    // The in-use boxes from the image (the caller holds the guard).
    void ShowInUse();
    // The program whose bars the chart shows, 0 for all of them.
    int ChartedProgram() const;

    // Handlers; each answers whether it wrote (nothing while loading or
    // before a choice).
    bool DayClick(const platform::TObject* sender);
    bool StartChange();
    bool EndChange();
    bool InUseClick(const platform::TObject* sender);
    bool AllClick();

    std::array<platform::TCheckBox*, 7> days{};
    platform::TDateTimePicker* from = nullptr;
    platform::TDateTimePicker* to = nullptr;
    std::array<platform::TCheckBox*, core::kSlotPrograms> inUse{};
    platform::TCheckBox* all = nullptr;
    std::array<platform::TRadioButton*, core::kSlotPrograms> shown{};
    platform::TRadioButton* shownAll = nullptr;

private:
    core::SlotProgramFamily family_;
    bool& loading_;
    int selected_ = kNone;
};

} // namespace util

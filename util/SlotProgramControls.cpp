/*
 * Links the controls shared by the slot-program pages to one family of program records. The
 * constructor looks the controls up by name, and Select chooses the record that the day and time
 * handlers edit. ShowInUse fills the in-use boxes. Every handler returns false while the page's
 * loading flag, shared by reference, is raised, so pushing values into the controls causes no
 * writes. The day and time handlers also need a program chosen first, and the caller redraws only
 * when a handler returns true.
 */
#include "util/SlotProgramControls.h"

#include "core/image/Bits.h"
#include "pages/NamedControl.h"
#include "pages/PageBase.h"

#include <string>

namespace util {

using namespace platform;
using pages::NamedControl;

namespace {

// Index d of this list is day box d and is written to bit d + 1, so "Lun" is bit 1 and "Dim" is
// bit 7.
const char* const kDayBoxes[] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};

void ShowSlotTime(TDateTimePicker* picker, int minutes)
{
    // A time held in minutes is split into hour and minute: 615 gives 10:15.
    picker->SetTime(minutes / 60, minutes % 60, 0);
}

} // namespace

TSlotProgramControls::TSlotProgramControls(const TComponent* form, const core::SlotProgramFamily& family, bool display,
                                           bool& loading)
    : family_(family), loading_(loading)
{
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = NamedControl<TCheckBox>(form, kDayBoxes[d]);
    from = NamedControl<TDateTimePicker>(form, "from_time_aux");
    to = NamedControl<TDateTimePicker>(form, "to_time_aux");
    for (int p = 1; p <= core::kSlotPrograms; ++p) {
        inUse[std::size_t(p - 1)] = NamedControl<TCheckBox>(form, "OK_pas_" + std::to_string(p));
        // Without display the radios are never looked up and stay null. ChartedProgram then always
        // returns 0.
        if (display)
            shown[std::size_t(p - 1)] = NamedControl<TRadioButton>(form, "Aff_Pas_" + std::to_string(p));
    }
    all = NamedControl<TCheckBox>(form, "Prog_Tout");
    if (display)
        shownAll = NamedControl<TRadioButton>(form, "Aff_Pas_Tous");
}

void TSlotProgramControls::Select(int p)
{
    selected_ = p;
    // Program() reads selected_, so the selection must be stored before this line.
    const core::RecordView r = Program();
    // Times beyond a picker show as its last hour or minute; the bytes stay
    // until the user picks a time.
    ShowSlotTime(from, core::SlotStart(r));
    ShowSlotTime(to, core::SlotEnd(r));
    core::ShowBits8(r.Bytes(), days);
}

void TSlotProgramControls::ShowInUse()
{
    for (int p = 1; p <= core::kSlotPrograms; ++p)
        inUse[std::size_t(p - 1)]->SetChecked(core::SlotProgram(family_, p).Test(core::slot::InUse));
}

int TSlotProgramControls::ChartedProgram() const
{
    // The first checked radio wins and gives its 1-based number. When none is checked, for example
    // when "all" is chosen, the result is 0.
    for (std::size_t p = 0; p < shown.size(); ++p)
        if (shown[p] && shown[p]->Checked())
            return int(p) + 1;
    return 0;
}

bool TSlotProgramControls::DayClick(const TObject* sender)
{
    if (loading_ || selected_ == kNone)
        return false;
    for (std::size_t d = 0; d < days.size(); ++d)
        if (days[d] == sender) {
            // Only this day's bit changes; the other days and the times are left alone.
            core::WriteBit8(Program().Bytes(), unsigned(d + 1), days[d]->Checked());
            return true;
        }
    return false;
}

bool TSlotProgramControls::StartChange()
{
    if (loading_ || selected_ == kNone)
        return false;
    core::WriteSlotStart(Program(), from->Hour(), from->Minute());
    return true;
}

bool TSlotProgramControls::EndChange()
{
    if (loading_ || selected_ == kNone)
        return false;
    core::WriteSlotEnd(Program(), to->Hour(), to->Minute());
    return true;
}

bool TSlotProgramControls::InUseClick(const TObject* sender)
{
    // The in-use boxes write without a program chosen; only the loading flag stops them.
    if (loading_)
        return false;
    for (std::size_t p = 0; p < inUse.size(); ++p) {
        if (inUse[p] != sender)
            continue;
        const bool on = inUse[p]->Checked();
        core::SlotProgram(family_, int(p) + 1).Write(core::slot::InUse, on);
        if (!on && all->Checked()) {
            // The loading flag is raised while "all" is unchecked. The handler that click fires
            // then returns false instead of unchecking every program.
            pages::TRaised quiet(loading_);
            all->SetChecked(false);
        }
        return true;
    }
    return false;
}

bool TSlotProgramControls::AllClick()
{
    if (loading_)
        return false;
    const bool on = all->Checked();
    for (TCheckBox* box : inUse) {
        box->SetChecked(on);
        // InUseClick is called directly, so each program's bit is written even if SetChecked fires
        // no click. With on false, "all" is already unchecked, so nothing is cleared in turn.
        InUseClick(box);
    }
    return true;
}

} // namespace util

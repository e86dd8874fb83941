/*
 * Sends the events of the shared slot-program controls to the page's TSlotProgramControls and
 * redraws the page's chart only when the handler reports a write. The mouse-move handlers are
 * separate: they only update the page's info line and the highlighting of its panels. The programs
 * member must be set before any of these handlers runs.
 */
#include "util/SlotProgramPage.h"

#include "shell/ShellTexts.h"

#include <string>

namespace util {

using namespace platform;

void TSlotProgramPage::LunClick(TObject* Sender)
{
    // All seven day boxes share this handler; the sender tells which day was clicked.
    if (programs->DayClick(Sender))
        RedrawChart();
}

void TSlotProgramPage::from_time_auxChange(TObject*)
{
    if (programs->StartChange())
        RedrawChart();
}

void TSlotProgramPage::to_time_auxChange(TObject*)
{
    if (programs->EndChange())
        RedrawChart();
}

void TSlotProgramPage::OK_pas_1Click(TObject* Sender)
{
    // All sixteen in-use boxes share this handler, and the sender picks the program.
    if (programs->InUseClick(Sender))
        RedrawChart();
}

void TSlotProgramPage::Prog_ToutClick(TObject*)
{
    if (programs->AllClick())
        RedrawChart();
}

void TSlotProgramPage::Aff_Pas_1Click(TObject*)
{
    // A change of charted program writes nothing; it only needs a redraw, held back while loading.
    if (!loading_)
        RedrawChart();
}

void TSlotProgramPage::Aff_Pas_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    const auto* radio = dynamic_cast<const TComponent*>(Sender);
    // The program number is the radio's Tag. A sender that is not a component shows 0.
    ShowInfo(shell::Txt("Affichage du programme ") + std::to_string(radio ? radio->Tag() : 0) + " uniquement");
}

void TSlotProgramPage::Aff_Pas_TousMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfoUtf8("Affichage de tous les programmes ");
}

void TSlotProgramPage::FormMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    FlattenPanels();
}

void TSlotProgramPage::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(EnclosingHoverPanel(Sender));
}

} // namespace util

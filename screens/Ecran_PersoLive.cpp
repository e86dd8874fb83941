// The photo screen in operation: the live states the supervision sends, the
// scrolling line of radio frames and its list window, and the commands of
// the icons, the zone menu and the launch lists.
#include "core/link/LinkRecord.h"
#include "core/screens/PhotoScreenLive.h"
#include "platform/controls/Menus.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "screens/Ecran_Perso.h"
#include "supervision/ControlViewApply.h"
#include "supervision/Exploitation.h"
#include "widgets/vwk/controls/VWKRadioButton.h"

#include <string>

namespace screens {

using namespace platform;

namespace {

// The season items of the zone menu by Tag, and the supervision's radio
// button each one stands for.
constexpr const char* kSeasonItems[] = {"Horsgel1", "t1", "Hiver1"};
constexpr const char* kSeasonRadios[] = {"HorsGel_Gen", "Ete_Gen", "Hiver_Gen"};
constexpr const char* kModeItems[] = {"prog_zone", "EnAbsence1", "EnPrsence1", "EnConfort1"};

widgets::TVWKRadioButton* SeasonRadio(int tag)
{
    if (!supervision::Form_Exploitation || tag < 0 || tag > 2)
        return nullptr;
    return dynamic_cast<widgets::TVWKRadioButton*>(supervision::Form_Exploitation->FindComponent(kSeasonRadios[tag]));
}

} // namespace

void TForm_Ecran_Perso::FillLaunchLists()
{
    Commande_X10->Items()->Clear();
    for (const AnsiString& row : core::X10LaunchRows())
        Commande_X10->Items()->Add(row);
    Select_Scenario->Items()->Clear();
    for (const AnsiString& row : core::ScenarioLaunchRows())
        Select_Scenario->Items()->Add(row);
}

void TForm_Ecran_Perso::StartLiveDisplay()
{
    Label_Nom_Page->SetVisible(false);
    TextDeroulant->Lines()->Clear();
    TextDeroulant->SetVisible(true);
    TextDeroulant->Execute();
    TextDeroulant->SetBool(1, true);
    Select_Scenario->SetVisible(true);
    Label_Scenar->SetVisible(true);
}

void TForm_Ecran_Perso::ApplyLiveViews(const core::ControlViews& views)
{
    supervision::ApplyControlViews(this, views);
    if (const core::ControlView* vane = views.Find("Boussole"); vane && vane->position)
        Boussole->ShowDirection(*vane->position);
}

void TForm_Ecran_Perso::refreshExploitPage(int kind, int code, const AnsiString& text, int value)
{
    if (value == core::NotifyScrollingLine) {
        lines_.Add(text);
        TStrings* shown = TextDeroulant->Lines();
        shown->Clear();
        for (const AnsiString& line : lines_.Shown())
            shown->Add(line);
        Memo1->Lines()->Add(lines_.All().back());
        // Started again from the bottom: a pass is the box's 51 ticks of a
        // window timer (10 ms at least), half a second, so the newest line
        // is seen whole within a second and can be read.
        TextDeroulant->SetVisible(true);
        TextDeroulant->Execute();
        return;
    }
    ApplyLiveViews(core::ApplyNotification(Record(), kind, code, text, value));
}

void TForm_Ecran_Perso::Image1Click(TObject* Sender)
{
    TImage* icon = IconOf(Sender);
    if (!icon)
        return;
    const int k = icon->Tag();
    const core::IconClick click = core::ClickIcon(Record(), k, locked_);
    if (click.showState >= 0) {
        TBitmap b;
        if (resources::LoadProgramPicture(&b, Record().Item(k).Picture(click.showState)))
            icon->Picture()->SetGraphic(&b);
    }
    if (click.zoneMenu == 0)
        return;
    menuZone_ = click.zoneMenu;
    auto tick = [this](const std::string& name, bool on) {
        if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(name)))
            item->SetChecked(on);
    };
    const core::ZoneMenuTicks ticks = core::ZoneMenuState(menuZone_);
    for (int m = 0; m < 4; ++m)
        tick(kModeItems[m], m == ticks.mode);
    tick("Cycle", ticks.cycle >= 0);
    for (int c = 0; c < 8; ++c)
        tick("Cycle" + std::to_string(c + 1) + "1", c == ticks.cycle);
    bool seasonShown = false;
    for (int tag = 0; tag < 3; ++tag) {
        const widgets::TVWKRadioButton* radio = SeasonRadio(tag);
        const bool on = !seasonShown && radio && radio->Checked();
        seasonShown = seasonShown || on;
        tick(kSeasonItems[tag], on);
    }
    const TPoint at = icon->ClientToScreen({icon->Width() / 2, icon->Height() / 2});
    PopupMenu2->Popup(at.X, at.Y);
}

void TForm_Ecran_Perso::prog_zoneClick(TObject* Sender)
{
    if (const auto* item = dynamic_cast<const TComponent*>(Sender))
        core::PostZoneMenuMode(menuZone_, item->Tag());
}

void TForm_Ecran_Perso::Cycle11Click(TObject* Sender)
{
    if (const auto* item = dynamic_cast<const TComponent*>(Sender))
        core::PostZoneMenuCycle(menuZone_, item->Tag());
}

void TForm_Ecran_Perso::EnsembleClick(TObject* Sender)
{
    const auto* item = dynamic_cast<const TComponent*>(Sender);
    widgets::TVWKRadioButton* radio = item ? SeasonRadio(item->Tag()) : nullptr;
    if (!radio)
        return;
    // The supervision sends the season through its own button; a button
    // already checked is clicked again, so that the last choice is sent.
    if (radio->Checked())
        supervision::Form_Exploitation->Hiver_GenClick(radio);
    else
        radio->SetChecked(true);
}

void TForm_Ecran_Perso::Select_ScenarioClick(TObject*)
{
    core::LaunchScenario(Select_Scenario->ItemIndex(), locked_);
}

void TForm_Ecran_Perso::Commande_X10Click(TObject*)
{
    core::LaunchX10Command(Commande_X10->ItemIndex());
}

void TForm_Ecran_Perso::TextDeroulantDblClick(TObject*)
{
    auto* window = NewForm<TSouvenirPerso>(this);
    window->souvenir->Lines()->Assign(Memo1->Lines());
    window->Show();
}

} // namespace screens

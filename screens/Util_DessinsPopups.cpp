// The plans in operation: the description of the object under the mouse,
// the popup of a right click, the commands of its items and the action of
// a left click. What each shows and queues is core's; this file applies it
// to the form's controls.
#include "screens/Util_Dessins.h"

#include "core/image/ConfigurationImage.h"
#include "core/screens/DrawingObjectCommands.h"
#include "core/screens/DrawingObjectInfo.h"
#include "shell/Main.h"

namespace screens {

using namespace platform;

namespace {

// The status texts show no decimal comma.
core::StatusSource Live()
{
    // The same source RefreshTypeState builds, so the descriptions and popups read the status
    // pages with the same separator as the object states.
    return core::StatusSource::Live(',');
}

// A caption shown as it stands: "&" is no accelerator.
AnsiString MenuText(const AnsiString& text)
{
    // Each "&" is doubled, so "Salon & cuisine" becomes "Salon && cuisine", which the menu shows
    // with a single "&".
    AnsiString out;
    for (char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

int TagOf(TObject* Sender)
{
    // A sender that is not a component, or is null, gives tag 0.
    const auto* c = dynamic_cast<const TComponent*>(Sender);
    return c ? c->Tag() : 0;
}

} // namespace

// Publishes the information label and the eight popup item handlers by name, next to the camera
// parts that DefineCameraViewer publishes.
void TForm_Util_Dessins::DefinePopupsPublished(TPublisher<TForm_Util_Dessins>& p)
{
    using F = TForm_Util_Dessins;
    p.Field("lbl_UtilDessins_Exploitation_Infos", &F::lbl_UtilDessins_Exploitation_Infos);
    p.Handler("item_UtilDessins_Exploitation_Groupe_EnSurveillanceClick",
              &F::item_UtilDessins_Exploitation_Groupe_EnSurveillanceClick)
        .Handler("item_UtilDessins_Exploitation_Gache_OuvrirClick", &F::item_UtilDessins_Exploitation_Gache_OuvrirClick)
        .Handler("item_UtilDessins_Exploitation_Scenario_LancerClick",
                 &F::item_UtilDessins_Exploitation_Scenario_LancerClick)
        .Handler("item_UtilDessins_Exploitation_UnivClick", &F::item_UtilDessins_Exploitation_UnivClick)
        .Handler("item_UtilDessins_Exploitation_Chauffage_ToutesZonesClick",
                 &F::item_UtilDessins_Exploitation_Chauffage_ToutesZonesClick)
        .Handler("item_UtilDessins_Exploitation_Chauffage_ChangementClick",
                 &F::item_UtilDessins_Exploitation_Chauffage_ChangementClick)
        .Handler("item_UtilDessins_Exploitation_Cumulus_DerogerClick",
                 &F::item_UtilDessins_Exploitation_Cumulus_DerogerClick)
        .Handler("item_UtilDessins_Exploitation_PersiennesClick", &F::item_UtilDessins_Exploitation_PersiennesClick);
}

const core::TObjet* TForm_Util_Dessins::ObjectAt(Selection at) const
{
    // Type 0 and the default Selection {0, 0} mean no object. The index is checked against the
    // current screen's count, so a selection left over from another screen or a deleted object
    // gives null, not an out-of-range read.
    if (at.type <= 0 || at.type >= core::kDrawingTypeCount || at.index < 0 ||
        at.index >= store_->Count(currentScreen_, at.type))
        return nullptr;
    return &store_->Objects(currentScreen_, at.type)[std::size_t(at.index)];
}

// ---- The description

// The information line holds one line: the breaks of an object's first
// lines show as one blank each run, so that "Eclairage" and its output do
// not run together.
static platform::AnsiString OneLine(const platform::AnsiString& text)
{
    // For example, "Eclairage\r\nSortie 3" becomes "Eclairage Sortie 3". Leading and trailing
    // breaks add nothing, and a blank already present before a break is not doubled.
    platform::AnsiString line;
    bool gap = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            gap = true;
            continue;
        }
        if (gap && !line.empty() && line.back() != ' ')
            line += ' ';
        gap = false;
        line += c;
    }
    return line;
}

void TForm_Util_Dessins::ShowObjectInfo()
{
    // Gets null when the selection names no object on the current screen.
    const core::DrawingObjectInfo info = core::DescribeDrawingObject(ObjectAt(selected_), Live());
    lbl_UtilDessins_Exploitation_Infos->SetCaption(info.text);
    // Without the main form, only the box label is updated.
    if (shell::MainForm)
        shell::MainForm->SetInfoText(OneLine(info.line));
}

// ---- The popups

int TForm_Util_Dessins::ShowObjectPopup()
{
    // Returns 0 when there is no object or the object has no popup. popupObject_ is then left as
    // it was.
    const core::TObjet* object = ObjectAt(selected_);
    if (!object)
        return 0;
    const core::ObjectPopup popup = core::PrepareObjectPopup(*object, Live());
    if (popup.kind == core::DrawingPopup::None)
        return 0;
    // The items act on popupObject_, not on selected_, so a later change of selected_ before an
    // item is clicked does not move the command to another object.
    popupObject_ = selected_;
    // Items are looked up by the names core gives. A name that matches no menu item is skipped.
    if (auto* caption = dynamic_cast<TMenuItem*>(FindComponent(core::PopupCaptionItem(popup.kind))))
        caption->SetCaption(MenuText(popup.caption));
    for (const core::PopupMark& mark : popup.marks)
        if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(mark.item))) {
            item->SetChecked(mark.checked);
            item->SetEnabled(mark.enabled);
        }
    return int(popup.kind);
}

void TForm_Util_Dessins::ShowLivePopup(TObject* Sender, TPoint MousePos)
{
    selected_ = ObjectOf(Sender);
    // The int round trip holds because ShowObjectPopup answers 0 for None.
    const auto kind = core::DrawingPopup(ShowObjectPopup());
    if (kind == core::DrawingPopup::None)
        return;
    auto* menu = dynamic_cast<TPopupMenu*>(FindComponent(core::PopupMenuName(kind)));
    if (!menu)
        return;
    // MousePos is in the sender's client coordinates and Popup wants screen coordinates. A sender
    // that is not a control has its point used as given.
    const auto* control = dynamic_cast<const TControl*>(Sender);
    const TPoint at = control ? control->ClientToScreen(MousePos) : MousePos;
    menu->Popup(at.X, at.Y);
}

template <class Command>
void TForm_Util_Dessins::OnPopupObject(Command command) const
{
    // Checked again at the click, so a selection that is no longer on the current screen runs
    // nothing.
    if (const core::TObjet* object = ObjectAt(popupObject_))
        command(*object);
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Groupe_EnSurveillanceClick(TObject*)
{
    OnPopupObject([](const core::TObjet& o) { core::ToggleObjectGroup(o); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Gache_OuvrirClick(TObject*)
{
    OnPopupObject([](const core::TObjet& o) { core::OpenObjectStrike(o); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Scenario_LancerClick(TObject*)
{
    OnPopupObject([](const core::TObjet& o) { core::LaunchObjectScenario(o); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_UnivClick(TObject* Sender)
{
    // One handler serves several items, which are told apart by the clicked item's Tag.
    OnPopupObject([tag = TagOf(Sender)](const core::TObjet& o) { core::CommandObjectOutput(o, tag); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Chauffage_ToutesZonesClick(TObject* Sender)
{
    OnPopupObject([tag = TagOf(Sender)](const core::TObjet& o) { core::CommandObjectSeason(o, tag); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Chauffage_ChangementClick(TObject* Sender)
{
    OnPopupObject([tag = TagOf(Sender)](const core::TObjet& o) { core::CommandObjectZone(o, tag); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_Cumulus_DerogerClick(TObject*)
{
    OnPopupObject([](const core::TObjet& o) { core::DerogateObjectHeater(o); });
}

void TForm_Util_Dessins::item_UtilDessins_Exploitation_PersiennesClick(TObject* Sender)
{
    // Shutter commands also get the configuration image.
    OnPopupObject(
        [tag = TagOf(Sender)](const core::TObjet& o) { core::CommandObjectShutter(o, tag, core::ConfigurationImage); });
}

// ---- The left click

void TForm_Util_Dessins::DefaultObjectAction()
{
    const core::TObjet* object = ObjectAt(selected_);
    if (!object)
        return;
    // Only the camera result is used here. OpenCamera ignores 0 and any value outside 1-6, as well
    // as a camera with no address.
    const core::DefaultAction action = core::RunDefaultAction(*object);
    if (action.camera)
        OpenCamera(action.camera);
}

} // namespace screens

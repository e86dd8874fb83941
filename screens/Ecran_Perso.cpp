// The photo screen's creation, its two modes and the editing of its icons.
#include "screens/Ecran_Perso.h"

#include "core/link/LinkRecord.h"
#include "core/screens/PaletteKinds.h"
#include "core/screens/RelationCodes.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "platform/win/FileDrop.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "screens/BackgroundPictures.h"
#include "screens/Exploit_Perso.h"
#include "shell/ShellTexts.h"
#include "supervision/Exploitation.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace screens {

using namespace platform;
using shell::Txt;

namespace {

// Where ParkCaptions moves and hides the captions of an icon that is removed: the temperature
// captions go to the first point, the twilight gauge to the second, and both the caption and the
// gauge of a technical input to the third.
constexpr TPoint kTempPark{8, 406};
constexpr TPoint kCellPark{48, 470};
constexpr TPoint kTechPark{9, 554};
// Our icons are 36 pixels square: the captions beside and under them stand
// clear of them.
constexpr int kBeside = 40;
// A technical input's caption sits 10 pixels below its icon's top, and its gauge sits 3 pixels
// higher, at 7.
constexpr int kTechCaptionDown = 10;
// The twilight gauge sits 40 pixels below the top of its icon, just under a 36-pixel icon.
constexpr int kCellDown = 40;

// The palette elements as the form names them.
constexpr const char* kPaletteNames[14] = {"PERS_OFF",  "LAMPE_OFF", "BC_OFF",  "GACHE_OFF", "ECS_OFF",
                                           "PRISE_OFF", "GR_EN",     "LED_INV", "ETAT_COMF", "SOLEIL1",
                                           "Scenario",  "therm11",   "UV",      "Gir"};

// Loads the program picture of that name into a local bitmap and hands it to the image; an empty
// name, or a name that fails to load, leaves the image with no picture.
void ShowPicture(TImage* image, const AnsiString& name)
{
    TBitmap b;
    if (!name.empty() && resources::LoadProgramPicture(&b, name))
        image->Picture()->SetGraphic(&b);
    else
        image->Picture()->SetGraphic(nullptr);
}

// Looks the component up among owner's components and casts it to C; the result is null when the
// component found is of another class.
template <class C>
C* Named(TComponent* owner, const std::string& name)
{
    return dynamic_cast<C*>(owner->FindComponent(name));
}

// True only in the engaged phase of the link; this decides whether the screen starts live and
// whether the scrolling line shows.
bool Engaged()
{
    return core::LinkRecord.Phase == core::PhaseEngaged;
}

} // namespace

TForm_Ecran_Perso::TForm_Ecran_Perso(TComponent* AOwner) : TForm(AOwner) {}

TForm_Ecran_Perso::~TForm_Ecran_Perso()
{
    BeforeDestruction();
}

// Binds the form's names to these member pointers and handlers; a name the form uses must appear
// here for its control or event to reach the code below.
void TForm_Ecran_Perso::DefinePublished(TPublisher<TForm_Ecran_Perso>& p)
{
    using T = TForm_Ecran_Perso;
    p.Field("Label_Nom_Page", &T::Label_Nom_Page)
        .Field("NomPage", &T::NomPage)
        .Field("Ver", &T::Ver)
        .Field("ImageFont", &T::ImageFont)
        .Field("CurrentImage", &T::CurrentImage)
        .Field("Label1", &T::Label1)
        .Field("Home", &T::Home)
        .Field("gaugeCell", &T::gaugeCell)
        .Field("Vit_Vent", &T::Vit_Vent)
        .Field("UV", &T::UV)
        .Field("Boussole", &T::Boussole)
        .Field("biblio1", &T::biblio1)
        .Field("info_image21", &T::info_image21)
        .Field("TextDeroulant", &T::TextDeroulant)
        .Field("Memo1", &T::Memo1)
        .Field("Label_Scenar", &T::Label_Scenar)
        .Field("Select_Scenario", &T::Select_Scenario)
        .Field("Label_X10", &T::Label_X10)
        .Field("Commande_X10", &T::Commande_X10)
        .Field("OpenPicture", &T::OpenPicture)
        .Field("PopupMenu1", &T::PopupMenu1)
        .Field("PopupMenu2", &T::PopupMenu2)
        .Field("PopupMenu3", &T::PopupMenu3)
        .Field("SelectColor", &T::SelectColor)
        .Field("retirerune", &T::retirerune)
        .Field("Retirerttes", &T::Retirerttes)
        .Field("Changerlimagedefond1", &T::Changerlimagedefond1)
        .Field("Cycle", &T::Cycle);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("FormDestroy", &T::FormDestroy)
        .Handler("FormPaint", &T::FormPaint)
        .Handler("biblio1persienne_offDblClick", &T::biblio1persienne_offDblClick)
        .Handler("info_image21ListBox1Click", &T::info_image21ListBox1Click)
        .Handler("CurrentImageMouseDown", &T::CurrentImageMouseDown)
        .Handler("CurrentImageStartDrag", &T::CurrentImageStartDrag)
        .Handler("CurrentImageEndDrag", &T::CurrentImageEndDrag)
        .Handler("ImageFontDragOver", &T::ImageFontDragOver)
        .Handler("ImageFontDragDrop", &T::ImageFontDragDrop)
        .Handler("FormDragDrop", &T::FormDragDrop)
        .Handler("Image1MouseDown", &T::Image1MouseDown)
        .Handler("FormMouseDown", &T::FormMouseDown)
        .Handler("UneClick", &T::UneClick)
        .Handler("ToutesClick", &T::ToutesClick)
        .Handler("NomPageChange", &T::NomPageChange)
        .Handler("VerClick", &T::VerClick)
        .Handler("Changerlimagedefond1Click", &T::Changerlimagedefond1Click)
        .Handler("Labelauto1MouseDown", &T::Labelauto1MouseDown)
        .Handler("Noir1Click", &T::Noir1Click)
        .Handler("Image1MouseMove", &T::Image1MouseMove)
        .Handler("ImageFontMouseMove", &T::ImageFontMouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Mini_Font_1MouseMove", &T::Mini_Font_1MouseMove)
        .Handler("HomeMouseMove", &T::HomeMouseMove)
        .Handler("Mini_Font_1Click", &T::Mini_Font_1Click)
        .Handler("HomeClick", &T::HomeClick)
        .Handler("Image1Click", &T::Image1Click)
        .Handler("prog_zoneClick", &T::prog_zoneClick)
        .Handler("Cycle11Click", &T::Cycle11Click)
        .Handler("EnsembleClick", &T::EnsembleClick)
        .Handler("Select_ScenarioClick", &T::Select_ScenarioClick)
        .Handler("Commande_X10Click", &T::Commande_X10Click)
        .Handler("TextDeroulantDblClick", &T::TextDeroulantDblClick);
}

// Fills the lookup arrays from the names the controls are generated with; it must run before
// ShowIcon, PlaceCaptions or the palette loop, which all index these arrays. The technical
// captions and gauges are numbered 1-32 and the temperature captions 1-9, so number n lands at
// index n-1. The palette elements are looked up inside biblio1, not on the form.
void TForm_Ecran_Perso::BuildTables()
{
    for (int k = 0; k < core::kScreenIcons; ++k)
        icons_[std::size_t(k)] = Named<TImage>(this, core::IconName(k));
    for (int t = 1; t <= 32; ++t) {
        techCaptions_[std::size_t(t - 1)] = Named<TLabel>(this, core::TechCaptionName(t));
        techGauges_[std::size_t(t - 1)] = Named<TGauge>(this, core::TechGaugeName(t));
    }
    for (int z = 1; z <= 9; ++z)
        tempCaptions_[std::size_t(z - 1)] = Named<TLabel>(this, core::TemperatureCaptionName(z));
    for (int i = 0; i < core::kPhotoScreens; ++i)
        minis_[std::size_t(i)] = Named<TImage>(this, "Mini_Font_" + std::to_string(i + 1));
    for (std::size_t e = 0; e < palette_.size(); ++e)
        palette_[e] = Named<TImage>(biblio1, kPaletteNames[e]);
}

void TForm_Ecran_Perso::FormCreate(TObject*)
{
    core::DisplayMode = 9;
    dragIdle_ = true;
    picturePassed_ = false;
    BuildTables();
    if (supervision::Form_Exploitation)
        supervision::Form_Exploitation->PageExploitation->SetActivePageIndex(0);
    for (TImage* element : palette_)
        if (const core::PaletteKind* kind = core::FindPaletteKind(element->Tag()))
            ShowPicture(element, kind->Picture());
    DragAcceptFiles(Handle(), true);
    OpenPicture->Title = Txt("Sélection de l'image de fond");
    // A stored index out of range is pulled in: -1 gives slot 0, and kPhotoScreens+3 gives the
    // last slot.
    slot_ = std::clamp(core::CurrentPhotoScreen, 0, core::kPhotoScreens - 1);
    SetTag(slot_);
    TForm_Exploit_Perso* overview = Form_Exploit_Perso;
    TImage* thumb = overview ? overview->Thumbnail(slot_) : nullptr;
    const core::PhotoScreenRecord r = Record();

    // An unused record is initialised as a new screen and opened for editing, and the user is
    // asked for a background. The background is changed only when the overview has a thumbnail for
    // this slot to show it in.
    if (!r.InUse()) {
        core::InitNewScreenRecord(slot_, slot_ + 1);
        SetScreenMode(false);
        if (OpenPicture->Execute() && thumb)
            ChangeBackground(AnsiToUtf8(OpenPicture->FileName), false);
        if (overview)
            overview->Redraw(false);
    } else if (thumb && !r.BackgroundPath().empty()) {
        // The background borrows the overview's thumbnail picture rather than loading the file
        // again; FormDestroy gives it back.
        ImageFont->SharePicture(thumb->Picture());
    }
    NomPage->SetText(r.Name());

    // Every used item starts at state 0 until live values arrive, and its captions are placed at
    // their display offsets (placing false).
    for (int k = 0; k < core::kScreenIcons; ++k)
        if (r.Item(k).Used()) {
            r.Item(k).SetCurrentState(0);
            ShowIcon(k);
            PlaceCaptions(k, false);
        }

    const bool live = supervision::Form_Exploitation && Engaged();
    ShowMiniThumbnails();
    FillLaunchLists();
    const bool mayEdit = core::ScreensEditable();
    Ver->SetEnabled(mayEdit);
    // Live, or to a user who may not edit, the screen shows locked; the
    // record keeps its own lock, which only that user's click on Ver changes.
    ShowLock(live || !mayEdit || Record().Locked());
    // The live display starts only after the locked mode has been shown, so the icons are already
    // fixed in place.
    if (live)
        StartLiveDisplay();
}

// Saves this slot's settings and tells the overview the screen is gone; caFree then frees the
// form, which runs FormDestroy.
void TForm_Ecran_Perso::FormClose(TObject*, TCloseAction& Action)
{
    if (Form_Exploit_Perso) {
        Form_Exploit_Perso->SauvegardeParam(slot_);
        Form_Exploit_Perso->ScreenClosed(slot_);
    }
    Action = caFree;
}

void TForm_Ecran_Perso::FormDestroy(TObject*)
{
    // The borrowed pictures go back before the images go.
    ImageFont->SharePicture(nullptr);
    // Only the mini thumbnails that BuildTables found are handed back; a missing one stays null.
    for (TImage* mini : minis_)
        if (mini)
            mini->SharePicture(nullptr);
}

void TForm_Ecran_Perso::FormPaint(TObject*)
{
    // Only the canvas's tools are made current again: asking for another
    // paint here would paint the whole screen without pause.
    Canvas()->Refresh();
}

// Dropped files arrive as WM_DROPFILES because FormCreate registered the window with
// DragAcceptFiles; the drop handle goes to DropBackgroundFile instead of the base dispatch.
void TForm_Ecran_Perso::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_DROPFILES) {
        DropBackgroundFile(static_cast<HDROP>(Message.WParam));
        return;
    }
    TForm::Dispatch(Message);
}

// An unused item's image is emptied, sent home and disabled, but its visibility is left as it is.
// A used item shows the picture of its current state clamped to 0-5, so state 7 shows picture 5,
// and shows no picture when it has no states.
void TForm_Ecran_Perso::ShowIcon(int k)
{
    TImage* icon = icons_[std::size_t(k)];
    const core::PhotoScreenItem item = Record().Item(k);
    if (!item.Used()) {
        ShowPicture(icon, {});
        icon->SetLeft(core::kHomeLeft);
        icon->SetTop(core::kHomeTop);
        icon->SetHint({});
        icon->SetEnabled(false);
        return;
    }
    ShowPicture(icon, item.SafeStateCount() > 0 ? item.Picture(std::clamp(item.CurrentState(), 0, 5)) : AnsiString{});
    icon->SetLeft(item.ShownLeft());
    icon->SetTop(item.ShownTop());
    icon->SetHint(core::IconInformation(item.InputRelation(), item.OutputRelation(), false));
    icon->SetEnabled(true);
    icon->SetVisible(true);
    icon->BringToFront();
}

// Places the value captions of icon k according to its input relation. With placing true (an icon
// just dropped or moved) the captions take their editing layout; with placing false they take the
// display layout.
void TForm_Ecran_Perso::PlaceCaptions(int k, bool placing)
{
    const core::PhotoScreenRecord r = Record();
    const core::PhotoScreenItem item = r.Item(k);
    const int c = item.InputRelation();
    const int L = item.ShownLeft(), T = item.ShownTop();
    auto put = [](TControl* control, int x, int y, bool shown) {
        control->SetLeft(x);
        control->SetTop(y);
        control->SetVisible(shown);
        control->BringToFront();
    };
    if (c >= core::RelationZones + 1 && c <= core::RelationOutdoor) {
        // Zone captions are indexed from the first zone code: RelationZones+1 gives
        // tempCaptions_[0], and RelationOutdoor gives the last one.
        TLabel* caption = tempCaptions_[std::size_t(c - core::RelationZones - 1)];
        caption->Font()->SetColor(r.LabelColour(c - 77));
        put(caption, L, T + 50, true);
    } else if (c == core::RelationTwilight) {
        put(gaugeCell, L, T + kCellDown, true);
    } else if (core::IsTechInputRelation(c) && (placing || item.Picture(0) == "IMG_PP_LED_INV")) {
        const std::size_t t = std::size_t(c - core::RelationTechInputs - 1);
        techCaptions_[t]->Font()->SetColor(r.LabelColour(int(t)));
        techGauges_[t]->Font()->SetColor(r.LabelColour(int(t)));
        // The caption holds "/" until a value arrives for it.
        if (placing)
            techCaptions_[t]->SetCaption("/");
        put(techCaptions_[t], L + kBeside, T + kTechCaptionDown, true);
        // The gauge is placed beside the caption but kept hidden here.
        put(techGauges_[t], L + kBeside, T + kTechCaptionDown - 3, false);
    } else if (c == core::RelationWind) {
        Vit_Vent->Font()->SetColor(r.LabelColour(41));
        // The wind speed sits 45 pixels down while editing and 70 pixels down under the compass
        // while displaying; the compass only moves onto the icon and keeps its current visibility.
        put(Vit_Vent, L, T + (placing ? 45 : 70), true);
        if (!placing)
            put(Boussole, L, T, Boussole->Visible());
    } else if (c == core::RelationUv && !placing) {
        put(UV, L, T, UV->Visible());
    }
}

// Hides the captions of the relation code c at their park points; it mirrors PlaceCaptions for
// temperature, twilight and technical inputs, while the wind and UV displays are handled by
// ShowWindOrUv.
void TForm_Ecran_Perso::ParkCaptions(int c)
{
    auto park = [](TControl* control, TPoint at) {
        control->SetLeft(at.X);
        control->SetTop(at.Y);
        control->SetVisible(false);
    };
    if (c >= core::RelationZones + 1 && c <= core::RelationOutdoor)
        park(tempCaptions_[std::size_t(c - core::RelationZones - 1)], kTempPark);
    else if (c == core::RelationTwilight)
        park(gaugeCell, kCellPark);
    else if (core::IsTechInputRelation(c)) {
        park(techCaptions_[std::size_t(c - core::RelationTechInputs - 1)], kTechPark);
        park(techGauges_[std::size_t(c - core::RelationTechInputs - 1)], kTechPark);
    }
}

// Swaps the wind and UV icons with their live displays. Locked, the icon hides and the compass and
// speed, or the UV panel, show at its position; editing, the reverse. Each is done only when a
// negative result does not say no icon has that relation.
void TForm_Ecran_Perso::ShowWindOrUv(bool locked)
{
    const core::PhotoScreenRecord r = Record();
    if (const int a = core::IconWithInputRelation(r, core::RelationWind); a >= 0) {
        TImage* icon = icons_[std::size_t(a)];
        Boussole->SetLeft(icon->Left());
        Boussole->SetTop(icon->Top());
        icon->SetVisible(!locked);
        Boussole->SetVisible(locked);
        Vit_Vent->SetVisible(locked);
        if (locked)
            Boussole->BringToFront();
    }
    if (const int u = core::IconWithInputRelation(r, core::RelationUv); u >= 0) {
        TImage* icon = icons_[std::size_t(u)];
        UV->SetLeft(icon->Left());
        UV->SetTop(icon->Top());
        icon->SetVisible(!locked);
        UV->SetVisible(locked);
        if (locked)
            UV->BringToFront();
    }
}

// Setting Checked can fire Ver's click handler, so showingLock_ makes VerClick return at once and
// leave the record's lock untouched; the mode is then applied directly.
void TForm_Ecran_Perso::ShowLock(bool locked)
{
    showingLock_ = true;
    Ver->SetChecked(locked);
    showingLock_ = false;
    SetScreenMode(locked);
}

// Locked, the icons stop dragging, the palette and relation list hide, and any armed element is
// dropped. Editing reverses this.
void TForm_Ecran_Perso::SetScreenMode(bool locked)
{
    locked_ = locked;
    for (TImage* icon : icons_)
        icon->SetDragMode(locked ? dmManual : dmAutomatic);
    biblio1->SetVisible(!locked);
    info_image21->SetVisible(!locked);
    if (locked)
        info_image21->ListBox1->Items()->Clear();
    if (locked)
        ClearTemplate();
    CurrentImage->SetVisible(!locked);
    Label1->SetVisible(false);
    Label_Nom_Page->SetVisible(!locked);
    NomPage->SetVisible(!locked);
    NomPage->SetEnabled(!locked);
    retirerune->SetEnabled(!locked);
    Retirerttes->SetEnabled(!locked);
    Changerlimagedefond1->SetEnabled(!locked);
    ShowWindOrUv(locked);
    // The scenario and X10 choices show whenever the link is out of its idle phase, locked or not.
    // Ver is made visible when the link is idle and is never hidden here.
    const bool linked = core::LinkRecord.Phase != core::PhaseIdle;
    for (TControl* c : std::initializer_list<TControl*>{Label_Scenar, Select_Scenario, Label_X10, Commande_X10})
        c->SetVisible(linked);
    if (!linked)
        Ver->SetVisible(true);
    // The scrolling line stands where the palette is while editing.
    TextDeroulant->SetVisible(locked && Engaged());
}

// Disarms the palette element. The "." hint marks that nothing is armed, which CurrentImageEndDrag
// checks before it stores a drop; a null armedKind_ makes clicks in the relation list do nothing.
void TForm_Ecran_Perso::ClearTemplate()
{
    CurrentImage->SetDragMode(dmManual);
    CurrentImage->SetLeft(core::kHomeLeft);
    CurrentImage->SetTop(core::kHomeTop);
    ShowPicture(CurrentImage, {});
    CurrentImage->SetHint(".");
    info_image21->ListBox1->Items()->Clear();
    for (TImage* image : info_image21->ImageAss())
        ShowPicture(image, {});
    relationTable_.clear();
    armedKind_ = nullptr;
}

// Shows one mini per screen the overview counts and the store has in use. This screen's own mini
// shows a plain picture and is disabled so it cannot open itself again; each other mini borrows
// the overview's thumbnail when that screen has a background.
void TForm_Ecran_Perso::ShowMiniThumbnails()
{
    TForm_Exploit_Perso* overview = Form_Exploit_Perso;
    for (int i = 0; i < core::kPhotoScreens; ++i) {
        TImage* mini = minis_[std::size_t(i)];
        const core::PhotoScreenRecord r = core::ScreenRecord(i);
        const bool shown = overview && i < overview->ShownCount() && r.InUse();
        mini->SetVisible(shown);
        mini->SetEnabled(shown && i != slot_);
        if (!shown)
            continue;
        if (i == slot_)
            ShowPicture(mini, "IMG_ROUGE");
        else if (!r.BackgroundPath().empty())
            mini->SharePicture(overview->Thumbnail(i)->Picture());
    }
}

// ---- Editing

void TForm_Ecran_Perso::biblio1persienne_offDblClick(TObject* Sender)
{
    // Arms a palette element. A full screen is refused with a message even during a drag, and a
    // drag in progress ignores the double click.
    CurrentImage->SetDragMode(dmManual);
    if (Record().FirstFreeItem() < 0) {
        MessageBox(Txt("Vous ne pouvez plus ajouter d'images dans cet écran!"), core::kBoxCaptionScreens,
                   MB_OK | MB_ICONWARNING);
        return;
    }
    if (!dragIdle_)
        return;
    const auto* element = dynamic_cast<TImage*>(Sender);
    const core::PaletteKind* kind = element ? core::FindPaletteKind(element->Tag()) : nullptr;
    if (!kind)
        return;
    info_image21->ListBox1->SetEnabled(true);
    Label1->SetVisible(false);
    ShowPicture(CurrentImage, kind->Picture());
    CurrentImage->SetHint(element->Hint());
    CurrentImage->BringToFront();
    info_image21->ListBox1->Items()->Clear();
    for (TImage* image : info_image21->ImageAss())
        ShowPicture(image, {});
    // The item view writes into template_; ArmItem fills it with the kind's defaults, and the
    // later relation choice completes it.
    const core::PhotoScreenItem item(template_.data());
    core::ArmItem(item, *kind);
    armedKind_ = kind;
    relationTable_.clear();
    // relationTable_[i] holds the code of list row i, so a row index selects its code directly.
    for (const core::RelationRow& row : core::RelationRows(*kind)) {
        info_image21->ListBox1->Items()->Add(row.text);
        relationTable_.push_back(row.code);
    }
    // States 1 to 5 go to ImageAss1-5: a kind with 3 states fills ImageAss1 and ImageAss2 and
    // leaves the rest cleared.
    for (int s = 1; s < kind->stateCount && s <= 5; ++s)
        ShowPicture(info_image21->ImageAss()[std::size_t(s - 1)], kind->states[std::size_t(s)]);
    // With only one possible relation, the row is chosen at once by calling the click handler
    // directly.
    if (kind->SingleRow()) {
        info_image21->ListBox1->SetItemIndex(0);
        info_image21ListBox1Click(info_image21->ListBox1);
    }
}

// Stores the chosen relation into the template. Only a stored choice makes CurrentImage draggable,
// so an element can be dropped only once it is armed and tied to a relation.
void TForm_Ecran_Perso::info_image21ListBox1Click(TObject*)
{
    const int row = info_image21->ListBox1->ItemIndex();
    const auto* kind = static_cast<const core::PaletteKind*>(armedKind_);
    if (!kind || row < 0 || row >= int(relationTable_.size()))
        return;
    const core::PhotoScreenItem item(template_.data());
    const core::RelationChoice choice = core::ChooseRelation(item, *kind, relationTable_[std::size_t(row)]);
    if (choice != core::RelationChoice::Stored) {
        MessageBox(core::RelationRefusal(choice), core::kBoxCaptionScreens, MB_OK | MB_ICONWARNING);
        return;
    }
    CurrentImage->SetDragMode(dmAutomatic);
    Label1->SetVisible(false);
}

// A press on an armed element that has no relation yet, and so cannot be dragged, shows Label1.
void TForm_Ecran_Perso::CurrentImageMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    if (CurrentImage->DragMode() == dmManual && CurrentImage->Picture()->Graphic())
        Label1->SetVisible(true);
}

// While dragging, no other element can be armed, no icon can be moved by ImageFontDragDrop, and
// the relation cannot be changed.
void TForm_Ecran_Perso::CurrentImageStartDrag(TObject*, TDragObject*&)
{
    dragIdle_ = false;
    info_image21->ListBox1->SetEnabled(false);
}

// The dragged image follows the pointer, 3 pixels off it. Over itself, X and Y are relative to the
// image, so they are added to its own position. Passing over the background sets picturePassed_,
// which a drop needs before it is stored.
void TForm_Ecran_Perso::ImageFontDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState, bool& Accept)
{
    auto* dragged = dynamic_cast<TImage*>(Source);
    auto* over = dynamic_cast<TImage*>(Sender);
    Accept = dragged && over;
    if (!dragged)
        return;
    if (over == dragged) {
        dragged->SetLeft(dragged->Left() + X + 3);
        dragged->SetTop(dragged->Top() + Y + 3);
    } else if (over == ImageFont) {
        dragged->SetLeft(ImageFont->Left() + X + 3);
        dragged->SetTop(ImageFont->Top() + Y + 3);
        picturePassed_ = true;
    } else if (!over) {
        dragged->SetLeft(X);
        dragged->SetTop(Y);
    }
}

// A new icon is stored only when it is dropped on an image after passing over the background, with
// an element armed and a free item left. Whatever the outcome, the template is cleared and
// dragging is allowed again.
void TForm_Ecran_Perso::CurrentImageEndDrag(TObject*, TObject* Target, int X, int Y)
{
    auto* target = dynamic_cast<TImage*>(Target);
    const int k = Record().FirstFreeItem();
    if (target && picturePassed_ && CurrentImage->Hint() != "." && k >= 0) {
        // A drop on an icon counts at that point of the picture.
        if (target != ImageFont) {
            // A drop on an icon is converted to background coordinates: an icon at left 300, a
            // background at left 20 and X 5 give X 285.
            X += target->Left() - ImageFont->Left();
            Y += target->Top() - ImageFont->Top();
        }
        const core::PhotoScreenItem item = Record().Item(k);
        // The armed template is copied whole into the free item, which is then marked used at
        // state 0.
        std::memcpy(item.Bytes(), template_.data(), core::kScreenItemSize);
        item.SetUsed(true);
        item.SetCurrentState(0);
        item.SetPosition(X + 12, Y + 37);
        ShowIcon(k);
        icons_[std::size_t(k)]->SetDragMode(dmAutomatic);
        PlaceCaptions(k, true);
    }
    Label1->SetVisible(false);
    ClearTemplate();
    dragIdle_ = true;
    info_image21->ListBox1->SetEnabled(true);
}

// Moves an icon already on the screen; each icon's Tag holds its item index. A new element dropped
// here is not one of the icons, so it is left to CurrentImageEndDrag.
void TForm_Ecran_Perso::ImageFontDragDrop(TObject*, TObject* Source, int X, int Y)
{
    TImage* icon = IconOf(Source);
    if (!dragIdle_ || !icon)
        return;
    const int k = icon->Tag();
    Record().Item(k).SetPosition(X + 12, Y + 37);
    ShowIcon(k);
    PlaceCaptions(k, true);
    // PlaceCaptions in placing mode has put the wind speed 45 pixels down; under a moved wind icon
    // it goes to the display offset of 70.
    if (Record().Item(k).InputRelation() == core::RelationWind)
        Vit_Vent->SetTop(icon->Top() + 70);
}

void TForm_Ecran_Perso::FormDragDrop(TObject*, TObject*, int, int) {}

// A right click on an icon remembers its index for UneClick and opens the icon menu at the screen
// point of the click.
void TForm_Ecran_Perso::Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    TImage* icon = IconOf(Sender);
    if (Button != mbRight || !icon)
        return;
    iconUnderMouse_ = icon->Tag();
    const TPoint at = icon->ClientToScreen({X, Y});
    PopupMenu1->Popup(at.X, at.Y);
}

void TForm_Ecran_Perso::FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    if (Button != mbRight)
        return;
    // The remove-all and change-background items are offered only when the link is not engaged and
    // screens may be edited.
    const bool editable = core::LinkRecord.Phase != core::PhaseEngaged && core::ScreensEditable();
    Retirerttes->SetEnabled(editable);
    Changerlimagedefond1->SetEnabled(editable);
    const auto* control = dynamic_cast<const TControl*>(Sender);
    // When the sender is not a control, X and Y are used as screen coordinates as they are.
    const TPoint at = control ? control->ClientToScreen({X, Y}) : TPoint{X, Y};
    PopupMenu3->Popup(at.X, at.Y);
}

// Removes the icon remembered by the last right click, if it is in range and used.
void TForm_Ecran_Perso::UneClick(TObject*)
{
    if (!core::ScreensEditable())
        return;
    const int i = iconUnderMouse_;
    const core::PhotoScreenRecord r = Record();
    if (i < 0 || i >= core::kScreenIcons || !r.Item(i).Used())
        return;
    // The captions are parked first, while the item still holds its relation code.
    ParkCaptions(r.Item(i).InputRelation());
    core::RemoveScreenItem(r, i);
    // Every icon from the removed slot to the last is shown again from the record, so the screen
    // matches the store after the removal.
    for (int k = i; k < core::kScreenIcons; ++k)
        ShowIcon(k);
}

void TForm_Ecran_Perso::ToutesClick(TObject*)
{
    if (!core::ScreensEditable())
        return;
    // Only Yes goes on; No and Cancel both leave the icons.
    if (MessageBox(Txt("Etes vous sûr de vouloir retirer toutes les images de cet écran ?"), core::kBoxCaptionScreens,
                   MB_YESNOCANCEL | MB_ICONWARNING) != IDYES)
        return;
    // Going from the last item down means every item after k is already removed when k goes, and
    // each removal passes through UneClick with its rights check and caption parking.
    for (int k = core::kScreenIcons - 1; k >= 0; --k)
        if (Record().Item(k).Used()) {
            iconUnderMouse_ = k;
            UneClick(nullptr);
        }
}

// Every edit of the name is written to the record at once and shown in the window caption.
void TForm_Ecran_Perso::NomPageChange(TObject*)
{
    Record().SetName(NomPage->Text());
    SetCaption(Txt("Ecran Perso : ") + Record().Name());
}

// Ignored while ShowLock sets the box. A user who may edit locks or unlocks the record; any other
// user only switches the mode shown.
void TForm_Ecran_Perso::VerClick(TObject*)
{
    if (showingLock_)
        return;
    if (core::ScreensEditable())
        Record().SetLocked(Ver->Checked());
    SetScreenMode(Ver->Checked());
}

// Returns the sender only when it is one of this screen's icons, so drags and clicks from other
// controls are ignored.
TImage* TForm_Ecran_Perso::IconOf(TObject* sender) const
{
    for (TImage* icon : icons_)
        if (icon == sender)
            return icon;
    return nullptr;
}

} // namespace screens

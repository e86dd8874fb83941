/*
 * Edits and shows the architecture screens held in a DrawingStore that is loaded from and written
 * back to the configuration image. Each used screen slot gets a tab whose Tag is the slot. Showing
 * a screen wipes the 1024 × 1024 area bitmap and lays one transparent TImage per stored object
 * over it, each picture taken from a cache keyed by the bytes the renderer reads. The lock
 * checkbox switches between live mode, where the mouse selects objects, shows their info and runs
 * their actions, and edit mode. In edit mode the tool list sets currentTool_, a drag paints a red
 * sketch on the area, and the release places the object, redraws the screen, updates the load
 * gauge and arms the save timer. loading_ stops the scroll handlers from acting on values the code
 * sets itself.
 */
#include "screens/Util_Dessins.h"

#include "core/screens/DrawingObjectCommands.h"

#include "core/image/ConfigurationImage.h"
#include "core/install/UniversalOutputKind.h"
#include "core/link/LinkRecord.h"
#include "core/screens/DrawingStream.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "screens/Objets.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <string>

namespace screens {

using namespace platform;
using core::DrawingObjectType;
using core::TObjet;
using shell::Txt;
using T = DrawingObjectType;

// Set by the constructor and cleared by the destructor only while it still points at that form, so
// a later form's pointer is not wiped.
TForm_Util_Dessins* Form_Util_Dessins = nullptr;

namespace {

// The angle label shows position − 180, so position 180 reads "0°" and position 270 reads "90°".
constexpr int kUnturned = 180; // angle scroll position of an upright symbol
// The size of the square wiped on the area and the bound PlanPoint clamps to. Pictures are placed
// at 4 × the stored coordinate, and 1020 = 4 × 255.
constexpr int kPlanSize = 1020;
// One unit off pure white (0xFFFFFF) in a single channel, as the brush behind the text sketched
// while dragging.
constexpr TColor kPlanTextBrush = 0xFEFFFF;

// The tool palette, by item: the type it picks and the controls it offers.
enum class Angle : std::uint8_t { Off, On, Hidden };
// On enables the logic list, Off shows it disabled, and Text hides it and shows the text box in
// its place.
enum class Link : std::uint8_t { On, Off, Text };
// The item index of list_UtilDessins_Edition_Outil selects the entry, so the order of kTools must
// follow the list's items. The type is not the index: item 27 picks type 16 and item 28 picks type
// 31.
struct Tool {
    int type; // 0: a blank separator, the tool stays
    // On enables the angle controls, Off shows them disabled, and Hidden hides them.
    Angle angle;
    Link link;
    // Whether the preview group is shown while the tool is selected.
    bool preview;
};
constexpr Tool kTools[] = {
    {1, Angle::Off, Link::On, false},      // 0 "Rectangle"
    {2, Angle::Off, Link::On, false},      // 1 "Ellipse"
    {3, Angle::Off, Link::On, false},      // 2 "Trait"
    {4, Angle::Hidden, Link::Text, false}, // 3 "Texte"
    {0, Angle::Off, Link::On, true},       // 4
    {5, Angle::On, Link::On, true},        // 5 "Détecteur Volumétrique"
    {6, Angle::On, Link::On, true},        // 6 "Détecteur Périmétrique"
    {7, Angle::Off, Link::On, true},       // 7 "Détecteur Gaz"
    {8, Angle::Off, Link::On, true},       // 8 "Détecteur Incendie"
    {9, Angle::Off, Link::On, true},       // 9 "Détecteur Inondation"
    {0, Angle::Off, Link::On, true},       // 10
    {10, Angle::Off, Link::On, true},      // 11 "Sonde T°"
    {11, Angle::Off, Link::On, true},      // 12 "Sonde Hygrométrique"
    {12, Angle::On, Link::Off, true},      // 13 "Anémomètre"
    {13, Angle::Off, Link::Off, true},     // 14 "Sonde UV"
    {14, Angle::Off, Link::Off, true},     // 15 "Sonde Crépusculaire"
    {15, Angle::Off, Link::On, true},      // 16 "Autre Entrée"
    {0, Angle::Off, Link::On, true},       // 17
    {17, Angle::Off, Link::On, true},      // 18 "Prise électrique"
    {18, Angle::Off, Link::On, true},      // 19 "Eclairage"
    {19, Angle::On, Link::On, true},       // 20 "Chauffage"
    {20, Angle::Off, Link::On, true},      // 21 "Climatisation"
    {21, Angle::Off, Link::On, true},      // 22 "Cumulus"
    {22, Angle::On, Link::On, true},       // 23 "Persienne/Fenêtre"
    {23, Angle::On, Link::On, true},       // 24 "Porte"
    {24, Angle::Off, Link::On, true},      // 25 "Autre Sortie"
    {0, Angle::Off, Link::On, true},       // 26
    {16, Angle::Off, Link::On, true},      // 27 "Scénario"
    {31, Angle::On, Link::On, true},       // 28 "Webcam"
};

// The types whose pictures take the hand cursor.
bool HandCursor(int type)
{
    // Types 1-4, 10, 16-18, 21-24 and 31 get the hand cursor. All other types keep the default
    // cursor.
    return (type >= 1 && type <= 4) || type == 10 || (type >= 16 && type <= 18) || (type >= 21 && type <= 24) ||
           type == 31;
}

// Shutters and doors are rendered at the screen's zoom factor. Every other type is rendered at a
// fixed scale: 4.0 on the plan and 1.0 while dragging.
bool Scaled(int type)
{
    return type == core::TypeIndex(T::Shutter) || type == core::TypeIndex(T::Door);
}

// The zoom as the label shows it: the factor with a comma, no trailing zero.
AnsiString ZoomText(int zoomByte)
{
    // 15 gives "1" then ",5", so "1,5". 20 gives "2". 5 gives "0,5".
    AnsiString text = std::to_string(zoomByte / 10);
    if (zoomByte % 10)
        text += "," + std::to_string(zoomByte % 10);
    return text;
}

// Rounds down to a multiple of 4 for the non-negative points PlanPoint returns. For example, 13
// becomes 12 and 1020 stays 1020.
int Snap(int v)
{
    return v / 4 * 4;
}

// A shutter may stand for no output, for one output driven by X10 or
// KNX, or for the up half of a pair.
// A shutter is drawn on the output that drives it (one rule with the live view's).
bool ShutterOutputAllowed(int output)
{
    // 0 is accepted because it links the shutter to no output.
    return output == 0 || core::ShutterDriven(output, core::ConfigurationImage);
}

// The UTF-8 text goes through Txt before it is shown. The icon defaults to a warning.
void WarnOnPlan(const char* utf8, UINT icon = MB_ICONWARNING)
{
    MessageBox(Txt(utf8), shell::kBoxCaption, MB_OK | icon);
}

} // namespace

// The store is created empty here. FormCreate fills it from the configuration image.
TForm_Util_Dessins::TForm_Util_Dessins(TComponent* AOwner)
    : TScreenPage(AOwner), store_(std::make_unique<core::DrawingStore>())
{
    Form_Util_Dessins = this;
}

TForm_Util_Dessins::~TForm_Util_Dessins()
{
    // BeforeDestruction runs before the form detaches from the engine.
    BeforeDestruction();
    DetachFromEngine();
    if (Form_Util_Dessins == this)
        Form_Util_Dessins = nullptr;
}

// Each string must match the name in the form description, or that field or handler stays unbound.
void TForm_Util_Dessins::DefinePublished(TPublisher<TForm_Util_Dessins>& p)
{
    using F = TForm_Util_Dessins;
    DefineCameraViewer(p);
    p.Field("chk_UtilDessins_Verrouiller", &F::chk_UtilDessins_Verrouiller)
        .Field("group_UtilDessins_Edition", &F::group_UtilDessins_Edition)
        .Field("group_UtilDessins_Exploitation", &F::group_UtilDessins_Exploitation)
        .Field("group_UtilDessins_Legende", &F::group_UtilDessins_Legende)
        .Field("btn_UtilDessins_Sauver", &F::btn_UtilDessins_Sauver)
        .Field("timer_UtilDessins_AutoSauve", &F::timer_UtilDessins_AutoSauve)
        .Field("progress_Charge", &F::progress_Charge)
        .Field("list_UtilDessins_Edition_Outil", &F::list_UtilDessins_Edition_Outil)
        .Field("lbl_UtilDessins_Edition_Angle", &F::lbl_UtilDessins_Edition_Angle)
        .Field("scroll_UtilDessins_Edition_Angle", &F::scroll_UtilDessins_Edition_Angle)
        .Field("lbl_UtilDessins_Edition_AngleValeur", &F::lbl_UtilDessins_Edition_AngleValeur)
        .Field("lbl_UtilDessins_Edition_Logique", &F::lbl_UtilDessins_Edition_Logique)
        .Field("list_UtilDessins_Edition_Logique", &F::list_UtilDessins_Edition_Logique)
        .Field("lbl_UtilDessins_Edition_Texte", &F::lbl_UtilDessins_Edition_Texte)
        .Field("txt_UtilDessins_Edition_Texte", &F::txt_UtilDessins_Edition_Texte)
        .Field("group_UtilDessins_Edition_Apercu", &F::group_UtilDessins_Edition_Apercu)
        .Field("image_UtilDessins_Edition_Apercu", &F::image_UtilDessins_Edition_Apercu)
        .Field("scroll_UtilDessins_Edition_ZoomEcran", &F::scroll_UtilDessins_Edition_ZoomEcran)
        .Field("lbl_UtilDessins_Edition_ZoomEcranValeur", &F::lbl_UtilDessins_Edition_ZoomEcranValeur)
        .Field("txt_UtilDessins_Edition_NomEcran", &F::txt_UtilDessins_Edition_NomEcran)
        .Field("pnl_UtilDessins_ZoneDessin", &F::pnl_UtilDessins_ZoneDessin)
        .Field("image_UtilDessins_Zone", &F::image_UtilDessins_Zone)
        .Field("lbl_UtilDessins_Conseil", &F::lbl_UtilDessins_Conseil)
        .Field("pageControl_UtilDessins_Ecrans", &F::pageControl_UtilDessins_Ecrans)
        .Field("popupMenu_UtilDessin_Menu", &F::popupMenu_UtilDessin_Menu)
        .Field("popup_UtilDessins_Edition", &F::popup_UtilDessins_Edition);
    p.Handler("FormCreate", &F::FormCreate)
        .Handler("FormClose", &F::FormClose)
        .Handler("FormDestroy", &F::FormDestroy)
        .Handler("chk_UtilDessins_VerrouillerClick", &F::chk_UtilDessins_VerrouillerClick)
        .Handler("list_UtilDessins_Edition_OutilClick", &F::list_UtilDessins_Edition_OutilClick)
        .Handler("scroll_UtilDessins_Edition_AngleChange", &F::scroll_UtilDessins_Edition_AngleChange)
        .Handler("list_UtilDessins_Edition_LogiqueClick", &F::list_UtilDessins_Edition_LogiqueClick)
        .Handler("scroll_UtilDessins_Edition_ZoomEcranChange", &F::scroll_UtilDessins_Edition_ZoomEcranChange)
        .Handler("txt_UtilDessins_Edition_NomEcranKeyUp", &F::txt_UtilDessins_Edition_NomEcranKeyUp)
        .Handler("pnl_UtilDessins_ZoneDessinMouseDown", &F::pnl_UtilDessins_ZoneDessinMouseDown)
        .Handler("pnl_UtilDessins_ZoneDessinMouseMove", &F::pnl_UtilDessins_ZoneDessinMouseMove)
        .Handler("pnl_UtilDessins_ZoneDessinMouseUp", &F::pnl_UtilDessins_ZoneDessinMouseUp)
        .Handler("Supprimercetobjet1Click", &F::Supprimercetobjet1Click)
        .Handler("timer_UtilDessins_AutoSauveTimer", &F::timer_UtilDessins_AutoSauveTimer)
        .Handler("btn_UtilDessins_SauverClick", &F::btn_UtilDessins_SauverClick)
        .Handler("pageControl_UtilDessins_EcransChange", &F::pageControl_UtilDessins_EcransChange)
        .Handler("pageControl_UtilDessins_EcransContextPopup", &F::pageControl_UtilDessins_EcransContextPopup)
        .Handler("Ajouteruncran1Click", &F::Ajouteruncran1Click)
        .Handler("menuItem_UtilDessins_SupprimerClick", &F::menuItem_UtilDessins_SupprimerClick);
    DefinePopupsPublished(p);
}

// ---- Life cycle

void TForm_Util_Dessins::FormCreate(TObject*)
{
    // The help topic and display mode are set first, before any control is touched.
    core::HelpTopicId = "ID_HLP_UTIL_DESSINS";
    core::DisplayMode = 9; // the Utilisation tab set sets 10 right after
    // Fills the legend slots from the controls Image1, Image2 and so on. Their count must match
    // kLegend below.
    for (std::size_t i = 0; i < legend.size(); ++i)
        legend[i] = Control<TImage>("Image" + std::to_string(i + 1));
    // The gauge's full range is the whole drawing stream, so its position is the space the screens
    // use.
    progress_Charge->SetMax(int(core::kDrawingStreamSize));
    TBitmap* area = image_UtilDessins_Zone->Picture()->Bitmap();
    area->SetPixelFormat(pf24bit);
    // A fixed 24-bit 1024 × 1024 bitmap that every screen shows are drawn over.
    area->SetSize(1024, 1024);
    lbl_UtilDessins_Conseil->SetVisible(false);
    // Load, then tabs, then gauge: RebuildScreenTabs and UpdateLoadGauge both read the loaded
    // store.
    LoadDrawingsFromImage();
    RebuildScreenTabs(); // shows the first screen, or the default one it adds
    UpdateLoadGauge();

    // Editing needs the right to edit screens and no link in progress.
    const bool mayEdit = core::LinkRecord.Phase == core::PhaseIdle && core::ScreensEditable();
    // The box is checked, and so locked, when editing is not allowed. In that case it is also
    // disabled, so the user cannot unlock it.
    chk_UtilDessins_Verrouiller->SetChecked(!mayEdit);
    chk_UtilDessins_Verrouiller->SetEnabled(mayEdit);
    // Called directly so that the chosen mode is applied to the groups, the save button and the
    // gauge.
    chk_UtilDessins_VerrouillerClick(chk_UtilDessins_Verrouiller);

    // In the same order as Image1 to Image7. Each name is a program picture loaded into the
    // matching legend image.
    static const char* const kLegend[] = {
        "IMG_LEGENDE_PERSIENNE_HAUT", "IMG_LEGENDE_PERSIENNE_BAS", "IMG_LEGENDE_GROUPE_EN", "IMG_LEGENDE_GROUPE_HORS",
        "IMG_LEGENDE_ANTIGASPI",      "IMG_LEGENDE_DELESTE",       "IMG_LEGENDE_SONDE_T"};
    for (std::size_t i = 0; i < legend.size(); ++i)
        resources::LoadProgramPicture(legend[i]->Picture()->Bitmap(), kLegend[i]);
    AttachToEngine(); // fed once the plan is shown
}

// Stops the engine feed before the pictures it updates are freed. The store is written to the
// image last.
void TForm_Util_Dessins::FormClose(TObject*, TCloseAction&)
{
    DetachFromEngine();
    FreeTypeImages();
    FreeScreenTabs();
    StoreDrawingsToImage();
}

void TForm_Util_Dessins::FormDestroy(TObject*)
{
    // FreeTypeImages clears each vector, so running it again after FormClose deletes nothing
    // twice.
    FreeTypeImages();
}

void TForm_Util_Dessins::LoadDrawingsFromImage()
{
    core::LoadDrawingsFromImage(*store_);
    // 0 is outside the slots the tabs are built from (1 to kDrawingScreenSlots).
    currentScreen_ = 0;
}

void TForm_Util_Dessins::StoreDrawingsToImage()
{
    core::StoreDrawingsToImage(*store_);
}

// ---- Screens and their tabs

void TForm_Util_Dessins::FreeScreenTabs()
{
    // The tab sheets are owned through screenTabs_ and deleted here, not left to the form.
    for (TTabSheet* tab : screenTabs_)
        delete tab;
    screenTabs_.clear();
    // The tab the form description holds until the first rebuild.
    if (TComponent* start = FindComponent("tabSheet_UtilDessins_Demarrage"))
        delete start;
}

// With no screen in the store, the advice label is shown and AddScreen adds a default screen.
// AddScreen calls this method again, which then finds that screen and builds its tab.
void TForm_Util_Dessins::RebuildScreenTabs()
{
    FreeScreenTabs();
    if (store_->ScreenCount() == 0) {
        lbl_UtilDessins_Conseil->SetVisible(true);
        // The default screen of an empty stream is no change of the user's.
        const bool modified = store_->Modified();
        AddScreen();
        store_->SetModified(modified);
        return;
    }
    // Captions read "slot: name", for example "3: Cuisine" for slot 3. The Tag carries the slot,
    // which the change handler and SelectTabOf use to find a screen.
    for (int slot = 1; slot <= core::kDrawingScreenSlots; ++slot) {
        if (!store_->InUse(slot))
            continue;
        auto* tab = new TTabSheet(this);
        tab->SetPageControl(pageControl_UtilDessins_Ecrans);
        tab->SetCaption(std::to_string(slot) + ": " + AnsiString(store_->Name(slot)));
        tab->SetTag(slot);
        screenTabs_.push_back(tab);
    }
    // After a new decoding the screen shown may be gone.
    if (!store_->InUse(currentScreen_))
        ShowFirstScreen();
}

// Only activates the tab. Callers run pageControl_UtilDessins_EcransChange afterwards to show the
// screen.
void TForm_Util_Dessins::SelectTabOf(int slot)
{
    for (TTabSheet* tab : screenTabs_)
        if (tab->Tag() == slot)
            pageControl_UtilDessins_Ecrans->SetActivePage(tab);
}

void TForm_Util_Dessins::ShowFirstScreen()
{
    // With no tab there is no screen to show, and the shown screen stays as it was.
    if (screenTabs_.empty())
        return;
    pageControl_UtilDessins_Ecrans->SetActivePage(screenTabs_.front());
    pageControl_UtilDessins_EcransChange(pageControl_UtilDessins_Ecrans);
}

void TForm_Util_Dessins::pageControl_UtilDessins_EcransChange(TObject*)
{
    // The active tab's Tag is the slot it was built for.
    if (TTabSheet* tab = pageControl_UtilDessins_Ecrans->ActivePage())
        ShowScreen(tab->Tag());
}

void TForm_Util_Dessins::AddScreen()
{
    int slot = 0;
    // The store returns the new slot through &slot. Full warns the user; any other outcome leaves
    // the form unchanged.
    switch (store_->AddScreen(&slot)) {
    case core::DrawingStore::Outcome::Done: break;
    case core::DrawingStore::Outcome::Full: WarnOnPlan("Maximum atteint !"); return;
    default: return; // all 29 slots in use
    }
    // Set before the rebuild so that its InUse check keeps the new screen instead of switching to
    // the first one.
    currentScreen_ = slot;
    RebuildScreenTabs();
    UpdateLoadGauge();
    // The new screen is the one shown, wherever its tab stands.
    SelectTabOf(slot);
    pageControl_UtilDessins_EcransChange(pageControl_UtilDessins_Ecrans);
}

// If the deleted screen was the last one, the rebuild adds a default screen. ShowFirstScreen then
// shows whichever tab comes first.
void TForm_Util_Dessins::DeleteScreen(int slot)
{
    store_->DeleteScreen(slot);
    RebuildScreenTabs();
    ShowFirstScreen();
    UpdateLoadGauge();
}

void TForm_Util_Dessins::Ajouteruncran1Click(TObject*)
{
    AddScreen();
}

void TForm_Util_Dessins::menuItem_UtilDessins_SupprimerClick(TObject*)
{
    // Deletes the shown screen, not the tab the menu was opened on.
    DeleteScreen(currentScreen_);
}

void TForm_Util_Dessins::pageControl_UtilDessins_EcransContextPopup(TObject*, TPoint, bool& Handled)
{
    // Handled suppresses the tabs' add and delete menu, so it only opens in edit mode.
    Handled = !editMode_;
}

void TForm_Util_Dessins::UpdateLoadGauge()
{
    const core::DrawingGauge g = core::MeasureDrawings(*store_);
    progress_Charge->SetPosition(int(g.size));
    progress_Charge->SetHint(g.hint);
    // The measured colour is packed as r | g << 8 | b << 16, the byte order TColor uses.
    progress_Charge->SetBarColor(TColor(g.r | g.g << 8 | g.b << 16));
    // While full, mouse down and mouse up place nothing. The warning repeats at every measurement
    // that finds the store full.
    storeFull_ = g.full;
    if (g.full)
        WarnOnPlan("Maximum atteint !");
}

// ---- Showing a screen

void TForm_Util_Dessins::ShowZoom(std::uint8_t zoomByte)
{
    // The stored byte is converted for display, then used as tenths: 15 gives a factor of 1.5.
    const std::uint8_t shown = core::ShownDrawingZoom(zoomByte);
    zoomFactor_ = shown * 0.1;
    // Raised so that SetPosition does not run the zoom handler, which would write the zoom back
    // and redraw.
    TRaised loading(loading_);
    scroll_UtilDessins_Edition_ZoomEcran->SetPosition(shown);
    lbl_UtilDessins_Edition_ZoomEcranValeur->SetCaption(ZoomText(shown));
}

// The area bitmap is wiped white before the zoom and name of the slot are shown. currentScreen_ is
// set before the types are refreshed and their images rebuilt, because both read it.
void TForm_Util_Dessins::ShowScreen(int slot)
{
    TBitmap* area = image_UtilDessins_Zone->Picture()->Bitmap();
    TCanvas* c = area->Canvas();
    c->Pen()->SetColor(clWhite);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(0, 0, kPlanSize, kPlanSize);
    ShowZoom(store_->Zoom(slot));
    {
        TRaised loading(loading_);
        txt_UtilDessins_Edition_NomEcran->SetText(AnsiString(store_->Name(slot)));
    }
    currentScreen_ = slot;
    for (int type = 0; type < core::kDrawingTypeCount; ++type)
        RefreshTypeState(type);
    RebuildAllTypeImages();
}

// Each object's old TImage is deleted and a new one is made for each object of that type on the
// current screen. The new images get the panel's mouse handlers, so PlanPoint and ObjectOf receive
// the image as Sender.
void TForm_Util_Dessins::RebuildTypeImages(int type)
{
    auto& images = typeImages_[std::size_t(type)];
    for (TImage* image : images)
        delete image;
    images.clear();
    for (const TObjet& o : store_->Objects(currentScreen_, type)) {
        auto* image = new TImage(this);
        image->SetParent(pnl_UtilDessins_ZoneDessin);
        if (HandCursor(type))
            image->SetCursor(crHandPoint);
        image->SetTransparent(true);
        image->OnMouseDown = {this, &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseDown};
        image->OnMouseMove = {this, &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseMove};
        image->OnMouseUp = {this, &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseUp};
        image->OnContextPopup = {this, &TForm_Util_Dessins::ObjectContextPopup};
        image->SetPopupMenu(popup_UtilDessins_Edition);
        ShowPicture(image, o);
        images.push_back(image);
    }
}

// Coordinates are stored in quarter pixels. Shapes start from their smaller corner and text from
// its point. Other symbols are centred: X = 50 with a 32 px picture gives 200 − 16 = 184.
void TForm_Util_Dessins::ShowPicture(TImage* image, const TObjet& o)
{
    TBitmap* b = Picture(o, Scaled(o.Type) ? zoomFactor_ : 4.0);
    int x = 4 * o.X, y = 4 * o.Y;
    if (o.Type >= 1 && o.Type <= 3) {
        // Shapes from their first corner, whichever corner was stored first.
        x = 4 * std::min(o.X, o.X2);
        y = 4 * std::min(o.Y, o.Y2);
    } else if (o.Type != core::TypeIndex(T::TextLabel)) {
        x -= b->Width() / 2;
        y -= b->Height() / 2;
    }
    // The offset is from the area's Left and Top, because the image is parented to the panel, not
    // to the area.
    image->SetBounds(image_UtilDessins_Zone->Left() + x, image_UtilDessins_Zone->Top() + y, b->Width(), b->Height());
    // Assign copies the cached bitmap, which stays owned by pictures_.
    image->Picture()->Bitmap()->Assign(b);
}

// Objects that look alike (a plan's badges, its walls of one length) are
// drawn once for one showing of the screen.
TBitmap* TForm_Util_Dessins::Picture(const TObjet& o, double scale)
{
    // What the renderers read: shapes by their size and direction only.
    std::uint8_t w = o.X2, h = o.Y2, angle = o.AngleCode;
    // Shapes are keyed by size and direction: X 10 → X2 4 and Y 3 → Y2 8 give w 6, h 5 and angle 2
    // (bit 0 clear, bit 1 set). Equal shapes at other places then share one bitmap.
    if (o.Type >= 1 && o.Type <= 3) {
        w = std::uint8_t(std::abs(int(o.X2) - int(o.X)));
        h = std::uint8_t(std::abs(int(o.Y2) - int(o.Y)));
        angle = std::uint8_t((o.X2 >= o.X) | (o.Y2 >= o.Y) << 1);
    }
    // The key holds every field the renderer reads, plus the raw bytes of Value and scale and the
    // text. Objects with equal keys reuse one rendered bitmap.
    std::string bytes{char(o.Type), char(o.State), char(o.Logic), char(angle), char(w), char(h)};
    bytes.append(reinterpret_cast<const char*>(&o.Value), sizeof o.Value);
    bytes.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    bytes.append(o.GetText());
    std::unique_ptr<TBitmap>& kept = pictures_[bytes];
    // Rendered only on the first request for a key. The bitmap is owned by the map entry.
    if (!kept)
        kept = Render(o, scale);
    return kept.get();
}

void TForm_Util_Dessins::FreeTypeImages()
{
    for (auto& images : typeImages_) {
        for (TImage* image : images)
            delete image;
        images.clear();
    }
}

// ---- Lock and save

void TForm_Util_Dessins::chk_UtilDessins_VerrouillerClick(TObject*)
{
    // Every switch disables the save button and stops the timer, so a pending save does not fire
    // in the new mode.
    editMode_ = !chk_UtilDessins_Verrouiller->Checked();
    group_UtilDessins_Edition->SetVisible(editMode_);
    group_UtilDessins_Exploitation->SetVisible(!editMode_);
    group_UtilDessins_Legende->SetVisible(!editMode_);
    btn_UtilDessins_Sauver->SetEnabled(false);
    btn_UtilDessins_Sauver->SetVisible(editMode_);
    timer_UtilDessins_AutoSauve->SetEnabled(false);
    progress_Charge->SetVisible(editMode_);
    // Entering edit mode writes the store to the image straight away.
    if (editMode_)
        StoreDrawingsToImage();
}

void TForm_Util_Dessins::ArmSave()
{
    // The button can then save at once, ahead of the timer.
    btn_UtilDessins_Sauver->SetEnabled(true);
    // An armed timer is not restarted: the save comes 5 s after the first change.
    timer_UtilDessins_AutoSauve->SetEnabled(true);
}

void TForm_Util_Dessins::timer_UtilDessins_AutoSauveTimer(TObject*)
{
    // The timer and button are disabled before storing, so the save runs once per arming.
    timer_UtilDessins_AutoSauve->SetEnabled(false);
    btn_UtilDessins_Sauver->SetEnabled(false);
    StoreDrawingsToImage();
}

void TForm_Util_Dessins::btn_UtilDessins_SauverClick(TObject* Sender)
{
    // The button takes the same path as the timer, which also stops a pending timed save.
    timer_UtilDessins_AutoSauveTimer(Sender);
}

// ---- The editing column

void TForm_Util_Dessins::list_UtilDessins_Edition_OutilClick(TObject*)
{
    // Resets the angle and logic controls and the preview group to their defaults first. A
    // separator or an out-of-range item leaves them in that state.
    for (TControl* c : {static_cast<TControl*>(lbl_UtilDessins_Edition_Angle),
                        static_cast<TControl*>(scroll_UtilDessins_Edition_Angle),
                        static_cast<TControl*>(lbl_UtilDessins_Edition_AngleValeur)}) {
        c->SetEnabled(false);
        c->SetVisible(true);
    }
    {
        TRaised loading(loading_);
        scroll_UtilDessins_Edition_Angle->SetPosition(kUnturned);
    }
    lbl_UtilDessins_Edition_AngleValeur->SetCaption(Txt("0°"));
    lbl_UtilDessins_Edition_Logique->SetVisible(true);
    list_UtilDessins_Edition_Logique->SetVisible(true);
    lbl_UtilDessins_Edition_Texte->SetVisible(false);
    txt_UtilDessins_Edition_Texte->SetVisible(false);
    group_UtilDessins_Edition_Apercu->SetVisible(true);

    const int item = list_UtilDessins_Edition_Outil->ItemIndex();
    // A separator leaves currentTool_ as it was, so the logic list and preview below are rebuilt
    // for the previous tool.
    if (item >= 0 && item < int(std::size(kTools)) && kTools[item].type != 0) {
        const Tool& tool = kTools[item];
        currentTool_ = tool.type;
        for (TControl* c : {static_cast<TControl*>(lbl_UtilDessins_Edition_Angle),
                            static_cast<TControl*>(scroll_UtilDessins_Edition_Angle),
                            static_cast<TControl*>(lbl_UtilDessins_Edition_AngleValeur)}) {
            c->SetEnabled(tool.angle == Angle::On);
            c->SetVisible(tool.angle != Angle::Hidden);
        }
        const bool text = tool.link == Link::Text;
        lbl_UtilDessins_Edition_Logique->SetVisible(!text);
        list_UtilDessins_Edition_Logique->SetVisible(!text);
        lbl_UtilDessins_Edition_Logique->SetEnabled(tool.link == Link::On);
        list_UtilDessins_Edition_Logique->SetEnabled(tool.link == Link::On);
        lbl_UtilDessins_Edition_Texte->SetVisible(text);
        txt_UtilDessins_Edition_Texte->SetVisible(text);
        group_UtilDessins_Edition_Apercu->SetVisible(tool.preview);
    }
    FillLogicList();
    preview_ = TObjet{};
    // The preview sits at the origin, at scale 1 and upright, with no second point.
    preview_.Place(0, 0, 1, currentTool_, kUnturned, 0, 0);
    // A blank or missing row gives logic 0.
    preview_.Logic = LinkLogic(linkRows_, list_UtilDessins_Edition_Logique->ItemIndex()).value_or(0);
    RenderPreview();
}

void TForm_Util_Dessins::FillLogicList()
{
    // The rows depend on the link kind of currentTool_'s type. The first row is selected, or none
    // when there are no rows.
    linkRows_ = LinkRows(core::DrawingType(currentTool_).link);
    TStrings* items = list_UtilDessins_Edition_Logique->Items();
    items->BeginUpdate();
    items->Clear();
    for (const LinkRow& row : linkRows_)
        items->Add(row.text);
    items->EndUpdate();
    list_UtilDessins_Edition_Logique->SetItemIndex(linkRows_.empty() ? -1 : 0);
}

void TForm_Util_Dessins::RenderPreview()
{
    // Rendered at zoomFactor_ for every type, into a temporary bitmap that is copied and then
    // freed.
    std::unique_ptr<TBitmap> b = Render(preview_, zoomFactor_);
    image_UtilDessins_Edition_Apercu->Picture()->Bitmap()->Assign(b.get());
}

void TForm_Util_Dessins::scroll_UtilDessins_Edition_AngleChange(TObject*)
{
    if (loading_)
        return;
    // Position 225 shows "45°" and rotates the preview by that amount.
    const int position = scroll_UtilDessins_Edition_Angle->Position();
    lbl_UtilDessins_Edition_AngleValeur->SetCaption(std::to_string(position - kUnturned) + Txt("°"));
    preview_.Place(0, 0, 1, currentTool_, position, 0, 0);
    RenderPreview();
}

void TForm_Util_Dessins::list_UtilDessins_Edition_LogiqueClick(TObject*)
{
    // The preview shows the item the row stands for (none for a blank row).
    preview_.Logic = LinkLogic(linkRows_, list_UtilDessins_Edition_Logique->ItemIndex()).value_or(0);
    RenderPreview();
}

void TForm_Util_Dessins::scroll_UtilDessins_Edition_ZoomEcranChange(TObject*)
{
    if (loading_)
        return;
    // Rounded down to a multiple of 5, so 17 becomes 15. Positions 0 to 4 become the scrollbar's
    // Min.
    int position = scroll_UtilDessins_Edition_ZoomEcran->Position() / 5 * 5;
    if (position == 0)
        position = scroll_UtilDessins_Edition_ZoomEcran->Min();
    {
        TRaised loading(loading_);
        scroll_UtilDessins_Edition_ZoomEcran->SetPosition(position);
    }
    // Positions below 5 are stored as byte 1, a factor of 0.1, shown as "0,1".
    zoomFactor_ = position < 5 ? 0.1 : position * 0.1;
    const std::uint8_t zoomByte = static_cast<std::uint8_t>(position < 5 ? 1 : position);
    lbl_UtilDessins_Edition_ZoomEcranValeur->SetCaption(ZoomText(zoomByte));
    // The zoom belongs to the screen. Shutters and doors are redrawn at the new factor right away.
    store_->SetZoom(currentScreen_, zoomByte);
    RenderPreview();
    ShowScreen(currentScreen_);
    ArmSave();
}

void TForm_Util_Dessins::txt_UtilDessins_Edition_NomEcranKeyUp(TObject*, WORD&, TShiftState)
{
    // Runs on every key release, so the tab caption follows the name as it is typed.
    store_->SetName(currentScreen_, txt_UtilDessins_Edition_NomEcran->Text());
    for (TTabSheet* tab : screenTabs_)
        if (tab->Tag() == currentScreen_)
            tab->SetCaption(std::to_string(currentScreen_) + ": " + AnsiString(store_->Name(currentScreen_)));
    ArmSave();
}

// ---- The mouse on the drawing area

TPoint TForm_Util_Dessins::PlanPoint(TObject* Sender, int X, int Y) const
{
    const TControl* area = image_UtilDessins_Zone;
    int x = X, y = Y;
    if (Sender == pnl_UtilDessins_ZoneDessin) {
        x -= area->Left();
        y -= area->Top();
    } else if (auto* c = dynamic_cast<TControl*>(Sender); c && Sender != area) {
        // An object's picture: its place on the panel, less the area's.
        x += c->Left() - area->Left();
        y += c->Top() - area->Top();
    }
    // Held to the plan, so that no stored coordinate wraps.
    return {std::clamp(x, 0, kPlanSize), std::clamp(y, 0, kPlanSize)};
}

// Finds the type and index of the image that raised the event. The panel or the area returns a
// default Selection.
TForm_Util_Dessins::Selection TForm_Util_Dessins::ObjectOf(TObject* Sender) const
{
    for (int type = 0; type < core::kDrawingTypeCount; ++type) {
        const auto& images = typeImages_[std::size_t(type)];
        const auto it = std::find(images.begin(), images.end(), Sender);
        if (it != images.end())
            return {type, int(it - images.begin())};
    }
    return {};
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X,
                                                             int Y)
{
    // Only a left press in edit mode, with room left in the store, starts a drag.
    if (!editMode_ || Button != mbLeft || storeFull_)
        return;
    dragActive_ = true;
    dragStart_ = dragPoint_ = PlanPoint(Sender, X, Y);
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseMove(TObject* Sender, TShiftState, int X, int Y)
{
    // In live mode, hovering selects the object under the mouse and shows its info.
    if (!editMode_) {
        selected_ = ObjectOf(Sender);
        ShowObjectInfo();
        return;
    }
    if (!dragActive_)
        return;
    dragPoint_ = PlanPoint(Sender, X, Y);
    PaintDrag(dragPoint_);
}

// The whole area bitmap is wiped on every move. The placed objects are separate TImages and stay
// visible.
void TForm_Util_Dessins::PaintDrag(TPoint point)
{
    TCanvas* c = image_UtilDessins_Zone->Picture()->Bitmap()->Canvas();
    c->Pen()->SetColor(clWhite);
    c->Pen()->SetWidth(2);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(0, 0, kPlanSize, kPlanSize);
    c->Pen()->SetColor(clRed);
    // The sketch is drawn at snapped points. The symbol below is built from the raw point but
    // drawn at the snapped one.
    const int x1 = Snap(dragStart_.X), y1 = Snap(dragStart_.Y), x2 = Snap(point.X), y2 = Snap(point.Y);
    switch (static_cast<T>(currentTool_)) {
    case T::Rectangle: c->Rectangle(x1, y1, x2, y2); break;
    case T::Ellipse: c->Ellipse(x1, y1, x2, y2); break;
    case T::Line:
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
        break;
    case T::TextLabel:
        c->Brush()->SetColor(kPlanTextBrush);
        c->TextOut(x2, y2, txt_UtilDessins_Edition_Texte->Text());
        break;
    // A screen header leaves only the wiped area.
    case T::ScreenHeader: break;
    default: {
        TObjet moving;
        moving.Place(point.X, point.Y, 4, currentTool_, scroll_UtilDessins_Edition_Angle->Position(), 0, 0);
        moving.Logic = preview_.Logic;
        // Rendered at scale 1, not the 4.0 used on the plan, unless it is a shutter or door.
        const std::unique_ptr<TBitmap> b = Render(moving, Scaled(currentTool_) ? zoomFactor_ : 1.0);
        b->SetTransparent(true);
        c->Draw(x2 - b->Width() / 2, y2 - b->Height() / 2, b.get());
        break;
    }
    }
    c->Pen()->SetWidth(1);
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseUp(TObject* Sender, TMouseButton Button, TShiftState, int X,
                                                           int Y)
{
    // The first release over the area hides the advice shown for a new, empty store.
    lbl_UtilDessins_Conseil->SetVisible(false);
    if (!editMode_) {
        selected_ = ObjectOf(Sender);
        ShowObjectInfo();
        if (Button == mbLeft)
            DefaultObjectAction();
        return;
    }
    // A right release selects the object for the deletion menu.
    if (Button == mbRight)
        selected_ = ObjectOf(Sender);
    if (Button == mbLeft && !storeFull_) {
        dragActive_ = false;
        dragPoint_ = PlanPoint(Sender, X, Y);
        PlaceAt(dragPoint_);
    }
    // Arms the save after every release in edit mode, including right releases and releases that
    // placed nothing.
    ArmSave();
}

// Builds an object from the current tool, the chosen logic row and the angle, then adds it to the
// current screen. Nothing is added when no tool is chosen, the row is blank, a shutter's output is
// refused, or the store is full.
void TForm_Util_Dessins::PlaceAt(TPoint point)
{
    if (currentTool_ == 0)
        return;
    const int item = list_UtilDessins_Edition_Logique->ItemIndex();
    const std::optional<std::uint8_t> logic = LinkLogic(linkRows_, item);
    if (!logic)
        return; // a blank row
    const int angle = scroll_UtilDessins_Edition_Angle->Position();
    TObjet o;
    switch (static_cast<T>(currentTool_)) {
    case T::Rectangle:
    case T::Ellipse:
    case T::Line:
        // The first corner to the nearest 4 pixels in x, cut in y; the second cut.
        o.Place(dragStart_.X + 2, dragStart_.Y, 4, currentTool_, 0, point.X, point.Y);
        break;
    case T::TextLabel:
        o.Place(point.X, point.Y, 4, currentTool_, kUnturned, 0, 0);
        o.SetText(txt_UtilDessins_Edition_Texte->Text());
        break;
    case T::Shutter:
        // A shutter is refused unless its logic is 0 or an output that ShutterDriven accepts.
        if (!ShutterOutputAllowed(*logic)) {
            WarnOnPlan("Impossible d'associer la sortie Universelle sélectionnée à un dessin de persienne.\nVeuillez "
                       "choisir une sortie Universelle configurée en \"Persienne X10 / KNX\" ou \"Persienne Haute\" "
                       "(Ecran Universelles du menu d'Installation)",
                       MB_ICONINFORMATION);
            return;
        }
        o.Place(point.X, point.Y, 4, currentTool_, angle, 0, 0);
        break;
    // Types without an angle are stored upright, whatever the scroll shows.
    default: o.Place(point.X, point.Y, 4, currentTool_, core::HasAngle(currentTool_) ? angle : kUnturned, 0, 0);
    }
    o.Logic = *logic;
    // On Full nothing is redrawn, and the screen keeps its previous objects.
    if (store_->Place(currentScreen_, o) == core::DrawingStore::Outcome::Full) {
        WarnOnPlan("Maximum atteint !");
        return;
    }
    ShowScreen(currentScreen_);
    UpdateLoadGauge();
}

void TForm_Util_Dessins::ObjectContextPopup(TObject* Sender, TPoint MousePos, bool& Handled)
{
    // Edit mode offers the deletion; the operation popups are the live view's.
    Handled = !editMode_;
    if (editMode_)
        selected_ = ObjectOf(Sender);
    else
        ShowLivePopup(Sender, MousePos);
}

void TForm_Util_Dessins::Supprimercetobjet1Click(TObject*)
{
    // A selection whose index is not below the count deletes nothing.
    if (store_->Count(currentScreen_, selected_.type) <= selected_.index)
        return; // nothing selected
    store_->Erase(currentScreen_, selected_.type, selected_.index);
    // Cleared so a second menu click does not delete the object that moved into that index.
    selected_ = {};
    ShowScreen(currentScreen_);
    UpdateLoadGauge();
}

} // namespace screens

/*
 * Tests the architecture page's editing path from opening through placing, deleting, zooming,
 * naming and managing screens to saving. Each test drives the page through the ArchitecturePage
 * rig's clicks, drags and popup answers. It then checks the page's Store against expected
 * plan-unit values and checks the configuration image with Diff and NotOwned. Writes reach the
 * image only through the five-second autosave, locking or closing. A full stream or a wrong output
 * kind is refused with a message box answered in advance.
 */
#include "ArchitecturePage.h"

#include "core/image/ImageRegions.h"
#include "core/install/NameRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/link/LinkRecord.h"
#include "shell/ShellTexts.h"

using namespace platform;
using core::TObjet;
using testkit::ImageDiff;

namespace {

// Offset of the drawing stream inside the configuration image. Every expected diff below is
// relative to it.
constexpr std::size_t kStream = core::kDrawingStreamOffset;

// The header bytes of a screen in slot s, zoom 10, no name.
ImageDiff HeaderDiff(std::size_t at, int slot, std::uint8_t zoom = 10)
{
    // Diff entries give the offset, the old byte and the new byte. A screen header puts its slot
    // one byte past its start and its zoom two past, and its name begins three past.
    return {{kStream + at + 1, 0, std::uint8_t(slot)}, {kStream + at + 2, 0, zoom}};
}

// Joins two diff lists and sorts the result by offset, so it can be compared whole with the
// image's diff.
ImageDiff Join(ImageDiff a, const ImageDiff& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), [](auto& x, auto& y) { return x.offset < y.offset; });
    return a;
}

} // namespace

TEST_F(ArchitecturePage, OpeningShowingLockingAndClosingChangeNoImageByte)
{
    // No stream has been written, so the page opens on an empty stream.
    OpenPage();
    ASSERT_NE(page, nullptr);
    // An empty stream: a default screen in slot 1, the advice shown.
    EXPECT_EQ(page->ScreenTabs().size(), 1u);
    EXPECT_EQ(page->ScreenTabs()[0]->Caption(), "1: ");
    EXPECT_TRUE(page->lbl_UtilDessins_Conseil->Visible());
    EXPECT_EQ(page->CurrentScreen(), 1);
    // Only the runtime-built screen tab remains.
    EXPECT_EQ(page->pageControl_UtilDessins_Ecrans->PageCount(), 1); // the design-time tab is gone
    // Opening sets the install form code to 28 and display mode 10, and the closing Diff shows
    // neither is stored in the image.
    EXPECT_EQ(core::OpenInstallFormCode, 28);
    EXPECT_EQ(core::DisplayMode, 10);
    // Allowed to edit, no link: the box is cleared and enabled, so edit mode.
    EXPECT_FALSE(page->chk_UtilDessins_Verrouiller->Checked());
    EXPECT_TRUE(page->chk_UtilDessins_Verrouiller->Enabled());
    EXPECT_TRUE(page->EditMode());
    // Two clicks leave the page back in edit mode before it closes. The test then checks that
    // opening, toggling and closing changed no byte and showed no message box.
    Click(page->chk_UtilDessins_Verrouiller);
    EXPECT_FALSE(page->EditMode());
    Click(page->chk_UtilDessins_Verrouiller);
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(Diff(), ImageDiff{});
    EXPECT_EQ(boxes.Asked().size(), 0u);
}

TEST_F(ArchitecturePage, LockBoxFollowsRightsAndLinkPhase)
{
    struct Case {
        const char* what;
        std::uint8_t screens;
        std::uint8_t phase;
        bool locked;
    };
    // The box is locked when the user may only see screens, or when the link is engaged or
    // acquiring. Locked hides the edit group, Save button and meter, and shows the legend.
    const Case cases[] = {
        {"may edit, idle", 0x03, core::PhaseIdle, false},
        {"may see only", 0x02, core::PhaseIdle, true},
        {"may edit, link engaged", 0x03, core::PhaseEngaged, true},
        {"may edit, acquiring", 0x03, core::PhaseAcquisition, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh image so no rectangle from an earlier case is counted.
        ResetImage();
        core::CurrentRights.Screens = c.screens;
        core::LinkRecord.Phase = c.phase;
        OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->chk_UtilDessins_Verrouiller->Checked(), c.locked);
        EXPECT_EQ(page->chk_UtilDessins_Verrouiller->Enabled(), !c.locked);
        EXPECT_EQ(page->group_UtilDessins_Edition->Visible(), !c.locked);
        EXPECT_EQ(page->group_UtilDessins_Legende->Visible(), c.locked);
        EXPECT_EQ(page->btn_UtilDessins_Sauver->Visible(), !c.locked);
        EXPECT_EQ(page->progress_Charge->Visible(), !c.locked);
        // Locked, a drag places nothing.
        Click(page->list_UtilDessins_Edition_Outil, 20, 6);
        Drag(40, 40, 80, 80);
        EXPECT_EQ(page->Store().Count(1, 1), c.locked ? 0 : 1);
        page->Close();
        Application->ProcessMessages();
    }
    // The link phase is restored so later tests open the page idle.
    core::LinkRecord.Phase = core::PhaseIdle;
}

TEST_F(ArchitecturePage, RectangleDraggedIsStoredInPlanUnitsAndSavedAfterFiveSeconds)
{
    // A virtual clock lets RunTimers step the autosave timer exactly.
    UseVirtualClock();
    OpenForEditing();
    PickTool(0); // "Rectangle"
    PickLink(3); // "Groupe N°3"
    Drag(10, 7, 41, 30);
    ASSERT_EQ(page->Store().Count(1, 1), 1);
    const TObjet& r = page->Store().Objects(1, 1)[0];
    EXPECT_EQ((std::array{r.X, r.Y, r.X2, r.Y2, r.Logic}), (std::array<std::uint8_t, 5>{3, 1, 10, 7, 3}));
    EXPECT_TRUE(page->btn_UtilDessins_Sauver->Enabled());
    EXPECT_EQ(page->TypeImages(1).size(), 1u);
    // Left and width follow the stored units, with 3 * 4 = 12 and (10 - 3) * 4 = 28.
    EXPECT_EQ(page->TypeImages(1)[0]->Left(), 12);
    EXPECT_EQ(page->TypeImages(1)[0]->Width(), 28);
    // Nothing reaches the image before the autosave; a second change does
    // not put it off.
    RunTimers(3000);
    EXPECT_EQ(Diff(), ImageDiff{});
    Drag(100, 100, 140, 120);
    RunTimers(1990);
    EXPECT_EQ(Diff(), ImageDiff{});
    RunTimers(20);
    // Bytes 17 to 21 hold the first rectangle as X 3, Y 1, X2 10, Y2 7, group 3. Bytes 22 to 26
    // hold the second as 100/4 = 25, 100/4 = 25, 140/4 = 35, 120/4 = 30, group 3.
    const ImageDiff saved = Join(HeaderDiff(0, 1), {{kStream + 16, 0, 1 << 3 | 2},
                                                    {kStream + 17, 0, 3},
                                                    {kStream + 18, 0, 1},
                                                    {kStream + 19, 0, 10},
                                                    {kStream + 20, 0, 7},
                                                    {kStream + 21, 0, 3},
                                                    {kStream + 22, 0, 25},
                                                    {kStream + 23, 0, 25},
                                                    {kStream + 24, 0, 35},
                                                    {kStream + 25, 0, 30},
                                                    {kStream + 26, 0, 3}});
    EXPECT_EQ(Diff(), saved);
    // Every changed byte lies in the region owned by the screens.
    EXPECT_EQ(NotOwned(core::ImageOwner::Screens), ImageDiff{});
    // Saving clears the pending state, so Save greys out and the timer stops.
    EXPECT_FALSE(page->btn_UtilDessins_Sauver->Enabled());
    EXPECT_FALSE(page->timer_UtilDessins_AutoSauve->Enabled());
    // Closing writes nothing more.
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(Diff(), saved);
}

// A drag that leaves the plan, by its top-left corner or past its far
// edges, stores the corner held to the plan (0-1020 pixels, 0-255 in plan
// units) rather than a wrapped byte; a drag made backwards keeps its two
// corners as they were dragged.
TEST_F(ArchitecturePage, DragsPastThePlanAreHeldToItAndBackwardsOnesKeepTheirCorners)
{
    UseVirtualClock();
    OpenForEditing();
    PickTool(0); // "Rectangle"
    PickLink(3); // "Groupe N°3"
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::array<std::uint8_t, 4> stored; // X, Y, X2, Y2
    };
    // Worked cases: 8,4 becomes 2,1, while -600,-900 is held at 0,0 rather than wrapped. 1100/4 =
    // 275 is held at 255, while 600,400 stores 150,100. A backwards drag stores its start 41/4 =
    // 10, 30/4 = 7 as the first corner.
    const Case cases[] = {
        {"past the top-left corner", 40, 40, -30, -20, {10, 10, 0, 0}},
        {"far past the top-left corner", 8, 4, -600, -900, {2, 1, 0, 0}},
        {"backwards inside the plan", 41, 30, 10, 7, {10, 7, 2, 1}},
        {"past the far edges", 600, 400, 1100, 1200, {150, 100, 255, 255}},
    };
    // All cases add to the same screen, so the expected count grows by one per case.
    int placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(page->Store().Count(1, 1), ++placed);
        const TObjet& r = page->Store().Objects(1, 1).back();
        EXPECT_EQ((std::array{r.X, r.Y, r.X2, r.Y2}), c.stored);
    }
}

TEST_F(ArchitecturePage, EveryToolPlacesItsTypeWithItsLink)
{
    struct Case {
        int item; // palette row
        int link; // link row, -1 for none
        int type; // stored type, 0 when nothing is placed
        std::uint8_t logic;
        std::uint8_t angle;
        bool angleEnabled;
        const char* firstRow;
    };
    // The table pairs each palette row with a link row, the stored type, Logic and angle, and
    // whether the angle bar is enabled. Some link rows give Logic as row + 1, such as 31 giving
    // 32. Others give their own value, such as row 10 giving 0x81. Blank rows place nothing and
    // have type 0.
    const Case cases[] = {
        {1, 0, 2, 0, 0, false, "Aucune"},
        {2, 8, 3, 8, 0, false, "Aucune"},
        {5, 31, 5, 32, 90, true,
         "Boucle N\xB0"
         "1 ["},
        {6, 0, 6, 1, 90, true,
         "Boucle N\xB0"
         "1 ["},
        {7, 4, 7, 5, 90, false,
         "Aut/Tech N\xB0"
         "1 ["},
        {8, 0, 8, 1, 90, false,
         "Aut/Tech N\xB0"
         "1 ["},
        {9, 0, 9, 1, 90, false,
         "Aut/Tech N\xB0"
         "1 ["},
        {11, 7, 10, 8, 90, false,
         "Sonde Temp. N\xB0"
         "1 ["},
        {11, 8, 10, 9, 90, false,
         "Sonde Temp. N\xB0"
         "1 ["}, // "Sonde Extérieure"
        {11, 9, 0, 0, 0, false,
         "Sonde Temp. N\xB0"
         "1 ["}, // blank row
        {11, 10, 10, 0x81, 90, false,
         "Sonde Temp. N\xB0"
         "1 ["},
        {12, 31, 11, 32, 90, false,
         "Aut/Tech N\xB0"
         "1 ["},
        {13, -1, 12, 0, 90, true, ""},
        {14, -1, 13, 0, 90, false, ""},
        {15, -1, 14, 0, 90, false, ""},
        {16, 2, 15, 3, 90, false,
         "Aut/Tech N\xB0"
         "1 ["},
        {18, 47, 17, 48, 90, false,
         "Univ. N\xB0"
         "1 ["},
        {19, 0, 18, 1, 90, false,
         "Univ. N\xB0"
         "1 ["},
        {20, 7, 19, 8, 90, true,
         "Zone N\xB0"
         "1 ["},
        {20, 8, 0, 0, 0, true,
         "Zone N\xB0"
         "1 ["}, // blank row
        {21, 9, 20, 0x81, 90, false,
         "Zone N\xB0"
         "1 ["},
        {22, 3, 21, 4, 90, false,
         "Cumulus N\xB0"
         "1 ["},
        {22, 4, 0, 0, 0, false,
         "Cumulus N\xB0"
         "1 ["}, // blank row
        {22, 52, 21, 0x80 + 48, 90, false,
         "Cumulus N\xB0"
         "1 ["},
        {23, 0, 22, 0, 90, true, "Aucune"},
        {24, 8, 23, 8, 90, true, "Aucune"},
        {24, 9, 0, 0, 0, true, "Aucune"}, // blank row
        {24, 10, 23, 0x81, 90, true, "Aucune"},
        {25, 5, 24, 6, 90, false,
         "Univ. N\xB0"
         "1 ["},
        {27, 47, 16, 48, 90, false,
         "Sc\xE9nario N\xB0"
         "1 ["},
        {28, 5, 31, 6, 90, true,
         "Cam\xE9ra N\xB0"
         "1 [0.0.0.0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " / " + std::to_string(c.link));
        // Each case resets the image and reopens the page, so every placement is the only object
        // of its type.
        ResetImage();
        OpenForEditing();
        ASSERT_NE(page, nullptr);
        PickTool(c.item);
        EXPECT_EQ(page->scroll_UtilDessins_Edition_Angle->Enabled(), c.angleEnabled);
        TStrings* rows = page->list_UtilDessins_Edition_Logique->Items();
        // An empty first row means the tool shows no link list at all.
        if (c.firstRow[0] == 0) {
            EXPECT_EQ(rows->Count(), 0);
        } else {
            ASSERT_GT(rows->Count(), 0);
            EXPECT_EQ(rows->Strings(0).substr(0, std::strlen(c.firstRow)), c.firstRow);
        }
        if (c.link >= 0)
            PickLink(c.link);
        // Plan pixel 200,120 is stored as X 50, Y 30.
        ClickPlan(200, 120);
        // For a blank-row case the count is checked on the current tool's own type and must be
        // zero.
        const int type = c.type ? c.type : page->CurrentTool();
        ASSERT_EQ(page->Store().Count(1, type), c.type ? 1 : 0);
        if (c.type) {
            const TObjet& o = page->Store().Objects(1, type)[0];
            EXPECT_EQ(o.X, 50);
            EXPECT_EQ(o.Y, 30);
            EXPECT_EQ(o.Logic, c.logic);
            EXPECT_EQ(o.AngleCode, c.angle);
        }
        page->Close();
        Application->ProcessMessages();
        // After closing, no case may have written outside the screens' region.
        EXPECT_EQ(NotOwned(core::ImageOwner::Screens), ImageDiff{});
    }
}

TEST_F(ArchitecturePage, ShutterTakesOnlyASingleShutterOrAnUpHalf)
{
    // Output 5 is set as a single shutter, 6 as the up half of pair 1 and 7 as the down half.
    core::ConfigurationImage[core::kOutputKindBase + 5] = core::kSingleShutterKind; // output 5
    core::ConfigurationImage[core::kOutputKindBase + 6] = 3;                        // output 6: up half of pair 1
    core::ConfigurationImage[core::kOutputKindBase + 7] = 4;                        // output 7: down half
    OpenForEditing();
    PickTool(23);
    // Outputs 7 and 1 are refused with a message box, so an IDOK answer is queued before each.
    // Outputs 5, 6 and row 0 are placed, at x 200, 220 and 100.
    for (int output : {5, 6, 7, 0, 1}) {
        if (output == 7 || output == 1)
            boxes.Answer(IDOK);
        PickLink(output);
        ClickPlan(100 + 20 * output, 100);
    }
    ASSERT_EQ(page->Store().Count(1, 22), 3);
    // The third shutter came from link row 0 and has no output.
    EXPECT_EQ(page->Store().Objects(1, 22)[2].Logic, 0);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].Text,
              shell::Txt("Impossible d'associer la sortie Universelle sélectionnée à un dessin de persienne.\n"
                         "Veuillez choisir une sortie Universelle configurée en \"Persienne X10 / KNX\" ou "
                         "\"Persienne Haute\" (Ecran Universelles du menu d'Installation)"));
    EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
    // The mask keeps only the icon bits of the box's flags.
    EXPECT_EQ(boxes.Asked()[0].Flags & 0xF0u, unsigned(MB_ICONINFORMATION));
}

TEST_F(ArchitecturePage, TextDeletionZoomAndName)
{
    UseVirtualClock();
    OpenForEditing();
    PickTool(3); // "Texte"
    EXPECT_TRUE(page->txt_UtilDessins_Edition_Texte->Visible());
    EXPECT_FALSE(page->list_UtilDessins_Edition_Logique->Visible());
    page->txt_UtilDessins_Edition_Texte->SetText("Salon de jardin");
    ClickPlan(40, 80);
    ASSERT_EQ(page->Store().Count(1, 4), 1);
    // The text is cut to its first 12 characters.
    EXPECT_EQ(page->Store().Objects(1, 4)[0].GetText(), "Salon de jar");

    // Deleted from its popup.
    popups.Choose("Supprimer cet objet");
    RightClick(page->TypeImages(4)[0], 5, 5);
    EXPECT_EQ(page->Store().Count(1, 4), 0);
    EXPECT_TRUE(page->TypeImages(4).empty());
    // With nothing selected the item changes nothing.
    page->Supprimercetobjet1Click(nullptr);
    EXPECT_EQ(page->Store().EncodedSize(), 16u);

    // Zoom: 3 holds at 1 and a factor of 0.1, 27 falls to 25 and 2.5.
    // The bar snaps back to steps of 5 on each move, so it is set as a drag leaves it.
    page->scroll_UtilDessins_Edition_ZoomEcran->SetPosition(3);
    EXPECT_EQ(page->scroll_UtilDessins_Edition_ZoomEcran->Position(), 1);
    EXPECT_DOUBLE_EQ(page->ZoomFactor(), 0.1);
    EXPECT_EQ(page->lbl_UtilDessins_Edition_ZoomEcranValeur->Caption(), "0,1");
    page->scroll_UtilDessins_Edition_ZoomEcran->SetPosition(27);
    EXPECT_EQ(page->scroll_UtilDessins_Edition_ZoomEcran->Position(), 25);
    EXPECT_DOUBLE_EQ(page->ZoomFactor(), 2.5);
    EXPECT_EQ(page->lbl_UtilDessins_Edition_ZoomEcranValeur->Caption(), "2,5");
    EXPECT_EQ(page->Store().Zoom(1), 25);

    // The name: the tab at once, the image at the autosave.
    Keys(page->txt_UtilDessins_Edition_NomEcran, {});
    Type("Cuisine");
    Key(VK_END);
    EXPECT_EQ(page->ScreenTabs()[0]->Caption(), "1: Cuisine");
    RunTimers(5000);
    ImageDiff want = HeaderDiff(0, 1, 25);
    const char* name = "Cuisine";
    for (std::size_t i = 0; name[i]; ++i)
        want.push_back({kStream + 3 + i, 0, std::uint8_t(name[i])});
    // Sorted by offset to match the order of the diff it is compared with.
    std::sort(want.begin(), want.end(), [](auto& x, auto& y) { return x.offset < y.offset; });
    EXPECT_EQ(Diff(), want);
}

TEST_F(ArchitecturePage, ScreensAreAddedAndDeletedFromTheTabPopup)
{
    // Three screens fill slots 1 to 3, and only slot 3 is named.
    core::DrawingStore store;
    for (int i = 0; i < 3; ++i)
        store.AddScreen();
    store.SetName(3, "Etage");
    WriteStream(store);
    OpenForEditing();
    ASSERT_EQ(page->ScreenTabs().size(), 3u);
    // Screen 2 deleted: the tab of slot 3 keeps its number.
    page->pageControl_UtilDessins_Ecrans->SetActivePage(page->ScreenTabs()[1]);
    // The change handler is called directly so the page records screen 2 as the current one before
    // the tab popup deletes it.
    page->pageControl_UtilDessins_EcransChange(nullptr);
    popups.Choose("Supprimer cet \xE9"
                  "cran");
    RightClick(page->pageControl_UtilDessins_Ecrans, 10, 10);
    ASSERT_EQ(page->ScreenTabs().size(), 2u);
    EXPECT_EQ(page->ScreenTabs()[1]->Caption(), "3: Etage");
    EXPECT_EQ(page->CurrentScreen(), 1);
    EXPECT_EQ(page->progress_Charge->Position(), 32);
    // The new screen takes slot 2 and is the one shown.
    popups.Choose("Ajouter un \xE9"
                  "cran");
    RightClick(page->pageControl_UtilDessins_Ecrans, 10, 10);
    ASSERT_EQ(page->ScreenTabs().size(), 3u);
    EXPECT_EQ(page->ScreenTabs()[1]->Caption(), "2: ");
    EXPECT_EQ(page->CurrentScreen(), 2);
    EXPECT_EQ(page->pageControl_UtilDessins_Ecrans->ActivePage(), page->ScreenTabs()[1]);
    // Locked, the tab popup does not open.
    Click(page->chk_UtilDessins_Verrouiller);
    RightClick(page->pageControl_UtilDessins_Ecrans, 10, 10);
    EXPECT_EQ(popups.Shown().size(), 2u);
    // Adding and deleting screens arm no autosave; locking and closing write them.
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(NotOwned(core::ImageOwner::Screens), ImageDiff{});
    core::DrawingStore back;
    core::LoadDrawingsFromImage(back);
    EXPECT_EQ(back.ScreenCount(), 3);
    EXPECT_EQ(back.Name(3), "Etage");
}

TEST_F(ArchitecturePage, FullStreamBlocksPlacingAndRefusesWhatWouldPassIt)
{
    core::DrawingStore store;
    store.AddScreen();
    TObjet uv;
    uv.Type = core::TypeIndex(core::DrawingObjectType::UvProbe);
    uv.X = uv.Y = 100;
    // 849 UV probes make the stream 1716 bytes, 4 short of the limit, so the page does not yet
    // report it full.
    for (int i = 0; i < 849; ++i)
        store.Place(1, uv);
    WriteStream(store); // 1716 bytes
    OpenForEditing();
    EXPECT_FALSE(page->StoreFull());
    // A text would take 16 bytes more: refused.
    PickTool(3);
    boxes.Answer(IDOK);
    ClickPlan(40, 40);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].Text, "Maximum atteint !");
    EXPECT_EQ(page->Store().Count(1, 4), 0);
    // A light takes 4 (count byte and object): exactly 1720, so the meter
    // says the maximum is reached and placing stops.
    PickTool(19);
    boxes.Answer(IDOK);
    ClickPlan(40, 40);
    EXPECT_EQ(page->Store().EncodedSize(), core::kDrawingStreamSize);
    EXPECT_TRUE(page->StoreFull());
    EXPECT_EQ(boxes.Asked().size(), 2u);
    // A further click places nothing: the light count stays at 1, and the meter turns red with a
    // hint of 100%.
    ClickPlan(80, 40);
    EXPECT_EQ(page->Store().Count(1, 18), 1);
    EXPECT_TRUE(page->btn_UtilDessins_Sauver->Enabled());
    EXPECT_EQ(page->progress_Charge->BarColor(), TColor(0x0000FF));
    EXPECT_EQ(page->progress_Charge->Hint(), "Place utilis\xE9"
                                             "e : 100% (1720 octets sur 1720)");
    // With 29 screens nothing is added.
    boxes.Answer(IDOK);
    page->AddScreen();
    EXPECT_EQ(page->Store().ScreenCount(), 1);
    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(NotOwned(core::ImageOwner::Screens), ImageDiff{});
}

// A symbol's magenta is where the background shows: the preview of a lamp or
// a socket, which draws its picture as it is, shows none of it, and neither
// does the plan that holds them.
TEST_F(ArchitecturePage, PreviewAndPlanShowNoSymbolsTransparentColour)
{
    OpenForEditing();
    ASSERT_NE(page, nullptr);
    constexpr unsigned kMagenta = 0xFF00FF;
    // Rows 18 and 19 are the socket and lamp tools.
    const struct {
        int item;
        const char* png;
    } tools[] = {{18, "architecture-preview-socket.png"}, {19, "architecture-preview-light.png"}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.png);
        PickTool(tool.item);
        PickLink(0);
        // Each tool places its symbol at its own spot, x 104 for the socket and 140 for the lamp.
        ClickPlan(100 + 40 * (tool.item - 17), 200);
        platform::Application->ProcessMessages();
        // The host is painted before rendering so the shot shows the preview and plan as they now
        // stand.
        main->Host()->PaintNow();
        const QImage shot = main->Host()->Render();
        testkit::SavePng(shot, tool.png);
        const platform::TControl* preview = page->image_UtilDessins_Edition_Apercu;
        const platform::TPoint at = RootPoint(preview, 0, 0);
        // Magenta is counted first in the preview's bounds on the shot, then over the whole shot.
        EXPECT_EQ(testkit::CountRgb(shot, kMagenta, platform::Bounds(at.X, at.Y, preview->Width(), preview->Height())),
                  0)
            << "in the preview";
        EXPECT_EQ(testkit::CountRgb(shot, kMagenta), 0) << "anywhere on the page";
    }
}

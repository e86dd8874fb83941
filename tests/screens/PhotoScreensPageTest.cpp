/*
 * Tests the photo screens' editing side without a live controller: the overview's "Nouveau" and
 * "Retirer", elements placed from the library, icons moved and removed, the name, caption colours
 * and lock, backgrounds chosen by dialog or dropped, missing pictures, the screens' edit right,
 * and how value captions paint. Each test drives the forms through the rig's helpers and scripts
 * the answers first: popups.Choose and boxes.Answer or ChooseFile are set before the click that
 * shows the menu, question or dialog. Results are read back three ways: the live record through
 * Record(), a slot's stored bytes through RecordBytes, and the copied pictures through Images().
 */
#include "PhotoScreensRig.h"

#include "core/image/ConfigurationImage.h"
#include "core/install/UniversalOutputKind.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace screenstest;
using platform::AnsiToUtf8;
using platform::IDOK;
using platform::IDYES;

// Adds nothing to PhotoScreensRig; it only gives these tests their own suite name.
class PhotoScreens : public PhotoScreensRig {};

// The stored bytes of a slot never made: kScreenRecordSize zeros, compared with the slots a test
// leaves untouched.
std::vector<std::uint8_t> Zeros()
{
    return std::vector<std::uint8_t>(core::kScreenRecordSize, 0);
}

TEST_F(PhotoScreens, AFreshStartShowsNoScreenAndNouveauMakesScreenOne)
{
    auto* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // A fresh start has no record in use, so no thumbnail shows, while VWKButton2, the button
    // clicked at 412 to ask for a new screen, stays enabled.
    for (int k = 0; k < core::kPhotoScreens; ++k)
        EXPECT_FALSE(overview->Thumbnail(k)->Visible());
    EXPECT_TRUE(overview->VWKButton2->Enabled());

    auto* screen = NewScreen(PictureFile("salon.jpg", 0x4080C0, true));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(boxes.Dialogs().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Dialogs()[0].Title), "Sélection de l'image de fond");
    EXPECT_EQ(screen->Slot(), 0);
    EXPECT_TRUE(screen->ImageFont->SharesPicture());
    CloseScreen();

    // Only slot 0 is written, holding screen number 1 and the copy's relative path; every other
    // slot stays all zero.
    EXPECT_EQ(RecordBytes(0), NewRecordBytes(1, "Images\\Image_1.jpg"));
    for (int s = 1; s < core::kPhotoScreens; ++s)
        EXPECT_EQ(RecordBytes(s), Zeros()) << s;
    EXPECT_EQ(Images(), (std::set<std::string>{"Image_1.jpg"}));
    EXPECT_TRUE(overview->Thumbnail(0)->Visible());
    EXPECT_EQ(AnsiToUtf8(dynamic_cast<platform::TLabel*>(overview->FindComponent("Label1"))->Caption()),
              "Page Perso 1");
}

TEST_F(PhotoScreens, NouveauWithoutPictureAndWithTwelveScreens)
{
    OpenOverview();
    // Without a picture the record stores an empty path and no file is copied.
    ASSERT_NE(NewScreen(""), nullptr);
    CloseScreen();
    EXPECT_EQ(RecordBytes(0), NewRecordBytes(1, ""));
    EXPECT_EQ(Images(), std::set<std::string>{});

    // The other slots are filled directly, so all of them are in use; "Nouveau" then opens nothing
    // and shows Label13 instead of asking a question.
    for (int s = 1; s < core::kPhotoScreens; ++s)
        core::InitNewScreenRecord(s, s + 1);
    Click(Overview()->VWKButton2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(Overview()->Label13->Visible());
    EXPECT_EQ(AnsiToUtf8(Overview()->Label13->Caption()), "Vous n'avez plus d'écran personnalisable disponible !");
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(PhotoScreens, AGappedFileGivesNouveauTheFreeSlotNotAUsedOne)
{
    // Slots 0 and 2 are used and slot 1 is free; the buffer is written, then cleared, so the
    // overview must read them back from the file.
    core::InitNewScreenRecord(0, 1);
    core::InitNewScreenRecord(2, 3);
    ASSERT_TRUE(core::WritePhotoScreenFile());
    core::PhotoScreenBuffer.fill(0);
    OpenOverview();
    EXPECT_EQ(Overview()->ScreenCount(), 2);
    auto* screen = NewScreen("");
    ASSERT_NE(screen, nullptr);
    // The new screen takes the free slot 1 as number 2, and slot 2 keeps its record for number 3.
    EXPECT_EQ(screen->Slot(), 1);
    CloseScreen();
    EXPECT_EQ(RecordBytes(2), NewRecordBytes(3, ""));
    EXPECT_EQ(RecordBytes(1), NewRecordBytes(2, ""));
}

// Each element armed, tied and dropped at (100, 200) of the picture: the
// item stores its kind's pictures, its relations and the place 112, 237.
TEST_F(PhotoScreens, EachElementIsArmedTiedAndDropped)
{
    // Kinds for universal outputs 5 and 6 in the configuration image, read when the output-tied
    // elements below are placed.
    core::ConfigurationImage[core::kOutputKindBase + 5] = 3;
    core::ConfigurationImage[core::kOutputKindBase + 6] = 4;
    // element is the library control to arm, row the choice in its relation list, input and output
    // the relations expected (-1 for none), states the state count and picture the name of its
    // first state's picture.
    struct Case {
        const char* element;
        int row;
        int input, output;
        int states;
        const char* picture;
    };
    const Case table[] = {
        {"PERS_OFF", 4, 197, 198, 3, "IMG_PP_PERSIENNE_OFF"},
        {"LAMPE_OFF", 6, -1, 199, 3, "IMG_PP_LAMPE_OFF"},
        {"BC_OFF", 2, 3, -1, 6, "IMG_PP_BC_OFF"},
        {"GACHE_OFF", 1, -1, 85, 2, "IMG_PP_GACHE_OFF"},
        {"ECS_OFF", 3, -1, 76, 2, "IMG_PP_ECS_OFF"},
        {"PRISE_OFF", 0, -1, 193, 3, "IMG_PP_OFF"},
        {"GR_EN", 2, 103, -1, 4, "IMG_PP_GRP_EN_SURV"},
        {"LED_INV", 1, 34, -1, 3, "IMG_PP_LED_INV"},
        {"ETAT_COMF", 7, 116, -1, 5, "IMG_PP_THERM_CONF"},
        {"SOLEIL1", 0, 118, -1, 3, "IMG_CELLULE"},
        {"Scenario", 5, 146, -1, 2, "IMG_PP_SCENAR_ON"},
        {"therm11", 0, 117, -1, 1, "IMG_PP_THERM_11"},
        {"UV", 0, 190, -1, 2, "IMG_PP_UV_0"},
        {"Gir", 0, 191, -1, 2, "IMG_PP_ANEMO_N"},
    };
    OpenOverview();
    auto* screen = NewScreen(PictureFile("plan.bmp", 0xE0E0E0, false));
    ASSERT_NE(screen, nullptr);
    // Items fill in order, so table index i is also the item's index; a drop at (100, 200) is
    // stored as 100 + 12 = 112 and 200 + 37 = 237.
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const Case& c = table[i];
        SCOPED_TRACE(c.element);
        Place(screen, c.element, c.row, 100, 200);
        const core::PhotoScreenItem item = screen->Record().Item(int(i));
        ASSERT_TRUE(item.Used());
        EXPECT_EQ(item.InputRelation(), c.input);
        EXPECT_EQ(item.OutputRelation(), c.output);
        EXPECT_EQ(item.StateCount(), c.states);
        EXPECT_EQ(item.Picture(0), c.picture);
        EXPECT_EQ(item.Left(), 112);
        EXPECT_EQ(item.Top(), 237);
        EXPECT_EQ(screen->Icon(int(i))->Left(), 112);
        // After each drop the armed picture goes back to its home place.
        EXPECT_EQ(screen->CurrentImage->Left(), core::kHomeLeft);
    }
    EXPECT_TRUE(boxes.Asked().empty());
    CloseScreen();
    // The record is checked at its stored layout: items start at byte 188 and take 180 bytes each,
    // so the 14th item ("Gir") has 1 in its first byte at 188 + 180 × 13 = 2528 and its input
    // relation 191 at 2528 + 164 = 2692, while the 15th item's first byte stays 0.
    const std::vector<std::uint8_t> file = RecordBytes(0);
    ASSERT_EQ(file.size(), core::kScreenRecordSize);
    EXPECT_EQ(file[188 + 180 * 13], 1);
    EXPECT_EQ(file[188 + 180 * 13 + 164], 191);
    EXPECT_EQ(file[188 + 180 * 14], 0);
}

TEST_F(PhotoScreens, RefusalsLeaveTheElementArmedAndNothingStored)
{
    core::ConfigurationImage[core::kOutputKindBase + 10] = 7; // up half without down half
    core::ConfigurationImage[core::kOutputKindBase + 5] = 3;
    OpenOverview();
    auto* screen = NewScreen("");
    boxes.Answer(IDOK);
    Place(screen, "PERS_OFF", 9, 100, 100);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Caption), "Sorbel Control");
    EXPECT_NE(AnsiToUtf8(boxes.Last().Text).find("persienne haute mais n'est liée à aucune persienne basse"),
              std::string::npos);
    boxes.Answer(IDOK);
    Place(screen, "LAMPE_OFF", 4, 100, 100);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Impossible : La sortie universelle que vous venez de sélectionner est "
                                             "associée à une persienne (cf : Ecran Universelles du Menu "
                                             "d'installation).");
    EXPECT_EQ(screen->Record().IconCount(), 0);

    // Twenty placements are all accepted; a twenty-first click on the library's BC_OFF only shows
    // the message that no more pictures fit.
    for (int k = 0; k < 20; ++k)
        Place(screen, "BC_OFF", 0, 10 + k * 30, 50);
    EXPECT_EQ(screen->Record().IconCount(), 20);
    boxes.Answer(IDOK);
    Click(dynamic_cast<platform::TControl*>(screen->biblio1->FindComponent("BC_OFF")));
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Vous ne pouvez plus ajouter d'images dans cet écran!");
}

TEST_F(PhotoScreens, IconsMoveAndGoAndTheOthersKeepTheirPlaces)
{
    OpenOverview();
    auto* screen = NewScreen("");
    // Row r ties BC_OFF to input r + 1, as row 2 gives input 3 in the table above; the icons drop
    // at x = 40, 100, 160, 220, 280, so item 0 is stored at 40 + 12 = 52.
    for (int k = 0; k < 5; ++k)
        Place(screen, "BC_OFF", k, 40 + 60 * k, 100);
    Drag(screen->Icon(1), screen->ImageFont, 300, 400);
    // A drag to (300, 400) is stored with the same offsets as a drop: 312 and 437.
    EXPECT_EQ(screen->Record().Item(1).Left(), 312);
    EXPECT_EQ(screen->Record().Item(1).Top(), 437);

    // Removing icon 2 moves the later items down: the former item 3 (row 3, input 4) becomes item
    // 2 and the former item 4 becomes item 3, and icon 2's control takes its new item's place.
    popups.Choose("Retirer cette image");
    RightClick(screen->Icon(2), 10, 10);
    const core::PhotoScreenRecord r = screen->Record();
    EXPECT_EQ(r.IconCount(), 4);
    EXPECT_EQ(r.Item(2).InputRelation(), 4);
    EXPECT_EQ(r.Item(3).InputRelation(), 5);
    EXPECT_EQ(screen->Icon(2)->Left(), r.Item(2).Left());
    EXPECT_EQ(r.Item(0).Left(), 52);

    // Removing all pictures first asks, answered yes here.
    popups.Choose("Retirer toutes les images");
    boxes.Answer(IDYES);
    RightClick(screen->ImageFont, 500, 500);
    EXPECT_EQ(r.IconCount(), 0);
}

TEST_F(PhotoScreens, NameColourAndLockAreStoredInTheRecord)
{
    OpenOverview();
    auto* screen = NewScreen("");
    Place(screen, "therm11", 0, 100, 100);
    // Typing into NomPage updates the record and the window's caption as the text changes.
    screen->NomPage->SetFocus();
    screen->NomPage->SelectAll();
    Type("Cuisine");
    EXPECT_EQ(screen->Record().Name(), "Cuisine");
    EXPECT_EQ(AnsiToUtf8(screen->Caption()), "Ecran Perso : Cuisine");

    platform::TLabel* outdoor = dynamic_cast<platform::TLabel*>(screen->FindComponent("LabelTemp9"));
    ASSERT_TRUE(outdoor->Visible());
    // Red is stored as 0x0000FF, and its lowest byte comes first in the file: colour 40 of four
    // bytes from 3788 starts at 3788 + 4 × 40 = 3948, which holds 0xFF.
    popups.Choose("Rouge");
    RightClick(outdoor, 4, 4);
    EXPECT_EQ(screen->Record().LabelColour(40), 0x0000FF);

    // Checking Ver locks the screen and hides the library; the lock is stored as byte 184 of the
    // record, set to 1.
    Click(screen->Ver);
    EXPECT_TRUE(screen->Record().Locked());
    EXPECT_FALSE(screen->biblio1->Visible());
    CloseScreen();
    const std::vector<std::uint8_t> file = RecordBytes(0);
    // The name is stored from byte 4 with its terminating zero.
    EXPECT_EQ(std::string(file.begin() + 4, file.begin() + 12), std::string("Cuisine\0", 8));
    EXPECT_EQ(file[184], 1);
    EXPECT_EQ(file[3788 + 4 * 40], 0xFF);
}

TEST_F(PhotoScreens, BackgroundByDialogAndByDrop)
{
    OpenOverview();
    auto* screen = NewScreen(PictureFile("a.bmp", 0x00FF00, false));
    EXPECT_EQ(Images(), (std::set<std::string>{"Image_1.bmp"}));

    // The copy follows the format read, whatever the name says.
    boxes.ChooseFile(platform::Utf8ToAnsi(PictureFile("b.bmp", 0x0000FF, true)));
    popups.Choose("Changer l'image de fond");
    RightClick(screen->ImageFont, 300, 300);
    // The new copy replaces the old one under the same number: Image_1.bmp is gone and Image_1.jpg
    // stands, with the record's path following.
    EXPECT_EQ(Images(), (std::set<std::string>{"Image_1.jpg"}));
    EXPECT_EQ(screen->Record().BackgroundPath(), "Images\\Image_1.jpg");

    // Two files dropped together are refused, and so is one file that cannot be read as a picture;
    // after both the stored path is unchanged.
    boxes.Answer(IDOK);
    DropFiles(screen, {PictureFile("c.bmp", 0, false), PictureFile("d.bmp", 0, false)});
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Une unique image est acceptée ! ! !\nOpération Interrompue !");
    const std::string text = (dir.Path() / "photos" / "note.jpg").string();
    std::ofstream(text) << "not a picture";
    boxes.Answer(IDOK);
    DropFiles(screen, {text});
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Format non supporté ,\nOpération Interrompue !");
    EXPECT_EQ(AnsiToUtf8(main->StatusBar->Panels()->Items(1)->Text()), "Chargement de l'image échoué");
    EXPECT_EQ(screen->Record().BackgroundPath(), "Images\\Image_1.jpg");

    // A single readable drop replaces the copy again, and only the two refusals asked anything.
    DropFiles(screen, {PictureFile("e.bmp", 0xFF0000, false)});
    EXPECT_EQ(Images(), (std::set<std::string>{"Image_1.bmp"}));
    EXPECT_EQ(screen->Record().BackgroundPath(), "Images\\Image_1.bmp");
    EXPECT_EQ(boxes.Asked().size(), 2u);
}

TEST_F(PhotoScreens, ABackgroundGivenToAScreenWithoutOneShowsAtOnce)
{
    OpenOverview();
    auto* screen = NewScreen("");
    // With no background the picture control shares nothing until a dropped picture loads.
    EXPECT_FALSE(screen->ImageFont->SharesPicture());
    DropFiles(screen, {PictureFile("e.jpg", 0xFF0000, true)});
    EXPECT_TRUE(screen->ImageFont->SharesPicture());
    EXPECT_EQ(screen->ImageFont->Picture()->Width(), 760); // drawn once at the screen's size
    EXPECT_EQ(Images(), (std::set<std::string>{"Image_1.jpg"}));
}

TEST_F(PhotoScreens, RemovingScreensFromTheOverview)
{
    // removed is the thumbnail removed, names the screens left in slot order, images the copies
    // left; removing the first of A (BMP), B (JPEG) and C (BMP) leaves B and C in slots 0 and 1
    // with copies renumbered Image_1.jpg and Image_2.bmp.
    struct Case {
        const char* name;
        int removed; // -1: all
        std::vector<std::string> names;
        std::set<std::string> images;
    };
    const Case table[] = {
        {"the first", 0, {"B", "C"}, {"Image_1.jpg", "Image_2.bmp"}},
        {"a middle one", 1, {"A", "C"}, {"Image_1.bmp", "Image_2.bmp"}},
        {"the last", 2, {"A", "B"}, {"Image_1.bmp", "Image_2.jpg"}},
        {"all", -1, {}, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty buffer, no Images folder and no page_perso.log.
        core::PhotoScreenBuffer.fill(0);
        fs::remove_all(dir.Path() / "Images");
        fs::remove(dir.File("page_perso.log"));
        OpenOverview();
        for (auto [name, jpeg] : {std::pair{"A", false}, {"B", true}, {"C", false}}) {
            NewScreen(PictureFile(std::string(name) + ".x", 0x203040, jpeg))->NomPage->SetText(name);
            CloseScreen();
        }
        // A dialog has moved the current directory meanwhile.
        platform::SetCurrentDir((dir.Path() / "photos").string());
        // "Cet écran" on a thumbnail removes that screen at once; "Tous les écrans", chosen on the
        // scroll box, asks first.
        if (c.removed >= 0) {
            popups.Choose(platform::Utf8ToAnsi("Retirer/Cet écran"));
            RightClick(Overview()->Thumbnail(c.removed), 20, 20);
        } else {
            boxes.Answer(IDYES);
            popups.Choose(platform::Utf8ToAnsi("Retirer/Tous les écrans"));
            RightClick(Overview()->ScrollBox1, 900, 600);
        }
        EXPECT_EQ(Images(), c.images);
        EXPECT_EQ(Overview()->ScreenCount(), int(c.names.size()));
        for (std::size_t s = 0; s < c.names.size(); ++s)
            EXPECT_EQ(AnsiToUtf8(core::ScreenRecord(int(s)).Name()), c.names[s]);
        // The file keeps its full kPhotoScreenBufferSize after removal, and no page_perso.log
        // lands in the moved current directory.
        EXPECT_EQ(FileBytes().size(), core::kPhotoScreenBufferSize);
        EXPECT_FALSE(fs::exists(dir.Path() / "photos" / "page_perso.log"));
        // The current directory is restored and the overview closed before the next case opens it
        // again.
        platform::SetCurrentDir(dir.Path().string());
        Overview()->Close();
        platform::Application->ProcessMessages();
    }
}

TEST_F(PhotoScreens, AMissingPictureOffersToRemoveTheScreenItNames)
{
    for (int s = 0; s < 3; ++s)
        core::InitNewScreenRecord(s, s + 1);
    // Both paths fail to load, the second because it points outside Images.
    core::ScreenRecord(0).SetBackgroundPath("Images\\Image_1.jpg"); // missing
    core::ScreenRecord(1).SetBackgroundPath("..\\..\\etc\\passwd"); // outside Images: missing
    core::ScreenRecord(2).SetName("Reste");
    ASSERT_TRUE(core::WritePhotoScreenFile());
    core::PhotoScreenBuffer.fill(0);
    // Each missing picture asks whether to remove its screen; two yeses remove both, and "Reste"
    // moves to slot 0.
    boxes.Answer(IDYES).Answer(IDYES);
    OpenOverview();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(AnsiToUtf8(boxes.Asked()[1].Text), "Impossible de charger l'image ..\\..\\etc\\passwd. Celle-ci a pu "
                                                 "être supprimée. Voulez-vous supprimer l'écran associé ?");
    EXPECT_EQ(AnsiToUtf8(boxes.Asked()[0].Caption), "Veltrix");
    EXPECT_EQ(Overview()->ScreenCount(), 1);
    EXPECT_EQ(core::ScreenRecord(0).Name(), "Reste");
}

// A user without the screens' edit right (bit 0) but with their pages
// (bit 1) opens a screen that was made and locked by one who had it: the
// picture's menu, the caption colours, a dropped picture and the
// overview's "Retirer" change nothing, and nothing is offered that would.
TEST_F(PhotoScreens, WithoutTheEditRightNoScreenChanges)
{
    OpenOverview();
    auto* screen = NewScreen(PictureFile("a.bmp", 0x00FF00, false));
    Place(screen, "therm11", 0, 100, 100);
    Place(screen, "BC_OFF", 1, 300, 100);
    Click(screen->Ver);
    ASSERT_TRUE(screen->Record().Locked());
    CloseScreen();
    const std::vector<std::uint8_t> file = FileBytes();
    const std::set<std::string> images = Images();
    ASSERT_EQ(images, (std::set<std::string>{"Image_1.bmp"}));

    // Bit 1 only: the screens' pages without their edit right.
    core::CurrentRights.Screens = 0x02;
    boxes.Clear();
    const std::size_t dialogs = boxes.Dialogs().size();
    Click(Overview()->Thumbnail(0), 20, 20);
    screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Record().Locked());
    // The stored lock shows and Ver is disabled, so it cannot be undone here.
    EXPECT_FALSE(screen->Ver->Enabled());

    for (const char* item : {"Retirer toutes les images", "Changer l'image de fond"}) {
        SCOPED_TRACE(item);
        popups.Choose(platform::Utf8ToAnsi(item));
        RightClick(screen->ImageFont, 500, 500);
        // Both items appear in parentheses, and choosing one changes nothing.
        EXPECT_EQ(popups.Last().Lines(),
                  (std::vector<std::string>{"(Retirer toutes les images)", "(Changer l'image de fond)"}));
    }
    // No colour menu on a caption: a popup shown here would fail the test.
    const std::size_t popupsShown = popups.Shown().size();
    RightClick(dynamic_cast<platform::TControl*>(screen->FindComponent("LabelTemp9")), 4, 4);
    EXPECT_EQ(popups.Shown().size(), popupsShown);
    // A dropped picture is ignored: the two icons and the background path stay.
    DropFiles(screen, {PictureFile("e.bmp", 0xFF0000, false)});
    EXPECT_EQ(screen->Record().IconCount(), 2);
    EXPECT_EQ(screen->Record().BackgroundPath(), "Images\\Image_1.bmp");
    CloseScreen();

    for (const char* item : {"Retirer/Cet écran", "Retirer/Tous les écrans"}) {
        SCOPED_TRACE(item);
        popups.Choose(platform::Utf8ToAnsi(item));
        RightClick(Overview()->Thumbnail(0), 20, 20);
        // The overview's "Retirer" submenu shows both items in parentheses too.
        EXPECT_EQ(popups.Last().Lines(), (std::vector<std::string>{"Retirer >", platform::Utf8ToAnsi("  (Cet écran)"),
                                                                   platform::Utf8ToAnsi("  (Tous les écrans)")}));
    }
    // Neither a question nor a picture dialog came: nothing was on its way.
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(boxes.Dialogs().size(), dialogs);
    EXPECT_EQ(Overview()->ScreenCount(), 1);
    // The file and the copies are exactly as they were before this user opened the screen.
    EXPECT_EQ(FileBytes(), file);
    EXPECT_EQ(Images(), images);
}

// A user without the edit right sees an unlocked screen locked, and only
// sees it so: closing it writes the screen as it was, and the installer
// finds it open to editing again.
TEST_F(PhotoScreens, AViewerWithoutTheEditRightLeavesTheLockAsStored)
{
    OpenOverview();
    auto* screen = NewScreen("");
    Place(screen, "therm11", 0, 100, 100);
    ASSERT_FALSE(screen->Ver->Checked());
    CloseScreen();
    const std::vector<std::uint8_t> file = FileBytes();
    // The screen is stored unlocked: byte 184 is 0.
    ASSERT_EQ(RecordBytes(0).at(184), 0);

    // Each user as the overview opens it for him: what the screen shows,
    // and the file once it has closed.
    for (const bool mayEdit : {false, true}) {
        SCOPED_TRACE(mayEdit ? "with the edit right" : "without it");
        core::CurrentRights.Screens = mayEdit ? 0x03 : 0x02;
        Click(Overview()->Thumbnail(0), 20, 20);
        screen = Screen();
        ASSERT_NE(screen, nullptr);
        // Without the right, Ver shows checked and disabled and the library is hidden, yet the
        // record stays unlocked and the file is unchanged after closing; with it, Ver is unchecked
        // and enabled.
        EXPECT_EQ(screen->Ver->Checked(), !mayEdit);
        EXPECT_EQ(screen->Ver->Enabled(), mayEdit);
        EXPECT_EQ(screen->biblio1->Visible(), mayEdit);
        EXPECT_FALSE(screen->Record().Locked());
        CloseScreen();
        EXPECT_EQ(FileBytes(), file);
    }
}

// The value captions draw their text and nothing else: while editing, no
// white box stands under the thermometers and the anemometer or after the
// "/" beside a technical input's LED; each keeps its size, so that it can
// still be right-clicked for its colour.
TEST_F(PhotoScreens, ValueCaptionsDrawNoBoxOfTheirOwn)
{
    OpenOverview();
    // The 640 × 480 picture is a colour that is neither white nor black, so any white pixel in a
    // caption's box comes from a box drawn under it and any black pixel from its text.
    auto* screen = NewScreen(PictureFile("wall.bmp", 0x6080A0, false, 640, 480));
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* element;
        int row;
        const char* caption;
        int x, y;
    } placed[] = {
        {"LED_INV", 0, "Labelauto1", 40, 60},
        {"ETAT_COMF", 0, "LabelTemp1", 200, 60},
        {"therm11", 0, "LabelTemp9", 360, 60},
        {"Gir", 0, "Vit_Vent", 520, 60},
    };
    for (const auto& p : placed)
        Place(screen, p.element, p.row, p.x, p.y);
    Application->ProcessMessages();
    main->Host()->PaintNow();
    const QImage shot = main->Host()->Render();
    // The rendered window is saved as a PNG; the checks below use only the image in memory.
    testkit::SavePng(shot, "photo_screens_editing_captions.png");
    for (const auto& p : placed) {
        SCOPED_TRACE(p.caption);
        auto* caption = dynamic_cast<platform::TLabel*>(screen->FindComponent(p.caption));
        ASSERT_NE(caption, nullptr);
        ASSERT_TRUE(caption->Visible());
        EXPECT_GE(caption->Width(), 40) << "too small to be right-clicked";
        const platform::TPoint at = caption->ClientToScreen({0, 0});
        // The caption's screen point, less the main window's position, gives its place in the
        // rendered image.
        const int left = at.X - main->Left(), top = at.Y - main->Top();
        const platform::TRect box = platform::Rect(left, top, left + caption->Width(), top + caption->Height());
        EXPECT_EQ(testkit::CountRgb(shot, 0xFFFFFF, box), 0) << "a white box on the picture";
        const int ink = testkit::CountRgb(shot, 0x000000, box);
        // An empty caption must draw no black at all; one with text must draw some.
        if (caption->Caption().empty())
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 0) << "its text is drawn";
    }
}

} // namespace

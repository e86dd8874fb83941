// Renders of the photo screens, for people to look at (written under the
// build tree's renders/ folder): the overview with twelve screens, a screen
// being edited, and a screen live with an icon of every kind, also as a real
// X display shows it.
#include "LiveScreen.h"

#include "supervision/Exploitation.h"
#include "testkit/gui/OffscreenWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace screenstest;
using namespace platform;

// A picture that reads as a photograph of a room: a floor, a wall, a window
// and a door, in the colours of screen n.
std::string Room(PhotoScreensRig& rig, int n, const std::string& path)
{
    TBitmap b;
    b.SetPixelFormat(TPixelFormat::pf24bit);
    b.SetSize(640, 480);
    TCanvas* c = b.Canvas();
    const TColor walls[] = {0xD8E8F0, 0xC8D8E0, 0xE0F0E8, 0xF0E0D0, 0xE8E0F0, 0xD0E0D0};
    c->Brush()->SetColor(walls[n % 6]);
    c->FillRect(Rect(0, 0, 640, 340));
    c->Brush()->SetColor(0x305070 + 0x101010 * (n % 4));
    c->FillRect(Rect(0, 340, 640, 480));
    c->Brush()->SetColor(0xF0C890);
    c->Rectangle(80 + 20 * (n % 3), 80, 300, 260);
    c->Pen()->SetColor(0xFFFFFF);
    c->MoveTo(190, 80), c->LineTo(190, 260);
    c->Brush()->SetColor(0x204080);
    c->Rectangle(420, 120, 540, 340);
    (void)rig;
    b.SaveToFile(Utf8ToAnsi(path));
    return path;
}

class PhotoScreensGallery : public PhotoScreensLive {
protected:
    std::string RoomFile(int n)
    {
        return Room(*this, n, (dir.Path() / "photos" / ("room" + std::to_string(n) + ".bmp")).string());
    }

    // The screen with an icon of every kind over a room, opened live; once
    // every icon shows its state and two lines came, the scrolling line is
    // half way through a pass.
    screens::TForm_Ecran_Perso* OpenLiveScreen(testkit::EngagedSupervision& live)
    {
        PrepareImage();
        SetPages(live.rig.peer);
        WriteScreen();
        // Its background, as a copy the screen would have made.
        std::filesystem::create_directory(dir.Path() / "Images");
        Room(*this, 2, (dir.Path() / "Images" / "Image_1.bmp").string());
        core::ReadPhotoScreenFile();
        core::ScreenRecord(0).SetBackgroundPath("Images\\Image_1.bmp");
        EXPECT_TRUE(core::WritePhotoScreenFile());
        core::PhotoScreenBuffer.fill(0);
        OpenOverview();
        Click(Overview()->Thumbnail(0), 20, 20);
        auto* screen = Screen();
        if (!screen)
            return nullptr;
        const core::PhotoScreenRecord r = screen->Record();
        EXPECT_TRUE(live.rig.RunUntil(
            [&] {
                Application->ProcessMessages();
                for (std::size_t k = 0; k < std::size(kIcons); ++k)
                    if (r.Item(int(k)).CurrentState() != kIcons[k].state)
                        return false;
                return screen->Lines().All().size() >= 2;
            },
            20'000));
        EXPECT_TRUE(live.rig.RunUntil([&] { return screen->TextDeroulant->Step() >= 25; }, 1000));
        return screen;
    }
};

TEST_F(PhotoScreensGallery, OverviewWithTwelveScreens)
{
    const char* names[] = {"Salon",  "Cuisine",  "Chambre 1", "Chambre 2", "Bureau", "Garage",
                           "Entrée", "Sous-sol", "Jardin",    "Terrasse",  "Cave",   "Grenier"};
    OpenOverview();
    for (int s = 0; s < 12; ++s) {
        auto* screen = NewScreen(RoomFile(s));
        ASSERT_NE(screen, nullptr);
        screen->NomPage->SetText(Utf8ToAnsi(names[s]));
        CloseScreen();
    }
    EXPECT_EQ(Overview()->ScreenCount(), 12);
    Render("photo_screens_overview.png");
}

TEST_F(PhotoScreensGallery, AScreenBeingEdited)
{
    core::ConfigurationImage[core::kOutputKindBase + 5] = 3;
    core::ConfigurationImage[core::kOutputKindBase + 6] = 4;
    OpenOverview();
    NewScreen(RoomFile(0))->NomPage->SetText("Salon");
    CloseScreen();
    auto* screen = NewScreen(RoomFile(1));
    screen->NomPage->SetText("Cuisine");
    const char* elements[] = {"PERS_OFF", "LAMPE_OFF", "BC_OFF",  "GACHE_OFF", "ECS_OFF", "PRISE_OFF", "GR_EN",
                              "LED_INV",  "ETAT_COMF", "SOLEIL1", "Scenario",  "therm11", "UV",        "Gir"};
    for (int k = 0; k < 14; ++k)
        Place(screen, elements[k], k == 0 ? 4 : 0, 40 + 100 * (k % 7), 60 + 230 * (k / 7));
    // An element armed, its relation list open.
    Click(dynamic_cast<TControl*>(screen->biblio1->FindComponent("GR_EN")));
    MoveTo(screen->Icon(0), 10, 10);
    Render("photo_screens_editing.png");
}

TEST_F(PhotoScreensGallery, AScreenLiveWithEveryIconKind)
{
    testkit::EngagedSupervision live(main);
    ASSERT_NE(OpenLiveScreen(live), nullptr);
    Render("photo_screens_live.png");
}

// The live screen on a real X display (scripts/xvfb-screenshot.sh; skipped
// elsewhere): the screen itself is captured twice, a fifth of a second
// apart with nothing but the clock going on, and the scrolling line has
// moved on it.
TEST_F(PhotoScreensGallery, AScreenLiveOnTheScreenGallery)
{
    const char* display = std::getenv("DISPLAY");
    if (QGuiApplication::platformName() != "xcb" || !display || !*display)
        GTEST_SKIP() << "needs an X display (scripts/xvfb-screenshot.sh)";
    testkit::EngagedSupervision live(main);
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    auto* screen = OpenLiveScreen(live);
    ASSERT_NE(screen, nullptr);
    const auto shot = [&] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 1054, 734);
    };
    const auto run = [&](Millis ms) {
        for (Millis t = 0; t < ms; t += 10) {
            live.rig.Step();
            QCoreApplication::processEvents();
        }
    };
    const QImage first = shot();
    run(200);
    const QImage second = shot();
    testkit::SavePng(first, "photo_screens_xvfb_live.png");
    testkit::SavePng(second, "photo_screens_xvfb_live_later.png");
    widgets::TVWKScrollText* text = screen->TextDeroulant;
    const TPoint at = text->ClientToScreen({0, 0});
    const QRect box(at.X - main->Left(), at.Y - main->Top(), text->Width(), text->Height());
    EXPECT_NE(first.copy(box), second.copy(box)) << "the line moved on the screen";
}

} // namespace

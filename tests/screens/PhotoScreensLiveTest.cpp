// A locked photo screen with an icon of every kind, live with the test
// controller over TCP loopback: the supervision form, fed the controller's
// status pages in display mode 9, hands each live state to the screen
// through the overview; the icons' clicks reach the controller as frames.
#include "LiveScreen.h"

#include "core/supervision/RequestFrames.h"
#include "platform/sys/Clock.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "supervision/Exploitation.h"
#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/HostPaints.h"
#include "testkit/gui/OffscreenWindow.h"
#include "widgets/vwk/controls/VWKScrollText.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace screenstest;
using platform::AnsiToUtf8;

TEST_F(PhotoScreensLive, EveryIconFollowsThePagesAndItsClicksReachTheController)
{
    testkit::EngagedSupervision live(main);
    PrepareImage();
    SetPages(live.rig.peer);
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Record().Locked());
    EXPECT_TRUE(screen->TextDeroulant->Visible());
    EXPECT_FALSE(screen->biblio1->Visible());
    EXPECT_EQ(core::DisplayMode, 9);

    const core::PhotoScreenRecord r = screen->Record();
    auto followed = [&] {
        for (std::size_t k = 0; k < std::size(kIcons); ++k)
            if (r.Item(int(k)).CurrentState() != kIcons[k].state)
                return false;
        return screen->Lines().All().size() >= 1;
    };
    ASSERT_TRUE(live.rig.RunUntil(
        [&] {
            platform::Application->ProcessMessages();
            return followed();
        },
        20'000));
    for (std::size_t k = 0; k < std::size(kIcons); ++k)
        EXPECT_EQ(r.Item(int(k)).CurrentState(), kIcons[k].state) << k;
    // The icon shows the picture of its state.
    platform::TBitmap lampOn;
    ASSERT_TRUE(resources::LoadProgramPicture(&lampOn, "IMG_PP_LAMPE_ON"));
    EXPECT_EQ(testkit::PixelsOf(*screen->Icon(1)->Picture()->Bitmap(), platform::Rect(0, 0, 36, 36)),
              testkit::PixelsOf(lampOn, platform::Rect(0, 0, 36, 36)));
    auto* gauge = dynamic_cast<platform::TGauge*>(screen->FindComponent("CGauge1"));
    EXPECT_TRUE(gauge->Visible());
    EXPECT_EQ(gauge->Progress(), 0x210);
    EXPECT_EQ(gauge->MaxValue(), 1023);
    auto* zone = dynamic_cast<platform::TLabel*>(screen->FindComponent("LabelTemp2"));
    EXPECT_TRUE(zone->Visible());
    EXPECT_FALSE(zone->Caption().empty());
    EXPECT_FALSE(dynamic_cast<platform::TLabel*>(screen->FindComponent("LabelTemp9"))->Caption().empty());
    EXPECT_TRUE(screen->gaugeCell->Visible());
    EXPECT_TRUE(screen->UV->Visible());
    EXPECT_TRUE(screen->Boussole->Visible());
    EXPECT_FALSE(screen->Icon(12)->Visible());
    EXPECT_FALSE(screen->Vit_Vent->Caption().empty());
    EXPECT_EQ(screen->Select_Scenario->ItemIndex(), 5);
    EXPECT_EQ(AnsiToUtf8(screen->Lines().All().front()).rfind("1° : Badge ", 0), 0u);

    // The lamp, shown on, asks for "Auto OFF" on output 7: byte 20 of the
    // output-states frame.
    std::vector<std::uint8_t> outputs(core::kOutputStatesSize + 1, 0);
    outputs[0] = core::ReqOutputStates;
    outputs[1 + 20] = 0x01;
    const auto sent = [&](const std::vector<std::uint8_t>& frame) {
        return std::find(live.rig.peer.requests.begin(), live.rig.peer.requests.end(), suptest::Frame(frame)) !=
               live.rig.peer.requests.end();
    };
    Click(screen->Icon(1));
    EXPECT_TRUE(live.rig.RunUntil([&] { return sent(outputs); }, 5000));
    // The group toggles through the general command.
    const std::size_t before = live.rig.peer.requests.size();
    Click(screen->Icon(5));
    EXPECT_TRUE(live.rig.RunUntil(
        [&] {
            for (std::size_t i = before; i < live.rig.peer.requests.size(); ++i) {
                const auto& q = live.rig.peer.requests[i];
                if (q.size() > 3 && q[2] == core::ReqGeneralCommand && q[3] == 0x04)
                    return true;
            }
            return false;
        },
        5000));

    // The list window holds every line.
    DoubleClick(screen->TextDeroulant, 10, 10);
    ASSERT_NE(screens::SouvenirPerso, nullptr);
    EXPECT_EQ(AnsiToUtf8(screens::SouvenirPerso->Caption()), "Liste des trames radio ");
    EXPECT_EQ(screens::SouvenirPerso->souvenir->Lines()->Count(), screen->Memo1->Lines()->Count());
    EXPECT_EQ(std::size_t(screen->Memo1->Lines()->Count()), screen->Lines().All().size());

    // Unlocked, a click sends nothing.
    Click(screen->Ver);
    EXPECT_FALSE(screen->Record().Locked());
    const std::size_t quiet = live.rig.peer.requests.size();
    Click(screen->Icon(1));
    live.rig.Run(2000);
    for (std::size_t i = quiet; i < live.rig.peer.requests.size(); ++i)
        EXPECT_NE(live.rig.peer.requests[i][2], core::ReqOutputStates);
}

// An unlocked screen opened while engaged shows locked and its icons
// command, whether or not the user may edit; showing it so stores nothing.
TEST_F(PhotoScreensLive, AnUnlockedScreenOperatesLiveAndStaysUnlocked)
{
    testkit::EngagedSupervision live(main);
    PrepareImage();
    SetPages(live.rig.peer);
    WriteScreen(false);
    auto* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    std::vector<std::uint8_t> outputs(core::kOutputStatesSize + 1, 0);
    outputs[0] = core::ReqOutputStates;
    outputs[1 + 20] = 0x01;
    for (const std::uint8_t rights : {0x02, 0x03}) {
        SCOPED_TRACE(rights == 0x02 ? "without the edit right" : "with it");
        core::CurrentRights.Screens = rights;
        Click(overview->Thumbnail(0), 20, 20);
        auto* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->Ver->Checked());
        EXPECT_FALSE(screen->biblio1->Visible());
        EXPECT_FALSE(screen->Record().Locked());
        // The lamp, once the pages show it on, asks for "Auto OFF" on output 7.
        ASSERT_TRUE(live.rig.RunUntil(
            [&] {
                platform::Application->ProcessMessages();
                return screen->Record().Item(1).CurrentState() == 1;
            },
            20'000));
        const auto before = std::ptrdiff_t(live.rig.peer.requests.size());
        Click(screen->Icon(1));
        EXPECT_TRUE(live.rig.RunUntil(
            [&] {
                const auto& sent = live.rig.peer.requests;
                return std::find(sent.begin() + before, sent.end(), suptest::Frame(outputs)) != sent.end();
            },
            5000));
        CloseScreen();
        EXPECT_EQ(RecordBytes(0).at(184), 0);
    }
}

TEST_F(PhotoScreensLive, TheZoneMenuTicksTheZonesModeAndTheSeasonAndPostsTheChoice)
{
    testkit::EngagedSupervision live(main);
    auto* form = supervision::Form_Exploitation;
    PrepareImage();
    SetPages(live.rig.peer);
    live.rig.peer.pages[0][22] = 0x05 | 2 << 3; // zone 2: cycle 3
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(live.rig.RunUntil([&] { return core::Supervision.StatusPages.Page1[22] == (0x05 | 2 << 3); }, 20'000));
    dynamic_cast<widgets::TVWKRadioButton*>(form->FindComponent("Ete_Gen"))->SetChecked(true);

    popups.Choose("Cycle/Cycle 1");
    Click(screen->Icon(7));
    ASSERT_EQ(popups.Shown().size(), 1u);
    const auto lines = popups.Last().Lines();

    EXPECT_NE(std::find(lines.begin(), lines.end(), "  * Cycle 3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  * " + platform::Utf8ToAnsi("Eté")), lines.end());
    EXPECT_EQ(core::Supervision.CommandBlock.ZoneDerogation[1] & 0x7F, 5);

    // The season goes through the supervision's own button, the last choice
    // winning, even when that button is checked already.
    for (int round = 0; round < 2; ++round) {
        core::Supervision.CommandBlock.Season = 0;
        popups.Choose("Pour toutes les Zones/Hiver");
        Click(screen->Icon(7));
        EXPECT_EQ(core::Supervision.CommandBlock.Season, 1) << round;
    }
}

// The scrolling line is a raised frame of pale green with bold italic teal
// text, and a pass through it takes half a second (its 51 ticks of "1 ms"
// are window timers of 10 ms at least), slow enough to be read: each line
// the controller reports (about one a second) is seen whole, in those
// colours, within a second of its arrival, and between lines the text goes
// on round.
TEST_F(PhotoScreensLive, EachNewScrollingLineIsSeenWholeWithinASecondInTheBoxColours)
{
    testkit::EngagedSupervision live(main);
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    widgets::TVWKScrollText* text = screen->TextDeroulant;
    ASSERT_TRUE(text->Visible());
    EXPECT_EQ(text->ThreadPriority(), widgets::tpIdle);
    EXPECT_FALSE(text->GetBool(0)) << "MakeVisible";
    EXPECT_EQ(text->Bevel()->Mode(), widgets::bmCustom);
    EXPECT_EQ(text->Bevel()->StyleOuter(), widgets::bvFrameRaised);
    EXPECT_EQ(text->Bevel()->StyleInner(), widgets::bvLowered);
    EXPECT_EQ(text->Bevel()->WidthOuter() + text->Bevel()->WidthInner(), 4);
    EXPECT_EQ(platform::AnsiToUtf8(text->Font()->Name()), "Lucida Sans Unicode");
    EXPECT_EQ(text->Font()->Height(), -11);
    EXPECT_EQ(text->Font()->Style(), (platform::TFontStyles{platform::fsBold, platform::fsItalic}));

    const platform::TRect inner = text->BeveledRect();
    const platform::TPoint at = text->ClientToScreen({inner.Left, inner.Top});
    const auto newestTop = [&] {
        return text->TextOrigin(text->Step()).Y + (text->Lines()->Count() - 1) * text->LineHeight();
    };
    const auto newestWhole = [&] {
        return text->GetBool(1) && newestTop() >= 0 && newestTop() + text->LineHeight() <= inner.Height();
    };
    // The lengths of whole passes: from a pass's first frame to the next
    // one's, unless a new line started the text again from the bottom.
    std::vector<platform::Millis> passes;
    std::optional<platform::Millis> passStart;
    text->OnScroll = [&](platform::TObject*) {
        if (text->Step() == 0) {
            passStart.reset();
        } else if (text->Step() == 1) {
            if (passStart)
                passes.push_back(platform::Clock::Now() - *passStart);
            passStart = platform::Clock::Now();
        }
    };
    constexpr unsigned kPaleGreen = 0xBBEABD, kTeal = 0x008080;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const platform::Millis arrival = platform::Clock::Now();
        screen->refreshExploitPage(0, 0, platform::AnsiString("Trame radio ") + std::to_string(n),
                                   core::NotifyScrollingLine);
        EXPECT_EQ(text->Lines()->Strings(text->Lines()->Count() - 1),
                  std::to_string(n) + platform::Utf8ToAnsi("° : Trame radio ") + std::to_string(n));
        ASSERT_TRUE(live.rig.RunUntil(newestWhole, 1000));
        const platform::Millis seen = platform::Clock::Now() - arrival;
        EXPECT_LE(seen, 1000);

        // The newest line's row as the screen shows it: teal letters on
        // the box's green, nothing else.
        platform::Application->ProcessMessages();
        main->Host()->PaintNow();
        const QImage shot = main->Host()->Render();
        const platform::TRect row =
            platform::Rect(at.X - main->Left(), at.Y - main->Top() + newestTop(), at.X - main->Left() + inner.Width(),
                           at.Y - main->Top() + newestTop() + text->LineHeight());
        const int teal = testkit::CountRgb(shot, kTeal, row);
        EXPECT_GT(teal, 20);
        EXPECT_EQ(teal + testkit::CountRgb(shot, kPaleGreen, row), row.Width() * row.Height());

        passes.clear();
        live.rig.Run(1000 - seen);
        EXPECT_FALSE(passes.empty()) << "the text goes on round between lines";
        for (const platform::Millis pass : passes)
            EXPECT_GE(pass, 500);
    }
    EXPECT_EQ(text->Lines()->Count(), 5);
    text->OnScroll = nullptr;
}

// A live screen paints only what changes: while it is shown, the scrolling
// box's steps reach the screen each by itself, the box drawing outside any
// paint with nothing else to carry its steps, and only the few icons the
// status pages set again paint besides; once the user has gone to another
// page, the screen, still open and scrolling behind it, shows nothing
// through it.
TEST_F(PhotoScreensLive, ALiveScreenPaintsOnlyItsScrollingBoxAndNothingOnceLeft)
{
    testkit::EngagedSupervision live(main);
    PrepareImage();
    SetPages(live.rig.peer);
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    widgets::TVWKScrollText* text = screen->TextDeroulant;
    // The message loop as the program runs it: Qt's events between the
    // clock's 10 ms steps, the host painting when Qt asks.
    const auto run = [&](platform::Millis ms) {
        for (platform::Millis t = 0; t < ms; t += 10) {
            live.rig.Step();
            QCoreApplication::processEvents();
        }
    };
    ASSERT_TRUE(live.rig.RunUntil(
        [&] {
            QCoreApplication::processEvents();
            return !screen->Lines().All().empty();
        },
        20'000));
    run(500);
    ASSERT_TRUE(text->GetBool(1));
    const platform::TRect form = screen->WindowRectInRoot();
    const platform::TRect margins = screen->NonClientMargins();
    const QRect box(form.Left + margins.Left + text->Left(), form.Top + margins.Top + text->Top(), text->Width(),
                    text->Height());
    const long long window = testkit::HostPaints::AreaOf(QRegion(0, 0, main->Width(), main->Height()));

    testkit::HostPaints paints(main->Host());
    const QImage before = main->Host()->Picture().copy(box);
    run(2000);
    EXPECT_NE(main->Host()->Picture().copy(box), before) << "the steps are in the host's picture";
    EXPECT_GE(paints.Covering(box), 190) << "each 10 ms step reaches the screen";
    EXPECT_LT(paints.AreaOutside(box), window / 20);

    SelectPage(shell::TabSet::Utilisation, 0);
    ASSERT_EQ(Screen(), screen) << "the screen stays open behind the page";
    run(500);
    paints.Clear();
    const QImage page = main->Host()->Picture().copy();
    run(2000);
    EXPECT_TRUE(text->GetBool(1)) << "still scrolling behind";
    EXPECT_LT(paints.Area(), window / 20);
    EXPECT_EQ(main->Host()->Picture(), page) << "nothing of the screen shows through the page";
}

// The screen's feed is the program's own wiring whichever comes first: the
// supervision form, made after the overview and its screen, feeds the
// status pages to the screen through itself.
TEST_F(PhotoScreensLive, TheSupervisionFormMadeAfterTheScreenFeedsIt)
{
    testkit::EngagedSupervision live(main, testkit::EngagedSupervision::Form::Later);
    PrepareImage();
    SetPages(live.rig.peer);
    auto* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    live.MakeForm();
    auto* form = supervision::Form_Exploitation;
    EXPECT_EQ(form->Engine->Sinks.photos, static_cast<core::PhotoScreenFeed*>(form));
    EXPECT_EQ(form->Engine->Sinks.display, static_cast<core::SupervisionDisplay*>(form));
    core::DisplayMode = 9;
    const core::PhotoScreenRecord r = screen->Record();
    ASSERT_TRUE(live.rig.RunUntil(
        [&] {
            platform::Application->ProcessMessages();
            for (std::size_t k = 0; k < std::size(kIcons); ++k)
                if (r.Item(int(k)).CurrentState() != kIcons[k].state)
                    return false;
            return true;
        },
        20'000));
}

} // namespace

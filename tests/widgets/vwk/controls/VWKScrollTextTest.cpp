// The scrolling text: bold markers, where the text stands at each step,
// the passes of each scroll style and their pace on the virtual clock,
// starting and stopping, the transparent background taken from our own
// window, and the photo screen's description read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKScrollText.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The rig places a 120 x 74 scrolling text at (10,10) in a lime 200 x 100 window with three lines,
// a 10 ms interval and 50 steps, and renders it once offscreen before any case runs.
struct VWKScrollTextRig {
    VWKScrollTextRig()
    {
        win.SetColor(clLime);
        win.SetBounds(0, 0, 200, 100);
        t = new TVWKScrollText(&win);
        t->SetParent(&win);
        t->SetBounds(10, 10, 120, 74);
        t->Lines()->Clear();
        for (const char* l : {"Alarme zone 1", "Porte ouverte", "Secteur absent"})
            t->Lines()->Add(l);
        t->SetInterval(10);
        t->SetSteps(50);
        // Frames: a repaint between two ticks shows the same frame again.
        t->OnScroll = [this](TObject*) {
            // Only a change of step is pushed, so steps lists the frames shown in order, each
            // once, however many paints happen between ticks.
            if (steps.empty() || steps.back() != t->Step())
                steps.push_back(t->Step());
        };
        t->OnStart = [this](TObject*) { log.push_back("start"); };
        t->OnStop = [this](TObject*) { log.push_back("stop"); };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // Each tick advances the virtual clock by the rig's 10 ms interval, so one tick moves the text
    // by one step.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            clock.Advance(10);
    }
    // The clock is declared first, so it exists before the window and the control whose timers run
    // on it, and it is destroyed after them.
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TVWKScrollText* t;
    std::vector<int> steps;
    std::vector<std::string> log;
    // Declared last, the offscreen view is destroyed first, before the window it renders.
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

using Pieces = std::vector<std::pair<AnsiString, bool>>;

} // namespace

TEST(VWKScrollText, ConstructedWithItsDefaults)
{
    TVWKScrollText t(nullptr);
    EXPECT_EQ(t.Width(), 200);
    EXPECT_EQ(t.Height(), 20);
    ASSERT_EQ(t.Lines()->Count(), 1);
    EXPECT_EQ(t.Lines()->Strings(0), "TVWKScrollText");
    EXPECT_FALSE(t.GetBool(2)) << "opaque";
    EXPECT_TRUE(t.GetBool(0));
    EXPECT_EQ(t.Interval(), 100);
    EXPECT_EQ(t.Steps(), 100);
    // The timer exists from construction but is disabled: nothing scrolls until Execute or
    // SetBool(1, true) starts it, as the later cases do.
    EXPECT_NE(t.NormalTimer(), nullptr);
    EXPECT_FALSE(t.NormalTimer()->Enabled());
}

TEST(VWKScrollText, BoldMarkersSplitLinesAndCarryOver)
{
    struct Row {
        const char* line;
        bool boldIn;
        Pieces pieces;
        bool boldOut;
    };
    // Each row passes a line and the bold state left by the line before; VWKScrollTextPieces
    // splits at <b> and </b>, drops empty pieces and updates the state by reference, so
    // "ouvert<b>" gives one plain piece and leaves bold set for "suite", while the unfinished
    // "a</b" is not a marker and stays text.
    const Row rows[] = {
        {"un<b>deux</b>trois", false, {{"un", false}, {"deux", true}, {"trois", false}}, false},
        {"ouvert<b>", false, {{"ouvert", false}}, true},
        {"suite", true, {{"suite", true}}, true},
        {"</b><b>x</b>", false, {{"x", true}}, false},
        {"a</b", false, {{"a</b", false}}, false},
        {"", true, {}, true},
    };
    for (const Row& r : rows) {
        bool bold = r.boldIn;
        EXPECT_EQ(VWKScrollTextPieces(r.line, bold), r.pieces) << r.line;
        EXPECT_EQ(bold, r.boldOut) << r.line;
    }
}

TEST(VWKScrollText, TextEntersAndLeavesTheArea)
{
    VWKScrollTextRig r;
    const int lh = r.t->LineHeight();
    ASSERT_GT(lh, 0);
    // The block's height is the line height times the three lines, with nothing added between
    // them.
    EXPECT_EQ(r.t->TotalHeight(), 3 * lh);
    // Bottom to top in 74 pixels: the first line's top at 74, then at
    // minus the whole height.
    EXPECT_EQ(r.t->TextOrigin(0).Y, 74);
    EXPECT_EQ(r.t->TextOrigin(50).Y, -3 * lh);
    // Midway, step 25 of 50 is half the travel of 74 + 3*lh pixels, rounded, counted back from the
    // end at -3*lh; with lh 13 the travel is 113, half is 56.5, nearbyint gives 56 under the
    // default rounding to even, and the origin is 56 - 39 = 17.
    EXPECT_EQ(r.t->TextOrigin(25).Y, int(std::nearbyint((3 * lh + 74) * 0.5)) - 3 * lh);
    // Right to left, X runs from the area's width 120 down to minus the widest line, and the block
    // is centred vertically, clamped at 0 when taller than the area; with lh 13 it stands at (74 -
    // 39) / 2 = 17.
    r.t->SetDirection(sdRightToLeft);
    EXPECT_EQ(r.t->TextOrigin(0).X, 120);
    EXPECT_EQ(r.t->TextOrigin(50).X, -r.t->WidestWidth());
    EXPECT_EQ(r.t->TextOrigin(0).Y, std::max(0, (74 - 3 * lh) / 2));
}

TEST(VWKScrollText, PassesOfEachStyle)
{
    {
        VWKScrollTextRig r;
        r.t->Execute();
        // Of 53 ticks, the first 51 show steps 1 to 51 and the last two begin the next pass at 1
        // and 2; with the 0 recorded first that is 54 frames, and the loop does not show 0 between
        // passes.
        r.Ticks(53);
        ASSERT_EQ(r.steps.size(), 54u);
        EXPECT_EQ(r.steps[0], 0);
        EXPECT_EQ(r.steps[51], 51) << "frames for steps 1 to 51";
        EXPECT_EQ(r.steps[52], 1) << "then the step returns to 0 and goes on";
        EXPECT_EQ(r.log, std::vector<std::string>{"start"});
    }
    {
        VWKScrollTextRig r;
        // A single pass takes 51 ticks, so of 60 ticks the last 9 add no frame: 52 entries, 0 then
        // 1 to 51, after which the control stops, logs stop, returns to step 0 and clears
        // GetBool(1).
        r.t->SetScrollStyle(ssOnce);
        r.t->Execute();
        r.Ticks(60);
        EXPECT_EQ(r.steps.back(), 51);
        EXPECT_EQ(r.steps.size(), 52u);
        EXPECT_EQ(r.log, (std::vector<std::string>{"start", "stop"}));
        EXPECT_EQ(r.t->Step(), 0);
        EXPECT_FALSE(r.t->GetBool(1));
    }
    {
        VWKScrollTextRig r;
        // After 51 ticks the pass reaches its far end and the default bottom-to-top direction
        // flips; the next tick starts the reverse pass at step 0, with the text just above the
        // area.
        r.t->SetScrollStyle(ssLoopReverse);
        r.t->Execute();
        r.Ticks(51);
        EXPECT_EQ(r.t->Direction(), sdTopToBottom) << "bounces at the far end";
        r.Ticks(1);
        EXPECT_EQ(r.steps.back(), 0);
        EXPECT_EQ(r.t->TextOrigin(0).Y, -r.t->TotalHeight()) << "coming back from above";
    }
}

// A pass is Steps + 1 ticks of the control's timer, whose period its timer
// mode decides: with the photo screen's "1 ms" and 50 steps, the normal
// timer is a window timer of 10 ms at least (half a second a pass), the
// library's pool rounds up to 50 ms, and the high-resolution timer keeps
// 1 ms.
TEST(VWKScrollText, APassTakesItsStepsAtItsTimersPace)
{
    // Each expected pass is 51 ticks times the effective period: 51 x 10 = 510, 51 x 50 = 2550 and
    // 51 x 1 = 51 ms.
    const std::pair<TVWKTimerMode, Millis> modes[] = {{tmNormal, 510}, {tmGlobalTimer, 2550}, {tmHiTimer, 51}};
    for (const auto& [mode, pass] : modes) {
        SCOPED_TRACE(int(mode));
        VWKScrollTextRig r;
        r.t->SetTimerMode(mode);
        r.t->SetInterval(1);
        std::vector<Millis> firstFrames;
        // This replaces the rig's frame recorder: it notes the clock whenever step 1 is shown, and
        // the gap between the first two notes is one full pass.
        r.t->OnScroll = [&](TObject*) {
            if (r.t->Step() == 1)
                firstFrames.push_back(r.clock.Now());
        };
        r.t->Execute();
        // The clock moves 1 ms at a time, so each timer fires on its own period; the 6000 ms bound
        // ends the loop if no second pass comes.
        for (Millis t = 0; t < 6000 && firstFrames.size() < 2; ++t)
            r.clock.Advance(1);
        ASSERT_EQ(firstFrames.size(), 2u);
        EXPECT_EQ(firstFrames[1] - firstFrames[0], pass);
    }
}

TEST(VWKScrollText, StartingAndStopping)
{
    VWKScrollTextRig r;
    r.t->SetSteps(0);
    EXPECT_EQ(r.t->Steps(), 50) << "0 is ignored";
    // SetBool(1, true) starts scrolling and logs start; three ticks give frames 0 to 3, then
    // SetBool(1, false) logs stop and puts the step back to 0.
    r.t->SetBool(1, true);
    EXPECT_TRUE(r.t->GetBool(1));
    r.Ticks(3);
    r.t->SetBool(1, false);
    EXPECT_EQ(r.t->Step(), 0);
    r.Ticks(3);
    EXPECT_EQ(r.steps.size(), 4u) << "no frame after the stop";
    EXPECT_EQ(r.log, (std::vector<std::string>{"start", "stop"}));

    // With no lines Execute does not start; with a line but hidden and GetBool(0) false it still
    // refuses, and GetBool(0) true lets Execute make the control visible and start it.
    r.t->Lines()->Clear();
    r.t->Execute();
    EXPECT_FALSE(r.t->GetBool(1)) << "nothing to show";
    r.t->Lines()->Add("Alarme");
    r.t->SetVisible(false);
    r.t->SetBool(0, false);
    r.t->Execute();
    EXPECT_FALSE(r.t->GetBool(1)) << "hidden and not to be shown";
    r.t->SetBool(0, true);
    r.t->Execute();
    EXPECT_TRUE(r.t->Visible());
    EXPECT_TRUE(r.t->GetBool(1));
}

TEST(VWKScrollText, StoppedShowsOnlyItsBackgroundAndATransparentOneOurWindow)
{
    VWKScrollTextRig r;
    r.t->SetColor(clYellow);
    QImage image = r.shown->Render();
    // At x 70 and y 12 to 75 every sample lies inside the control, which covers 10 to 130 by 10 to
    // 84 in the window, while the text waits below at origin 74.
    for (int y = 12; y < 82; y += 7)
        EXPECT_EQ(testkit::PixelRgb(image, 70, y), 0xFFFF00u) << "the text waits below the area";
    // GetBool(2) true makes the background transparent, so the same samples must read the lime the
    // rig gave the parent window.
    r.t->SetBool(2, true);
    image = r.shown->Render();
    for (int y = 12; y < 82; y += 7)
        EXPECT_EQ(testkit::PixelRgb(image, 70, y), 0x00FF00u) << "the window's own green shows through";
}

TEST(VWKScrollText, PhotoScreenDescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKScrollText>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object TextDeroulant: TVWKScrollText
    Left = 8
    Top = 60
    Width = 180
    Height = 30
    Bevel.StyleInner = bvLowered
    Bevel.StyleOuter = bvFrameRaised
    Bevel.WidthInner = 2
    Bevel.WidthOuter = 2
    Bevel.Mode = bmCustom
    Color = 12446395
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clTeal
    Font.Height = -11
    Font.Name = 'Lucida Sans Unicode'
    Font.Style = [fsBold, fsItalic]
    Interval = 1
    Lines.Strings = (
      'TVWKScrollText')
    MakeVisible = False
    ParentColor = False
    Steps = 50
    ThreadPriority = tpIdle
    Visible = False
  end
end
)";
    TButtonWindow win(nullptr);
    // Reading builds the control inside win under its name; writing back must return the identical
    // text, so every property listed, checked or not, keeps its value, order and format.
    ReadComponentText(text, &win);
    auto* t = dynamic_cast<TVWKScrollText*>(win.FindComponent("TextDeroulant"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Steps(), 50);
    EXPECT_EQ(t->Interval(), 1);
    EXPECT_FALSE(t->GetBool(0));
    // The stream's 12446395 is the decimal form of 0xBDEABB.
    EXPECT_EQ(t->Color(), TColor(0xBDEABB));
    EXPECT_GT(t->LineHeight(), 0) << "measured once loaded";
    EXPECT_EQ(WriteComponentText(&win), text);
}

// The scroll bar as the EIB/KNX page places it: setters and clamping, the
// layout of the arrows and the thumb, the automatic thumb, paging with its
// events while the track is held, dragging, the arrows, the keys, the
// disabled bar, a handler's position kept in range, and the page's
// description read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/gdi/SystemMetrics.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Caret.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKSBar.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The array is indexed by the code's value, so its order has to follow the order of TScrollCode.
const char* CodeName(TScrollCode c)
{
    const char* names[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Position",
                           "Track",  "Top",      "Bottom", "EndScroll"};
    return names[c];
}

// The page's bar: 97 x 17, Position 0, Max 255, set as the page sets them.
struct VWKSBarRig {
    VWKSBarRig()
    {
        win.SetBounds(0, 0, 200, 60);
        bar = new TVWKScrollBar(&win);
        bar->SetParent(&win);
        bar->SetBounds(10, 10, 97, 17);
        bar->SetInteger(2, 0);
        bar->SetInteger(0, 255);
        // Each OnScroll call appends "Name:pos", and Log() joins the entries with spaces.
        bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
            log.push_back(std::string(CodeName(code)) + ":" + std::to_string(pos));
        };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        // The first paint lays out the arrows and the thumb, which the layout test reads right
        // away.
        shown->Render();
    }
    std::string Log() const
    {
        std::string s;
        for (const auto& e : log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
    // The clock is declared first, so it is built before the window and destroyed after it. The
    // held-track test moves it to fire the repeat timer.
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TVWKScrollBar* bar;
    std::vector<std::string> log;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKScrollBar, SettersClampAndTellNothing)
{
    VWKSBarRig r;
    struct Step {
        int index, value;
        int max, min, position;
    };
    // The expected values show index 0 setting Max, 1 setting Min and 2 setting Position. Lowering
    // Max to 255 pulls Position from 300 down to 255. A Position of -5 clamps to Min 0. Raising
    // Min to 50 lifts Position to 50. Max 20 below Min 50 is held at 50. After Min drops to 0, Max
    // 20 pulls Position to 20, and Min 50 is then held at Max 20.
    const Step steps[] = {
        {0, 400, 400, 0, 0}, {2, 300, 400, 0, 300}, {0, 255, 255, 0, 255}, // Max below Position
        {2, -5, 255, 0, 0},  {1, 50, 255, 50, 50},  {0, 20, 50, 50, 50},   // Max below Min
        {1, 0, 50, 0, 50},   {0, 20, 20, 0, 20},    {1, 50, 20, 20, 20},   // Min above Max
    };
    for (const Step& s : steps) {
        r.bar->SetInteger(s.index, s.value);
        EXPECT_EQ(r.bar->Max(), s.max) << s.index << "=" << s.value;
        EXPECT_EQ(r.bar->Min(), s.min) << s.index << "=" << s.value;
        EXPECT_EQ(r.bar->Position(), s.position) << s.index << "=" << s.value;
    }
    EXPECT_TRUE(r.log.empty()) << "values set from code tell nothing";
    // Max and Position are both 255, so the step below starts at the top of the range.
    r.bar->SetInteger(0, 255);
    r.bar->SetInteger(2, 255);
    r.bar->DoInc();
    EXPECT_EQ(r.bar->Position(), 255);
    EXPECT_TRUE(r.log.empty()) << "a step at Max changes nothing and tells nothing";
}

TEST(VWKScrollBar, LayoutOfThePagesBar)
{
    VWKSBarRig r;
    // 97 minus a 1-pixel border on each side minus two 16-pixel arrows leaves 63.
    EXPECT_EQ(r.bar->TrackLength(), 63);
    EXPECT_EQ(r.bar->FirstButton()->BoundsRect(), Rect(1, 1, 17, 17));
    EXPECT_EQ(r.bar->SecondButton()->BoundsRect(), Rect(80, 1, 96, 17));
    EXPECT_EQ(r.bar->Thumb()->Left(), 17);
    r.bar->SetInteger(2, 128);
    // The thumb travels 63 - 16 = 47 pixels, and 128 x 47 / 255 = 23.6, rounded to 24.
    EXPECT_EQ(r.bar->Thumb()->Left(), 17 + 24) << "128 of 255 over 47 pixels of travel";
    EXPECT_EQ(r.bar->Thumb()->Width(), 16);
    r.bar->SetInteger(2, 255);
    EXPECT_EQ(r.bar->Thumb()->Left(), 17 + 47);

    r.bar->SetKind(skVertical);
    r.bar->SetBounds(10, 10, 17, 97);
    r.shown->Render(); // the layout follows each paint
    EXPECT_EQ(r.bar->TrackLength(), 63);
    // Vertically, the offset is the border, the first arrow and the full 47 pixels of travel at
    // Position 255.
    EXPECT_EQ(r.bar->Thumb()->Top(), 1 + 16 + 47);

    r.bar->SetKind(skHorizontal);
    r.bar->SetInteger(5, -1);
    EXPECT_EQ(r.bar->Height(), GetSystemMetrics(SM_CYHSCROLL)) << "the platform's scroll-bar height";
}

TEST(VWKScrollBar, AutomaticThumbShrinksWithTheRange)
{
    VWKSBarRig r;
    r.bar->SetThumbMode(TVWKThumbMode::tmAuto);
    // 234 - 2 - 32 = 200.
    r.bar->SetBounds(10, 10, 234, 17); // a 200-pixel track
    r.bar->SetInteger(0, 100);
    EXPECT_EQ(r.bar->TrackLength(), 200);
    // With Max 100 the thumb takes half of the 200-pixel track.
    EXPECT_EQ(r.bar->Thumb()->Width(), 100);
    r.bar->SetInteger(0, 1000);
    EXPECT_EQ(r.bar->Thumb()->Width(), 8);
    r.bar->SetInteger(4, 40);
    EXPECT_EQ(r.bar->GetInteger(4), 8) << "ThumbLength is not set while automatic";
}

TEST(VWKScrollBar, HeldTrackPagesTowardsThePointer)
{
    VWKSBarRig r;
    r.bar->SetInteger(0, 40);
    // Right of the thumb, near the right arrow.
    r.shown->MoveTo(r.bar, 75, 8);
    // With Max 40 and Position 0, the thumb covers 17 to 33, so x = 75 is right of it. The first
    // page moves 10. EndScroll is logged before the page code.
    r.shown->Press(r.bar, 75, 8);
    EXPECT_EQ(r.bar->Position(), 10);
    EXPECT_EQ(r.Log(), "EndScroll:10 PageUp:10");
    ASSERT_NE(r.bar->RepeatTimer(), nullptr);
    // Each 100 ms on the clock repeats one page of 10 while the track is held.
    r.clock.Advance(100);
    EXPECT_EQ(r.bar->Position(), 20);
    r.clock.Advance(100);
    r.clock.Advance(100);
    EXPECT_EQ(r.bar->Position(), 40);
    EXPECT_EQ(r.log.back(), "Bottom:40") << "at Max: scEndScroll, scBottom";
    EXPECT_EQ(r.log[r.log.size() - 2], "EndScroll:40");
    // At Max, further repeats move nothing.
    r.clock.Advance(300);
    EXPECT_EQ(r.bar->Position(), 40);
    r.shown->Release(r.bar, 75, 8);
    EXPECT_EQ(r.bar->RepeatTimer(), nullptr);

    // Left of the thumb pages down.
    r.log.clear();
    // The thumb now sits at 64 to 80, so x = 20 is left of it and pages back by 10.
    r.shown->Click(r.bar, 20, 8);
    EXPECT_EQ(r.bar->Position(), 30);
    EXPECT_EQ(r.Log(), "EndScroll:30 PageDown:30");
}

TEST(VWKScrollBar, DraggingTheThumbMovesByRelativeSteps)
{
    VWKSBarRig r;
    TVWKScrollBarThumb* t = r.bar->Thumb();
    r.shown->MoveTo(t, 5, 5);
    r.shown->Press(t, 5, 5);
    EXPECT_TRUE(r.bar->Dragging());
    r.shown->MoveTo(t, 10, 5, {ssLeft});
    // 255 / 47 x 5 = 27.1, so a 5-pixel move gives 27.
    EXPECT_EQ(r.bar->Position(), 27) << "255 / 47 x 5, rounded";
    EXPECT_EQ(r.log.back(), "Track:27");
    r.shown->Release(t, 10, 5);
    EXPECT_FALSE(r.bar->Dragging());
    // Releasing the thumb adds EndScroll and then Position, both at the last tracked value.
    EXPECT_EQ(r.Log(), "Track:27 EndScroll:27 Position:27");

    r.bar->SetAllowMousePos(false);
    const int at = r.bar->Position();
    r.shown->Press(t, 5, 5);
    r.shown->MoveTo(t, 15, 5, {ssLeft});
    r.shown->Release(t, 15, 5);
    EXPECT_EQ(r.bar->Position(), at) << "no dragging without AllowMousePos";
}

TEST(VWKScrollBar, ArrowsAndKeys)
{
    VWKSBarRig r;
    // The second arrow is the right one (80 to 96); it adds 1 and reports LineUp.
    r.shown->Click(r.bar->SecondButton(), 8, 8);
    EXPECT_EQ(r.bar->Position(), 1);
    EXPECT_TRUE(r.bar->Focused()) << "an arrow takes the focus";
    EXPECT_EQ(r.Log(), "EndScroll:1 LineUp:1");
    r.log.clear();
    r.shown->Click(r.bar->FirstButton(), 8, 8);
    EXPECT_EQ(r.Log(), "EndScroll:0 LineDown:0") << "the arrows report no end";

    struct Key {
        WORD vk;
        int position;
        std::string log;
    };
    // Right and Down add 1 with LineUp, and Up and Left take 1 with LineDown. Next and Prior move
    // 10 and log only the page code, with no EndScroll. Left reaching 0 adds "EndScroll:0 Top:0".
    // Home and End move nothing here.
    const Key keys[] = {
        {VK_RIGHT, 1, "EndScroll:1 LineUp:1"},
        {VK_DOWN, 2, "EndScroll:2 LineUp:2"},
        {VK_NEXT, 12, "PageUp:12"},
        {VK_PRIOR, 2, "PageDown:2"},
        {VK_UP, 1, "EndScroll:1 LineDown:1"},
        {VK_LEFT, 0, "EndScroll:0 LineDown:0 EndScroll:0 Top:0"},
        {VK_HOME, 0, ""},
        {VK_END, 0, ""},
    };
    for (const Key& k : keys) {
        r.log.clear();
        r.shown->Key(k.vk);
        EXPECT_EQ(r.bar->Position(), k.position) << k.vk;
        EXPECT_EQ(r.Log(), k.log) << k.vk;
    }
}

TEST(VWKScrollBar, DisabledBarHidesItsThumbAndDisablesItsArrows)
{
    VWKSBarRig r;
    r.bar->SetEnabled(false);
    EXPECT_FALSE(r.bar->Thumb()->Visible());
    EXPECT_FALSE(r.bar->FirstButton()->Enabled());
    EXPECT_FALSE(r.bar->SecondButton()->Enabled());
    // Window (98,18) is bar point (88,8), on the second arrow, yet the position stays 0.
    r.shown->Click(&r.win, 10 + 88, 18);
    EXPECT_EQ(r.bar->Position(), 0);
    r.bar->SetEnabled(true);
    EXPECT_TRUE(r.bar->Thumb()->Visible());
}

TEST(VWKScrollBar, AHandlersPositionIsKeptInRange)
{
    VWKSBarRig r;
    // Only LineUp is changed: it asks for 1000, far above Max 255.
    r.bar->OnScroll = [](TObject*, TScrollCode code, int& pos) {
        if (code == scLineUp)
            pos = 1000;
    };
    r.bar->DoInc();
    EXPECT_EQ(r.bar->Position(), 255);
    EXPECT_EQ(r.bar->Thumb()->Left(), 17 + 47) << "the thumb follows";
}

TEST(VWKScrollBar, PagesDescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKScrollBar>();
    // The root object has no name; it is written as the bare class.
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object ON_ScrollBar: TVWKScrollBar
    Left = 8
    Top = 8
    Width = 97
    Height = 17
    BarWidth = 0
    ThumbBevel.StyleOuter = bvRaised
    ThumbBevel.Mode = bmCustom
    Back.Style = sfBrushBitmap
    Bevel.Mode = bmStandard
    TabOrder = 0
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* bar = dynamic_cast<TVWKScrollBar*>(win.FindComponent("ON_ScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Height(), 17) << "BarWidth 0 streamed changes nothing";
    EXPECT_EQ(bar->ThumbBevel()->Mode(), bmCustom);
    EXPECT_EQ(WriteComponentText(&win), text);
}

TEST(VWKScrollBar, WheelReachesOnMouseWheelAndMovesNothing)
{
    VWKSBarRig r;
    std::vector<std::string> wheel;
    int parentWheels = 0;
    bool handle = false;
    // The handler records each delta. The shared flag decides whether the turn counts as handled,
    // which the last part of the test switches on.
    r.bar->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
        wheel.push_back(std::to_string(delta));
        handled = handle;
    };
    r.win.OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { ++parentWheels; };
    // The arrow click moves the bar to 1, which is why the expected position after the wheel turns
    // is 1.
    r.shown->Click(r.bar->SecondButton(), 8, 8); // the bar takes the focus
    r.log.clear();
    r.shown->Wheel(r.bar, 40, 8, -120);
    r.shown->Wheel(r.bar, 40, 8, 240);
    EXPECT_EQ(wheel, (std::vector<std::string>{"-120", "240"}));
    EXPECT_EQ(r.bar->Position(), 1) << "the wheel is the handler's, not a scroll";
    EXPECT_EQ(r.Log(), "") << "no OnScroll from the wheel";
    EXPECT_EQ(parentWheels, 2) << "an unhandled turn goes on to the parent";
    handle = true;
    r.shown->Wheel(r.bar, 40, 8, 120);
    EXPECT_EQ(parentWheels, 2) << "a handled turn stops at the bar";
}

TEST(VWKScrollBar, AFocusedBarGoesWithItsCaretFirst)
{
    // The caret blinks on the thumb, a child the bar's components free: the
    // caret must go while the thumb's window still exists, leaving no caret
    // and the blink rate as it was.
    const UINT blink = GetCaretBlinkTime();
    VWKSBarRig r;
    r.bar->SetFocus();
    ASSERT_TRUE(r.bar->Focused());
    ASSERT_EQ(GetCaretOwner(), r.bar->Thumb()->Handle());
    // The bar is deleted on its own, before the rig's window, while the window is still shown.
    delete r.bar;
    EXPECT_EQ(GetCaretOwner(), HWND(0));
    EXPECT_EQ(GetCaretBlinkTime(), blink);
    // The window still paints after the bar and its caret are gone.
    r.shown->Render();
}

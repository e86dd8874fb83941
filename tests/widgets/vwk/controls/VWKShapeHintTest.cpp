// The shaped hints: the margins of each style, the side taken near the
// desktop's edges, the wrap width, the window cut to its shape and shadow
// (the desktop showing around it), the application's hints made shaped by
// an enabled shape hint and plain again when it is disabled, the message
// hint closed by a click but not by a move, and by a key that still
// reaches the focused control, and the descriptions read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Edit.h"
#include "platform/controls/MouseInput.h"
#include "platform/forms/Application.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Screens.h"
#include "widgets/vwk/controls/Vwkshapehintwindow.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

TEST(VWKShapeHint, MarginsOfEachStyle)
{
    struct Row {
        TVWKHintStyle style;
        int textWidth;
        int width, height;
    };
    // A text 100 (or 30) x 20, a shadow 6 deep.
    const Row rows[] = {
        {hsRect, 100, 106, 26},     {hsRoundRect, 100, 114, 30},   {hsEllipse, 100, 139, 32},
        {hsNoseRect, 100, 129, 44}, {hsNoseRoundRect, 30, 75, 44}, {hsNoseEllipse, 100, 171, 51},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.style));
        // VWKHintGrow adds each style's margin and the 6-deep shadow to the text rectangle: a
        // plain rectangle grows by the shadow alone, 100 x 20 to 106 x 26, while the nose styles
        // add room for the nose, the nose ellipse the most at 171 x 51.
        const TRect r = VWKHintGrow(row.style, 6, Rect(0, 0, row.textWidth, 20));
        EXPECT_EQ(r.Width(), row.width);
        EXPECT_EQ(r.Height(), row.height);
    }
}

TEST(VWKShapeHint, SideTakenNearTheDesktopsEdges)
{
    const TRect desktop = Rect(0, 0, 1024, 768);
    struct Row {
        TVWKHintPosition preferred;
        TPoint at;
        TVWKHintPosition used;
        TRect place;
    };
    // A 100 x 40 hint keeps different offsets by side: above-right starts 1 right of the point and
    // ends 1 above it, below-right starts 6 right and 1 below, below-left ends 3 left, above-left
    // ends 1 left and 1 above.
    const Row rows[] = {
        {hpAboveRight, {500, 400}, hpAboveRight, Rect(501, 359, 601, 399)},
        {hpBelowRight, {500, 400}, hpBelowRight, Rect(506, 401, 606, 441)},
        {hpBelowLeft, {500, 400}, hpBelowLeft, Rect(397, 401, 497, 441)},
        {hpAboveLeft, {500, 400}, hpAboveLeft, Rect(399, 359, 499, 399)},
        // The bottom-right corner: the first of above-left, above-right,
        // below-left that fits.
        {hpBelowRight, {1020, 760}, hpAboveLeft, Rect(919, 719, 1019, 759)},
        // The top-left corner: only below-right fits.
        {hpAboveLeft, {2, 2}, hpBelowRight, Rect(8, 3, 108, 43)},
        // Nothing fits: the fourth try stands.
        {hpAboveRight, {512, 10}, hpAboveLeft, Rect(411, -31, 511, 9)},
    };
    for (const Row& row : rows) {
        TVWKHintPosition p = row.preferred;
        // VWKHintPlace takes the preferred side by reference and writes back the side used; the
        // last row passes a desktop only 30 high, where no side fits.
        const TRect place = VWKHintPlace(p, row.at, {100, 40}, row.at.Y == 10 ? Rect(0, 0, 1024, 30) : desktop);
        EXPECT_EQ(p, row.used) << row.at.X << "," << row.at.Y;
        EXPECT_EQ(place, row.place) << row.at.X << "," << row.at.Y;
    }
}

TEST(VWKShapeHint, WrapWidthFromTheScreen)
{
    TVWKShapeHint h(nullptr);
    const int screen = PrimaryScreenRect().Width();
    EXPECT_EQ(h.WrapWidth(), screen / 4) << "-4: a quarter of the screen";
    h.SetMaxWidth(120);
    EXPECT_EQ(h.WrapWidth(), 120);
    // 0 does not fall back to a screen fraction; the wrap width becomes 1.
    h.SetMaxWidth(0);
    EXPECT_EQ(h.WrapWidth(), 1);
}

TEST(VWKShapeHint, WindowCutToItsShapeAndShadow)
{
    testkit::VirtualClock clock;
    TVWKMessageHint m(nullptr);
    m.SetSetCapture(false);
    m.SetStyle(hsNoseRect);
    m.SetPosition(hpBelowRight);
    m.Shadow()->SetStyle(hssSolid);
    m.Shadow()->SetDepth(6);
    // Shown at (200,150) below right, the window lands at (206,151), the same 6-right, 1-below
    // offset VWKHintPlace gives.
    m.ShowMessage("Zone 3 : porte du garage", 200, 150);
    TVWKShapeHintWindow* w = m.Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(m.GetState());
    EXPECT_EQ(w->PositionUsed(), hpBelowRight);
    EXPECT_EQ(w->Left(), 206);
    EXPECT_EQ(w->Top(), 151);
    // Q() gives the window's region as a QRegion, tested point by point in window coordinates.
    const QRegion shape = w->Shape().Q();
    const int W = w->Width(), H = w->Height();
    EXPECT_TRUE(shape.contains(QPoint(0, 0))) << "the nose's apex at the corner nearest the point";
    EXPECT_FALSE(shape.contains(QPoint(W - 1, 0))) << "the band above the box shows the desktop";
    EXPECT_FALSE(shape.contains(QPoint(0, H - 1)));
    EXPECT_TRUE(shape.contains(QPoint(W / 2, H / 2)));
    EXPECT_TRUE(shape.contains(QPoint(W - 1, H - 1))) << "the shadow's corner";
    ASSERT_NE(w->Host(), nullptr);
    EXPECT_EQ(w->Host()->mask(), shape) << "the host window is masked, no picture of the screen taken";
    // The text sits in the box, right of and below the nose's band.
    EXPECT_EQ(w->TextPlace().Left, 19);
    EXPECT_EQ(w->TextPlace().Top, 19);
    // HideMessage closes the window and clears the state.
    m.HideMessage();
    EXPECT_FALSE(m.GetState());
}

TEST(VWKShapeHint, TracingShadowLetsEveryOtherPixelThrough)
{
    testkit::VirtualClock clock;
    TVWKMessageHint m(nullptr);
    m.SetSetCapture(false);
    m.SetStyle(hsRect);
    m.Shadow()->SetStyle(hssTracing);
    m.Shadow()->SetDepth(4);
    m.ShowMessage("Test", 300, 300);
    const QRegion shape = m.Window()->Shape().Q();
    const int W = m.Window()->Width(), H = m.Window()->Height();
    int shadowPixels = 0;
    // Along the bottom row, past the first 4 pixels where the shadow band begins, the tracing
    // shadow keeps every other pixel, so about (W - 4) / 2 belong to the shape, give or take one
    // for an odd count.
    for (int x = 4; x < W; ++x)
        shadowPixels += shape.contains(QPoint(x, H - 1));
    EXPECT_NEAR(shadowPixels, (W - 4) / 2, 1);
}

TEST(VWKShapeHint, EnabledShapeHintMakesTheApplicationsHintsShaped)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    win.SetBounds(100, 100, 300, 200);
    // ShowHint on the window lets the child's hint text appear when the mouse rests on it.
    win.SetShowHint(true);
    auto* target = new TButtonWindow(&win);
    target->SetParent(&win);
    target->SetBounds(20, 20, 80, 30);
    target->SetHint("Armer le groupe");
    testkit::OffscreenWindow shown(&win);
    {
        TVWKShapeHint shape(nullptr);
        shape.SetStyle(hsEllipse);
        // Enabling registers this component as ShapeHintControl and makes the application recreate
        // its hint window from the shape-hint class.
        shape.SetEnabled(true);
        EXPECT_EQ(ShapeHintControl, &shape);
        ASSERT_NE(Application->HintWindow(), nullptr);
        EXPECT_EQ(Application->HintWindow()->ClassType(), TVWKShapeHintWindow::StaticClass())
            << "the hint window made again of the installed class";
        shown.MoveTo(target, 10, 10);
        // Resting over the target for the hint pause on the virtual clock shows the hint with the
        // target's text.
        clock.Advance(Application->HintPause());
        auto* w = dynamic_cast<TVWKShapeHintWindow*>(Application->HintWindow());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Showing());
        EXPECT_EQ(w->Caption(), "Armer le groupe");
        EXPECT_FALSE(w->Shape().Empty());
        EXPECT_FALSE(w->Shape().Contains(0, 0)) << "an ellipse leaves its corners to the desktop";
        Application->CancelHint();

        shape.SetEnabled(false);
        EXPECT_EQ(ShapeHintControl, nullptr);
        EXPECT_EQ(Application->HintWindow()->ClassType(), THintWindow::StaticClass())
            << "disabling the only shape hint brings the platform's window back";
        // Enabled again just before the scope ends, so the destructor runs on an enabled shape
        // hint and must unregister it.
        shape.SetEnabled(true);
    }
    EXPECT_EQ(ShapeHintControl, nullptr) << "a freed shape hint is forgotten";
    // Its window class stays, and without settings acts as the platform's.
    shown.MoveTo(target, 12, 12);
    shown.MoveTo(&win, 200, 150);
    shown.MoveTo(target, 10, 10);
    clock.Advance(Application->HintPause());
    ASSERT_TRUE(Application->HintWindow()->Showing());
    EXPECT_TRUE(static_cast<THintWindow*>(Application->HintWindow())->Shape().Empty());
    Application->CancelHint();
    // Restoring the default class and switching ShowHint off and on leaves later cases with the
    // platform's hint window.
    Application->SetHintWindowClass(nullptr);
    Application->SetShowHint(false);
    Application->SetShowHint(true);
}

TEST(VWKShapeHint, MessageClosedByAClickNotByAMove)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 300, 200);
    testkit::OffscreenWindow shown(&win);
    TVWKMessageHint m(nullptr);
    int closed = 0;
    m.OnCloseHintWindow = [&](TObject*) { ++closed; };
    m.ShowControlMessage("Code incorrect", &win);
    ASSERT_TRUE(m.GetState());
    shown.MoveTo(&win, 10, 10);
    // Both moves cross the window, one of them far from the message, and neither closes it.
    shown.MoveTo(&win, 250, 180);
    EXPECT_TRUE(m.GetState()) << "moving the mouse leaves it";
    EXPECT_EQ(closed, 0);
    // A click anywhere closes the message and fires OnCloseHintWindow exactly once.
    shown.Click(&win, 250, 180);
    EXPECT_FALSE(m.GetState());
    EXPECT_EQ(closed, 1);

    m.ShowMessage("Deuxi\xE8me", 40, 40);
    m.ShowMessage("Troisi\xE8me", 60, 60);
    EXPECT_EQ(closed, 2) << "a new message frees the one before";
    // Escape and HideMessage together close the third message once: the count rises by exactly one
    // whichever closes it, so a close is never reported twice.
    shown.Key(VK_ESCAPE);
    m.HideMessage();
    EXPECT_EQ(closed, 3);
}

TEST(VWKShapeHint, MessageClosedByAKeyThatStillReachesTheFocusedControl)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 300, 200);
    auto* edit = new TEdit(&win);
    edit->SetParent(&win);
    edit->SetBounds(10, 10, 120, 21);
    testkit::OffscreenWindow shown(&win);
    edit->SetFocus();
    TVWKMessageHint m(nullptr);
    int closed = 0;
    m.OnCloseHintWindow = [&](TObject*) { ++closed; };
    // Each case shows a fresh message and zeroes closed after showing it, so only a close caused
    // by the key is counted.
    struct Case {
        const char* what;
        WORD key;
        TShiftState shift;
        const char* chars;
        bool capture, closes;
    };
    const Case cases[] = {
        {"a letter", 'A', {}, "a", true, true},
        {"Shift alone", VK_SHIFT, {ssShift}, "", true, true},
        {"a system key", 'F', {ssAlt}, "", true, true},
        {"without SetCapture a key leaves it", 'B', {}, "b", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.SetSetCapture(c.capture);
        m.ShowMessage("Code incorrect", 150, 100);
        ASSERT_TRUE(m.GetState());
        closed = 0;
        shown.Key(c.key, c.shift, c.chars);
        EXPECT_EQ(m.GetState(), !c.closes);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
    }
    // Only the letter cases produce characters, and both reach the edit whether or not the key
    // closed the message.
    EXPECT_EQ(edit->Text(), "ab") << "the keys still reach the focused edit";
}

TEST(VWKShapeHint, ReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKShapeHint, TVWKMessageHint>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Bulle: TVWKShapeHint
    BorderColor = clNavy
    Color = clWhite
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clInfoText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    MaxWidth = 200
    Position = hpBelowLeft
    Style = hsNoseEllipse
    Enabled = False
  end
  object Message: TVWKMessageHint
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clInfoText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Style = hsRoundRect
    SetCapture = False
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* h = dynamic_cast<TVWKShapeHint*>(win.FindComponent("Bulle"));
    ASSERT_NE(h, nullptr);
    // Loaded with Enabled = False, the shape hint does not register, so ShapeHintControl stays
    // null after reading.
    EXPECT_FALSE(h->Enabled());
    EXPECT_EQ(h->Style(), hsNoseEllipse);
    EXPECT_EQ(ShapeHintControl, nullptr);
    EXPECT_EQ(WriteComponentText(&win), text);
}

TEST(VWKShapeHint, HintOnDemandForItsDurationAtTheControlsCentre)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    win.SetBounds(100, 100, 300, 200);
    auto* target = new TButtonWindow(&win);
    target->SetParent(&win);
    target->SetBounds(20, 20, 80, 30);
    target->SetHint("Sortie 4");
    testkit::OffscreenWindow shown(&win);
    TVWKShapeHint h(nullptr);
    h.SetStyle(hsRect);
    h.SetPosition(hpBelowRight);
    std::vector<std::string> seen;
    // Every 50 ms the sampler records whether the hint's window, then its only owned component, is
    // showing, with its caption and screen position.
    const TimerHandle t = Timers::Start(50, [&] {
        auto* w = h.ComponentCount() == 1 ? dynamic_cast<TVWKShapeHintWindow*>(h.Components(0)) : nullptr;
        seen.push_back(w && w->Showing()
                           ? (w->Caption() + " " + std::to_string(w->Left()) + "," + std::to_string(w->Top())).c_str()
                           : "none");
    });
    const TPoint centre = target->ClientToScreen({40, 15});
    // An empty text takes the control's own hint; the call returns after the 120 ms duration,
    // during which the sampler fires at 50 and 100 ms, both while the hint shows.
    h.ShowControlHint("", target, 120);
    Timers::Stop(t);
    // The hint stands below-right of the control's centre with the same 6-right, 1-below offset
    // seen in placement.
    const std::string expected = "Sortie 4 " + std::to_string(centre.X + 6) + "," + std::to_string(centre.Y + 1);
    EXPECT_EQ(seen, (std::vector<std::string>{expected, expected}));
    // The window is owned by the hint only while shown and is freed when the duration ends.
    EXPECT_EQ(h.ComponentCount(), 0) << "the window goes after the duration";
    EXPECT_EQ(ShapeHintControl, nullptr) << "a hint on demand needs no enabled component";
}

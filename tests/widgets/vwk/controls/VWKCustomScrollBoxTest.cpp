// The library's scroll box: the border by bevel mode (the window's client
// edge or plain border, or the bevel's own extents around the client
// area), the repaint step of a transparent box over a background and
// OnScroll, the windows of children out of view given back, and its
// description read and written back.
#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/CustomControl.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/stream/FormResources.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/controls/VWKCustomScrollBox.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A parent that keeps a background picture for its transparent children.
class TBackWindow : public TButtonWindow, public IVWKBackground {
    V_CLASS(TBackWindow, TButtonWindow)
public:
    // The picture is 300 by 200, the size the rig gives the window, and BackMapPoint maps each
    // point to itself, so a point in the window is also a point in the picture.
    explicit TBackWindow(TComponent* owner) : TButtonWindow(owner), picture(testkit::SolidBitmap(300, 200, clTeal)) {}
    std::unique_ptr<TBitmap> picture;
    TBitmap* BackBitmap() override { return picture.get(); }
    bool BackBitmapCheck() override { return true; }
    bool BackDrawArea(TCanvas*, const TRect&, const TPoint&, WORD) override { return false; }
    bool isTransparentSet() override { return false; }
    TPoint BackMapPoint(const TPoint& P) override { return P; }
    HPALETTE BackBitmapPalette() override { return nullptr; }
    void BackUpdate() override {}
    // BackControl and BackControlCount report the window's own children, so the box is among the
    // controls listed.
    TControl* BackControl(int Index) override { return Controls(Index); }
    int BackControlCount() override { return ControlCount(); }
};

// A child that counts the box's scroll notices.
class TCounting : public TCustomControl {
    V_CLASS(TCounting, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    int notices = 0;
    // The notice is counted before the message is passed on, so the base control still handles it
    // as it would without the count.
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_VWKSCROLLBOXSCROLLEVENT)
            ++notices;
        TCustomControl::Dispatch(Message);
    }
};

struct VWKCustomScrollBoxRig {
    // The box is 185 by 100 and its child is 600 by 40, so only the horizontal bar has room to
    // move. The window owns the box and the box owns the child, so freeing the window frees all
    // three. OnScroll holds this, so the rig must stay where it was built. The first Render gives
    // the controls their windows before any test acts.
    explicit VWKCustomScrollBoxRig(bool background)
    {
        win.reset(background ? new TBackWindow(nullptr) : new TButtonWindow(nullptr));
        win->SetBounds(0, 0, 300, 200);
        box = new TVWKCustomScrollBox(win.get());
        box->SetParent(win.get());
        box->SetBounds(10, 10, 185, 100);
        child = new TCounting(box);
        child->SetParent(box);
        child->SetBounds(0, 0, 600, 40);
        box->OnScroll = [this](TObject*) { ++scrolls; };
        shown = std::make_unique<testkit::OffscreenWindow>(win.get());
        shown->Render();
    }
    // Sends a scroll message straight to the box, with the scroll code in wParam.
    void Scroll(UINT msg, int code) { box->Perform(msg, WPARAM(code)); }
    std::unique_ptr<TButtonWindow> win;
    TVWKCustomScrollBox* box;
    TCounting* child;
    int scrolls = 0;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKCustomScrollBox, BorderByBevelMode)
{
    VWKCustomScrollBoxRig r(false);
    EXPECT_EQ(r.box->GetBorderStyle(), bsNone);
    EXPECT_EQ(r.box->Bevel()->Mode(), bmWindows);
    const struct {
        const char* what;
        TVWKBevelMode mode;
        bool ctl3D;
        int left, right;
    } cases[] = {
        {"the sunken client edge", bmWindows, true, 2, 2},
        {"a plain border without Ctl3D", bmWindows, false, 1, 1},
        {"a standard frame of the bevel", bmStandard, true, 1, 1},
        {"a custom bevel", bmCustom, true, 4, 4},
    };
    // Each case first sets the same two-pixel raised outer and lowered inner edges, so only the
    // mode and Ctl3D differ; the custom case shows their sum, 2 plus 2 = 4, on each side.
    for (const auto& c : cases) {
        r.box->Bevel()->SetBevelStyleOuter(TVWKBevelStyle::bvRaised);
        r.box->Bevel()->SetBevelStyleInner(TVWKBevelStyle::bvLowered);
        r.box->Bevel()->SetBevelWidthOuter(2);
        r.box->Bevel()->SetBevelWidthInner(2);
        r.box->Bevel()->SetMode(c.mode);
        r.box->SetCtl3D(c.ctl3D);
        const TRect m = r.box->NonClientMargins();
        EXPECT_EQ(m.Left, c.left) << c.what;
        EXPECT_EQ(m.Top, c.left) << c.what;
        // The right margin also holds the vertical bar when it shows, so the bar's system width is
        // taken off before comparing.
        const int bar = r.box->VertScrollBar()->IsScrollBarVisible() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        EXPECT_EQ(m.Right - bar, c.right) << c.what;
    }
    // The bevel paints the frame: the custom bevel's raised outer edge is
    // light at the top left.
    const QImage image = r.shown->Render();
    // Pixel (10, 30) lies on the box's left edge, since the box starts at x = 10 and spans y from
    // 10 to 110; the custom bevel from the last case is still set.
    EXPECT_EQ(testkit::PixelRgb(image, 10, 30), 0xFFFFFFu);
}

TEST(VWKCustomScrollBox, RepaintStepWithTransparencyOverABackground)
{
    // Only a parent that gives a background picture lets CheckOptimized pass, so this rig uses
    // TBackWindow.
    VWKCustomScrollBoxRig r(true);
    r.box->SetTransparent(true);
    ASSERT_TRUE(r.box->CheckOptimized());
    r.box->SetDelta(3);
    r.box->SetDelta(0);
    EXPECT_EQ(r.box->Delta(), 3) << "0 is ignored";
    // With a step of 3, the child's notice and OnScroll come only on the third horizontal move,
    // yet each move shifts the bar: three line moves reach 24, 8 per line.
    for (int i = 1; i <= 3; ++i) {
        r.Scroll(WM_HSCROLL, SB_LINEDOWN);
        EXPECT_EQ(r.child->notices, i == 3 ? 1 : 0) << i;
        EXPECT_EQ(r.scrolls, i == 3 ? 1 : 0) << i;
    }
    EXPECT_EQ(r.box->HorzScrollBar()->Position(), 24) << "every message scrolls";
    r.Scroll(WM_VSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(r.child->notices, 2) << "the end of a vertical scroll repaints at once";
    EXPECT_EQ(r.scrolls, 1) << "it moved no bar";
    // Three more moves after the vertical end of scroll give one more notice, so setting the step
    // to its current value between them does not restart the count.
    r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    r.box->SetDelta(3);
    r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(r.child->notices, 3) << "the same step keeps the count";
}

TEST(VWKCustomScrollBox, WithoutABackgroundEveryMoveRaisesOnScroll)
{
    // A plain parent offers no background, so CheckOptimized fails and the step of 3 does not hold
    // back OnScroll.
    VWKCustomScrollBoxRig r(false);
    r.box->SetTransparent(true);
    r.box->SetDelta(3);
    EXPECT_FALSE(r.box->CheckOptimized());
    // Down, down, up and top take the bar from 0 to 8, 16, 8 and 0; the second top finds it at 0
    // already and raises nothing.
    r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    r.Scroll(WM_HSCROLL, SB_LINEUP);
    r.Scroll(WM_HSCROLL, SB_TOP);
    r.Scroll(WM_HSCROLL, SB_TOP);
    EXPECT_EQ(r.scrolls, 4) << "the last one moved nothing";
    EXPECT_EQ(r.child->notices, 0);
}

TEST(VWKCustomScrollBox, SaveResourcesFreesTheWindowsOutOfView)
{
    VWKCustomScrollBoxRig r(false);
    auto* far = new TCounting(r.box);
    far->SetParent(r.box);
    // At x = 400 this child lies past the box's 185 pixel width, out of view, while the first
    // child at x = 0 stays in view.
    far->SetBounds(400, 50, 40, 20);
    // Rendering first gives the far child a window that can then be given back.
    r.shown->Render();
    ASSERT_TRUE(far->HandleAllocated());
    r.box->SetSaveResources(true);
    EXPECT_FALSE(far->HandleAllocated()) << "out of view";
    EXPECT_TRUE(r.child->HandleAllocated());
    r.box->HorzScrollBar()->SetPosition(0);
    // Each line move is 8 pixels, so 40 moves can cover the 400 pixels; the loop stops at the
    // first move that gives the far child its window again.
    for (int i = 0; i < 40 && !far->HandleAllocated(); ++i)
        r.Scroll(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_TRUE(far->HandleAllocated()) << "scrolled into view";
    EXPECT_GT(r.box->HorzScrollBar()->Position(), 0) << "the box's own new window kept the position";
}

TEST(VWKCustomScrollBox, DescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKCustomScrollBox>();
    // The written text must equal this byte for byte, so it holds just the properties the writer
    // emits, in its order.
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Box: TVWKCustomScrollBox
    Left = 8
    Top = 8
    Width = 185
    Height = 41
    Ctl3D = False
    TabOrder = 0
    FullRepaint = True
    SaveResources = True
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* b = dynamic_cast<TVWKCustomScrollBox*>(win.FindComponent("Box"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->FullRepaint());
    EXPECT_FALSE(b->Ctl3D());
    EXPECT_EQ(WriteComponentText(&win), text);
}

// A child window whose hit test names its caption or frame follows the
// mouse while the button is held: moved by the caption, sized by the edge
// or corner, with WM_MOVE and WM_SIZE at each step; a top-level window and
// a press in the client area are left alone.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/CustomControl.h"
#include "platform/controls/WindowDrag.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Answers a fixed hit code over its whole rectangle and counts its moves
// and sizes.
class THitBox : public TCustomControl {
    V_CLASS(THitBox, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    int hit = HTCLIENT;
    int moves = 0, sizes = 0, clicks = 0;

protected:
    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_NCHITTEST: Message.Result = hit; return;
        case WM_MOVE: ++moves; break;
        case WM_SIZE: ++sizes; break;
        case WM_LBUTTONDOWN: ++clicks; break;
        default: break;
        }
        TCustomControl::Dispatch(Message);
    }
};

struct WindowDragScene {
    TWinControl root{nullptr};
    THitBox* box;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    WindowDragScene()
    {
        root.SetBounds(0, 0, 300, 200);
        box = new THitBox(&root);
        box->SetParent(&root);
        box->SetBounds(50, 40, 100, 60);
        shown = std::make_unique<testkit::OffscreenWindow>(&root);
        box->moves = box->sizes = 0;
    }
};

} // namespace

TEST(WindowDrag, BoundsFollowTheEdgesOfTheHitCode)
{
    struct Row {
        int Hit;
        TPoint To; // the press is at (100, 100)
        TRect Expected;
    };
    const TRect b = Rect(10, 20, 110, 60);
    const Row rows[] = {
        {HTCAPTION, {105, 93}, Rect(15, 13, 115, 53)},
        {HTRIGHT, {110, 130}, Rect(10, 20, 120, 60)},
        {HTLEFT, {90, 100}, Rect(0, 20, 110, 60)},
        {HTTOP, {100, 110}, Rect(10, 30, 110, 60)},
        {HTBOTTOM, {100, 95}, Rect(10, 20, 110, 55)},
        {HTTOPLEFT, {95, 95}, Rect(5, 15, 110, 60)},
        {HTTOPRIGHT, {101, 102}, Rect(10, 22, 111, 60)},
        {HTBOTTOMLEFT, {102, 101}, Rect(12, 20, 110, 61)},
        {HTBOTTOMRIGHT, {120, 110}, Rect(10, 20, 130, 70)},
        // An edge stops at the opposite one: never a negative size.
        {HTRIGHT, {-100, 100}, Rect(10, 20, 10, 60)},
        {HTTOPLEFT, {300, 300}, Rect(110, 60, 110, 60)},
        {HTCLIENT, {150, 150}, b},
    };
    for (const Row& r : rows) {
        const TRect got = DraggedBounds(TWindowDrag{r.Hit, {100, 100}, b}, r.To);
        EXPECT_EQ(got, r.Expected) << "hit " << r.Hit;
    }
    EXPECT_TRUE(IsDragHit(HTCAPTION));
    EXPECT_TRUE(IsDragHit(HTBOTTOMRIGHT));
    EXPECT_FALSE(IsDragHit(HTCLIENT));
    EXPECT_FALSE(IsDragHit(HTBORDER));
}

TEST(WindowDrag, ACaptionPressMovesTheChildUntilRelease)
{
    WindowDragScene s;
    s.box->hit = HTCAPTION;
    s.shown->Press(s.box, 10, 10);
    EXPECT_EQ(s.box->clicks, 0) << "a caption press is no client press";
    s.shown->MoveTo(&s.root, 70, 55);
    EXPECT_EQ(s.box->BoundsRect(), Bounds(60, 45, 100, 60));
    EXPECT_EQ(s.box->moves, 1);
    s.shown->Release(&s.root, 80, 60);
    EXPECT_EQ(s.box->BoundsRect(), Bounds(70, 50, 100, 60));
    EXPECT_EQ(s.box->moves, 2);
    EXPECT_EQ(s.box->sizes, 0);
    EXPECT_EQ(GetCapture(), 0);

    // Released: the mouse no longer drags it.
    s.box->hit = HTCLIENT;
    s.shown->MoveTo(&s.root, 200, 150);
    EXPECT_EQ(s.box->BoundsRect(), Bounds(70, 50, 100, 60));
}

TEST(WindowDrag, AFramePressSizesTheChild)
{
    WindowDragScene s;
    s.box->hit = HTBOTTOMRIGHT;
    s.shown->Press(s.box, 98, 58);
    s.shown->MoveTo(&s.root, 50 + 98 + 20, 40 + 58 + 10);
    s.shown->Release(&s.root, 50 + 98 + 20, 40 + 58 + 10);
    EXPECT_EQ(s.box->BoundsRect(), Bounds(50, 40, 120, 70));
    EXPECT_GE(s.box->sizes, 1);
    EXPECT_EQ(s.box->moves, 0);
}

TEST(WindowDrag, TheCaptureTakenAwayEndsTheDrag)
{
    WindowDragScene s;
    s.box->hit = HTCAPTION;
    s.shown->Press(s.box, 10, 10);
    ReleaseCapture();
    s.box->hit = HTCLIENT;
    s.shown->MoveTo(&s.root, 200, 150);
    EXPECT_EQ(s.box->BoundsRect(), Bounds(50, 40, 100, 60));
}

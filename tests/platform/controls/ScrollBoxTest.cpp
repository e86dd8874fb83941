// The scroll box: ranges from the children, bars in the frame that show
// only when the content overflows, scrolling that moves the children, the
// user's moves reported as scroll messages, and the mouse on the box.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ScrollBox.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// A box 200x100 at (10, 10) with its sunken edge: 196x96 of client area.
struct BoxFixture : ::testing::Test {
    TWinControl root{nullptr};
    TScrollBox* box = nullptr;
    TColorBox* low = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    testkit::EventLog log;

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 260, 160);
        box = Make<TScrollBox>(&root, &root, "box", 10, 10, 200, 100);
        Make<TColorBox>(&root, box, "top", 4, 4, 40, 30)->SetColor(clRed);
        low = Make<TColorBox>(&root, box, "low", 10, 150, 50, 50);
        low->SetColor(clBlue);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        log.Watch(box);
    }
    void TearDown() override { win.reset(); }
};

} // namespace

TEST_F(BoxFixture, RangeFollowsTheChildren)
{
    TControlScrollBar* v = box->VertScrollBar();
    TControlScrollBar* h = box->HorzScrollBar();
    EXPECT_EQ(v->Range(), 200);
    EXPECT_TRUE(v->IsScrollBarVisible());
    EXPECT_FALSE(h->IsScrollBarVisible());
    EXPECT_EQ(box->ClientWidth(), 196 - 16) << "the vertical bar takes its width from the client area";
    EXPECT_EQ(box->ClientHeight(), 96);

    // A child beyond the right edge brings the other bar, which takes room
    // from the height.
    auto* wide = Make<TColorBox>(&root, box, "wide", 150, 0, 100, 20);
    EXPECT_EQ(h->Range(), 250);
    EXPECT_TRUE(h->IsScrollBarVisible());
    EXPECT_EQ(box->ClientHeight(), 96 - 16);
    h->SetMargin(10);
    EXPECT_EQ(h->Range(), 260);

    delete wide;
    low->SetTop(20);
    EXPECT_FALSE(h->IsScrollBarVisible());
    EXPECT_FALSE(v->IsScrollBarVisible()) << "everything fits again";
    EXPECT_EQ(box->ClientWidth(), 196);

    box->SetAutoScroll(false);
    v->SetRange(500);
    EXPECT_TRUE(v->IsScrollBarVisible()) << "a range set in code";
    low->SetTop(900);
    EXPECT_EQ(v->Range(), 500) << "without AutoScroll the children do not change it";
}

TEST_F(BoxFixture, ScrollingMovesTheChildren)
{
    TControlScrollBar* v = box->VertScrollBar();
    testkit::CheckEventConventions(log, {{"Position set in code runs nothing", [&] { v->SetPosition(50); }, {}}});
    EXPECT_EQ(low->Top(), 100);
    v->SetPosition(1000);
    EXPECT_EQ(v->Position(), 200 - 96) << "no further than the content goes";
    EXPECT_EQ(low->Top(), 150 - 104);
    EXPECT_EQ(v->Range(), 200) << "scrolling leaves the range alone";
    v->SetPosition(0);
    EXPECT_EQ(low->Top(), 150);

    // Shrinking the content pulls a scrolled box back.
    v->SetPosition(80);
    low->SetTop(10 - 80);
    EXPECT_FALSE(v->IsScrollBarVisible());
    EXPECT_EQ(v->Position(), 0);
    EXPECT_EQ(low->Top(), 10);
}

TEST_F(BoxFixture, TheFrameBarTakesTheMouse)
{
    TControlScrollBar* v = box->VertScrollBar();
    log.WatchMessages(box, {WM_VSCROLL});
    // Lower arrow of the bar: the last 16 pixels of the frame's right
    // column, outside the client area.
    win->Click(box, 188, 88);
    EXPECT_EQ(v->Position(), 8) << "one Increment";
    EXPECT_EQ(low->Top(), 142);
    EXPECT_EQ(log.Only("box:"), (std::vector<std::string>{"box:WM_VSCROLL", "box:WM_VSCROLL"}))
        << "line down, then end of scroll";
    EXPECT_TRUE(log.Only("box.On").empty()) << "a press on the bar is no press on the box";
    // The track below the thumb pages by the client height.
    win->Click(box, 188, 70);
    EXPECT_EQ(v->Position(), 104);
    testkit::SavePng(win->Render(), "scrollbox.png");

    // Without Tracking the content waits for the thumb to be let go.
    v->SetPosition(0);
    int thumbTop = 16 + 2;
    win->MoveTo(box, 188, thumbTop);
    win->Press(box, 188, thumbTop);
    win->MoveTo(box, 188, thumbTop + 20);
    EXPECT_EQ(low->Top(), 150) << "not yet";
    win->Release(box, 188, thumbTop + 20);
    EXPECT_GT(v->Position(), 0);
    EXPECT_EQ(low->Top(), 150 - v->Position());
}

TEST_F(BoxFixture, MouseOnTheBox)
{
    testkit::CheckEventConventions(log, {
                                            {"a right press on the box reaches it in client coordinates",
                                             [&] { win->Click(box, 100, 60, mbRight); },
                                             {"box.OnMouseDown(R 100,60)", "box.OnMouseUp(R 100,60)"}},
                                            {"a left click runs OnClick",
                                             [&] { win->Click(box, 100, 60); },
                                             {"box.OnMouseDown(L 100,60)", "box.OnClick", "box.OnMouseUp(L 100,60)"}},
                                        });
}

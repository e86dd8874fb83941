// Mouse enter and leave, capture, click on release inside, double clicks
// and the wheel.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/MouseInput.h"

#include <gtest/gtest.h>

using namespace testctl;
using MouseLog = std::vector<std::string>;

namespace {

// root 200x100: a (10,10 40x40) window-less, b (60,10 40x40) window-less,
// w (120,10 60x60) windowed with c (10,10 20x20) window-less inside.
struct MouseScene {
    testkit::EventLog log; // outlives the controls that report to it
    TWinControl root{nullptr};
    TColorBox *a, *b, *c;
    TBox* w;
    MouseScene()
    {
        root.SetName("root");
        root.SetBounds(0, 0, 200, 100);
        a = Make<TColorBox>(&root, &root, "a", 10, 10, 40, 40);
        b = Make<TColorBox>(&root, &root, "b", 60, 10, 40, 40);
        w = Make<TBox>(&root, &root, "w", 120, 10, 60, 60);
        c = Make<TColorBox>(&root, w, "c", 10, 10, 20, 20);
        for (TControl* x : std::initializer_list<TControl*>{&root, a, b, c, w})
            log.WatchMessages(x, {CM_MOUSEENTER, CM_MOUSELEAVE});
    }
};

} // namespace

TEST(Mouse, EnterAndLeaveFollowTheControlUnderTheMouse)
{
    MouseScene s;
    testkit::OffscreenWindow win(&s.root);
    s.b->SetEnabled(false);
    s.log.Clear();
    win.MoveTo(s.a, 5, 5);
    win.MoveTo(s.a, 6, 6); // no change, nothing said
    win.MoveTo(s.b, 5, 5); // disabled controls are told too
    win.MoveTo(s.c, 5, 5);
    win.MoveTo(s.w, 50, 50);
    win.LeaveWindow();
    EXPECT_EQ(s.log.Entries(), (MouseLog{"a:CM_MOUSEENTER", "a:CM_MOUSELEAVE", "b:CM_MOUSEENTER", "b:CM_MOUSELEAVE",
                                         "c:CM_MOUSEENTER", "c:CM_MOUSELEAVE", "w:CM_MOUSEENTER", "w:CM_MOUSELEAVE"}));
    EXPECT_EQ(platform::MouseControl(), nullptr);
}

TEST(Mouse, CaptureKeepsMessagesAndLimitsEnterLeaveToTheCapturer)
{
    MouseScene s;
    testkit::OffscreenWindow win(&s.root);
    s.log.Watch(s.a, true);
    s.log.Watch(s.c, true);
    win.MoveTo(s.a, 5, 5);
    s.log.Clear();
    win.Press(s.a, 5, 5);
    EXPECT_EQ(platform::GetCaptureControl(), s.a);
    win.MoveTo(s.c, 5, 5); // over another window: still a's
    win.MoveTo(s.a, 1, 1);
    win.Release(s.c, 5, 5); // released elsewhere: no click
    EXPECT_EQ(platform::GetCaptureControl(), nullptr);
    win.MoveTo(s.c, 6, 6);
    // The control under the mouse is looked at after each message, as the
    // idle processing of the message loop does.
    EXPECT_EQ(s.log.Entries(), (MouseLog{"a.OnMouseDown(L 5,5)", "a.OnMouseMove(125,15)", "a:CM_MOUSELEAVE",
                                         "a.OnMouseMove(1,1)", "a:CM_MOUSEENTER", "a.OnMouseUp(L 125,15)",
                                         "a:CM_MOUSELEAVE", "c:CM_MOUSEENTER", "c.OnMouseMove(6,6)"}));
}

TEST(Mouse, ClickOnReleaseInsideAndDoubleClickOrder)
{
    MouseScene s;
    testkit::OffscreenWindow win(&s.root);
    s.log.Watch(s.a);
    s.log.Watch(s.w);
    s.log.Clear();
    win.Click(s.a, 3, 4);
    EXPECT_EQ(s.log.Only("a."), (MouseLog{"a.OnMouseDown(L 3,4)", "a.OnClick", "a.OnMouseUp(L 3,4)"}));

    s.log.Clear();
    win.Press(s.a, 3, 4);
    win.MoveTo(s.a, 45, 4);
    win.Release(s.a, 45, 4);
    EXPECT_EQ(s.log.Only("a."), (MouseLog{"a.OnMouseDown(L 3,4)", "a.OnMouseUp(L 45,4)"})) << "released outside";

    s.log.Clear();
    win.DoubleClick(s.w, 2, 2);
    EXPECT_EQ(s.log.Only("w."), (MouseLog{"w.OnMouseDown(L 2,2)", "w.OnClick", "w.OnMouseUp(L 2,2)", "w.OnDblClick",
                                          "w.OnMouseDown(L dbl 2,2)", "w.OnMouseUp(L 2,2)"}));

    // Without double clicks the second press is a press again.
    s.w->SetControlStyle(s.w->ControlStyle() - TControlStyle{csDoubleClicks});
    s.log.Clear();
    win.DoubleClick(s.w, 2, 2);
    EXPECT_EQ(s.log.Only("w.OnClick"), (MouseLog{"w.OnClick", "w.OnClick"}));
    EXPECT_TRUE(s.log.Only("w.OnDblClick").empty());

    // The right button raises no click.
    s.log.Clear();
    win.Click(s.a, 3, 4, mbRight);
    EXPECT_EQ(s.log.Only("a."), (MouseLog{"a.OnMouseDown(R 3,4)", "a.OnMouseUp(R 3,4)"}));
}

TEST(Mouse, WheelGoesToTheFocusAndUpItsParents)
{
    MouseScene s;
    testkit::OffscreenWindow win(&s.root);
    auto* inner = Make<TBox>(&s.root, s.w, "inner", 35, 35, 20, 20);
    inner->SetTabStop(true);
    inner->SetFocus();
    std::vector<std::string> seen;
    s.w->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
        seen.push_back("w down");
        handled = true;
    };
    inner->OnMouseWheel = [&](TObject*, TShiftState sh, int delta, TPoint, bool&) {
        seen.push_back("inner " + std::to_string(delta) + (sh.Contains(ssCtrl) ? " ctrl" : ""));
    };
    win.Wheel(s.a, 5, 5, -platform::WHEEL_DELTA, {ssCtrl}); // over a, but the focus has it
    EXPECT_EQ(seen, (MouseLog{"inner -120 ctrl", "w down"}));
    seen.clear();
    win.Wheel(s.a, 5, 5, 60);
    win.Wheel(s.a, 5, 5, 60); // two half notches make one
    EXPECT_EQ(seen, (MouseLog{"inner 60", "inner 60"}));
}

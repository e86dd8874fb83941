// The keyboard focus: the order of WM_KILLFOCUS, WM_SETFOCUS, CM_EXIT and
// CM_ENTER across nested windows, refusals, and what hiding or removing the
// focused control does; tab order with Tab, Shift+Tab and the arrows.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/KeyboardInput.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace testctl;
using FocusLog = std::vector<std::string>;

namespace {

// root: panelA (a1, a2), panelB (b1), c (direct child); all windowed.
struct Scene {
    testkit::EventLog log; // outlives the controls that report to it
    TWinControl root{nullptr};
    TBox *panelA, *panelB, *a1, *a2, *b1, *c;
    Scene()
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 200);
        panelA = Make<TBox>(&root, &root, "panelA", 10, 10, 120, 80);
        a1 = Make<TBox>(&root, panelA, "a1", 5, 5, 50, 20);
        a2 = Make<TBox>(&root, panelA, "a2", 5, 40, 50, 20);
        panelB = Make<TBox>(&root, &root, "panelB", 150, 10, 120, 80);
        b1 = Make<TBox>(&root, panelB, "b1", 5, 5, 50, 20);
        c = Make<TBox>(&root, &root, "c", 10, 120, 50, 20);
        for (TBox* x : {a1, a2, b1, c})
            x->SetTabStop(true);
        for (TWinControl* x : std::initializer_list<TWinControl*>{&root, panelA, panelB, a1, a2, b1, c})
            log.WatchMessages(x, {WM_SETFOCUS, WM_KILLFOCUS, CM_ENTER, CM_EXIT});
    }
};

} // namespace

TEST(Focus, MessagesGoKillSetThenExitOutwardEnterInward)
{
    Scene s;
    testkit::OffscreenWindow win(&s.root);
    // An activated window gives the focus to its first tab stop.
    EXPECT_EQ(s.log.Entries(), (FocusLog{"a1:WM_SETFOCUS", "panelA:CM_ENTER", "a1:CM_ENTER"}));
    EXPECT_TRUE(s.a1->Focused());
    EXPECT_EQ(s.root.ActiveControl(), s.a1);

    s.log.Clear();
    s.b1->SetFocus();
    EXPECT_EQ(s.log.Entries(), (FocusLog{"a1:WM_KILLFOCUS", "b1:WM_SETFOCUS", "a1:CM_EXIT", "panelA:CM_EXIT",
                                         "panelB:CM_ENTER", "b1:CM_ENTER"}));

    s.log.Clear();
    s.a1->SetFocus();
    s.log.Clear();
    s.a2->SetFocus(); // same parent: the parent stays entered
    EXPECT_EQ(s.log.Entries(), (FocusLog{"a1:WM_KILLFOCUS", "a2:WM_SETFOCUS", "a1:CM_EXIT", "a2:CM_ENTER"}));

    // Events see the same order.
    s.log.Watch(s.a2);
    s.log.Watch(s.c);
    s.log.Clear();
    s.c->SetFocus();
    EXPECT_EQ(s.log.Only("a2.On"), (FocusLog{"a2.OnExit"}));
    EXPECT_EQ(s.log.Only("c.On"), (FocusLog{"c.OnEnter"}));
    EXPECT_LT(std::find(s.log.Entries().begin(), s.log.Entries().end(), "a2.OnExit"),
              std::find(s.log.Entries().begin(), s.log.Entries().end(), "c.OnEnter"));
}

TEST(Focus, RefusedForHiddenOrDisabledAndMovedAwayWhenTheFocusedControlGoes)
{
    Scene s;
    testkit::OffscreenWindow win(&s.root);
    s.panelB->Hide();
    try {
        s.b1->SetFocus();
        FAIL() << "focused a control inside a hidden parent";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message, "Impossible de focaliser une fen\xEAtre d\xE9sactiv\xE9"
                             "e ou invisible");
    }
    s.c->SetEnabled(false);
    EXPECT_FALSE(s.c->CanFocus());
    s.c->SetEnabled(true);

    s.a1->SetFocus();
    s.log.Clear();
    s.panelA->Hide(); // the focus falls back on the window, the controls are left
    EXPECT_EQ(s.log.Entries(), (FocusLog{"a1:WM_KILLFOCUS", "root:WM_SETFOCUS", "a1:CM_EXIT", "panelA:CM_EXIT"}));
    EXPECT_EQ(s.root.ActiveControl(), nullptr);

    s.c->SetFocus();
    s.log.Clear();
    delete s.c; // removed while focused: no exit for a control that is going
    EXPECT_EQ(s.log.Entries(), (FocusLog{"c:WM_KILLFOCUS", "root:WM_SETFOCUS"}));
    EXPECT_TRUE(s.root.Focused());
}

TEST(Focus, TabOrderWithTabShiftTabAndArrows)
{
    Scene s;
    testkit::OffscreenWindow win(&s.root);
    s.log.Watch(s.a1);
    std::vector<TWinControl*> order;
    s.root.GetTabOrderList(order);
    EXPECT_EQ(order, (std::vector<TWinControl*>{s.panelA, s.a1, s.a2, s.panelB, s.b1, s.c}));

    s.a2->SetTabOrder(0);
    EXPECT_EQ(s.a1->TabOrder(), 1);
    s.a2->SetTabOrder(7); // clamped to the last place
    EXPECT_EQ(s.a2->TabOrder(), 1);

    auto focused = [] { return platform::FindControl(platform::GetFocus()); };
    s.a1->SetFocus();
    s.log.Clear();
    win.Key(VK_TAB, {}, "\t");
    EXPECT_EQ(focused(), s.a2);
    EXPECT_EQ(s.log.Only("a1.On"), (FocusLog{"a1.OnExit"})) << "a dialog key reaches no OnKeyDown and types nothing";
    win.Key(VK_TAB, {}, "\t");
    EXPECT_EQ(focused(), s.b1) << "panels are no tab stops";
    s.c->SetEnabled(false);
    win.Key(VK_TAB, {}, "\t");
    EXPECT_EQ(focused(), s.a1) << "disabled skipped, wraps around";
    win.Key(VK_TAB, {ssShift}, "\t");
    EXPECT_EQ(focused(), s.b1);

    // Arrows move among the controls of one parent, tab stop or not.
    s.a1->SetFocus();
    s.a2->SetTabStop(false);
    win.Key(VK_DOWN);
    EXPECT_EQ(focused(), s.a2);
    win.Key(VK_DOWN);
    EXPECT_EQ(focused(), s.a1);

    // A control that wants the tab keeps it.
    s.a1->DlgCode = platform::DLGC_WANTTAB;
    s.log.Clear();
    win.Key(VK_TAB, {}, "\t");
    EXPECT_EQ(focused(), s.a1);
    EXPECT_EQ(s.log.Only("a1.On"), (FocusLog{"a1.OnKeyDown(9)", "a1.OnKeyPress(9)", "a1.OnKeyUp(9)"}));
}

TEST(Focus, DeactivationKeepsTheEnteredControlsEntered)
{
    Scene s;
    testkit::OffscreenWindow win(&s.root);
    s.b1->SetFocus();
    s.log.Clear();
    SendMessage(s.root.Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessage(s.root.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(s.log.Entries(), (FocusLog{"b1:WM_KILLFOCUS", "b1:WM_SETFOCUS"}));
    EXPECT_TRUE(s.b1->Focused());
}

TEST(Focus, NoFocusedControlLeavesEveryEnteredControl)
{
    Scene s;
    testkit::OffscreenWindow win(&s.root);
    s.b1->SetFocus();
    s.log.Clear();
    EXPECT_TRUE(s.root.SetFocusedControl(nullptr));
    EXPECT_EQ(s.log.Entries(), (FocusLog{"b1:CM_EXIT", "panelB:CM_EXIT"}));
    EXPECT_EQ(s.root.ActiveControl(), nullptr);
    // Resting on the window: the next focus enters from the top again.
    s.log.Clear();
    EXPECT_TRUE(s.root.SetFocusedControl(nullptr));
    EXPECT_TRUE(s.log.Entries().empty());
    s.a1->SetFocus();
    FocusLog walk;
    for (const std::string& e : s.log.Entries())
        if (e.find(":CM_") != std::string::npos)
            walk.push_back(e);
    EXPECT_EQ(walk, (FocusLog{"panelA:CM_ENTER", "a1:CM_ENTER"})) << "nothing left twice";
}

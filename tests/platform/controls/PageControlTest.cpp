// The page control: a page chosen in code raises nothing; one chosen by the
// user raises OnChanging (which may refuse) then OnChange.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/PageControl.h"

#include <gtest/gtest.h>

using namespace testctl;

// The steps below share the control's state and run in the listed order: page 1 set in code, back
// to page 0, a click to page 2, the left arrow to page 1, then a refused left arrow that leaves
// page 1, which is what the checks after them read.
TEST(EventConventions, PageControl)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 200);
    root.SetColor(clBtnFace);
    auto* pc = Make<TPageControl>(&root, &root, "pc", 10, 10, 280, 180);
    TTabSheet* sheets[3];
    // The captions are arbitrary text for the tabs; only their count matters to the test.
    const char* captions[] = {"Alarme", "Automatisme", "R\xE9seau"};
    for (int i = 0; i < 3; ++i) {
        // Each sheet is owned by root and joins pc through SetPageControl, so the loop order gives
        // the page indices 0, 1 and 2 that the tab clicks and OnChange entries rely on.
        sheets[i] = new TTabSheet(&root);
        sheets[i]->SetName(std::string("ts") + std::to_string(i));
        sheets[i]->SetCaption(captions[i]);
        sheets[i]->SetPageControl(pc);
    }
    // A focusable control on the first page, used later to show where focus goes when its page is
    // hidden.
    auto* inside = Make<TBox>(&root, sheets[0], "inside", 10, 10, 40, 20);
    inside->SetTabStop(true);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    log.Watch(pc);
    // OnChanging reads this flag at each call, so the refusal step sets it only around its own key
    // press.
    bool allow = true;
    // The entry is logged before the answer is given, so a refused change still shows
    // pc.OnChanging but no OnChange.
    pc->OnChanging = [&](TObject*, bool& ok) {
        log.Add("pc.OnChanging");
        ok = allow;
    };
    // The index is read when the handler runs, so the entry shows the page already switched to.
    pc->OnChange = [&](TObject*) { log.Add("pc.OnChange(" + std::to_string(pc->ActivePageIndex()) + ")"); };
    ASSERT_EQ(pc->ActivePage(), sheets[0]) << "the first page is shown";
    // Taken once while page 0 is shown; both clicks hit the same point, the second one when page 2
    // is already active, so it yields only mouse events.
    TRect tab2 = pc->TabRect(2);

    // The expected key code 37 is VK_LEFT, and OnChanging and OnChange fall between OnKeyDown and
    // OnKeyUp.
    testkit::CheckEventConventions(
        log, {
                 {"ActivePageIndex set in code runs nothing", [&] { pc->SetActivePageIndex(1); }, {}},
                 {"ActivePage set in code runs nothing", [&] { pc->SetActivePage(sheets[0]); }, {}},
                 {"a click on another tab",
                  [&] { win.Click(pc, tab2.Left + 5, tab2.Top + 5); },
                  {"pc.OnChanging", "pc.OnChange(2)",
                   "pc.OnMouseDown(L " + std::to_string(tab2.Left + 5) + "," + std::to_string(tab2.Top + 5) + ")",
                   "pc.OnMouseUp(L " + std::to_string(tab2.Left + 5) + "," + std::to_string(tab2.Top + 5) + ")"}},
                 {"a click on the active tab changes nothing",
                  [&] { win.Click(pc, tab2.Left + 5, tab2.Top + 5); },
                  {"pc.OnMouseDown(L " + std::to_string(tab2.Left + 5) + "," + std::to_string(tab2.Top + 5) + ")",
                   "pc.OnMouseUp(L " + std::to_string(tab2.Left + 5) + "," + std::to_string(tab2.Top + 5) + ")"}},
                 {"the arrow keys turn the pages",
                  [&] { win.Key(VK_LEFT); },
                  {"pc.OnKeyDown(37)", "pc.OnChanging", "pc.OnChange(1)", "pc.OnKeyUp(37)"}},
                 {"OnChanging may refuse",
                  [&] {
                      allow = false;
                      win.Key(VK_LEFT);
                      allow = true;
                  },
                  {"pc.OnKeyDown(37)", "pc.OnChanging", "pc.OnKeyUp(37)"}},
             });
    // From page 2 the left arrow went to 1, and the refused press kept it there, so only sheet 1
    // is visible.
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_TRUE(sheets[1]->Visible());
    EXPECT_FALSE(sheets[0]->Visible());
    EXPECT_FALSE(sheets[2]->Visible());
    EXPECT_EQ(sheets[1]->BoundsRect(), pc->DisplayRect()) << "a page fills the display area";

    // Focus inside a page that goes moves to the page control.
    pc->SetActivePage(sheets[0]);
    // Focus is on page 0's child when page 2 is made active, which hides page 0.
    inside->SetFocus();
    pc->SetActivePage(sheets[2]);
    EXPECT_TRUE(pc->Focused());

    // A hidden tab drops out of the tab numbering, so sheet 2 moves from tab 2 to tab 1 while
    // keeping its page index.
    sheets[1]->SetTabVisible(false);
    EXPECT_EQ(sheets[2]->TabIndex(), 1);
    // Moving sheet 2 to page index 0 gives the page order sheets[2], sheets[0], sheets[1].
    sheets[2]->SetPageIndex(0);
    EXPECT_EQ(pc->Pages(0), sheets[2]);
    testkit::SavePng(win.Render(), "pagecontrol.png");
    // sheets[2] is active and first in page order; the next page is sheets[0], since sheets[1]
    // lies after it.
    delete sheets[2];
    EXPECT_EQ(pc->ActivePage(), sheets[0]) << "freeing the active page shows the next one";
}

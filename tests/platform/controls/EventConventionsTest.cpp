// The event-firing conventions of the control roots: what code raises and
// what it does not. Controls built on these roots add their rows (Checked
// in code runs OnClick, ItemIndex runs nothing, Text runs OnChange, a
// scroll bar's OnScroll only on the user's action).
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include <gtest/gtest.h>

using namespace testctl;

TEST(EventConventions, ControlRoots)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 200, 100);
    auto* box = Make<TColorBox>(&root, &root, "box", 10, 10, 40, 20);
    auto* e1 = Make<TBox>(&root, &root, "e1", 60, 10, 40, 20);
    auto* e2 = Make<TBox>(&root, &root, "e2", 110, 10, 40, 20);
    e1->SetTabStop(true);
    e2->SetTabStop(true);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    for (TControl* c : std::initializer_list<TControl*>{box, e1, e2})
        log.Watch(c);

    testkit::CheckEventConventions(
        log, {
                 {"Click in code runs OnClick", [&] { box->Click(); }, {"box.OnClick"}},
                 {"a user click runs OnClick between the mouse events",
                  [&] { win.Click(box, 1, 1); },
                  {"box.OnMouseDown(L 1,1)", "box.OnClick", "box.OnMouseUp(L 1,1)"}},
                 {"SetFocus in code runs OnExit then OnEnter", [&] { e2->SetFocus(); }, {"e1.OnExit", "e2.OnEnter"}},
                 {"resizing a window in code runs OnResize", [&] { e1->SetWidth(50); }, {"e1.OnResize"}},
                 {"resizing a window-less control runs OnResize", [&] { box->SetWidth(50); }, {"box.OnResize"}},
                 {"moving runs nothing", [&] { e1->SetLeft(70); }, {}},
                 {"Text, Color, Visible, Enabled run nothing",
                  [&] {
                      box->SetText("x");
                      box->SetColor(clRed);
                      e1->Hide();
                      e1->Show();
                      box->SetEnabled(false);
                  },
                  {}},
                 {"a disabled control raises no click", [&] { win.Click(box, 1, 1); }, {}},
                 {"nothing while loading",
                  [&] {
                      e1->SetLoading(true);
                      e1->SetBounds(0, 0, 80, 40);
                      e1->SetLoading(false);
                  },
                  {}},
             });
}

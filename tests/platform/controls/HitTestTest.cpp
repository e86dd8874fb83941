// Which control a mouse message reaches: z-order (windowed children above
// window-less ones, later above earlier within each kind), visibility and
// enabled state, client areas inside borders.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/MouseInput.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// root 200x150
//   panel (10,10 120x100, sunken edge: client from 12,12)
//     g1 (5,5 40x20)   g2 (25,5 40x20) later, on top of g1
//     w1 (50,40 40x30) windowed, added before g3
//     g3 (45,35 20x20) window-less, under w1 where they overlap
//   w2 (140,10 50x50)
struct HitTestScene {
    testkit::EventLog log; // outlives the controls that report to it
    TWinControl root{nullptr};
    TBox* panel;
    TColorBox *g1, *g2, *g3;
    TBox *w1, *w2;
    HitTestScene()
    {
        root.SetName("root");
        root.SetBounds(0, 0, 200, 150);
        panel = Make<TBox>(&root, &root, "panel", 10, 10, 120, 100, true);
        g1 = Make<TColorBox>(&root, panel, "g1", 5, 5, 40, 20);
        g2 = Make<TColorBox>(&root, panel, "g2", 25, 5, 40, 20);
        w1 = Make<TBox>(&root, panel, "w1", 50, 40, 40, 30);
        g3 = Make<TColorBox>(&root, panel, "g3", 45, 35, 20, 20);
        w2 = Make<TBox>(&root, &root, "w2", 140, 10, 50, 50);
        for (TControl* c : std::initializer_list<TControl*>{&root, panel, g1, g2, g3, w1, w2})
            log.Watch(c);
    }
};

} // namespace

TEST(HitTest, MouseDownReachesTheTopmostUsableControl)
{
    struct Case {
        const char* name;
        std::function<void(HitTestScene&)> setup;
        TPoint at; // in the top-level window
        std::string expected;
    };
    // panel's client origin is (12,12) in the window.
    const std::vector<Case> cases = {
        {"window-less alone", {}, {12 + 10, 12 + 10}, "g1.OnMouseDown(L 5,5)"},
        {"later window-less on top", {}, {12 + 30, 12 + 10}, "g2.OnMouseDown(L 5,5)"},
        {"windowed above window-less added later", {}, {12 + 55, 12 + 45}, "w1.OnMouseDown(L 5,5)"},
        {"window-less beside the window", {}, {12 + 46, 12 + 36}, "g3.OnMouseDown(L 1,1)"},
        {"hidden control lets the one below take it",
         [](HitTestScene& s) { s.g2->Hide(); },
         {12 + 30, 12 + 10},
         "g1.OnMouseDown(L 25,5)"},
        {"disabled window-less lets the one below take it",
         [](HitTestScene& s) { s.g2->SetEnabled(false); },
         {12 + 30, 12 + 10},
         "g1.OnMouseDown(L 25,5)"},
        {"disabled window passes to what lies under it",
         [](HitTestScene& s) { s.w1->SetEnabled(false); },
         {12 + 55, 12 + 45},
         "g3.OnMouseDown(L 10,10)"},
        {"disabled parent takes its children with it",
         [](HitTestScene& s) { s.panel->SetEnabled(false); },
         {12 + 10, 12 + 10},
         "root.OnMouseDown(L 22,22)"},
        {"empty client area of a window", {}, {12 + 100, 12 + 80}, "panel.OnMouseDown(L 100,80)"},
        {"root beside its children", {}, {5, 140}, "root.OnMouseDown(L 5,140)"},
        {"second top-level child", {}, {150, 20}, "w2.OnMouseDown(L 10,10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HitTestScene s;
        if (c.setup)
            c.setup(s);
        testkit::OffscreenWindow w(&s.root);
        s.log.Clear();
        platform::MouseButtonDown(&s.root, c.at, mbLeft, {});
        EXPECT_EQ(s.log.Only(""), std::vector<std::string>{c.expected});
        platform::MouseButtonUp(&s.root, c.at, mbLeft, {});
    }
}

TEST(HitTest, TheBorderOfAWindowIsNotItsClientArea)
{
    HitTestScene s;
    testkit::OffscreenWindow w(&s.root);
    s.log.Clear();
    platform::MouseButtonDown(&s.root, {11, 11}, mbLeft, {}); // panel's sunken edge
    platform::MouseButtonUp(&s.root, {11, 11}, mbLeft, {});
    EXPECT_TRUE(s.log.Entries().empty());
    EXPECT_EQ(platform::WindowAtPoint(&s.root, {11, 11}), s.panel);
    EXPECT_EQ(platform::ControlAtPoint(&s.root, {12 + 46, 12 + 36}, false), s.g3);
}

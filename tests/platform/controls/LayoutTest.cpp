// Align and Anchors place children when their parent changes size;
// ParentColor, ParentFont and ParentShowHint follow the parent until the
// child sets its own value.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/TestControls.h"

#include <gtest/gtest.h>

using namespace testctl;

// Six children are placed in an order unlike their final one and aligned in one batch between
// DisableAlign and EnableAlign.
TEST(Layout, AlignedChildrenFillTheClientAreaInAlignOrder)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 100);
    // Created in an order unlike the result and aligned in one go, as a
    // stream does: alignment sorts them by their places.
    auto* client = Make<TColorBox>(&root, &root, "client", 0, 0, 10, 10);
    auto* bottom = Make<TColorBox>(&root, &root, "bottom", 0, 0, 10, 15);
    auto* top2 = Make<TColorBox>(&root, &root, "top2", 0, 50, 10, 10);
    auto* top1 = Make<TColorBox>(&root, &root, "top1", 0, 5, 10, 20);
    auto* left = Make<TBox>(&root, &root, "left", 0, 0, 30, 10);
    auto* right = Make<TColorBox>(&root, &root, "right", 0, 0, 25, 10);
    root.DisableAlign();
    client->SetAlign(alClient);
    bottom->SetAlign(alBottom);
    top2->SetAlign(alTop);
    top1->SetAlign(alTop);
    left->SetAlign(alLeft);
    right->SetAlign(alRight);
    root.EnableAlign();

    struct Case {
        TControl* c;
        TRect r;
    };
    auto check = [](const std::vector<Case>& cases) {
        for (const auto& k : cases)
            EXPECT_EQ(k.c->BoundsRect(), k.r) << k.c->Name();
    };
    // The top items are ordered by their old Top values, 5 before 50, so top1 takes 0..20 and top2
    // 20..30. Bottom takes the last 15 rows, 85..100. Left and right fill 30..85 at their own
    // widths, and client gets what is left, 30..175.
    check({{top1, Rect(0, 0, 200, 20)},
           {top2, Rect(0, 20, 200, 30)},
           {bottom, Rect(0, 85, 200, 100)},
           {left, Rect(0, 30, 30, 85)},
           {right, Rect(175, 30, 200, 85)},
           {client, Rect(30, 30, 175, 85)}});

    // Growing to 300x150 moves bottom to 135..150 and stretches client to 30..275 across and
    // 30..135 down.
    root.SetBounds(0, 0, 300, 150);
    check({{bottom, Rect(0, 135, 300, 150)}, {client, Rect(30, 30, 275, 135)}});

    top1->Hide(); // hidden controls take no room
    // With top1 gone, top2 moves to 0..10, and the left column now starts at 10.
    check({{top2, Rect(0, 0, 300, 10)}, {left, Rect(0, 10, 30, 135)}});
}

// A 40x20 box at (20,20) sits in a 200x100 parent that grows by 100x50. Anchored sides keep their
// distance from the parent's edges, so the right edge stays 140 from the right edge (300-140=160).
// With no anchors the box keeps its size while its centre scales: (40,30) becomes (60,45).
TEST(Layout, AnchorsKeepTheirDistances)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 100);
    struct Case {
        const char* name;
        TAnchors anchors;
        TRect after; // once the parent grew by 100 x 50
    };
    const Case cases[] = {
        {"left top", {akLeft, akTop}, Rect(20, 20, 60, 40)},
        {"right", {akRight, akTop}, Rect(120, 20, 160, 40)},
        {"left right", {akLeft, akRight, akTop}, Rect(20, 20, 160, 40)},
        {"all four", {akLeft, akTop, akRight, akBottom}, Rect(20, 20, 160, 90)},
        {"bottom", {akLeft, akBottom}, Rect(20, 70, 60, 90)},
        {"none keeps the centre", {}, Rect(40, 35, 80, 55)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent goes back to 200x100 before each box is made, so every box measures its
        // distances from the same starting size.
        root.SetBounds(0, 0, 200, 100);
        auto* box = Make<TColorBox>(&root, &root, "box", 20, 20, 40, 20);
        box->SetAnchors(c.anchors);
        root.SetBounds(0, 0, 300, 150);
        EXPECT_EQ(box->BoundsRect(), c.after);
        root.SetBounds(0, 0, 200, 100);
        EXPECT_EQ(box->BoundsRect(), Rect(20, 20, 60, 40)) << "and back";
        // Each box is deleted before the next case, so the next box named "box" starts alone and
        // unaffected by earlier anchors.
        delete box;
    }
}

TEST(Layout, ParentColorFontAndShowHintFollowTheParent)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 100, 100);
    root.SetColor(clBtnFace);
    root.Font()->SetName("Arial");
    root.SetShowHint(true);
    auto* panel = Make<TBox>(&root, &root, "panel", 0, 0, 50, 50);
    auto* box = Make<TColorBox>(&root, panel, "box", 0, 0, 10, 10);
    // The panel took the root's colour, font and hint setting when placed, and the box took them
    // from the panel.
    EXPECT_EQ(box->Color(), clBtnFace) << "taken when placed";
    EXPECT_EQ(box->Font()->Name(), "Arial");
    EXPECT_TRUE(box->ShowHint());

    testkit::EventLog log;
    log.WatchMessages(panel, {CM_PARENTCOLORCHANGED, CM_COLORCHANGED});
    log.WatchMessages(box, {CM_PARENTCOLORCHANGED, CM_COLORCHANGED});
    root.SetColor(clWindow);
    // The change runs down the tree: each control gets the parent's notice and then its own colour
    // change, before its child gets either.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"panel:CM_PARENTCOLORCHANGED", "panel:CM_COLORCHANGED",
                                                       "box:CM_PARENTCOLORCHANGED", "box:CM_COLORCHANGED"}));
    EXPECT_EQ(box->Color(), clWindow);
    EXPECT_TRUE(box->ParentColor());

    box->SetColor(clRed); // its own value ends the inheritance
    EXPECT_FALSE(box->ParentColor());
    root.SetColor(clBtnFace);
    EXPECT_EQ(box->Color(), clRed);
    // Setting ParentColor back to true takes the parent's current colour at once, without waiting
    // for another change.
    box->SetParentColor(true);
    EXPECT_EQ(box->Color(), clBtnFace);

    // Changing one property of its own font ends ParentFont for the box, so the later name change
    // reaches the panel but not the box.
    box->Font()->SetHeight(-20);
    EXPECT_FALSE(box->ParentFont());
    root.Font()->SetName("Courier New");
    EXPECT_EQ(panel->Font()->Name(), "Courier New");
    EXPECT_EQ(box->Font()->Name(), "Arial");

    box->SetShowHint(false);
    root.SetShowHint(false);
    root.SetShowHint(true);
    // The box's own false survives the root switching off and back on, while the panel still
    // follows the root.
    EXPECT_FALSE(box->ShowHint());
    EXPECT_TRUE(panel->ShowHint());
}

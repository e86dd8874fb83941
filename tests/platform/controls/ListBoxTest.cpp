// The list box: ItemIndex set in code raises nothing, the user's choice
// raises OnClick; items carry their objects; the list scrolls to show the
// chosen item.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ListBox.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

struct ListFixture : ::testing::Test {
    TWinControl root{nullptr};
    TListBox* lb = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    testkit::EventLog log;
    TObject data[20];

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 200);
        // 4 rows of 13 pixels inside the 2-pixel edge.
        lb = Make<TListBox>(&root, &root, "lb", 10, 10, 120, 56);
        for (int i = 0; i < 20; ++i)
            lb->Items()->AddObject("Zone " + std::to_string(i + 1), &data[i]);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        log.Watch(lb);
    }
    void TearDown() override { win.reset(); }
};

} // namespace

TEST_F(ListFixture, EventConventions)
{
    testkit::CheckEventConventions(
        log, {
                 {"ItemIndex set in code runs nothing", [&] { lb->SetItemIndex(2); }, {}},
                 {"Items changed in code run nothing", [&] { lb->Items()->Add("Zone 21"); }, {}},
                 {"a click on an item runs OnClick between the mouse events",
                  [&] { win->Click(lb, 5, 14); },
                  {"lb.OnMouseDown(L 5,14)", "lb.OnClick", "lb.OnMouseUp(L 5,14)"}},
                 {"a double click runs OnDblClick, then the click of its button's release",
                  [&] { win->DoubleClick(lb, 5, 14); },
                  {"lb.OnMouseDown(L 5,14)", "lb.OnClick", "lb.OnMouseUp(L 5,14)", "lb.OnDblClick",
                   "lb.OnMouseDown(L dbl 5,14)", "lb.OnClick", "lb.OnMouseUp(L 5,14)"}},
                 {"a click below the items runs no OnClick",
                  [&] {
                      lb->Items()->Clear();
                      lb->Items()->Add("seule");
                      log.Clear();
                      win->Click(lb, 5, 40);
                  },
                  {"lb.OnMouseDown(L 5,40)", "lb.OnMouseUp(L 5,40)"}},
                 {"arrow keys choose and run OnClick",
                  [&] {
                      lb->Items()->Add("deux");
                      lb->SetItemIndex(0);
                      win->Key(VK_DOWN);
                  },
                  {"lb.OnKeyDown(40)", "lb.OnClick", "lb.OnKeyUp(40)"}},
                 {"a key that moves nothing runs no OnClick",
                  [&] { win->Key(VK_DOWN); },
                  {"lb.OnKeyDown(40)", "lb.OnKeyUp(40)"}},
             });
}

TEST_F(ListFixture, ItemDataAndScrolling)
{
    EXPECT_EQ(lb->Items()->Objects(7), &data[7]);
    EXPECT_EQ(lb->ItemIndex(), -1);
    lb->SetItemIndex(10);
    EXPECT_EQ(lb->TopIndex(), 7) << "the chosen item is shown at the bottom";
    lb->SetFocus();
    win->Key(VK_HOME);
    EXPECT_EQ(lb->ItemIndex(), 0);
    EXPECT_EQ(lb->TopIndex(), 0);
    win->Type("z");
    EXPECT_EQ(lb->ItemIndex(), 1) << "a letter goes to the next item starting with it";
    lb->SetItemIndex(99);
    EXPECT_EQ(lb->ItemIndex(), -1) << "an index outside the items selects nothing";
    lb->SetItemIndex(19);
    lb->Items()->Delete(19);
    EXPECT_EQ(lb->ItemIndex(), -1) << "deleting the chosen item leaves none chosen";
    lb->SetTopIndex(0);
    // The scroll bar's lower arrow scrolls a row.
    win->Click(lb, 120 - 4 - 8, 56 - 4 - 4);
    EXPECT_EQ(lb->TopIndex(), 1);
    lb->SetItemIndex(3);
    testkit::SavePng(win->Render(), "listbox.png");
}

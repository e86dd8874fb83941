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

// Twenty items named "Zone 1" to "Zone 20", each carrying a distinct object from data, in a list
// whose 52-pixel client shows 4 rows of 13.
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
    // Resetting the window here ends it before the other members; by default, log would be
    // destroyed before win, since members are destroyed in reverse order.
    void TearDown() override { win.reset(); }
};

} // namespace

TEST_F(ListFixture, EventConventions)
{
    // Each case runs its action and compares the logged events; code changes to ItemIndex or Items
    // must log nothing, while user actions log OnClick only when the choice changes.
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
                      // Only "seule" remains, in row 0, so y 40 (row 3) is below every item.
                      win->Click(lb, 5, 40);
                  },
                  {"lb.OnMouseDown(L 5,40)", "lb.OnMouseUp(L 5,40)"}},
                 {"arrow keys choose and run OnClick",
                  [&] {
                      lb->Items()->Add("deux");
                      lb->SetItemIndex(0);
                      // With items "seule" and "deux" and index 0, the down arrow moves to index
                      // 1; the next case presses it again at the last item, so nothing moves.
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
    // Four rows are visible, so showing item 10 in the bottom row gives a top index of 10 - 4 + 1
    // = 7.
    EXPECT_EQ(lb->TopIndex(), 7) << "the chosen item is shown at the bottom";
    lb->SetFocus();
    win->Key(VK_HOME);
    EXPECT_EQ(lb->ItemIndex(), 0);
    EXPECT_EQ(lb->TopIndex(), 0);
    // From "Zone 1" at index 0, typing "z" goes to the next item that starts with it, index 1; the
    // lowercase letter matches the capital Z here.
    win->Type("z");
    EXPECT_EQ(lb->ItemIndex(), 1) << "a letter goes to the next item starting with it";
    lb->SetItemIndex(99);
    EXPECT_EQ(lb->ItemIndex(), -1) << "an index outside the items selects nothing";
    lb->SetItemIndex(19);
    lb->Items()->Delete(19);
    // Item 19 is the last one; once it is gone, ItemIndex reports -1.
    EXPECT_EQ(lb->ItemIndex(), -1) << "deleting the chosen item leaves none chosen";
    lb->SetTopIndex(0);
    // The scroll bar's lower arrow scrolls a row.
    win->Click(lb, 120 - 4 - 8, 56 - 4 - 4);
    EXPECT_EQ(lb->TopIndex(), 1);
    lb->SetItemIndex(3);
    testkit::SavePng(win->Render(), "listbox.png");
}

TEST_F(ListFixture, MultiSelectionByMouseKeysAndMessages)
{
    lb->SetMultiSelect(true);
    const auto selection = [&] {
        std::string s;
        for (int i = 0; i < lb->Items()->Count(); ++i)
            if (lb->Selected(i))
                s += std::to_string(i) + " ";
        return s;
    };
    lb->SetFocus();
    // Rows are 13 pixels high, so y 5, 18, 31 and 44 fall in rows 0, 1, 2 and 3; the first plain
    // click sets the anchor at 0.
    win->Click(lb, 5, 5);
    EXPECT_EQ(selection(), "0 ");
    win->Click(lb, 5, 13 * 2 + 5, mbLeft, {ssShift});
    EXPECT_EQ(selection(), "0 1 2 ") << "Shift: the range from the anchor";
    win->Click(lb, 5, 13 + 5, mbLeft, {ssCtrl});
    EXPECT_EQ(selection(), "0 2 ") << "Ctrl: one item in or out";
    win->Click(lb, 5, 13 * 3 + 5);
    EXPECT_EQ(selection(), "3 ") << "a plain click: that item alone";
    EXPECT_EQ(lb->ItemIndex(), 3);
    // A wParam of 1 with lParam -1 selects every item (20), and a wParam of 0 with lParam 5 takes
    // out item 5 alone, leaving 19.
    lb->Perform(LB_SETSEL, 1, -1);
    EXPECT_EQ(lb->SelCount(), 20);
    lb->Perform(LB_SETSEL, 0, 5);
    EXPECT_EQ(lb->Perform(LB_GETSELCOUNT), 19);
    EXPECT_EQ(lb->Perform(LB_GETSEL, 5), 0);

    // Deleting and inserting keep each item's selection with it.
    lb->Perform(LB_SETSEL, 0, -1);
    lb->SetSelected(4, true);
    lb->Items()->Delete(1);
    lb->Items()->Insert(0, "Zone 0");
    // Item 4 is selected; deleting item 1 shifts it to 3, and inserting at 0 shifts it back to 4,
    // so the selection moved with the item each time.
    EXPECT_EQ(selection(), "4 ");
    // After one delete and one insert there are still 20 items, 0..19, so index 20 is out of range
    // and throws.
    EXPECT_THROW(lb->Selected(20), EStringListError);

    lb->SetExtendedSelect(false);
    win->Click(lb, 5, 5);
    win->Click(lb, 5, 18);
    // Without ExtendedSelect, clicks on rows 0 and 1 each add to the lone item 4, giving 3; the
    // space key then toggles one out again, giving 2.
    EXPECT_EQ(lb->SelCount(), 3) << "without ExtendedSelect a click toggles";
    win->Key(VK_SPACE);
    EXPECT_EQ(lb->SelCount(), 2);
}

TEST_F(ListFixture, OwnerDrawnVariableHeightsAndNotes)
{
    std::vector<std::string> notes;
    // The subclass notes each add, insert and reset message with its WParam, and each delete with
    // the string read through LParam, before passing the message on.
    struct TWatched : TListBox {
        using TListBox::TListBox;
        std::vector<std::string>* notes = nullptr;
        void Dispatch(TMessage& m) override
        {
            if (m.Msg == LB_ADDSTRING || m.Msg == LB_INSERTSTRING || m.Msg == LB_RESETCONTENT)
                notes->push_back(std::to_string(m.Msg) + ":" + std::to_string(m.WParam));
            if (m.Msg == LB_DELETESTRING)
                notes->push_back("delete " + *reinterpret_cast<AnsiString*>(m.LParam));
            TListBox::Dispatch(m);
        }
    };
    auto* v = new TWatched(&root);
    v->notes = &notes;
    v->SetParent(&root);
    v->SetBounds(150, 10, 100, 80);
    v->SetStyle(lbOwnerDrawVariable);
    // Each item is measured with the index it has when added, giving heights 10, 15, 20 and 25.
    v->OnMeasureItem = [](TWinControl*, int index, int& h) { h = 10 + 5 * index; };
    std::vector<int> drawn;
    v->OnDrawItem = [&](TWinControl*, int index, TRect r, TOwnerDrawState) { drawn.push_back(r.Height()); };
    for (const char* s : {"a", "b", "c", "d"})
        v->Items()->Add(s);
    v->Items()->Insert(1, "x");
    v->Items()->Delete(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"384:0", "384:1", "384:2", "384:3", "385:1", "delete b"}));
    // "x" is inserted at index 1 and measured there as 15, and deleting index 2 removes "b". That
    // leaves a(10), x(15), c(20) and d(25), so item 2 starts at 10 + 15.
    EXPECT_EQ(v->ItemRect(2).Top, 10 + 15) << "heights measured as each item came";
    win->Render();
    EXPECT_EQ(drawn, (std::vector<int>{10, 15, 20, 25}));
    // Item 0 grows to 30, so item 1 now starts at 30 and point y 31 lands in it.
    v->Perform(LB_SETITEMHEIGHT, 0, 30);
    EXPECT_EQ(v->ItemRect(1).Top, 30);
    EXPECT_EQ(v->ItemAtPos({5, 31}, true), 1);
    EXPECT_EQ(v->Perform(LB_GETTOPINDEX), 0);
    v->Perform(LB_SETTOPINDEX, 1);
    EXPECT_EQ(v->Perform(LB_GETTOPINDEX), 1);
    notes.clear();
    v->Items()->Clear();
    // Clear sends one reset with WParam 0 and no delete for each item.
    EXPECT_EQ(notes, (std::vector<std::string>{"388:0"}));
}

TEST_F(ListFixture, HorizontalExtentScrollsWhenTheWindowAllowsIt)
{
    // THorz adds WS_HSCROLL to the window style; the fixture's plain list has no such bar, and the
    // last checks show that it does not scroll sideways.
    struct THorz : TListBox {
        using TListBox::TListBox;
        void CreateParams(TCreateParams& p) override
        {
            TListBox::CreateParams(p);
            p.Style |= WS_HSCROLL;
        }
    };
    auto* h = new THorz(&root);
    h->SetParent(&root);
    h->SetBounds(150, 100, 100, 60);
    h->Items()->Add("a long line of text");
    win->Render();
    h->Perform(LB_SETHORIZONTALEXTENT, 300);
    EXPECT_EQ(h->Perform(LB_GETHORIZONTALEXTENT), 300);
    h->Perform(WM_HSCROLL, 1);
    EXPECT_GT(h->ScrolledX(), 0);
    // Scrolling sideways shifts each item's rectangle left by the scrolled amount.
    EXPECT_EQ(h->ItemRect(0).Left, -h->ScrolledX());
    h->Perform(WM_HSCROLL, 7);
    // Scrolling to the end stops where the extent's right edge meets the client's: 300 minus the
    // client width.
    EXPECT_EQ(h->ScrolledX(), 300 - h->ClientWidth()) << "no further than the extent";
    lb->Perform(LB_SETHORIZONTALEXTENT, 300);
    lb->Perform(WM_HSCROLL, 1);
    EXPECT_EQ(lb->ScrolledX(), 0) << "a window without the horizontal bar never scrolls sideways";
}

// Each case builds a list 124 wide with the given height, item count, column count and top index,
// then checks the adjusted top index, one item's rectangle, one hit test and whether a sideways
// bar shows.
TEST_F(ListFixture, ColumnsFlowTopToBottomThenAcross)
{
    // Every list is 124 pixels wide inside a 2-pixel edge: 120 of client.
    struct Case {
        const char* what;
        int height, columns, count, top;
        int item;
        TRect rect;
        TPoint at;
        int atItem;
        bool bar;
        int topAfter;
    };
    // Items fill each column top to bottom. With 4 rows in 2 columns of 60, item 5 is column 1,
    // row 1. With the bar leaving 2 rows in 3 columns of 40, 20 items need 10 columns, and top 99
    // settles at 14 so that columns 7 to 9 fill the list; item 4, in column 2, then lies 5 columns
    // left, at -200. A list 10 high still keeps one row, so column 1 starts at item 1.
    const Case cases[] = {
        {"two columns of four rows hold six items", 56, 2, 6, 0, 5, Rect(60, 13, 120, 26), {70, 20}, 5, false, 0},
        {"a point below the last item of a column", 56, 2, 6, 0, 1, Rect(0, 13, 60, 26), {70, 30}, -1, false, 0},
        {"the bar takes two rows of four: ten columns", 56, 3, 20, 0, 3, Rect(40, 13, 80, 26), {119, 20}, 5, true, 0},
        {"the top index is the first item of its column", 56, 3, 20, 5, 5, Rect(0, 13, 40, 26), {45, 5}, 6, true, 4},
        {"the last columns fill the list; earlier ones are to the left",
         56,
         3,
         20,
         99,
         4,
         Rect(-200, 0, -160, 13),
         {85, 15},
         19,
         true,
         14},
        {"one column is as wide as the list, with no bar",
         56,
         1,
         3,
         0,
         2,
         Rect(0, 26, 120, 39),
         {119, 51},
         -1,
         false,
         0},
        {"a list lower than a row still shows one", 10, 2, 3, 1, 2, Rect(60, 0, 120, 13), {61, 1}, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* m = Make<TListBox>(&root, &root, "", 140, 10, 124, c.height);
        for (int i = 0; i < c.count; ++i)
            m->Items()->Add("Zone " + std::to_string(i));
        m->SetColumns(c.columns);
        m->SetTopIndex(c.top);
        EXPECT_EQ(m->TopIndex(), c.topAfter);
        EXPECT_EQ(m->ItemRect(c.item), c.rect);
        EXPECT_EQ(m->ItemAtPos(c.at, true), c.atItem);
        win->Render();
        bool bar = false;
        // The sideways bar is looked for as a visible horizontal TScrollBar among the list's child
        // controls.
        for (int k = 0; k < m->ControlCount(); ++k)
            if (auto* s = dynamic_cast<TScrollBar*>(m->Controls(k)); s && s->Visible())
                bar = bar || s->Kind() == sbHorizontal;
        EXPECT_EQ(bar, c.bar) << "the sideways bar";
        // Each list is deleted before the next case, so every case starts with a new list.
        delete m;
    }
}

TEST_F(ListFixture, ColumnsScrollSideways)
{
    lb->SetBounds(10, 10, 124, 56);
    // With 3 columns of 40 and 2 rows, item n lies in column n / 2 and row n % 2.
    lb->SetColumns(3);
    // Two rows of 40-pixel columns above the bar; 20 items fill ten.
    lb->SetFocus();
    lb->SetItemIndex(0);
    win->Key(VK_RIGHT);
    EXPECT_EQ(lb->ItemIndex(), 2) << "the same row of the next column";
    win->Key(VK_DOWN);
    win->Key(VK_RIGHT);
    win->Key(VK_RIGHT);
    // Down moves from 2 to 3, and each right moves by one column (2 items), giving 5 and then 7.
    // Item 7 is in column 3, past the shown columns 0 to 2, so the list moves one column.
    EXPECT_EQ(lb->ItemIndex(), 7);
    EXPECT_EQ(lb->TopIndex(), 2) << "the list moved by one column to show it";
    win->Key(VK_LEFT);
    win->Key(VK_LEFT);
    win->Key(VK_LEFT);
    // Three lefts go 7 to 5, 3 and 1, and column 0 comes back into view.
    EXPECT_EQ(lb->TopIndex(), 0);
    lb->Perform(WM_HSCROLL, 1);
    EXPECT_EQ(lb->TopIndex(), 2) << "a line is a column";
    lb->Perform(WM_HSCROLL, 3);
    // Scrolling by a page adds the 3 columns shown: from top 2 (column 1) to column 4, top 8;
    // scrolling to the end stops at column 7, top 14.
    EXPECT_EQ(lb->TopIndex(), 8) << "a page is the columns shown";
    lb->Perform(WM_HSCROLL, 7);
    EXPECT_EQ(lb->TopIndex(), 14);
    lb->Perform(WM_HSCROLL, 5 | (2 << 16));
    // Here the column comes from the high word, 2, so the top becomes item 4.
    EXPECT_EQ(lb->TopIndex(), 4);
    // The bar's right arrow: one more column.
    win->Click(lb, 120 - 4 - 8, 52 - 8);
    EXPECT_EQ(lb->TopIndex(), 6);
    win->Click(lb, 45, 15);
    // With column 3 at the left (top 6), x 45 is the second shown column (column 4) and y 15 is
    // row 1, so the item is 4 * 2 + 1 = 9.
    EXPECT_EQ(lb->ItemIndex(), 9) << "a click chooses by column and row";
    lb->Perform(LB_SETCOLUMNWIDTH, 60);
    EXPECT_EQ(lb->ItemAtPos({65, 15}, true), 9) << "the column width given by message";
    lb->SetBounds(10, 10, 244, 56);
    // At 244 wide the client is 240, shared by 3 columns of 80.
    EXPECT_EQ(lb->ItemRect(lb->TopIndex() + 2).Width(), 80) << "a resize divides the width again";
    testkit::SavePng(win->Render(), "listbox-columns.png");
    lb->SetColumns(0);
    // With columns off, each item spans the client less the 16 pixels taken by the vertical bar;
    // item TopIndex + 2 sits at 26..39.
    EXPECT_EQ(lb->ItemRect(lb->TopIndex() + 2), Rect(0, 26, 240 - 16, 39)) << "one column again, with its bar";
}

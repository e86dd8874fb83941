// The combo box: what code raises and what the user's choices raise, the
// keyboard on the closed list style, the dropped list (choose, cancel,
// scroll), typing in the editable style, and item data through sorting.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ComboDropDown.h"
#include "platform/host/HostWindow.h"

#include <gtest/gtest.h>

using namespace testctl;
using Log = std::vector<std::string>;

namespace {

// Each test starts from a closed list-style combo with five items, each tied to its own element of
// data. A tab-stop box at the lower right gives a place to press outside the combo. The log hears
// both controls, and it hears the combo's OnChange and OnDropDown through the handlers set here.
struct ComboFixture : ::testing::Test {
    testkit::EventLog log; // outlives the controls that report to it
    TWinControl root{nullptr};
    TComboBox* cb = nullptr;
    TBox* other = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    // Items are told apart by these addresses, and sorting must carry them along with the texts.
    TObject data[5];

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 200);
        cb = Make<TComboBox>(&root, &root, "cb", 10, 10, 145, 21);
        cb->SetStyle(csDropDownList);
        const char* texts[] = {"Non", "Cycle 1", "Cycle 2", "Cycle 3", "Cycle 4"};
        for (int i = 0; i < 5; ++i)
            cb->Items()->AddObject(texts[i], &data[i]);
        other = Make<TBox>(&root, &root, "other", 200, 150, 60, 30);
        other->SetTabStop(true);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        log.Watch(cb);
        log.Watch(other);
        cb->OnChange = [this](TObject*) { log.Add("cb.OnChange"); };
        cb->OnDropDown = [this](TObject*) { log.Add("cb.OnDropDown"); };
    }
    // The window goes first, while the controls it shows are still alive.
    void TearDown() override { win.reset(); }

    TComboDropDown* List() const { return cb->DropDownList(); }
    // A point in the middle of a row of the dropped list.
    void ClickRow(int row) { win->Click(List(), 20, row * cb->ItemHeight() + 6); }
};

} // namespace

TEST_F(ComboFixture, CodeRaisesNothingTheUsersChoiceClickThenChange)
{
    testkit::CheckEventConventions(log,
                                   {
                                       {"nothing while loading",
                                        [&] {
                                            // Changes made between SetLoading(true) and
                                            // SetLoading(false) raise no event.
                                            cb->SetLoading(true);
                                            cb->SetItemIndex(1);
                                            cb->SetText("Cycle 2");
                                            cb->SetLoading(false);
                                        },
                                        {}},
                                       {"ItemIndex set in code runs nothing", [&] { cb->SetItemIndex(2); }, {}},
                                       {"Text set in code runs nothing", [&] { cb->SetText("cycle 3"); }, {}},
                                       {"Items changed in code run nothing", [&] { cb->Items()->Add("Cycle 5"); }, {}},
                                       {"Down on the closed list chooses the next item",
                                        [&] {
                                            // The focus is given first and the log is cleared, so
                                            // the focus change is left out of what is compared.
                                            cb->SetFocus();
                                            log.Clear();
                                            win->Key(VK_DOWN);
                                        },
                                        {"cb.OnKeyDown(40)", "cb.OnClick", "cb.OnChange", "cb.OnKeyUp(40)"}},
                                       {"End, then Down at the end moves nothing more",
                                        [&] {
                                            // End chooses the last item, the "Cycle 5" just added,
                                            // so the next Down has nowhere to go and only the key
                                            // events come.
                                            win->Key(VK_END);
                                            log.Clear();
                                            win->Key(VK_DOWN);
                                        },
                                        {"cb.OnKeyDown(40)", "cb.OnKeyUp(40)"}},
                                       {"a letter chooses the next item that starts with it",
                                        [&] { win->Type("n"); },
                                        {"cb.OnKeyPress(110)", "cb.OnClick", "cb.OnChange"}},
                                   });
    // The lowercase "n" wrapped from the last item to "Non", the only item starting with that
    // letter.
    EXPECT_EQ(cb->ItemIndex(), 0);
    EXPECT_EQ(cb->Text(), "Non");
    cb->SetItemIndex(3);
    EXPECT_EQ(cb->Text(), "Cycle 3");
    // A text that matches no item changes neither the choice nor the text shown.
    cb->SetText("Pas dans la liste");
    EXPECT_EQ(cb->ItemIndex(), 3) << "a list style shows only its items";
    EXPECT_EQ(cb->Text(), "Cycle 3");
    // An index past the end leaves no item chosen and an empty text.
    cb->SetItemIndex(99);
    EXPECT_EQ(cb->ItemIndex(), -1);
    EXPECT_EQ(cb->Text(), "");
    // Index 5 is the "Cycle 5" added earlier, so an item is still chosen when the items are
    // emptied.
    cb->SetItemIndex(5);
    cb->Items()->Clear();
    EXPECT_EQ(cb->ItemIndex(), -1) << "emptying the items leaves none chosen";
    EXPECT_EQ(cb->Text(), "");
}

TEST_F(ComboFixture, DroppedListChoosesOrCancels)
{
    // The steps start from item 1 and end on item 2, which is checked after them.
    cb->SetItemIndex(1);
    testkit::CheckEventConventions(
        log,
        {
            {"a press on the closed combo opens its list",
             [&] { win->Click(cb, 5, 5); },
             {"cb.OnDropDown", "cb.OnMouseDown(L 5,5)"}},
            {"a click on an item chooses it and closes the list", [&] { ClickRow(3); }, {"cb.OnClick", "cb.OnChange"}},
            {"a press outside closes the list without a choice; only the release reaches the control there",
             [&] {
                 // The list is opened again and the log is cleared, so the result holds only what
                 // the outside press and release give.
                 win->Click(cb, 5, 5);
                 log.Clear();
                 win->Click(other, 5, 5);
             },
             {"other.OnMouseUp(L 5,5)"}},
            {"Escape closes the list without a choice",
             [&] {
                 // VK_F1 + 3 is F4, key code 115, and it opens the list. Up then moves only the
                 // highlight, and Escape closes the list with no OnClick or OnChange, so item 3
                 // stays chosen.
                 win->Key(VK_F1 + 3);
                 win->Key(VK_UP);
                 win->Key(VK_ESCAPE, {}, "\x1B");
             },
             {"cb.OnKeyDown(115)", "cb.OnDropDown", "cb.OnKeyUp(115)", "cb.OnKeyDown(38)", "cb.OnKeyUp(38)",
              "cb.OnKeyDown(27)", "cb.OnKeyPress(27)", "cb.OnKeyUp(27)"}},
            {"Enter chooses the highlighted item",
             [&] {
                 // Alt+Down opens the list on item 3 and Up highlights item 2. Enter chooses it
                 // before its own OnKeyPress comes.
                 win->Key(VK_DOWN, {ssAlt});
                 win->Key(VK_UP);
                 log.Clear();
                 win->Key(VK_RETURN, {}, "\r");
             },
             {"cb.OnKeyDown(13)", "cb.OnClick", "cb.OnChange", "cb.OnKeyPress(13)", "cb.OnKeyUp(13)"}},
            {"a click on the combo while the list is open closes it",
             [&] {
                 win->Click(cb, 5, 5);
                 log.Clear();
                 // The second press on the combo closes the list. It brings neither OnDropDown nor
                 // OnMouseDown, only the release.
                 win->Click(cb, 5, 5);
             },
             {"cb.OnMouseUp(L 5,5)"}},
        });
    // Row 3 chose item 3, Escape kept it, and Up then Enter chose item 2.
    EXPECT_EQ(cb->ItemIndex(), 2);
    EXPECT_FALSE(cb->DroppedDown());
    EXPECT_EQ(platform::GetCaptureControl(), nullptr) << "the closed list has let the mouse go";
}

TEST_F(ComboFixture, LongListsScroll)
{
    // Three rows of 13 pixels plus a one-pixel frame above and below give 41.
    cb->SetDropDownCount(3);
    win->Click(cb, 5, 5);
    ASSERT_TRUE(List());
    EXPECT_EQ(List()->Height(), 3 * 13 + 2) << "three rows in a one-pixel frame";
    EXPECT_EQ(List()->Top(), cb->Top() + cb->Height()) << "just under the combo";
    testkit::SavePng(win->Render(), "combobox-dropped-form.png");
    testkit::SavePng(List()->Host()->Render(), "combobox-dropped-list.png");
    // The lower arrow of the list's scroll bar.
    const int right = List()->ClientWidth() - 4;
    // The lower arrow is at the bottom right of the three rows: x is four pixels from the right,
    // and y = 3 * 13 - 4 = 35.
    win->Click(List(), right, 3 * 13 - 4);
    EXPECT_EQ(List()->TopIndex(), 1);
    EXPECT_TRUE(cb->DroppedDown()) << "scrolling keeps the list open";
    log.Clear();
    // With TopIndex 1 the rows shown start at item 1, so row 2, hit at y = 2 * 13 + 6 = 32, is
    // item 1 + 2 = 3.
    ClickRow(2);
    EXPECT_EQ(cb->ItemIndex(), 3) << "the third row shown is the fourth item";
    EXPECT_EQ(log.Entries(), (Log{"cb.OnClick", "cb.OnChange"}));
}

TEST_F(ComboFixture, EditableFieldTypesAndChooses)
{
    // The editable style, with two items, lets the text differ from every item.
    cb->SetStyle(csDropDown);
    cb->Items()->Clear();
    cb->Items()->Add("Aucune");
    cb->Items()->Add("SMTP");
    cb->SetFocus();
    testkit::CheckEventConventions(log, {
                                            {"Text set in code runs nothing", [&] { cb->SetText("Aucune"); }, {}},
                                            {"each typed character runs OnChange",
                                             [&] {
                                                 // The whole text is selected first, so "SM" replaces
                                                 // it instead of being added to it.
                                                 cb->SelectAll();
                                                 win->Type("SM");
                                             },
                                             {"cb.OnKeyPress(83)", "cb.OnChange", "cb.OnKeyPress(77)", "cb.OnChange"}},
                                            {"Backspace runs OnChange",
                                             [&] { win->Key(VK_BACK, {}, "\b"); },
                                             {"cb.OnKeyDown(8)", "cb.OnKeyPress(8)", "cb.OnChange", "cb.OnKeyUp(8)"}},
                                            {"Down on the closed field chooses an item",
                                             [&] { win->Key(VK_DOWN); },
                                             {"cb.OnKeyDown(40)", "cb.OnClick", "cb.OnChange", "cb.OnKeyUp(40)"}},
                                        });
    // After the typing and the Backspace, Down landed on the first item, Aucune, and selected all
    // six of its characters.
    EXPECT_EQ(cb->Text(), "Aucune");
    EXPECT_EQ(cb->SelLength(), 6) << "the chosen item's text is selected";
    // The selected text is replaced, and the lowercase "smtp" still chooses "SMTP".
    win->Type("smtp");
    EXPECT_EQ(cb->ItemIndex(), 1) << "a typed text equal to an item chooses it";
    win->Type("x");
    EXPECT_EQ(cb->ItemIndex(), -1);
    EXPECT_EQ(cb->Text(), "smtpx");
    // The text already has five characters, so no more can be typed.
    cb->SetMaxLength(5);
    win->Type("y");
    EXPECT_EQ(cb->Text(), "smtpx") << "MaxLength bounds typing";
    cb->SetText("Aucune");
    EXPECT_EQ(cb->ItemIndex(), 0);

    // The drop-down button at the right of the frame.
    log.Clear();
    // The button lies in the frame past the client area, so x = ClientWidth() + 8 hits it. The
    // list opens with the chosen item 0 highlighted.
    win->Click(cb, cb->ClientWidth() + 8, 8);
    EXPECT_TRUE(cb->DroppedDown());
    EXPECT_EQ(List()->Highlight(), 0);
    ClickRow(1);
    EXPECT_EQ(cb->Text(), "SMTP");
    EXPECT_EQ(log.Entries(), (Log{"cb.OnDropDown", "cb.OnClick", "cb.OnChange"}));
}

TEST_F(ComboFixture, ItemDataKeptThroughSorting)
{
    cb->Items()->Clear();
    const char* texts[] = {"Zone 3", "Zone 1", "Zone 2"};
    for (int i = 0; i < 3; ++i)
        cb->Items()->AddObject(texts[i], &data[i]);
    // Item 0 is "Zone 3" with data[0]; after sorting it is the last item, at index 2.
    cb->SetItemIndex(0);
    cb->SetSorted(true);
    EXPECT_EQ(cb->Items()->Strings(0), "Zone 1");
    EXPECT_EQ(cb->Items()->Objects(0), &data[1]);
    EXPECT_EQ(cb->Items()->Objects(2), &data[0]);
    EXPECT_EQ(cb->ItemIndex(), 2) << "the chosen item stays chosen";
    EXPECT_EQ(cb->Text(), "Zone 3");
    // "Zone 0" sorts before "Zone 1", so it goes to index 0 together with its data.
    cb->Items()->AddObject("Zone 0", &data[3]);
    EXPECT_EQ(cb->Items()->IndexOfObject(&data[3]), 0) << "new items go to their sorted place";
}

TEST_F(ComboFixture, OwnerDrawnStyleDrawsThroughOnDrawItem)
{
    // The style has fixed rows: OnMeasureItem answers 20, yet the drawn heights stay 15 for the
    // field and 13 for each row.
    cb->SetStyle(csOwnerDrawFixed);
    cb->SetItemIndex(1);
    std::vector<std::string> drawn;
    cb->OnDrawItem = [&](TWinControl* c, int index, TRect r, TOwnerDrawState state) {
        drawn.push_back((state.Contains(odComboBoxEdit) ? "field " : "list ") + std::to_string(index) + " " +
                        std::to_string(r.Height()));
        // Each item is filled through the combo's own canvas, in the rectangle handed in.
        static_cast<TComboBox*>(c)->Canvas()->FillRect(r);
    };
    cb->OnMeasureItem = [&](TWinControl*, int, int& h) { h = 20; };
    win->Render();
    EXPECT_EQ(drawn, (Log{"field 1 15"}));
    drawn.clear();
    // F4 opens the list, so its five rows are drawn when its own host renders.
    win->Key(VK_F1 + 3);
    ASSERT_TRUE(List());
    List()->Host()->Render();
    EXPECT_EQ(drawn, (Log{"list 0 13", "list 1 13", "list 2 13", "list 3 13", "list 4 13"}))
        << "fixed rows keep ItemHeight; only the variable style measures";
}

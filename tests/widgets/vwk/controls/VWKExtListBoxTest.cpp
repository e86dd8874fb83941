// The library's list box: deleting the selection, the editor in place
// (insert on a sorted list with Enter and Escape, F2 then Escape), the
// full-text hint, automatic heights of wrapped items, the bevelled focus
// mark, the flat border, the horizontal extent that follows the items, and
// the description read and written back.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/StringsText.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/forms/HintWindow.h"
#include "platform/gdi/DrawText.h"
#include "platform/stream/FormResources.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKExtListBox.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Builds a 260 by 160 window with one list at (10, 10), adds the items in order and renders once,
// so the list is on screen before each test acts on it.
struct VWKExtListBoxRig {
    explicit VWKExtListBoxRig(std::initializer_list<const char*> items, int width = 120)
    {
        win.SetBounds(0, 0, 260, 160);
        list = new TVWKExtListBox(&win);
        list->SetParent(&win);
        list->SetBounds(10, 10, width, 100);
        for (const char* s : items)
            list->Items()->Add(s);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // The items joined with commas, as "a,b".
    std::string Items() const { return testkit::Joined(list->Items()); }
    TButtonWindow win{nullptr};
    TVWKExtListBox* list;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

// Keeps the low 24 bits and swaps the low and high bytes to match PixelRgb, so 0x0000FF becomes
// 0xFF0000.
unsigned Rgb(TColor c)
{
    const unsigned v = unsigned(ColorToRGB(c)) & 0xFFFFFF;
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

} // namespace

TEST(VWKExtListBox, DeleteSelected)
{
    VWKExtListBoxRig r({"a", "b", "c"});
    // Deleting the last of three items makes the new last item, index 1, current.
    r.list->SetItemIndex(2);
    r.list->DeleteSelected();
    EXPECT_EQ(r.Items(), "a,b");
    EXPECT_EQ(r.list->ItemIndex(), 1) << "the new last item is current";
    r.list->Items()->Clear();
    r.list->Items()->Add("only");
    r.list->SetItemIndex(0);
    // Deleting the only item leaves no current item.
    r.list->DeleteSelected();
    EXPECT_EQ(r.list->ItemIndex(), -1);

    r.list->SetMultiSelect(true);
    for (const char* s : {"a", "b", "c", "d"})
        r.list->Items()->Add(s);
    // Items 1 and 3 ("b" and "d") are selected, so deleting the selection leaves "a,c".
    r.list->SetSelected(1, true);
    r.list->SetSelected(3, true);
    r.list->DeleteSelected();
    EXPECT_EQ(r.Items(), "a,c");
    r.list->SelectAll();
    EXPECT_EQ(r.list->SelCount(), 2);
    // CopySelection copies the two selected items into the other list.
    TCustomListControl copy(nullptr);
    r.list->CopySelection(&copy);
    EXPECT_EQ(copy.Items()->Count(), 2);
    r.list->ClearSelection();
    EXPECT_EQ(r.list->SelCount(), 0);
}

TEST(VWKExtListBox, InsertOnASortedListWithEnterAndEscape)
{
    VWKExtListBoxRig r({"b", "c"});
    // Sorted order applies to the inserted item too.
    r.list->SetSorted(true);
    r.list->SetEditOptions({lboAllowInsert, lboAllowEdit, lboAllowDelete});
    int changes = 0, hides = 0;
    r.list->OnEditChange = [&](TObject*, int) { ++changes; };
    r.list->OnEditHide = [&](TObject*) { ++hides; };
    r.list->SetFocus();
    r.list->SetItemIndex(1);
    // Insert adds an empty item and opens the editor on it; sorting puts the empty text at index
    // 0.
    r.shown->Key(VK_INSERT);
    ASSERT_NE(r.list->Editor(), nullptr);
    EXPECT_EQ(r.Items(), ",b,c") << "the empty item sorts to the top";
    EXPECT_EQ(r.list->EditedIndex(), 0);
    EXPECT_TRUE(r.list->Editor()->Focused());
    r.shown->Type("d");
    // Enter stores the typed "d", which sorts after "c" to index 2, closes the editor, gives focus
    // back to the list and reports one edit change.
    r.shown->Key(VK_RETURN, {}, "\r");
    EXPECT_EQ(r.list->Editor(), nullptr);
    EXPECT_EQ(r.Items(), "b,c,d") << "the typed text at its sorted place";
    EXPECT_EQ(r.list->ItemIndex(), 2);
    EXPECT_TRUE(r.list->Focused());
    EXPECT_EQ(changes, 1);

    r.shown->Key(VK_INSERT);
    ASSERT_NE(r.list->Editor(), nullptr);
    r.shown->Type("x");
    // Escape removes the inserted item without an edit change; each closed editor counts one hide,
    // so two in all.
    r.shown->Key(VK_ESCAPE, {}, "\x1B");
    EXPECT_EQ(r.list->Editor(), nullptr);
    EXPECT_EQ(r.Items(), "b,c,d") << "Escape takes the insertion back";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(r.list->ItemIndex(), 0) << "the edited place is current again";

    // Delete removes index 0, "b".
    r.shown->Key(VK_DELETE);
    EXPECT_EQ(r.Items(), "c,d") << "Delete removes the current item";
}

TEST(VWKExtListBox, F2ThenEscapeLeavesTheItem)
{
    VWKExtListBoxRig r({"one", "two", "three"});
    r.list->SetEditOptions({lboAllowEdit, lboSelectText});
    r.list->SetFocus();
    r.list->SetItemIndex(1);
    // VK_F1 + 1 is the F2 key, which opens the editor on the current item.
    r.shown->Key(VK_F1 + 1);
    ASSERT_NE(r.list->Editor(), nullptr);
    EXPECT_EQ(r.list->Editor()->Text(), "two");
    EXPECT_EQ(r.list->Editor()->SelLength(), 3) << "lboSelectText";
    // The current index is cleared while editing, and Escape restores it to 1 with the item left
    // as it was.
    EXPECT_EQ(r.list->ItemIndex(), -1) << "no current item while editing";
    r.shown->Type("zz");
    r.shown->Key(VK_ESCAPE, {}, "\x1B");
    EXPECT_EQ(r.Items(), "one,two,three");
    EXPECT_EQ(r.list->ItemIndex(), 1) << "current again";

    r.shown->Key(VK_F1 + 1);
    r.shown->Type("deux");
    // Enter stores the new text in place, as this list is not sorted.
    r.shown->Key(VK_RETURN, {}, "\r");
    EXPECT_EQ(r.Items(), "one,deux,three");
    r.list->SetEditOptions({});
    r.shown->Key(VK_F1 + 1);
    EXPECT_EQ(r.list->Editor(), nullptr) << "not without lboAllowEdit";
}

TEST(VWKExtListBox, FullTextHintOverAClippedItem)
{
    // The 80-pixel list clips the second item's text; rows are 13 pixels high, so y 18 is in row 1
    // and y 5 in row 0.
    VWKExtListBoxRig r({"short", "a text far too long for this narrow list"}, 80);
    r.list->SetLargeTextOptions(lbltShowHint);
    r.list->SetItemIndex(0);
    r.shown->MoveTo(r.list, 10, 13 + 5);
    ASSERT_NE(r.list->HintWindow(), nullptr) << "the clipped text shows in full";
    r.shown->MoveTo(r.list, 10, 5);
    EXPECT_EQ(r.list->HintWindow(), nullptr) << "the current item shows none";
    // Row 2, at y 31, holds "fits", which is narrow enough not to be clipped.
    r.list->SetItemIndex(1);
    r.list->Items()->Add("fits");
    r.shown->MoveTo(r.list, 10, 26 + 5);
    EXPECT_EQ(r.list->HintWindow(), nullptr) << "a text that fits shows none";
}

TEST(VWKExtListBox, WrappedItemsTakeTheirHeight)
{
    VWKExtListBoxRig r({});
    // Multiline with automatic heights switches the list to variable owner-drawn rows.
    r.list->SetMultiLine(true);
    r.list->SetItemAutoHeight(true);
    EXPECT_EQ(r.list->Style(), lbOwnerDrawVariable);
    const AnsiString text = "a long text that wraps over several lines of the list";
    r.list->Items()->Add(text);
    r.list->Items()->Add("x");
    // The expected height comes from wrapping the text to the client width with the same fonts;
    // the item is one pixel taller than that.
    TRect calc = Rect(0, 0, r.list->ClientWidth(), 0);
    VWKDrawTextCalc(text, r.list->Font3D(), calc, r.list->Font(), true, false, 0, DT_EXPANDTABS);
    EXPECT_EQ(r.list->ItemRect(0).Height(), calc.Bottom + 1);
    // The wrapped item is more than twice as tall as the one-line "x".
    EXPECT_GT(r.list->ItemRect(0).Height(), 2 * r.list->ItemRect(1).Height());
}

TEST(VWKExtListBox, BeveledFocusAndFlatBorder)
{
    VWKExtListBoxRig r({"a", "b"});
    r.list->SetBeveledFocus(true);
    r.list->SetFocus();
    r.list->SetItemIndex(1);
    QImage image = r.shown->Render();
    // The client starts inside the 2-pixel edge; row 1 spans y 13 .. 25.
    const int x0 = 10 + 2, y0 = 10 + 2 + 13;
    // The bevel is drawn inside row 1: grey on its left and top, white on its right and bottom.
    EXPECT_EQ(testkit::PixelRgb(image, x0, y0 + 5), 0x808080u) << "grey left edge";
    EXPECT_EQ(testkit::PixelRgb(image, x0 + 30, y0), 0x808080u) << "grey top edge";
    EXPECT_EQ(testkit::PixelRgb(image, x0 + r.list->ClientWidth() - 1, y0 + 5), 0xFFFFFFu) << "white right edge";
    EXPECT_EQ(testkit::PixelRgb(image, x0 + 30, y0 + 12), 0xFFFFFFu) << "white bottom edge";

    auto* other = new TVWKExtListBox(&r.win);
    other->SetParent(&r.win);
    other->SetBounds(150, 10, 60, 40);
    r.list->SetFlat(true);
    // The pixel at (10, 50) lies on the list's left frame, since the list starts at x 10.
    auto edge = [&] { return testkit::PixelRgb(r.shown->Render(), 10, 50); };
    EXPECT_NE(edge(), Rgb(clWindow)) << "focused: the sunken frame";
    // Focus goes to the other list and the pointer leaves, so the flat list's frame takes the
    // list's colour until the pointer comes back over it.
    other->SetFocus();
    r.shown->MoveTo(&r.win, 200, 150);
    EXPECT_EQ(edge(), Rgb(clWindow)) << "at rest the frame takes the list's colour";
    r.shown->MoveTo(r.list, 20, 20);
    EXPECT_NE(edge(), Rgb(clWindow)) << "under the pointer";
}

TEST(VWKExtListBox, HorizontalExtentFollowsTheItems)
{
    VWKExtListBoxRig r({"a"});
    // With lbltHorzScrollBar the extent follows the widest item.
    r.list->SetLargeTextOptions(lbltHorzScrollBar);
    const int small = r.list->HorzExtent();
    r.list->Items()->Add("a much wider line of text than the list is");
    const int wide = r.list->HorzExtent();
    EXPECT_GT(wide, r.list->ClientWidth());
    // The control reports the same extent through LB_GETHORIZONTALEXTENT.
    EXPECT_EQ(r.list->Perform(LB_GETHORIZONTALEXTENT), wide);
    r.list->MoveHorz(1);
    EXPECT_GT(r.list->ScrolledX(), 0);
    // Deleting the wide item returns the extent to its one-item value and the scroll to 0; an
    // empty list has extent 0.
    r.list->Items()->Delete(1);
    EXPECT_EQ(r.list->HorzExtent(), small) << "the widest went";
    EXPECT_EQ(r.list->ScrolledX(), 0);
    r.list->Items()->Clear();
    EXPECT_EQ(r.list->HorzExtent(), 0);
}

TEST(VWKExtListBox, ColumnsPaintTheirRowsAndTheGaps)
{
    // 116 x 96 of client: columns of 58 pixels, seven rows of 13.
    VWKExtListBoxRig r({"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6", "Zone 7", "Zone 8"});
    r.list->SetColor(clYellow);
    r.list->SetMultiSelect(true);
    r.list->SetSelected(3, true);
    r.list->SetSelected(7, true);
    // Seven rows fit in 96 pixels (7 * 13 = 91), so items 0 to 6 fill the first column and item 7
    // heads the second.
    r.list->SetColumns(2);
    const QImage image = r.shown->Render();
    // Probes are client offsets; the client starts inside the 2-pixel border of the list at (10,
    // 10).
    const int x0 = 10 + 2, y0 = 10 + 2;
    struct Probe {
        const char* what;
        int x, y;
        TColor colour;
    } probes[] = {
        {"the fourth item, first column", 54, 3 * 13 + 6, clHighlight},
        {"the eighth item heads the second column", 58 + 54, 6, clHighlight},
        {"below the last item", 58 + 30, 3 * 13 + 6, clYellow},
        {"below the seventh row", 20, 7 * 13 + 2, clYellow},
    };
    // Each probe carries its name, so a failing check says which spot it was.
    for (const Probe& p : probes)
        EXPECT_EQ(testkit::PixelRgb(image, x0 + p.x, y0 + p.y), Rgb(p.colour)) << p.what;
    // x 60 is past the first column's 58 pixels and y 5 is in row 0, so the item found is 7.
    EXPECT_EQ(r.list->ItemAtPos({60, 5}, true), 7);
}

TEST(VWKExtListBox, DescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKExtListBox>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Liste: TVWKExtListBox
    Left = 8
    Top = 8
    Width = 150
    Height = 80
    BeveledFocus = True
    HorzGridLine = True
    SelectedColor = clTeal
    SelectedFontStyle = [fsBold]
    ItemHeight = 15
    TabOrder = 0
    Columns = 2
    Items.Strings = (
      'Zone 1'
      'Zone 2')
    EditOptions = [lboAllowDelete, lboAllowEdit]
    LargeTextOptions = lbltEndEllipsis
  end
end
)";
    TButtonWindow win(nullptr);
    // The description is read into a fresh window and must write back exactly the same text.
    ReadComponentText(text, &win);
    auto* l = dynamic_cast<TVWKExtListBox*>(win.FindComponent("Liste"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Items()->Count(), 2);
    EXPECT_TRUE(l->BeveledFocus());
    EXPECT_EQ(l->LargeTextOptions(), lbltEndEllipsis);
    EXPECT_EQ(l->Columns(), 2);
    EXPECT_EQ(WriteComponentText(&win), text);
}

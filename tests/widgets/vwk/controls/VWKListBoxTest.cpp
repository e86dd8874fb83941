// The multi-column list box: the columns of 'a;b;c' under sections 50 and
// 80, rows of blanks, a list without sections, vertical grid lines short of
// the client's edge, alternating rows, the column widths as text and in the
// ini store (a damaged store ignored), the sort by columns, a field set in
// an item, the virtual width, the header's resizing, and the description
// read and written back.
#include "testkit/TempDir.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/StringsText.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKListBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A 260 x 160 window with the box at (10,10,200,120). The box's first section is set to 50 and a
// second of 80 is added, so text past 50 + 80 has no section. The window is rendered once here.
struct VWKListBoxRig {
    VWKListBoxRig()
    {
        win.SetBounds(0, 0, 260, 160);
        box = new TVWKListBox(&win);
        box->SetParent(&win);
        box->SetBounds(10, 10, 200, 120);
        box->HeaderSections()->Items(0)->SetWidth(50);
        box->HeaderSections()->Add()->SetWidth(80);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // The list's client origin in the window.
    TPoint Origin() const
    {
        // The difference between the two screen origins gives the list's client position inside
        // the window image.
        const TPoint o = box->List()->ClientToScreen({0, 0});
        const TPoint w = win.ClientToScreen({0, 0});
        return {o.X - w.X, o.Y - w.Y};
    }
    // The columns of row Row that hold ink (dark pixels).
    std::vector<int> Ink(int Row)
    {
        const QImage image = shown->Render();
        const TPoint o = Origin();
        std::vector<int> xs;
        for (int x = 0; x < box->List()->ClientWidth(); ++x)
            for (int y = 0; y < 12; ++y) {
                const QRgb p = image.pixel(o.X + x, o.Y + Row * 13 + y);
                if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) {
                    xs.push_back(x);
                    break;
                }
            }
        return xs;
    }
    unsigned Pixel(int x, int y)
    {
        const TPoint o = Origin();
        return testkit::PixelRgb(shown->Render(), o.X + x, o.Y + y);
    }
    std::string Items() const { return testkit::Joined(box->Items()); }
    TButtonWindow win{nullptr};
    TVWKListBox* box;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKListBox, ColumnsUnderTheSections)
{
    VWKListBoxRig r;
    r.box->Items()->Add("a;b;c");
    const std::vector<int> ink = r.Ink(0);
    ASSERT_FALSE(ink.empty());
    // Column 0 is drawn from x 1, inside a one-pixel margin.
    EXPECT_GE(ink.front(), 1) << "'a' from x 1";
    EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), [](int x) { return x >= 51 && x < 60; })) << "'b' from x 51";
    // 'c' would start past both sections, at 1 + 50 + 80, and must not be drawn. No ink lies
    // between 'a' and 'b' or from x 60 on.
    EXPECT_TRUE(std::none_of(ink.begin(), ink.end(), [](int x) { return (x > 10 && x < 51) || x >= 60; }))
        << "'c' is beyond the last section";

    // Without sections the whole text, delimiters included, from x 2.
    r.box->HeaderSections()->Clear();
    const std::vector<int> whole = r.Ink(0);
    ASSERT_FALSE(whole.empty());
    EXPECT_GE(whole.front(), 2);
    EXPECT_GT(whole.back(), 20) << "a;b;c in one run";
}

TEST(VWKListBox, BlankRowsGridsAndAlternatingColours)
{
    VWKListBoxRig r;
    for (const char* s : {"x;1", "   ", "y;2"})
        r.box->Items()->Add(s);
    // Horizontal and vertical lines both.
    r.box->SetGridLines(glBoth);
    // The list hands the box each row inside its margin of 1 and less its
    // last pixel row: the lines sit at y 11 and x 1 + 50 - 1.
    EXPECT_EQ(r.Pixel(20, 11), 0xC0C0C0u) << "the first row's horizontal line";
    // The blank row at index 1 gets no horizontal line at y 13 + 11.
    EXPECT_EQ(r.Pixel(20, 13 + 11), 0xFFFFFFu) << "a row of blanks: no line";
    EXPECT_EQ(r.Pixel(50, 5), 0xC0C0C0u) << "the vertical line at the first section's edge";
    // A section edge within a pixel of the client's width draws no line.
    r.box->HeaderSections()->Items(1)->SetWidth(r.box->ClientWidth() - 50 - 1);
    EXPECT_NE(r.Pixel(r.box->ClientWidth() - 2, 5), 0xC0C0C0u);

    // With the lines off, the rows are checked only for their background: row 1 yellow and row 0
    // white.
    r.box->SetGridLines(glNone);
    r.box->SetBool(14, true);
    r.box->SetColors(5, clYellow);
    EXPECT_EQ(r.Pixel(30, 13 + 3), 0xFFFF00u) << "row 1 in AltLineColor";
    EXPECT_EQ(r.Pixel(30, 3), 0xFFFFFFu);
    // Selecting row 1 paints that row with the selection instead of the alternate colour.
    r.box->List()->SetItemIndex(1);
    EXPECT_NE(r.Pixel(30, 13 + 3), 0xFFFF00u) << "a selected row ignores it";
}

TEST(VWKListBox, ColumnWidthsAsTextAndInTheStore)
{
    VWKListBoxRig r;
    // The widths are joined with commas in section order.
    EXPECT_EQ(r.box->GetIniString(), "50,80");
    // A third width adds a third section, named after its number, "S. 3".
    r.box->SetIniString("50,80,30");
    ASSERT_EQ(r.box->GetInteger(5), 3);
    EXPECT_EQ(r.box->HeaderSections()->Items(2)->Text(), "S. 3");
    EXPECT_EQ(r.box->HeaderSections()->Items(2)->Width(), 30);
    // An empty string changes nothing.
    r.box->SetIniString("");
    EXPECT_EQ(r.box->GetIniString(), "50,80,30");
    // 'x1' does not parse, so the whole list is dropped, including the 60 and the 40.
    r.box->SetIniString("60,x1,40");
    EXPECT_EQ(r.box->GetIniString(), "50,80,30") << "a list that does not read as numbers is ignored";

    testkit::ConfigHome home;
    TVWKIniCtrl store(nullptr);
    store.SetTarget(itIniFile);
    store.SetIniFile("columns");
    // With ioUseLink the box reads and writes through the linked store, under section Common and
    // key ListBoxData.
    r.box->IniUse = TVWKIniUse::ioUseLink;
    r.box->SetIniLink(&store);
    r.box->WriteData();
    EXPECT_EQ(store.ReadString("Common", "ListBoxData", ""), "50,80,30");
    store.WriteString("Common", "ListBoxData", "70,abc");
    r.box->ReadData();
    EXPECT_EQ(r.box->GetIniString(), "50,80,30") << "a damaged store does not stop the form";
    // Two widths apply to the first two sections only, and the third keeps 30.
    store.WriteString("Common", "ListBoxData", "20,25");
    r.box->ReadData();
    EXPECT_EQ(r.box->GetIniString(), "20,25,30");
    // With no sections WriteData deletes the key, so the read returns the default "gone".
    r.box->HeaderSections()->Clear();
    r.box->WriteData();
    EXPECT_EQ(store.ReadString("Common", "ListBoxData", "gone"), "gone") << "no sections: the key is deleted";
    // store is declared after r, so it is destroyed before the box; the link is cleared first.
    r.box->SetIniLink(nullptr);
}

TEST(VWKListBox, SortPartsAndLines)
{
    VWKListBoxRig r;
    for (const char* s : {"x;B", "y;a", "z;A"})
        r.box->Items()->Add(s);
    // Sorts by column 1, then column 0. Byte order puts 'A' and 'B' before 'a'.
    r.box->SpecialSort({1, 0});
    EXPECT_EQ(r.Items(), "z;A,x;B,y;a") << "byte order: upper case first";
    // The handler inverts the usual order, and the sort without columns leaves the lines in
    // descending order.
    r.box->OnSSCompareItem = [](TObject*, const AnsiString& a, const AnsiString& b, std::int8_t& res) {
        res = a > b ? -1 : a < b ? 1 : 0;
    };
    r.box->SpecialSort();
    EXPECT_EQ(r.Items(), "z;A,y;a,x;B") << "the event decides";

    r.box->Items()->Clear();
    r.box->Items()->Add("a");
    // Setting part 2 of a one-part item pads it with an empty part: 'a' becomes 'a;;x'.
    r.box->SetItemPart(0, 2, "x");
    EXPECT_EQ(r.Items(), "a;;x");
    // There is no item 5, and the call adds nothing, so AddLine below returns 1.
    r.box->SetItemPart(5, 0, "none");
    // AddLine joins the parts into a line and returns the new row's index.
    EXPECT_EQ(r.box->AddLine({"p", "q"}), 1);
    EXPECT_EQ(r.box->ItemPart(1, 1), "q");
}

TEST(VWKListBox, VirtualWidthAndTheHeadersResizing)
{
    VWKListBoxRig r;
    r.box->SetBounds(10, 10, 100, 120);
    // A virtual width of 300 on a 100-pixel box sets the scroll range, and the header and list
    // both become 300 wide.
    r.box->SetVirtualWidth(300);
    EXPECT_EQ(r.box->HorzScrollBar()->Range(), 300);
    EXPECT_EQ(r.box->Header()->Width(), 300);
    EXPECT_EQ(r.box->List()->Width(), 300);
    EXPECT_EQ(r.box->List()->Top(), r.box->Header()->Height()) << "below the header";
    r.box->SetVirtualWidth(0);
    // A virtual width of 0 returns the list to filling the client.
    EXPECT_EQ(r.box->List()->Align(), alClient);

    r.box->HeaderSections()->Items(1)->SetWidth(200);
    // After SetBool(16, true) the virtual width follows the sections: 50 + 200 = 250, wider than
    // the 100-pixel box.
    r.box->SetBool(16, true);
    EXPECT_EQ(r.box->VirtualWidth(), 250) << "the sections' sum over a narrower client";
    // At 300 wide the sections fit, so the virtual width goes back to 0.
    r.box->SetBounds(10, 10, 300, 120);
    EXPECT_EQ(r.box->VirtualWidth(), 0) << "room enough: the list fills the client again";
    EXPECT_EQ(r.box->List()->Align(), alClient);

    std::vector<std::string> sized;
    r.box->OnHeaderSized = [&](TObject*, int index, int width) {
        sized.push_back(std::to_string(index) + ":" + std::to_string(width));
    };
    // Resizing a section through the header reports its index and new width once.
    r.box->Header()->SetSectionWidth(0, 60);
    EXPECT_EQ(sized, (std::vector<std::string>{"0:60"}));
}

TEST(VWKListBox, DescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKListBox>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Journal: TVWKListBox
    Left = 8
    Top = 8
    Width = 180
    Height = 80
    Color = clWindow
    TabOrder = 0
    AlternateColors = True
    HeaderHeight = 19
    ItemHeight = 13
    Items.Strings = (
      '12:00;Zone 1'
      '12:05;Zone 2')
    HeaderSections = <
      item
        Text = 'Heure'
        Width = 50
      end
      item
        Text = 'Zone'
        Width = 100
      end>
    GridLines = glHorizontal
    Section = 'Journal'
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* b = dynamic_cast<TVWKListBox*>(win.FindComponent("Journal"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetInteger(5), 2) << "the stream's sections replace the constructor's";
    EXPECT_EQ(b->ItemPart(1, 1), "Zone 2");
    // The written text must equal the input exactly, items and sections included.
    EXPECT_EQ(WriteComponentText(&win), text);
}

// The check box of the separate set: groups with and without AllowAllUp,
// OnClick for every value asked from code, the look clamped to the strip,
// keys and double clicks, sizing to its caption, the strip's picture, and
// a description read and written back.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/stream/FormResources.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vsk/Vskres.h"
#include "widgets/vsk/vskCheckBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Three boxes named C1 to C3 share one group index and AllowAllUp setting, and each is watched by
// the event log. The window is rendered once so that clicks land on boxes already shown.
struct VskCheckBoxRig {
    explicit VskCheckBoxRig(int group, bool allowAllUp)
    {
        for (int i = 0; i < 3; ++i) {
            auto* b = new TvskCheckBox(&win);
            b->SetName("C" + std::to_string(i + 1));
            b->SetParent(&win);
            b->SetBounds(10, 10 + 25 * i, 80, 20);
            b->SetCaption(b->Name());
            b->SetGroupIndex(group);
            b->SetAllowAllUp(allowAllUp);
            log.Watch(b);
            boxes.push_back(b);
        }
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // Reports one character per box in order, '1' for checked, so "010" means only C2 is checked.
    std::string Checked() const
    {
        std::string s;
        for (auto* b : boxes)
            s += b->Checked() ? '1' : '0';
        return s;
    }
    testkit::EventLog log;
    TButtonWindow win{nullptr};
    std::vector<TvskCheckBox*> boxes;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(vskCheckBox, ConstructedWithItsDefaults)
{
    TvskCheckBox b(nullptr);
    EXPECT_EQ(b.Width(), 100);
    EXPECT_EQ(b.Height(), 17);
    EXPECT_FALSE(b.Checked());
    EXPECT_TRUE(b.TabStop());
    EXPECT_TRUE(b.AutoSize());
    EXPECT_TRUE(b.AllowAllUp());
    EXPECT_EQ(b.Alignment(), TvskCBAlignment::taRightJustify);
    EXPECT_EQ(b.Style(), 1);
    EXPECT_EQ(TvskCheckBox::LookCount(), 14) << "1008 x 18: fourteen looks of four cells";
}

// Each row gives the group, AllowAllUp, the indices clicked, the expected checked pattern and the
// expected total of OnClick events. Every row expects two events, one per click, even when a click
// changes nothing.
TEST(vskCheckBox, GroupsKeepOneCheckedUnlessAllowAllUp)
{
    struct Row {
        int group;
        bool allowAllUp;
        std::vector<int> clicks;
        std::string expected;
        int onClicks;
    };
    const Row rows[] = {
        {1, false, {0, 0}, "100", 2}, // the checked one stays checked, OnClick still fires
        {1, false, {0, 1}, "010", 2}, // checking another unchecks it
        {1, true, {0, 0}, "000", 2},  // AllowAllUp lets it go
        {0, false, {0, 1}, "110", 2}, // no group: independent boxes
        {-1, true, {0, 0}, "100", 2}, // a negative group never lets go
        {-1, true, {0, 1}, "110", 2}, // and tells no one
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.group << (r.allowAllUp ? " all up" : "") << " " << r.expected);
        VskCheckBoxRig rig(r.group, r.allowAllUp);
        for (int i : r.clicks)
            rig.shown->Click(rig.boxes[std::size_t(i)], 5, 5);
        EXPECT_EQ(rig.Checked(), r.expected);
        std::size_t clicks = 0;
        for (auto* b : rig.boxes)
            clicks += rig.log.Only(b->Name() + ".OnClick").size();
        EXPECT_EQ(clicks, std::size_t(r.onClicks));
    }
}

// Unchecking the only checked box of a group without AllowAllUp is refused, yet OnClick still
// fires. Setting the value the box already has fires nothing.
TEST(vskCheckBox, ValuesFromCodeClickAlsoWhenRefused)
{
    VskCheckBoxRig rig(1, false);
    rig.boxes[0]->SetChecked(true);
    rig.boxes[0]->SetChecked(false);
    EXPECT_TRUE(rig.boxes[0]->Checked());
    EXPECT_EQ(rig.log.Only("C1.OnClick").size(), 2u);
    rig.boxes[0]->SetChecked(true);
    EXPECT_EQ(rig.log.Only("C1.OnClick").size(), 2u) << "an unchanged value tells nothing";
    rig.boxes[1]->SetChecked(true);
    EXPECT_EQ(rig.Checked(), "010");
    EXPECT_EQ(rig.log.Only("C1.OnClick").size(), 2u) << "released by its group without OnClick";
}

// The look is clamped to 1..LookCount: 20 becomes 14, and 0 or -3 become 1.
TEST(vskCheckBox, StyleClampedToTheStrip)
{
    TvskCheckBox b(nullptr);
    for (auto [in, out] : {std::pair{20, 14}, {0, 1}, {-3, 1}, {7, 7}}) {
        b.SetStyle(in);
        EXPECT_EQ(b.Style(), out) << in;
    }
}

// Group 0 with AllowAllUp lets every click toggle. The space key, the press and the double click
// toggle three times from unchecked, ending checked.
TEST(vskCheckBox, SpaceAndDoubleClickClick)
{
    VskCheckBoxRig rig(0, true);
    TvskCheckBox* b = rig.boxes[0];
    b->SetFocus();
    rig.shown->Key(VK_SPACE);
    EXPECT_TRUE(b->Checked());
    rig.shown->DoubleClick(b, 5, 5);
    EXPECT_TRUE(b->Checked()) << "the press clicks, the double click clicks once more";
    EXPECT_EQ(rig.log.Only("C1.OnClick").size(), 3u);
}

// With AutoSize on, width is the caption's text width plus 18 for the box plus 4. Height is the
// larger of 18 and the text height of "Wg" plus 2, measured on a 1 x 1 bitmap given the same font.
TEST(vskCheckBox, SizesToItsCaptionAndPaintsTheStripLook)
{
    TButtonWindow win(nullptr);
    auto* b = new TvskCheckBox(&win);
    b->SetParent(&win);
    b->SetLeft(10);
    b->SetTop(10);
    testkit::OffscreenWindow shown(&win);
    b->SetCaption("Armement");
    TBitmap m;
    m.SetSize(1, 1);
    m.Canvas()->SetFont(b->Font());
    EXPECT_EQ(b->Width(), m.Canvas()->TextWidth("Armement") + 18 + 4);
    EXPECT_EQ(b->Height(), std::max(18, m.Canvas()->TextHeight("Wg") + 2));

    b->SetStyle(3);
    b->SetChecked(true);
    const QImage image = shown.Render();
    // Cell (3 - 1) x 4 + 1 of the strip, centred in an 18 x 18 box.
    const int top = (b->Height() - 18) / 2;
    // For look 3 the cell is (3 - 1) x 4 + 1 = 9, so its pixels start at x = 9 x 18 = 162 in the
    // strip.
    const int cell = 2 * 4 + 1;
    // Every pixel but those of the strip's transparent colour (the cell's
    // lower-left pixel, showing the box's colour).
    TCanvas* strip = CBBmp()->Canvas();
    const TColor key = strip->Pixel(cell * 18, 17);
    int shownPixels = 0, same = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const TColor want = strip->Pixel(cell * 18 + x, y);
            if (want == key)
                continue;
            ++shownPixels;
            // Compares only the 24 RGB bits. The box is taken to sit at the control's left edge
            // (10) and at the centred top.
            same += testkit::PixelRgb(image, 10 + x, 10 + top + y) == (unsigned(ColorToRGB(want)) & 0xFFFFFFu);
        }
    EXPECT_GT(shownPixels, 50);
    EXPECT_EQ(same, shownPixels) << "the strip's checked look of the third kind";
}

// The left alignment, group index and look 5 must survive reading, and writing back must reproduce
// the text exactly.
TEST(vskCheckBox, ReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TvskCheckBox>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Choix: TvskCheckBox
    Left = 8
    Top = 8
    Width = 120
    Height = 18
    Checked = True
    AutoSize = False
    Alignment = taLeftJustify
    GroupIndex = 2
    Style = 5
    Caption = 'Choix'
    TabOrder = 0
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* b = dynamic_cast<TvskCheckBox*>(win.FindComponent("Choix"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(b->Alignment(), TvskCBAlignment::taLeftJustify);
    EXPECT_EQ(b->Style(), 5);
    EXPECT_EQ(WriteComponentText(&win), text);
}

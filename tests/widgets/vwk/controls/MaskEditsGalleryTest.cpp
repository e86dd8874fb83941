// Renders masked edits as a person sees them: a right-aligned integer
// indicator, a number with a suffix, a money amount, a date with its month
// field selected, a character mask half filled, a time and a read-only text,
// into a PNG file under the build tree (renders/). The test checks that the
// sheet was written and that the selected date field shows.

#include "platform/controls/Label.h"
#include "testkit/gui/OffscreenWindow.h"
#include "widgets/vwk/controls/VWKMaskEdit.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

TVWKMaskEdit* AddMaskEdit(TWinControl* parent, int row, const AnsiString& note, TVWKMaskType kind)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(10, 14 + row * 30, 150, 14);
    l->SetCaption(note);
    auto* e = new TVWKMaskEdit(parent);
    e->SetParent(parent);
    e->SetBounds(160, 10 + row * 30, 150, 21);
    e->SetMaskType(kind);
    return e;
}

} // namespace

TEST(MaskEditsGallery, MaskedEdits)
{
    TWinControl root(nullptr);
    root.SetColor(clBtnFace);
    root.SetBounds(0, 0, 330, 230);
    TVWKMaskEdit* integer = AddMaskEdit(&root, 0, "Integer, right", meInteger);
    integer->SetAlignment(taRightJustify);
    integer->pSetText("128");
    TVWKMaskEdit* suffix = AddMaskEdit(&root, 1, "Fixed, suffix", meFloatFixed);
    suffix->SetSuffix(" \xB0"
                      "C");
    suffix->SetValue(21.5);
    AddMaskEdit(&root, 2, "Money", meCurrency)->SetValue(1234.5);
    TVWKMaskEdit* date = AddMaskEdit(&root, 3, "Date, month field", meDate);
    date->pSetText("05/03/2024");
    TVWKMaskEdit* mask = AddMaskEdit(&root, 4, "Mask 00-00", meMask);
    mask->SetMask("!00\\-00");
    mask->pSetText("12-__");
    AddMaskEdit(&root, 5, "Time", meTime)->pSetText("12:30:00");
    TVWKMaskEdit* none = AddMaskEdit(&root, 6, "Free text, read-only", meNone);
    none->pSetText("1,5 %");
    none->SetBoolean(1, true);
    none->SetColor(clInfoBk);

    testkit::OffscreenWindow w(&root);
    date->SetFocus();
    date->SetCursorPos(4);
    ASSERT_EQ(date->SelLength(), 2);
    const QImage sheet = w.Render(true);
    EXPECT_FALSE(testkit::SavePng(sheet, "edits-masked.png").empty());

    // The selected month is drawn in the highlight colour.
    const TRect r = date->TextRect();
    const unsigned colour = ColorToRGB(clHighlight);
    const unsigned expected = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
    bool highlight = false;
    for (int x = r.Left; x < r.Right; ++x)
        highlight = highlight || testkit::PixelRgb(sheet, 160 + x, 10 + 3 * 30 + r.Top + 3) == expected;
    EXPECT_TRUE(highlight);
}

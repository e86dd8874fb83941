// Glyph-and-text layout settings: the alignment always written by a plain
// layout and left out at its default by a button layout; Assign notifies
// once; the simple bevel's settings.
#include "testkit/widgets/SettingsHolder.h"

#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TSettingsHolder;

// Each layout is checked at its own default alignment before writing, so a missing alignment in
// the text can only come from the default rule.
TEST(VWKGlyphTextLayout, AlignmentIsWrittenByTheLayoutButNotAtTheButtonDefault)
{
    // Registers the holder class, which the text form read further down names after "object H:".
    TSettingsHolder::Register();
    TSettingsHolder h(nullptr);
    h.SetName("H");
    EXPECT_EQ(h.Alignment.Alignment(), agTopLeft);
    EXPECT_EQ(h.ButtonLayout.Alignment(), agCenter);
    // Both layouts are still at their defaults here, yet only the plain layout writes its
    // alignment. The button layout writes no property at all, so even the search for its prefix
    // must fail.
    const AnsiString text = WriteComponentText(&h);
    EXPECT_NE(text.find("Alignment.Alignment = agTopLeft"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("ButtonLayout."), AnsiString::npos) << text;

    TSettingsHolder r(nullptr);
    // Reads a text form into a second holder. The checks after it show each listed property
    // landing in the right object.
    ReadComponentText("object H: TSettingsHolder\n"
                      "  Alignment.Alignment = agTopLeft\n"
                      "  Alignment.Spacing = 4\n"
                      "  ButtonLayout.Alignment = agCenterLeft\n"
                      "  ButtonLayout.AlignText2Glyph = taLeft\n"
                      "  ButtonLayout.ArrowIndent = 0\n"
                      "  ButtonLayout.ArrowPosition = apLeftGlyph\n"
                      "end\n",
                      &r);
    EXPECT_EQ(r.Alignment.Spacing(), 4);
    EXPECT_EQ(r.ButtonLayout.Alignment(), agCenterLeft);
    EXPECT_EQ(r.ButtonLayout.AlignText2Glyph(), taLeft);
    EXPECT_EQ(r.ButtonLayout.ArrowIndent(), 0);
    EXPECT_EQ(r.ButtonLayout.ArrowPosition(), apLeftGlyph);
}

TEST(VWKGlyphTextLayout, AssignNotifiesOnce)
{
    // The source sets all ten values that the checks below read back after a single Assign.
    TVWKButtonLayout src;
    src.SetAlignment(agBottomRight);
    src.SetAlignText2Glyph(taBottomLeft);
    src.SetOffset(0, -2);
    src.SetOffset(1, 5);
    src.SetSpacing(10);
    src.SetArrow(true);
    src.SetArrowColor(clRed);
    src.SetInteger(0, 1);
    src.SetArrowPosition(apRightGlyph);
    src.SetArrowSize(6);

    TSettingsHolder h(nullptr);
    h.ButtonLayout.Assign(&src);
    // Changes counts the holder's notifications, and ten copied values still give exactly one.
    EXPECT_EQ(h.Changes, 1);
    EXPECT_EQ(h.ButtonLayout.Alignment(), agBottomRight);
    EXPECT_EQ(h.ButtonLayout.AlignText2Glyph(), taBottomLeft);
    EXPECT_EQ(h.ButtonLayout.OffsetX(), -2);
    EXPECT_EQ(h.ButtonLayout.OffsetY(), 5);
    EXPECT_EQ(h.ButtonLayout.Spacing(), 10);
    EXPECT_TRUE(h.ButtonLayout.Arrow());
    EXPECT_EQ(h.ButtonLayout.ArrowColor(), clRed);
    EXPECT_EQ(h.ButtonLayout.ArrowIndent(), 1);
    EXPECT_EQ(h.ButtonLayout.ArrowPosition(), apRightGlyph);
    EXPECT_EQ(h.ButtonLayout.ArrowSize(), 6);

    // Into a plain layout: the five shared values.
    h.Alignment.Assign(&src);
    // A plain layout takes only the values the two kinds share, alignment and spacing among them,
    // and again reports once.
    EXPECT_EQ(h.Changes, 2);
    EXPECT_EQ(h.Alignment.Alignment(), agBottomRight);
    EXPECT_EQ(h.Alignment.Spacing(), 10);

    // From a plain layout into a button layout: the arrow stays.
    TVWKGlyphTextLayout plain;
    // Assigning a plain layout resets the shared values, so alignment goes back to agTopLeft. The
    // arrow settings, which a plain layout lacks, keep what the button layout had.
    h.ButtonLayout.Assign(&plain);
    EXPECT_EQ(h.Changes, 3);
    EXPECT_EQ(h.ButtonLayout.Alignment(), agTopLeft);
    EXPECT_TRUE(h.ButtonLayout.Arrow());
}

TEST(VWKGlyphTextLayout, ArrowSizeStaysWithinItsRange)
{
    TVWKButtonLayout l;
    // Sizes are held within 2..10: 1 rises to 2 and 200 falls to 10.
    l.SetArrowSize(1);
    EXPECT_EQ(l.ArrowSize(), 2);
    l.SetArrowSize(200);
    EXPECT_EQ(l.ArrowSize(), 10);
}

TEST(VWKSimpleBevel, SettingsSummaryAndCopy)
{
    TSettingsHolder h(nullptr);
    TVWKSimpleBevel& b = h.SimpleBevel;
    EXPECT_EQ(b.Color(), clBlack);
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.GetSetStr(), "{Normal}");
    // GetSetStr names the style in braces. Setting the style and then the light colour gives two
    // changes, so Changes reaches 2.
    b.SetStyle(sbOffset);
    EXPECT_EQ(b.GetSetStr(), "{Offset}");
    // Index 0 of SetColor is the light colour.
    b.SetColor(0, clWhite);
    EXPECT_EQ(b.LightColor(), clWhite);
    EXPECT_EQ(h.Changes, 2);

    TVWKSimpleBevel src;
    src.SetStyle(sbInset);
    src.SetWidth(4);
    src.SetColor(2, clRed);
    // Assign copies the style, the width and the colour set at index 2, which reads back as Color.
    // The light colour returns to the source's clBtnHighlight, and the whole copy notifies once.
    b.Assign(&src);
    EXPECT_EQ(h.Changes, 3);
    EXPECT_EQ(b.GetSetStr(), "{Inset}");
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Color(), clRed);
    EXPECT_EQ(b.LightColor(), clBtnHighlight);
}

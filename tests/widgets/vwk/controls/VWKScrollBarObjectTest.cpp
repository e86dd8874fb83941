// The scroll-bar settings object: its defaults, one report per change,
// copies between objects without a report, its values given to a bar in
// one go; the thumb's grip picture.
#include "testkit/gui/Bitmaps.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/gdi/SystemMetrics.h"
#include "widgets/vwk/controls/VWKScrollBarObject.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

TEST(VWKScrollBarObject, ReportsEachChangeAndCopiesQuietly)
{
    // The defaults are read before OnChange is set, so the report counter below counts only the
    // five setter calls that follow.
    TVWKScrollBarObject a;
    EXPECT_EQ(a.Back()->Style(), sfBrush);
    EXPECT_EQ(a.Back()->Brush()->Color(), clBlue);
    EXPECT_EQ(a.Bevel()->Mode(), bmStandard);
    EXPECT_EQ(a.BarWidth(), 16);
    int reports = 0;
    // Of the five changing calls, only the second SetInteger(1, 5) repeats a value, which leaves
    // four reports; the bevel's style change is counted on this object's OnChange, not on the
    // bevel's own.
    a.OnChange = [&](TObject*) { ++reports; };
    a.SetInteger(1, 5);
    a.SetInteger(1, 5);
    a.SetColor(1, clRed);
    a.Bevel()->SetStyle(lsRaised);
    // The object keeps 0 exactly as given; b reads it back as 0 after Assign, and only applying it
    // to a bar turns a width of 0 or less into a platform size.
    a.SetBarWidth(0);
    EXPECT_EQ(reports, 4) << "an equal value tells nothing; the nested bevel reports through the object";

    TVWKScrollBarObject b;
    int copies = 0;
    b.OnChange = [&](TObject*) { ++copies; };
    // Assign carries the integers, colours, bevel style and bar width from a to b, but b's
    // OnChange must stay at zero, unlike the setters above, which each report.
    b.Assign(&a);
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(b.GetInteger(1), 5);
    EXPECT_EQ(b.GetColor(1), clRed);
    EXPECT_EQ(b.Bevel()->StandardStyle(), lsRaised);
    EXPECT_EQ(b.BarWidth(), 0);
}

TEST(VWKScrollBarObject, AssignToScrollBarGivesTheBarItsLookAndSteps)
{
    widgetstest::TButtonWindow win(nullptr);
    // The bar lies horizontal, 97 wide and 17 high, so the bar width it receives decides its
    // height, checked against SM_CYHSCROLL below.
    auto* bar = new TVWKScrollBar(&win);
    bar->SetParent(&win);
    bar->SetBounds(0, 0, 97, 17);
    TVWKScrollBarObject o;
    o.SetInteger(0, 12);
    o.SetInteger(1, 3);
    o.SetInteger(2, 30);
    o.SetBool(1, false);
    o.SetBool(2, false);
    o.SetAllowMousePos(false);
    o.SetBackStyle(TVWKBackStyle::bsUser);
    o.SetColor(0, clYellow);
    o.SetColor(1, clRed);
    o.SetBarWidth(-1);
    o.Bevel()->SetStyle(lsRaised);
    // One call copies every setting into the bar: the object's index 0 arrives as the bar's
    // GetInteger(3), while indices 1 and 2 become its small and large change.
    o.AssignToScrollBar(bar);
    EXPECT_EQ(bar->GetInteger(3), 12);
    EXPECT_EQ(bar->SmallChange(), 3);
    EXPECT_EQ(bar->LargeChange(), 30);
    EXPECT_FALSE(bar->Ctl3D());
    EXPECT_FALSE(bar->AllowMousePos());
    EXPECT_EQ(bar->BackStyle(), TVWKBackStyle::bsUser);
    EXPECT_EQ(bar->Color(), clYellow);
    EXPECT_EQ(bar->ThumbColor(), clRed);
    // The fill still reads sfBrush although bsUser was chosen, so BackStyle and the background
    // fill's style are separate settings on the bar.
    EXPECT_EQ(bar->Back()->Style(), sfBrush);
    EXPECT_EQ(bar->Bevel()->StandardStyle(), lsRaised);
    EXPECT_EQ(bar->Height(), GetSystemMetrics(SM_CYHSCROLL)) << "a width of 0 or less is the platform's";
    // A null bar must be accepted; this case passes only if the call returns without touching
    // anything.
    o.AssignToScrollBar(nullptr);
}

TEST(VWKScrollBarThumb, GripPictureHasFiveGroovesAcrossTheThumbInItsColour)
{
    widgetstest::TButtonWindow win(nullptr);
    auto* bar = new TVWKScrollBar(&win);
    bar->SetParent(&win);
    // The thumb belongs to the bar and serves all four cases, so each case sets bounds and colour
    // again before the grip is rebuilt.
    TVWKScrollBarThumb* thumb = bar->Thumb();
    // A system colour is the desktop's face colour, resolved when the grip
    // is drawn.
    struct Case {
        bool vertical;
        TColor colour;
    };
    // Both orientations in silver, then one system colour and one literal colour, each compared
    // through ColorToColorRef so the system colour resolves as it does in drawing.
    for (const Case& c :
         {Case{true, clSilver}, Case{false, clSilver}, Case{true, clBtnFace}, Case{false, TColor(0xFFE0C0)}}) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << std::hex
                                        << COLORREF(c.colour));
        // The thumb is always 16 across and 40 along, so the same (along, across) offsets test
        // both orientations.
        thumb->SetBounds(0, 0, c.vertical ? 16 : 40, c.vertical ? 40 : 16);
        thumb->SetColor(c.colour);
        // The grip becomes the fill object's tiled bitmap and must be exactly the thumb's size,
        // since the offsets below address it as the thumb.
        thumb->CreateGripBmp(c.vertical);
        TBitmap* grip = thumb->FillObject()->Bitmap();
        EXPECT_EQ(thumb->FillObject()->Style(), sfBitmap);
        EXPECT_EQ(thumb->FillObject()->TileMode(), tmTile);
        ASSERT_EQ(grip->Width(), thumb->Width());
        ASSERT_EQ(grip->Height(), thumb->Height());
        const COLORREF face = ColorToColorRef(c.colour);
        // (along, across): along the thumb's length, across its width.
        auto px = [&](int along, int across) {
            return c.vertical ? testkit::Px(*grip, across, along) : testkit::Px(*grip, along, across);
        };
        // Grooves are the odd offsets 1 to 9 along the thumb, five in all, in the fixed colour
        // 0x808080, sampled at across 8, the middle of the 16-pixel width.
        for (int at : {1, 3, 5, 7, 9})
            EXPECT_EQ(px(at, 8), COLORREF(0x808080)) << at;
        // The even offsets between grooves and everything from 10 onwards keep the thumb's own
        // face colour.
        for (int at : {0, 2, 10, 11, 20})
            EXPECT_EQ(px(at, 8), face) << at;
        EXPECT_EQ(px(1, 0), face) << "grooves start one pixel in";
    }
}

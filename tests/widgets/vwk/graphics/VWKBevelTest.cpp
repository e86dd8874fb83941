// Bevel extents per mode, style and width; the inner rectangle; the shadow
// pair coupling; copying; streaming; painting.
#include "testkit/widgets/SettingsHolder.h"

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/gdi/Region.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TSettingsHolder;

namespace {

// One row of the extents table: the settings fed to a fresh bevel, then the two expected results,
// Extent for the left and top insets and RightBottom for the right and bottom insets. Standard is
// the border style that counts in bmStandard mode, and ByOwner goes to WindowsFrameByOwner.
struct ExtentRow {
    const char* Name;
    TVWKBevelMode Mode;
    TVWKBevelStyle Outer, Inner;
    int WidthOuter, WidthInner, BorderWidth, BorderInnerWidth;
    TVWKBorderStyle Standard;
    TVWKFrameSides Sides;
    bool ByOwner;
    int Extent, RightBottom;
};

// All four sides; the painting test compares a row's Sides with this set to tell a bevel on every
// side from one on some sides only.
const TVWKFrameSides kAll{fsBottom, fsLeft, fsRight, fsTop};

// Worked sums from the rows: "normal both with spaces" is 2 + 3 + 1 + 1 = 7; a frame style counts
// its width plus one pixel, so "frame raised outer, lowered inner" is (2+1) + 2 = 5; in standard
// mode only the space adds to the style, so "standard single lowered + space" is 1 + 2 = 3; the
// drop shadow insets by the inner width plus space on the left and top (2+1 = 3) and adds the
// outer width on the right and bottom (2+4+1 = 7), ignoring the border width of 9.
const ExtentRow kExtents[] = {
    {"new bevel", bmCustom, bvNone, bvNone, 1, 1, 0, 0, lsSingleLowered, kAll, false, 0, 0},
    {"spaces alone count without styles", bmCustom, bvNone, bvNone, 5, 5, 3, 2, lsNone, kAll, false, 5, 5},
    {"lowered outer", bmCustom, bvLowered, bvNone, 3, 7, 0, 0, lsNone, kAll, false, 3, 3},
    {"raised inner", bmCustom, bvNone, bvRaised, 7, 4, 0, 0, lsNone, kAll, false, 4, 4},
    {"normal both with spaces", bmCustom, bvNormal, bvNormal, 2, 3, 1, 1, lsNone, kAll, false, 7, 7},
    {"frame raised outer, lowered inner", bmCustom, bvFrameRaised, bvLowered, 2, 2, 0, 0, lsNone, kAll, false, 5, 5},
    {"frame lowered both", bmCustom, bvFrameLowered, bvFrameLowered, 1, 1, 0, 0, lsNone, kAll, false, 4, 4},
    {"scrolling text", bmCustom, bvFrameRaised, bvLowered, 2, 2, 0, 0, lsNone, kAll, false, 5, 5},
    {"width 0 frame still adds its pixel", bmCustom, bvFrameRaised, bvNone, 0, 1, 0, 0, lsNone, kAll, false, 1, 1},
    {"drop shadow", bmCustom, bvShadow, bvShadow, 3, 1, 0, 0, lsNone, kAll, false, 1, 4},
    {"drop shadow with space", bmCustom, bvShadow, bvShadow, 4, 2, 9, 1, lsNone, kAll, false, 3, 7},
    {"standard none", bmStandard, bvRaised, bvRaised, 1, 1, 0, 0, lsNone, kAll, false, 0, 0},
    {"standard single", bmStandard, bvNone, bvNone, 1, 1, 0, 0, lsSingle, kAll, false, 1, 1},
    {"standard single raised", bmStandard, bvNone, bvNone, 1, 1, 0, 0, lsSingleRaised, kAll, false, 1, 1},
    {"standard single lowered + space", bmStandard, bvNone, bvNone, 1, 1, 4, 2, lsSingleLowered, kAll, false, 3, 3},
    {"standard lowered", bmStandard, bvNone, bvNone, 1, 1, 0, 0, lsLowered, kAll, false, 2, 2},
    {"standard window border", bmStandard, bvNone, bvNone, 1, 1, 0, 0, lsWindowBorder, kAll, false, 2, 2},
    {"standard double lowered", bmStandard, bvNone, bvNone, 1, 1, 0, 0, lsDoubleLowered, kAll, false, 2, 2},
    {"edge all sides", bmEdge, bvNone, bvNone, 1, 1, 0, 0, lsNone, kAll, false, 2, 2},
    {"edge bottom only", bmEdge, bvNone, bvNone, 1, 1, 0, 0, lsNone, {fsBottom}, false, 2, 2},
    {"edge no sides + space", bmEdge, bvNone, bvNone, 1, 1, 0, 3, lsNone, {}, false, 3, 3},
    {"windows", bmWindows, bvNone, bvNone, 1, 1, 0, 0, lsNone, kAll, false, 2, 2},
    {"windows + space", bmWindows, bvNone, bvNone, 1, 1, 0, 2, lsNone, kAll, false, 4, 4},
    {"windows drawn by owner", bmWindows, bvNone, bvNone, 1, 1, 0, 5, lsNone, kAll, true, 0, 0},
};

} // namespace

TEST(VWKBevel, ExtentsPerModeStyleAndWidth)
{
    // Each row gets a new bevel, so no row inherits another row's settings.
    for (const ExtentRow& r : kExtents) {
        SCOPED_TRACE(r.Name);
        TVWKBevel b;
        // Before any setter runs, a bevel takes no room.
        EXPECT_EQ(b.Extent(), 0);
        b.WindowsFrameByOwner = r.ByOwner;
        b.SetStyle(r.Standard);
        b.SetBorderSides(r.Sides);
        b.SetBorderWidth(TVWKBorderWidth(r.BorderWidth));
        b.SetBorderSpace(TVWKBorderWidth(r.BorderInnerWidth));
        b.SetBevelWidthOuter(TVWKBevelWidth(r.WidthOuter));
        b.SetBevelWidthInner(TVWKBevelWidth(r.WidthInner));
        b.SetBevelStyleOuter(r.Outer);
        // The shadow rows give only the outer style; setting the outer style to bvShadow already
        // pulls the inner style to bvShadow (see ShadowStylesComeAndGoInPairs).
        if (r.Inner != bvShadow)
            b.SetBevelStyleInner(r.Inner);
        // The mode is set after every other value.
        b.SetMode(r.Mode);
        b.Change();
        // GetBevelExtend and Extent must give the same number.
        EXPECT_EQ(b.GetBevelExtend(), r.Extent);
        EXPECT_EQ(b.Extent(), r.Extent);
        // RightBottom differs from Extent only in the drop shadow rows.
        EXPECT_EQ(b.RightBottomExtent(), r.RightBottom);
        const TRect c = b.ClientRect(Rect(0, 0, 100, 50));
        // The client rectangle moves in by Extent at the left and top and by RightBottom at the
        // right and bottom; for "drop shadow" that is Rect(1, 1, 96, 46) out of 100 by 50.
        EXPECT_EQ(c, Rect(r.Extent, r.Extent, 100 - r.RightBottom, 50 - r.RightBottom));
    }
}

TEST(VWKBevel, NewBevelTakesNoRoomAndNotifiesNothing)
{
    // The holder owns a bevel in its Bevel member and counts the bevel's notifications in Changes.
    TSettingsHolder h(nullptr);
    EXPECT_EQ(h.Bevel.Mode(), bmCustom);
    EXPECT_EQ(h.Bevel.Extent(), 0);
    // With a zero extent, the client rectangle is the given rectangle unchanged, wherever it
    // starts.
    EXPECT_EQ(h.Bevel.ClientRect(Rect(3, 4, 50, 60)), Rect(3, 4, 50, 60));
    EXPECT_EQ(h.Changes, 0);
    // The summary names the mode the bevel is in.
    EXPECT_EQ(h.Bevel.GetSetStr(), "{Custom style}");
}

TEST(VWKBevel, ShadowStylesComeAndGoInPairs)
{
    TSettingsHolder h(nullptr);
    TVWKBevel& b = h.Bevel;
    // Setting the outer style to bvShadow also sets the inner style, and the pair raises one
    // notification, not two.
    b.SetBevelStyleOuter(bvShadow);
    EXPECT_EQ(b.StyleInner(), bvShadow);
    EXPECT_EQ(h.Changes, 1);
    // Leaving the shadow on one side takes the other side back to bvNone.
    b.SetBevelStyleInner(bvLowered);
    EXPECT_EQ(b.StyleOuter(), bvNone);
    EXPECT_EQ(b.StyleInner(), bvLowered);
    b.SetBevelStyleInner(bvShadow);
    EXPECT_EQ(b.StyleOuter(), bvShadow);
    // The coupling works from either side: an outer non-shadow style clears an inner shadow.
    b.SetBevelStyleOuter(bvRaised);
    EXPECT_EQ(b.StyleInner(), bvNone);
    // Four setter calls gave four notifications, so each coupled change counts once.
    EXPECT_EQ(h.Changes, 4);
    // An unchanged value does nothing.
    b.SetBevelStyleOuter(bvRaised);
    EXPECT_EQ(h.Changes, 4);
}

TEST(VWKBevel, StandardStyleReportsOnlyInStandardMode)
{
    TSettingsHolder h(nullptr);
    // In custom mode the standard style is stored but does not notify, since it has no effect on
    // the extent there.
    h.Bevel.SetStyle(lsLowered);
    EXPECT_EQ(h.Changes, 0);
    EXPECT_EQ(h.Bevel.StandardStyle(), lsLowered);
    h.Bevel.SetMode(bmStandard);
    // The stored lsLowered takes effect as soon as the mode switches, giving 2 as in the "standard
    // lowered" row.
    EXPECT_EQ(h.Bevel.Extent(), 2);
    h.Bevel.SetStyle(lsSingle);
    // Two notifications: one for the mode switch and one for the style change, which now matters.
    EXPECT_EQ(h.Changes, 2);
    EXPECT_EQ(h.Bevel.Extent(), 1);
    EXPECT_EQ(h.Bevel.GetSetStr(), "{Standard style}");
}

TEST(VWKBevel, AssignCopiesWithoutCouplingAndNotifiesOnce)
{
    TVWKBevel src;
    src.SetBevelStyleOuter(bvShadow);
    // The inner setter gets the value the outer setter has already paired, so nothing changes.
    src.SetBevelStyleInner(bvShadow);
    src.SetBevelWidthOuter(3);
    src.SetColor(0, clRed);
    src.SetMode(bmWindows);
    src.SetStyle(lsRaised);
    src.SetBorderSides({fsTop});
    src.WindowsFrameByOwner = true;

    TSettingsHolder h(nullptr);
    h.Bevel.Assign(&src);
    // Assign copies every field and raises a single notification.
    EXPECT_EQ(h.Changes, 1);
    EXPECT_EQ(h.Bevel.StyleOuter(), bvShadow);
    EXPECT_EQ(h.Bevel.WidthOuter(), 3);
    EXPECT_EQ(h.Bevel.BorderColor(), clRed);
    EXPECT_EQ(h.Bevel.Mode(), bmWindows);
    EXPECT_EQ(h.Bevel.StandardStyle(), lsRaised);
    EXPECT_EQ(h.Bevel.BorderSides(), TVWKFrameSides{fsTop});
    EXPECT_TRUE(h.Bevel.WindowsFrameByOwner);
    // A bmWindows bevel with WindowsFrameByOwner set takes no room, as in the "windows drawn by
    // owner" row.
    EXPECT_EQ(h.Bevel.Extent(), 0);

    // A pair that is not a pair is copied as it stands.
    TVWKBevel odd;
    odd.SetBevelStyleOuter(bvLowered);
    TVWKBevel mixed;
    // Neither style is bvShadow, so mixed ends up with outer bvLowered and inner bvRaised and no
    // coupling.
    mixed.Assign(&odd);
    mixed.SetBevelStyleInner(bvRaised);
    TVWKBevel target;
    target.SetBevelStyleOuter(bvShadow);
    // The target starts as a shadow pair, yet Assign writes both styles without passing them
    // through the coupling setters.
    target.Assign(&mixed);
    EXPECT_EQ(target.StyleOuter(), bvLowered);
    EXPECT_EQ(target.StyleInner(), bvRaised);
}

TEST(VWKBevel, StreamsAsASubObject)
{
    // The holder class is registered before text that names TSettingsHolder is read.
    TSettingsHolder::Register();
    TSettingsHolder h(nullptr);
    ReadComponentText("object H: TSettingsHolder\n"
                      "  Bevel.StyleOuter = bvFrameRaised\n"
                      "  Bevel.StyleInner = bvLowered\n"
                      "  Bevel.WidthInner = 2\n"
                      "  Bevel.WidthOuter = 2\n"
                      "  Bevel.BorderSides = [fsBottom, fsTop]\n"
                      "  Bevel.Mode = bmCustom\n"
                      "end\n",
                      &h);
    // The setters ran, so the extent follows what was read.
    EXPECT_EQ(h.Bevel.Extent(), 5);
    EXPECT_EQ(h.Bevel.BorderSides(), (TVWKFrameSides{fsBottom, fsTop}));

    // Mode has no default: a new bevel writes it; the other defaults are left out.
    TSettingsHolder fresh(nullptr);
    // The written object needs a name for its "object" line.
    fresh.SetName("F");
    const AnsiString text = WriteComponentText(&fresh);
    // The text is included in the failure message so that a mismatch shows what was written.
    EXPECT_NE(text.find("Bevel.Mode = bmCustom"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("Bevel.StyleInner"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("Bevel.BorderSides"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("Bevel.StandardStyle"), AnsiString::npos) << text;
}

// ---- Painting

namespace {

// The bevel of an extents row, ready to paint.
void Configure(TVWKBevel& b, const ExtentRow& r)
{
    b.WindowsFrameByOwner = r.ByOwner;
    b.SetStyle(r.Standard);
    b.SetBorderSides(r.Sides);
    b.SetBorderWidth(TVWKBorderWidth(r.BorderWidth));
    b.SetBorderSpace(TVWKBorderWidth(r.BorderInnerWidth));
    b.SetBevelWidthOuter(TVWKBevelWidth(r.WidthOuter));
    b.SetBevelWidthInner(TVWKBevelWidth(r.WidthInner));
    b.SetBevelStyleOuter(r.Outer);
    // As in ExtentsPerModeStyleAndWidth, a shadow row leaves the inner style to the outer setter's
    // pairing.
    if (r.Inner != bvShadow)
        b.SetBevelStyleInner(r.Inner);
    // The mode goes last, as in the extents test, so both tests build the same bevel from a row.
    b.SetMode(r.Mode);
    b.Change();
}

} // namespace

TEST(VWKBevelPaint, PaintedInsideIsTheClientRectangle)
{
    // The rectangle does not start at the origin, so the returned rectangle must be offset from R
    // and not from zero.
    const TRect R = Rect(5, 5, 105, 55);
    for (const ExtentRow& r : kExtents) {
        // A bevel on some sides only moves in at those sides alone; a frame
        // style of width 0 counts its pixel but draws nothing.
        if ((r.Mode == bmEdge && r.Sides != kAll && !r.Sides.Empty()) || (r.Mode == bmCustom && r.WidthOuter == 0))
            continue;
        // A standard-mode row sets only one style; the loop below checks every style.
        if (r.Mode == bmStandard)
            continue; // below, style by style
        for (bool transparent : {false, true}) {
            SCOPED_TRACE(std::string(r.Name) + (transparent ? " transparent" : ""));
            TVWKBevel b;
            Configure(b, r);
            TRecordingCanvas c(120, 70);
            // The rectangle PaintBevel returns must equal ClientRect for the same R, both opaque
            // and transparent.
            EXPECT_EQ(b.PaintBevel(&c, R, transparent), b.ClientRect(R));
            if (b.Extent() == 0) {
                // A bevel that takes no room records no drawing calls at all.
                EXPECT_TRUE(c.Record().Calls().empty());
            }
        }
    }

    // The standard frames move in by their width, except three that are
    // lopsided: what they paint, not what they report.
    struct Inset {
        int L, T, R, B;
    };
    // Every standard style from the first value through lsDoubleLowered, each on a new bevel in
    // bmStandard mode.
    for (int s = 0; s <= int(lsDoubleLowered); ++s) {
        SCOPED_TRACE(s);
        const auto style = TVWKBorderStyle(s);
        TVWKBevel b;
        b.SetMode(bmStandard);
        b.SetStyle(style);
        const int w = b.Extent();
        Inset in{w, w, w, w};
        // lsSingle reports an extent of 1 on every side but paints only at the left and top.
        if (style == lsSingle)
            in = {1, 1, 0, 0};
        else if (style == lsRaisedspb)
            in = {1, 1, 2, 2};
        else if (style == lsLoweredspb)
            in = {2, 2, 1, 1};
        TRecordingCanvas c(120, 70);
        EXPECT_EQ(b.PaintBevel(&c, R, false), Rect(R.Left + in.L, R.Top + in.T, R.Right - in.R, R.Bottom - in.B));
    }
}

TEST(VWKBevelPaint, SpacesAreFramesInTheBorderColourUnlessTransparent)
{
    TVWKBevel b;
    b.SetBevelStyleOuter(bvRaised);
    b.SetBevelStyleInner(bvLowered);
    b.SetBorderWidth(2);
    b.SetBorderSpace(1);
    b.SetColor(0, clRed);

    TRecordingCanvas c(120, 70);
    // The extent is 5: outer bevel at 0, the border of width 2 at 1 and 2, inner bevel at 3 and
    // the space at 4, so the client area starts at 5.
    EXPECT_EQ(b.PaintBevel(&c, Rect(0, 0, 100, 50), false), Rect(5, 5, 95, 45));
    const auto frames = c.Record().Named("FrameRect");
    // One FrameRect per pixel of border width (two) and one for the space; the bevels are not
    // drawn with FrameRect.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].Rect, Rect(1, 1, 99, 49));
    EXPECT_EQ(frames[1].Rect, Rect(2, 2, 98, 48));
    EXPECT_EQ(frames[2].Rect, Rect(4, 4, 96, 46)) << "the inner space after the inner bevel";
    for (const auto& f : frames)
        EXPECT_EQ(f.BrushColor, COLORREF(clRed));
    EXPECT_EQ(c.Brush()->Color(), clRed) << "the brush keeps the border colour";

    TRecordingCanvas t(120, 70);
    EXPECT_EQ(b.PaintBevel(&t, Rect(0, 0, 100, 50), true), Rect(5, 5, 95, 45));
    // When transparent, the spaces are not filled, but the returned rectangle is the same.
    EXPECT_TRUE(t.Record().Named("FrameRect").empty());
}

TEST(VWKBevelPaint, DropShadow)
{
    TVWKBevel b;
    b.SetBevelStyleOuter(bvShadow);
    b.SetBevelWidthOuter(3);
    b.SetBevelWidthInner(1);
    b.SetColor(0, clWhite);  // border
    b.SetColor(1, clYellow); // light: the frame
    b.SetColor(2, clBlack);  // shadow
    b.Change();

    TRecordingCanvas c(120, 70);
    // Left and top move in by the inner width 1; right and bottom by 1 + 3 = 4, as in the "drop
    // shadow" row.
    EXPECT_EQ(b.PaintBevel(&c, Rect(0, 0, 100, 50), false), Rect(1, 1, 96, 46));
    TBitmap& px = c.Pixels();
    EXPECT_EQ(px.Canvas()->Pixel(98, 10), clBlack) << "right strip";
    EXPECT_EQ(px.Canvas()->Pixel(10, 48), clBlack) << "bottom strip";
    // Beside the shadow strips, the top-right and bottom-left corners get the border colour.
    EXPECT_EQ(px.Canvas()->Pixel(98, 1), clWhite) << "corner square beside the shadow";
    EXPECT_EQ(px.Canvas()->Pixel(1, 48), clWhite);
    // The light frame is a one-pixel ring from (0, 0) to (96, 46), the inner width of 1.
    EXPECT_EQ(px.Canvas()->Pixel(0, 0), clYellow) << "the light frame";
    EXPECT_EQ(px.Canvas()->Pixel(96, 46), clYellow);
    EXPECT_EQ(px.Canvas()->Pixel(97, 47), clBlack);
    EXPECT_EQ(px.Canvas()->Pixel(95, 45), clWhite) << "inside is untouched";
}

TEST(VWKBevelPaint, EdgeOnChosenSidesWithTheOtherStripsFilled)
{
    TVWKBevel b;
    b.SetMode(bmEdge);
    b.SetEdgeStyle(etSunken);
    b.SetBorderSides({fsBottom});

    TRecordingCanvas c(120, 70);
    // The strips on the sides without an edge are filled with the canvas brush colour, so the
    // brush is set to a colour the test can find.
    c.Brush()->SetColor(clLime);
    // The caller's clip stays in place afterwards.
    const TRegion callerClip(Rect(0, 0, 110, 60));
    SelectClipRgn(c.Handle(), &callerClip);
    // Only the bottom moves in, by the 2 pixels of a sunken edge; the extents table reports 2 on
    // every side for this case, which is why the painting loop skips it.
    EXPECT_EQ(b.PaintBevel(&c, Rect(0, 0, 100, 50), false), Rect(0, 0, 100, 48));

    const auto edges = c.Record().Named("DrawEdge");
    ASSERT_EQ(edges.size(), 1u);
    // One DrawEdge over the whole rectangle with the sunken edge flags and only the bottom side
    // flag.
    EXPECT_EQ(edges[0].Rect, Rect(0, 0, 100, 50));
    EXPECT_EQ(edges[0].Flags, unsigned(EDGE_SUNKEN));
    EXPECT_EQ(edges[0].Flags2, unsigned(BF_BOTTOM));

    TCanvas* px = c.Pixels().Canvas();
    EXPECT_EQ(px->Pixel(50, 0), clLime) << "top strip";
    EXPECT_EQ(px->Pixel(0, 20), clLime) << "left strip";
    EXPECT_EQ(px->Pixel(99, 20), clLime) << "right strip";
    EXPECT_EQ(px->Pixel(50, 2), clWhite) << "inside is untouched";
    EXPECT_NE(px->Pixel(50, 49), clLime) << "the edge itself";

    TRegion after;
    // GetClipRgn returns 1 when the canvas has a clip region; here it must be the caller's region
    // again after painting.
    ASSERT_EQ(GetClipRgn(c.Handle(), after), 1);
    EXPECT_EQ(after, callerClip);

    // Transparent: only the edge.
    TRecordingCanvas t(120, 70);
    t.Brush()->SetColor(clLime);
    b.PaintBevel(&t, Rect(0, 0, 100, 50), true);
    // Transparent painting leaves the other strips unfilled.
    EXPECT_NE(t.Pixels().Canvas()->Pixel(50, 0), clLime);
}

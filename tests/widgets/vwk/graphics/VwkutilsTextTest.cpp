/*
 * Exercises the VWK text routines by drawing into bitmaps and reading back either the recorded
 * canvas calls or the pixels. Layers_ attaches a TCanvasRecorder, calls VWKDrawTextExt and turns
 * every recorded DrawText into a Layer holding its offset from the text rectangle and its colour,
 * so each 3D style, extrusion and disabled look is checked as an ordered list of copies. Measuring
 * cases call VWKDrawTextCalc and compare the grown rectangle with widths read from a reference
 * canvas that uses the same TFont. Arrange runs the glyph-and-text layout with dtCalculate, so
 * only rectangles come back and the recorder must stay empty.
 */
#include "widgets/vwk/graphics/VwkutilsText.h"

#include "platform/gdi/DrawText.h"
#include "platform/gdi/TextOut.h"
#include "testkit/gui/Bitmaps.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKButtonLayout.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets;
using namespace platform;
using testkit::MakeWhite;
using testkit::Px;

namespace {

// Expected colours of the light and shadow copies; they must match colours 0 and 1, which SetUp3D
// gives every caption.
constexpr COLORREF kLight = COLORREF(clRed);
constexpr COLORREF kShadow = COLORREF(clBlue);
// Resolves a TColor, system colours such as clGrayText included, to the plain RGB value that
// recorded calls and bitmap pixels carry, so the two can be compared.
COLORREF VwkutilsTextSys(TColor c)
{
    return COLORREF(ColorToRGB(c));
}

// One drawn copy of the text: its position relative to the text rectangle
// and its colour.
struct Layer {
    int X, Y;
    COLORREF Color;
    // Defaulted member-wise equality lets EXPECT_EQ compare whole vectors of layers in order.
    bool operator==(const Layer&) const = default;
};

// Lets gtest print a mismatching layer as (x,y #colour), with the colour in hex, then restores
// decimal output for whatever is streamed next.
std::ostream& operator<<(std::ostream& o, const Layer& c)
{
    return o << "(" << c.X << "," << c.Y << " #" << std::hex << c.Color << std::dec << ")";
}

// The tables below call the two depths L (index 0) and S (index 1); colour 0 is the light colour
// and colour 1 the shadow colour. Depths are narrowed to one byte.
void SetUp3D(TVWK3DCaption& c, TVWKThreeDStyle style, int L, int S)
{
    c.SetStyle(style);
    c.SetDepth(0, std::uint8_t(L));
    c.SetDepth(1, std::uint8_t(S));
    c.SetColor(0, clRed);
    c.SetColor(1, clBlue);
}

// Draws "Text" in (10, 10, 100, 40) and returns the copies drawn, checking
// that each has the rectangle's size less narrow.
std::vector<Layer> Layers_(TVWK3DCaption* caption, TVWKDrawTextStyles styles, int narrow = 0)
{
    // The font and brush colours set here are what the tables expect: black text, and yellow for
    // the tdPColor styles (P in LayersOfEachStyle).
    TBitmap b;
    MakeWhite(b, 120, 60);
    b.Canvas()->Font()->SetColor(clBlack);
    b.Canvas()->Brush()->SetColor(clYellow);
    // The recorder is attached after the bitmap is prepared, so only the calls made by
    // VWKDrawTextExt are seen.
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    VWKDrawTextExt(b.Canvas(), "Text", caption, Rect(10, 10, 100, 40), DT_SINGLELINE, styles, nullptr);
    std::vector<Layer> v;
    for (const TCanvasCall& c : rec.Named("DrawText")) {
        // Offsets are taken from the rectangle's corner (10, 10). Each copy keeps the height 30
        // but loses narrow pixels of the width 90; for example, tdRaisedShadow with narrow L + S =
        // 3 gives 87.
        v.push_back({c.Rect.Left - 10, c.Rect.Top - 10, c.TextColor});
        EXPECT_EQ(c.Rect.Width(), 90 - narrow);
        EXPECT_EQ(c.Rect.Height(), 30);
        // The DT flags reach every copy unchanged.
        EXPECT_EQ(c.Flags, unsigned(DT_SINGLELINE));
    }
    // Only a captioned draw is checked for a clear brush.
    if (caption) {
        EXPECT_EQ(b.Canvas()->Brush()->Style(), bsClear);
    }
    // Guarded because v.back() needs at least one copy.
    if (!v.empty()) {
        EXPECT_EQ(VwkutilsTextSys(b.Canvas()->Font()->Color()), v.back().Color) << "the font keeps the last colour";
    }
    // Any character extra set while drawing a caption must be back at 0 afterwards.
    EXPECT_EQ(GetTextCharacterExtra(b.Canvas()->Handle()), 0);
    return v;
}

} // namespace

// Every style is drawn with L = 1 and S = 2, and each list is in drawing order, with the text
// itself as the last entry. Trace for tdRaisedShadow: the shadow lands at L + S = 3, the light at
// the origin and the text at L = 1, and the width shrinks by 3. tdSunkenShadow puts the shadow at
// the origin, the light at 3 and the text at S = 2.
TEST(VwkutilsText, LayersOfEachStyle)
{
    const TVWKDrawTextStyles enabled{dtEnabled};
    const COLORREF T = 0x000000, P = COLORREF(clYellow); // font and brush colours
    struct Case {
        TVWKThreeDStyle Style;
        int Narrow;
        std::vector<Layer> Layers;
    };
    // L = 1, S = 2.
    const Case cases[] = {
        {tdNone, 0, {{0, 0, T}}},
        {tdSunken, 1, {{1, 1, kLight}, {0, 0, T}}},
        {tdRaised, 1, {{0, 0, kLight}, {1, 1, T}}},
        {tdSunkenShadow, 3, {{0, 0, kShadow}, {3, 3, kLight}, {2, 2, T}}},
        {tdRaisedShadow, 3, {{3, 3, kShadow}, {0, 0, kLight}, {1, 1, T}}},
        {tdPColorSunken, 3, {{0, 0, kShadow}, {3, 3, kLight}, {2, 2, P}}},
        {tdPColorRaised, 3, {{3, 3, kShadow}, {0, 0, kLight}, {1, 1, P}}},
        {tdShadow, 2, {{2, 2, kShadow}, {0, 0, T}}},
    };
    // Each case builds a fresh caption so no setting carries over. The style is streamed as a
    // number to name a failing case.
    for (const Case& c : cases) {
        TVWK3DCaption cap;
        SetUp3D(cap, c.Style, 1, 2);
        EXPECT_EQ(Layers_(&cap, enabled, c.Narrow), c.Layers) << int(c.Style);
    }
}

// tdExtrude draws S shadow copies one pixel apart along the orientation, then the text on the last
// copy's place. With S = 2 and toTopLeft the copies go to (1, 1) and (2, 2) and the text to (2,
// 2); toBottomRight runs the other way and ends at (1, 1).
TEST(VwkutilsText, ExtrusionPerOrientation)
{
    const TVWKDrawTextStyles enabled{dtEnabled};
    const COLORREF T = 0;
    struct Case {
        TVWKThreeDOrientation Orientation;
        int S;
        std::vector<Layer> Layers;
    };
    const Case cases[] = {
        {toTopLeft, 2, {{1, 1, kShadow}, {2, 2, kShadow}, {2, 2, T}}},
        {toBottomRight, 2, {{2, 2, kShadow}, {1, 1, kShadow}, {1, 1, T}}},
        {toBottomLeft, 2, {{1, 2, kShadow}, {2, 1, kShadow}, {2, 1, T}}},
        {toTopRight, 2, {{2, 1, kShadow}, {1, 2, kShadow}, {1, 2, T}}},
        // Without depth only the text, moved by the set-up alone.
        {toBottomLeft, 0, {{0, 1, T}}},
        {toBottomRight, 0, {{1, 1, T}}},
        {toTopLeft, 0, {{0, 0, T}}},
        {toTopRight, 0, {{1, 0, T}}},
    };
    for (const Case& c : cases) {
        TVWK3DCaption cap;
        // Only S varies here and no narrow is passed, so every extruded copy keeps the full width
        // 90.
        SetUp3D(cap, tdExtrude, 1, c.S);
        cap.SetOrientation(c.Orientation);
        EXPECT_EQ(Layers_(&cap, enabled), c.Layers) << int(c.Orientation) << " depth " << c.S;
    }

    // The enhanced extrusion shades its copies from the shadow colour
    // toward the light colour: copy i in step S - 1 - i of S.
    TVWK3DCaption cap;
    SetUp3D(cap, tdExtrudeEnh, 1, 2);
    // With S = 2 the first copy is one step of two from blue toward red, RGB(127, 0, 127), and the
    // second copy is the shadow colour itself.
    EXPECT_EQ(Layers_(&cap, enabled), (std::vector<Layer>{{1, 1, RGB(127, 0, 127)}, {2, 2, kShadow}, {2, 2, T}}));
}

// Without dtEnabled the text copy turns clGrayText. ds3d draws it sunken; dsAuto draws it raised
// unless dt3DDisabled is set; dsStandard stays raised despite dt3DDisabled. dsNone keeps the
// normal raised look in black, and so does ds3d once dtEnabled is set.
TEST(VwkutilsText, DisabledLooks)
{
    // Resolved once here, since the recorded colour is plain RGB.
    const COLORREF grey = VwkutilsTextSys(clGrayText);
    const std::vector<Layer> raisedGrey{{0, 0, kLight}, {1, 1, grey}};
    const std::vector<Layer> sunkenGrey{{1, 1, kLight}, {0, 0, grey}};
    const std::vector<Layer> raised{{0, 0, kLight}, {1, 1, 0}};
    struct Case {
        TVWKDisabledStyle Disabled;
        TVWKDrawTextStyles Styles;
        std::vector<Layer> Layers;
    };
    const Case cases[] = {
        {ds3d, {}, sunkenGrey},
        {dsAuto, {}, raisedGrey},
        {dsAuto, {dt3DDisabled}, sunkenGrey},
        {dsStandard, {dt3DDisabled}, raisedGrey},
        {dsNone, {}, raised},
        {ds3d, {dtEnabled}, raised},
    };
    for (const Case& c : cases) {
        TVWK3DCaption cap;
        SetUp3D(cap, tdRaised, 1, 2);
        cap.SetDisabledStyle(c.Disabled);
        // All these looks use only the depth L = 1, hence narrow 1.
        EXPECT_EQ(Layers_(&cap, c.Styles, 1), c.Layers) << int(c.Disabled);
    }
}

TEST(VwkutilsText, PlainTextIgnoresTheStyles)
{
    // Without a caption: one call with the canvas as it is, no grey, no clip.
    EXPECT_EQ(Layers_(nullptr, {dtClip}), (std::vector<Layer>{{0, 0, 0}}));

    // Without a caption, dtClip and the clip rectangle have no effect: the ink of "WWWW" reaches
    // past x = 8.
    TBitmap b;
    MakeWhite(b, 100, 30);
    b.Canvas()->Font()->SetColor(clBlack);
    const TRect clip = Rect(0, 0, 8, 30);
    VWKDrawTextExt(b.Canvas(), "WWWW", nullptr, Rect(2, 2, 100, 30), 0, {dtClip}, &clip);
    EXPECT_GT(testkit::InkBox(b).Right, 8);

    // Nothing at all for an empty text or rectangle.
    TVWK3DCaption cap;
    // The recorder goes on after the plain draws, so only the two empty calls below count. One has
    // empty text and the other a rectangle of zero width.
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    VWKDrawTextExt(b.Canvas(), "", &cap, Rect(0, 0, 50, 20), 0, {dtEnabled}, nullptr);
    VWKDrawTextExt(b.Canvas(), "x", &cap, Rect(0, 0, 0, 20), 0, {dtEnabled}, nullptr);
    EXPECT_TRUE(rec.Calls().empty());
}

// Unlike the plain path, a captioned draw with dtClip keeps all copies inside the clip rectangle,
// so the ink ends at or before x = 8.
TEST(VwkutilsText, ClippingOfACaption)
{
    TVWK3DCaption cap;
    SetUp3D(cap, tdShadow, 1, 2);
    TBitmap b;
    MakeWhite(b, 100, 30);
    b.Canvas()->Font()->SetColor(clBlack);
    const TRect clip = Rect(0, 0, 8, 30);
    VWKDrawTextExt(b.Canvas(), "WWWW", &cap, Rect(2, 2, 100, 30), 0, {dtEnabled, dtClip}, &clip);
    const TRect ink = testkit::InkBox(b);
    EXPECT_FALSE(IsRectEmpty(ink));
    EXPECT_LE(ink.Right, 8);
    // The clip is gone afterwards.
    b.Canvas()->Brush()->SetStyle(bsSolid);
    b.Canvas()->Brush()->SetColor(clRed);
    // The point (95, 25) lies outside the old clip, so the fill shows red there only if the clip
    // region was restored.
    b.Canvas()->FillRect(Rect(90, 20, 100, 30));
    EXPECT_EQ(Px(b, 95, 25), COLORREF(clRed));
}

// A rotated FX caption draws with ExtTextOut from the rectangle's corner plus its PosX and PosY.
// The text, drawn last, starts at (10 + 5, 10 + 7) = (15, 17); the shadow, drawn first, starts S =
// 2 further on, at (17, 19). DT_CENTER and DT_VCENTER do not move that start.
TEST(VwkutilsText, RotatedCaptionStartsAtItsOffsets)
{
    TVWKFxCaption fx;
    SetUp3D(fx, tdShadow, 1, 2);
    fx.SetAngle(90);
    fx.SetPosXY(5, 7);
    TBitmap b;
    MakeWhite(b, 120, 120);
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    VWKDrawTextExt(b.Canvas(), "Text", &fx, Rect(10, 10, 100, 100), DT_CENTER | DT_VCENTER, {dtEnabled}, nullptr);
    const auto calls = rec.Named("ExtTextOut");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Points[0], Point(17, 19));
    EXPECT_EQ(calls[0].TextColor, kShadow);
    EXPECT_EQ(calls[1].Points[0], Point(15, 17));
    EXPECT_TRUE(rec.Named("DrawText").empty());
    EXPECT_EQ(b.Canvas()->Font()->GetLogFont().lfEscapement, 900) << "the font stays rotated";
    EXPECT_FALSE(IsRectEmpty(testkit::InkBox(b)));

    // An unrotated FX caption uses its offsets with DrawText.
    TVWKFxCaption flat;
    // The angle stays 0, so DrawText is used. Only the rectangle's top-left moves, by (3, 4); its
    // Right and Bottom stay at 100.
    flat.SetPosXY(3, 4);
    // Clearing drops the rotated draw's calls so only this draw is counted.
    rec.Clear();
    b.Canvas()->Font()->SetName("Arial");
    VWKDrawTextExt(b.Canvas(), "Text", &flat, Rect(10, 10, 100, 100), 0, {dtEnabled}, nullptr);
    ASSERT_EQ(rec.Named("DrawText").size(), 1u);
    EXPECT_EQ(rec.Named("DrawText")[0].Rect, Rect(13, 14, 100, 100));
}

// tdOutline draws the text once, moved by L = 1 to (11, 11), into a path, then strokes the path
// with a pen S = 3 wide in the font colour. The 24-pixel font gives the "O" an inside large enough
// to sample at the ink's centre.
TEST(VwkutilsText, OutlineIsAStrokedPath)
{
    TVWK3DCaption cap;
    SetUp3D(cap, tdOutline, 1, 3);
    TBitmap b;
    MakeWhite(b, 120, 60);
    b.Canvas()->Font()->SetColor(clGreen);
    b.Canvas()->Font()->SetHeight(-24);
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    VWKDrawTextExt(b.Canvas(), "O", &cap, Rect(10, 10, 100, 50), 0, {dtEnabled}, nullptr);
    ASSERT_EQ(rec.Named("DrawText").size(), 1u);
    EXPECT_EQ(rec.Named("DrawText")[0].Rect.TopLeft(), Point(11, 11));
    EXPECT_EQ(rec.Named("StrokePath").size(), 1u);
    // The canvas pen still has the width S after drawing.
    EXPECT_EQ(b.Canvas()->Pen()->Width(), 3);
    // Only the outline: the inside of the "O" keeps the background.
    const TRect ink = testkit::InkBox(b);
    ASSERT_FALSE(IsRectEmpty(ink));
    EXPECT_EQ(Px(b, (ink.Left + ink.Right) / 2, (ink.Top + ink.Bottom) / 2), 0xFFFFFFu);
    // One pixel in from the ink's left edge, on the middle row, lies on the stroke.
    EXPECT_EQ(Px(b, ink.Left + 1, (ink.Top + ink.Bottom) / 2), COLORREF(clGreen));
}

// VWKDrawTextCalc sets the rectangle to the text's size plus a 1-pixel margin on each side (+2),
// plus twice Extra on each axis and, when there is a caption, its depth. Empty text is measured as
// one space. A lone "&" is taken as an accelerator prefix and also measures as a space when
// accelerators are shown, but as "&" when they are not. Trace: a raised shadow with L = 1 and S =
// 2 adds 3 to both sizes.
TEST(VwkutilsText, MeasuringPlainAndCaptionedText)
{
    TFont font;
    TBitmap ref;
    MakeWhite(ref, 10, 10);
    ref.Canvas()->SetFont(&font);
    // Widths come from a canvas using the same TFont, so they match what the routine measures.
    const int spaceW = ref.Canvas()->TextWidth(" "), lineH = ref.Canvas()->TextHeight(" ");
    const int wordW = ref.Canvas()->TextWidth("Hello");
    const int ampW = ref.Canvas()->TextWidth("&");

    struct Case {
        const char* Name;
        AnsiString Text;
        bool ShowAccel;
        bool WithCaption;
        int Extra;
        TSize Size;
    };
    const Case cases[] = {
        {"empty", "", true, false, 0, {spaceW + 2, lineH + 2}},
        {"ampersand alone", "&", true, false, 0, {spaceW + 2, lineH + 2}},
        {"ampersand shown as such", "&", false, false, 0, {ampW + 2, lineH + 2}},
        {"word, extra 2", "Hello", true, false, 2, {wordW + 6, lineH + 6}},
        {"word with a raised shadow caption", "Hello", true, true, 0, {wordW + 3 + 2, lineH + 3 + 2}},
    };
    for (const Case& c : cases) {
        TVWK3DCaption cap;
        SetUp3D(cap, tdRaisedShadow, 1, 2);
        TRect r = Rect(0, 0, 200, 0);
        VWKDrawTextCalc(c.Text, c.WithCaption ? &cap : nullptr, r, &font, false, c.ShowAccel, c.Extra, 0);
        EXPECT_EQ(r, Rect(0, 0, c.Size.cx, c.Size.cy)) << c.Name;
    }

    // The depth follows the caption's own style, not a disabled look.
    TVWK3DCaption cap;
    SetUp3D(cap, tdOutline, 1, 4);
    TRect r = Rect(0, 0, 200, 0);
    // tdOutline adds only S = 4 to each size, not L + S.
    VWKDrawTextCalc("Hello", &cap, r, &font, false, true, 0, 0);
    EXPECT_EQ(r, Rect(0, 0, wordW + 4 + 2, lineH + 4 + 2));

    // Tracking widens every character.
    cap.SetStyle(tdNone);
    cap.SetTracing(2);
    r = Rect(0, 0, 200, 0);
    // Tracing 2 over the five letters of "Hello" adds 2 * 5 = 10 to the width.
    VWKDrawTextCalc("Hello", &cap, r, &font, false, true, 0, 0);
    EXPECT_EQ(r.Right, wordW + 10 + 2);

    // The canvas of the measuring routine gives its context back.
    TCanvas canvas;
    r = Rect(0, 0, 200, 0);
    // The canvas starts without a handle and must end without one.
    VWKDrawTextCalcExt(&canvas, "Hello", nullptr, r, &font, false, true, 0, 0);
    EXPECT_FALSE(canvas.HandleAllocated());
}

TEST(VwkutilsText, MeasuringRotatedCaptionsPlacesTheirStart)
{
    TFont font;
    TBitmap ref;
    MakeWhite(ref, 10, 10);
    ref.Canvas()->SetFont(&font);
    const int w = ref.Canvas()->TextWidth("Hello"), h = ref.Canvas()->TextHeight("Hello");

    struct Case {
        int Angle;
        TVWKThreeDStyle Style;
        int S;
        TRect Rect;
        int PosX, PosY;
    };
    // The rotated box is built from the halves of the text's box. At 90
    // degrees the text runs upward from the bottom-left corner of its box,
    // at 180 leftward from the bottom-right, at 270 downward from the
    // top-right. A shadow of 4 adds 4 to the box and takes its margin
    // (4 div 2 - 1 = 1) off the start.
    auto even = [](int v) { return 2 * (v / 2); };
    // even() drops an odd pixel, just as the two halves of the box do: with w = 31 the box holds
    // 15 + 15 = 30. At 90 degrees with no depth the start is (0, even(w)), the bottom-left corner.
    const Case cases[] = {
        {90, tdNone, 0, Rect(0, 0, even(h) + 2, even(w) + 2), 0, even(w)},
        {180, tdNone, 0, Rect(0, 0, even(w) + 2, even(h) + 2), even(w), even(h)},
        {270, tdNone, 0, Rect(0, 0, even(h) + 2, even(w) + 2), even(h), 0},
        {90, tdShadow, 4, Rect(0, 0, even(h + 4) + 2, even(w + 4) + 2), (h + 4) / 2 - h / 2 - 1,
         (w + 4) / 2 + w / 2 - 1},
    };
    for (const Case& c : cases) {
        TVWKFxCaption fx;
        SetUp3D(fx, c.Style, 1, c.S);
        fx.SetAngle(TVWKAngle(c.Angle));
        // OnChange counts notifications; a rotated caption must fire it when the measure writes
        // its new start.
        int changes = 0;
        fx.OnChange = [&](TObject*) { ++changes; };
        TRect r = Rect(0, 0, 500, 0);
        VWKDrawTextCalc("Hello", &fx, r, &font, false, true, 0, 0);
        EXPECT_EQ(r, c.Rect) << c.Angle;
        EXPECT_EQ(fx.PosX(), c.PosX) << c.Angle;
        EXPECT_EQ(fx.PosY(), c.PosY) << c.Angle;
        EXPECT_GT(changes, 0) << "the owner hears of the new start";
    }

    // An unrotated FX caption has its start reset silently.
    TVWKFxCaption fx;
    // A stale start of (9, 9) must go back to (0, 0) without raising OnChange.
    fx.SetPosXY(9, 9);
    int changes = 0;
    fx.OnChange = [&](TObject*) { ++changes; };
    TRect r = Rect(0, 0, 500, 0);
    VWKDrawTextCalc("Hello", &fx, r, &font, false, true, 0, 0);
    EXPECT_EQ(fx.PosX(), 0);
    EXPECT_EQ(fx.PosY(), 0);
    EXPECT_EQ(changes, 0);
}

// Alignments 0 to 8 run row by row, left, centre, right, from top to bottom. A 10 x 10 rectangle
// in the 15 x 15 area starting at (5, 5) centres at 5 + (15 - 10) / 2 = 7, with the half
// truncated.
TEST(VwkutilsText, AlignRect)
{
    const TRect inner = Rect(0, 0, 10, 10), outer = Rect(5, 5, 20, 20);
    const TPoint expected[9] = {{5, 5}, {7, 5}, {10, 5}, {5, 7}, {7, 7}, {10, 7}, {5, 10}, {7, 10}, {10, 10}};
    for (int a = 0; a < 9; ++a) {
        const TRect r = VWKAlignRect(TVWKAlignment(a), inner, outer);
        EXPECT_EQ(r, Bounds(expected[a].X, expected[a].Y, 10, 10)) << a;
    }
    // A larger inner rectangle gets offsets below zero (halves truncated).
    EXPECT_EQ(VWKAlignRect(agCenter, Rect(0, 0, 15, 15), Rect(0, 0, 10, 10)), Rect(-2, -2, 13, 13));
    // Bottom-right lines up the right and bottom edges, so the start is 10 - 15 = -5.
    EXPECT_EQ(VWKAlignRect(agBottomRight, Rect(0, 0, 15, 15), Rect(0, 0, 10, 10)), Rect(-5, -5, 10, 10));

    TFont font;
    TRect m = Rect(0, 0, 99, 0);
    VWKDrawTextCalc("Hi", nullptr, m, &font, false, true, 0, 0);
    // Aligning text gives the same result as measuring it and aligning the measured rectangle.
    EXPECT_EQ(VWKAlignTextRect(agCenter, "Hi", nullptr, Rect(0, 0, 100, 50), &font, false, true, 0),
              VWKAlignRect(agCenter, m, Rect(0, 0, 100, 50)));
}

TEST(VwkutilsText, SmallRoutines)
{
    // Step i of n blends the two colours. Step 1 of 2 between black and white gives 127 per
    // channel, and 10 * 2 / 3 = 6.67 truncates to 6. Step 0 gives the first colour and step n the
    // second.
    EXPECT_EQ(VWKGradientGetColor(clBlack, clWhite, 1, 2), TColor(RGB(127, 127, 127)));
    EXPECT_EQ(VWKGradientGetColor(clWhite, clBlack, 1, 3), TColor(RGB(170, 170, 170)));
    EXPECT_EQ(VWKGradientGetColor(TColor(RGB(10, 0, 0)), clBlack, 1, 3), TColor(RGB(6, 0, 0))) << "truncated";
    EXPECT_EQ(VWKGradientGetColor(clRed, clBlue, 0, 4), TColor(clRed));
    EXPECT_EQ(VWKGradientGetColor(clRed, clBlue, 4, 4), TColor(clBlue));

    // Only the three focus styles that frame something map to a draw style; fcControl and fcNone
    // give an empty set.
    EXPECT_EQ(VWKConvertFocusStyle(fcText), TVWKDrawTextStyles{dtRectText});
    EXPECT_EQ(VWKConvertFocusStyle(fcGlyph), TVWKDrawTextStyles{dtRectGlyph});
    EXPECT_EQ(VWKConvertFocusStyle(fcGlyphText), TVWKDrawTextStyles{dtRectGlyphText});
    EXPECT_TRUE(VWKConvertFocusStyle(fcControl).Empty());
    EXPECT_TRUE(VWKConvertFocusStyle(fcNone).Empty());

    TFont font;
    TBitmap ref;
    MakeWhite(ref, 10, 10);
    ref.Canvas()->SetFont(&font);
    const int w = ref.Canvas()->TextWidth("abc"), hW = ref.Canvas()->TextHeight("W");
    TVWK3DCaption cap;
    SetUp3D(cap, tdRaisedShadow, 1, 2);
    cap.SetTracing(1);
    // The raised shadow adds L + S = 3, and tracing 1 adds one per letter, 3 for "abc". The height
    // gets the depth but not the tracing, and it is based on "W".
    EXPECT_EQ(VWKGet3DTextWidth("abc", &cap, &font), w + 3 + 3);
    EXPECT_EQ(VWKGet3DTextHeight(&cap, &font), hW + 3);
    cap.SetStyle(tdExtrude);
    EXPECT_EQ(VWKGet3DTextHeight(&cap, &font), hW) << "extrusion adds nothing here";
    // Without a caption the width is 0, not the plain text width.
    EXPECT_EQ(VWKGet3DTextWidth("abc", nullptr, &font), 0);
    // The font height is measured on "Wq", which has both a capital and a descender.
    EXPECT_EQ(VWKGetFontHeight(&font), ref.Canvas()->TextHeight("Wq"));
    EXPECT_TRUE(VWKIsTrueTypeFont(&font));
    EXPECT_TRUE(VWKIsTrueTypeFontCheck(ref.Canvas()));
}

namespace {

// The rectangles Arrange reads back; Focus is the source rectangle as it stands after the call.
struct Arranged {
    TRect Text, Glyph, Bounds, Focus;
};

// Lays out "Hello" and a 16 x 12 glyph in (0, 0, 200, 100) with spacing 4,
// calculating only.
Arranged Arrange(TVWKTextArrange arrange, TVWKAlignment alignment = agTopLeft)
{
    // The glyph bitmap only gives the layout a 16 x 12 size.
    TBitmap glyph;
    MakeWhite(glyph, 16, 12);
    TVWKGlyphTextLayout layout;
    layout.SetAlignment(alignment);
    layout.SetAlignText2Glyph(arrange);
    layout.SetSpacing(4);
    TBitmap b;
    MakeWhite(b, 10, 10);
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    TRect source = Rect(0, 0, 16, 12);
    // source goes in as the glyph's area and comes back changed, here as the focus rectangle.
    const TVWKGlyphTextRects r =
        VWKDrawTextAndGlyphExt(b.Canvas(), "Hello", nullptr, Rect(0, 0, 200, 100), glyph.Canvas(), source, nullptr,
                               clNone, &layout, false, true, false, {dtEnabled, dtCalculate}, 0);
    EXPECT_TRUE(rec.Calls().empty()) << "nothing is drawn while calculating";
    EXPECT_EQ(r.SpareRect, TRect{});
    return {r.TextRect, r.GlyphRect, r.BoundsRect, source};
}

} // namespace

// The text is measured in the room left beside the glyph, 200 - 4 - 16, and dyG and dxG centre the
// glyph against it. Trace: taRight puts the glyph at x 0 and the text at 16 + 4 + 1 = 21; taBottom
// puts the text at y 12 + 4 + 1 = 17.
TEST(VwkutilsText, TheEightArrangementsOfGlyphAndText)
{
    TFont font;
    TRect t = Rect(0, 0, 200 - 4 - 16, 0);
    VWKDrawTextCalc("Hello", nullptr, t, &font, false, true, 0, 0);
    const int tw = t.Right, th = t.Bottom;
    // Both asserts keep the text larger than the glyph, so the glyph is the one being centred and
    // the centring offsets stay positive.
    ASSERT_GT(tw, 16);
    ASSERT_GT(th, 12);
    const int dyG = (th - 12) / 2, dxG = (tw - 16) / 2;
    // Side by side the glyph is centred on the taller text; stacked it is
    // centred under or over the wider text. The text sits one pixel right
    // of and below its place in the block.
    struct Case {
        TVWKTextArrange Arrange;
        TPoint Text, Glyph;
    };
    const Case cases[] = {
        {taLeft, {1, 1}, {tw + 4, dyG}}, {taLeftTop, {1, 1}, {tw + 4, 0}}, {taRight, {21, 1}, {0, dyG}},
        {taRightTop, {21, 1}, {0, 1}},   {taTop, {1, 1}, {dxG, th + 4}},   {taTopLeft, {1, 1}, {0, th + 4}},
        {taBottom, {1, 17}, {dxG, 0}},   {taBottomLeft, {1, 17}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Arranged a = Arrange(c.Arrange);
        EXPECT_EQ(a.Text, Bounds(c.Text.X, c.Text.Y, tw, th)) << int(c.Arrange);
        EXPECT_EQ(a.Glyph, Bounds(c.Glyph.X, c.Glyph.Y, 16, 12)) << int(c.Arrange);
        TRect u;
        UnionRect(u, a.Text, a.Glyph);
        EXPECT_EQ(a.Bounds, u);
        InflateRect(u, 2, 2);
        EXPECT_EQ(a.Focus, u) << "calculating: the union inflated by 2";
    }

    // The block as a whole follows the alignment.
    const Arranged br = Arrange(taRight, agBottomRight);
    EXPECT_EQ(br.Glyph.Left, 200 - (tw + 4 + 16));
    EXPECT_EQ(br.Text.Right, 200 + 1);
    EXPECT_EQ(br.Text.Bottom, 100 + 1);
}

// An 8 x 8 lime glyph with one fuchsia key pixel at (0, 7) is centred in 60 x 40 at (26, 16), then
// moved by the layout offsets (3, -2) to (29, 14).
TEST(VwkutilsText, GlyphTextDrawingAndFocus)
{
    TBitmap glyph;
    MakeWhite(glyph, 8, 8);
    glyph.Canvas()->Brush()->SetColor(clLime);
    glyph.Canvas()->FillRect(Rect(0, 0, 8, 8));
    glyph.Canvas()->SetPixel(0, 7, clFuchsia); // the transparent colour
    TVWKGlyphTextLayout layout;
    layout.SetAlignment(agCenter);
    layout.SetOffset(0, 3);
    layout.SetOffset(1, -2);

    TBitmap b;
    MakeWhite(b, 60, 40);
    b.Canvas()->Font()->SetColor(clBlack);
    // Only a glyph: no spacing; drawn transparently by its key.
    VWKDrawTextAndGlyph(b.Canvas(), "", nullptr, Rect(0, 0, 60, 40), &glyph, nullptr, &layout, false, true, true,
                        {dtEnabled}, 0);
    EXPECT_EQ(Px(b, 26 + 3, 16 - 2), COLORREF(clLime));
    // The key pixel lands at (26 + 3, 23 - 2) = (29, 21).
    EXPECT_EQ(Px(b, 26 + 3, 23 - 2), 0xFFFFFFu) << "the key pixel shows the background";
    EXPECT_EQ(testkit::InkBox(b), Rect(29, 14, 37, 22));

    // The focus rectangle by the focus style.
    TRect source = Rect(0, 0, 8, 8);
    // With dtRectGlyph the source rectangle comes back as the glyph's drawn place. With no focus
    // style it comes back as the whole rectangle inset by one.
    VWKDrawTextAndGlyphExt(b.Canvas(), "", nullptr, Rect(0, 0, 60, 40), glyph.Canvas(), source, nullptr, clNone,
                           &layout, false, true, false, {dtEnabled, dtRectGlyph}, 0);
    EXPECT_EQ(source, Rect(29, 14, 37, 22));
    source = Rect(0, 0, 8, 8);
    VWKDrawTextAndGlyphExt(b.Canvas(), "", nullptr, Rect(0, 0, 60, 40), glyph.Canvas(), source, nullptr, clNone,
                           &layout, false, true, false, {dtEnabled}, 0);
    EXPECT_EQ(source, Rect(1, 1, 59, 39)) << "no focus style: the rectangle less one";

    // A ghost glyph reserves its room without a canvas.
    TRect ghost = Rect(0, 0, 8, 8);
    TVWKGlyphTextLayout left;
    const TVWKGlyphTextRects r =
        VWKDrawTextAndGlyphExt(b.Canvas(), "Hi", nullptr, Rect(0, 0, 60, 40), nullptr, ghost, nullptr, clNone, &left,
                               false, true, false, {dtEnabled, dtGhostGlyph, dtCalculate}, 0);
    EXPECT_EQ(r.GlyphRect.Left, 0);
    EXPECT_EQ(r.GlyphRect.Width(), 8);
    EXPECT_EQ(r.GlyphRect.Height(), 8);
    EXPECT_EQ(r.TextRect.Left, 8 + 2 + 1);
}

TEST(VwkutilsText, DropDownArrowBesideTheText)
{
    TVWKButtonLayout layout; // centred, arrow size 3, indent 3
    layout.SetArrow(true);
    layout.SetArrowColor(clRed);
    TFont font;
    TRect t = Rect(0, 0, 100, 0);
    VWKDrawTextCalc("Go", nullptr, t, &font, false, true, 0, 0);

    TBitmap b;
    MakeWhite(b, 100, 40);
    TRect none{};
    const TVWKGlyphTextRects r = VWKDrawTextAndGlyphExt(b.Canvas(), "Go", nullptr, Rect(0, 0, 100, 40), nullptr, none,
                                                        nullptr, clNone, &layout, false, true, false, {dtEnabled}, 0);
    // The text rectangle takes the arrow: 2 * 3 - 1 + 3 more pixels.
    EXPECT_EQ(r.TextRect.Width(), t.Right + 8);
    // The triangle: 5 pixels wide from Right - 5 - 1, tip 2 rows below.
    const int x = r.TextRect.Right - 6;
    // y is the middle row less one, the triangle's top row. Both ends of that row, x and x + 4,
    // are red, while x + 5 stays background.
    const int y = r.TextRect.Top + r.TextRect.Height() / 2 - 1;
    EXPECT_EQ(Px(b, x, y), COLORREF(clRed));
    EXPECT_EQ(Px(b, x + 4, y), COLORREF(clRed));
    EXPECT_EQ(Px(b, x + 2, y + 2), COLORREF(clRed));
    EXPECT_EQ(Px(b, x + 5, y), 0xFFFFFFu);
}

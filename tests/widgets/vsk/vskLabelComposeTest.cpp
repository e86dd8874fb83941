// The caption label's picture: where the caption starts for each angle, and
// the copies each style and effect draws, in order, with their colours.
#include "platform/gdi/Canvas.h"
#include "platform/gdi/CanvasRecorder.h"
#include "platform/gdi/RecordingCanvas.h"
#include "widgets/vsk/vskLabel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace widgets;

namespace {

// One expected TextOut call: its offset from the caption's origin and the text colour it must use.
struct TextCopy {
    int Dx, Dy;
    TColor Color;
};

// The look built by Look keeps pointers to this fixture's font and effect, so a look must not
// outlive its fixture; every call drawn on the buffer lands in rec.
struct Fixture {
    TFont font;
    Tvsk3DEffect effect;
    TBitmap buffer;
    TCanvasRecorder rec;

    // Defaults that the tests change row by row: a navy bold 11-pixel font, and a cool effect to
    // the right-bottom in silver; the label background comes from Look.
    Fixture()
    {
        font.SetName("MS Sans Serif");
        font.SetHeight(-11);
        font.SetStyle({fsBold});
        font.SetColor(clNavy);
        effect.SetStyle(vskCool);
        effect.SetOrientation(vskRightBottom);
        effect.SetShadowedColor(clSilver);
        // From here on, every call on the buffer's canvas is logged in rec until a test clears it.
        buffer.Canvas()->SetRecorder(&rec);
    }
    // A 120 x 40 area puts the centre at (60, 20), the cx and cy the expected origins are built
    // from.
    TvskLabelLook Look(const AnsiString& caption)
    {
        TvskLabelLook l;
        l.Caption = caption;
        l.Font = &font;
        l.Color = clWhite;
        l.Width = 120;
        l.Height = 40;
        l.Effect3D = &effect;
        return l;
    }
    // Measures on a separate canvas, so measuring adds no calls to rec and cannot be mistaken for
    // drawing.
    TSize Extent(const AnsiString& caption)
    {
        TRecordingCanvas c;
        c.SetFont(&font);
        return c.TextExtent(caption);
    }
    // Only the TextOut calls, in the order they were drawn.
    std::vector<TCanvasCall> Texts() { return rec.Named("TextOut"); }
};

int HalfEven(double v)
{
    // nearbyint uses the current rounding mode, round-to-nearest-even by default, so 6.5 gives 6
    // and 7.5 gives 8.
    return int(std::nearbyint(v));
}

// The count is asserted first so the loop never indexes past the recorded calls; each copy must be
// transparent so it does not paint a box over earlier copies.
void ExpectCopies(const std::vector<TCanvasCall>& calls, TPoint origin, const std::vector<TextCopy>& copies)
{
    ASSERT_EQ(calls.size(), copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].Points.at(0), (TPoint{origin.X + copies[i].Dx, origin.Y + copies[i].Dy}));
        EXPECT_EQ(calls[i].TextColor, ColorToColorRef(copies[i].Color));
        EXPECT_EQ(calls[i].BkMode, TRANSPARENT);
    }
}

} // namespace

TEST(vskLabelCompose, OriginCentresTheCaptionForEachAngle)
{
    Fixture f;
    // An odd width and the 13-pixel line of the font: halves of .5 go to
    // the even neighbour.
    AnsiString caption = "Zone";
    // Takes the first caption of odd width, so half the width ends in .5 and the rounding rule
    // changes the expected origin.
    for (const char* c : {"Zone", "Zones", "Zone 1",
                          "Entr\xE9"
                          "e",
                          "Sortie", "Bus"})
        if (f.Extent(c).cx % 2 == 1) {
            caption = c;
            break;
        }
    const TSize ext = f.Extent(caption);
    // Stops the test if no caption in the list has an odd width with this font.
    ASSERT_EQ(ext.cx % 2, 1) << "no caption of odd width";
    ASSERT_EQ(ext.cy, 13);
    const int tw = ext.cx, th = ext.cy, cx = 60, cy = 20;

    struct Row {
        int Angle;
        TPoint Origin;
    };
    // About 0.7071; at 45 degrees both half extents are scaled by it before rounding.
    const double s45 = std::sin(std::numbers::pi / 4);
    const Row rows[] = {
        {0, {cx - HalfEven(tw / 2.0), cy - HalfEven(th / 2.0)}},
        {90, {cx - HalfEven(th / 2.0), cy + HalfEven(tw / 2.0)}},
        {180, {cx + HalfEven(tw / 2.0), cy + HalfEven(th / 2.0)}},
        {270, {cx + HalfEven(th / 2.0), cy - HalfEven(tw / 2.0)}},
        {45,
         {cx - HalfEven(s45 * tw / 2) - HalfEven(s45 * th / 2), HalfEven(s45 * tw / 2) + cy - HalfEven(s45 * th / 2)}},
        // A negative angle turns the other way.
        {-90, {cx + HalfEven(th / 2.0), cy - HalfEven(tw / 2.0)}},
    };
    // th / 2 = 6.5 rounds down to 6, never up to 7.
    EXPECT_EQ(rows[0].Origin.Y, cy - 6);
    // The same fixture is reused for each angle, so the recorder is cleared and depth set to 0 to
    // leave exactly one copy, the caption itself.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Angle);
        f.rec.Clear();
        f.effect.SetDepth(0);
        TvskLabelLook look = f.Look(caption);
        look.Angle = r.Angle;
        VskComposeLabel(&f.buffer, look);
        // A single navy copy at the row's origin; for -90 the escapement below works out to ((-90
        // % 360) + 360) % 360 * 10 = 2700, the same as 270.
        ExpectCopies(f.Texts(), r.Origin, {{0, 0, clNavy}});
        // The font is turned by the angle, in tenths of a degree, kept in 0..3600.
        EXPECT_EQ(f.buffer.Canvas()->Font()->GetLogFont().lfEscapement, ((r.Angle % 360) + 360) % 360 * 10);
    }
}

// Each row lists the copies in drawing order: cool draws one copy at the full depth, extrude one
// copy per step from farthest to nearest, fun fades each step toward the background, and the
// style's copies come after the effect's.
TEST(vskLabelCompose, CopiesPerStyleEffectOrientationAndDepth)
{
    const TColor shadow = clSilver, white = clWhite;
    struct Row {
        const char* Name;
        TvskLabelStyle Style;
        TvskEffectStyle Effect;
        TvskOrientation Orientation;
        int Depth;
        TColor Shadowed;
        std::vector<TextCopy> Copies;
    };
    // Fun with depth 4 from black to white: the copy k steps out uses VskGetColor(black, white, k
    // - 1, 4), so step 4 is 255 * 3 / 4 = 191.25, truncated to 0xBF, and step 2 is 63.75, giving
    // 0x3F.
    const Row rows[] = {
        {"usual caption", vskNormal, vskCool, vskRightBottom, 1, shadow, {{1, 1, shadow}, {0, 0, clNavy}}},
        {"depth 0: no copies", vskNormal, vskExtrude, vskLeft, 0, shadow, {{0, 0, clNavy}}},
        {"cool at full depth", vskNormal, vskCool, vskLeftTop, 3, shadow, {{-3, -3, shadow}, {0, 0, clNavy}}},
        {"cool right", vskNormal, vskCool, vskRight, 2, clGray, {{2, 0, clGray}, {0, 0, clNavy}}},
        {"cool top", vskNormal, vskCool, vskTop, 2, clGray, {{0, -2, clGray}, {0, 0, clNavy}}},
        {"cool bottom", vskNormal, vskCool, vskBottom, 2, clGray, {{0, 2, clGray}, {0, 0, clNavy}}},
        {"cool left", vskNormal, vskCool, vskLeft, 2, clGray, {{-2, 0, clGray}, {0, 0, clNavy}}},
        {"extrude right top",
         vskNormal,
         vskExtrude,
         vskRightTop,
         3,
         clGray,
         {{3, -3, clGray}, {2, -2, clGray}, {1, -1, clGray}, {0, 0, clNavy}}},
        {"extrude left bottom",
         vskNormal,
         vskExtrude,
         vskLeftBottom,
         2,
         clGray,
         {{-2, 2, clGray}, {-1, 1, clGray}, {0, 0, clNavy}}},
        {"fun depth 1 as cool", vskNormal, vskFun, vskRightBottom, 1, clGray, {{1, 1, clGray}, {0, 0, clNavy}}},
        {"fun fades toward the background",
         vskNormal,
         vskFun,
         vskRightBottom,
         4,
         clBlack,
         {{4, 4, TColor(0xBFBFBF)},
          {3, 3, TColor(0x7F7F7F)},
          {2, 2, TColor(0x3F3F3F)},
          {1, 1, clBlack},
          {0, 0, clNavy}}},
        {"raised below 12 points",
         vskRaised,
         vskCool,
         vskRightBottom,
         0,
         shadow,
         {{0, 0, clBtnHighlight}, {1, 1, clNavy}}},
        {"lowered", vskLowered, vskCool, vskRightBottom, 0, shadow, {{2, 2, clBtnHighlight}, {1, 1, TColor(0xAAAAAA)}}},
        {"lowered after the effect",
         vskLowered,
         vskCool,
         vskRight,
         1,
         clYellow,
         {{1, 0, clYellow}, {2, 2, clBtnHighlight}, {1, 1, TColor(0xAAAAAA)}}},
    };
    // A fresh fixture per row, so no effect setting or recorded call carries over into the next
    // row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Fixture f;
        f.effect.SetStyle(r.Effect);
        f.effect.SetOrientation(r.Orientation);
        f.effect.SetDepth(std::uint16_t(r.Depth));
        f.effect.SetShadowedColor(r.Shadowed);
        TvskLabelLook look = f.Look("Zone");
        look.Style = r.Style;
        look.Color = white;
        VskComposeLabel(&f.buffer, look);
        const TSize ext = f.Extent("Zone");
        // At angle 0 the origin is the centre (60, 20) less half the extent, as in the first test.
        const TPoint origin{60 - HalfEven(ext.cx / 2.0), 20 - HalfEven(ext.cy / 2.0)};
        ExpectCopies(f.Texts(), origin, r.Copies);
    }
}

// At 12 points the raised style draws three copies: highlight, then button shadow two pixels
// down-right of it, then the caption one pixel down-right; offsets are taken from the first copy.
TEST(vskLabelCompose, RaisedAtTwelvePointsAddsTheShadowCopy)
{
    Fixture f;
    f.font.SetSize(12);
    TvskLabelLook look = f.Look("Zone");
    look.Style = vskRaised;
    VskComposeLabel(&f.buffer, look);
    const auto texts = f.Texts();
    ASSERT_EQ(texts.size(), 3u);
    const TPoint o = texts[0].Points[0];
    EXPECT_EQ(texts[0].TextColor, ColorToColorRef(clBtnHighlight));
    EXPECT_EQ(texts[1].Points[0], (TPoint{o.X + 2, o.Y + 2}));
    EXPECT_EQ(texts[1].TextColor, ColorToColorRef(clBtnShadow));
    EXPECT_EQ(texts[2].Points[0], (TPoint{o.X + 1, o.Y + 1}));
    EXPECT_EQ(texts[2].TextColor, ColorToColorRef(clNavy));
}

// The first fun copy, two steps out, blends black toward silver: 0xC0 * 1 / 2 = 0x60 a channel,
// hence 0x606060; the next copy is the shadow colour itself.
TEST(vskLabelCompose, SystemColourBackgrounds)
{
    Fixture f;
    f.effect.SetStyle(vskFun);
    f.effect.SetDepth(2);
    f.effect.SetShadowedColor(clBlack);
    TvskLabelLook look = f.Look("Zone");
    look.Color = clBtnFace;
    look.Style = vskLowered;
    // A system colour fades the fun copies toward silver, and lowers the
    // caption in the button shadow colour; the lowered style asks for the
    // parent's colour while it has its own.
    EXPECT_TRUE(VskComposeLabel(&f.buffer, look));
    const auto texts = f.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].TextColor, ColorToColorRef(TColor(0x606060)));
    EXPECT_EQ(texts[1].TextColor, ColorToColorRef(clBlack));
    EXPECT_EQ(texts[3].TextColor, ColorToColorRef(clBtnShadow));
    look.ParentColor = true;
    // With ParentColor already set there is nothing left to ask for, so the call returns false.
    EXPECT_FALSE(VskComposeLabel(&f.buffer, look));
}

// The shared bitmap only grows: after a 300 x 40 label, a 50 x 20 one leaves it at 300 x 40, and
// the background fill still covers all of it.
TEST(vskLabelCompose, BufferGrowsAndIsFilledWhole)
{
    Fixture f;
    TvskLabelLook look = f.Look("");
    look.Width = 300;
    look.Height = 40;
    VskComposeLabel(&f.buffer, look);
    look.Width = 50;
    look.Height = 20;
    look.Color = clRed;
    f.rec.Clear();
    VskComposeLabel(&f.buffer, look);
    EXPECT_EQ(f.buffer.Width(), 300);
    EXPECT_EQ(f.buffer.Height(), 40);
    // An empty caption: only the background, over the whole shared bitmap.
    const auto fills = f.rec.Named("FillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Rect, Rect(0, 0, 300, 40));
    EXPECT_EQ(f.buffer.Canvas()->Pixel(299, 39), clRed);
    for (const auto& t : f.Texts())
        EXPECT_TRUE(t.Text.empty());
}

// Each channel moves from the first colour toward the second by step / steps, truncated: 0x56
// toward black by 1/3 is 86 * 2 / 3 = 57.33, giving 0x39, and 0x34 gives 34.67, which becomes 0x22
// and not 0x23.
TEST(vskLabelCompose, GetColorTruncatesEachChannel)
{
    EXPECT_EQ(VskGetColor(clBlack, clWhite, 0, 4), clBlack);
    EXPECT_EQ(VskGetColor(clBlack, clWhite, 4, 4), clWhite);
    EXPECT_EQ(VskGetColor(TColor(0x0000FF), TColor(0xFF0000), 1, 3), TColor(0x5500AA));
    EXPECT_EQ(VskGetColor(TColor(0x123456), clBlack, 1, 3), TColor(0x0C2239));
}

// The letters are stroked once with the label's pen width and the font colour, and the canvas pen
// goes back to width 1 so later drawing on the shared bitmap is unaffected.
TEST(vskLabelCompose, OutlineStrokesTheLettersWithThePenWidth)
{
    Fixture f;
    TvskLabelLook look = f.Look("Zone");
    look.Style = vskOutLine;
    look.PenWidth = 3;
    VskComposeLabel(&f.buffer, look);
    const auto strokes = f.rec.Named("StrokePath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].PenWidth, 3);
    EXPECT_EQ(strokes[0].PenColor, ColorToColorRef(clNavy));
    EXPECT_EQ(f.buffer.Canvas()->Pen()->Width(), 1);
}

// A large font makes letters thick enough that more than 100 pixels of the 4 x 4 red picture show
// through them.
TEST(vskLabelCompose, GlyphFillsOnlyTheLetters)
{
    Fixture f;
    f.font.SetName("Arial");
    f.font.SetHeight(-30);
    TBitmap glyph;
    glyph.SetSize(4, 4);
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
    TvskLabelLook look = f.Look("HI");
    look.Glyph = &glyph;
    VskComposeLabel(&f.buffer, look);

    int red = 0, navy = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const TColor c = f.buffer.Canvas()->Pixel(x, y);
            red += c == clRed;
            navy += c == clNavy;
        }
    // The letters are red, the rest stays the background; the caption
    // itself is not drawn over the fill.
    EXPECT_GT(red, 100);
    EXPECT_EQ(navy, 0);
    EXPECT_EQ(f.buffer.Canvas()->Pixel(0, 0), clWhite);
    EXPECT_EQ(f.buffer.Canvas()->Pixel(119, 39), clWhite);
    // The clip goes with the picture.
    f.buffer.Canvas()->Brush()->SetColor(clLime);
    f.buffer.Canvas()->FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(f.buffer.Canvas()->Pixel(0, 0), clLime);
}

// With a silver shadow on white, the copy two steps out is 0xC0 + (0xFF - 0xC0) / 2 = 223.5,
// giving 0xDF, and the copy one step out is silver.
TEST(vskLabelCompose, EveryCopyOfATurnedCaptionIsTurned)
{
    Fixture f;
    f.font.SetName("Arial");
    f.font.SetHeight(-20);
    f.effect.SetDepth(2);
    f.effect.SetStyle(vskFun); // a colour per copy
    TvskLabelLook look = f.Look("Turned");
    look.Width = 60;
    look.Height = 120;
    look.Angle = 90;
    VskComposeLabel(&f.buffer, look);
    // The ink of each colour stands upright: taller than wide.
    for (TColor c : {clNavy, TColor(0xDFDFDF), clSilver}) {
        SCOPED_TRACE(c);
        int l = 1000, t = 1000, r = -1, b = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 60; ++x)
                if (f.buffer.Canvas()->Pixel(x, y) == c) {
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x);
                    b = std::max(b, y);
                }
        // Each colour must appear at least once, or the box below would be meaningless.
        ASSERT_GE(r, 0);
        EXPECT_GT(b - t, 2 * (r - l));
    }
}

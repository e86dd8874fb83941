// The pixel rules of the canvas: exclusive right and bottom edges, lines
// without their end point, figures inside their box, null pens, arcs
// counter-clockwise, mix modes.

#include "GdiTestUtil.h"

#include "platform/gdi/Shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;
using namespace gditest;

namespace {

// One drawing case: a name used as the test suffix, a drawing step on the canvas, and the expected
// picture with one text line per row.
struct ShapeCase {
    const char* Name;
    std::function<void(TCanvas*)> Draw;
    const char* Expected; // 8 x 6 picture
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The bitmap starts white with a black pen and a red brush, so '#' marks the outline, 'o' the fill
// and '.' untouched pixels.
TEST_P(ShapeTest, DrawsExactlyThesePixels)
{
    TBitmap b;
    MakeWhite(b, 8, 6);
    TCanvas* c = b.Canvas();
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clRed);
    GetParam().Draw(c);
    EXPECT_EQ(Picture(b), GetParam().Expected) << GetParam().Name;
}

// The last lambda names each instance after its case, so a failure names the shape.
INSTANTIATE_TEST_SUITE_P(
    Canvas, ShapeTest,
    ::testing::Values(ShapeCase{"RectangleOutlineInsideBox", [](TCanvas* c) { c->Rectangle(1, 1, 6, 5); },
                                "........\n"
                                ".#####..\n"
                                ".#ooo#..\n"
                                ".#ooo#..\n"
                                ".#####..\n"
                                "........\n"},
                      ShapeCase{"RectangleNullPenFillsOneLess",
                                [](TCanvas* c) {
                                    // With a clear pen, the fill of Rectangle(1,1,6,5) covers x
                                    // 1..4 and y 1..3. That is one pixel less on the right and
                                    // bottom than the outlined box, which covers x 1..5 and y
                                    // 1..4.
                                    c->Pen()->SetStyle(psClear);
                                    c->Rectangle(1, 1, 6, 5);
                                },
                                "........\n"
                                ".oooo...\n"
                                ".oooo...\n"
                                ".oooo...\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"RectangleClearBrush",
                                [](TCanvas* c) {
                                    // A clear brush leaves the interior white, so only the
                                    // one-pixel outline is drawn.
                                    c->Brush()->SetStyle(bsClear);
                                    c->Rectangle(0, 0, 3, 3);
                                },
                                "###.....\n"
                                "#.#.....\n"
                                "###.....\n"
                                "........\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"FillRectRightBottomExclusive", [](TCanvas* c) { c->FillRect(Rect(2, 1, 5, 3)); },
                                "........\n"
                                "..ooo...\n"
                                "..ooo...\n"
                                "........\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"FillRectInvertedIsEmpty", [](TCanvas* c) { c->FillRect(Rect(5, 3, 2, 1)); },
                                "........\n"
                                "........\n"
                                "........\n"
                                "........\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"FrameRect",
                                [](TCanvas* c) {
                                    // FrameRect draws its one-pixel border with the brush, so the
                                    // brush is set to black to show the border as '#'.
                                    c->Brush()->SetColor(clBlack);
                                    c->FrameRect(Rect(0, 0, 4, 3));
                                },
                                "####....\n"
                                "#..#....\n"
                                "####....\n"
                                "........\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"LineLeavesOutEndPoint",
                                [](TCanvas* c) {
                                    // LineTo excludes its end point: (1,1) to (6,1) inks x 1..5,
                                    // and (1,2) to (1,5) inks rows 2..4.
                                    c->MoveTo(1, 1);
                                    c->LineTo(6, 1);
                                    c->MoveTo(1, 2);
                                    c->LineTo(1, 5);
                                },
                                "........\n"
                                ".#####..\n"
                                ".#......\n"
                                ".#......\n"
                                ".#......\n"
                                "........\n"},
                      ShapeCase{"DiagonalLine",
                                [](TCanvas* c) {
                                    // The diagonal from (0,0) to (4,4) inks four pixels and leaves
                                    // (4,4) white.
                                    c->MoveTo(0, 0);
                                    c->LineTo(4, 4);
                                },
                                "#.......\n"
                                ".#......\n"
                                "..#.....\n"
                                "...#....\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"PolylineLeavesOutLastPoint",
                                [](TCanvas* c) {
                                    // The inner corner (3,0) is drawn once, and the final point
                                    // (3,3) is left out like a line's end point.
                                    c->Polyline({{0, 0}, {3, 0}, {3, 3}});
                                },
                                "####....\n"
                                "...#....\n"
                                "...#....\n"
                                "........\n"
                                "........\n"
                                "........\n"},
                      // Walked back over itself, an inverting pen meets the
                      // pixels of the way back twice: they come back white.
                      ShapeCase{"PolylineTurningBackInvertsItsPixelsTwice",
                                [](TCanvas* c) {
                                    // pmNot inverts each pixel it covers. In row 2, the first
                                    // segment covers x 1..5 and the way back covers x 6, 5 and 4:
                                    // x 1..3 and 6 flip once (black) and x 4..5 flip twice
                                    // (white). In row 4, the segments cover x 6..2 and then x
                                    // 1..6, so only x 1 stays black.
                                    c->Pen()->SetMode(pmNot);
                                    c->Polyline({{1, 2}, {6, 2}, {3, 2}});
                                    c->Polyline({{6, 4}, {1, 4}, {7, 4}});
                                },
                                "........\n"
                                "........\n"
                                ".###..#.\n"
                                "........\n"
                                ".#......\n"
                                "........\n"},
                      ShapeCase{"PolygonClosedAndFilled",
                                [](TCanvas* c) {
                                    // Polygon closes back to its first point; its outline includes
                                    // the vertices, so column 5 and row 4 are inked, unlike
                                    // Rectangle's exclusive edges.
                                    c->Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}});
                                },
                                "........\n"
                                ".#####..\n"
                                ".#ooo#..\n"
                                ".#ooo#..\n"
                                ".#####..\n"
                                "........\n"},
                      ShapeCase{"PolygonNullPenCentresInside",
                                [](TCanvas* c) {
                                    // With a clear pen, only pixels inside the polygon are filled:
                                    // x 1..4 and y 1..3, with the right and bottom edges left out.
                                    c->Pen()->SetStyle(psClear);
                                    c->Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}});
                                },
                                "........\n"
                                ".oooo...\n"
                                ".oooo...\n"
                                ".oooo...\n"
                                "........\n"
                                "........\n"},
                      ShapeCase{"PenWidthTwoInsideFrame",
                                [](TCanvas* c) {
                                    // An inside-frame pen of width 2 keeps its two-pixel ring
                                    // within the 6x6 box, which leaves a 2x2 fill.
                                    c->Pen()->SetWidth(2);
                                    c->Pen()->SetStyle(psInsideFrame);
                                    c->Rectangle(0, 0, 6, 6);
                                },
                                "######..\n"
                                "######..\n"
                                "##oo##..\n"
                                "##oo##..\n"
                                "######..\n"
                                "######..\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CanvasFigures, EllipseStaysInsideItsBox)
{
    struct Box {
        TRect R;
        bool NullPen;
        TRect Ink;
    };
    // Cases: an outlined box, the same box with a null pen (the ink is one pixel smaller on the
    // right and bottom), and a one-pixel box.
    for (const Box& t :
         {Box{Rect(2, 3, 12, 11), false, Rect(2, 3, 12, 11)}, Box{Rect(2, 3, 12, 11), true, Rect(2, 3, 11, 10)},
          Box{Rect(0, 0, 1, 1), false, Rect(0, 0, 1, 1)}}) {
        TBitmap b;
        MakeWhite(b, 16, 16);
        b.Canvas()->Pen()->SetStyle(t.NullPen ? psClear : psSolid);
        b.Canvas()->Brush()->SetColor(clRed);
        b.Canvas()->Ellipse(t.R);
        EXPECT_EQ(InkBox(b), t.Ink);
        // Round: the corners of the box stay white when it is big enough.
        if (t.R.Width() > 4) {
            // The box's corner stays white. (Left+5, Top+4) is near the centre of the 10x8 box, so
            // it must be filled red.
            EXPECT_EQ(Px(b, t.R.Left, t.R.Top), 0xFFFFFFu);
            EXPECT_EQ(Px(b, t.R.Left + 5, t.R.Top + 4), RGB(255, 0, 0));
        }
    }
}

TEST(CanvasFigures, RoundRectCornersAreCut)
{
    TBitmap b;
    MakeWhite(b, 20, 20);
    // Corner ellipses of 8x8 round the corners: (0,0) stays white while the middles of the top,
    // left and right edges are black.
    b.Canvas()->RoundRect(0, 0, 20, 20, 8, 8);
    EXPECT_EQ(InkBox(b), Rect(0, 0, 20, 20));
    EXPECT_EQ(Px(b, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Px(b, 10, 0), 0u);
    EXPECT_EQ(Px(b, 0, 10), 0u);
    EXPECT_EQ(Px(b, 19, 10), 0u);
}

// Arcs run counter-clockwise from the start radial to the end radial: from
// the right (3 o'clock) to the top (12 o'clock) is the upper-right quarter.
TEST(CanvasFigures, ArcRunsCounterClockwise)
{
    TBitmap b;
    MakeWhite(b, 21, 21);
    // The box 0..21 has its centre at (10,10); the start radial points right through (20,10) and
    // the end radial points up through (10,0). The ink must stay in the upper-right quarter, with
    // x ≥ 10 and y < 11.
    b.Canvas()->Arc(0, 0, 21, 21, 20, 10, 10, 0);
    TRect ink = InkBox(b);
    EXPECT_GE(ink.Left, 10);
    EXPECT_LE(ink.Bottom, 11);
    EXPECT_EQ(ink.Right, 21);
    EXPECT_EQ(ink.Top, 0);

    // The other way round draws the remaining three quarters.
    TBitmap c;
    MakeWhite(c, 21, 21);
    // With the radials swapped, the arc covers the other three quarters; (15,1) lies on the circle
    // in the upper-right quarter and must stay white.
    c.Canvas()->Arc(0, 0, 21, 21, 10, 0, 20, 10);
    EXPECT_EQ(InkBox(c), Rect(0, 0, 21, 21));
    EXPECT_EQ(Px(c, 15, 1), 0xFFFFFFu);
}

// An arc covers the same pixels wherever it is drawn; another pen width or
// other ends cover their own (drawn in turn, as check boxes and radio
// buttons draw theirs at every paint).
TEST(CanvasFigures, ArcsCoverTheSamePixelsWhereverDrawn)
{
    struct ArcCase {
        int Pen, Xs, Ys, Xe, Ye;
    };
    // Cases: a quarter arc, the same arc with pen width 3, a half arc with another end point, and
    // the quarter arc with its ends reversed.
    const ArcCase cases[] = {{1, 20, 10, 10, 0}, {3, 20, 10, 10, 0}, {1, 20, 10, 0, 10}, {1, 10, 0, 20, 10}};
    // The ink of the arc drawn with its box at (x, y), as offsets from there
    // (a wide pen's ink reaches a pixel out of the box).
    auto inkAt = [](const ArcCase& a, int x, int y) {
        TBitmap b;
        MakeWhite(b, 40, 40);
        b.Canvas()->Pen()->SetWidth(a.Pen);
        b.Canvas()->Arc(x, y, x + 21, y + 21, x + a.Xs, y + a.Ys, x + a.Xe, y + a.Ye);
        // Ink is stored as offsets from the box origin, so arcs drawn at different places can be
        // compared directly.
        std::vector<std::pair<int, int>> ink;
        for (int py = 0; py < 40; ++py)
            for (int px = 0; px < 40; ++px)
                if (Px(b, px, py) != 0xFFFFFFu)
                    ink.push_back({px - x, py - y});
        return ink;
    };
    std::vector<std::vector<std::pair<int, int>>> shapes;
    for (const ArcCase& a : cases) {
        const auto atOrigin = inkAt(a, 3, 3);
        EXPECT_FALSE(atOrigin.empty());
        // The same arc drawn at two other origins must ink exactly the same offsets.
        EXPECT_EQ(inkAt(a, 13, 7), atOrigin) << "pen " << a.Pen << " from " << a.Xs << "," << a.Ys;
        EXPECT_EQ(inkAt(a, 5, 16), atOrigin) << "pen " << a.Pen << " from " << a.Xs << "," << a.Ys;
        // Each case must differ from every earlier one, so pen width and end points both change
        // the pixels.
        for (const auto& other : shapes)
            EXPECT_NE(atOrigin, other) << "pen " << a.Pen << " from " << a.Xs << "," << a.Ys;
        shapes.push_back(atOrigin);
    }
}

TEST(CanvasFigures, PieAndChordFillTheirPart)
{
    TBitmap b;
    MakeWhite(b, 21, 21);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->Pie(0, 0, 21, 21, 20, 10, 10, 0);
    // (14,6) lies inside the red upper-right wedge, and (6,14) lies in the opposite quarter.
    EXPECT_EQ(Px(b, 14, 6), RGB(255, 0, 0)); // inside the quarter
    EXPECT_EQ(Px(b, 6, 14), 0xFFFFFFu);      // opposite quarter
    // (10,5) lies on the vertical radial that the pen draws from the centre to the top.
    EXPECT_EQ(Px(b, 10, 5), 0u);             // the radial to the top

    TBitmap c;
    MakeWhite(c, 21, 21);
    c.Canvas()->Brush()->SetColor(clRed);
    c.Canvas()->Chord(0, 0, 21, 21, 20, 10, 10, 0);
    // The chord runs from (20,10) to (10,0), along y = x - 10. (17,5) is on the arc's side of it
    // (5 < 7), and (12,8) is on the centre's side (8 > 2), so (12,8) stays white.
    EXPECT_EQ(Px(c, 17, 5), RGB(255, 0, 0)); // between the arc and the chord
    EXPECT_EQ(Px(c, 12, 8), 0xFFFFFFu);      // on the centre's side of the chord
}

TEST(CanvasMix, XorPenDrawnTwiceRestores)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    b.Canvas()->Brush()->SetColor(clBlue);
    b.Canvas()->FillRect(Rect(0, 0, 5, 10));
    TBitmap before;
    // before keeps a copy of the blue-and-white picture, which the second XOR pass must restore.
    before.Assign(&b);
    b.Canvas()->Pen()->SetMode(pmXor);
    b.Canvas()->Pen()->SetColor(clRed);
    b.Canvas()->MoveTo(0, 5);
    b.Canvas()->LineTo(10, 5);
    // Red XOR blue gives magenta, and red XOR white gives cyan; a second pass XORs red out again.
    EXPECT_EQ(Px(b, 2, 5), RGB(255, 0, 255)); // red xor blue
    EXPECT_EQ(Px(b, 7, 5), RGB(0, 255, 255)); // red xor white
    b.Canvas()->MoveTo(0, 5);
    b.Canvas()->LineTo(10, 5);
    EXPECT_EQ(Picture(b), Picture(before));
    EXPECT_EQ(Px(b, 2, 5), RGB(0, 0, 255));

    // pmNot ignores the pen colour and inverts: blue becomes yellow and white becomes black.
    b.Canvas()->Pen()->SetMode(pmNot);
    b.Canvas()->MoveTo(0, 1);
    b.Canvas()->LineTo(10, 1);
    EXPECT_EQ(Px(b, 2, 1), RGB(255, 255, 0));
    EXPECT_EQ(Px(b, 7, 1), 0u);
}

TEST(CanvasMix, FocusRectIsDottedAndVanishesWhenDrawnTwice)
{
    TBitmap b;
    MakeWhite(b, 10, 8);
    // The focus rectangle inks every other pixel along its border, with right and bottom
    // exclusive, as the picture shows.
    b.Canvas()->DrawFocusRect(Rect(1, 1, 9, 7));
    EXPECT_EQ(Picture(b), "..........\n"
                          ".#.#.#.#..\n"
                          "........#.\n"
                          ".#........\n"
                          "........#.\n"
                          ".#........\n"
                          "..#.#.#.#.\n"
                          "..........\n");
    b.Canvas()->DrawFocusRect(Rect(1, 1, 9, 7));
    // Drawing the focus rectangle a second time inverts the same pixels back, so no ink remains
    // and InkBox is empty.
    EXPECT_EQ(InkBox(b), TRect{});
}

TEST(CanvasMix, DashedPenLeavesGaps)
{
    TBitmap b;
    MakeWhite(b, 40, 1);
    b.Canvas()->Pen()->SetStyle(psDash);
    // With a clear background, the dash gaps keep their white instead of taking the brush colour.
    b.Canvas()->Brush()->SetStyle(bsClear); // transparent background: gaps untouched
    b.Canvas()->MoveTo(0, 0);
    b.Canvas()->LineTo(40, 0);
    // Pixels 0 and 17 are inked, 18 is a gap, and 24 is inked again; this fixes the dash pattern's
    // phase along the line.
    EXPECT_EQ(Px(b, 0, 0), 0u);
    EXPECT_EQ(Px(b, 17, 0), 0u);
    EXPECT_EQ(Px(b, 18, 0), 0xFFFFFFu);
    EXPECT_EQ(Px(b, 24, 0), 0u);
}

TEST(CanvasBrush, PictureBrushFillsEachPixelAsTheBrushGivesIt)
{
    // Colour and monochrome patterns, the brush origin moved, a clip of two
    // rectangles: inside them every pixel is the brush's at that point,
    // outside nothing changes.
    auto colour = std::make_shared<QImage>(3, 2, QImage::Format_RGB32);
    // Every pixel of the 3x2 colour pattern gets its own colour, so a wrong pattern offset shows
    // up as a wrong pixel.
    for (int i = 0; i < 6; ++i)
        colour->setPixel(i % 3, i / 3, qRgb(40 * i, 255 - 30 * i, 17 * i));
    auto mono = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    mono->fill(Qt::white);
    // The monochrome pattern has a single black pixel among white ones.
    mono->setPixel(1, 0, qRgb(0, 0, 0));
    for (const bool isMono : {false, true}) {
        TLogBrush brush;
        brush.Pattern = isMono ? mono : colour;
        brush.PatternMono = isMono;
        TBitmap b;
        MakeWhite(b, 12, 9);
        HDC dc = b.Canvas()->Handle();
        // BrushPixel receives the same dc, so its expected pixel uses these text and background
        // colours and the brush origin (1,2).
        SetTextColor(dc, RGB(200, 0, 0));
        SetBkColor(dc, RGB(0, 0, 150));
        SetBrushOrgEx(dc, 1, 2, nullptr);
        // The clip is two disjoint rectangles, and each of them only partly overlaps the fill
        // rectangle (1,1,11,8).
        const TRegion clip = TRegion::FromRects({Rect(0, 0, 5, 9), Rect(7, 3, 12, 6)});
        SelectClipRgn(dc, &clip);
        FillRect(dc, Rect(1, 1, 11, 8), brush);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                unsigned expected = 0xFFFFFF;
                // A pixel may change only inside both the fill rectangle and the clip; everywhere
                // else it must stay white.
                if (x >= 1 && x < 11 && y >= 1 && y < 8 && clip.Contains(x, y)) {
                    ASSERT_TRUE(BrushPixel(dc, brush, x, y, expected));
                    // BrushPixel yields a Qt colour value, which is converted here to the RGB
                    // layout that Px returns.
                    expected = RGB(qRed(expected), qGreen(expected), qBlue(expected));
                }
                EXPECT_EQ(Px(b, x, y), expected) << x << "," << y << (isMono ? " mono" : "");
            }
    }
}

} // namespace

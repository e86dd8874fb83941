/*
 * Checks the frame, border, triangle and button-face painters by drawing onto small white bitmaps,
 * then reading pixels back or recording the DrawEdge and DrawFocusRect calls through a canvas
 * recorder. Each case draws on a freshly whitened bitmap, so no ink carries over between rows. The
 * painters take the rectangle by reference and shrink it to the area left inside the frame, so
 * each test also checks that rectangle afterwards. Table rows stream the style as an int into
 * failure messages so the failing row can be identified.
 */
#include "widgets/vwk/graphics/VwkutilsFrames.h"

#include "platform/gdi/DrawEdge.h"
#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace widgets;
using namespace platform;
using testkit::MakeWhite;
using testkit::Picture;
using testkit::Px;

namespace {

// The (edge, flags) pairs of the DrawEdge calls made directly on a canvas.
std::vector<std::pair<unsigned, unsigned>> Edges(const TCanvasRecorder& rec)
{
    // Flags holds the edge argument and Flags2 the flags argument, so each pair compares directly
    // with the table entries; vector equality makes the order of the calls part of every check.
    std::vector<std::pair<unsigned, unsigned>> v;
    for (const TCanvasCall& c : rec.Named("DrawEdge"))
        v.emplace_back(c.Flags, c.Flags2);
    return v;
}

// Turns a system colour into the RGB value that a pixel read returns, so pixels drawn in
// clGrayText and similar colours can be compared with Px.
COLORREF Sys(TColor c)
{
    return COLORREF(ColorToRGB(c));
}

} // namespace

TEST(VwkutilsFrames, Frame3DRectanglesAndResults)
{
    struct Case {
        TVWKBevelStyle Style;
        int Width;
        bool Drawn;
        TRect After;
    };
    // A width of 0, bvNone and bvShadow draw nothing and leave the rectangle as it was. The plain
    // bevels inset by the width, and the two frame styles inset by the width plus one:
    // bvFrameLowered of width 2 takes 0..20 to 3..17.
    const Case cases[] = {
        {bvLowered, 0, false, Rect(0, 0, 20, 20)},    {bvNone, 2, false, Rect(0, 0, 20, 20)},
        {bvShadow, 2, false, Rect(0, 0, 20, 20)},     {bvLowered, 1, true, Rect(1, 1, 19, 19)},
        {bvRaised, 3, true, Rect(3, 3, 17, 17)},      {bvNormal, 2, true, Rect(2, 2, 18, 18)},
        {bvFrameRaised, 1, true, Rect(2, 2, 18, 18)}, {bvFrameLowered, 2, true, Rect(3, 3, 17, 17)},
    };
    for (const Case& c : cases) {
        TBitmap b;
        MakeWhite(b, 20, 20);
        TRect r = Rect(0, 0, 20, 20);
        // The return value says whether anything was drawn.
        EXPECT_EQ(VWKDrawFrame3D(b.Canvas(), r, c.Style, clRed, clBlue, c.Width), c.Drawn) << int(c.Style);
        EXPECT_EQ(r, c.After) << int(c.Style) << " width " << c.Width;
        if (!c.Drawn) {
            // When nothing was drawn the bitmap must hold no ink at all.
            EXPECT_EQ(testkit::InkBox(b), TRect{});
        }
    }
}

TEST(VwkutilsFrames, Frame3DColours)
{
    // Raised: light at the top and left, shadow at the bottom and right,
    // for a one-pixel line frame and for a polygon band.
    for (int w : {1, 2}) {
        TBitmap b;
        MakeWhite(b, 10, 10);
        TRect r = Rect(0, 0, 10, 10);
        VWKDrawFrame3D(b.Canvas(), r, bvRaised, clRed, clBlue, w);
        // Each of the w outer rings is checked at row or column 4: red on the top and left sides,
        // blue on the bottom and right sides.
        for (int i = 0; i < w; ++i) {
            EXPECT_EQ(Px(b, 4, i), COLORREF(clRed)) << w;
            EXPECT_EQ(Px(b, i, 4), COLORREF(clRed)) << w;
            EXPECT_EQ(Px(b, 4, 9 - i), COLORREF(clBlue)) << w;
            EXPECT_EQ(Px(b, 9 - i, 4), COLORREF(clBlue)) << w;
        }
        // The centre stays white, so the frame is not filled.
        EXPECT_EQ(Px(b, 4, 4), 0xFFFFFFu);
    }
    // Lowered swaps them; bvNormal is black whatever the colours.
    TBitmap b;
    MakeWhite(b, 10, 10);
    TRect r = Rect(0, 0, 10, 10);
    VWKDrawFrame3D(b.Canvas(), r, bvLowered, clRed, clBlue, 1);
    EXPECT_EQ(Px(b, 4, 0), COLORREF(clBlue));
    EXPECT_EQ(Px(b, 9, 4), COLORREF(clRed));
    MakeWhite(b, 10, 10);
    r = Rect(0, 0, 10, 10);
    VWKDrawFrame3D(b.Canvas(), r, bvNormal, clRed, clBlue, 2);
    // Row 1 and column 8 lie in the second ring of this width-2 frame, and both are black although
    // red and blue were passed.
    EXPECT_EQ(Px(b, 4, 1), 0u);
    EXPECT_EQ(Px(b, 8, 4), 0u);

    // The etched frame of width 1: a light ring one pixel in from the
    // top-left under a shadow ring one pixel short of the bottom-right.
    MakeWhite(b, 6, 6);
    r = Rect(0, 0, 6, 6);
    VWKDrawFrame3D(b.Canvas(), r, bvFrameRaised, clRed, clBlue, 1);
    EXPECT_EQ(Px(b, 0, 0), COLORREF(clRed));
    EXPECT_EQ(Px(b, 1, 1), COLORREF(clBlue));
    EXPECT_EQ(Px(b, 5, 5), COLORREF(clBlue));
    EXPECT_EQ(Px(b, 4, 4), COLORREF(clRed));
    // The white pixel at (2,2) shows that the etched frame is two pixels thick and leaves its
    // inside unpainted.
    EXPECT_EQ(Px(b, 2, 2), 0xFFFFFFu);
}

TEST(VwkutilsFrames, DropShadow)
{
    for (bool transparent : {false, true}) {
        TBitmap b;
        MakeWhite(b, 12, 12);
        TRect r = Rect(0, 0, 12, 12);
        // The expectations show that 3 is the shadow depth and 2 the frame width. The frame covers
        // 0..9 (12 − 3), and the rectangle becomes its inside, 2..7 (9 − 2).
        EXPECT_TRUE(VWKDrawFrameShadow(b.Canvas(), r, clBlack, clBlue, clLime, 3, 2, transparent));
        EXPECT_EQ(r, Rect(2, 2, 7, 7));
        EXPECT_EQ(Px(b, 10, 4), COLORREF(clBlue));
        EXPECT_EQ(Px(b, 4, 10), COLORREF(clBlue));
        // These squares lie where the shadow bands begin, beside the frame's top-right and
        // bottom-left corners. They take the third colour, or stay white when transparent.
        EXPECT_EQ(Px(b, 10, 1), transparent ? 0xFFFFFFu : COLORREF(clLime)) << "corner square";
        EXPECT_EQ(Px(b, 1, 10), transparent ? 0xFFFFFFu : COLORREF(clLime));
        EXPECT_EQ(Px(b, 0, 0), 0u) << "frame";
        EXPECT_EQ(Px(b, 1, 1), 0u);
        EXPECT_EQ(Px(b, 2, 2), 0xFFFFFFu);
        // After drawing the shadow, the pen width is left at 1.
        EXPECT_EQ(b.Canvas()->Pen()->Width(), 1);
    }
}

TEST(VwkutilsFrames, StandardFrameEdgesAndInsets)
{
    // The caller's flags join every call that the table marks with F.
    const unsigned F = BF_ADJUST;
    const unsigned FR = BF_ADJUST | BF_RECT;
    using E = std::vector<std::pair<unsigned, unsigned>>;
    struct Case {
        TVWKBorderStyle Style;
        E Calls;
        TRect After;
        int Width;
    };
    // Each row gives the DrawEdge calls in order, the rectangle after drawing, and the width that
    // VWKDrawStdFrameExt reports. lsSingle moves only the top-left because its second call lacks
    // BF_ADJUST. lsRaisedspb ends at 1,1,18,18 because its outer call adjusts all four sides and
    // its inner call only the bottom-right.
    const Case cases[] = {
        {lsNone, {}, Rect(0, 0, 20, 20), 0},
        {lsSingle,
         {{BDR_SUNKENOUTER, F | BF_SOFT | BF_TOPLEFT}, {BDR_RAISEDOUTER, BF_BOTTOMRIGHT}},
         Rect(1, 1, 20, 20),
         1},
        {lsLowered, {{EDGE_SUNKEN, FR | BF_SOFT}}, Rect(2, 2, 18, 18), 2},
        {lsRaised, {{EDGE_RAISED, FR | BF_SOFT}}, Rect(2, 2, 18, 18), 2},
        {lsRaisedspb,
         {{BDR_RAISEDOUTER, FR | BF_SOFT}, {BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT}},
         Rect(1, 1, 18, 18),
         2},
        {lsLoweredspb, {{BDR_SUNKENOUTER, FR}, {BDR_SUNKENINNER, F | BF_TOPLEFT}}, Rect(2, 2, 19, 19), 2},
        {lsRaisedExt,
         {{BDR_RAISEDOUTER, FR | BF_SOFT}, {BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT}},
         Rect(2, 2, 18, 18),
         2},
        {lsLoweredExt, {{BDR_SUNKENOUTER, FR}, {BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT}}, Rect(2, 2, 18, 18), 2},
        {lsFrameInset, {{EDGE_ETCHED, FR}}, Rect(2, 2, 18, 18), 2},
        {lsFrameOffset, {{BDR_RAISEDINNER, FR}, {BDR_SUNKENOUTER, FR}}, Rect(2, 2, 18, 18), 2},
        {lsWindowBorder, {{BDR_RAISEDOUTER, F | BF_BOTTOMRIGHT}, {BDR_RAISEDINNER, FR}}, Rect(2, 2, 18, 18), 2},
        {lsSingleRaised, {{BDR_RAISEDINNER, FR}}, Rect(1, 1, 19, 19), 1},
        {lsSingleLowered, {{BDR_SUNKENOUTER, FR}}, Rect(1, 1, 19, 19), 1},
        {lsDoubleRaised, {{BDR_RAISEDINNER, FR}, {BDR_RAISEDINNER, FR}}, Rect(2, 2, 18, 18), 2},
        {lsDoubleLowered, {{BDR_SUNKENOUTER, FR}, {BDR_SUNKENOUTER, FR}}, Rect(2, 2, 18, 18), 2},
    };
    for (const Case& c : cases) {
        TBitmap b;
        MakeWhite(b, 20, 20);
        TCanvasRecorder rec;
        b.Canvas()->SetRecorder(&rec);
        TRect r = Rect(0, 0, 20, 20);
        // With caller flags of 0, the F entries in the table carry only BF_ADJUST.
        EXPECT_TRUE(VWKDrawStdFrame(b.Canvas(), r, c.Style, 0));
        EXPECT_EQ(Edges(rec), c.Calls) << int(c.Style);
        EXPECT_EQ(r, c.After) << int(c.Style);
        // For the uneven styles the reported width is that of the thicker side: 2 for lsRaisedspb,
        // which is inset 1 at the top-left and 2 at the bottom-right.
        EXPECT_EQ(VWKDrawStdFrameExt(c.Style), c.Width) << int(c.Style);
    }

    // With the caller's BF_RECT the single frame takes all four sides.
    TBitmap b;
    MakeWhite(b, 20, 20);
    TCanvasRecorder rec;
    b.Canvas()->SetRecorder(&rec);
    TRect r = Rect(0, 0, 20, 20);
    VWKDrawStdFrame(b.Canvas(), r, lsSingle, BF_RECT | BF_MIDDLE);
    // BF_MIDDLE reaches only the first call; the second still gets a bare BF_BOTTOMRIGHT. BF_RECT
    // together with BF_ADJUST on the first call shrinks all four sides.
    EXPECT_EQ(Edges(rec), (E{{BDR_SUNKENOUTER, FR | BF_MIDDLE | BF_SOFT}, {BDR_RAISEDOUTER, BF_BOTTOMRIGHT}}));
    EXPECT_EQ(r, Rect(1, 1, 19, 19));
}

TEST(VwkutilsFrames, TwoColourBorder)
{
    TBitmap b;
    MakeWhite(b, 5, 4);
    // The first colour draws the top and left edges and the second the bottom and right edges,
    // each one pixel wide. The bottom-left corner pixel goes to the first colour and the top-right
    // corner pixel to the second.
    VWKDrawBorder(b.Canvas(), Rect(0, 0, 5, 4), clWhite, clBlack);
    EXPECT_EQ(Picture(b), "....#\n"
                          "....#\n"
                          "....#\n"
                          ".####\n");
    MakeWhite(b, 5, 4);
    VWKDrawBorder(b.Canvas(), Rect(0, 0, 5, 4), clBlack, clWhite);
    EXPECT_EQ(Picture(b), "####.\n"
                          "#....\n"
                          "#....\n"
                          "#....\n");
}

TEST(VwkutilsFrames, TrianglePixels)
{
    struct Case {
        int Size;
        bool Down;
        const char* Picture;
    };
    // At (1,1), size 3 pointing down gives rows of 5, 3 and 1 pixels from row 1, with the apex at
    // x 3. Pointing up, the rows run 1, 3, 5 with the base at x 0..4. Size 1 leaves the bitmap
    // white, and so does size 16 within this 8 by 5 bitmap.
    const Case cases[] = {
        {3, true,
         "........\n"
         ".#####..\n"
         "..###...\n"
         "...#....\n"
         "........\n"},
        {3, false,
         "........\n"
         "..#.....\n"
         ".###....\n"
         "#####...\n"
         "........\n"},
        {2, true,
         "........\n"
         ".###....\n"
         "..#.....\n"
         "........\n"
         "........\n"},
        {1, true,
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"},
        {16, true,
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"},
    };
    for (const Case& c : cases) {
        TBitmap b;
        MakeWhite(b, 8, 5);
        // A final argument of true draws the triangle enabled, in the given colour.
        VWKDrawTriangle(b.Canvas(), 1, 1, c.Size, clBlack, c.Down, true);
        EXPECT_EQ(Picture(b), c.Picture) << c.Size << (c.Down ? " down" : " up");
    }

    // Disabled: grey over a highlight copy one pixel right and down.
    TBitmap b;
    MakeWhite(b, 8, 6);
    // The black background sets both the grey and the highlight pixels apart from the untouched
    // pixel at (0,0).
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(0, 0, 8, 6));
    VWKDrawTriangle(b.Canvas(), 1, 1, 3, clRed, true, false);
    EXPECT_EQ(Px(b, 1, 1), Sys(clGrayText));
    EXPECT_EQ(Px(b, 3, 3), Sys(clGrayText));
    // (6,2) is one right and one down from the end of the top row at (5,1), and (4,4) is one right
    // and one down from the apex at (3,3). Only the highlight copy can reach these pixels.
    EXPECT_EQ(Px(b, 6, 2), Sys(clHighlightText));
    EXPECT_EQ(Px(b, 4, 4), Sys(clHighlightText));
    EXPECT_EQ(Px(b, 0, 0), 0u);
}

TEST(VwkutilsFrames, ButtonFaceContentRectangles)
{
    struct Case {
        TVWKUserButtonStyle Style;
        TVWKButtonState State;
        std::uint16_t Options;
        bool Hot;
        TRect Content;
        TRect Focus; // empty: no focus rectangle
    };
    const TRect none{};
    // On a 40 by 20 face, ubsWin31 insets by 4 and pressing shifts the content one pixel right and
    // down. Focus takes one more pixel off each side and draws the focus rectangle there. A
    // pressed, focused ubsWin40 moves the content to 4,4,38,18, one pixel right and down of the
    // unfocused 3,3,37,17, while its focus rectangle stays at 4,4,36,16.
    const Case cases[] = {
        {ubsWin31, bsUp, 0, false, Rect(4, 4, 36, 16), none},
        {ubsWin31, bsDown, 0, false, Rect(5, 5, 37, 17), none},
        {ubsWin31, bsUp, bfoFocused, false, Rect(5, 5, 35, 15), Rect(5, 5, 35, 15)},
        {ubsWin40, bsUp, 0, false, Rect(3, 3, 37, 17), none},
        {ubsWin40, bsUp, bfoFocused, false, Rect(4, 4, 36, 16), Rect(4, 4, 36, 16)},
        {ubsWin40, bsDown, bfoFocused, false, Rect(4, 4, 38, 18), Rect(4, 4, 36, 16)},
        {ubsWin40, bsUp, bfoDefault, false, Rect(4, 4, 36, 16), none},
        {ubsWin40, bsOptionSet, bfoWin40Raised, false, Rect(4, 4, 38, 18), none},
        {ubsDelphi, bsDisabledUp, 0, false, Rect(3, 3, 37, 17), none},
        {ubsFlat, bsMouseOver, 0, true, Rect(3, 3, 37, 17), none},
        {ubsNavigator, bsDropDownOpen, 0, false, Rect(4, 4, 38, 18), none},
        {ubsIntegrated, bsDisabledDown, 0, false, Rect(4, 4, 38, 18), none},
        {ubsWin40Ext, bsDefaultEd, 0, false, Rect(3, 3, 37, 17), none},
    };
    for (const Case& c : cases) {
        TBitmap b;
        MakeWhite(b, 40, 20);
        TCanvasRecorder rec;
        b.Canvas()->SetRecorder(&rec);
        TRect r = Rect(0, 0, 40, 20);
        EXPECT_TRUE(VWKDrawBtnFace(b.Canvas(), c.Hot, r, c.Style, c.State, c.Options, clBtnFace));
        EXPECT_EQ(r, c.Content) << int(c.Style) << "/" << int(c.State);
        const auto focus = rec.Named("DrawFocusRect");
        // An empty expected rectangle means that no DrawFocusRect call may be recorded; otherwise
        // there must be exactly one, drawn with text colour 0.
        if (IsRectEmpty(c.Focus)) {
            EXPECT_TRUE(focus.empty()) << int(c.Style) << "/" << int(c.State);
        } else {
            ASSERT_EQ(focus.size(), 1u);
            EXPECT_EQ(focus[0].Rect, c.Focus) << int(c.Style) << "/" << int(c.State);
            EXPECT_EQ(focus[0].TextColor, 0u);
        }
    }
}

TEST(VwkutilsFrames, ButtonFaceBackgrounds)
{
    // The explorer styles leave the background as it was.
    TBitmap b;
    MakeWhite(b, 20, 10);
    TRect r = Rect(0, 0, 20, 10);
    VWKDrawBtnFace(b.Canvas(), false, r, ubsExplorer, bsUp, 0, clRed);
    EXPECT_EQ(testkit::InkBox(b), TRect{});

    // A set option shows the chequer of the colour and white.
    MakeWhite(b, 20, 10);
    r = Rect(0, 0, 20, 10);
    VWKDrawBtnFace(b.Canvas(), false, r, ubsFlat, bsOptionSet, 0, clRed);
    // Horizontal neighbours differ while diagonal neighbours match, which is the chequer.
    EXPECT_NE(Px(b, 6, 5), Px(b, 7, 5));
    EXPECT_EQ(Px(b, 6, 5), Px(b, 7, 6));

    // A focused ubsWin40 face: the window-frame rectangle around it.
    MakeWhite(b, 20, 10);
    r = Rect(0, 0, 20, 10);
    VWKDrawBtnFace(b.Canvas(), false, r, ubsWin40, bsUp, bfoFocused, clBtnFace);
    // Both the top row and the right column take the window-frame colour.
    EXPECT_EQ(Px(b, 10, 0), Sys(clWindowFrame));
    EXPECT_EQ(Px(b, 19, 5), Sys(clWindowFrame));

    // ubsWin31 with corners cleared to the face colour.
    MakeWhite(b, 20, 10);
    r = Rect(0, 0, 20, 10);
    // Red is passed as the face colour, yet all four corner pixels take clBtnFace.
    VWKDrawBtnFace(b.Canvas(), false, r, ubsWin31, bsUp, bfoClearCorners, clRed);
    for (TPoint p : {Point(0, 0), Point(19, 0), Point(0, 9), Point(19, 9)})
        EXPECT_EQ(Px(b, p.X, p.Y), Sys(clBtnFace)) << p.X << "," << p.Y;
}

TEST(VwkutilsFrames, OfficeFaces)
{
    struct Case {
        TVWKUserButtonStyle Style;
        TVWKButtonState State;
        bool Hot;
        COLORREF Fill;    // pixel inside
        COLORREF Outline; // pixel on the edge
        TRect Content;
    };
    // In the up state, ubsOffice fills and outlines in the colour passed, and the transparent
    // variant leaves white. The pressed, hot and set states use fixed blue tones whatever colour
    // is passed. Pressed and set faces shift the content one pixel right and down; the hot face
    // does not.
    const Case cases[] = {
        {ubsOffice, bsUp, false, COLORREF(clLime), COLORREF(clLime), Rect(3, 3, 17, 7)},
        {ubsOfficeTransp, bsUp, false, 0xFFFFFF, 0xFFFFFF, Rect(3, 3, 17, 7)},
        {ubsOffice, bsDown, false, RGB(214, 223, 247), RGB(49, 105, 198), Rect(4, 4, 18, 8)},
        {ubsOfficeTransp, bsMouseOver, true, RGB(198, 211, 239), RGB(49, 105, 198), Rect(3, 3, 17, 7)},
        {ubsOffice, bsOptionSet, true, RGB(141, 168, 224), RGB(49, 105, 198), Rect(4, 4, 18, 8)},
    };
    for (const Case& c : cases) {
        TBitmap b;
        MakeWhite(b, 20, 10);
        TRect r = Rect(0, 0, 20, 10);
        // For the office styles the call returns false although it paints, unlike the classic face
        // below.
        EXPECT_FALSE(VWKDrawBtnFaceExt(nullptr, b.Canvas(), c.Hot, r, c.Style, c.State, 0, clLime, 0));
        EXPECT_EQ(Px(b, 10, 5), c.Fill) << int(c.Style) << "/" << int(c.State);
        EXPECT_EQ(Px(b, 10, 0), c.Outline) << int(c.Style) << "/" << int(c.State);
        EXPECT_EQ(r, c.Content);
    }
    // Other styles, themed or not, get the classic face.
    TBitmap b;
    MakeWhite(b, 40, 20);
    TRect r = Rect(0, 0, 40, 20);
    // Even with bfoThemed and a null first argument, the result is the classic ubsWin40 inset of
    // 3.
    EXPECT_TRUE(VWKDrawBtnFaceExt(nullptr, b.Canvas(), false, r, ubsWin40, bsUp, bfoThemed, clBtnFace, 0));
    EXPECT_EQ(r, Rect(3, 3, 37, 17));
}

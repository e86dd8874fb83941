// Block transfers: every raster operation the drawing code names against
// its boolean function, and the monochrome conversion rules that masks
// depend on.

#include "GdiTestUtil.h"

#include "platform/gdi/Blit.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

// Raster operations work bit by bit, so one function over the packed 0x00BBGGRR value gives all
// three channels at once.
struct RopCase {
    const char* Name;
    std::uint32_t Rop;
    std::uint32_t (*Expect)(std::uint32_t p, std::uint32_t s, std::uint32_t d);
};

const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, [](auto, auto s, auto) { return s; }},
    {"SRCPAINT", SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
    {"SRCAND", SRCAND, [](auto, auto s, auto d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](auto p, auto, auto) { return p; }},
    {"PATPAINT", PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
    {"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
    {"PSDPXAX", ROP_PSDPXAX, [](auto p, auto s, auto d) { return p ^ (s & (d ^ p)); }},
    {"DSPDXAX", ROP_DSPDXAX, [](auto p, auto s, auto d) { return (d & ~s) | (p & s); }},
    {"DPA", ROP_DPA, [](auto p, auto, auto d) { return p & d; }},
};

TEST(RasterOps, EachOperationComputesItsFunction)
{
    // In the red channel P = F0, S = CC and D = AA, so the eight bits cover every combination of
    // pattern, source and destination bits. The green and blue bytes add other mixes.
    const COLORREF P = RGB(0xF0, 0x0F, 0x55), S = RGB(0xCC, 0x33, 0xAA), D = RGB(0xAA, 0x96, 0x3C);
    for (const RopCase& rc : kRops) {
        TBitmap src, dst;
        MakeWhite(src, 4, 4);
        MakeWhite(dst, 4, 4);
        src.Canvas()->Brush()->SetColor(TColor(S));
        src.Canvas()->FillRect(Rect(0, 0, 4, 4));
        dst.Canvas()->Brush()->SetColor(TColor(D));
        dst.Canvas()->FillRect(Rect(0, 0, 4, 4));
        // The brush is set after the fill, so it is the pattern P during the copy.
        dst.Canvas()->Brush()->SetColor(TColor(P));
        dst.Canvas()->SetCopyMode(rc.Rop);
        dst.Canvas()->CopyRect(Rect(1, 1, 3, 3), src.Canvas(), Rect(0, 0, 2, 2));
        // The mask drops the top byte that ~ sets: for NOTSRCCOPY, ~0x00AA33CC is 0xFF55CC33,
        // compared as 0x0055CC33.
        EXPECT_EQ(Px(dst, 1, 1), rc.Expect(P, S, D) & 0xFFFFFF) << rc.Name;
        EXPECT_EQ(Px(dst, 0, 0), D) << rc.Name << " outside the target";
        EXPECT_EQ(Px(dst, 3, 3), D) << rc.Name << " right/bottom exclusive";
    }
}

TEST(RasterOps, ColourToMonochromeTakesTheSourceBackground)
{
    TBitmap src, mono;
    MakeWhite(src, 4, 1);
    src.Canvas()->SetPixel(1, 0, clRed);
    src.Canvas()->SetPixel(2, 0, clBlue);
    mono.SetMonochrome(true);
    mono.SetSize(4, 1);
    HDC s = src.Canvas()->Handle();
    SetBkColor(s, RGB(255, 0, 0));
    BitBlt(mono.Canvas()->Handle(), 0, 0, 4, 1, s, 0, 0, SRCCOPY);
    EXPECT_EQ(Picture(mono), "#.##\n"); // red (the background) white, the rest black
}

TEST(RasterOps, MonochromeToColourTakesTextAndBackground)
{
    TBitmap mono, dst;
    mono.SetMonochrome(true);
    mono.SetSize(2, 1);
    mono.Canvas()->SetPixel(0, 0, clWhite);
    mono.Canvas()->SetPixel(1, 0, clBlack);
    MakeWhite(dst, 2, 1);
    HDC d = dst.Canvas()->Handle();
    SetTextColor(d, RGB(0, 0, 255));
    SetBkColor(d, RGB(0, 255, 0));
    BitBlt(d, 0, 0, 2, 1, mono.Canvas()->Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(Px(dst, 0, 0), RGB(0, 255, 0)); // 1 -> background colour
    EXPECT_EQ(Px(dst, 1, 0), RGB(0, 0, 255)); // 0 -> text colour
}

// The mask blit of transparent glyphs: AND the mask, OR the masked picture.
TEST(RasterOps, MaskAndPaintKeepsTheBackgroundUnderTransparentPixels)
{
    TBitmap pic, mask, dst;
    MakeWhite(pic, 3, 1);
    pic.Canvas()->SetPixel(0, 0, clFuchsia);
    pic.Canvas()->SetPixel(1, 0, clRed);
    pic.Canvas()->SetPixel(2, 0, clFuchsia);
    mask.Assign(&pic);
    // Fuchsia pixels become 1 (white) in the mask and all others 0, so white in the mask marks the
    // transparent places.
    mask.Mask(clFuchsia);
    EXPECT_TRUE(mask.Monochrome());
    EXPECT_EQ(Picture(mask), ".#.\n");
    // Picture with its transparent pixels black.
    HDC p = pic.Canvas()->Handle();
    // With background 0 and text white, mask 1 becomes black and mask 0 becomes white; the AND
    // then blacks out the transparent pixels and keeps the red one.
    SetBkColor(p, 0);
    SetTextColor(p, 0xFFFFFF);
    BitBlt(p, 0, 0, 3, 1, mask.Canvas()->Handle(), 0, 0, SRCAND);
    EXPECT_EQ(Px(pic, 0, 0), 0u);
    EXPECT_EQ(Px(pic, 1, 0), RGB(255, 0, 0));

    MakeWhite(dst, 3, 1);
    dst.Canvas()->Brush()->SetColor(clLime);
    dst.Canvas()->FillRect(Rect(0, 0, 3, 1));
    HDC d = dst.Canvas()->Handle();
    // Here mask 1 becomes white and mask 0 black: the AND keeps lime under the transparent pixels
    // and clears the opaque one. The OR then adds the picture, which is black wherever the mask
    // was 1.
    SetBkColor(d, 0xFFFFFF);
    SetTextColor(d, 0);
    BitBlt(d, 0, 0, 3, 1, mask.Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(d, 0, 0, 3, 1, p, 0, 0, SRCPAINT);
    EXPECT_EQ(Px(dst, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(Px(dst, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(Px(dst, 2, 0), RGB(0, 255, 0));
}

TEST(RasterOps, StretchAndMirror)
{
    TBitmap src, dst;
    MakeWhite(src, 2, 1);
    src.Canvas()->SetPixel(0, 0, clBlack);
    MakeWhite(dst, 4, 2);
    // 2 x 1 into 4 x 2 doubles each source pixel in both directions.
    dst.Canvas()->CopyRect(Rect(0, 0, 4, 2), src.Canvas(), Rect(0, 0, 2, 1));
    EXPECT_EQ(Picture(dst), "##..\n##..\n");
    MakeWhite(dst, 4, 2);
    // A width of -4 from x = 3 mirrors the copy, so source pixel 0 (black) fills x = 3 and x = 2.
    StretchBlt(dst.Canvas()->Handle(), 3, 0, -4, 1, src.Canvas()->Handle(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(Picture(dst), "..##\n....\n");
}

TEST(RasterOps, StretchedCopyGivesWhatTheGeneralTransferGives)
{
    // A plain copy that scales or mirrors takes a shorter way than the other
    // operations; through a white brush MERGECOPY gives the source too, the
    // general way. Both leave the same pixels, also through a clip and when
    // the source is the destination itself.
    TBitmap src;
    MakeWhite(src, 7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            src.Canvas()->SetPixel(x, y, TColor((x * 37 + y * 91) * 0x010305 & 0xFFFFFF));
    struct Box {
        int X, Y, W, H;
    };
    // Negative widths or heights mirror, and the boxes reach past both the 14 x 11 bitmap and the
    // clip.
    const Box boxes[] = {{0, 0, 13, 9}, {1, 2, 4, 3}, {12, 0, -11, 7}, {2, 10, 9, -6}, {3, 1, 7, 5}};
    for (const Box& box : boxes)
        for (const bool self : {false, true}) {
            TBitmap ways[2];
            for (int w = 0; w < 2; ++w) {
                MakeWhite(ways[w], 14, 11);
                // The source also sits at rows 6..10 of each bitmap, so the self case reads it
                // from y = 6.
                ways[w].Canvas()->Draw(0, 6, &src);
                HDC dc = ways[w].Canvas()->Handle();
                IntersectClipRect(dc, 1, 1, 13, 10);
                // MERGECOPY is pattern AND source, and an all-ones white pattern leaves just the
                // source.
                ways[w].Canvas()->Brush()->SetColor(clWhite);
                TCanvas* from = self ? ways[w].Canvas() : src.Canvas();
                const int sy = self ? 6 : 0;
                StretchBlt(dc, box.X, box.Y, box.W, box.H, from->Handle(), 0, sy, 7, 5, w == 0 ? SRCCOPY : MERGECOPY);
            }
            EXPECT_EQ(ways[0].ToImage(), ways[1].ToImage()) << box.X << "," << box.W << (self ? " self" : "");
        }
}

TEST(RasterOps, CopyWithinOneBitmapReadsTheOldPixels)
{
    TBitmap b;
    MakeWhite(b, 6, 1);
    b.Canvas()->SetPixel(0, 0, clBlack);
    b.Canvas()->SetPixel(1, 0, clBlack);
    // Source and destination overlap by one pixel; copying in place from left to right would smear
    // black across all six pixels. Reading the old pixels moves black from 0..1 onto 1..2.
    BitBlt(b.Canvas()->Handle(), 1, 0, 5, 1, b.Canvas()->Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(Picture(b), "###...\n");
}

// Another bitmap is read in place: only the pixels the source rectangle
// shares with the picture arrive, each at its own place, inside the clip.
TEST(RasterOps, CopyFromAnotherBitmapTakesOnlyItsPixelsInsideTheClip)
{
    TBitmap src, dst;
    MakeWhite(src, 4, 1);
    src.Canvas()->SetPixel(2, 0, clBlack);
    src.Canvas()->SetPixel(3, 0, clBlack);
    MakeWhite(dst, 4, 3);
    // Source offset (1, -1): destination row 1 reads source row 0, whose black x = 2..3 arrives at
    // x = 1..2. Destination pixels that map outside the source stay white.
    BitBlt(dst.Canvas()->Handle(), 0, 0, 4, 3, src.Canvas()->Handle(), 1, -1, SRCCOPY);
    EXPECT_EQ(Picture(dst), "....\n.##.\n....\n");
    MakeWhite(dst, 4, 3);
    // The clip keeps only x = 2..3, so only the black pixel at x = 2 arrives.
    IntersectClipRect(dst.Canvas()->Handle(), 2, 0, 4, 3);
    BitBlt(dst.Canvas()->Handle(), 0, 0, 4, 3, src.Canvas()->Handle(), 1, -1, SRCCOPY);
    EXPECT_EQ(Picture(dst), "....\n..#.\n....\n");
}

TEST(RasterOps, BrushCopyReplacesTheKeyColour)
{
    TBitmap src, dst;
    MakeWhite(src, 3, 1);
    src.Canvas()->SetPixel(1, 0, clRed);
    MakeWhite(dst, 3, 1);
    dst.Canvas()->Brush()->SetColor(clBlue);
    // Source pixels of the key colour (white) take the destination brush colour, blue; the red one
    // is copied as it is.
    dst.Canvas()->BrushCopy(Rect(0, 0, 3, 1), &src, Rect(0, 0, 3, 1), clWhite);
    EXPECT_EQ(Px(dst, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(Px(dst, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(Px(dst, 2, 0), RGB(0, 0, 255));
}

TEST(RasterOps, TransparentBitmapDrawSkipsItsColour)
{
    TBitmap glyph, dst;
    MakeWhite(glyph, 2, 2);
    glyph.Canvas()->SetPixel(0, 0, clRed);
    glyph.SetTransparent(true); // automatic key: the bottom-left pixel (white)
    MakeWhite(dst, 4, 4);
    dst.Canvas()->Brush()->SetColor(clBlue);
    dst.Canvas()->FillRect(Rect(0, 0, 4, 4));
    // The glyph's red (0, 0) lands on (1, 1), and its white pixels match the key, so the blue
    // underneath stays.
    dst.Canvas()->Draw(1, 1, &glyph);
    EXPECT_EQ(Px(dst, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(Px(dst, 2, 1), RGB(0, 0, 255));
    EXPECT_EQ(Px(dst, 2, 2), RGB(0, 0, 255));
}

} // namespace

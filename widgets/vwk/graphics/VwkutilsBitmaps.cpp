/*
 * Draws bitmaps and canvas areas onto canvases. VWKBmpDrawExt is the core: it works out the
 * placement (as is, centred, stretched with optional proportions, or tiled into a list of target
 * rectangles), then copies by one of four methods: brush copy, a mask canvas from the caller, a
 * key-colour mask it builds through VWKBmpCreateMasksExt, or a plain copy. The whole-bitmap
 * wrappers and the clipping variant all lead into it, the clipping variant holding a clip scope
 * for the length of the call. The other routines build masks, grey and engraved glyphs, a
 * transparent blit and pattern or texture fills directly with raster operations.
 */
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include "platform/win/ScreenCopy.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Shapes.h"
#include "widgets/vwk/graphics/VwkutilsClip.h"
#include "widgets/vwk/support/VwkprocsGeometry.h"

#include <cmath>
#include <optional>

namespace widgets {

using namespace platform;

namespace {

// Copies each target from the area src of the two canvases: first the mask
// (and), then the picture (or), so the mask's white pixels keep the
// destination.
void CopyThroughMask(TCanvas* dest, const std::vector<TRect>& targets, TCanvas* mask, TCanvas* image, const TRect& src)
{
    HDC dc = dest->Handle();
    // A monochrome source blitted into a colour context maps 1 bits to the background colour and 0
    // bits to the text colour; white and black here keep the mask's pixels pure white and black
    // for the AND and OR steps, and all three settings are restored afterwards.
    const COLORREF oldBk = SetBkColor(dc, 0xFFFFFF);
    const COLORREF oldText = SetTextColor(dc, 0x000000);
    const TCopyMode oldMode = dest->CopyMode();
    // Each target gets the AND of the mask, which blackens only where the mask is black, then the
    // OR of the picture, which must be black wherever the mask is white.
    for (const TRect& t : targets) {
        dest->SetCopyMode(SRCAND);
        dest->CopyRect(t, mask, src);
        dest->SetCopyMode(SRCPAINT);
        dest->CopyRect(t, image, src);
    }
    dest->SetCopyMode(oldMode);
    SetBkColor(dc, oldBk);
    SetTextColor(dc, oldText);
}

} // namespace

// A nil canvas or empty DestRect returns an empty rectangle. The source size comes from SrcRect
// alone; with a nil SrcCanvas the transparent path returns after placement and the plain path
// draws nothing.
TRect VWKBmpDrawExt(TCanvas* DestCanvas, const TRect& DestRect, TCanvas* SrcCanvas, const TRect& SrcRect,
                    std::uint16_t Options, TColor Colour, const TVWKPalette* Palette, TObject* Obj)
{
    TRect result{};
    if (!DestCanvas || IsRectEmpty(DestRect))
        return result;
    const TRect& S = SrcRect;
    const int sw = S.Right - S.Left, sh = S.Bottom - S.Top;
    const int W = DestRect.Width(), H = DestRect.Height();

    // Placement.
    int x = DestRect.Left, y = DestRect.Top, w = sw, h = sh;
    const bool tile = (Options & bdoTile) != 0;
    // Centring example: DestRect 100 wide and a source 40 wide give x = Left + (100 - 40) / 2 =
    // Left + 30; a source larger than the destination gives a negative offset.
    if (Options & bdoCenter) {
        x = DestRect.Left + (W - sw) / 2;
        y = DestRect.Top + (H - sh) / 2;
    }
    // Stretching overrides centring: the origin goes back to DestRect's corner and the size
    // becomes the destination's.
    if (Options & bdoStretch) {
        // COLORONCOLOR drops the eliminated rows and columns instead of blending them.
        SetStretchBltMode(DestCanvas->Handle(), COLORONCOLOR);
        x = DestRect.Left;
        y = DestRect.Top;
        w = W;
        h = H;
        // bdoProportional is both keep bits, so it is tested for equality; a single keep bit falls
        // to the else branch.
        if ((Options & bdoProportional) == bdoProportional) {
            // Only the size of the fitted rectangle is used; the origin stays at DestRect's
            // corner.
            const TRect a = VWKAffineRect(platform::Rect(0, 0, sw, sh), platform::Rect(0, 0, W, H));
            w = a.Width();
            h = a.Height();
        } else {
            // Keep width: W 200 and a 100x50 source give h = lrint(200 / 100 * 50) = 100. A zero
            // source size skips the scaling.
            if ((Options & bdoKeepWidth) && sw != 0)
                h = int(std::lrint(double(W) / sw * sh));
            if ((Options & bdoKeepHeight) && sh != 0)
                w = int(std::lrint(double(H) / sh * sw));
        }
    }
    std::vector<TRect> targets;
    // Tiling ignores the placement above. Tiles start at DestRect's corner with W/sw+2 columns and
    // H/sh+2 rows: W 100 and sw 30 give columns 0..4, five tiles covering 150 pixels. A zero
    // source width or height yields no targets.
    if (tile) {
        x = DestRect.Left;
        y = DestRect.Top;
        if (sw != 0 && sh != 0)
            for (int c = 0; c <= W / sw + 1; ++c)
                for (int r = 0; r <= H / sh + 1; ++r)
                    targets.push_back(Bounds(DestRect.Left + c * sw, DestRect.Top + r * sh, sw, sh));
    } else {
        targets.push_back(Bounds(x, y, w, h));
    }
    // The result is DestRect when tiling or when the placed size is zero or negative, otherwise
    // the placed rectangle.
    result = (tile || w <= 0 || h <= 0) ? DestRect : platform::Rect(x, y, x + w, y + h);

    // area is SrcRect rebuilt from its origin and size; it is the source of the plain and masked
    // copies.
    const TRect area = Bounds(S.Left, S.Top, sw, sh);
    // Only one method runs, in this order: brush copy, then a mask (needs Obj), then transparency,
    // then the plain copy.
    if (Options & bdoBrushCopy) {
        // Brush copy needs Obj to be a TBitmap; otherwise only the brush colour is set. Each
        // target gets the bitmap with its transparent colour painted in the brush's Colour.
        auto* bmp = dynamic_cast<TBitmap*>(Obj);
        DestCanvas->Brush()->SetColor(Colour);
        if (bmp)
            for (const TRect& t : targets)
                DestCanvas->BrushCopy(t, bmp, S, bmp->TransparentColor());
    } else if ((Options & bdoMask) && Obj) {
        // The mask arrives as a canvas in Obj; a nil or non-canvas Obj, or a nil source, draws
        // nothing.
        if (auto* mask = dynamic_cast<TCanvas*>(Obj); mask && SrcCanvas)
            CopyThroughMask(DestCanvas, targets, mask, SrcCanvas, area);
    } else if (Options & bdoTransparent) {
        if (!SrcCanvas)
            return result;
        // Transparency builds a temporary mask and image from the key Colour, both sized to the
        // source area, so the copy reads them from their origin.
        TBitmap image, mask;
        // A non-empty palette goes to the temporary image before the masks are built.
        if (Palette && !Palette->empty())
            image.SetPalette(*Palette);
        VWKBmpCreateMasksExt(SrcCanvas, S, &mask, &image, Colour);
        CopyThroughMask(DestCanvas, targets, mask.Canvas(), image.Canvas(), platform::Rect(0, 0, sw, sh));
    } else if (SrcCanvas) {
        for (const TRect& t : targets)
            DestCanvas->CopyRect(t, SrcCanvas, area);
    }
    return result;
}

TRect VWKBmpDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap, std::uint16_t Options, TColor Colour)
{
    // A nil canvas or bitmap, or a bitmap canvas whose pen X is -1, returns an empty rectangle
    // without drawing.
    if (!Canvas || !Bitmap || Bitmap->Canvas()->PenPos().X == -1)
        return TRect{};
    // The source is the whole bitmap. Brush copy passes the bitmap itself as Obj with no source
    // canvas; every other method uses the bitmap's canvas.
    const TRect S = platform::Rect(0, 0, Bitmap->Width(), Bitmap->Height());
    // The display draws in true colour: a palette changes no pixel, so none
    // is selected here.
    if (Options & bdoBrushCopy)
        return VWKBmpDrawExt(Canvas, DestRect, nullptr, S, Options, Colour, nullptr, Bitmap);
    return VWKBmpDrawExt(Canvas, DestRect, Bitmap->Canvas(), S, Options, Colour, nullptr, nullptr);
}

TRect VWKBmpStretchDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap)
{
    // A stretched copy with colour 0; VWKBmpDrawExt does not test the palette bit.
    return VWKBmpDraw(Canvas, DestRect, Bitmap, bdoPalette | bdoStretch, 0);
}

void VWKBmpClipDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap, std::uint16_t Options,
                    std::uint32_t Offset, TColor Colour)
{
    // The same guard as VWKBmpDraw; this variant returns nothing either way.
    if (!Canvas || !Bitmap || Bitmap->Canvas()->PenPos().X == -1)
        return;
    const TRect S = platform::Rect(0, 0, Bitmap->Width(), Bitmap->Height());
    if (Options & bdoBrushCopy)
        VWKBmpClipDrawExt(Canvas, DestRect, nullptr, S, Options, Offset, Colour, Bitmap);
    else
        VWKBmpClipDrawExt(Canvas, DestRect, Bitmap->Canvas(), S, Options, Offset, Colour, nullptr);
}

void VWKBmpClipDrawExt(TCanvas* Canvas, const TRect& DestRect, TCanvas* SrcCanvas, const TRect& SrcRect,
                       std::uint16_t Options, std::uint32_t Offset, TColor Colour, TObject* Obj)
{
    if (!Canvas)
        return;
    // The optional scope lives to the end of the function, so the clip holds during the draw and
    // the earlier clip returns when the scope is destroyed.
    std::optional<TVWKClipScope> clip;
    if (Options & bdoClip) {
        // The clip is in device coordinates: Offset brings the rectangle
        // there.
        TRect r = DestRect;
        // Offset packs x in its low 16 bits and y in its high 16, both unsigned: 0x00050003 moves
        // the rectangle by (3, 5).
        if (Offset != 0)
            OffsetRect(r, int(Offset & 0xFFFF), int(Offset >> 16));
        clip.emplace(TVWKClipScope::Device(Canvas->Handle(), r));
    }
    // Without bdoClip this is VWKBmpDrawExt with no palette.
    VWKBmpDrawExt(Canvas, DestRect, SrcCanvas, SrcRect, Options, Colour, nullptr, Obj);
}

void VWKBmpCreateMasksExt(TCanvas* Canvas, const TRect& Rect, TBitmap* Mask, TBitmap* Image, TColor Colour)
{
    if (!Canvas || !Mask || !Image)
        return;
    // ColorToRGB turns system colour constants into RGB before Mask compares pixels against it.
    const TColor c = ColorToRGB(Colour);
    const int w = Rect.Width(), h = Rect.Height();
    // Image gets the area's pixels; Mask gets the same pixels, which Mask(c) then turns into a
    // mask of c.
    Image->SetSize(w, h);
    BitBlt(Image->Canvas()->Handle(), 0, 0, w, h, Canvas->Handle(), Rect.Left, Rect.Top, SRCCOPY);
    Mask->SetSize(w, h);
    Mask->Canvas()->CopyRect(platform::Rect(0, 0, w, h), Canvas, Rect);
    Mask->Mask(c);
    HDC dc = Image->Canvas()->Handle();
    // With background black and text white, the mask's white (key) pixels arrive black and its
    // black pixels white, so the AND blackens the key pixels of Image and leaves the rest
    // unchanged.
    SetBkColor(dc, 0x000000);
    SetTextColor(dc, 0xFFFFFF);
    BitBlt(dc, 0, 0, w, h, Mask->Canvas()->Handle(), 0, 0, SRCAND);
}

// The whole-bitmap form; a nil Mask or Image is caught by the Ext routine.
void VWKBmpCreateMasks(TBitmap* Source, TBitmap* Mask, TBitmap* Image, TColor Colour)
{
    if (!Source)
        return;
    VWKBmpCreateMasksExt(Source->Canvas(), platform::Rect(0, 0, Source->Width(), Source->Height()), Mask, Image,
                         Colour);
}

void VWKMaskBmpDraw(TCanvas* Canvas, const TRect& Rect, TBitmap* MaskBitmap, TBitmap* Bitmap, TColor MaskColour,
                    TColor TransparentColour)
{
    if (!Canvas || !MaskBitmap || !Bitmap)
        return;
    const TColor mc = ColorToRGB(MaskColour), tc = ColorToRGB(TransparentColour);
    // Passing MaskBitmap as both source and mask overwrites it with its own mask of mc, while t
    // receives the picture with the mc pixels black.
    TBitmap t;
    t.SetSize(MaskBitmap->Width(), MaskBitmap->Height());
    VWKBmpCreateMasks(MaskBitmap, MaskBitmap, &t, mc);
    const TRect all = platform::Rect(0, 0, Bitmap->Width(), Bitmap->Height());
    // Bitmap's own canvas is drawn over with t through MaskBitmap's canvas as the mask, all in
    // full-bitmap coordinates.
    VWKBmpDrawExt(Bitmap->Canvas(), all, t.Canvas(), all, bdoMask, mc, nullptr, MaskBitmap->Canvas());
    // With no placement option Bitmap lands at Rect's top-left at its own size, leaving out the
    // pixels of TransparentColour.
    VWKBmpDrawExt(Canvas, Rect, Bitmap->Canvas(), all, bdoPalette | bdoTransparent, tc, nullptr, nullptr);
}

void VWKBmpDrawTransparent(TCanvas* Canvas, int X, int Y, TBitmap* Bitmap, TColor TransparentColour)
{
    // Works with four temporary bitmaps: two monochrome masks, the picture and a copy of the
    // background beneath it.
    if (!Canvas || !Bitmap || Bitmap->Empty())
        return;
    const int w = Bitmap->Width(), h = Bitmap->Height();
    HDC src = Bitmap->Canvas()->Handle();

    TBitmap mask, inverse, picture, back;
    mask.SetMonochrome(true);
    mask.SetSize(w, h);
    inverse.SetMonochrome(true);
    inverse.SetSize(w, h);
    picture.SetSize(w, h);
    back.SetSize(w, h);

    // The transparent pixels white in the mask, the others black.
    const COLORREF oldBk = SetBkColor(src, ColorToColorRef(TransparentColour));
    // A colour-to-monochrome blit makes pixels equal to the source's background colour white and
    // all others black, so the background is set to the key colour for this one blit and restored
    // right after.
    BitBlt(mask.Canvas()->Handle(), 0, 0, w, h, src, 0, 0, SRCCOPY);
    SetBkColor(src, oldBk);
    // NOTSRCCOPY gives the inverse mask: picture pixels white, key pixels black.
    BitBlt(inverse.Canvas()->Handle(), 0, 0, w, h, mask.Canvas()->Handle(), 0, 0, NOTSRCCOPY);

    // The picture with its transparent pixels black.
    HDC p = picture.Canvas()->Handle();
    BitBlt(p, 0, 0, w, h, src, 0, 0, SRCCOPY);
    SetBkColor(p, 0xFFFFFF);
    SetTextColor(p, 0x000000);
    // With white background and black text the inverse's white pixels keep the picture and its
    // black pixels blacken the key pixels.
    BitBlt(p, 0, 0, w, h, inverse.Canvas()->Handle(), 0, 0, SRCAND);

    // The background with a black hole where the picture shows, then the
    // picture into it.
    HDC b = back.Canvas()->Handle();
    // The screen area under (X, Y) is copied out so the result is assembled off-screen and written
    // back in one blit.
    BitBlt(b, 0, 0, w, h, Canvas->Handle(), X, Y, SRCCOPY);
    SetBkColor(b, 0xFFFFFF);
    SetTextColor(b, 0x000000);
    // ANDing the mask blackens where the picture shows and keeps the background at key pixels; the
    // XOR then adds the picture, whose key pixels are black and so change nothing.
    BitBlt(b, 0, 0, w, h, mask.Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(b, 0, 0, w, h, p, 0, 0, SRCINVERT);
    BitBlt(Canvas->Handle(), X, Y, w, h, b, 0, 0, SRCCOPY);
}

void VWKBmpCreateGrayscale(TBitmap* Dest, TBitmap* Source)
{
    if (!Dest || !Source)
        return;
    // Dest starts as a copy of Source, so key-colour pixels keep their own colour.
    Dest->Assign(Source);
    const int w = Source->Width(), h = Source->Height();
    if (w == 0 || h == 0)
        return;
    TCanvas* sc = Source->Canvas();
    // The top-left pixel's colour is the key, skipped in both passes.
    const TColor key = ColorToRGB(sc->Pixel(0, 0));
    auto sum = [](TColor c) {
        const COLORREF v = COLORREF(ColorToRGB(c));
        return GetRValue(v) + GetGValue(v) + GetBValue(v);
    };
    // First pass: the mean of R+G+B over non-key pixels; b is that mean minus 200, so a mean of
    // 450 gives b = 250. If every pixel is the key, b is 0 and the second pass changes nothing.
    long total = 0, count = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const TColor c = ColorToRGB(sc->Pixel(x, y));
            if (c == key)
                continue;
            total += sum(c);
            ++count;
        }
    const long b = count ? std::lrint(double(total) / count - 200) : 0;
    TCanvas* dc = Dest->Canvas();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const TColor c = ColorToRGB(sc->Pixel(x, y));
            if (c == key)
                continue;
            const long s = sum(c);
            // The pixel's sum against b picks one of four shades: with b 250, a sum of 810 is
            // white, 600 highlight, 350 shadow, 300 or less black.
            dc->SetPixel(x, y,
                         s > b + 550   ? clWhite
                         : s > b + 250 ? clBtnHighlight
                         : s > b + 50  ? clBtnShadow
                                       : clBlack);
        }
}

void VWKBmpDrawDisabledState(TBitmap* Dest, TBitmap* Source, int X, int Y)
{
    if (!Dest || !Source)
        return;
    TBitmap m;
    m.Assign(Source);
    m.Canvas()->Brush()->SetColor(clBlack);
    // The black pixels of the glyph become white (1), all others black.
    m.SetMonochrome(true);

    TCanvas* c = Dest->Canvas();
    c->Brush()->SetStyle(bsSolid);
    // Dest is first filled over its full size with Source's transparent colour.
    c->Brush()->SetColor(Source->TransparentColor());
    c->FillRect(platform::Rect(0, 0, Dest->Width(), Dest->Height()));
    const int w = Source->Width(), h = Source->Height();
    // engrave paints the brush colour where m is white and keeps Dest where m is black; black text
    // and white background make m's bits arrive as 1 and 0 for the raster operation.
    auto engrave = [&](TColor brush, int x, int y) {
        c->Brush()->SetColor(brush);
        HDC dc = c->Handle();
        SetTextColor(dc, 0x000000);
        SetBkColor(dc, 0xFFFFFF);
        BitBlt(dc, x, y, w, h, m.Canvas()->Handle(), 0, 0, ROP_DSPDXAX);
    };
    // The highlight copy at (X+1, Y+1) goes first and the shadow copy at (X, Y) over it, so only a
    // highlight rim shows at the bottom-right.
    engrave(clBtnHighlight, X + 1, Y + 1);
    engrave(clBtnShadow, X, Y);
}

void VWKBmpCreateFromRect(TBitmap* Bitmap, const TRect& Rect, TColor Colour)
{
    // An empty Rect leaves the bitmap unchanged; only Rect's size is used, not its position.
    if (!Bitmap || IsRectEmpty(Rect))
        return;
    Bitmap->SetSize(Rect.Width(), Rect.Height());
    TCanvas* c = Bitmap->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Colour);
    c->FillRect(platform::Rect(0, 0, Rect.Width(), Rect.Height()));
}

void VWKCopyBmpSize(TBitmap* Source, TBitmap* Dest)
{
    if (Source && Dest)
        Dest->SetSize(Source->Width(), Source->Height());
}

void VWKFillPattern(HDC DC, const TRect& Rect, TBitmap* Bitmap)
{
    if (!DC || !Bitmap)
        return;
    TBrush pattern;
    pattern.SetBitmap(Bitmap);
    // Selecting the hollow brush and clear pen first captures the context's own brush and pen,
    // which are put back after the blit.
    const TLogBrush oldBrush = SelectBrush(DC, HollowBrush());
    TLogPen nullPen;
    nullPen.Style = psClear;
    const TLogPen oldPen = SelectPen(DC, nullPen);
    SelectBrush(DC, pattern.GetLogBrush());
    // The pattern brush is ANDed into the destination, so white in the pattern keeps the
    // destination and black darkens it.
    PatBlt(DC, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), ROP_DPA);
    SelectBrush(DC, oldBrush);
    SelectPen(DC, oldPen);
}

void VWKFillTexture(HDC DC, const TRect& Rect, TBitmap* Bitmap, TPoint Offset)
{
    // Negative offsets, an empty bitmap or an empty Rect draw nothing.
    if (!DC || !Bitmap || Bitmap->Empty() || Offset.X < 0 || Offset.Y < 0)
        return;
    const int bw = Bitmap->Width(), bh = Bitmap->Height();
    // An offset beyond the bitmap wraps: 70 in a 32-wide bitmap becomes 6.
    if (Offset.X > bw)
        Offset.X %= bw;
    if (Offset.Y > bh)
        Offset.Y %= bh;
    const int rw = Rect.Width(), rh = Rect.Height();
    if (rw < 1 || rh < 1)
        return;
    HDC src = Bitmap->Canvas()->Handle();

    // One row of tiles as wide as Rect.
    TBitmap strip;
    // A strip as wide as Rect and one tile high is built first, so the vertical pass needs only
    // whole-row blits.
    strip.SetSize(rw, bh);
    HDC s = strip.Canvas()->Handle();
    // The first tile starts Offset.X into the bitmap: bw 32, Offset.X 6 and rw 100 give 26 pixels,
    // full tiles at 26 and 58, then 10 pixels at 90.
    int filled = std::min(bw - Offset.X, rw);
    BitBlt(s, 0, 0, filled, bh, src, Offset.X, 0, SRCCOPY);
    while (filled + bw < rw) {
        BitBlt(s, filled, 0, bw, bh, src, 0, 0, SRCCOPY);
        filled += bw;
    }
    if (rw - filled > 0)
        BitBlt(s, filled, 0, rw - filled, bh, src, 0, 0, SRCCOPY);

    // The rows down Rect.
    int d = std::min(rh, bh - Offset.Y);
    BitBlt(DC, Rect.Left, Rect.Top, rw, d, s, 0, Offset.Y, SRCCOPY);
    while (d + bh < rh) {
        BitBlt(DC, Rect.Left, Rect.Top + d, rw, bh, s, 0, 0, SRCCOPY);
        d += bh;
    }
    if (rh - d > 0)
        BitBlt(DC, Rect.Left, Rect.Top + d, rw, rh - d, s, 0, 0, SRCCOPY);
}

void VWKBmpFromDesktop(TBitmap* Bitmap, const TRect& R)
{
    if (!Bitmap || R.Width() <= 0 || R.Height() <= 0)
        return;
    // The bitmap takes on the captured screen area as its image.
    Bitmap->FromImage(platform::CopyScreenArea(R));
}

void VWKIcon2Bitmap(TBitmap* Bitmap, platform::TIcon* Icon, TColor Colour)
{
    if (!Bitmap || !Icon)
        return;
    // Filled with Colour first, so the icon's transparent parts show it.
    Bitmap->SetSize(Icon->Width(), Icon->Height());
    TCanvas* c = Bitmap->Canvas();
    c->Brush()->SetStyle(platform::bsSolid);
    c->Brush()->SetColor(Colour);
    c->FillRect(platform::Rect(0, 0, Icon->Width(), Icon->Height()));
    Icon->Draw(c, 0, 0);
}

void VWKBitmap2Icon(TBitmap* Bitmap, std::unique_ptr<platform::TIcon>& Icon, int Width, int Height)
{
    if (!Bitmap)
        return;
    // Bitmap is resized in place, and the mask is a copy of the resized bitmap. The new icon
    // replaces whatever Icon held, which the unique_ptr releases.
    Bitmap->SetSize(Width, Height);
    TBitmap mask;
    mask.Assign(Bitmap);
    Icon = std::make_unique<platform::TIcon>(Bitmap, &mask);
}

} // namespace widgets

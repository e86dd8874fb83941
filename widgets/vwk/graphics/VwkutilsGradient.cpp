/*
 * Builds the step colours of a gradient, can turn them into a palette, and paints them as adjacent
 * strips or as nested filled figures. VWKGradientCreateColorList fills a TList whose items carry
 * colours in their pointer values. VWKGradientPaint and VWKSuperGradientPaint build such a list
 * and hand it to VWKGradientPaintExt. That routine picks an anchor for the style, then paints
 * either onto the canvas, clipped if asked, or into an offscreen bitmap that is copied over at the
 * end.
 */
#include "widgets/vwk/graphics/VwkutilsGradient.h"

#include "platform/gdi/MulDiv.h"
#include "widgets/vwk/graphics/VwkutilsClip.h"

#include <cmath>
#include <optional>

namespace widgets {

using namespace platform;

void VWKGradientCreateColorList(TColor From, TColor To, std::uint8_t Count, TList* List, bool Clear)
{
    if (!List || Count == 0)
        return;
    if (Clear)
        List->Clear();
    // Every control with a fill makes a list of the default gradient: room
    // for the steps at once, not by doubling.
    if (List->Capacity() < List->Count() + Count)
        List->SetCapacity(List->Count() + Count);
    // Both ends are resolved to RGB, so system colours are interpolated as their actual values.
    const COLORREF f = COLORREF(ColorToRGB(From)), t = COLORREF(ColorToRGB(To));
    auto step = [&](int from, int to, int i) {
        // A single step is the start colour.
        return Count == 1 ? from : from + MulDiv(i, to - from, Count - 1);
    };
    // Step i lies i/(Count - 1) of the way: red from 0 to 200 with Count 5 gives 0, 50, 100, 150,
    // 200. Without Clear the loop starts at 1 and appends only 50 to 200, so a segment joined to
    // one that ends at 0 does not repeat it. Count 1 then appends nothing.
    for (int i = Clear ? 0 : 1; i < Count; ++i) {
        const int r = step(GetRValue(f), GetRValue(t), i), g = step(GetGValue(f), GetGValue(t), i),
                  b = step(GetBValue(f), GetBValue(t), i);
        List->Add(VWKColorListEntry(TColor(RGB(r, g, b))));
    }
}

std::unique_ptr<TVWKPalette> VWKGradientCreatePalette(const TList* List)
{
    if (!List || List->Count() == 0)
        return nullptr;
    auto p = std::make_unique<TVWKPalette>();
    for (int i = 0; i < List->Count(); ++i)
        p->push_back((COLORREF(VWKColorListItem(List, i)) & 0xFFFFFF) | (PC_NOCOLLAPSE << 24));
    return p;
}

void VWKGradientPaintExt(TCanvas* Canvas, const TRect& Rect, TVWKGradientStyle Style, const TList* List,
                         const TVWKPalette* Palette, std::uint16_t Options, std::uint32_t Offset)
{
    if (!Canvas || !List || List->Count() == 0 || IsRectEmpty(Rect))
        return;
    const int N = List->Count(), W = Rect.Width(), H = Rect.Height();
    // The display draws in true colour, so the palette rule always lets a
    // given palette be used; selecting it changes no pixel.
    const bool palette = (Options & bdoPalette) && Palette;

    // B is the figure's anchor in the painting's own coordinates: the whole area for strips, a
    // point at the centre for square and ellipse, and a one-pixel box at a corner for the corner
    // styles.
    TRect B;
    switch (Style) {
    case gstHorizontal:
    case gstVertical: B = platform::Rect(0, 0, W, H); break;
    case gstSquare:
    case gstElliptic: B = platform::Rect(W / 2, H / 2, W / 2, H / 2); break;
    case gstTopLeft:
    case gstTopLeftDiagonal: B = platform::Rect(0, 0, 1, 1); break;
    case gstTopRight: B = platform::Rect(W, 1, W + 1, 0); break;
    case gstBottomLeft: B = platform::Rect(1, H, 0, H + 1); break;
    case gstBottomRight: B = platform::Rect(W, H, W + 1, H + 1); break;
    case gstTopRightDiagonal: B = platform::Rect(W, 0, W + 1, 0); break;
    }

    std::optional<TBitmap> offscreen;
    std::optional<TVWKClipScope> clip;
    TCanvas* target = Canvas;
    // Offscreen drawing happens at the bitmap's origin, so B stays local; only direct drawing
    // moves it by Rect's top-left.
    if (Options & bdoOffscreen) {
        offscreen.emplace();
        offscreen->SetSize(W, H);
        target = offscreen->Canvas();
    } else {
        OffsetRect(B, Rect.Left, Rect.Top);
        if (Options & bdoClip) {
            TRect r = Rect;
            if (Offset != 0)
                OffsetRect(r, int(Offset & 0xFFFF), int(Offset >> 16));
            // The clip scope lives until the function returns, so it covers every figure.
            clip.emplace(TVWKClipScope::Device(Canvas->Handle(), r));
        }
    }

    target->Brush()->SetStyle(bsSolid);
    target->Pen()->SetStyle(psClear);
    auto brush = [&](int i) {
        const TColor c = VWKColorListItem(List, i);
        // In palette mode the colour goes in the palette-relative form, 0x02 in the top byte, so
        // it is matched through the selected palette.
        target->Brush()->SetColor(palette ? TColor(0x02000000 | (COLORREF(c) & 0xFFFFFF)) : c);
    };
    // The extent of step i; fx(N - 1) is W, so the last and largest figure reaches the full width.
    auto fx = [&](int i) { return MulDiv(i + 1, W, N); };
    auto fy = [&](int i) { return MulDiv(i + 1, H, N); };

    if (Style == gstHorizontal) {
        for (int i = 0; i < N; ++i) {
            brush(i);
            // With W 100 and 4 steps, the strips span 0-25, 25-50, 50-75 and 75-100.
            target->FillRect(platform::Rect(B.Left + MulDiv(i, W, N), B.Top, B.Left + MulDiv(i + 1, W, N), B.Bottom));
        }
    } else {
        // The largest figure is painted first, so each smaller one painted after it stays visible.
        for (int i = N - 1; i >= 0; --i) {
            brush(i);
            switch (Style) {
            case gstVertical:
                target->FillRect(platform::Rect(B.Left, B.Top + MulDiv(i, H, N), B.Right, B.Top + MulDiv(i + 1, H, N)));
                break;
            case gstSquare: {
                const int a = fx(i) / 2, b = fy(i) / 2;
                target->Rectangle(B.Left - a, B.Top - b, B.Left + a + 2, B.Top + b + 2);
                break;
            }
            case gstElliptic: {
                // Dividing by 1.4, close to √2, makes the largest ellipse pass just outside the
                // corners. A corner lies (W/2, H/2) from the centre, which gives 0.49 + 0.49 < 1
                // in the ellipse equation.
                const int a = int(std::lrint(fx(i) / 1.4)), b = int(std::lrint(fy(i) / 1.4));
                target->Ellipse(B.Left - a, B.Top - b, B.Left + a, B.Top + b);
                break;
            }
            case gstTopLeft: target->Rectangle(B.Left, B.Top, B.Right + fx(i), B.Bottom + fy(i)); break;
            case gstTopRight: target->Rectangle(B.Left - fx(i), B.Top + fy(i), B.Right, B.Bottom); break;
            case gstBottomLeft: target->Rectangle(B.Left + fx(i), B.Top - fy(i), B.Right, B.Bottom); break;
            case gstBottomRight: target->Rectangle(B.Left - fx(i), B.Top - fy(i), B.Right, B.Bottom); break;
            case gstTopLeftDiagonal: {
                // The extents are doubled so that the largest band still reaches the far corner of
                // the area.
                const int a = 2 * fx(i), b = 2 * fy(i);
                target->Polygon(
                    {{B.Left, B.Top}, {B.Left + a, B.Top}, {B.Left, B.Bottom + b}, {B.Left - a, B.Bottom + b}});
                break;
            }
            case gstTopRightDiagonal: {
                const int a = 2 * fx(i), b = 2 * fy(i);
                target->Polygon(
                    {{B.Right, B.Top}, {B.Right - a, B.Top}, {B.Right, B.Bottom + b}, {B.Right + a, B.Bottom + b}});
                break;
            }
            default: break;
            }
        }
    }
    if (offscreen)
        Canvas->Draw(Rect.Left, Rect.Top, &*offscreen);
}

void VWKGradientPaint(TCanvas* Canvas, const TRect& Rect, TColor From, TColor To, std::uint8_t Count,
                      TVWKGradientStyle Style, std::uint16_t Options, std::uint32_t Offset)
{
    TList list;
    VWKGradientCreateColorList(From, To, Count, &list, true);
    std::unique_ptr<TVWKPalette> palette;
    if (Options & bdoPalette)
        palette = VWKGradientCreatePalette(&list);
    VWKGradientPaintExt(Canvas, Rect, Style, &list, palette.get(), Options, Offset);
}

void VWKSuperGradientPaint(TCanvas* Canvas, const TRect& Rect, std::span<const TColor> Colours, std::uint8_t Count,
                           TVWKGradientStyle Style, std::uint16_t Options, std::uint32_t Offset)
{
    const int k = int(Colours.size());
    if (k < 2)
        return;
    TList list;
    // Each pair of neighbouring colours gets Count div (k - 1) steps: 100 with three colours gives
    // 50 per segment. Every segment, the first included, is appended without its first step, so
    // each adds 49 entries, 98 in all. A per of 0 or 1 leaves the list empty, and then nothing is
    // painted.
    const int per = Count / (k - 1);
    for (int j = 0; j + 1 < k; ++j)
        VWKGradientCreateColorList(Colours[j], Colours[j + 1], std::uint8_t(per), &list, false);
    VWKGradientPaintExt(Canvas, Rect, Style, &list, nullptr, Options, Offset);
}

} // namespace widgets

/*
 * Pixel routines on 24- and 32-bit rows. Each one-source routine starts with PrepareDest, which
 * copies or converts Dest and returns the pixel size, or 0 to stop. ForEachPixel then walks the
 * rows of R, skips rows outside either bitmap and clips columns with ColumnRange, so the per-pixel
 * operation needs no bounds checks. The two flips buffer pairs of rows or pixels themselves so
 * that in-place mirroring works. The blend clips against three bitmaps, and the region routine
 * joins runs of non-key pixels into one GDI region.
 */
#include "widgets/vwk/graphics/Vwkbmp.h"

#include "platform/rtl/ScopeGuards.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// 0 marks every format other than these two, which callers treat as unsupported.
int PixelSize(TBitmap* b)
{
    switch (b->PixelFormat()) {
    case pf24bit: return 3;
    case pf32bit: return 4;
    default: return 0;
    }
}

// The common start of the one-source routines: the pixel size, or 0 when
// a bitmap is missing or Dest was made a plain copy instead.
int PrepareDest(TBitmap* Source, TBitmap* Dest)
{
    if (!Source || !Dest)
        return 0;
    int size = PixelSize(Source);
    if (size == 0) {
        if (Dest != Source)
            Dest->Assign(Source);
        return 0;
    }
    // Dest is converted before any of its rows are used, so ScanLine offsets in Dest use the same
    // pixel size as Source.
    if (Dest->PixelFormat() != Source->PixelFormat())
        Dest->SetPixelFormat(Source->PixelFormat());
    return size;
}

bool RowInside(TBitmap* b, int y)
{
    return y >= 0 && y < b->Height();
}

// The offsets j of a run 0..count-1 for which source column sx0 + j and
// destination column dx0 + j both lie inside their bitmaps.
void ColumnRange(int sx0, int sw, int dx0, int dw, int count, int& from, int& to)
{
    // Example: sx0 = -2, sw = 6, dx0 = 5, dw = 8, count = 10 gives from = 2 and to = min(10, 8, 3)
    // = 3, so only j = 2 runs (source column 0 to destination column 7).
    from = std::max({0, -sx0, -dx0});
    to = std::min({count, sw - sx0, dw - dx0});
}

// Runs op (source pixel, destination pixel) over R row by row, pixel by
// pixel, for the pixels whose both ends lie inside their bitmaps.
template <class Op>
void ForEachPixel(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, int size, int rows, int cols, Op op)
{
    // rows and cols come in separately, so a caller can run fewer than R's rows or columns.
    for (int k = 0; k < rows; ++k) {
        const int sy = R.Top + k, dy = P.Y + k;
        if (!RowInside(Source, sy) || !RowInside(Dest, dy))
            continue;
        int from, to;
        ColumnRange(R.Left, Source->Width(), P.X, Dest->Width(), cols, from, to);
        if (from >= to)
            continue;
        const std::uint8_t* s = Source->ScanLine(sy);
        std::uint8_t* d = Dest->ScanLine(dy);
        for (int j = from; j < to; ++j)
            op(s + (R.Left + j) * size, d + (P.X + j) * size);
    }
}

std::uint8_t Clamp(int v)
{
    return std::uint8_t(std::clamp(v, 0, 255));
}

void Brighten(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, TVWKBrightness Delta, int rows, int cols,
              int size, const std::uint8_t* except)
{
    // Clamp then keeps each channel in 0..255; e.g. 200 + 100 gives 255, and 30 - 50 gives 0.
    const int delta = std::clamp(int(Delta), -255, 255);
    ForEachPixel(Source, R, Dest, P, size, rows, cols, [&](const std::uint8_t* s, std::uint8_t* d) {
        // A pixel matching the key is skipped entirely, so its destination keeps whatever it held.
        if (except && s[0] == except[0] && s[1] == except[1] && s[2] == except[2])
            return;
        for (int c = 0; c < 3; ++c)
            d[c] = Clamp(s[c] + delta);
    });
}

} // namespace

void VWKBMPGrayScale(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    // Weights formed in extended precision and rounded to nearest, halves to
    // even: pure red gives 76, green 150, blue 28, white 254.
    std::uint8_t red[256], green[256], blue[256];
    for (int i = 0; i < 256; ++i) {
        red[i] = std::uint8_t(std::lrint(0.3L * i));
        green[i] = std::uint8_t(std::lrint(0.59L * i));
        blue[i] = std::uint8_t(std::lrint(0.11L * i));
    }
    ForEachPixel(Source, R, Dest, P, size, R.Bottom - R.Top, R.Right - R.Left,
                 [&](const std::uint8_t* s, std::uint8_t* d) {
                     // s[2] is red and s[0] blue in the byte order. The tables' maxima add up to
                     // less than 256, so the byte cast cannot wrap.
                     std::uint8_t grey = std::uint8_t(red[s[2]] + green[s[1]] + blue[s[0]]);
                     d[0] = d[1] = d[2] = grey;
                 });
}

void VWKBMPFlipVertical(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    const int w = R.Right - R.Left;
    const int last = R.Bottom - 1;
    // h is the last row's offset from the first. Example: Top 0, Bottom 5 gives h = 4, so k = 0..2
    // pairs rows (0,4), (1,3) and row 2 with itself, which is written twice with the same data.
    const int h = last - R.Top;
    if (w <= 0 || h < 0)
        return;
    int from, to;
    ColumnRange(R.Left, Source->Width(), P.X, Dest->Width(), w, from, to);
    if (from >= to)
        return;
    // Only the columns ColumnRange keeps are buffered.
    const std::size_t bytes = std::size_t(to - from) * size;
    std::vector<std::uint8_t> top(bytes), bottom(bytes);
    // Both rows of a pair are read before either is written, so the routine
    // also mirrors a bitmap in place.
    for (int k = 0; k <= h / 2; ++k) {
        const int sTop = R.Top + k, sBottom = last - k;
        const bool haveTop = RowInside(Source, sTop), haveBottom = RowInside(Source, sBottom);
        if (haveTop)
            std::copy_n(Source->ScanLine(sTop) + (R.Left + from) * size, bytes, top.data());
        if (haveBottom)
            std::copy_n(Source->ScanLine(sBottom) + (R.Left + from) * size, bytes, bottom.data());
        // The row k from the bottom goes to destination row k, and the row k from the top goes to
        // row h - k.
        if (haveBottom && RowInside(Dest, P.Y + k))
            std::copy_n(bottom.data(), bytes, Dest->ScanLine(P.Y + k) + (P.X + from) * size);
        if (haveTop && RowInside(Dest, P.Y + h - k))
            std::copy_n(top.data(), bytes, Dest->ScanLine(P.Y + h - k) + (P.X + from) * size);
    }
}

void VWKBMPFlipHorizonzal(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    const int w = R.Right - R.Left;
    if (w <= 0)
        return;
    const int sw = Source->Width(), dw = Dest->Width();
    auto inside = [](int x, int width) { return x >= 0 && x < width; };
    for (int k = 0; k < R.Bottom - R.Top; ++k) {
        const int sy = R.Top + k, dy = P.Y + k;
        if (!RowInside(Source, sy) || !RowInside(Dest, dy))
            continue;
        const std::uint8_t* s = Source->ScanLine(sy);
        std::uint8_t* d = Dest->ScanLine(dy);
        // j runs to the middle. Example: w = 4, R.Left = P.X = 0 gives j = 0 swapping columns 0
        // and 3 and j = 1 swapping columns 1 and 2. For odd w the centre pixel is written onto
        // itself.
        for (int j = 0; j <= (w - 1) / 2; ++j) {
            const int sLeft = R.Left + j, sRight = R.Right - 1 - j;
            const int dLeft = P.X + w - 1 - j, dRight = P.X + j;
            // Both pixels are read into locals before either write, so in-place mirroring never
            // overwrites a pixel before reading it.
            std::uint8_t a[4], b[4];
            const bool haveA = inside(sLeft, sw), haveB = inside(sRight, sw);
            if (haveA)
                std::copy_n(s + sLeft * size, size, a);
            if (haveB)
                std::copy_n(s + sRight * size, size, b);
            if (haveA && inside(dLeft, dw))
                std::copy_n(a, 3, d + dLeft * size);
            if (haveB && inside(dRight, dw))
                std::copy_n(b, 3, d + dRight * size);
        }
    }
}

void VWKBMPInvert(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    ForEachPixel(Source, R, Dest, P, size, R.Bottom - R.Top, R.Right - R.Left,
                 [](const std::uint8_t* s, std::uint8_t* d) {
                     // E.g. 0 becomes 255 and 200 becomes 55.
                     for (int c = 0; c < 3; ++c)
                         d[c] = std::uint8_t(255 - s[c]);
                 });
}

void VWKBMPBrightness(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, TVWKBrightness Delta)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    // Limits the run to what fits in Dest from P; ForEachPixel still clips each row and column. A
    // cols of zero or less makes every row skip.
    const int rows = std::min(R.Bottom - R.Top, Dest->Height() - P.Y);
    const int cols = std::min(R.Right - R.Left, Dest->Width() - P.X);
    if (rows < 1)
        return;
    Brighten(Source, R, Dest, P, Delta, rows, cols, size, nullptr);
}

void VWKBmpBrightnessEC(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, TVWKBrightness Delta, TColor Except)
{
    const int size = PrepareDest(Source, Dest);
    if (size == 0)
        return;
    const COLORREF c = COLORREF(ColorToRGB(Except));
    // ColorToRGB resolves the colour, and the bytes are then laid out in the pixels' blue, green,
    // red order so they compare directly.
    const std::uint8_t except[3] = {std::uint8_t(GetBValue(c)), std::uint8_t(GetGValue(c)), std::uint8_t(GetRValue(c))};
    Brighten(Source, R, Dest, P, Delta, R.Bottom - R.Top, R.Right - R.Left, size, except);
}

void VWKBMPAlphaBlend(TBitmap* Source1, TBitmap* Source2, const TRect& R, TPoint P, TBitmap* Target, float Alpha,
                      TPoint TargetPoint)
{
    // All three bitmaps are checked before Target's format changes, so the exception leaves every
    // bitmap as it was.
    const std::pair<TBitmap*, const char*> checks[] = {
        {Source1, "Source 1"}, {Source2, "Source 2"}, {Target, "Target"}};
    for (auto [bmp, name] : checks)
        if (!bmp || PixelSize(bmp) == 0)
            throw EVWKWrongPixelFormat(AnsiString("Wrong PixelFormat in ") + name + " bitmap!");
    if (Target->PixelFormat() != Source1->PixelFormat())
        Target->SetPixelFormat(Source1->PixelFormat());
    // Source 2 is stepped with Source 1's pixel size; a source 2 of the
    // other size is read as its own pixels rather than past its rows.
    const int size = PixelSize(Source1), size2 = PixelSize(Source2);
    // Entry i + 255 holds round(i * Alpha) for each channel difference i = a - b, so a blend is
    // one lookup: b + Alpha*(a - b). Example: Alpha 0.5, a 200, b 100 gives i = 100, lookup 50,
    // result 150.
    int table[511];
    for (int i = -255; i <= 255; ++i)
        table[i + 255] = int(std::lrint(static_cast<long double>(i) * static_cast<long double>(Alpha)));
    const int rows = R.Bottom - R.Top, cols = R.Right - R.Left;
    for (int k = 0; k < rows; ++k) {
        const int y1 = R.Top + k, y2 = P.Y + k, yt = TargetPoint.Y + k;
        if (!RowInside(Source1, y1) || !RowInside(Source2, y2) || !RowInside(Target, yt))
            continue;
        // The ColumnRange rule, extended to clip against all three bitmaps at once.
        const int from = std::max({0, -R.Left, -P.X, -TargetPoint.X});
        const int to =
            std::min({cols, Source1->Width() - R.Left, Source2->Width() - P.X, Target->Width() - TargetPoint.X});
        if (from >= to)
            continue;
        const std::uint8_t* s1 = Source1->ScanLine(y1);
        const std::uint8_t* s2 = Source2->ScanLine(y2);
        std::uint8_t* t = Target->ScanLine(yt);
        for (int j = from; j < to; ++j) {
            const std::uint8_t* a = s1 + (R.Left + j) * size;
            const std::uint8_t* b = s2 + (P.X + j) * size2;
            // Target uses Source1's pixel size, which it was just given.
            std::uint8_t* d = t + (TargetPoint.X + j) * size;
            for (int c = 0; c < 3; ++c)
                d[c] = std::uint8_t(b[c] + table[a[c] - b[c] + 255]);
        }
    }
}

HRGN VWKBmpCreateRgn(TBitmap* Bitmap, TColor Colour)
{
    // A missing or empty bitmap gives no region.
    if (!Bitmap || Bitmap->Empty())
        return nullptr;
    TBitmap* work = Bitmap;
    std::unique_ptr<TBitmap> temp;
    std::uint8_t key[3] = {0, 0, 0};
    if (PixelSize(Bitmap) != 0) {
        // Colour is used as given and reordered into the pixel's blue, green, red byte order.
        const COLORREF c = COLORREF(Colour);
        key[0] = std::uint8_t(GetBValue(c));
        key[1] = std::uint8_t(GetGValue(c));
        key[2] = std::uint8_t(GetRValue(c));
    } else {
        // Other formats: a mask of the key colour (white where it is), whose
        // non-black pixels make the region.
        temp = std::make_unique<TBitmap>();
        temp->SetHandleType(bmDIB);
        temp->Assign(Bitmap);
        temp->Mask(Colour);
        // After the mask, conversion to pf24bit lets the walk below read 3-byte pixels.
        temp->SetPixelFormat(pf24bit);
        work = temp.get();
    }
    const int size = PixelSize(work);
    const int w = work->Width(), h = work->Height();
    HRGN result = nullptr;
    // Each run becomes a rectangle one pixel high. The first run creates result, later ones are
    // OR-ed into it, and each temporary part is deleted after combining.
    auto add = [&](int x1, int y, int x2) {
        if (!result) {
            result = CreateRectRgn(x1, y, x2, y + 1);
            return;
        }
        HRGN part = CreateRectRgn(x1, y, x2, y + 1);
        CombineRgn(result, result, part, RGN_OR);
        DeleteObject(part);
    };
    // A region half made is freed when the walk fails.
    TScopeExit undo([&] {
        if (result)
            DeleteObject(result);
    });
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = work->ScanLine(y);
        auto isKey = [&](int x) {
            const std::uint8_t* p = row + x * size;
            return p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
        };
        int x = 0;
        // Example: a row of width 6 with key pixels at x 0 and 3 adds runs [1,3) and [4,6).
        while (x < w) {
            while (x < w && isKey(x))
                ++x;
            if (x >= w)
                break;
            const int x1 = x;
            while (x < w && !isKey(x))
                ++x;
            add(x1, y, x);
        }
    }
    // Dismissed only after every row is walked, so the caller receives result (null if every pixel
    // matched the key) and takes ownership of it.
    undo.Dismiss();
    return result;
}

} // namespace widgets

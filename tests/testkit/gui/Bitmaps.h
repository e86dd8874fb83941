#pragma once
// The drawing tests' bitmaps: pictures to draw on or to feed a routine, and
// compact views of what was drawn to compare with what a test expects.

#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace testkit {

// Makes the bitmap w x h of the format, all white.
inline void MakeWhite(platform::TBitmap& b, int w, int h, platform::TPixelFormat f = platform::pf24bit)
{
    b.SetPixelFormat(f);
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(platform::clWhite);
    b.Canvas()->FillRect(platform::Rect(0, 0, w, h));
}

// A new 24-bit bitmap w x h filled with one colour.
inline std::unique_ptr<platform::TBitmap> SolidBitmap(int w, int h, platform::TColor colour)
{
    auto b = std::make_unique<platform::TBitmap>();
    b->SetPixelFormat(platform::pf24bit);
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(colour);
    b->Canvas()->FillRect(platform::Rect(0, 0, w, h));
    return b;
}

// A glyph strip of square cells, each a square of its colour on a fuchsia
// frame one pixel wide (so that the bottom-left pixel, the transparent
// colour, is fuchsia).
inline std::unique_ptr<platform::TBitmap> CellStrip(std::initializer_list<platform::TColor> cells, int size)
{
    auto b = SolidBitmap(size * int(cells.size()), size, platform::clFuchsia);
    int x = 0;
    for (platform::TColor c : cells) {
        b->Canvas()->Brush()->SetColor(c);
        b->Canvas()->FillRect(platform::Rect(x + 1, 1, x + size - 1, size - 1));
        x += size;
    }
    return b;
}

// A pixel of the bitmap itself (whatever origin its canvas has).
inline platform::COLORREF Px(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return platform::RGB(qRed(p), qGreen(p), qBlue(p));
}
inline platform::COLORREF Px(platform::TBitmap& b, int x, int y)
{
    return Px(b.ToImage(), x, y);
}

// The colours of a rectangle of the bitmap, row by row.
inline std::vector<platform::TColor> PixelsOf(platform::TBitmap& b, const platform::TRect& r)
{
    std::vector<platform::TColor> out;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            out.push_back(b.Canvas()->Pixel(x, y));
    return out;
}

// One line per row: '.' white, '#' black, 'o' anything else.
inline std::string Picture(platform::TBitmap& b)
{
    const QImage img = b.ToImage();
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const platform::COLORREF c = Px(img, x, y);
            s += c == 0xFFFFFF ? '.' : c == 0 ? '#' : 'o';
        }
        s += '\n';
    }
    return s;
}

// The box of the pixels that are not white; empty when all are.
inline platform::TRect InkBox(platform::TBitmap& b)
{
    const QImage img = b.ToImage();
    platform::TRect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Px(img, x, y) != 0xFFFFFF) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return platform::IsRectEmpty(r) ? platform::TRect{} : r;
}

} // namespace testkit

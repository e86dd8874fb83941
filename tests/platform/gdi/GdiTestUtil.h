#pragma once
// Small helpers for the drawing tests: a white bitmap to draw on and a
// compact view of which pixels differ from white.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gditest {

using namespace platform;

inline void MakeWhite(TBitmap& b, int w, int h, TPixelFormat f = pf24bit)
{
    b.SetPixelFormat(f);
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
}

// A pixel of the bitmap itself (whatever origin its canvas has).
inline COLORREF Px(const QImage& img, int x, int y)
{
    QRgb p = img.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
inline COLORREF Px(TBitmap& b, int x, int y)
{
    return Px(b.ToImage(), x, y);
}

// One line per row: '.' white, '#' black, 'o' anything else.
inline std::string Picture(TBitmap& b)
{
    const QImage img = b.ToImage();
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            COLORREF c = Px(img, x, y);
            s += c == 0xFFFFFF ? '.' : c == 0 ? '#' : 'o';
        }
        s += '\n';
    }
    return s;
}

// The box of the pixels that are not white; empty when all are.
inline TRect InkBox(TBitmap& b)
{
    const QImage img = b.ToImage();
    TRect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Px(img, x, y) != 0xFFFFFF) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return IsRectEmpty(r) ? TRect{} : r;
}

// A bitmap file with a 40-byte info header, made byte by byte: the colour
// table or the bit-field masks follow the header, then the pixel data,
// whose size is the header's image size.
struct BmpHeader {
    int Width = 1, Height = 1, Bits = 24;
    std::uint32_t Compression = 0, ColorsUsed = 0;
};
inline std::vector<std::uint8_t> BmpFile(const BmpHeader& h, const std::vector<std::uint8_t>& table,
                                         const std::vector<std::uint8_t>& pixels)
{
    std::vector<std::uint8_t> d(14 + 40, 0);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put(2, std::uint32_t(d.size() + table.size() + pixels.size()));
    put(10, std::uint32_t(d.size() + table.size()));
    put(14, 40);
    put(18, std::uint32_t(h.Width));
    put(22, std::uint32_t(h.Height));
    d[26] = 1;
    d[28] = std::uint8_t(h.Bits);
    put(30, h.Compression);
    put(34, std::uint32_t(pixels.size()));
    put(46, h.ColorsUsed);
    d.insert(d.end(), table.begin(), table.end());
    d.insert(d.end(), pixels.begin(), pixels.end());
    return d;
}

// Little-endian bytes of 32-bit values.
inline std::vector<std::uint8_t> Le32(std::initializer_list<std::uint32_t> values)
{
    std::vector<std::uint8_t> d;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            d.push_back(std::uint8_t(v >> (8 * i)));
    return d;
}

} // namespace gditest

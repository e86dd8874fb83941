#pragma once
// Small helpers for the drawing tests: a white bitmap to draw on and a
// compact view of which pixels differ from white.

#include "platform/gdi/Bitmap.h"

#include <string>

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

} // namespace gditest

#include "resources/bitmaps/CameraPictures.h"

#include "platform/gdi/Canvas.h"
#include "resources/bitmaps/PictureDrawing.h"

namespace resources {

using namespace platform;

namespace {

constexpr int kCamWidth = 112, kCamHeight = 96;
constexpr TColor kCamWhite = 0xFFFFFF, kCamBlack = 0x000000, kCamBody = 0xE8E8E8, kCamShade = 0xA0A0A0,
                 kCamDark = 0x404040, kCamGlass = 0x603010, kCamGlint = 0xF0D0A0, kCamLed = 0x00C000;

// A lens seen from the front: its ring, the glass and a glint.
void PaintLens(TCanvas* c, int cx, int cy, int r)
{
    PenAndBrush(c, kCamBlack, kCamDark);
    c->Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    const int g = r * 2 / 3;
    PenAndBrush(c, kCamBlack, kCamGlass);
    c->Ellipse(cx - g, cy - g, cx + g + 1, cy + g + 1);
    PenAndBrush(c, kCamGlint, kCamGlint);
    c->Ellipse(cx - g / 2, cy - g / 2, cx, cy);
}

} // namespace

// A compact camera on a short foot: a rounded front with a lens and a lamp.
void PaintCompactCamera(TBitmap* b)
{
    TCanvas* c = StartPicture(b, kCamWidth, kCamHeight, kCamWhite);
    PenAndBrush(c, kCamShade, kCamShade);
    c->Rectangle(50, 70, 62, 82);
    c->RoundRect(34, 80, 78, 88, 6, 6);
    PenAndBrush(c, kCamShade, kCamBody);
    c->RoundRect(28, 14, 84, 72, 18, 18);
    PaintLens(c, 56, 42, 16);
    PenAndBrush(c, kCamBlack, kCamLed);
    c->Ellipse(72, 20, 78, 26);
}

// A mini camera: a small flat box, a lens and a cable.
void PaintMiniCamera(TBitmap* b)
{
    TCanvas* c = StartPicture(b, kCamWidth, kCamHeight, kCamWhite);
    PenAndBrush(c, kCamDark, kCamDark);
    c->Polyline({Point(56, 66), Point(56, 80), Point(90, 80)});
    PenAndBrush(c, kCamShade, kCamBody);
    c->RoundRect(36, 26, 76, 68, 8, 8);
    PaintLens(c, 56, 44, 10);
    PenAndBrush(c, kCamBlack, kCamLed);
    c->Ellipse(66, 58, 71, 63);
}

// A box camera seen from the side on its bracket, the lens to the left.
void PaintBoxCamera(TBitmap* b)
{
    TCanvas* c = StartPicture(b, kCamWidth, kCamHeight, kCamWhite);
    PenAndBrush(c, kCamShade, kCamShade);
    c->Rectangle(62, 56, 70, 78);
    c->Rectangle(48, 76, 84, 84);
    PenAndBrush(c, kCamShade, kCamBody);
    c->Rectangle(30, 30, 96, 58);
    PenAndBrush(c, kCamBlack, kCamDark);
    c->Rectangle(12, 34, 32, 54);
    PenAndBrush(c, kCamBlack, kCamGlass);
    c->Rectangle(10, 36, 14, 52);
    PenAndBrush(c, kCamBlack, kCamLed);
    c->Ellipse(86, 34, 92, 40);
}

// A pan-tilt-zoom dome hanging from its ceiling mount.
void PaintDomeCamera(TBitmap* b)
{
    TCanvas* c = StartPicture(b, kCamWidth, kCamHeight, kCamWhite);
    PenAndBrush(c, kCamShade, kCamBody);
    c->Rectangle(24, 14, 88, 26);
    c->Rectangle(28, 26, 84, 40);
    PenAndBrush(c, kCamBlack, kCamDark);
    c->Chord(28, 12, 85, 70, 28, 40, 85, 40);
    PaintLens(c, 56, 54, 8);
    PenAndBrush(c, kCamShade, kCamShade);
    c->MoveTo(24, 14);
    c->LineTo(88, 14);
}

} // namespace resources

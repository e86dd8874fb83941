#pragma once
// The pictures of the galleries' cameras: a street scene as camera c sees
// it, its number in the corner, as the JPEG a camera answers.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Jpeg.h"

#include <cstdint>
#include <vector>

namespace shelltest {

inline std::vector<std::uint8_t> CameraScene(int c)
{
    using namespace platform;
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(320, 240);
    TCanvas* k = b.Canvas();
    k->Brush()->SetColor(TColor(0xE0B080 + 0x000800 * c));
    k->FillRect(Rect(0, 0, 320, 150));
    k->Brush()->SetColor(0x40A040);
    k->FillRect(Rect(0, 150, 320, 240));
    k->Pen()->SetColor(0);
    k->Brush()->SetColor(TColor(0x3050B0 + 0x100000 * c));
    k->Polygon({{40 + 20 * c, 90}, {110 + 20 * c, 40}, {180 + 20 * c, 90}});
    k->Brush()->SetColor(0xE8F4FF);
    k->Rectangle(55 + 20 * c, 90, 165 + 20 * c, 170);
    k->Brush()->SetColor(0x406080);
    k->Rectangle(100 + 20 * c, 125, 125 + 20 * c, 170);
    k->Brush()->SetStyle(TBrushStyle::bsClear);
    k->Font()->SetName("Arial");
    k->Font()->SetHeight(-16);
    k->Font()->SetColor(0xFFFFFF);
    k->TextOut(8, 8, AnsiString("CAM ") + char('0' + c));
    return EncodeJpeg(b, 85, false);
}

} // namespace shelltest

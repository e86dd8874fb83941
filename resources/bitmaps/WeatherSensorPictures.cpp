#include "resources/bitmaps/WeatherSensorPictures.h"

#include "platform/gdi/Canvas.h"
#include "resources/bitmaps/PictureDrawing.h"

namespace resources {

using namespace platform;

namespace {

constexpr int kSensorWidth = 78, kSensorHeight = 72;
constexpr TColor kSensorWhite = 0xFFFFFF, kSensorBlack = 0x000000, kSensorBody = 0xECECEC, kSensorShade = 0x909090,
                 kSensorDark = 0x404040, kSensorLcd = 0xA8C8B0, kSensorMetal = 0xC0C0C0, kSensorLed = 0x0000E0,
                 kSensorDome = 0xF0D8E8;

TCanvas* StartSensor(TBitmap* b)
{
    return StartPicture(b, kSensorWidth, kSensorHeight, kSensorWhite);
}

// A plastic case with rounded corners.
void PaintSensorCase(TCanvas* c, int l, int t, int r, int b)
{
    PenAndBrush(c, kSensorShade, kSensorBody);
    c->RoundRect(l, t, r, b, 10, 10);
}

// A display showing one line of text per entry, in dark figures.
void PaintSensorDisplay(TCanvas* c, int l, int t, int r, int b, std::initializer_list<const char*> lines)
{
    PenAndBrush(c, kSensorDark, kSensorLcd);
    c->Rectangle(l, t, r, b);
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(-10);
    c->Font()->SetStyle(TFontStyles{TFontStyle::fsBold});
    c->Font()->SetColor(kSensorDark);
    c->Brush()->SetStyle(bsClear);
    int y = t + 2;
    for (const char* line : lines) {
        c->TextOut(r - 3 - c->TextWidth(line), y, line);
        y += 11;
    }
    c->Brush()->SetStyle(bsSolid);
}

// Air slots across a case.
void PaintSensorVents(TCanvas* c, int l, int r, int top, int count)
{
    PenAndBrush(c, kSensorShade, kSensorShade);
    for (int i = 0; i < count; ++i) {
        c->MoveTo(l, top + 4 * i);
        c->LineTo(r, top + 4 * i);
    }
}

} // namespace

// A small wall-mounted thermometer: vented case and its lamp.
void PaintThermoSensor(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PaintSensorCase(c, 26, 8, 52, 64);
    PaintSensorVents(c, 31, 47, 30, 7);
    PenAndBrush(c, kSensorBlack, kSensorLed);
    c->Ellipse(36, 14, 42, 20);
}

// A thermo-hygrometer standing on a table, its display on the front.
void PaintThermoHygroDisplay(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PenAndBrush(c, kSensorShade, kSensorShade);
    c->Rectangle(28, 60, 50, 66);
    PaintSensorCase(c, 16, 8, 62, 62);
    PaintSensorDisplay(c, 22, 14, 56, 40, {"21.5", "45%"});
    PaintSensorVents(c, 24, 54, 46, 3);
}

// A thermo-hygrometer hanging from its ring, a small display below it.
void PaintThermoHygroHanging(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PenAndBrush(c, kSensorShade, kSensorWhite);
    c->Ellipse(33, 2, 45, 14);
    PaintSensorCase(c, 20, 10, 58, 66);
    PaintSensorVents(c, 26, 52, 18, 4);
    PaintSensorDisplay(c, 25, 38, 53, 54, {"18.2"});
}

// A thermo-hygrometer with a large two-line display.
void PaintThermoHygroTwoLines(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PaintSensorCase(c, 12, 6, 66, 66);
    PaintSensorDisplay(c, 18, 12, 60, 40, {"-3.4", "82%"});
    PaintSensorVents(c, 20, 58, 48, 3);
    PenAndBrush(c, kSensorBlack, kSensorLed);
    c->Ellipse(56, 44, 61, 49);
}

// A small case whose cable ends in a metal probe for water or soil.
void PaintWaterproofProbe(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PaintSensorCase(c, 6, 8, 34, 44);
    PaintSensorDisplay(c, 10, 14, 30, 28, {"12"});
    PenAndBrush(c, kSensorDark, kSensorDark);
    c->Polyline({Point(20, 44), Point(20, 58), Point(46, 58)});
    PenAndBrush(c, kSensorShade, kSensorMetal);
    c->Rectangle(46, 55, 72, 62);
    c->Ellipse(68, 55, 75, 62);
}

// An anemometer on its mast: three cups turning around the hub, and the
// vane that shows where the wind comes from.
void PaintAnemometer(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PenAndBrush(c, kSensorShade, kSensorMetal);
    c->Rectangle(37, 30, 41, 70);
    PenAndBrush(c, kSensorDark, kSensorDark);
    c->MoveTo(12, 18);
    c->LineTo(66, 18);
    c->MoveTo(39, 18);
    c->LineTo(39, 30);
    PenAndBrush(c, kSensorDark, kSensorBody);
    c->Ellipse(4, 12, 18, 26);
    c->Ellipse(60, 12, 74, 26);
    c->Ellipse(32, 4, 46, 18);
    PenAndBrush(c, kSensorShade, kSensorBody);
    c->Rectangle(30, 28, 48, 36);
    PenAndBrush(c, kSensorDark, kSensorMetal);
    c->Polygon({Point(48, 40), Point(70, 34), Point(70, 46)});
    c->MoveTo(41, 40);
    c->LineTo(48, 40);
}

// An ultraviolet sensor: its clear dome on a round base.
void PaintUvSensor(TBitmap* b)
{
    TCanvas* c = StartSensor(b);
    PaintSensorCase(c, 14, 40, 64, 62);
    PenAndBrush(c, kSensorShade, kSensorDome);
    c->Chord(22, 14, 57, 60, 57, 40, 22, 40);
    PenAndBrush(c, kSensorWhite, kSensorWhite);
    c->Ellipse(30, 22, 36, 28);
}

} // namespace resources

#include "resources/bitmaps/EnergyCurvePictures.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/SysUtils.h"
#include "resources/bitmaps/PictureDrawing.h"

#include <algorithm>
#include <string>

namespace resources {

using namespace platform;

namespace {

constexpr int kWidth = 160, kHeight = 110;
constexpr int kLastCurve = 7;
constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000, kSilver = 0xC0C0C0, kRed = 0x0000FF, kGrey = 0x808080;

// The scale: flow water 20-90 degrees, outdoors -30 to +20 degrees.
constexpr int kTop = 10, kBottom = 88, kLeft = 10, kRight = 140;
constexpr double kHottest = 90, kColdest = 20, kOutdoorLow = -30, kOutdoorHigh = 20;

int X(double outdoor)
{
    return kLeft + int((outdoor - kOutdoorLow) * (kRight - kLeft) / (kOutdoorHigh - kOutdoorLow) + 0.5);
}

int Y(double flow)
{
    return kTop + int((kHottest - flow) * (kBottom - kTop) / (kHottest - kColdest) + 0.5);
}

void Text(TCanvas* c, int x, int y, const char* text)
{
    c->TextOut(x, y, text);
}

// The scale's marks are measured, not guessed: a flow-water mark stands left
// of the axis, centred on its grid line, so that neither the curve nor the
// limiter's line (both right of the axis) runs over it; an outdoor mark is
// centred under its line.
constexpr double kFlowMarks[] = {30, 60, 90};

void FlowMark(TCanvas* c, double flow)
{
    const std::string text = std::to_string(int(flow));
    const TSize size = c->TextExtent(text.c_str());
    Text(c, std::max(0, kLeft - size.cx), Y(flow) - size.cy / 2, text.c_str());
}

void OutdoorMark(TCanvas* c, double outdoor, const char* text)
{
    Text(c, X(outdoor) - c->TextWidth(text) / 2, kBottom + 2, text);
}

void PaintAxes(TCanvas* c)
{
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(kSilver);
    for (double t : kFlowMarks) {
        c->MoveTo(kLeft + 1, Y(t));
        c->LineTo(kRight + 1, Y(t));
    }
    for (double e : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
        c->MoveTo(X(e), kTop);
        c->LineTo(X(e), kBottom);
    }
    c->Pen()->SetColor(kBlack);
    c->MoveTo(kLeft, kTop - 6);
    c->LineTo(kLeft, kBottom);
    c->LineTo(kRight + 12, kBottom);
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetName("MS Sans Serif");
    c->Font()->SetHeight(-9);
    c->Font()->SetColor(kGrey);
    for (double t : kFlowMarks)
        FlowMark(c, t);
    OutdoorMark(c, kOutdoorLow, "-30");
    OutdoorMark(c, 0, "0");
    OutdoorMark(c, kOutdoorHigh, "+20");
    c->Font()->SetColor(kBlack);
    Text(c, kLeft + 2, kBottom + 11, "Ext");
    Text(c, kLeft + 14, -1,
         "\xB0"
         "C Eau d\xE9part");
}

// Curve n: 20 degrees at +20 outdoors, steeper as n grows (45 degrees at -30
// for curve 1, 90 degrees at 0 for curve 7), held at 90 degrees below that.
void PaintCurve(TCanvas* c, int n)
{
    const double slope = 0.5 * n;
    const double top = kOutdoorHigh - (kHottest - kColdest) / slope; // where the curve reaches 90
    c->Pen()->SetColor(kRed);
    c->Pen()->SetWidth(2);
    const double start = std::max(kOutdoorLow, top);
    c->MoveTo(X(kOutdoorLow), Y(std::min(kHottest, kColdest + slope * (kOutdoorHigh - kOutdoorLow))));
    c->LineTo(X(start), Y(kColdest + slope * (kOutdoorHigh - start)));
    c->LineTo(X(kOutdoorHigh), Y(kColdest));
    c->Pen()->SetWidth(1);
    c->Font()->SetColor(kBlack);
    const std::string title = "Courbe N\xB0" + std::to_string(n);
    Text(c, 104, -1, title.c_str()); // above the scale, clear of every curve and line
}

void Paint(TBitmap* b, int curve)
{
    TCanvas* c = StartPicture(b, kWidth, kHeight, kWhite);
    PaintAxes(c);
    if (curve >= 1 && curve <= kLastCurve)
        PaintCurve(c, curve);
    b->SetPixelFormat(pf4bit);
}

} // namespace

bool LoadEnergyCurvePicture(TBitmap* Bitmap, const AnsiString& Name)
{
    if (!Bitmap)
        return false;
    if (SameText(Name, "IMG_ENERGIE_COURBE_AXES")) {
        Paint(Bitmap, 0);
        return true;
    }
    for (int n = 1; n <= kLastCurve; ++n)
        if (SameText(Name, "IMG_ENERGIE_COURBE_" + std::to_string(n))) {
            Paint(Bitmap, n);
            return true;
        }
    return false;
}

} // namespace resources

/*
 * Draws the supervision's state pictures from code instead of loading them from files. kPictures
 * pairs each picture name with a painter. LoadStatePicture finds the entry by name and hands its
 * painter to PaintKept together with the caller's bitmap. Each painter first sizes the bitmap
 * through Start, then calls Fill before each shape, so every shape takes the pen and brush set
 * just before it. StatePictureNames lists the same table in the same order, so a new entry is both
 * loadable and listed.
 */
#include "resources/bitmaps/StatePictures.h"

#include "resources/bitmaps/PictureDrawing.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace resources {

using namespace platform;

namespace {

// Blue is the high byte and red the low one (kRed is 0x0000FF, kBlue 0xFF0000), so a new colour
// must be written in that order.
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0, kRed = 0x0000FF,
                 kDarkRed = 0x000090, kBlue = 0xFF0000, kNavy = 0x800000, kGreen = 0x00B000, kDarkGreen = 0x006000,
                 kYellow = 0x00FFFF, kOrange = 0x0080FF, kAqua = 0xFFFF00, kIce = 0xFFE0A0, kBrown = 0x204080,
                 kSky = 0xF0CAA6;

// These two wrappers only keep the painters short; the size and colours are passed on unchanged.
TCanvas* Start(TBitmap* b, int w, int h)
{
    return StartPicture(b, w, h);
}

void Fill(TCanvas* c, TColor pen, TColor brush)
{
    PenAndBrush(c, pen, brush);
}

// A round lamp: red when on, blue when off, unlit grey.
void PaintLed(TBitmap* b, TColor colour)
{
    TCanvas* c = Start(b, 13, 13);
    Fill(c, kBlack, colour);
    c->Ellipse(1, 1, 12, 12);
    // Silver is the unlit lamp and gets no glint; any other colour gets the white highlight in its
    // upper left.
    if (colour != kSilver) {
        Fill(c, kWhite, kWhite);
        c->Rectangle(4, 3, 6, 5); // the glint
    }
}

// A thermometer whose column tells the regulation level.
enum class Therm { Absence, Presence, Comfort, FrostFree, AntiWaste };
void PaintThermometer(TBitmap* b, Therm kind)
{
    TCanvas* c = Start(b, 24, 24);
    const TColor colour = kind == Therm::Absence     ? kBlue
                          : kind == Therm::Presence  ? kOrange
                          : kind == Therm::Comfort   ? kRed
                          : kind == Therm::FrostFree ? kIce
                                                     : kAqua;
    // A lower top gives a taller column, since the column ends at 17: Comfort starts at 4,
    // Presence at 8 and Absence at 12, while FrostFree and AntiWaste share 14, a 3-pixel stub.
    const int top = kind == Therm::Absence ? 12 : kind == Therm::Presence ? 8 : kind == Therm::Comfort ? 4 : 14;
    Fill(c, kBlack, kWhite);
    c->Rectangle(5, 1, 11, 18); // the tube
    Fill(c, kBlack, colour);
    // The bulb is drawn after the tube, so it covers the tube's lower end (the tube reaches 18,
    // the bulb starts at 15).
    c->Ellipse(3, 15, 13, 24); // the bulb
    Fill(c, colour, colour);
    // Pen and brush are both the column colour, so the column has no outline, and it runs down
    // into the bulb.
    c->Rectangle(7, top, 9, 17);
    Fill(c, kBlack, kBlack);
    // y takes 4, 9 and 14, which gives three ticks.
    for (int y = 4; y <= 14; y += 5)
        c->Rectangle(11, y, 13, y + 1); // the scale
    if (kind == Therm::FrostFree) {     // a snowflake
        Fill(c, kNavy, kNavy);
        c->MoveTo(18, 5), c->LineTo(18, 16);
        c->MoveTo(13, 10), c->LineTo(24, 10);
        c->MoveTo(14, 6), c->LineTo(23, 15);
        c->MoveTo(14, 15), c->LineTo(23, 6);
    } else if (kind == Therm::AntiWaste) { // an open window
        Fill(c, kNavy, kSky);
        c->Rectangle(14, 4, 23, 16);
        c->MoveTo(18, 4), c->LineTo(18, 16);
        c->MoveTo(14, 10), c->LineTo(23, 10);
    } else {
        c->Font()->SetName("Arial");
        c->Font()->SetHeight(-9);
        c->Font()->SetStyle(TFontStyles{TFontStyle::fsBold});
        c->Font()->SetColor(kBlack);
        // A clear brush lets the letter be drawn without a filled box that would hide the picture
        // behind it.
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        // This branch is reached only for Absence, Presence and Comfort, so the last choice, "C",
        // is Comfort.
        c->TextOut(15, 2, kind == Therm::Absence ? "A" : kind == Therm::Presence ? "P" : "C");
    }
}

// A water heater's tank with its flame lit or out.
void PaintWaterHeater(TBitmap* b, bool on)
{
    TCanvas* c = Start(b, 32, 32);
    Fill(c, kBlack, kWhite);
    c->RoundRect(6, 1, 26, 27, 8, 8);
    Fill(c, kBlack, kSilver);
    c->Rectangle(12, 27, 20, 31);
    // The flame outline is always grey; only its fill shows the state, red when lit and silver
    // when out.
    Fill(c, kGrey, on ? kRed : kSilver);
    c->Polygon({{16, 8}, {21, 16}, {20, 21}, {16, 23}, {12, 21}, {11, 16}});
    if (on) {
        Fill(c, kOrange, kYellow);
        c->Polygon({{16, 14}, {18, 18}, {16, 21}, {14, 18}});
    }
}

// A switch: lever up and green when on, down and grey when off.
void PaintSwitch(TBitmap* b, bool on)
{
    TCanvas* c = Start(b, 32, 32);
    Fill(c, kBlack, kWhite);
    c->RoundRect(6, 2, 26, 30, 6, 6);
    Fill(c, kBlack, on ? kGreen : kSilver);
    c->Rectangle(11, 6, 21, 26);
    Fill(c, kBlack, on ? kDarkGreen : kGrey);
    // The lever fills the upper half of the slot drawn just above when on, and the lower half when
    // off.
    if (on)
        c->Rectangle(12, 7, 20, 15);
    else
        c->Rectangle(12, 17, 20, 25);
}

// A bulb, lit with its rays or dark.
void PaintLamp(TBitmap* b, bool on)
{
    TCanvas* c = Start(b, 32, 32);
    Fill(c, kBlack, on ? kYellow : kSilver);
    c->Ellipse(8, 3, 24, 20);
    Fill(c, kBlack, kGrey);
    c->Rectangle(12, 19, 20, 27);
    c->MoveTo(12, 22), c->LineTo(20, 22);
    c->MoveTo(12, 24), c->LineTo(20, 24);
    // Rays are lines, so only the orange pen matters here.
    if (on) {
        Fill(c, kOrange, kOrange);
        c->MoveTo(16, 0), c->LineTo(16, 2);
        c->MoveTo(3, 11), c->LineTo(7, 11);
        c->MoveTo(25, 11), c->LineTo(29, 11);
        c->MoveTo(5, 3), c->LineTo(8, 6);
        c->MoveTo(27, 3), c->LineTo(24, 6);
    }
}

// A window behind a shutter: rolled up (sky showing) or down (slats).
void PaintShutter(TBitmap* b, bool up)
{
    TCanvas* c = Start(b, 32, 32);
    Fill(c, kBlack, kSky);
    c->Rectangle(3, 3, 29, 30);
    Fill(c, kBlack, kSilver);
    c->Rectangle(2, 1, 30, 6); // the box
    // Rolled up, the shutter is a 3-pixel band under the box; rolled down, it reaches the sill.
    const int bottom = up ? 9 : 29;
    Fill(c, kGrey, kBrown);
    c->Rectangle(4, 6, 28, bottom);
    Fill(c, kBlack, kBlack);
    // Slats are 3 pixels apart from y=8 while above the bottom: rolled up gives one line at 8,
    // rolled down gives seven, from 8 to 26.
    for (int y = 8; y < bottom; y += 3) {
        c->MoveTo(4, y);
        c->LineTo(28, y);
    }
}

// A loop's state: a ring closed (green) or open (red), crossed when the
// loop is ejected; grey when the loop is not watched; a flash for a
// short-circuited tamper circuit.
enum class Loop { None, Closed, Open, EjectClosed, EjectOpen, Short };
void PaintLoop(TBitmap* b, Loop kind, int size)
{
    TCanvas* c = Start(b, size, size);
    const int m = size - 1;
    // None and Short return early, so the ring code below handles only Closed, Open and the two
    // Eject kinds.
    switch (kind) {
    case Loop::None:
        Fill(c, kGrey, kSilver);
        c->Ellipse(1, 1, m, m);
        return;
    case Loop::Short:
        Fill(c, kBlack, kYellow);
        c->Ellipse(1, 1, m, m);
        Fill(c, kDarkRed, kDarkRed);
        // The bolt's points are in sixteenths of the size so that it fits both the 16 and 12 pixel
        // loops; at 16 it runs from (9,2) down to (7,14).
        c->Polygon({{size * 9 / 16, 2},
                    {size * 4 / 16, size * 9 / 16},
                    {size * 8 / 16, size * 9 / 16},
                    {size * 7 / 16, m - 1},
                    {size * 12 / 16, size * 7 / 16},
                    {size * 8 / 16, size * 7 / 16}});
        return;
    default: break;
    }
    // Open and EjectOpen are red; Closed and EjectClosed are green.
    const bool open = kind == Loop::Open || kind == Loop::EjectOpen;
    Fill(c, kBlack, open ? kRed : kGreen);
    c->Ellipse(1, 1, m, m);
    if (kind == Loop::EjectClosed || kind == Loop::EjectOpen) {
        c->Pen()->SetColor(kWhite);
        c->Pen()->SetWidth(2);
        // At size 16 the first stroke goes from (4,4) to (12,12) and the second from (11,4) to
        // (3,12).
        c->MoveTo(size / 4, size / 4), c->LineTo(m - size / 4 + 1, m - size / 4 + 1);
        c->MoveTo(m - size / 4, size / 4), c->LineTo(size / 4 - 1, m - size / 4 + 1);
        // Only the width is reset; the pen stays white after this call.
        c->Pen()->SetWidth(1);
    }
}

// A door with its strike: ajar and green when open, shut when not.
void PaintStrike(TBitmap* b, bool open, int size)
{
    TCanvas* c = Start(b, size, size);
    const int m = size - 1;
    Fill(c, kBlack, kSilver);
    c->Rectangle(2, 1, m - 1, m); // the frame
    if (open) {
        Fill(c, kBlack, kGreen);
        // At size 24 the leaf's corners are (3,2), (15,4), (15,19) and (3,22); its far edge is
        // shorter than the hinge edge.
        c->Polygon({{3, 2}, {m - size / 3, size / 6}, {m - size / 3, m - size / 6}, {3, m - 1}});
    } else {
        Fill(c, kBlack, kBrown);
        c->Rectangle(3, 2, m - 2, m - 1);
        Fill(c, kBlack, kYellow);
        // At size 24 the latch spans (15,11) to (20,14), on the side away from the hinge.
        c->Rectangle(m - size / 3, size / 2 - 1, m - 3, size / 2 + 2); // the latch
    }
}

// An arrow from the centre toward sector s (0 North, clockwise by 45 degrees).
void PaintWind(TBitmap* b, int sector)
{
    TCanvas* c = Start(b, 30, 30);
    // Each sector turns by 45 degrees. dy is the negated cosine because screen y grows downward,
    // so sector 0 points up and sector 2 points right.
    const double a = sector * M_PI / 4;
    const double dx = std::sin(a), dy = -std::cos(a);
    // at() maps distances along and across the arrow, measured from (15,15), to pixels. For sector
    // 0 the tip at(13,0) is (15,2) and the wings are (9,12) and (21,12). lround keeps axis-aligned
    // arrows on whole pixels despite the tiny non-zero sine and cosine.
    const auto at = [&](double along, double across) {
        return TPoint{static_cast<int>(std::lround(15 + along * dx - across * dy)),
                      static_cast<int>(std::lround(15 + along * dy + across * dx))};
    };
    c->Pen()->SetColor(kNavy);
    c->Pen()->SetWidth(3);
    // The shaft ends at 6, past the head's base at 3, and the head is drawn after it, so the thick
    // end is hidden under the head.
    const TPoint tail = at(-11, 0), head = at(6, 0);
    c->MoveTo(tail.X, tail.Y);
    c->LineTo(head.X, head.Y);
    c->Pen()->SetWidth(1);
    Fill(c, kNavy, kRed);
    c->Polygon({at(13, 0), at(3, -6), at(3, 6)});
}

// Captureless lambdas convert to the plain function pointer in Paint, which lets the table be a
// constant array.
struct Picture {
    const char* Name;
    void (*Paint)(TBitmap*);
};

// The table order is the order StatePictureNames returns, and the search stops at the first match,
// so a duplicate name would hide the later entry. Supervised loops are drawn at 16 pixels and the
// others at 12; supervised strikes at 24 and the others at 16.
const Picture kPictures[] = {
    {"IMG_LED_ON", [](TBitmap* b) { PaintLed(b, kRed); }},
    {"IMG_LED_OFF", [](TBitmap* b) { PaintLed(b, kBlue); }},
    {"IMG_LED_INV", [](TBitmap* b) { PaintLed(b, kSilver); }},
    {"IMG_THERM_ABS", [](TBitmap* b) { PaintThermometer(b, Therm::Absence); }},
    {"IMG_THERM_PRE", [](TBitmap* b) { PaintThermometer(b, Therm::Presence); }},
    {"IMG_THERM_CONF", [](TBitmap* b) { PaintThermometer(b, Therm::Comfort); }},
    {"IMG_THERM_HG", [](TBitmap* b) { PaintThermometer(b, Therm::FrostFree); }},
    {"IMG_THERM_ANTI_GASPI", [](TBitmap* b) { PaintThermometer(b, Therm::AntiWaste); }},
    {"IMG_ECS_ON", [](TBitmap* b) { PaintWaterHeater(b, true); }},
    {"IMG_ECS_OFF", [](TBitmap* b) { PaintWaterHeater(b, false); }},
    {"IMG_ON", [](TBitmap* b) { PaintSwitch(b, true); }},
    {"IMG_OFF", [](TBitmap* b) { PaintSwitch(b, false); }},
    {"IMG_LAMPE_ON", [](TBitmap* b) { PaintLamp(b, true); }},
    {"IMG_LAMPE_OFF", [](TBitmap* b) { PaintLamp(b, false); }},
    {"IMG_PERSIENNE_ON", [](TBitmap* b) { PaintShutter(b, true); }},
    {"IMG_PERSIENNE_OFF", [](TBitmap* b) { PaintShutter(b, false); }},
    {"IMG_BC_SURV_NON", [](TBitmap* b) { PaintLoop(b, Loop::None, 16); }},
    {"IMG_BC_SURV_OFF", [](TBitmap* b) { PaintLoop(b, Loop::Closed, 16); }},
    {"IMG_BC_SURV_ON", [](TBitmap* b) { PaintLoop(b, Loop::Open, 16); }},
    {"IMG_BC_SURV_EJECT_OFF", [](TBitmap* b) { PaintLoop(b, Loop::EjectClosed, 16); }},
    {"IMG_BC_SURV_EJECT_ON", [](TBitmap* b) { PaintLoop(b, Loop::EjectOpen, 16); }},
    {"IMG_BC_SURV_AP_CC", [](TBitmap* b) { PaintLoop(b, Loop::Short, 16); }},
    {"IMG_BC_NON", [](TBitmap* b) { PaintLoop(b, Loop::None, 12); }},
    {"IMG_BC_OFF", [](TBitmap* b) { PaintLoop(b, Loop::Closed, 12); }},
    {"IMG_BC_ON", [](TBitmap* b) { PaintLoop(b, Loop::Open, 12); }},
    {"IMG_BC_EJECT_OFF", [](TBitmap* b) { PaintLoop(b, Loop::EjectClosed, 12); }},
    {"IMG_BC_EJECT_ON", [](TBitmap* b) { PaintLoop(b, Loop::EjectOpen, 12); }},
    {"IMG_BC_AP_CC", [](TBitmap* b) { PaintLoop(b, Loop::Short, 12); }},
    {"IMG_GACHE_SURV_ON", [](TBitmap* b) { PaintStrike(b, true, 24); }},
    {"IMG_GACHE_SURV_OFF", [](TBitmap* b) { PaintStrike(b, false, 24); }},
    {"IMG_GACHE_ON", [](TBitmap* b) { PaintStrike(b, true, 16); }},
    {"IMG_GACHE_OFF", [](TBitmap* b) { PaintStrike(b, false, 16); }},
    {"IMG_GRP_EN_SURV", [](TBitmap* b) { PaintPadlock(b, true, false); }},
    {"IMG_GRP_HORS_SURV", [](TBitmap* b) { PaintPadlock(b, false, false); }},
    {"IMG_VENT_NORD", [](TBitmap* b) { PaintWind(b, 0); }},
    {"IMG_VENT_NORDEST", [](TBitmap* b) { PaintWind(b, 1); }},
    {"IMG_VENT_EST", [](TBitmap* b) { PaintWind(b, 2); }},
    {"IMG_VENT_SUDEST", [](TBitmap* b) { PaintWind(b, 3); }},
    {"IMG_VENT_SUD", [](TBitmap* b) { PaintWind(b, 4); }},
    {"IMG_VENT_SUDOUEST", [](TBitmap* b) { PaintWind(b, 5); }},
    {"IMG_VENT_OUEST", [](TBitmap* b) { PaintWind(b, 6); }},
    {"IMG_VENT_NORDOUEST", [](TBitmap* b) { PaintWind(b, 7); }},
};

} // namespace

bool LoadStatePicture(TBitmap* Bitmap, const AnsiString& Name)
{
    // A null bitmap fails before any search.
    if (!Bitmap)
        return false;
    for (const Picture& p : kPictures)
        if (SameText(Name, p.Name)) {
            // The bitmap is touched only once a name matches, so an unknown name leaves it as it
            // was.
            PaintKept(p.Paint, Bitmap);
            return true;
        }
    return false;
}

std::vector<const char*> StatePictureNames()
{
    // The names come out in table order.
    std::vector<const char*> names;
    for (const Picture& p : kPictures)
        names.push_back(p.Name);
    return names;
}

} // namespace resources

/*
 * Draws each photo-screen icon from code when it is asked for by name. A table pairs every name
 * with a small painter, and LoadPhotoScreenPicture finds the entry by case-insensitive name and
 * hands its painter to PaintKept, which draws it once and copies the kept result afterwards.
 * Nearly every painter starts with Badge, which sizes a 36 x 36 bitmap through StartPicture and
 * lays a framed white rounded square. It then draws the state's shapes over that square with
 * PenAndBrush and the colour constants below. Text switches the brush to clear, and each painter
 * that calls it does so as its last step.
 */
#include "resources/bitmaps/PhotoScreenPictures.h"

#include "resources/bitmaps/PictureDrawing.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace resources {

using namespace platform;

// A namespace of their own: the unity build puts the picture units together.
namespace photopictures {

// Side of every badge picture, and the frame the shapes' coordinates are set in; Sun, for one,
// turns its rays about the centre (18, 18).
constexpr int kSize = 36;
// Colours are laid out as 0x00BBGGRR, which is why kRed is 0x0000FF and kBlue 0xFF0000; the mixed
// shades such as kSky, kIce and kBrown follow the same byte order.
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0, kRed = 0x0000FF,
                 kDarkRed = 0x000090, kBlue = 0xFF0000, kNavy = 0x800000, kGreen = 0x00B000, kYellow = 0x00FFFF,
                 kOrange = 0x0080FF, kAqua = 0xFFFF00, kIce = 0xFFE0A0, kBrown = 0x204080, kSky = 0xF0CAA6,
                 kPurple = 0x800080;

// Every icon stands on a white disc with a frame, so that it reads on any photograph.
TCanvas* Badge(TBitmap* b, TColor frame = kGrey)
{
    // The rounded square covers the whole picture, so only the corners cut off by its 10-pixel
    // rounding keep StartPicture's olive background, the transparent colour.
    TCanvas* c = StartPicture(b, kSize, kSize);
    PenAndBrush(c, frame, kWhite);
    c->RoundRect(0, 0, kSize, kSize, 10, 10);
    return c;
}

// A negative height sets the character height in pixels rather than the cell height, as with
// Windows fonts; callers pass -8 to -11 to fit the 36-pixel badge.
void Text(TCanvas* c, int x, int y, const char* text, TColor colour, int height = -10)
{
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(height);
    c->Font()->SetStyle(TFontStyles{TFontStyle::fsBold});
    c->Font()->SetColor(colour);
    // A clear brush lets the text sit on the shapes beneath it without a box of the brush colour;
    // the style stays set on the canvas afterwards.
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->TextOut(x, y, text);
}

// A window with a sky pane, a silver box on top and a brown slatted curtain. Raised stops the
// curtain at y 12, lowered at y 30, so raised leaves most of the sky showing.
void Shutter(TBitmap* b, bool raised)
{
    TCanvas* c = Badge(b);
    PenAndBrush(c, kBlack, kSky);
    c->Rectangle(6, 6, 30, 31);
    PenAndBrush(c, kBlack, kSilver);
    c->Rectangle(5, 4, 31, 9);
    const int bottom = raised ? 12 : 30;
    PenAndBrush(c, kGrey, kBrown);
    c->Rectangle(7, 9, 29, bottom);
    // Slats every 3 pixels in the grey pen. Raised (bottom 12) gives the single slat at y 11;
    // lowered (bottom 30) gives seven, at y 11, 14, ... 29.
    for (int y = 11; y < bottom; y += 3)
        c->MoveTo(7, y), c->LineTo(29, y);
}

void Lamp(TBitmap* b, bool on)
{
    TCanvas* c = Badge(b);
    // The bulb is yellow when on and silver when off; only the on state adds the orange rays
    // below.
    PenAndBrush(c, kBlack, on ? kYellow : kSilver);
    c->Ellipse(10, 5, 26, 22);
    PenAndBrush(c, kBlack, kGrey);
    c->Rectangle(14, 21, 22, 29);
    if (on) {
        // The rays are plain lines, so only the pen colour matters here; two strokes run level at
        // each side and two slant above the bulb.
        PenAndBrush(c, kOrange, kOrange);
        c->MoveTo(4, 13), c->LineTo(8, 13);
        c->MoveTo(28, 13), c->LineTo(32, 13);
        c->MoveTo(6, 4), c->LineTo(9, 7);
        c->MoveTo(30, 4), c->LineTo(27, 7);
    }
}

enum class Loop { Closed, EjectOpen, Open, EjectClosed, None, Short };
void LoopState(TBitmap* b, Loop kind)
{
    TCanvas* c = Badge(b);
    // None is silver and Short yellow; Open and EjectOpen are red; Closed and EjectClosed fall
    // through to green.
    const TColor fill = kind == Loop::None                              ? kSilver
                        : kind == Loop::Short                           ? kYellow
                        : kind == Loop::Open || kind == Loop::EjectOpen ? kRed
                                                                        : kGreen;
    PenAndBrush(c, kBlack, fill);
    c->Ellipse(6, 6, 30, 30);
    // Both eject states get a thick white cross over the disc; the pen width is put back to 1
    // after the cross.
    if (kind == Loop::EjectOpen || kind == Loop::EjectClosed) {
        c->Pen()->SetColor(kWhite);
        c->Pen()->SetWidth(3);
        c->MoveTo(11, 11), c->LineTo(25, 25);
        c->MoveTo(25, 11), c->LineTo(11, 25);
        c->Pen()->SetWidth(1);
    } else if (kind == Loop::Short) {
        PenAndBrush(c, kDarkRed, kDarkRed);
        // The short-circuit state draws a dark red lightning bolt on its yellow disc.
        c->Polygon({{20, 8}, {12, 19}, {18, 19}, {15, 28}, {24, 16}, {18, 16}});
    }
}

// A silver door frame. Open shows a green wedge, the door swung away; closed fills the frame with
// a brown door and a yellow handle.
void Strike(TBitmap* b, bool open)
{
    TCanvas* c = Badge(b);
    PenAndBrush(c, kBlack, kSilver);
    c->Rectangle(7, 4, 29, 32);
    if (open) {
        PenAndBrush(c, kBlack, kGreen);
        c->Polygon({{8, 5}, {21, 8}, {21, 28}, {8, 31}});
    } else {
        PenAndBrush(c, kBlack, kBrown);
        c->Rectangle(8, 5, 28, 31);
        PenAndBrush(c, kBlack, kYellow);
        c->Rectangle(22, 16, 27, 20);
    }
}

void WaterHeater(TBitmap* b, bool on)
{
    TCanvas* c = Badge(b);
    PenAndBrush(c, kBlack, kWhite);
    c->RoundRect(9, 3, 27, 30, 8, 8);
    // A flame shape inside the white tank, red when on and silver when off; the on state adds a
    // yellow core.
    PenAndBrush(c, kGrey, on ? kRed : kSilver);
    c->Polygon({{18, 10}, {23, 18}, {22, 23}, {18, 25}, {14, 23}, {13, 18}});
    if (on) {
        PenAndBrush(c, kOrange, kYellow);
        c->Polygon({{18, 16}, {20, 20}, {18, 23}, {16, 20}});
    }
}

void Socket(TBitmap* b, bool on)
{
    TCanvas* c = Badge(b);
    // The disc is green when on and silver when off, with two black pin holes; the caption is
    // white on green and black on silver.
    PenAndBrush(c, kBlack, on ? kGreen : kSilver);
    c->Ellipse(6, 6, 30, 30);
    PenAndBrush(c, kBlack, kBlack);
    c->Ellipse(11, 16, 15, 20);
    c->Ellipse(21, 16, 25, 20);
    Text(c, 10, 22, on ? "ON" : "OFF", on ? kWhite : kBlack, -8);
}

void Group(TBitmap* b, bool armed, bool pending)
{
    // A pending request frames the badge in orange rather than grey and adds the clock drawn at
    // the end.
    TCanvas* c = Badge(b, pending ? kOrange : kGrey);
    PenAndBrush(c, kBlack, kWhite);
    c->Pen()->SetWidth(3);
    c->Pen()->SetColor(armed ? kDarkRed : kGreen);
    // Arc runs counter-clockwise from the start point (25, 12) to the end point (11, 12) of its 14
    // x 16 box, which draws the box's top half as the padlock's shackle.
    c->Arc(11, 4, 25, 20, 25, 12, 11, 12);
    c->Pen()->SetWidth(1);
    PenAndBrush(c, kBlack, armed ? kRed : kGreen);
    c->Rectangle(8, 14, 28, 31);
    if (pending) {
        PenAndBrush(c, kBlack, kYellow);
        c->Ellipse(20, 20, 33, 33);
        c->MoveTo(26, 22), c->LineTo(26, 27), c->LineTo(30, 27);
    }
}

void Led(TBitmap* b, TColor colour)
{
    TCanvas* c = Badge(b);
    PenAndBrush(c, kBlack, colour);
    c->Ellipse(10, 10, 26, 26);
    // Silver is the inactive LED (IMG_PP_LED_INV) and gets no shine; any other colour gets a small
    // white highlight.
    if (colour != kSilver) {
        PenAndBrush(c, kWhite, kWhite);
        c->Rectangle(14, 13, 17, 16);
    }
}

enum class Therm { Comfort, FrostFree, Absence, Presence, AntiWaste, Outdoor };
void Thermometer(TBitmap* b, Therm kind)
{
    TCanvas* c = Badge(b);
    // One colour per kind; AntiWaste is the case that falls through to aqua.
    const TColor colour = kind == Therm::Absence     ? kBlue
                          : kind == Therm::Presence  ? kOrange
                          : kind == Therm::Comfort   ? kRed
                          : kind == Therm::FrostFree ? kIce
                          : kind == Therm::Outdoor   ? kPurple
                                                     : kAqua;
    PenAndBrush(c, kBlack, kWhite);
    c->Rectangle(8, 4, 14, 24);
    PenAndBrush(c, kBlack, colour);
    c->Ellipse(6, 21, 16, 31);
    PenAndBrush(c, colour, colour);
    c->Rectangle(10, 10, 12, 23);
    // The caption beside the tube follows the same kinds: "A", "P", "C", "HG", "Ext", and "AG" for
    // AntiWaste.
    const char* letter = kind == Therm::Absence     ? "A"
                         : kind == Therm::Presence  ? "P"
                         : kind == Therm::Comfort   ? "C"
                         : kind == Therm::FrostFree ? "HG"
                         : kind == Therm::Outdoor   ? "Ext"
                                                    : "AG";
    Text(c, 17, 10, letter, kBlack, -9);
}

void Sun(TBitmap* b, int level)
{
    TCanvas* c = Badge(b);
    // The table passes levels 0, 1 and 2. Level 0 is a silver sun with no number, 1 an orange sun
    // with "1", and 2 a yellow sun with "2".
    const TColor colour = level == 0 ? kSilver : level == 1 ? kOrange : kYellow;
    PenAndBrush(c, kOrange, colour);
    c->Ellipse(11, 11, 25, 25);
    // Eight rays every 45 degrees, from radius 9 to radius 14 about (18, 18). For k 0 the ray runs
    // from (27, 18) to (32, 18). For k 1, 9 cos 45° rounds to 6 and 14 cos 45° to 10, giving (24,
    // 24) to (28, 28).
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        c->MoveTo(18 + int(std::lround(9 * std::cos(a))), 18 + int(std::lround(9 * std::sin(a))));
        c->LineTo(18 + int(std::lround(14 * std::cos(a))), 18 + int(std::lround(14 * std::sin(a))));
    }
    if (level > 0)
        Text(c, 15, 12, level == 1 ? "1" : "2", kBlack, -9);
}

void Scenario(TBitmap* b, bool ready)
{
    TCanvas* c = Badge(b);
    // A white play triangle on a disc that is green when ready and silver otherwise.
    PenAndBrush(c, kBlack, ready ? kGreen : kSilver);
    c->Ellipse(4, 4, 32, 32);
    PenAndBrush(c, kWhite, kWhite);
    c->Polygon({{13, 10}, {26, 18}, {13, 26}});
}

void Uv(TBitmap* b, bool high)
{
    TCanvas* c = Badge(b);
    // The high level is a purple disc with a white caption; the low level is a yellow disc with a
    // black caption.
    PenAndBrush(c, kBlack, high ? kPurple : kYellow);
    c->Ellipse(5, 5, 31, 31);
    Text(c, 10, 11, "UV", high ? kWhite : kBlack, -11);
}

void Anemometer(TBitmap* b, bool north)
{
    TCanvas* c = Badge(b);
    // A navy mast under two sky-coloured cups joined by a bar, with N or S in red above them.
    PenAndBrush(c, kBlack, kNavy);
    c->Rectangle(17, 14, 19, 31);
    PenAndBrush(c, kBlack, kSky);
    c->Ellipse(4, 6, 14, 14);
    c->Ellipse(22, 6, 32, 14);
    c->MoveTo(9, 10), c->LineTo(27, 10);
    Text(c, 13, 0, north ? "N" : "S", kRed, -9);
}

// A plain 40 x 30 red block with a dark red border, drawn without a badge. The rectangle covers
// the whole bitmap, so no transparent olive pixel is left.
void Red(TBitmap* b)
{
    TCanvas* c = StartPicture(b, 40, 30);
    PenAndBrush(c, kDarkRed, kRed);
    c->Rectangle(0, 0, 40, 30);
}

// PaintKept keys its kept copies by Paint, so each distinct drawing needs a function of its own.
// The captureless lambdas in the table convert to such pointers, one per entry.
struct Picture {
    const char* Name;
    void (*Paint)(TBitmap*);
};

// Lookup takes the first entry whose name matches, so each name appears once;
// PhotoScreenPictureNames lists the entries in this order.
const Picture kPictures[] = {
    {"IMG_PP_PERSIENNE_OFF", [](TBitmap* b) { Shutter(b, false); }},
    {"IMG_PP_PERSIENNE_ON", [](TBitmap* b) { Shutter(b, true); }},
    {"IMG_PP_LAMPE_OFF", [](TBitmap* b) { Lamp(b, false); }},
    {"IMG_PP_LAMPE_ON", [](TBitmap* b) { Lamp(b, true); }},
    {"IMG_PP_BC_OFF", [](TBitmap* b) { LoopState(b, Loop::Closed); }},
    {"IMG_PP_BC_EJECT_ON", [](TBitmap* b) { LoopState(b, Loop::EjectOpen); }},
    {"IMG_PP_BC_ON", [](TBitmap* b) { LoopState(b, Loop::Open); }},
    {"IMG_PP_BC_EJECT_OFF", [](TBitmap* b) { LoopState(b, Loop::EjectClosed); }},
    {"IMG_PP_BC_NON", [](TBitmap* b) { LoopState(b, Loop::None); }},
    {"IMG_PP_BC_CC", [](TBitmap* b) { LoopState(b, Loop::Short); }},
    {"IMG_PP_GACHE_OFF", [](TBitmap* b) { Strike(b, false); }},
    {"IMG_PP_GACHE_ON", [](TBitmap* b) { Strike(b, true); }},
    {"IMG_PP_ECS_OFF", [](TBitmap* b) { WaterHeater(b, false); }},
    {"IMG_PP_ECS_ON", [](TBitmap* b) { WaterHeater(b, true); }},
    {"IMG_PP_OFF", [](TBitmap* b) { Socket(b, false); }},
    {"IMG_PP_ON", [](TBitmap* b) { Socket(b, true); }},
    {"IMG_PP_GRP_EN_SURV", [](TBitmap* b) { Group(b, true, false); }},
    {"IMG_PP_GRP_HORS_SURV", [](TBitmap* b) { Group(b, false, false); }},
    {"IMG_PP_GRP_EN_SURV_BIS", [](TBitmap* b) { Group(b, true, true); }},
    {"IMG_PP_GRP_HORS_SURV_BIS", [](TBitmap* b) { Group(b, false, true); }},
    {"IMG_PP_LED_INV", [](TBitmap* b) { Led(b, kSilver); }},
    {"IMG_PP_LED_ON", [](TBitmap* b) { Led(b, kRed); }},
    {"IMG_PP_LED_OFF", [](TBitmap* b) { Led(b, kBlue); }},
    {"IMG_PP_THERM_CONF", [](TBitmap* b) { Thermometer(b, Therm::Comfort); }},
    {"IMG_PP_THERM_HG", [](TBitmap* b) { Thermometer(b, Therm::FrostFree); }},
    {"IMG_PP_THERM_ABS", [](TBitmap* b) { Thermometer(b, Therm::Absence); }},
    {"IMG_PP_THERM_PRE", [](TBitmap* b) { Thermometer(b, Therm::Presence); }},
    {"IMG_PP_THERM_ANTI_GASPI", [](TBitmap* b) { Thermometer(b, Therm::AntiWaste); }},
    {"IMG_PP_THERM_11", [](TBitmap* b) { Thermometer(b, Therm::Outdoor); }},
    {"IMG_CELLULE", [](TBitmap* b) { Sun(b, 0); }},
    {"IMG_CELLULE_S1", [](TBitmap* b) { Sun(b, 1); }},
    {"IMG_CELLULE_S2", [](TBitmap* b) { Sun(b, 2); }},
    {"IMG_PP_SCENAR_ON", [](TBitmap* b) { Scenario(b, true); }},
    {"IMG_PP_SCENAR_OFF", [](TBitmap* b) { Scenario(b, false); }},
    {"IMG_PP_UV_0", [](TBitmap* b) { Uv(b, false); }},
    {"IMG_PP_UV_25", [](TBitmap* b) { Uv(b, true); }},
    {"IMG_PP_ANEMO_N", [](TBitmap* b) { Anemometer(b, true); }},
    {"IMG_PP_ANEMO_S", [](TBitmap* b) { Anemometer(b, false); }},
    {"IMG_ROUGE", Red},
};

} // namespace photopictures

bool LoadPhotoScreenPicture(TBitmap* Bitmap, const AnsiString& Name)
{
    // A null bitmap gets false at once, before any name is compared.
    if (!Bitmap)
        return false;
    // A linear pass comparing names without regard to case (SameText); when no name matches,
    // Bitmap is left untouched.
    for (const photopictures::Picture& p : photopictures::kPictures)
        if (SameText(Name, p.Name)) {
            // The picture is drawn at most once per painter; later loads copy the kept bitmap, and
            // the caller's bitmap keeps its own transparency settings.
            PaintKept(p.Paint, Bitmap);
            return true;
        }
    return false;
}

std::vector<const char*> PhotoScreenPictureNames()
{
    // The entries are string literals, so the pointers stay valid for the life of the program.
    std::vector<const char*> names;
    for (const photopictures::Picture& p : photopictures::kPictures)
        names.push_back(p.Name);
    return names;
}

} // namespace resources

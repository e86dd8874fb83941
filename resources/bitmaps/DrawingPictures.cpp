/*
 * Draws the architecture screens' pictures on demand: LoadDrawingPicture finds a name in kPictures
 * and passes that entry's painter to PaintKept. Each painter opens its bitmap with StartPicture,
 * which sets size and ground, and then draws on the returned canvas. Symbols are 30 x 30 (the
 * socket 25 x 25) on magenta, badge backgrounds are 30 x 30 on white, and legend pictures are 65
 * wide on white with the sample left of x = 21 and the word from there on.
 */
#include "resources/bitmaps/DrawingPictures.h"

#include "resources/bitmaps/PictureDrawing.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sys/Cp1252.h"

namespace resources {

using namespace platform;

// Named apart: the folder builds as one unit, beside pictures with like names.
namespace drawing_pictures {

// TColor values hold red in the low byte, as kRed = 0x0000FF and kBlue = 0xFF0000 show.
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kSilver = 0xC0C0C0, kRed = 0x0000FF,
                 kDarkRed = 0x000090, kBlue = 0xFF0000, kNavy = 0x800000, kGreen = 0x008000, kYellow = 0x00FFFF,
                 kOrange = 0x0080FF, kAqua = 0xFFFF00, kTeal = 0x808000, kSky = 0xF0CAA6, kPale = 0xF4EEE8,
                 kBrown = 0x204080, kMagenta = kTransparentMagenta;

// The magenta ground is the symbols' transparent colour, so only the drawn shape covers the badge
// behind.
TCanvas* Symbol(TBitmap* b, int size = 30)
{
    return StartPicture(b, size, size, kMagenta);
}

// Moves the pen first, so no segment joins the previous line.
void Line(TCanvas* c, int x1, int y1, int x2, int y2)
{
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
}

// Defaults: black, regular, 10 pixels; legends pass 9.
struct Font {
    TColor colour = kBlack;
    bool bold = false;
    int height = 10;
    void Apply(TCanvas* c, const char* text, int x, int y) const
    {
        c->Font()->SetName("Arial");
        // Negated: under the Windows font convention a negative height sizes the characters
        // themselves, leaving out the internal leading.
        c->Font()->SetHeight(-height);
        c->Font()->SetColor(colour);
        c->Font()->SetStyle(bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
        // A clear brush keeps the text from painting a box over the drawing beneath; the solid
        // brush is restored so later shapes are filled again.
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        // The words are UTF-8 literals such as "Fermée", converted before drawing.
        c->TextOut(x, y, Utf8ToAnsi(text));
        c->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
};

// A round badge on white: the ring and the disc tell the state.
void PaintBackground(TBitmap* b, TColor ring, TColor disc)
{
    TCanvas* c = StartPicture(b, 30, 30, kWhite);
    // The wider pen makes the ring stand out; it is reset to 1 so nothing drawn afterwards on this
    // canvas stays thick.
    c->Pen()->SetWidth(2);
    PenAndBrush(c, ring, disc);
    c->Ellipse(1, 1, 30, 30);
    c->Pen()->SetWidth(1);
}

void PaintGas(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kBlack, kYellow); // a bottle with a flame
    c->RoundRect(10, 11, 21, 26, 6, 6);
    c->Rectangle(13, 8, 18, 12);
    PenAndBrush(c, kOrange, kOrange);
    c->Ellipse(13, 2, 18, 8);
    // The letter sits over the bottle drawn above.
    Font{}.Apply(c, "G", 12, 13);
}

void PaintFire(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kDarkRed, kOrange); // a flame
    c->Polygon({{15, 3}, {21, 12}, {23, 19}, {20, 25}, {15, 27}, {10, 25}, {7, 19}, {10, 12}, {12, 16}});
    PenAndBrush(c, kYellow, kYellow);
    c->Ellipse(12, 17, 19, 25);
}

void PaintFlood(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kNavy, kBlue); // a drop over waves
    c->Polygon({{15, 3}, {20, 12}, {19, 17}, {15, 19}, {11, 17}, {10, 12}});
    c->Pen()->SetWidth(2);
    // Each wave starts at (5, y) and zig-zags: x = 5 and 15 and 25 go to y - 2, x = 10 and 20 to
    // y, so the first segment is a short upward stub.
    for (int y : {22, 26}) {
        c->MoveTo(5, y);
        for (int x = 5; x <= 25; x += 5)
            c->LineTo(x, (x / 5) % 2 ? y - 2 : y);
    }
}

void PaintThermometer(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kBlack, kWhite);
    c->RoundRect(12, 3, 18, 22, 6, 6); // the tube
    c->Ellipse(10, 19, 20, 28);        // the bulb
    PenAndBrush(c, kGrey, kGrey);
    // Scale ticks at y = 6, 10, 14 and 18, right of the tube.
    for (int y = 6; y <= 18; y += 4)
        Line(c, 19, y, 22, y); // the scale
}

void PaintHumidity(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kNavy, kSky);
    c->Polygon({{11, 4}, {16, 13}, {15, 17}, {11, 19}, {7, 17}, {6, 13}});
    c->Polygon({{20, 11}, {24, 18}, {23, 21}, {20, 23}, {17, 21}, {16, 18}});
    Font{}.Apply(c, "%", 8, 18);
}

void PaintUv(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kOrange, kYellow); // a sun
    c->Ellipse(9, 9, 22, 22);
    c->Pen()->SetWidth(2);
    // The comma operator chains the four axis-aligned rays; the next line draws the four diagonal
    // ones.
    Line(c, 15, 2, 15, 7), Line(c, 15, 24, 15, 29), Line(c, 2, 15, 7, 15), Line(c, 24, 15, 29, 15);
    Line(c, 6, 6, 9, 9), Line(c, 22, 22, 25, 25), Line(c, 6, 25, 9, 22), Line(c, 22, 9, 25, 6);
}

void PaintTwilight(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kOrange, kYellow); // a sun setting behind the horizon
    // The chord's cut runs along y = 20, just above the horizon line drawn at y = 21.
    c->Chord(6, 10, 25, 29, 25, 20, 6, 20);
    c->Pen()->SetWidth(2);
    PenAndBrush(c, kBrown, kBrown);
    Line(c, 3, 21, 28, 21);
    PenAndBrush(c, kNavy, kNavy);
    c->Ellipse(19, 3, 26, 10); // the moon
}

void PaintWaterHeater(TBitmap* b)
{
    TCanvas* c = Symbol(b);
    PenAndBrush(c, kBlack, kWhite); // a tank with a tap
    c->RoundRect(10, 8, 20, 26, 6, 6);
    PenAndBrush(c, kBlue, kBlue);
    c->Rectangle(12, 17, 18, 24);
    PenAndBrush(c, kBlack, kBlack);
    Line(c, 20, 22, 24, 22);
    Line(c, 24, 22, 24, 25);
}

void PaintSocket(TBitmap* b, bool on)
{
    // The socket is 25 x 25, the only symbol not drawn at the default 30.
    TCanvas* c = StartPicture(b, 25, 25, kMagenta);
    PenAndBrush(c, kBlack, on ? kYellow : kSilver);
    c->Ellipse(1, 1, 24, 24);
    PenAndBrush(c, kBlack, kWhite);
    c->Ellipse(5, 5, 20, 20);
    PenAndBrush(c, kBlack, kBlack);
    c->Ellipse(7, 11, 10, 14);
    c->Ellipse(15, 11, 18, 14);
    if (on) {
        PenAndBrush(c, kGreen, kGreen);
        c->Rectangle(11, 3, 14, 6);
    }
}

void PaintLight(TBitmap* b, bool on)
{
    TCanvas* c = Symbol(b);
    // The rays are drawn before the bulb, so the bulb painted afterwards lies over their inner
    // ends.
    if (on) {
        c->Pen()->SetColor(kOrange);
        c->Pen()->SetWidth(2);
        Line(c, 15, 0, 15, 3), Line(c, 3, 12, 6, 12), Line(c, 24, 12, 27, 12);
        Line(c, 5, 3, 8, 6), Line(c, 25, 3, 22, 6);
        c->Pen()->SetWidth(1);
    }
    // The pen width is back to 1 here whether or not rays were drawn.
    PenAndBrush(c, kBlack, on ? kYellow : kSilver); // the bulb
    c->Ellipse(8, 4, 23, 19);
    PenAndBrush(c, kBlack, kGrey); // the cap
    c->Rectangle(11, 18, 20, 26);
    Line(c, 11, 21, 20, 21);
    Line(c, 12, 27, 19, 27);
}

// ---- The legend: a sample on the left, a word on the right.

TCanvas* Legend(TBitmap* b, const char* word, int height = 17)
{
    // Height 17 sets the word 3 pixels down; any other height starts it at the top.
    TCanvas* c = StartPicture(b, 65, height, kWhite);
    Font{kBlack, false, 9}.Apply(c, word, 21, height == 17 ? 3 : 0);
    return c;
}

void PaintLegendShutter(TBitmap* b, bool up)
{
    TCanvas* c = Legend(b, up ? "Ouverte" : "Fermée");
    c->Pen()->SetWidth(3);
    c->Pen()->SetColor(kBlack);
    Line(c, 1, 8, 5, 8), Line(c, 13, 8, 17, 8);
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(up ? kGreen : kRed);
    // Thick black ends with two thin slats between them, green when open and red when closed.
    Line(c, 5, 6, 13, 6), Line(c, 5, 10, 13, 10);
}

void PaintLegendGroup(TBitmap* b, bool armed)
{
    TCanvas* c = Legend(b, armed ? "En surv." : "Hors surv.");
    c->Pen()->SetWidth(3);
    // The frame is red when armed, green when not; the white brush leaves its inside empty.
    PenAndBrush(c, armed ? kRed : kGreen, kWhite);
    c->Rectangle(3, 3, 18, 15);
    c->Pen()->SetWidth(1);
}

void PaintLegendBar(TBitmap* b, TColor colour, const char* word)
{
    TCanvas* c = Legend(b, word);
    PenAndBrush(c, colour, colour);
    c->Rectangle(2, 5, 18, 12);
}

void PaintLegendProbe(TBitmap* b)
{
    TCanvas* c = StartPicture(b, 65, 81, kWhite);
    struct Row {
        TColor fill;
        const char* word;
    };
    const Row rows[] = {{kBlue, "Absence"}, {kTeal, "Présence"}, {kRed, "Confort"}};
    for (int i = 0; i < 3; ++i) {
        // Rows sit at y = 2, 18 and 34, 16 pixels apart.
        const int y = 2 + 16 * i;
        PenAndBrush(c, kBlack, kWhite);
        c->Rectangle(6, y, 12, y + 13);
        PenAndBrush(c, rows[i].fill, rows[i].fill);
        // The fill's top is y + 13 - 4(i + 1), i.e. y + 9, y + 5 and y + 1, so the level rises
        // from the first row to the third.
        c->Rectangle(8, y + 13 - 4 * (i + 1), 11, y + 12);
        Font{kBlack, false, 9}.Apply(c, rows[i].word, 21, y + 1);
    }
    // The badge's ring: high and low threshold reached.
    PenAndBrush(c, kRed, kWhite);
    c->Pen()->SetWidth(2);
    c->Ellipse(3, 50, 16, 63);
    // Only the pen colour changes; the white brush stays, so the second ring is hollow like the
    // first.
    c->Pen()->SetColor(kBlue);
    c->Ellipse(3, 66, 16, 79);
    c->Pen()->SetWidth(1);
    // The labels sit one pixel below the tops of the two rings they name (50 and 66).
    Font{kBlack, false, 9}.Apply(c, "Seuil haut", 21, 51);
    Font{kBlack, false, 9}.Apply(c, "Seuil bas", 21, 67);
}

struct Picture {
    const char* Name;
    void (*Paint)(TBitmap*);
};

// Captureless lambdas convert to the plain function pointer, fixing the colour or state argument
// of the shared painters.
const Picture kPictures[] = {
    // Backgrounds: at rest, active, second state, neutral.
    {"IMG_DESSINS_FOND_0", [](TBitmap* b) { PaintBackground(b, kGreen, kPale); }},
    {"IMG_DESSINS_FOND_1", [](TBitmap* b) { PaintBackground(b, kRed, 0xC8C8FF); }},
    {"IMG_DESSINS_FOND_2", [](TBitmap* b) { PaintBackground(b, kBlue, 0xFFE0C8); }},
    {"IMG_DESSINS_FOND_N", [](TBitmap* b) { PaintBackground(b, kGrey, kPale); }},
    {"IMG_DESSINS_DET_GAZ", PaintGas},
    {"IMG_DESSINS_DET_INCENDIE", PaintFire},
    {"IMG_DESSINS_DET_INONDATION", PaintFlood},
    {"IMG_DESSINS_SONDE_T", PaintThermometer},
    {"IMG_DESSINS_SONDE_H", PaintHumidity},
    {"IMG_DESSINS_SONDE_UV", PaintUv},
    {"IMG_DESSINS_SONDE_C", PaintTwilight},
    {"IMG_DESSINS_CUMULUS", PaintWaterHeater},
    {"IMG_DESSINS_PRISE_ON", [](TBitmap* b) { PaintSocket(b, true); }},
    {"IMG_DESSINS_PRISE_OFF", [](TBitmap* b) { PaintSocket(b, false); }},
    {"IMG_DESSINS_ECLAIRAGE_ON", [](TBitmap* b) { PaintLight(b, true); }},
    {"IMG_DESSINS_ECLAIRAGE_OFF", [](TBitmap* b) { PaintLight(b, false); }},
    {"IMG_LEGENDE_PERSIENNE_HAUT", [](TBitmap* b) { PaintLegendShutter(b, true); }},
    {"IMG_LEGENDE_PERSIENNE_BAS", [](TBitmap* b) { PaintLegendShutter(b, false); }},
    {"IMG_LEGENDE_GROUPE_EN", [](TBitmap* b) { PaintLegendGroup(b, true); }},
    {"IMG_LEGENDE_GROUPE_HORS", [](TBitmap* b) { PaintLegendGroup(b, false); }},
    {"IMG_LEGENDE_ANTIGASPI", [](TBitmap* b) { PaintLegendBar(b, kAqua, "Anti-gaspi"); }},
    {"IMG_LEGENDE_DELESTE", [](TBitmap* b) { PaintLegendBar(b, kYellow, "Délesté"); }},
    {"IMG_LEGENDE_SONDE_T", PaintLegendProbe},
};

} // namespace drawing_pictures

bool LoadDrawingPicture(TBitmap* Bitmap, const AnsiString& Name)
{
    // A null bitmap fails like an unknown name.
    if (!Bitmap)
        return false;
    // Linear search with SameText; the first matching entry wins.
    for (const drawing_pictures::Picture& p : drawing_pictures::kPictures)
        if (SameText(Name, p.Name)) {
            PaintKept(p.Paint, Bitmap);
            return true;
        }
    return false;
}

// Names come in table order and point to string literals, so they stay valid for the whole
// program.
std::vector<const char*> DrawingPictureNames()
{
    std::vector<const char*> names;
    for (const drawing_pictures::Picture& p : drawing_pictures::kPictures)
        names.push_back(p.Name);
    return names;
}

} // namespace resources

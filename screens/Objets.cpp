/*
 * Draws each drawing object into a new bitmap that the caller owns. Render picks a renderer by the
 * object's Type. Each renderer starts from a white bitmap (NewBitmap) or a program picture, and
 * draws the object's State bits as colours, marks or values. Turned symbols go through Turn with
 * the object's AngleCode. Value badges are widened to kValueWidth with text at x 32. Bit 0 of
 * State mostly means active (red pen or the FOND_1 background), and bit 1 shows the value.
 */
#include "screens/Objets.h"

#include "core/image/ValueFormat.h"
#include "platform/gdi/Canvas.h"
#include "resources/bitmaps/DrawingPictures.h"
#include "resources/bitmaps/ProgramPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace screens {

using namespace platform;
using core::DrawingObjectType;
using core::TObjet;

namespace {

// TColor stores blue, green and red from the high byte down, so kRed is 0x0000FF and kBlue is
// 0xFF0000.
constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000,
                 kYellow = 0x00FFFF, kAqua = 0xFFFF00, kSilver = 0xC0C0C0, kTeal = 0x808000;
// White but for one unit: they paint over what lies under them.
constexpr TColor kWallPen = 0xFFFFFE;   // (254, 255, 255)
constexpr TColor kTextBrush = 0xFEFFFF; // (255, 255, 254)

constexpr int kValueWidth = 80;

// The canvas font of the new bitmaps. The stated sizes below our face's
// smallest legible size (a prefix of 1 point, the compass's 5) are drawn at
// that size, as a raster face would be.
constexpr int kDefaultFontSize = 8;
constexpr int kSmallestFontSize = 6;

void SetFont(TCanvas* c, int points, TColor colour, bool bold = false)
{
    c->Font()->SetName("Arial");
    // Sizes below 6 are raised to 6: NumberBadge's prefix asks for 1 and the compass letters for
    // 5, and both are drawn at 6.
    c->Font()->SetSize(std::max(points, kSmallestFontSize));
    c->Font()->SetColor(colour);
    c->Font()->SetStyle(bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
}

using Bitmap = std::unique_ptr<TBitmap>;

// A bitmap of the size, painted white with a white pen and brush.
Bitmap NewBitmap(int w, int h)
{
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    // A zero size becomes 1 pixel, so a Shape whose X equals X2 still gets a bitmap 1 pixel wide.
    b->SetSize(std::max(w, 1), std::max(h, 1));
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(kWhite);
    c->Brush()->SetColor(kWhite);
    c->Rectangle(0, 0, b->Width(), b->Height());
    SetFont(c, kDefaultFontSize, kBlack);
    return b;
}

Bitmap Picture(const char* name)
{
    auto b = std::make_unique<TBitmap>();
    // The load's result is not checked, and the bitmap is returned whatever it holds.
    resources::LoadProgramPicture(b.get(), name);
    return b;
}

// Every pixel of `picture` but those of its transparent colour, at (x, y).
void DrawOver(TCanvas* c, int x, int y, TBitmap* picture, TColor transparent)
{
    // The transparency is set on the picture itself and stays set after the draw.
    picture->SetTransparentColor(transparent);
    picture->SetTransparent(true);
    c->Draw(x, y, picture);
}

// The points of a symbol, given from its centre and turned by its angle.
class Turn {
public:
    Turn(double cx, double cy, double angleCode) : cx_(cx), cy_(cy)
    {
        // One code unit is 2 degrees, and code 90 means no turn. Code 135 gives (135-90)·π/90 =
        // π/2, a quarter turn, and a full turn takes 180 codes.
        const double a = (angleCode - 90.0) * std::numbers::pi / 90.0;
        // Snapped, so that quarter turns land on whole pixels exactly.
        cos_ = std::round(std::cos(a) * 1e9) / 1e9;
        sin_ = std::round(std::sin(a) * 1e9) / 1e9;
    }
    TPoint operator()(double x, double y) const
    {
        // trunc goes toward zero, not down, so negative coordinates round up.
        return {static_cast<int>(std::trunc(x * cos_ - y * sin_ + cx_)),
                static_cast<int>(std::trunc(x * sin_ + y * cos_ + cy_))};
    }

private:
    double cx_, cy_, cos_, sin_;
};

void Segment(TCanvas* c, TPoint a, TPoint b)
{
    c->MoveTo(a.X, a.Y);
    c->LineTo(b.X, b.Y);
}

// Cubic Bezier segments through 3n + 1 points, drawn as a polyline.
void PolyBezier(TCanvas* c, const std::vector<TPoint>& p)
{
    // p must hold at least one point. Each group of four points adds 12 steps, and leftover points
    // are ignored: 4 points give a 13-point polyline, 7 points give 25.
    std::vector<TPoint> line{p[0]};
    constexpr int kSteps = 12;
    for (std::size_t i = 0; i + 3 < p.size(); i += 3)
        for (int k = 1; k <= kSteps; ++k) {
            const double t = double(k) / kSteps, u = 1 - t;
            const double x =
                u * u * u * p[i].X + 3 * u * u * t * p[i + 1].X + 3 * u * t * t * p[i + 2].X + t * t * t * p[i + 3].X;
            const double y =
                u * u * u * p[i].Y + 3 * u * u * t * p[i + 1].Y + 3 * u * t * t * p[i + 2].Y + t * t * t * p[i + 3].Y;
            line.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
        }
    c->Polyline(line);
}

std::vector<TPoint> Turned(const Turn& r, std::initializer_list<std::pair<double, double>> pts)
{
    std::vector<TPoint> out;
    for (const auto& [x, y] : pts)
        out.push_back(r(x, y));
    return out;
}

void Pen(TCanvas* c, TColor colour, int width)
{
    c->Pen()->SetColor(colour);
    c->Pen()->SetWidth(width);
}

bool Bit(std::uint8_t state, int n)
{
    return (state >> n) & 1;
}

// ---- Shared steps.

// A background with the symbol's pixels over it.
Bitmap Badge(const char* background, const char* symbol)
{
    Bitmap b = Picture(background);
    Bitmap s = Picture(symbol);
    // The symbol's magenta pixels let the background show through.
    DrawOver(b->Canvas(), 0, 0, s.get(), resources::kTransparentMagenta);
    return b;
}

// A symbol on white: its magenta is where the background shows, never a
// colour of its own, whatever shows the picture (the plan, which lets white
// through, or the preview, which draws it as it is).
Bitmap OnWhite(const char* symbol)
{
    Bitmap s = Picture(symbol);
    Bitmap b = NewBitmap(s->Width(), s->Height());
    DrawOver(b->Canvas(), 0, 0, s.get(), resources::kTransparentMagenta);
    return b;
}

// A copy of `b` on a white bitmap `width` wide.
Bitmap Widened(Bitmap b, int width)
{
    // The right side beyond b stays white, and b is freed on return.
    Bitmap w = NewBitmap(width, b->Height());
    w->Canvas()->Draw(0, 0, b.get());
    return w;
}

platform::AnsiString Unit(std::uint8_t state)
{
    // States 20 and up have no unit. Below that, state & 0xFC chooses: 4–7 gives "%", 8–11 gives
    // the degree sign (0xB0 in CP1252) and "C", 12–15 gives "km/h", 16–19 gives the degree sign,
    // and 0–3 gives nothing.
    if (state >= 20)
        return "";
    switch (state & 0xFC) {
    case 4: return "%";
    case 8:
        return "\xB0"
               "C";
    case 12: return "km/h";
    case 16: return "\xB0";
    default: return "";
    }
}

void DrawValueText(TBitmap* b, const TObjet& o)
{
    const platform::AnsiString text = ValueText(o);
    if (text.empty())
        return;
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    // Drawn with a clear brush at x 32, to the right of the badge, over the widened white area.
    c->TextOut(32, 15, text);
}

// The badge on an 80-pixel result, with the value text.
Bitmap BadgeWithValue(Bitmap badge, const TObjet& o)
{
    Bitmap b = Widened(std::move(badge), kValueWidth);
    DrawValueText(b.get(), o);
    return b;
}

const char* ActiveOr(const TObjet& o, const char* rest)
{
    return Bit(o.State, 0) ? "IMG_DESSINS_FOND_1" : rest;
}

Bitmap NumberBadge(const TObjet& o, const char* prefix, int px)
{
    Bitmap b = Picture(ActiveOr(o, "IMG_DESSINS_FOND_N"));
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    // Each text is drawn twice, in white and then in black one pixel right and up, which gives it
    // a white edge.
    SetFont(c, 1, kWhite);
    c->TextOut(px, 3, prefix);
    c->Font()->SetColor(kBlack);
    c->TextOut(px + 1, 2, prefix);
    SetFont(c, 10, kWhite, true);
    // One digit starts at x 11; two or three digits start at 6.
    const int x = o.Logic < 10 ? 11 : 6;
    const platform::AnsiString n = std::to_string(o.Logic);
    c->TextOut(x, 13, n);
    c->Font()->SetColor(kBlack);
    c->TextOut(x + 1, 12, n);
    return b;
}

TColor GroupPen(const TObjet& o)
{
    // Logic 0 (unlinked) is black; otherwise red when bit 0 is set, else green.
    return o.Logic == 0 ? kBlack : Bit(o.State, 0) ? kRed : kGreen;
}

// ---- The renderers.

Bitmap Shape(const TObjet& o, int s)
{
    // The object's extent is multiplied by the integer factor from Render.
    const int w = std::abs(int(o.X2) - int(o.X)) * s;
    const int h = std::abs(int(o.Y2) - int(o.Y)) * s;
    Bitmap b = NewBitmap(w, h);
    TCanvas* c = b->Canvas();
    Pen(c, GroupPen(o), 3);
    c->Brush()->SetColor(kWhite);
    if (o.Type == core::TypeIndex(DrawingObjectType::Rectangle)) {
        c->Rectangle(2, 2, w, h);
        c->SetPixel(0, 0, kWhite);
    } else {
        c->Ellipse(0, 0, w, h);
    }
    return b;
}

Bitmap LineShape(const TObjet& o, int s)
{
    // The 6-pixel margin keeps the 3-pixel pen inside, since both ends sit 3 pixels in from the
    // edges.
    const int w = s * std::abs(int(o.X2) - int(o.X)) + 6;
    const int h = s * std::abs(int(o.Y2) - int(o.Y)) + 6;
    Bitmap b = NewBitmap(w, h);
    TCanvas* c = b->Canvas();
    Pen(c, GroupPen(o), 3);
    const bool right = o.X2 >= o.X, down = o.Y2 >= o.Y;
    // The diagonal follows the signs: for example, X2 < X with Y2 >= Y runs from (w-3, 3) to (3,
    // h-3).
    Segment(c, {right ? 3 : w - 3, down ? 3 : h - 3}, {right ? w - 3 : 3, down ? h - 3 : 3});
    return b;
}

Bitmap TextLabel(const TObjet& o)
{
    // The size is fixed at 100 by 20, so longer text is cut off.
    Bitmap b = NewBitmap(100, 20);
    TCanvas* c = b->Canvas();
    Pen(c, kBlack, 1);
    c->Brush()->SetColor(kTextBrush);
    c->TextOut(0, 0, platform::AnsiString(o.GetText()));
    return b;
}

Bitmap Volumetric(const TObjet& o)
{
    Bitmap b = NewBitmap(30, 30);
    TCanvas* c = b->Canvas();
    const Turn r(15, 15, o.AngleCode);
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    Pen(c, kBlack, 2);
    c->Polyline(Turned(r, {{-4, -12}, {3, -12}, {3, -6}, {-4, -6}, {-4, -12}}));
    // Bit 0 turns the arcs red. Bit 1 draws an unturned blue cross and bit 2 a green "A-P".
    Pen(c, Bit(o.State, 0) ? kRed : kBlack, 2);
    PolyBezier(c, Turned(r, {{-12, 3}, {-5, 15}, {5, 15}, {11, 3}}));
    PolyBezier(c, Turned(r, {{-9, 0}, {-5, 10}, {5, 10}, {8, 0}}));
    PolyBezier(c, Turned(r, {{-6, -3}, {-5, 5}, {5, 5}, {5, -3}}));
    if (Bit(o.State, 1)) {
        c->Pen()->SetColor(kBlue);
        Segment(c, {5, 5}, {25, 25});
        Segment(c, {25, 5}, {5, 25});
    }
    if (Bit(o.State, 2)) {
        c->Pen()->SetColor(kGreen);
        c->TextOut(7, 10, "A-P");
    }
    return b;
}

Bitmap Perimeter(const TObjet& o)
{
    Bitmap b = NewBitmap(8, 8);
    TCanvas* c = b->Canvas();
    const Turn r(4, 4, o.AngleCode);
    Pen(c, Bit(o.State, 0) ? kRed : kBlack, 1);
    c->Polyline(Turned(r, {{-2, -4}, {2, -4}, {2, 3}, {-2, 3}, {-2, -4}}));
    if (Bit(o.State, 1)) {
        c->Pen()->SetColor(kBlue);
        Segment(c, {0, 0}, {8, 8});
        Segment(c, {8, 0}, {0, 8});
    }
    return b;
}

Bitmap Detector(const TObjet& o, const char* symbol)
{
    return BadgeWithValue(Badge(ActiveOr(o, "IMG_DESSINS_FOND_0"), symbol), o);
}

Bitmap TemperatureProbe(const TObjet& o)
{
    // Logic bit 7 marks an input, like the probe's technical input rows (0x81 up). Such a probe
    // shows its value like any badge, with no thermometer.
    const bool input = o.Logic & 0x80;
    const char* background = input ? ActiveOr(o, "IMG_DESSINS_FOND_N")
                                   : ActiveOr(o, Bit(o.State, 1) ? "IMG_DESSINS_FOND_2" : "IMG_DESSINS_FOND_N");
    Bitmap badge = Badge(background, "IMG_DESSINS_SONDE_T");
    if (input)
        return BadgeWithValue(std::move(badge), o);
    TCanvas* c = badge->Canvas();
    auto fill = [c](TColor colour, int l, int t, int r, int bottom) {
        c->Pen()->SetColor(colour);
        c->Brush()->SetColor(colour);
        c->Rectangle(l, t, r, bottom);
    };
    // The levels add up: State 9 fills the blue bulb and the teal middle, and above 11 the red top
    // is added too.
    if (o.State > 3) {
        fill(kBlue, 13, 21, 16, 26);
        fill(kBlue, 10, 23, 19, 25);
        fill(kBlue, 12, 22, 17, 26);
    }
    if (o.State > 7)
        fill(kTeal, 13, 13, 16, 20);
    if (o.State > 11)
        fill(kRed, 13, 4, 16, 12);
    Bitmap b = Widened(std::move(badge), kValueWidth);
    b->Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
    // Value is in tenths, so 215 is formatted as 21.5 with two decimals, followed by the degree
    // sign and C.
    b->Canvas()->TextOut(32, 15,
                         core::FormatDecimalComma(o.Value * 0.1f, 2) + "\xB0"
                                                                       "C");
    return b;
}

Bitmap Anemometer(const TObjet& o)
{
    Bitmap b = NewBitmap(120, 60);
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    const Turn r(30, 30, o.AngleCode);
    struct Point {
        double x1, y1, x2, y2, tx, ty;
        const char* letter;
        TColor colour;
    };
    const Point compass[] = {
        {0, -20, 0, -15, -3, -30, "N", kRed},
        {0, 20, 0, 15, -3, 18, "S", kBlack},
        {-25, 0, -20, 0, -30, -5, "O", kBlack},
        {25, 0, 20, 0, 23, -5, "E", kBlack},
    };
    for (const Point& p : compass) {
        Pen(c, p.colour, 3);
        SetFont(c, 5, p.colour);
        Segment(c, r(p.x1, p.y1), r(p.x2, p.y2));
        const TPoint t = r(p.tx, p.ty);
        c->TextOut(t.X, t.Y, p.letter);
    }
    // The arrow turns by AngleCode plus State, in the same 2-degree units; Value 100 reads 36
    // km/h.
    const Turn wind(30, 30, double(o.AngleCode) + o.State);
    Pen(c, kBlack, 1);
    Segment(c, wind(0, -13), wind(0, 13));
    Segment(c, wind(0, -13), wind(-3, -3));
    Segment(c, wind(0, -13), wind(3, -3));
    c->TextOut(60, 48, core::FormatDecimalComma(o.Value * 0.36f, 2) + "km/h");
    return b;
}

Bitmap Twilight(const TObjet& o)
{
    Bitmap b = Widened(Badge("IMG_DESSINS_FOND_N", "IMG_DESSINS_SONDE_C"), kValueWidth);
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->TextOut(32, 18, core::FormatDecimalComma(o.Value, 2) + "%");
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    Pen(c, kBlack, 1);
    // Two circles show bits 0 and 1, red when set and white when clear.
    c->Brush()->SetColor(Bit(o.State, 0) ? kRed : kWhite);
    c->Ellipse(35, 0, 42, 7);
    c->Brush()->SetColor(Bit(o.State, 1) ? kRed : kWhite);
    c->Ellipse(35, 10, 42, 17);
    return b;
}

Bitmap Heating(const TObjet& o)
{
    Bitmap b = NewBitmap(30, 30);
    TCanvas* c = b->Canvas();
    const Turn r(15, 15, o.AngleCode);
    // The band is drawn only for outputs (Logic bit 7 clear): yellow for bit 1, aqua when only bit
    // 2 is set.
    if (!(o.Logic & 0x80) && (Bit(o.State, 1) || Bit(o.State, 2))) {
        Pen(c, Bit(o.State, 1) ? kYellow : kAqua, 12);
        Segment(c, r(-5, -5), r(5, -5));
    }
    const TColor pen = Bit(o.State, 0) ? kRed : kBlack;
    Pen(c, pen, 2);
    c->Polyline(Turned(r, {{-10, -10}, {10, -10}, {10, 0}, {-10, 0}, {-10, -10}}));
    c->Pen()->SetWidth(1);
    Segment(c, r(-7, -7), r(7, -7));
    Segment(c, r(-7, -4), r(7, -4));
    if (Bit(o.State, 0)) { // the heat waves
        // Seven points make two cubic segments for each wave.
        PolyBezier(c, Turned(r, {{-10, 2}, {-6, 5}, {-6, 5}, {-8, 8}, {-10, 11}, {-10, 11}, {-6, 13}}));
        PolyBezier(c, Turned(r, {{-2, 2}, {2, 5}, {2, 5}, {0, 8}, {-2, 11}, {-2, 11}, {2, 13}}));
        PolyBezier(c, Turned(r, {{6, 2}, {10, 5}, {10, 5}, {8, 8}, {5, 11}, {5, 11}, {10, 13}}));
    }
    return b;
}

void Snowflake(TCanvas* c)
{
    const std::vector<std::vector<TPoint>> lines = {
        {{15, 0}, {15, 30}},
        {{2, 7}, {28, 23}},
        {{28, 7}, {3, 23}},
        {{10, 2}, {15, 7}, {20, 2}},
        {{10, 28}, {15, 23}, {20, 28}},
        {{8, 4}, {8, 10}, {1, 13}},
        {{8, 26}, {8, 19}, {1, 16}},
        {{22, 4}, {22, 10}, {29, 13}},
        {{22, 26}, {22, 19}, {29, 16}},
    };
    for (const auto& l : lines)
        c->Polyline(l);
}

Bitmap AirConditioning(const TObjet& o)
{
    Bitmap b = NewBitmap(30, 30);
    TCanvas* c = b->Canvas();
    Pen(c, kSilver, 2);
    Snowflake(c);
    // The silver flake again, two pixels down and right: its shadow.
    Bitmap shadow = std::make_unique<TBitmap>();
    shadow->Assign(b.get());
    c->Draw(2, 2, shadow.get());
    Pen(c, Bit(o.State, 0) ? kAqua : kBlack, 2);
    Snowflake(c);
    return b;
}

Bitmap WaterHeater(const TObjet& o)
{
    Bitmap b = NewBitmap(30, 30);
    TCanvas* c = b->Canvas();
    // Bit 0 or bit 2 counts as heating, which gives a red rim and red waves. The yellow fill needs
    // bit 1 on an output.
    const bool heating = Bit(o.State, 0) || Bit(o.State, 2);
    Pen(c, heating ? kRed : kBlack, 2);
    c->Brush()->SetColor(!(o.Logic & 0x80) && Bit(o.State, 1) ? kYellow : kSilver);
    c->Ellipse(0, 0, 30, 30);
    Pen(c, kBlack, 1);
    PolyBezier(c, {{1, 10}, {5, 2}, {25, 2}, {28, 10}});
    Bitmap symbol = Picture("IMG_DESSINS_CUMULUS");
    DrawOver(c, 0, 0, symbol.get(), resources::kTransparentMagenta);
    if (heating) {
        Pen(c, kRed, 1);
        for (int k : {0, 4, 8})
            PolyBezier(c, {{9 + k, 3}, {13 + k, 5}, {13 + k, 5}, {11 + k, 8}, {9 + k, 11}, {9 + k, 11}, {13 + k, 14}});
    }
    return b;
}

Bitmap Shutter(const TObjet& o, double z)
{
    // The side is trunc(30·z), so z = 1.5 gives 45. The wall's ends at ±35·z fall outside the
    // bitmap and are clipped.
    const int side = static_cast<int>(std::trunc(30 * z));
    Bitmap b = NewBitmap(side, side);
    TCanvas* c = b->Canvas();
    const Turn r(15 * z, 15 * z, o.AngleCode);
    Pen(c, kWallPen, 6);
    Segment(c, r(0, -35 * z), r(0, 35 * z));
    Pen(c, kBlack, 3);
    Segment(c, r(0, -35 * z), r(0, -10 * z));
    Segment(c, r(0, 10 * z), r(0, 35 * z));
    // Unlinked is black, bit 0 green, otherwise red. The ±2 offsets of the two leaf lines are not
    // scaled by z.
    Pen(c, o.Logic == 0 ? kBlack : Bit(o.State, 0) ? kGreen : kRed, 1);
    Segment(c, r(-2, -10 * z), r(-2, 10 * z));
    Segment(c, r(1, -10 * z), r(1, 10 * z));
    return b;
}

Bitmap Door(const TObjet& o, double z)
{
    const int side = static_cast<int>(std::trunc(30 * z));
    Bitmap b = NewBitmap(side, side);
    TCanvas* c = b->Canvas();
    const Turn turn(15 * z, 15 * z, o.AngleCode);
    // Unlike Shutter, every coordinate here is scaled by z before the turn.
    auto r = [&](double x, double y) { return turn(x * z, y * z); };
    Pen(c, kWallPen, 6);
    Segment(c, r(-25, 5), r(25, 5));
    Pen(c, kBlack, 3);
    Segment(c, r(-25, 5), r(-5, 5));
    Segment(c, r(9, 5), r(25, 5));
    c->Pen()->SetWidth(2);
    // A linked door draws an open leaf (bit 0) in green across the wall, or a closed one in red
    // along the gap. The strike picture sits unturned at (7z, 11z) and uses its own transparent
    // colour.
    if (o.Logic != 0) {
        const bool open = Bit(o.State, 0);
        c->Pen()->SetColor(open ? kGreen : kRed);
        if (open)
            Segment(c, r(-5, -10), r(-5, 5));
        else
            Segment(c, r(9, 5), r(-5, 5));
        Bitmap strike = Picture(open ? "IMG_GACHE_ON" : "IMG_GACHE_OFF");
        DrawOver(c, static_cast<int>(std::trunc(7 * z)), static_cast<int>(std::trunc(11 * z)), strike.get(),
                 strike->TransparentColor());
    } else {
        c->Pen()->SetColor(kBlack);
        Segment(c, r(-5, -10), r(-5, 5));
    }
    Pen(c, kBlack, 1);
    PolyBezier(c, {r(-5, -10), r(5, -10), r(10, -5), r(10, 5)});
    Segment(c, r(-5, 5), r(10, 5));
    return b;
}

Bitmap Webcam(const TObjet& o)
{
    Bitmap b = NewBitmap(30, 30);
    TCanvas* c = b->Canvas();
    const Turn r(15, 15, o.AngleCode);
    Pen(c, kBlack, 1);
    c->Polyline(Turned(r, {{-12, -5}, {2, -5}, {2, 5}, {-12, 5}, {-12, -5}}));
    c->Polyline(Turned(r, {{9, -5}, {12, -5}, {12, 5}, {9, 5}, {9, -5}}));
    Segment(c, r(2, -3), r(9, -3));
    Segment(c, r(2, 3), r(9, 3));
    return b;
}

} // namespace

platform::AnsiString ValueText(const TObjet& o)
{
    // Empty unless bit 1 is set. State 10 has bit 1 set, and 10 & 0xFC = 8, so the value gets the
    // degree sign and C.
    return Bit(o.State, 1) ? core::FormatDecimalComma(o.Value, 2) + Unit(o.State) : "";
}

std::unique_ptr<TBitmap> Render(const TObjet& o, double scale)
{
    using T = DrawingObjectType;
    // Shape and LineShape get the truncated integer (1.5 gives 1), while Shutter and Door take the
    // fractional scale.
    const int factor = static_cast<int>(std::trunc(scale));
    switch (static_cast<T>(o.Type)) {
    case T::Rectangle:
    case T::Ellipse: return Shape(o, factor);
    case T::Line: return LineShape(o, factor);
    case T::TextLabel: return TextLabel(o);
    case T::VolumetricDetector: return Volumetric(o);
    case T::PerimeterDetector: return Perimeter(o);
    case T::GasDetector: return Detector(o, "IMG_DESSINS_DET_GAZ");
    case T::FireDetector: return Detector(o, "IMG_DESSINS_DET_INCENDIE");
    case T::FloodDetector: return Detector(o, "IMG_DESSINS_DET_INONDATION");
    case T::TemperatureProbe: return TemperatureProbe(o);
    case T::HumidityProbe: return BadgeWithValue(Badge(ActiveOr(o, "IMG_DESSINS_FOND_N"), "IMG_DESSINS_SONDE_H"), o);
    case T::Anemometer: return Anemometer(o);
    case T::UvProbe: {
        Bitmap b = Widened(Badge(ActiveOr(o, "IMG_DESSINS_FOND_N"), "IMG_DESSINS_SONDE_UV"), kValueWidth);
        b->Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        b->Canvas()->TextOut(32, 15, core::FormatDecimalComma(o.Value, 2));
        return b;
    }
    case T::TwilightProbe: return Twilight(o);
    case T::OtherInput: return BadgeWithValue(NumberBadge(o, "Ent", 6), o);
    case T::Scenario: return NumberBadge(o, "Sc\xE9", 5);
    case T::Socket: return OnWhite(Bit(o.State, 0) ? "IMG_DESSINS_PRISE_ON" : "IMG_DESSINS_PRISE_OFF");
    case T::Light: return OnWhite(Bit(o.State, 0) ? "IMG_DESSINS_ECLAIRAGE_ON" : "IMG_DESSINS_ECLAIRAGE_OFF");
    case T::Heating: return Heating(o);
    case T::AirConditioning: return AirConditioning(o);
    case T::WaterHeater: return WaterHeater(o);
    case T::Shutter: return Shutter(o, scale);
    case T::Door: return Door(o, scale);
    case T::OtherOutput: return NumberBadge(o, "Uni", 6);
    case T::Webcam: return Webcam(o);
    case T::ScreenHeader: break;
    }
    // A ScreenHeader, or a Type value outside the enum, gives a 1-by-1 white bitmap.
    return NewBitmap(1, 1);
}

} // namespace screens

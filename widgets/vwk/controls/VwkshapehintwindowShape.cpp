// The geometry of the shaped hints: margins, placement and outlines.
#include "platform/gdi/Region.h"
#include "widgets/vwk/controls/Vwkshapehintwindow.h"

#include <cmath>

namespace widgets {

using namespace platform;

namespace {

// The band a nose takes off the body on the two sides at its corner.
constexpr int kNoseBand = 15;

// True when the window lies left of the point, so its nose sits on the window's right.
bool AtRight(TVWKHintPosition p)
{
    return p == hpAboveLeft || p == hpBelowLeft;
}

// True when the window lies above the point, so its nose sits at the window's bottom.
bool AtBottom(TVWKHintPosition p)
{
    return p == hpAboveLeft || p == hpAboveRight;
}

} // namespace

// Only right and bottom grow. Example: hsNoseRect, text (0, 0, 30, 14) and depth 3: the width 30
// is first raised to 46, then Right becomes 72 and Bottom 35.
TRect VWKHintGrow(TVWKHintStyle Style, int d, const TRect& Text)
{
    TRect r = Text;
    const int tw = Text.Right - Text.Left;
    const int th = Text.Bottom - Text.Top;
    switch (Style) {
    case hsRect:
        r.Right += d;
        r.Bottom += d;
        break;
    case hsRoundRect:
        r.Right += d + 8;
        r.Bottom += d + 4;
        break;
    case hsEllipse:
        // The ellipse styles grow in proportion to the text, so the corners of the text rectangle
        // fall inside the curve.
        r.Right += tw / 3 + d;
        r.Bottom += th / 3 + d;
        break;
    case hsNoseRect:
    case hsNoseRoundRect:
        if (r.Right - r.Left < 46)
            r.Right = r.Left + 46;
        r.Right += d + 23;
        r.Bottom += d + 18;
        break;
    case hsNoseEllipse:
        r.Right += tw / 2 + d + 15;
        r.Bottom += th / 2 + d + 15;
        break;
    }
    return r;
}

TRect VWKHintPlace(TVWKHintPosition& Position, TPoint At, TSize Size, const TRect& Desktop)
{
    // Each side leaves 1 to 6 pixels between the point and the window. Example: At (100, 100),
    // size 50 by 30 and hpAboveLeft give (49, 69, 99, 99).
    auto place = [&](TVWKHintPosition p) {
        switch (p) {
        case hpAboveLeft: return Rect(At.X - 1 - Size.cx, At.Y - 1 - Size.cy, At.X - 1, At.Y - 1);
        case hpAboveRight: return Rect(At.X + 1, At.Y - 1 - Size.cy, At.X + 1 + Size.cx, At.Y - 1);
        case hpBelowLeft: return Rect(At.X - 3 - Size.cx, At.Y + 1, At.X - 3, At.Y + 1 + Size.cy);
        case hpBelowRight: return Rect(At.X + 6, At.Y + 1, At.X + 6 + Size.cx, At.Y + 1 + Size.cy);
        }
        return TRect();
    };
    auto inside = [&](int x, int y) {
        // Edges count as inside, so a corner lying exactly on the desktop's right or bottom edge
        // passes.
        return x >= Desktop.Left && x <= Desktop.Right && y >= Desktop.Top && y <= Desktop.Bottom;
    };
    TRect r;
    for (int attempt = 0; attempt < 4; ++attempt) {
        r = place(Position);
        if (inside(r.Left, r.Top) && inside(r.Right, r.Bottom))
            return r;
        // No step after the last try, so Position names the side of the returned rectangle.
        if (attempt < 3)
            Position = TVWKHintPosition((int(Position) + 1) % 4);
    }
    return r;
}

TVWKHintOutline VWKHintOutlineOf(TVWKHintStyle Style, TVWKHintPosition Position, int W, int H, int d)
{
    TVWKHintOutline o;
    // The shadow depth is kept free at the right and bottom for the outline moved by (d, d).
    const int w = W - d;
    const int h = H - d;
    switch (Style) {
    case hsRect:
    case hsNoseRect: o.Kind = TVWKHintOutline::okRect; break;
    case hsRoundRect:
    case hsNoseRoundRect: o.Kind = TVWKHintOutline::okRoundRect; break;
    default: o.Kind = TVWKHintOutline::okEllipse; break;
    }
    o.Body = Rect(0, 0, w, h);
    if (Style != hsNoseRect && Style != hsNoseRoundRect && Style != hsNoseEllipse)
        return o;
    const bool right = AtRight(Position);
    const bool bottom = AtBottom(Position);
    // The body gives up a 15-pixel band on the two sides at the nose's corner; the apex sits in
    // that corner's last pixel.
    o.Body = Rect(right ? 0 : kNoseBand, bottom ? 0 : kNoseBand, right ? w - kNoseBand : w, bottom ? h - kNoseBand : h);
    const TPoint apex{right ? w - 1 : 0, bottom ? h - 1 : 0};
    if (Style != hsNoseEllipse) {
        const int y = bottom ? h - 16 : 16;
        // The base spans 30 pixels, from 25 to 55 in from the apex's side, and lies 16 pixels in
        // from the apex's top or bottom.
        const int x0 = right ? w - 55 : 25;
        const int x1 = right ? w - 25 : 55;
        o.Nose = {{x0, y}, apex, {x1, y}};
        return o;
    }
    // Two points of the ellipse a little either side of the direction of
    // the apex, joined to it.
    const double cx = (o.Body.Left + o.Body.Right) / 2.0;
    const double cy = (o.Body.Top + o.Body.Bottom) / 2.0;
    const double rx = (o.Body.Right - o.Body.Left) / 2.0;
    const double ry = (o.Body.Bottom - o.Body.Top) / 2.0;
    // The apex direction is taken in the ellipse's unit-circle terms with y flipped, so at() below
    // lands on the curve; max(…, 1.0) keeps a zero radius from dividing by zero.
    const double toward = std::atan2(-(apex.Y - cy) / std::max(ry, 1.0), (apex.X - cx) / std::max(rx, 1.0));
    // The nose's two feet lie 12.5 degrees, in radians, either side of that direction.
    const double spread = 12.5 * 3.14159265358979323846 / 180;
    auto at = [&](double a) {
        return TPoint{int(std::lround(cx + rx * std::cos(a))), int(std::lround(cy - ry * std::sin(a)))};
    };
    o.Nose = {at(toward - spread), apex, at(toward + spread)};
    return o;
}

TRegion VWKHintOutlineRegion(const TVWKHintOutline& Outline, int Dx, int Dy)
{
    const TRect& b = Outline.Body;
    TRegion body;
    switch (Outline.Kind) {
    case TVWKHintOutline::okRect: body = TRegion::FromRect(b.Left, b.Top, b.Right, b.Bottom); break;
    case TVWKHintOutline::okRoundRect: body = TRegion::FromRoundRect(b.Left, b.Top, b.Right, b.Bottom, 16, 16); break;
    case TVWKHintOutline::okEllipse: body = TRegion::FromEllipse(b.Left, b.Top, b.Right, b.Bottom); break;
    }
    if (!Outline.Nose.empty()) {
        const TRegion nose = TRegion::FromPolygon(Outline.Nose.data(), int(Outline.Nose.size()), ALTERNATE);
        // With the apex pixel itself.
        const TPoint apex = Outline.Nose[1];
        const TRegion tip = TRegion::FromRect(apex.X, apex.Y, apex.X + 1, apex.Y + 1);
        TRegion both;
        both.Combine(body, nose, RGN_OR);
        body.Combine(both, tip, RGN_OR);
    }
    // The offset comes last, so the nose and the tip move together with the body.
    body.Offset(Dx, Dy);
    return body;
}

} // namespace widgets

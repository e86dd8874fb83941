/*
 * Draws classic-look control faces with plain device-context calls: system-colour fills, DrawEdge
 * borders, and arcs and ellipses. DrawFrameControl records each call through a TDcCall, then
 * branches on type and on the low byte of state. Push buttons become a soft raised or sunken edge,
 * radio kinds go to Radio, and every other button kind goes to CheckBox. Scroll kinds go to
 * SizeGrip, or to an edge plus a Triangle built from one-pixel rows. Radio brackets its pen and
 * brush changes with SaveDC and RestoreDC.
 */
#include "platform/gdi/FrameControl.h"

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>

namespace platform {

namespace {

void Fill(HDC dc, const TRect& r, int color)
{
    FillRect(dc, r, SolidBrush(GetSysColor(color)));
}

void Dot(HDC dc, int x, int y, int color)
{
    Fill(dc, Rect(x, y, x + 1, y + 1), color);
}

// The square face of a check box or radio button: at the rectangle's
// top-left, as large as the smaller side.
TRect Square(const TRect& r)
{
    const int s = std::min(r.Width(), r.Height());
    // The square is left-aligned and centred vertically: a 13x20 rectangle gives a 13x13 square 3
    // pixels below Top.
    return Bounds(r.Left, r.Top + (r.Height() - s) / 2, s, s);
}

void CheckBox(HDC dc, const TRect& rect, unsigned state)
{
    TRect r = Square(rect);
    // BF_ADJUST shrinks r to the inside of the edge, so the fill below leaves the border intact.
    DrawEdge(dc, r, EDGE_SUNKEN,
             BF_RECT | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0u) | ((state & DFCS_MONO) ? BF_MONO : 0u));
    // A three-state box is drawn on the face colour even when it is active.
    const bool grey = (state & (DFCS_INACTIVE | DFCS_PUSHED)) || (state & DFCS_BUTTON3STATE);
    Fill(dc, r, grey ? COLOR_BTNFACE : COLOR_WINDOW);
    if (!(state & DFCS_CHECKED))
        return;
    // The tick: seven columns of three pixels, lowest at the third column.
    static const int rise[7] = {2, 3, 4, 3, 2, 1, 0};
    // The tick spans 7 columns and 7 rows (rise up to 4 plus 3 pixels), so it is centred as a 7x7
    // block. An interior 9 pixels wide gives ox = Left + 1.
    const int ox = r.Left + (r.Width() - 7) / 2, oy = r.Top + (r.Height() - 7) / 2;
    // An inactive or three-state tick is drawn in the shadow colour.
    const int color = (state & (DFCS_INACTIVE | DFCS_BUTTON3STATE)) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT;
    for (int c = 0; c < 7; ++c)
        Fill(dc, Rect(ox + c, oy + rise[c], ox + c + 1, oy + rise[c] + 3), color);
}

void Radio(HDC dc, const TRect& rect, unsigned state)
{
    TRect r = Square(rect);
    // Pens, brushes and the raster mode selected below are undone by the RestoreDC at the end.
    const int saved = SaveDC(dc);
    SetROP2(dc, R2_COPYPEN);
    // Each ring is two arcs meeting at the top-right and bottom-left corners: one in the
    // upper-left colour and one in the lower-right colour.
    auto arc = [&](const TRect& b, int upperLeft, int lowerRight) {
        TLogPen p;
        p.Color = GetSysColor(upperLeft);
        SelectPen(dc, p);
        Arc(dc, b.Left, b.Top, b.Right, b.Bottom, b.Right, b.Top, b.Left, b.Bottom);
        p.Color = GetSysColor(lowerRight);
        SelectPen(dc, p);
        Arc(dc, b.Left, b.Top, b.Right, b.Bottom, b.Left, b.Bottom, b.Right, b.Top);
    };
    // Flat and mono faces get one single-colour ring; mono wins when both flags are set.
    if (state & (DFCS_FLAT | DFCS_MONO)) {
        const int c = (state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
        arc(r, c, c);
    } else {
        // Otherwise the ring is sunken: an outer shadow/highlight ring and a dark-shadow/light
        // ring one pixel inside it.
        arc(r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        TRect in = r;
        InflateRect(in, -1, -1);
        arc(in, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
    // A clear pen keeps the fill ellipse from drawing an outline over the rings.
    TLogPen none;
    none.Style = psClear;
    SelectPen(dc, none);
    SelectBrush(dc, SolidBrush(GetSysColor((state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_BTNFACE : COLOR_WINDOW)));
    // With a null pen the ellipse covers one pixel less, hence the +1.
    Ellipse(dc, r.Left + 2, r.Top + 2, r.Right - 1, r.Bottom - 1);
    if (state & DFCS_CHECKED) {
        SelectBrush(dc, SolidBrush(GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT)));
        // The dot is 5x5 around the centre. For a 13-wide square at Left 0, cx = 6 and the dot
        // covers 4..8.
        const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
        Ellipse(dc, cx - 2, cy - 2, cx + 3, cy + 3);
    }
    RestoreDC(dc, saved);
}

void Triangle(HDC dc, const TRect& r, unsigned dir, int color)
{
    // The arrow has n rows or columns, growing by one pixel on each side. For 16x16, n = 5 and an
    // up arrow has rows 1, 3, 5, 7 and 9 wide, starting at cy - 2.
    const int n = std::max(2, std::min(r.Width(), r.Height()) / 4 + 1);
    const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
    for (int i = 0; i < n; ++i) {
        switch (dir) {
        case DFCS_SCROLLUP: Fill(dc, Rect(cx - i, cy - n / 2 + i, cx + i + 1, cy - n / 2 + i + 1), color); break;
        case DFCS_SCROLLDOWN:
        case DFCS_SCROLLCOMBOBOX:
            Fill(dc, Rect(cx - (n - 1 - i), cy - n / 2 + i, cx + (n - 1 - i) + 1, cy - n / 2 + i + 1), color);
            break;
        case DFCS_SCROLLLEFT: Fill(dc, Rect(cx - n / 2 + i, cy - i, cx - n / 2 + i + 1, cy + i + 1), color); break;
        // This branch covers DFCS_SCROLLRIGHT and any other kind.
        default:
            Fill(dc, Rect(cx - n / 2 + i, cy - (n - 1 - i), cx - n / 2 + i + 1, cy + (n - 1 - i) + 1), color);
            break;
        }
    }
}

void SizeGrip(HDC dc, const TRect& r)
{
    Fill(dc, r, COLOR_BTNFACE);
    const int s = std::min(r.Width(), r.Height());
    const int R = r.Right, B = r.Bottom;
    // Diagonal stripes from the bottom-right corner: light, shadow, shadow,
    // face, three times over.
    for (int d = 1; d < s && d <= 12; ++d) {
        int color;
        switch (d % 4) {
        case 1: color = COLOR_BTNHIGHLIGHT; break;
        case 2:
        case 3: color = COLOR_BTNSHADOW; break;
        // Every fourth stripe is skipped, so the face fill shows through.
        default: continue;
        }
        // Stripe d runs from (R-d, B-1) up to (R-1, B-d); d = 1 is the single bottom-right pixel.
        for (int k = 0; k < d; ++k)
            Dot(dc, R - d + k, B - 1 - k, color);
    }
}

} // namespace

bool DrawFrameControl(HDC dc, TRect& rect, unsigned type, unsigned state)
{
    // A null dc is rejected before anything is recorded.
    if (!dc)
        return false;
    TCanvasCall call;
    call.Name = "DrawFrameControl";
    call.Rect = rect;
    call.Flags = type;
    call.Flags2 = state;
    TDcCall rec(dc, call);
    // Only the low byte picks the kind; the higher bits are modifiers such as DFCS_INACTIVE and
    // DFCS_PUSHED.
    const unsigned kind = state & 0xFF;
    if (type == DFC_BUTTON) {
        // Push is tested first, so a kind carrying both push and radio bits draws as a push
        // button.
        if (kind & DFCS_BUTTONPUSH) {
            TRect r = rect;
            DrawEdge(dc, r, (state & (DFCS_PUSHED | DFCS_CHECKED)) ? EDGE_SUNKEN : EDGE_RAISED,
                     BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
            // Only here is the interior left by BF_ADJUST passed back to the caller.
            if (state & DFCS_ADJUSTRECT)
                rect = r;
            return true;
        }
        if (kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
            Radio(dc, rect, state);
            return true;
        }
        // DFCS_BUTTONCHECK is zero, so DFCS_BUTTON3STATE and any other unmatched kind end here.
        CheckBox(dc, rect, state);
        return true;
    }
    if (type == DFC_SCROLL) {
        // An equality test, because the grip's value 0x8 is not a separate bit among the arrow
        // kinds.
        if (kind == DFCS_SCROLLSIZEGRIP) {
            SizeGrip(dc, rect);
            return true;
        }
        TRect r = rect;
        DrawEdge(dc, r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED,
                 BF_RECT | BF_MIDDLE | ((state & DFCS_FLAT) ? BF_FLAT : 0u) | ((state & DFCS_PUSHED) ? 0u : BF_SOFT));
        // No BF_ADJUST is used, so the arrow is centred on the whole rectangle; pressing shifts it
        // one pixel down-right.
        if (state & DFCS_PUSHED)
            OffsetRect(r, 1, 1);
        // The disabled arrow is embossed: a highlight copy one pixel down-right, then the shadow
        // arrow on top of it.
        if (state & DFCS_INACTIVE) {
            TRect s = r;
            OffsetRect(s, 1, 1);
            Triangle(dc, s, kind, COLOR_BTNHIGHLIGHT);
            Triangle(dc, r, kind, COLOR_BTNSHADOW);
        } else {
            Triangle(dc, r, kind, COLOR_BTNTEXT);
        }
        return true;
    }
    // Caption, menu and unknown types draw nothing here, though the call has already been
    // recorded.
    return false;
}

} // namespace platform

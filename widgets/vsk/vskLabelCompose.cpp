// The caption label's picture, composed off-screen.
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Paths.h"
#include "platform/gdi/TextOut.h"
#include "widgets/vsk/vskLabel.h"

#include <cmath>
#include <numbers>

namespace widgets {

using namespace platform;

// Each 8-bit channel is a + (b - a) * P / Q, truncated toward zero and masked to a byte, with the
// low byte as the first channel. Example: a = 0, b = 200, P = 1, Q = 3 gives 66.67, which becomes
// 66.
TColor VskGetColor(TColor First, TColor Second, int P, int Q)
{
    const auto channel = [&](int shift) {
        const int a = (std::uint32_t(First) >> shift) & 0xFF;
        const int b = (std::uint32_t(Second) >> shift) & 0xFF;
        return int(std::trunc(a + double(b - a) * P / Q)) & 0xFF;
    };
    return TColor(RGB(channel(0), channel(8), channel(16)));
}

namespace {

// Round to nearest, halves to even.
int RoundEven(long double v)
{
    // nearbyint follows the current rounding mode; under the default mode 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(v));
}

// Carries the canvas, the caption and the escapement together, so every copy and every colour
// change keeps the caption at the same turn.
struct Painter {
    TCanvas* C;
    const AnsiString& Caption;
    int Escapement;

    void Draw(int u, int v) const { C->TextOut(u, v, Caption); }
    void Draw(int u, int v, TColor color) const
    {
        SetColor(color);
        Draw(u, v);
    }
    // A colour change may give the font a new handle: the turn is put back.
    void SetColor(TColor color) const
    {
        C->Font()->SetColor(color);
        TLogFont lf = C->Font()->GetLogFont();
        // The font is only set again when the turn was lost, so an unchanged font is not rebuilt.
        if (lf.lfEscapement != Escapement) {
            lf.lfEscapement = Escapement;
            C->Font()->SetLogFont(lf);
        }
    }
};

// The offset of the copies toward an orientation, each of magnitude k.
void Offsets(TvskOrientation o, int k, int& dx, int& dy)
{
    // Rows follow the order of TvskOrientation, and screen y grows downward, so Top is (0, -1).
    // Example: vskRightBottom with k = 3 gives dx = 3 and dy = 3.
    static const int kDir[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    dx = kDir[int(o)][0] * k;
    dy = kDir[int(o)][1] * k;
}

} // namespace

bool VskComposeLabel(TBitmap* B, const TvskLabelLook& L)
{
    // The shared buffer only grows, so it keeps the size of the largest label composed so far. The
    // fill below covers all of it, while only the top-left Width x Height is the label.
    if (B->Width() < L.Width)
        B->SetWidth(L.Width);
    if (B->Height() < L.Height)
        B->SetHeight(L.Height);
    TCanvas* C = B->Canvas();

    C->SetFont(L.Font);
    // Only the letters' fill and the outline care whether the font can
    // turn into a path; the plain caption does not ask.
    bool trueType = false;
    // The text metrics are read only when a path is needed, that is, for the outline or a
    // non-empty glyph.
    if (L.Style == vskOutLine || (L.Glyph && !L.Glyph->Empty())) {
        TTextMetric tm;
        GetTextMetrics(C->Handle(), tm);
        trueType = (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
    }
    const bool glyphFill = trueType && L.Glyph && !L.Glyph->Empty();

    const int cx = L.Width / 2;
    const int cy = L.Height / 2;
    // The background the fun effect fades toward; silver for a system colour.
    const TColor background = L.Color < 0 ? clSilver : L.Color;

    const TSize extent = C->TextExtent(L.Caption);
    const int tw = extent.cx;
    const int th = extent.cy;

    TLogFont lf = C->Font()->GetLogFont();
    // Escapement is in tenths of a degree, normalised to 0..3599. Example: Angle -90 gives 270, so
    // the escapement is 2700; Angle 360 gives 0.
    const int escapement = ((L.Angle % 360) + 360) % 360 * 10;
    if (lf.lfEscapement != escapement) {
        lf.lfEscapement = escapement;
        C->Font()->SetLogFont(lf);
    }

    // These lines place the turned caption's origin so that the centre of its box lands on (cx,
    // cy). At 0 degrees, x = cx - tw/2 and y = cy - th/2. At 90 degrees, cos is about 0 and sin is
    // 1, so x = cx - th/2 and y = cy + tw/2: the text then runs upward from a bottom origin.
    const long double a = L.Angle * std::numbers::pi_v<long double> / 180;
    const long double ca = std::cos(a), sa = std::sin(a);
    const int x = cx - RoundEven(ca * tw / 2) - RoundEven(sa * th / 2);
    const int y = RoundEven(sa * tw / 2) + cy - RoundEven(ca * th / 2);

    C->Brush()->SetColor(L.Color);
    C->Brush()->SetStyle(bsSolid);
    C->FillRect(Rect(0, 0, B->Width(), B->Height()));
    // A clear brush stops every TextOut below from painting a background box over earlier copies.
    C->Brush()->SetStyle(bsClear);

    const Painter p{C, L.Caption, lf.lfEscapement};

    // With depth 0 or no effect, no copies are drawn.
    if (L.Effect3D && L.Effect3D->Depth() > 0) {
        const int D = L.Effect3D->Depth();
        const TvskOrientation o = L.Effect3D->Orientation();
        const TColor shadow = L.Effect3D->ShadowedColor();
        int dx, dy;
        switch (L.Effect3D->Style()) {
        case vskCool:
            Offsets(o, D, dx, dy);
            p.Draw(x + dx, y + dy, shadow);
            break;
        case vskExtrude:
            p.SetColor(shadow);
            // Copies run from the farthest to the nearest so that nearer copies cover farther
            // ones, giving a solid block one pixel per step.
            for (int k = D; k >= 1; --k) {
                Offsets(o, k, dx, dy);
                p.Draw(x + dx, y + dy);
            }
            break;
        case vskFun:
            for (int k = D; k >= 1; --k) {
                Offsets(o, k, dx, dy);
                // The farthest copy (k = D) lies (D-1)/D of the way toward the background, and the
                // nearest copy (k = 1) is the pure shadow colour. Example: D = 4 fades 3/4, 2/4,
                // 1/4 and then 0.
                p.Draw(x + dx, y + dy, VskGetColor(shadow, background, k - 1, D));
            }
            break;
        }
    }

    const TColor fontColor = L.Font ? L.Font->Color() : clWindowText;
    p.SetColor(fontColor);

    bool wantsParentColor = false;
    switch (L.Style) {
    case vskNormal:
        if (!glyphFill)
            p.Draw(x, y);
        break;
    case vskRaised:
        // A highlight goes at the origin, a shadow goes at +2 only for fonts of 12 points or more,
        // and the face goes at +1. The face is left out when a glyph fills the letters at that
        // same offset.
        p.Draw(x, y, clBtnHighlight);
        p.SetColor(clBtnShadow);
        if (C->Font()->Size() >= 12)
            p.Draw(x + 2, y + 2);
        p.SetColor(fontColor);
        if (!glyphFill)
            p.Draw(x + 1, y + 1);
        break;
    case vskLowered:
        p.Draw(x + 2, y + 2, clBtnHighlight);
        wantsParentColor = !L.ParentColor;
        // The face is darkened one third of the way to black. Example: RGB(150, 90, 30) becomes
        // RGB(100, 60, 20). A system colour, having no usable bytes, takes clBtnShadow instead.
        p.SetColor(L.Color < 0 ? clBtnShadow : VskGetColor(L.Color, clBlack, 1, 3));
        if (!glyphFill)
            p.Draw(x + 1, y + 1);
        break;
    case vskOutLine:
        if (trueType) {
            HDC dc = C->Handle();
            // The caption becomes a path and is stroked in the font colour set above. The pen
            // width is then put back to 1, because the canvas belongs to the shared buffer.
            BeginPath(dc);
            p.Draw(x, y);
            EndPath(dc);
            C->Pen()->SetColor(C->Font()->Color());
            C->Pen()->SetWidth(L.PenWidth);
            StrokePath(C->Handle());
            C->Pen()->SetWidth(1);
        } else {
            p.Draw(x, y);
        }
        break;
    }

    // The glyph's path uses the same offset as the face each style draws. Tiles start at (0, 0)
    // and step by the glyph's size; the size check keeps these steps above zero.
    if (glyphFill && L.Glyph->Width() > 0 && L.Glyph->Height() > 0) {
        HDC dc = C->Handle();
        BeginPath(dc);
        if (L.Style != vskNormal)
            p.Draw(x + 1, y + 1);
        else
            p.Draw(x, y);
        EndPath(dc);
        // The letters' outline becomes the stencil of the tiles.
        if (HRGN letters = PathToRegion(dc)) {
            // RGN_COPY puts a copy of the region into the clip, so the region can be freed at
            // once.
            ExtSelectClipRgn(dc, letters, RGN_COPY);
            DeleteObject(letters);
        }
        for (int gx = 0; gx < L.Width; gx += L.Glyph->Width())
            for (int gy = 0; gy < L.Height; gy += L.Glyph->Height())
                C->Draw(gx, gy, L.Glyph);
    }

    // The clip is cleared so the next label composed in this buffer is not stencilled.
    SelectClipRgn(C->Handle(), nullptr);
    return wantsParentColor;
}

} // namespace widgets

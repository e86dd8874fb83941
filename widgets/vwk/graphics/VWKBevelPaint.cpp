// How a bevel paints itself in each mode.
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/DrawEdge.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"

namespace widgets {

using namespace platform;

namespace {

constexpr unsigned kEdges[] = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER, BDR_SUNKENOUTER,
                               EDGE_BUMP,       EDGE_ETCHED,     EDGE_RAISED,     EDGE_SUNKEN};

// A space of n pixels: skipped for a transparent owner, else n one-pixel
// frames in the border colour (the brush keeps that colour).
void FillSpace(TCanvas* Canvas, TRect& R, int n, TColor color, bool Transparent)
{
    if (Transparent) {
        InflateRect(R, -n, -n);
        return;
    }
    Canvas->Brush()->SetColor(color);
    for (int i = 0; i < n; ++i) {
        Canvas->FrameRect(R);
        InflateRect(R, -1, -1);
    }
}

} // namespace

TRect TVWKBevel::PaintBevel(TCanvas* Canvas, const TRect& R0, bool Transparent) const
{
    TRect R = R0;
    if (extent_ == 0 || !Canvas)
        return R;

    switch (mode_) {
    case bmCustom:
        if (styleOuter_ == bvShadow) {
            VWKDrawFrameShadow(Canvas, R, LightColor(), ShadowColor(), BorderColor(), widthOuter_, widthInner_,
                               Transparent);
        } else {
            VWKDrawFrame3D(Canvas, R, styleOuter_, LightColor(), ShadowColor(), widthOuter_);
            FillSpace(Canvas, R, borderWidth_, BorderColor(), Transparent);
            VWKDrawFrame3D(Canvas, R, styleInner_, LightColor(), ShadowColor(), widthInner_);
        }
        break;
    case bmStandard: VWKDrawStdFrame(Canvas, R, standardStyle_, 0); break;
    case bmEdge: {
        if (borderSides_.Empty())
            break;
        unsigned flags = 0;
        TRect outer = R, inner = R;
        if (borderSides_.Contains(fsBottom)) {
            flags |= BF_BOTTOM;
            outer.Bottom += 2;
            inner.Bottom -= 2;
        }
        if (borderSides_.Contains(fsTop)) {
            flags |= BF_TOP;
            outer.Top -= 2;
            inner.Top += 2;
        }
        if (borderSides_.Contains(fsRight)) {
            flags |= BF_RIGHT;
            outer.Right += 2;
            inner.Right -= 2;
        }
        if (borderSides_.Contains(fsLeft)) {
            flags |= BF_LEFT;
            outer.Left -= 2;
            inner.Left += 2;
        }
        HDC dc = Canvas->Handle();
        if (!dc)
            break;
        TRect edge = R;
        DrawEdge(dc, edge, kEdges[int(edgeStyle_)], flags);
        if (!Transparent) {
            // The 2-pixel strips along the sides without an edge take the
            // current brush. The clip is narrowed in logical coordinates and
            // the caller's clip region is given back afterwards.
            InflateRect(outer, -2, -2);
            TRegion saved;
            const bool hadClip = GetClipRgn(dc, saved) == 1;
            IntersectClipRect(dc, R.Left, R.Top, R.Right, R.Bottom);
            ExcludeClipRect(dc, outer.Left, outer.Top, outer.Right, outer.Bottom);
            Canvas->FillRect(R);
            SelectClipRgn(dc, hadClip ? &saved : nullptr);
        }
        R = inner;
        break;
    }
    case bmWindows: VWKDrawStdFrame(Canvas, R, lsLoweredExt, 0); break;
    }
    FillSpace(Canvas, R, borderInnerWidth_, BorderColor(), Transparent);
    return R;
}

} // namespace widgets

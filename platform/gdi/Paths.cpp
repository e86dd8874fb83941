/*
 * Keeps one path per context in three flags: InPath while recording, PathReady after EndPath, and
 * PathWidened after WidenPath. Call BeginPath, then drawing, then EndPath, then one of the stroke,
 * fill, widen or region calls. Stroking, filling and PathToRegion use the path up through
 * TakePath. WidenPath leaves it ready for one of them. Rendering draws the path white into a mask
 * over its padded bounding box, then paints the mask's spans with the brush or the pen under the
 * context's Rop2.
 */
#include "platform/gdi/Paths.h"

#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace platform {

using namespace raster;

bool BeginPath(HDC dc)
{
    if (!dc)
        return false;
    dc->InPath = true;
    dc->PathReady = false;
    dc->PathWidened = false;
    dc->Path = QPainterPath();
    return true;
}

bool EndPath(HDC dc)
{
    if (!dc || !dc->InPath)
        return false;
    dc->InPath = false;
    dc->PathReady = true;
    return true;
}

bool AbortPath(HDC dc)
{
    if (!dc)
        return false;
    dc->InPath = false;
    dc->PathReady = false;
    dc->PathWidened = false;
    dc->Path = QPainterPath();
    return true;
}

namespace {

QPainterPath TakePath(HDC dc)
{
    QPainterPath p = dc->Path;
    // A widened path always fills by winding; otherwise the context's PolyFillMode picks the rule.
    p.setFillRule(dc->PathWidened || dc->S.PolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    dc->PathReady = false;
    dc->PathWidened = false;
    dc->Path = QPainterPath();
    return p;
}

bool RenderPath(HDC dc, bool stroke, bool fill, const char* name)
{
    if (!dc || !dc->PathReady)
        return false;
    TCanvasCall c;
    c.Name = name;
    TDcCall rec(dc, c);
    // The path is taken before MakeTarget, so even when there is no target to draw on, the path is
    // used up and true is returned.
    QPainterPath path = TakePath(dc);
    Target t;
    if (!MakeTarget(dc, t))
        return true;
    const int w = std::max(1, dc->S.Pen.Width);
    // The box grows by the pen width plus one on every side so round caps and joins fit: a pen of
    // width 3 pads it by 4 pixels.
    QRect box = path.boundingRect().toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    if (box.isEmpty())
        return true;
    auto render = [&](bool doStroke) {
        QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(0);
        QPainter p(&mask);
        // With antialiasing off, each mask pixel is either painted white or left transparent.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-box.x(), -box.y());
        if (doStroke)
            p.strokePath(path, QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.fillPath(path, Qt::white);
        p.end();
        return mask;
    };
    // The fill goes first so that the outline is painted over it.
    if (fill && dc->S.Brush.Style != bsClear) {
        PaintBrushSpans(dc, t, MaskSpans(render(false), box.topLeft()), dc->S.Brush, dc->S.Rop2);
    }
    if (stroke && dc->S.Pen.Style != psClear) {
        const QRgb pen = ToPixel(dc->S.Pen.Color);
        PaintSpansSolid(t, MaskSpans(render(true), box.topLeft()), pen, dc->S.Rop2);
    }
    return true;
}

} // namespace

bool StrokePath(HDC dc)
{
    return RenderPath(dc, true, false, "StrokePath");
}
bool FillPath(HDC dc)
{
    return RenderPath(dc, false, true, "FillPath");
}
bool StrokeAndFillPath(HDC dc)
{
    return RenderPath(dc, true, true, "StrokeAndFillPath");
}

bool WidenPath(HDC dc)
{
    if (!dc || !dc->PathReady)
        return false;
    QPainterPathStroker stroker;
    // A pen of width 0 widens as width 1, the same minimum the stroke uses.
    stroker.setWidth(std::max(1, dc->S.Pen.Width));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    dc->Path = stroker.createStroke(dc->Path);
    dc->PathWidened = true;
    return true;
}

HRGN PathToRegion(HDC dc)
{
    if (!dc || !dc->PathReady)
        return nullptr;
    // The region uses the path up, as stroking and filling do.
    QPainterPath path = TakePath(dc);
    const bool winding = path.fillRule() == Qt::WindingFill;
    Spans spans;
    // Each closed figure becomes its own set of spans; all of them are joined into one region.
    for (const QPolygonF& poly : path.toFillPolygons()) {
        std::vector<QPointF> pts(poly.begin(), poly.end());
        Spans s = PolygonSpans(pts, winding);
        spans.insert(spans.end(), s.begin(), s.end());
    }
    return new TRegion(SpansToRegion(spans));
}

} // namespace platform

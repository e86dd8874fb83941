/*
 * Draws and measures single lines of text on a device context. ExtTextOut does the drawing and
 * TextOut records its own call, then hands over to it. Both the drawing and the measuring
 * functions start by realising the context's font and converting the CP1252 text. The width is the
 * cached advance plus the character extra for each character. The text goes one of three ways: its
 * outline is added to the path when a path is open, upright aliased text is painted from cached
 * glyph spans, and turned or smoothed text is rendered through a coverage mask built for each
 * call.
 */
#include "platform/gdi/TextOut.h"

#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/TextCache.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace platform {

using namespace raster;

namespace {

// The realised font with the context's character extra as absolute letter spacing, used wherever
// Qt itself lays out the glyphs.
QFont DrawingFont(HDC dc, const TRealizedFont& rf)
{
    QFont f = rf.Font;
    if (dc->S.CharExtra != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, dc->S.CharExtra);
    return f;
}

// Example: an advance of 40 for "Hello" with CharExtra 2 gives 40 + 2 * 5 = 50.
int TextWidth(HDC dc, const TRealizedFont& rf, const QString& s)
{
    return CachedAdvance(rf, s) + dc->S.CharExtra * int(s.size());
}

// The text's reference point in device space, moved by the alignment, as the
// top-left of its cell (before rotation about the reference point).
QPointF CellOffset(HDC dc, const TRealizedFont& rf, int width)
{
    const unsigned a = dc->S.TextAlign;
    double ox = 0, oy = 0;
    // Centre is tested first, on all of its bits, so a centred alignment never falls into the
    // right-aligned branch; an odd width rounds toward zero, so 101 gives -50.
    if ((a & TA_CENTER) == TA_CENTER)
        ox = -(width / 2);
    else if (a & TA_RIGHT)
        ox = -width;
    if ((a & TA_BASELINE) == TA_BASELINE)
        oy = -rf.Tm.tmAscent;
    else if (a & TA_BOTTOM)
        oy = -rf.Tm.tmHeight;
    return QPointF(ox, oy);
}

} // namespace

bool TextOut(HDC dc, int x, int y, const AnsiString& text)
{
    if (!dc)
        return false;
    TCanvasCall c;
    c.Name = "TextOut";
    c.Points = {{x, y}};
    c.Text = text;
    TDcCall rec(dc, c);
    // Depth is raised only while the inner ExtTextOut runs; that call records itself as well.
    ++dc->Depth;
    bool ok = ExtTextOut(dc, x, y, 0, nullptr, text);
    --dc->Depth;
    return ok;
}

bool ExtTextOut(HDC dc, int x, int y, unsigned options, const TRect* rect, const AnsiString& text)
{
    if (!dc)
        return false;
    TCanvasCall c;
    c.Name = "ExtTextOut";
    c.Points = {{x, y}};
    c.Text = text;
    c.Flags = options;
    if (rect)
        c.Rect = *rect;
    TDcCall rec(dc, c);

    const TRealizedFont& rf = RealizeFont(dc->S.Font);
    const QString qs = AnsiToQString(text);
    const int width = TextWidth(dc, rf, qs);
    // With TA_UPDATECP the given point is ignored: the text starts at the pen, and the pen moves
    // on by the full width, character extra included.
    if (dc->S.TextAlign & TA_UPDATECP) {
        x = dc->S.PenPos.X;
        y = dc->S.PenPos.Y;
        dc->S.PenPos.X += width;
    }
    const QPoint ref = dc->ToDevice(x, y);
    const QPointF off = CellOffset(dc, rf, width);
    // Escapement is in tenths of a degree and is negated because a positive Qt angle turns
    // clockwise on a y-down device; 900 becomes -90.
    const double angle = -dc->S.Font.lfEscapement / 10.0;
    QTransform xf;
    xf.translate(ref.x(), ref.y());
    if (angle != 0)
        xf.rotate(angle);

    if (dc->InPath) {
        QPainterPath p;
        // The outline is placed at the baseline (the cell top moved down by the ascent) and mapped
        // through the same transform as drawn text, so nothing is painted.
        p.addText(off + QPointF(0, rf.Tm.tmAscent), DrawingFont(dc, rf), qs);
        dc->Path.addPath(xf.map(p));
        return true;
    }

    Target t;
    if (!MakeTarget(dc, t))
        return true;
    if (rect && (options & ETO_CLIPPED)) {
        QPoint a = dc->ToDevice(rect->Left, rect->Top);
        // The rectangle is placed in device space; a negative width or height is clamped to zero,
        // which leaves an empty clip.
        t.Clip &= QRegion(a.x(), a.y(), std::max(0, rect->Width()), std::max(0, rect->Height()));
    }
    // The opaque rectangle is filled before the empty-text check, so ExtTextOut with no text still
    // fills it.
    if (rect && (options & ETO_OPAQUE) && !IsRectEmpty(*rect)) {
        QPoint a = dc->ToDevice(rect->Left, rect->Top);
        PaintSpansSolid(t, RectSpans(a.x(), a.y(), a.x() + rect->Width(), a.y() + rect->Height()),
                        ToPixel(dc->S.BkColor), R2_COPYPEN);
    }
    if (qs.isEmpty())
        return true;

    const QRectF cell(off, QSizeF(width, rf.Tm.tmHeight));
    if (dc->S.BkMode == OPAQUE) {
        // The cell is mapped through the rotation, so a turned text gets a turned background.
        QPolygonF poly = xf.map(QPolygonF(cell));
        std::vector<QPointF> pts(poly.begin(), poly.end());
        PaintSpansSolid(t, PolygonSpans(pts, false), ToPixel(dc->S.BkColor), R2_COPYPEN);
    }
    const QRgb color = ToPixel(dc->S.TextColor);
    if (angle == 0 && !rf.Antialiased) {
        // Upright text: the glyphs' pixels depend on the font and the text
        // alone, moved to the cell.
        Spans glyphs = CachedGlyphSpans(rf, dc->S.CharExtra, qs, width);
        // Cached spans are relative to the cell's top-left, so they are shifted by the reference
        // point plus the alignment offset, each truncated to whole pixels.
        const int dx = ref.x() + int(off.x()), dy = ref.y() + int(off.y());
        for (Span& s : glyphs)
            s = {s.Y + dy, s.X0 + dx, s.X1 + dx};
        PaintSpansSolid(t, glyphs, color, R2_COPYPEN);
        return true;
    }
    // Turned or smoothed text: the glyphs rendered as a coverage mask, then
    // painted in the text colour through the clip (blended when smoothed).
    const int margin = rf.Tm.tmHeight / 2 + 2;
    // Example: tmHeight 16 gives a margin of 10, so the box is the turned cell grown by 10 pixels
    // on each side before clipping.
    QRect box = xf.mapRect(cell.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    // Only the part of the box near the clip is rendered; when they do not meet, nothing is drawn.
    box &= t.Clip.boundingRect().adjusted(-1, -1, 1, 1);
    if (box.isEmpty())
        return true;
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, rf.Antialiased);
        p.translate(-box.x(), -box.y());
        // The transform is combined after the translation, so the mask's pixel (0,0) is the box's
        // top-left in device space.
        p.setTransform(xf, true);
        p.setFont(DrawingFont(dc, rf));
        p.setPen(Qt::white);
        p.drawText(off + QPointF(0, rf.Tm.tmAscent), qs);
    }
    if (rf.Antialiased)
        BlendMask(t, mask, box.topLeft(), color);
    else
        PaintSpansSolid(t, MaskSpans(mask, box.topLeft()), color, R2_COPYPEN);
    return true;
}

bool GetTextExtentPoint32(HDC dc, const AnsiString& text, TSize& size)
{
    if (!dc)
        return false;
    const TRealizedFont& rf = RealizeFont(dc->S.Font);
    size.cx = TextWidth(dc, rf, AnsiToQString(text));
    size.cy = rf.Tm.tmHeight;
    return true;
}

bool GetTextMetrics(HDC dc, TTextMetric& tm)
{
    if (!dc)
        return false;
    tm = RealizeFont(dc->S.Font).Tm;
    return true;
}

int CharWidth(HDC dc, unsigned char c)
{
    if (!dc)
        return 0;
    // A single character's advance, looked up without the cache and without the character extra.
    return RealizeFont(dc->S.Font).Metrics.horizontalAdvance(QChar(char16_t(AnsiToUnicode(c))));
}

} // namespace platform

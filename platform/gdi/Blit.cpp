/*
 * Carries out the GDI block transfers on the program's drawing surfaces. Each entry point records
 * the call on the destination and turns its logical rectangles into a device Mapping with mirror
 * flags. It then passes that Mapping to Transfer. Transfer clips to the destination's clip region
 * and combines pattern, source and destination per pixel through the ternary raster operation,
 * converting between monochrome and colour surfaces. Plain copies, scaled copies and solid pattern
 * fills take faster row paths.
 */
#include "platform/gdi/Blit.h"

#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <cstring>

namespace platform {

using namespace raster;

namespace {

TCanvasCall BlitCall(const char* name, int x, int y, int w, int h, std::uint32_t rop)
{
    TCanvasCall c;
    c.Name = name;
    // Flags holds the raster operation, or the key colour for TransparentBlt.
    c.Rect = Bounds(x, y, w, h);
    c.Flags = rop;
    return c;
}

struct Mapping {
    QRect Dest;   // device, normalized
    QRect Source; // device of the source, normalized
    bool MirrorX = false, MirrorY = false;
};

// A zero extent on either side yields false, which every caller treats as a successful call that
// draws nothing.
bool MakeMapping(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, Mapping& m)
{
    if (w == 0 || h == 0)
        return false;
    // A negative extent mirrors: the pixels x+w+1 .. x.
    if (w < 0) {
        // For w = -3 at x = 10 the rectangle becomes x = 8, w = 3, covering pixels 8 to 10. Each
        // negative extent toggles mirroring, so negatives on both destination and source cancel
        // out.
        x += w + 1;
        w = -w;
        m.MirrorX = !m.MirrorX;
    }
    if (h < 0) {
        y += h + 1;
        h = -h;
        m.MirrorY = !m.MirrorY;
    }
    // Only the origin passes through the context's logical-to-device mapping; the extents stay as
    // given.
    QPoint d = dst->ToDevice(x, y);
    m.Dest = QRect(d.x(), d.y(), w, h);
    // Source extents are checked only when a source context is passed, and BitBlt and StretchBlt
    // pass one only for operations that read it.
    if (src) {
        if (sw == 0 || sh == 0)
            return false;
        if (sw < 0) {
            sx += sw + 1;
            sw = -sw;
            m.MirrorX = !m.MirrorX;
        }
        if (sh < 0) {
            sy += sh + 1;
            sh = -sh;
            m.MirrorY = !m.MirrorY;
        }
        QPoint s = src->ToDevice(sx, sy);
        m.Source = QRect(s.x(), s.y(), sw, sh);
    }
    return true;
}

// The source pixel of destination pixel (dx, dy) inside the mapping.
inline QPoint SourceOf(const Mapping& m, int dx, int dy)
{
    int ix = dx - m.Dest.x(), iy = dy - m.Dest.y();
    if (m.MirrorX)
        ix = m.Dest.width() - 1 - ix;
    if (m.MirrorY)
        iy = m.Dest.height() - 1 - iy;
    // Scaling truncates: with a destination 4 pixels wide and a source 2 wide, pixels 0 to 3 read
    // source columns 0, 0, 1, 1.
    int sx = m.Source.width() == m.Dest.width() ? ix : int((long long)ix * m.Source.width() / m.Dest.width());
    int sy = m.Source.height() == m.Dest.height() ? iy : int((long long)iy * m.Source.height() / m.Dest.height());
    return QPoint(m.Source.x() + sx, m.Source.y() + sy);
}

bool Transfer(HDC dst, const Mapping& m, HDC src, std::uint32_t rop, const COLORREF* key)
{
    Target t;
    if (!MakeTarget(dst, t))
        return true;
    QRegion area = t.Clip & QRegion(m.Dest);
    if (area.isEmpty())
        return true;
    // A colour key always reads the source and ignores the brush.
    const bool useSrc = key || Rop3UsesSource(rop);
    const bool usePat = !key && Rop3UsesPattern(rop);
    QImage srcCopy;
    const QImage* srcPixels = nullptr;
    QPoint srcBase;
    bool srcMono = false;
    COLORREF srcBk = 0;
    if (useSrc) {
        if (!src || !src->Surface())
            return false;
        const QImage* si = src->Surface()->SurfacePixels(false);
        if (!si || si->isNull())
            return false;
        // A source rectangle lying wholly outside the source surface draws nothing but still
        // succeeds.
        if ((m.Source & si->rect()).isEmpty())
            return true;
        srcPixels = si;
        if (si == t.Image) {
            // A transfer within one surface reads the pixels as they were
            // before it: a copy of the part it reads. Another surface is read
            // in place (a picture painted into a small visible part of a
            // window is not copied whole at every paint).
            const QRect avail = m.Source & si->rect();
            srcCopy = si->copy(avail);
            // Every source read below is shifted by srcBase, the top left of the copied part.
            srcBase = avail.topLeft();
            srcPixels = &srcCopy;
        }
        srcMono = src->Monochrome();
        // The source's background colour decides which colour pixels turn white when copied onto a
        // monochrome target.
        srcBk = src->S.BkColor;
    }
    const bool dstMono = t.Mono;
    const QRgb dstBk = ToPixel(dst->S.BkColor), dstText = ToPixel(dst->S.TextColor);
    const QRgb srcBkPix = ToPixel(srcBk) & 0xFFFFFF;
    // A plain copy is always unscaled, so each row becomes a single memcpy from srcRow.
    const bool plainCopy =
        !key && rop == SRCCOPY && !srcMono && !dstMono && !m.MirrorX && !m.MirrorY && m.Source.size() == m.Dest.size();
    // A brush of one colour gives the same pattern pixel everywhere; copied
    // alone, it fills whole rows.
    QRgb plainPat = 0;
    const bool plainPattern = usePat && PlainBrushColor(dst->S.Brush, plainPat);
    if (plainPattern && dstMono)
        plainPat = SnapMono(plainPat);
    // Only PATCOPY without a source lets the solid colour overwrite rows outright; other
    // operations still combine it per pixel.
    const bool patternFill = plainPattern && !useSrc && rop == PATCOPY;
    // Unscaled and unmirrored, a destination row reads one source row at a
    // fixed offset (transparent pictures are drawn so, pixel by pixel).
    const bool unscaled = useSrc && !m.MirrorX && !m.MirrorY && m.Source.size() == m.Dest.size();
    // Scaled or mirrored, a plain copy between colour surfaces takes each
    // destination row's source row once and its pixels as they are (a
    // picture stretched into a button is thousands of pixels).
    const bool scaledCopy = useSrc && !unscaled && !key && rop == SRCCOPY && !srcMono && !dstMono;
    const int srcWidth = srcPixels ? srcPixels->width() : 0, srcHeight = srcPixels ? srcPixels->height() : 0;
    const QRgb keyPix = key ? ToPixel(*key) & 0xFFFFFF : 0;

    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(t.Image->scanLine(y));
            const QRgb* srcRow = nullptr;
            int srcDx = 0;
            if (unscaled) {
                // Destination rows whose source row falls outside the read pixels are left
                // untouched.
                const int sy = m.Source.y() + (y - m.Dest.y()) - srcBase.y();
                if (sy < 0 || sy >= srcHeight)
                    continue;
                srcRow = reinterpret_cast<const QRgb*>(srcPixels->constScanLine(sy));
                // srcDx is a fixed horizontal offset. With Source.x = 5, Dest.x = 20 and no copy,
                // it is -15, so destination x = 20 reads source column 5.
                srcDx = m.Source.x() - m.Dest.x() - srcBase.x();
            }
            if (plainCopy) {
                int x0 = r.left(), x1 = r.right() + 1;
                int sx0 = x0 + srcDx;
                // The span is trimmed on the left where it would start before source column 0, and
                // on the right where the source row ends.
                if (sx0 < 0) {
                    x0 -= sx0;
                    sx0 = 0;
                }
                int n = std::min(x1 - x0, srcWidth - sx0);
                if (n > 0)
                    std::memcpy(line + x0, srcRow + sx0, size_t(n) * sizeof(QRgb));
                continue;
            }
            if (scaledCopy) {
                // The source row depends only on y, so it is looked up once from the span's left
                // pixel, and each copied pixel is made opaque.
                const int sy = SourceOf(m, r.left(), y).y() - srcBase.y();
                if (sy < 0 || sy >= srcHeight)
                    continue;
                const QRgb* row = reinterpret_cast<const QRgb*>(srcPixels->constScanLine(sy));
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int sx = SourceOf(m, x, y).x() - srcBase.x();
                    if (sx >= 0 && sx < srcWidth)
                        line[x] = 0xFF000000u | (row[sx] & 0xFFFFFFu);
                }
                continue;
            }
            if (patternFill) {
                const QRgb v = 0xFF000000u | plainPat;
                std::fill(line + r.left(), line + r.right() + 1, dstMono ? SnapMono(v) : v);
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                QRgb s = 0, p = 0;
                if (srcRow) {
                    const int sx = x + srcDx;
                    // Pixels whose source lies outside the read pixels are skipped, and the
                    // destination keeps its pixel.
                    if (sx < 0 || sx >= srcWidth)
                        continue;
                    s = srcRow[sx];
                } else if (useSrc) {
                    QPoint sp = SourceOf(m, x, y) - srcBase;
                    if (sp.x() < 0 || sp.y() < 0 || sp.x() >= srcWidth || sp.y() >= srcHeight)
                        continue;
                    s = reinterpret_cast<const QRgb*>(srcPixels->constScanLine(sp.y()))[sp.x()];
                }
                if (useSrc) {
                    if (key) {
                        // Key-coloured pixels leave the destination as it was; all other pixels
                        // are copied unchanged, with no raster operation.
                        if ((s & 0xFFFFFF) == keyPix)
                            continue;
                        line[x] = dstMono ? SnapMono(s) : (s | 0xFF000000u);
                        continue;
                    }
                    // From monochrome to colour, white becomes the destination's background colour
                    // and every other pixel its text colour. From colour to monochrome, pixels of
                    // the source's background colour become white and all others black.
                    if (srcMono && !dstMono)
                        s = (s & 0xFFFFFF) == 0xFFFFFF ? dstBk : dstText;
                    else if (!srcMono && dstMono)
                        s = (s & 0xFFFFFF) == srcBkPix ? 0xFFFFFFFFu : 0xFF000000u;
                }
                if (plainPattern) {
                    p = plainPat;
                } else if (usePat) {
                    if (!BrushPixel(dst, dst->S.Brush, x, y, p))
                        p = 0xFF000000u;
                    if (dstMono)
                        p = SnapMono(p);
                }
                QRgb v = Rop3(rop, p, s, line[x]);
                line[x] = dstMono ? SnapMono(v) : v;
            }
        }
    }
    return true;
}

} // namespace

bool PatBlt(HDC dc, int x, int y, int w, int h, std::uint32_t rop)
{
    if (!dc)
        return false;
    TDcCall rec(dc, BlitCall("PatBlt", x, y, w, h, rop));
    Mapping m;
    if (!MakeMapping(dc, x, y, w, h, nullptr, 0, 0, 0, 0, m))
        return true;
    if (Rop3UsesSource(rop))
        return false;
    return Transfer(dc, m, nullptr, rop, nullptr);
}

bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop)
{
    if (!dst)
        return false;
    TDcCall rec(dst, BlitCall("BitBlt", x, y, w, h, rop));
    Mapping m;
    if (!MakeMapping(dst, x, y, w, h, Rop3UsesSource(rop) ? src : nullptr, sx, sy, w, h, m))
        return true;
    return Transfer(dst, m, src, rop, nullptr);
}

bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, std::uint32_t rop)
{
    if (!dst)
        return false;
    TDcCall rec(dst, BlitCall("StretchBlt", x, y, w, h, rop));
    Mapping m;
    if (!MakeMapping(dst, x, y, w, h, Rop3UsesSource(rop) ? src : nullptr, sx, sy, sw, sh, m))
        return true;
    return Transfer(dst, m, src, rop, nullptr);
}

bool TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, COLORREF key)
{
    // Both contexts are required, since the key is tested on source pixels.
    if (!dst || !src)
        return false;
    TDcCall rec(dst, BlitCall("TransparentBlt", x, y, w, h, key));
    Mapping m;
    if (!MakeMapping(dst, x, y, w, h, src, sx, sy, sw, sh, m))
        return true;
    // Only the RGB part of the key is compared, so the top byte is dropped.
    key &= 0xFFFFFF;
    return Transfer(dst, m, src, SRCCOPY, &key);
}

} // namespace platform

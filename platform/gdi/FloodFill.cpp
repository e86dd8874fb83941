#include "platform/gdi/FloodFill.h"

#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"

#include <vector>

namespace platform {

using namespace raster;

namespace {

// Which pixels of the box the fill may reach: inside the drawable area and
// of the right colour. Computed before anything is painted, so that the
// brush's own colour never feeds the fill.
class FillMask {
public:
    FillMask(const Target& t, QRgb color, bool surface) : box_(t.Clip.boundingRect())
    {
        open_.assign(std::size_t(box_.width()) * std::size_t(box_.height()), 0);
        for (const QRect& r : t.Clip) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(t.Image->constScanLine(y));
                for (int x = r.left(); x <= r.right(); ++x) {
                    const bool same = (line[x] & 0xFFFFFFu) == (color & 0xFFFFFFu);
                    open_[Index(x, y)] = same == surface ? 1 : 0;
                }
            }
        }
    }
    bool Open(int x, int y) const { return box_.contains(x, y) && open_[Index(x, y)] == 1; }
    void Close(int x, int y) { open_[Index(x, y)] = 2; }

private:
    std::size_t Index(int x, int y) const
    {
        return std::size_t(y - box_.top()) * std::size_t(box_.width()) + std::size_t(x - box_.left());
    }
    QRect box_;
    std::vector<unsigned char> open_; // 0 closed, 1 open, 2 filled
};

// Scan-line fill: each run found is taken whole, then the rows above and
// below it are searched for open pixels.
Spans FillSpans(FillMask& mask, QPoint start)
{
    Spans spans;
    std::vector<QPoint> todo{start};
    while (!todo.empty()) {
        QPoint p = todo.back();
        todo.pop_back();
        if (!mask.Open(p.x(), p.y()))
            continue;
        int x0 = p.x(), x1 = p.x();
        while (mask.Open(x0 - 1, p.y()))
            --x0;
        while (mask.Open(x1 + 1, p.y()))
            ++x1;
        for (int x = x0; x <= x1; ++x)
            mask.Close(x, p.y());
        spans.push_back({p.y(), x0, x1 + 1});
        for (int dy : {-1, 1}) {
            const int y = p.y() + dy;
            for (int x = x0; x <= x1; ++x) {
                // One seed per run of open pixels.
                if (mask.Open(x, y) && (x == x0 || !mask.Open(x - 1, y)))
                    todo.push_back({x, y});
            }
        }
    }
    return spans;
}

} // namespace

bool ExtFloodFill(HDC dc, int x, int y, COLORREF color, unsigned type)
{
    if (!dc)
        return false;
    TCanvasCall call;
    call.Name = "ExtFloodFill";
    call.Points = {{x, y}};
    call.Flags = type;
    call.Flags2 = color;
    TDcCall rec(dc, call);
    Target t;
    const QPoint d = dc->ToDevice(x, y);
    if (!MakeTarget(dc, t) || !t.Clip.contains(d))
        return false;
    QRgb want = ToPixel(color);
    if (t.Mono)
        want = SnapMono(want);
    FillMask mask(t, want, type == FLOODFILLSURFACE);
    if (!mask.Open(d.x(), d.y()))
        return false;
    PaintBrushSpans(dc, t, FillSpans(mask, d), dc->S.Brush, R2_COPYPEN);
    return true;
}

bool FloodFill(HDC dc, int x, int y, COLORREF color)
{
    return ExtFloodFill(dc, x, y, color, FLOODFILLBORDER);
}

} // namespace platform

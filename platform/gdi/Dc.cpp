/*
 * Implements the state half of the device context. This covers the clip in effect (surface ∩
 * system clip ∩ clip region, remembered between calls), the recording guard TDcCall, and the
 * save/restore stack. It also covers setters that return the previous value, the origin functions
 * and the clip-region operations. Every function accepts a null context and then returns 0, false,
 * RGN_ERROR, CLR_INVALID or a default-built value without doing anything. Clip regions are kept in
 * device coordinates; rectangle arguments are logical and converted with ToDevice.
 */
#include "platform/gdi/Dc.h"

#include <utility>

namespace platform {

QRegion TDC::EffectiveClip() const
{
    // Without a surface, or with an empty one, the result is empty and the memo is neither read
    // nor written.
    const QSize size = surface_ ? surface_->SurfaceSize() : QSize();
    if (size.isEmpty())
        return QRegion();
    // Regions that share their data compare at once; a region made again
    // with the same rectangles compares rectangle by rectangle.
    if (clipMemo_ && clipMemo_->Size == size && clipMemo_->System == SystemClip && clipMemo_->Clip == S.Clip)
        return clipMemo_->Result;
    // Starting from the surface's own rectangle cuts away any part of the system clip or clip
    // region that lies outside the pixels.
    QRegion r(QRect(QPoint(0, 0), size));
    if (SystemClip)
        r &= *SystemClip;
    if (S.Clip)
        r &= *S.Clip;
    // clipMemo_ is mutable so this const method can store the result for the next call.
    clipMemo_ = ClipMemo{size, SystemClip, S.Clip, r};
    return r;
}

// Answers the same question as EffectiveClip for one point, testing each of the three parts in
// turn without building or caching a region. Without a surface the rectangle is empty, so the
// answer is false.
bool TDC::ClipContains(QPoint device) const
{
    const QSize size = surface_ ? surface_->SurfaceSize() : QSize();
    return QRect(QPoint(0, 0), size).contains(device) && (!SystemClip || SystemClip->contains(device)) &&
           (!S.Clip || S.Clip->contains(device));
}

HDC CreateScreenDC()
{
    // A context with no surface: its EffectiveClip is always empty.
    return new TDC(nullptr);
}
void DeleteDC(HDC dc)
{
    // The context must have been made with new, as CreateScreenDC's are; a null context is
    // allowed.
    delete dc;
}

// The Depth stored is the value before the increment, so the outermost call records 0 and calls
// made while its TDcCall lives record 1, 2 and so on. The destructor decrements again, so the
// context must outlive this object.
TDcCall::TDcCall(HDC dc, const TCanvasCall& made) : dc_(dc)
{
    if (!dc_)
        return;
    // Copied only for a recorder: every drawing call passes here.
    if (dc_->Recorder) {
        TCanvasCall call = made;
        call.Depth = dc_->Depth;
        call.PenColor = dc_->S.Pen.Color;
        call.PenWidth = dc_->S.Pen.Width;
        call.PenStyle = int(dc_->S.Pen.Style);
        call.BrushColor = dc_->S.Brush.Color;
        call.BrushStyle = int(dc_->S.Brush.Style);
        call.TextColor = dc_->S.TextColor;
        call.BkColor = dc_->S.BkColor;
        call.BkMode = dc_->S.BkMode;
        call.FontName = dc_->S.Font.lfFaceName;
        call.FontHeight = dc_->S.Font.lfHeight;
        dc_->Recorder->Add(call);
    }
    // Depth counts up even without a recorder, so nesting stays balanced if a recorder is attached
    // later.
    ++dc_->Depth;
}

TDcCall::~TDcCall()
{
    if (dc_)
        --dc_->Depth;
}

int SaveDC(HDC dc)
{
    if (!dc)
        return 0;
    dc->Saved.push_back(dc->S);
    // The returned count is the 1-based index of the state just saved, which is what RestoreDC
    // expects.
    return int(dc->Saved.size());
}

bool RestoreDC(HDC dc, int index)
{
    if (!dc)
        return false;
    int n = int(dc->Saved.size());
    // With 3 saved states, -1 gives target 3 and -3 gives 1. Index 0, 4 or -4 falls outside 1..3
    // and fails with no change.
    int target = index < 0 ? n + index + 1 : index;
    if (target < 1 || target > n)
        return false;
    dc->S = dc->Saved[size_t(target - 1)];
    // The restored state and every later one are dropped. RestoreDC(dc, 2) with 3 saved leaves
    // one.
    dc->Saved.resize(size_t(target - 1));
    return true;
}

// Each setter stores the new value and returns the old one. Both setter and getter return a
// value-initialised Type (0) for a null context. The mode value itself is not checked.
#define DC_SETTER(Name, Getter, Type, Field)                                                                           \
    Type Name(HDC dc, Type value)                                                                                      \
    {                                                                                                                  \
        if (!dc)                                                                                                       \
            return Type{};                                                                                             \
        return std::exchange(dc->S.Field, value);                                                                      \
    }                                                                                                                  \
    Type Getter(HDC dc)                                                                                                \
    {                                                                                                                  \
        return dc ? dc->S.Field : Type{};                                                                              \
    }

DC_SETTER(SetBkMode, GetBkMode, int, BkMode)
DC_SETTER(SetROP2, GetROP2, int, Rop2)
DC_SETTER(SetTextCharacterExtra, GetTextCharacterExtra, int, CharExtra)
DC_SETTER(SetTextAlign, GetTextAlign, unsigned, TextAlign)
#undef DC_SETTER

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    // The top byte is dropped, so the colour kept is plain RGB.
    return std::exchange(dc->S.BkColor, color & 0xFFFFFF);
}
COLORREF GetBkColor(HDC dc)
{
    return dc ? dc->S.BkColor : CLR_INVALID;
}
COLORREF SetTextColor(HDC dc, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    return std::exchange(dc->S.TextColor, color & 0xFFFFFF);
}
COLORREF GetTextColor(HDC dc)
{
    return dc ? dc->S.TextColor : CLR_INVALID;
}
int SetStretchBltMode(HDC dc, int mode)
{
    return dc ? std::exchange(dc->S.StretchMode, mode) : 0;
}
int SetPolyFillMode(HDC dc, int mode)
{
    return dc ? std::exchange(dc->S.PolyFillMode, mode) : 0;
}

bool SetBrushOrgEx(HDC dc, int x, int y, TPoint* old)
{
    if (!dc)
        return false;
    if (old)
        *old = dc->S.BrushOrg;
    dc->S.BrushOrg = {x, y};
    return true;
}

// The context holds the logical pen by value, not a handle. The previous pen is handed back for
// the caller to select again.
TLogPen SelectPen(HDC dc, const TLogPen& pen)
{
    return dc ? std::exchange(dc->S.Pen, pen) : TLogPen{};
}
TLogBrush SelectBrush(HDC dc, const TLogBrush& brush)
{
    return dc ? std::exchange(dc->S.Brush, brush) : TLogBrush{};
}
TLogFont SelectFont(HDC dc, const TLogFont& font)
{
    return dc ? std::exchange(dc->S.Font, font) : TLogFont{};
}

bool MoveToEx(HDC dc, int x, int y, TPoint* old)
{
    if (!dc)
        return false;
    if (old)
        *old = dc->S.PenPos;
    dc->S.PenPos = {x, y};
    // While a path is recorded, each MoveTo also starts a new figure at the pixel centre. With
    // window origin (10,0), MoveToEx(dc,15,5) puts (5.5,5.5) in the path.
    if (dc->InPath)
        dc->Path.moveTo(QPointF(dc->ToDevice(x, y)) + QPointF(0.5, 0.5));
    return true;
}

bool GetCurrentPositionEx(HDC dc, TPoint* p)
{
    if (!dc || !p)
        return false;
    *p = dc->S.PenPos;
    return true;
}

bool SetWindowOrgEx(HDC dc, int x, int y, TPoint* old)
{
    if (!dc)
        return false;
    if (old)
        *old = dc->S.WindowOrg;
    dc->S.WindowOrg = {x, y};
    return true;
}
bool GetWindowOrgEx(HDC dc, TPoint* p)
{
    if (!dc || !p)
        return false;
    *p = dc->S.WindowOrg;
    return true;
}
bool OffsetWindowOrgEx(HDC dc, int dx, int dy, TPoint* old)
{
    if (!dc)
        return false;
    // The old origin comes back through SetWindowOrgEx, before the offset is applied.
    return SetWindowOrgEx(dc, dc->S.WindowOrg.X + dx, dc->S.WindowOrg.Y + dy, old);
}
bool SetViewportOrgEx(HDC dc, int x, int y, TPoint* old)
{
    if (!dc)
        return false;
    if (old)
        *old = dc->S.ViewportOrg;
    dc->S.ViewportOrg = {x, y};
    return true;
}
bool GetViewportOrgEx(HDC dc, TPoint* p)
{
    if (!dc || !p)
        return false;
    *p = dc->S.ViewportOrg;
    return true;
}
bool OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* old)
{
    if (!dc)
        return false;
    return SetViewportOrgEx(dc, dc->S.ViewportOrg.X + dx, dc->S.ViewportOrg.Y + dy, old);
}
void MoveWindowOrg(HDC dc, int dx, int dy)
{
    if (dc)
        SetWindowOrgEx(dc, dc->S.WindowOrg.X - dx, dc->S.WindowOrg.Y - dy, nullptr);
}

namespace {
int KindOf(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
// Reversed corners are swapped, so (10,10,0,0) acts like (0,0,10,10). A zero width or height gives
// an empty region. Only the corner is converted, since the origins do not change the size.
QRegion DeviceRect(HDC dc, int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    QPoint p = dc->ToDevice(l, t);
    if (r == l || b == t)
        return QRegion();
    return QRegion(p.x(), p.y(), r - l, b - t);
}
// Without a clip region every pixel counts as inside it.
QRegion CurrentClipOrAll(HDC dc)
{
    if (dc->S.Clip)
        return *dc->S.Clip;
    // The square spans -268435456 to 268435456 on each axis.
    return QRegion(-(1 << 28), -(1 << 28), 1 << 29, 1 << 29);
}
} // namespace

int SelectClipRgn(HDC dc, const TRegion* rgn)
{
    if (!dc)
        return RGN_ERROR;
    if (rgn)
        dc->S.Clip = rgn->Q();
    else
        dc->S.Clip.reset();
    // The kind is taken from the whole effective clip, so an empty surface reports NULLREGION even
    // when a region was selected.
    return KindOf(dc->EffectiveClip());
}

int ExtSelectClipRgn(HDC dc, const TRegion* rgn, int mode)
{
    if (!dc)
        return RGN_ERROR;
    if (mode == RGN_COPY || (!rgn && mode == RGN_COPY))
        return SelectClipRgn(dc, rgn);
    if (!rgn)
        return RGN_ERROR;
    // With no clip region, RGN_DIFF leaves everything except rgn, and RGN_AND leaves rgn itself.
    // An unknown mode returns RGN_ERROR before the clip is touched.
    QRegion cur = CurrentClipOrAll(dc);
    switch (mode) {
    case RGN_AND: cur &= rgn->Q(); break;
    case RGN_OR: cur |= rgn->Q(); break;
    case RGN_XOR: cur ^= rgn->Q(); break;
    case RGN_DIFF: cur -= rgn->Q(); break;
    default: return RGN_ERROR;
    }
    dc->S.Clip = cur;
    return KindOf(dc->EffectiveClip());
}

int IntersectClipRect(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return RGN_ERROR;
    // A rectangle with zero width or height leaves an empty clip, so nothing stays drawable until
    // the clip is reset.
    dc->S.Clip = CurrentClipOrAll(dc) & DeviceRect(dc, l, t, r, b);
    return KindOf(dc->EffectiveClip());
}

int ExcludeClipRect(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return RGN_ERROR;
    dc->S.Clip = CurrentClipOrAll(dc) - DeviceRect(dc, l, t, r, b);
    return KindOf(dc->EffectiveClip());
}

int OffsetClipRgn(HDC dc, int dx, int dy)
{
    if (!dc)
        return RGN_ERROR;
    // The shift is in device pixels, unaffected by the origins. Without a clip region there is
    // nothing to move.
    if (dc->S.Clip)
        dc->S.Clip->translate(dx, dy);
    return KindOf(dc->EffectiveClip());
}

int GetClipBox(HDC dc, TRect& box)
{
    if (!dc)
        return RGN_ERROR;
    QRegion r = dc->EffectiveClip();
    if (!dc->Surface() || dc->Surface()->SurfaceSize().isEmpty()) {
        // A context without pixels (the screen's for measuring) has the
        // screen's size.
        r = QRegion(0, 0, 1024, 768);
        if (dc->S.Clip)
            r &= *dc->S.Clip;
    }
    if (r.isEmpty()) {
        box = TRect{};
        return NULLREGION;
    }
    // The bounding box is converted back to logical coordinates. With window origin (5,5), a
    // device clip of (0,0)-(100,50) gives a box whose corner is (5,5) with size 100×50.
    QRect b = r.boundingRect();
    TPoint tl = dc->ToLogical(b.topLeft());
    box = Bounds(tl.X, tl.Y, b.width(), b.height());
    return KindOf(r);
}

int GetClipRgn(HDC dc, TRegion& rgn)
{
    // Only the selected clip region is reported, never the system clip or the surface bounds.
    if (!dc || !dc->S.Clip)
        return 0;
    rgn = TRegion(*dc->S.Clip);
    return 1;
}

bool PtVisible(HDC dc, int x, int y)
{
    return dc && dc->EffectiveClip().contains(dc->ToDevice(x, y));
}

bool RectVisible(HDC dc, const TRect& r)
{
    // An empty rectangle is never visible. Otherwise any overlap with the drawable area counts,
    // not full containment.
    if (!dc || IsRectEmpty(r))
        return false;
    QPoint p = dc->ToDevice(r.Left, r.Top);
    return dc->EffectiveClip().intersects(QRect(p.x(), p.y(), r.Width(), r.Height()));
}

} // namespace platform

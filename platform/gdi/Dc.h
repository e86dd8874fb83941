#pragma once
// A device context: the drawing state (pen, brush, font, colours, mix mode,
// origins, clipping) over a surface of pixels, and the state functions of
// the Windows drawing API. The drawing functions are in Shapes.h, Blit.h
// and TextOut.h; TCanvas (Canvas.h) is the object-level view of one.
//
// Coordinates: logical = what callers pass; device = logical - window origin
// + viewport origin = pixel position on the surface. Clip regions selected
// with SelectClipRgn are in device coordinates, as in the Windows API.

#include "platform/gdi/CanvasRecorder.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Geometry.h"
#include "platform/gdi/Region.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>

#include <optional>
#include <vector>

namespace platform {

struct TLogPalette;

// What a device context draws on: pixels in an RGB32 image. Bitmaps keep
// their own row layout and hand out the image on demand.
class TDrawSurface {
public:
    virtual ~TDrawSurface() = default;
    // The pixels, up to date; with forWrite the owner takes the image as
    // changed. Null: nothing to draw on.
    virtual QImage* SurfacePixels(bool forWrite) = 0;
    // A monochrome surface keeps black and white only; blits to and from it
    // follow the text and background colour rules.
    virtual bool SurfaceMonochrome() const { return false; }
    // The size of the pixels, without bringing them up to date.
    virtual QSize SurfaceSize()
    {
        QImage* img = SurfacePixels(false);
        return img ? img->size() : QSize();
    }
};

// A surface over an image owned elsewhere (the host's retained image).
class TImageSurface : public TDrawSurface {
public:
    explicit TImageSurface(QImage* image) : image_(image) {}
    QImage* SurfacePixels(bool) override { return image_; }
    void SetImage(QImage* image) { image_ = image; }

private:
    QImage* image_;
};

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
enum : unsigned {
    TA_NOUPDATECP = 0,
    TA_UPDATECP = 1,
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24
};
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct TDcState {
    TLogPen Pen;
    TLogBrush Brush;
    TLogFont Font;
    COLORREF TextColor = 0x000000;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    int StretchMode = BLACKONWHITE;
    int PolyFillMode = ALTERNATE;
    int CharExtra = 0;
    unsigned TextAlign = TA_LEFT | TA_TOP;
    TPoint PenPos;
    TPoint BrushOrg;
    TPoint WindowOrg;
    TPoint ViewportOrg;
    std::optional<QRegion> Clip; // device coordinates; none: no clip region
};

class TDC {
public:
    explicit TDC(TDrawSurface* surface = nullptr) : surface_(surface) {}
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    TDrawSurface* Surface() const { return surface_; }
    void SetSurface(TDrawSurface* s) { surface_ = s; }

    TDcState S;
    std::vector<TDcState> Saved;
    // The area the owner of the surface lets this context touch (the
    // visible part of a window), device coordinates; none: the whole surface.
    std::optional<QRegion> SystemClip;

    TCanvasRecorder* Recorder = nullptr;
    int Depth = 0;

    // The palette selected into the context (no effect on the pixels).
    TLogPalette* Palette = nullptr;

    // Path being recorded (BeginPath ... EndPath), device coordinates with
    // pixel centres at .5: a figure's path runs through the centres of its
    // outline pixels.
    bool InPath = false;
    bool PathReady = false;
    bool PathWidened = false;
    QPainterPath Path;

    QPoint ToDevice(int x, int y) const
    {
        return QPoint(x - S.WindowOrg.X + S.ViewportOrg.X, y - S.WindowOrg.Y + S.ViewportOrg.Y);
    }
    QPoint ToDevice(TPoint p) const { return ToDevice(p.X, p.Y); }
    TPoint ToLogical(QPoint p) const
    {
        return {p.x() + S.WindowOrg.X - S.ViewportOrg.X, p.y() + S.WindowOrg.Y - S.ViewportOrg.Y};
    }
    int OffsetX() const { return S.ViewportOrg.X - S.WindowOrg.X; }
    int OffsetY() const { return S.ViewportOrg.Y - S.WindowOrg.Y; }

    // The pixels that may be drawn: surface ∩ system clip ∩ clip region
    // (device coordinates); empty without a surface.
    QRegion EffectiveClip() const;
    // Whether a device point lies inside EffectiveClip, without building it.
    bool ClipContains(QPoint device) const;
    bool Monochrome() const { return surface_ && surface_->SurfaceMonochrome(); }

private:
    // The last EffectiveClip and what it was made of: a control's paint
    // draws dozens of shapes through an unchanged clip, and building the
    // intersection again for each cost more than drawing many of them.
    struct ClipMemo {
        QSize Size;
        std::optional<QRegion> System, Clip;
        QRegion Result;
    };

    TDrawSurface* surface_;
    mutable std::optional<ClipMemo> clipMemo_;
};

using HDC = TDC*;

// A device context without pixels for measuring text (the screen's, as far
// as the program is concerned). Free it with DeleteDC.
HDC CreateScreenDC();
void DeleteDC(HDC dc);

// Records a call of the drawing API on the context's recorder while it runs.
class TDcCall {
public:
    TDcCall(HDC dc, const TCanvasCall& call);
    ~TDcCall();
    TDcCall(const TDcCall&) = delete;
    TDcCall& operator=(const TDcCall&) = delete;

private:
    HDC dc_;
};

// State.
int SaveDC(HDC dc);
// index > 0: that saved state; index < 0: relative to the last one (-1).
bool RestoreDC(HDC dc, int index);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int SetPolyFillMode(HDC dc, int mode);
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);
unsigned SetTextAlign(HDC dc, unsigned align);
unsigned GetTextAlign(HDC dc);
bool SetBrushOrgEx(HDC dc, int x, int y, TPoint* old);
TLogPen SelectPen(HDC dc, const TLogPen& pen);
TLogBrush SelectBrush(HDC dc, const TLogBrush& brush);
TLogFont SelectFont(HDC dc, const TLogFont& font);
bool MoveToEx(HDC dc, int x, int y, TPoint* old);
bool GetCurrentPositionEx(HDC dc, TPoint* p);

// Origins.
bool SetWindowOrgEx(HDC dc, int x, int y, TPoint* old);
bool GetWindowOrgEx(HDC dc, TPoint* p);
bool OffsetWindowOrgEx(HDC dc, int dx, int dy, TPoint* old);
bool SetViewportOrgEx(HDC dc, int x, int y, TPoint* old);
bool GetViewportOrgEx(HDC dc, TPoint* p);
bool OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* old);
// Moves the drawing origin by (dx, dy): what was drawn at (0, 0) now lands
// at (dx, dy).
void MoveWindowOrg(HDC dc, int dx, int dy);

// Clipping. Results are the region kinds of Region.h.
// rgn in device coordinates; null removes the clip region. The context
// keeps a copy.
int SelectClipRgn(HDC dc, const TRegion* rgn);
int ExtSelectClipRgn(HDC dc, const TRegion* rgn, int mode);
int IntersectClipRect(HDC dc, int l, int t, int r, int b);
int ExcludeClipRect(HDC dc, int l, int t, int r, int b);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The box of the drawable area in logical coordinates.
int GetClipBox(HDC dc, TRect& box);
// 1 and a copy of the clip region (device coordinates) when there is one,
// 0 when there is none.
int GetClipRgn(HDC dc, TRegion& rgn);
bool PtVisible(HDC dc, int x, int y);
bool RectVisible(HDC dc, const TRect& r);

} // namespace platform

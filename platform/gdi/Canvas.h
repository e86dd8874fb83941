#pragma once
// TCanvas: the object view of a device context, with its own font, pen and
// brush. Changing one of them takes effect at the next drawing call: the
// canvas then selects it into the context, which also sets the text colour
// (from the font) and the background colour and mode (from the brush:
// opaque in the brush colour for a solid brush, transparent otherwise).
// Handle() makes all of them current first, so that direct calls of the
// drawing API on the handle see them.
//
// A canvas gets its context on demand (CreateHandle): a bitmap's canvas
// draws on the bitmap; window canvases get one from their window; a canvas
// without a context raises EInvalidOperation when asked to draw.

#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/CanvasRecorder.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class TGraphic;
class TBitmap;

using TCopyMode = std::uint32_t;
// The Windows names of the copy modes.
constexpr TCopyMode cmBlackness = BLACKNESS, cmDstInvert = DSTINVERT, cmMergeCopy = MERGECOPY,
                    cmMergePaint = MERGEPAINT, cmNotSrcCopy = NOTSRCCOPY, cmNotSrcErase = NOTSRCERASE,
                    cmPatCopy = PATCOPY, cmPatInvert = PATINVERT, cmPatPaint = PATPAINT, cmSrcAnd = SRCAND,
                    cmSrcCopy = SRCCOPY, cmSrcErase = SRCERASE, cmSrcInvert = SRCINVERT, cmSrcPaint = SRCPAINT,
                    cmWhiteness = WHITENESS;

// What FloodFill fills: the area of the given colour (fsSurface), or the
// area up to a border of the given colour (fsBorder).
enum class TFillStyle : std::uint8_t { fsSurface, fsBorder };
using enum TFillStyle;

class TCanvas : public TPersistent {
    V_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    TFont* Font() const { return font_.get(); }
    TPen* Pen() const { return pen_.get(); }
    TBrush* Brush() const { return brush_.get(); }
    void SetFont(TFont* v) { font_->Assign(v); }
    void SetPen(TPen* v) { pen_->Assign(v); }
    void SetBrush(TBrush* v) { brush_->Assign(v); }
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode v) { copyMode_ = v; }

    // The context with font, pen and brush made current; null when the
    // canvas has none and cannot get one.
    HDC Handle();
    // Attaches a context that belongs to someone else (0 detaches).
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return dc_ != nullptr; }

    // Every context of this canvas records its calls here (null: none).
    void SetRecorder(TCanvasRecorder* r);
    TCanvasRecorder* Recorder() const { return recorder_; }

    TPoint PenPos();
    void SetPenPos(TPoint p) { MoveTo(p.X, p.Y); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int l, int t, int r, int b);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int l, int t, int r, int b, int w, int h);
    void Ellipse(int l, int t, int r, int b);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    void Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    void Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
    void Polygon(const std::vector<TPoint>& pts);
    void Polyline(const std::vector<TPoint>& pts);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    // Fills with the brush from (x, y) through the four-connected pixels.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor c);

    void TextOut(int x, int y, const AnsiString& text);
    // Text at (x, y) clipped to r; r is filled with the brush unless the
    // brush is clear.
    void TextRect(const TRect& r, int x, int y, const AnsiString& text);
    TSize TextExtent(const AnsiString& text);
    int TextWidth(const AnsiString& text) { return TextExtent(text).cx; }
    int TextHeight(const AnsiString& text) { return TextExtent(text).cy; }

    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies source of canvas into dest with CopyMode.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);
    // Copies source of bitmap into dest; its pixels of colour show the brush.
    void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);

    // The drawable area in logical coordinates.
    TRect ClipRect();
    // Font, pen and brush are selected into the context again before the
    // next drawing; nothing is drawn or invalidated.
    void Refresh() { state_ &= ~unsigned(csFontValid | csPenValid | csBrushValid); }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Gives the canvas a context when it has none (SetHandle); nothing here.
    virtual void CreateHandle() {}
    // Drops the context (SetHandle(nullptr)).
    void FreeHandle() { SetHandle(nullptr); }
    virtual void Changing() { OnChanging(this); }
    virtual void Changed() { OnChange(this); }

    enum : unsigned { csHandleValid = 1, csFontValid = 2, csPenValid = 4, csBrushValid = 8, csAllValid = 15 };
    // Makes the named parts current; EInvalidOperation without a context.
    void RequiredState(unsigned state);

private:
    void FontChanged(TObject*) { state_ &= ~unsigned(csFontValid); }
    void PenChanged(TObject*) { state_ &= ~unsigned(csPenValid); }
    void BrushChanged(TObject*) { state_ &= ~unsigned(csBrushValid); }

    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    HDC dc_ = nullptr;
    unsigned state_ = 0;
    TCopyMode copyMode_ = SRCCOPY;
    TCanvasRecorder* recorder_ = nullptr;
};

} // namespace platform

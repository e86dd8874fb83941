/*
 * TCanvas draws on a device context and selects its owned font, pen and brush into it only when
 * needed. state_ holds bits for the parts already applied. Each drawing call brackets its work
 * with Changing and Changed, and first asks RequiredState for the parts it uses; RequiredState
 * creates the handle through CreateHandle if none is set. Setting a new handle drops every bit
 * except csHandleValid, and a recorder, when set, is attached to whichever handle is current.
 */
#include "platform/gdi/Canvas.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/FloodFill.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/TextOut.h"

namespace platform {

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>())
{
    // Changes to the owned font, pen and brush are reported to this canvas through these handlers.
    font_->OnChange = TNotifyEvent(this, &TCanvas::FontChanged);
    pen_->OnChange = TNotifyEvent(this, &TCanvas::PenChanged);
    brush_->OnChange = TNotifyEvent(this, &TCanvas::BrushChanged);
}

TCanvas::~TCanvas()
{
    // Cleared before the owned objects are destroyed after this body, so nothing they report
    // reaches a canvas being torn down.
    font_->OnChange = nullptr;
    pen_->OnChange = nullptr;
    brush_->OnChange = nullptr;
}

void TCanvas::SetHandle(HDC dc)
{
    // Reassigning the same handle keeps the state, so nothing is reselected.
    if (dc == dc_)
        return;
    dc_ = dc;
    // A new handle has none of the font, pen or brush selected yet; a null handle clears every
    // bit.
    state_ = dc ? unsigned(csHandleValid) : 0u;
    if (dc_ && recorder_)
        dc_->Recorder = recorder_;
}

void TCanvas::SetRecorder(TCanvasRecorder* r)
{
    recorder_ = r;
    if (dc_)
        dc_->Recorder = r;
}

void TCanvas::RequiredState(unsigned req)
{
    // CreateHandle gets one chance to supply a handle; if there is still none, the call throws
    // EInvalidOperation.
    if (!dc_) {
        CreateHandle();
        if (!dc_)
            throw EInvalidOperation(gdtext::SNoCanvasHandle);
        state_ |= csHandleValid;
    }
    // Only requested parts not yet valid are applied. With the font already valid, a request for
    // handle, font and brush selects just the brush.
    unsigned need = req & ~state_;
    if (need & csFontValid) {
        SelectFont(dc_, font_->GetLogFont());
        platform::SetTextColor(dc_, ColorToColorRef(font_->Color()));
    }
    if (need & csPenValid) {
        SelectPen(dc_, pen_->GetLogPen());
        SetROP2(dc_, PenModeToRop2(pen_->Mode()));
    }
    if (need & csBrushValid) {
        SelectBrush(dc_, brush_->GetLogBrush());
        COLORREF c = ColorToColorRef(brush_->Color());
        // A solid brush sets the background to its own colour in opaque mode. Any other style
        // draws transparently, with the background set to the colour's complement, e.g. 0x0000FF
        // becomes 0xFFFF00.
        if (brush_->Style() == bsSolid) {
            SetBkColor(dc_, c);
            SetBkMode(dc_, OPAQUE);
        } else {
            SetBkColor(dc_, ~c & 0xFFFFFF);
            SetBkMode(dc_, TRANSPARENT);
        }
    }
    state_ |= req;
}

HDC TCanvas::Handle()
{
    // Returns the handle with everything selected; Changing is signalled but Changed is not.
    Changing();
    RequiredState(csAllValid);
    return dc_;
}

TPoint TCanvas::PenPos()
{
    // Reading or moving the current position needs only the handle and signals no change.
    RequiredState(csHandleValid);
    TPoint p;
    GetCurrentPositionEx(dc_, &p);
    return p;
}

void TCanvas::MoveTo(int x, int y)
{
    RequiredState(csHandleValid);
    MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::LineTo(dc_, x, y);
    Changed();
}

void TCanvas::Rectangle(int l, int t, int r, int b)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Rectangle(dc_, l, t, r, b);
    Changed();
}

void TCanvas::RoundRect(int l, int t, int r, int b, int w, int h)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::RoundRect(dc_, l, t, r, b, w, h);
    Changed();
}

void TCanvas::Ellipse(int l, int t, int r, int b)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Ellipse(dc_, l, t, r, b);
    Changed();
}

void TCanvas::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Arc(dc_, l, t, r, b, xs, ys, xe, ye);
    Changed();
}

void TCanvas::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Pie(dc_, l, t, r, b, xs, ys, xe, ye);
    Changed();
}

void TCanvas::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Chord(dc_, l, t, r, b, xs, ys, xe, ye);
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& pts)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Polygon(dc_, pts.data(), int(pts.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& pts)
{
    Changing();
    RequiredState(csHandleValid | csPenValid | csBrushValid);
    platform::Polyline(dc_, pts.data(), int(pts.size()));
    Changed();
}

void TCanvas::FillRect(const TRect& r)
{
    Changing();
    RequiredState(csHandleValid | csBrushValid);
    platform::FillRect(dc_, r, brush_->GetLogBrush());
    Changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    Changing();
    RequiredState(csHandleValid | csBrushValid);
    platform::FrameRect(dc_, r, brush_->GetLogBrush());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    Changing();
    RequiredState(csHandleValid | csBrushValid);
    platform::DrawFocusRect(dc_, r);
    Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    Changing();
    RequiredState(csHandleValid | csBrushValid);
    ExtFloodFill(dc_, x, y, ColorToColorRef(color), style == fsSurface ? FLOODFILLSURFACE : FLOODFILLBORDER);
    Changed();
}

TColor TCanvas::Pixel(int x, int y)
{
    RequiredState(csHandleValid);
    return TColor(platform::GetPixel(dc_, x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    Changing();
    RequiredState(csHandleValid | csPenValid);
    platform::SetPixel(dc_, x, y, ColorToColorRef(c));
    Changed();
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    Changing();
    RequiredState(csHandleValid | csFontValid | csBrushValid);
    platform::TextOut(dc_, x, y, text);
    // The current position moves to x plus the text's width, the end of the drawn text.
    MoveToEx(dc_, x + TextWidth(text), y, nullptr);
    Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const AnsiString& text)
{
    Changing();
    RequiredState(csHandleValid | csFontValid | csBrushValid);
    TCanvasCall c;
    c.Name = "TextRect";
    c.Rect = r;
    c.Points = {{x, y}};
    c.Text = text;
    TDcCall rec(dc_, c);
    // Text is always clipped to r, and r is filled with the background colour unless the brush is
    // clear.
    unsigned options = ETO_CLIPPED;
    if (brush_->Style() != bsClear)
        options |= ETO_OPAQUE;
    ExtTextOut(dc_, x, y, options, &r, text);
    Changed();
}

TSize TCanvas::TextExtent(const AnsiString& text)
{
    RequiredState(csHandleValid | csFontValid);
    TSize s;
    GetTextExtentPoint32(dc_, text, s);
    return s;
}

void TCanvas::Draw(int x, int y, TGraphic* graphic)
{
    // A null or empty graphic draws nothing and signals no change; StretchDraw skips only a null
    // one.
    if (!graphic || graphic->Empty())
        return;
    Changing();
    RequiredState(csAllValid);
    TCanvasCall c;
    c.Name = "Draw";
    c.Rect = Bounds(x, y, graphic->Width(), graphic->Height());
    TDcCall rec(dc_, c);
    graphic->Draw(this, c.Rect);
    Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic)
{
    if (!graphic)
        return;
    Changing();
    RequiredState(csAllValid);
    TCanvasCall c;
    c.Name = "StretchDraw";
    c.Rect = r;
    TDcCall rec(dc_, c);
    graphic->Draw(this, r);
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source)
{
    if (!canvas)
        return;
    Changing();
    RequiredState(csHandleValid | csFontValid | csBrushValid);
    canvas->RequiredState(csHandleValid | csBrushValid);
    TCanvasCall c;
    c.Name = "CopyRect";
    c.Rect = dest;
    c.Points = {source.TopLeft(), source.BottomRight()};
    c.Flags = copyMode_;
    TDcCall rec(dc_, c);
    // copyMode_ is the raster operation. A destination size unlike the source's stretches
    // nearest-pixel, and negative sizes mirror.
    StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), canvas->dc_, source.Left, source.Top,
               source.Width(), source.Height(), copyMode_);
    Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color)
{
    if (!bitmap)
        return;
    Changing();
    RequiredState(csHandleValid | csBrushValid);
    TCanvasCall c;
    c.Name = "BrushCopy";
    c.Rect = dest;
    c.Points = {source.TopLeft(), source.BottomRight()};
    c.Flags = COLORREF(color);
    TDcCall rec(dc_, c);
    const int w = source.Width(), h = source.Height();
    // A source of zero or negative size draws nothing.
    if (w <= 0 || h <= 0)
        return;
    // A mask of the pixels of colour (white), then: copy the picture, and
    // where the mask is white paint the brush instead.
    HDC src = bitmap->Canvas()->Handle();
    TBitmap mask;
    mask.SetMonochrome(true);
    mask.SetSize(w, h);
    HDC m = mask.Canvas()->Handle();
    // Copying colour to a monochrome mask gives white exactly where the source equals its
    // background colour. So the source background is set to color for this copy and restored
    // afterwards.
    COLORREF oldBk = SetBkColor(src, ColorToColorRef(color));
    BitBlt(m, 0, 0, w, h, src, source.Left, source.Top, SRCCOPY);
    SetBkColor(src, oldBk);
    StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), src, source.Left, source.Top, w, h, SRCCOPY);
    // With black text and a white background on the destination, the mask's white stays white and
    // its black stays black. ROP_DSPDXAX then paints the brush where the mask is white and keeps
    // the copied picture elsewhere.
    COLORREF oldText = platform::SetTextColor(dc_, 0);
    oldBk = SetBkColor(dc_, 0xFFFFFF);
    StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), m, 0, 0, w, h, ROP_DSPDXAX);
    platform::SetTextColor(dc_, oldText);
    SetBkColor(dc_, oldBk);
    Changed();
}

TRect TCanvas::ClipRect()
{
    RequiredState(csHandleValid);
    TRect r;
    GetClipBox(dc_, r);
    return r;
}

} // namespace platform

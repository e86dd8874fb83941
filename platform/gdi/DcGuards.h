#pragma once
// Device contexts held for a scope. A canvas that draws on a context it
// does not own (a paint's, another control's) lets go of it when the scope
// ends, also on an exception, so that it never keeps a context that is gone;
// a screen context made for measuring is freed the same way.
//
//   TCanvasHandleScope lend(Canvas(), dc);   // Canvas() draws on dc
//   Paint();                                 // ... until the scope ends
//
//   TScreenDC screen;                        // a context for measuring text
//   GetTextExtentPoint32(screen.Handle(), text, size);

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Dc.h"

namespace platform {

// Lends a context to a canvas: SetHandle(dc) now, SetHandle(nullptr) when
// the scope ends.
class TCanvasHandleScope {
public:
    TCanvasHandleScope(TCanvas* canvas, HDC dc) : canvas_(canvas) { canvas_->SetHandle(dc); }
    ~TCanvasHandleScope() { canvas_->SetHandle(nullptr); }
    TCanvasHandleScope(const TCanvasHandleScope&) = delete;
    TCanvasHandleScope& operator=(const TCanvasHandleScope&) = delete;

private:
    TCanvas* canvas_;
};

// A screen context without pixels (CreateScreenDC), freed with the scope.
class TScreenDC {
public:
    TScreenDC() : dc_(CreateScreenDC()) {}
    ~TScreenDC() { DeleteDC(dc_); }
    TScreenDC(const TScreenDC&) = delete;
    TScreenDC& operator=(const TScreenDC&) = delete;

    HDC Handle() const { return dc_; }

private:
    HDC dc_;
};

} // namespace platform

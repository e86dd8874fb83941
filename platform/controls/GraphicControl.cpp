/*
 * Gives a window-less control a canvas bound to it, and paints through that canvas when WM_PAINT
 * arrives carrying a device context in WParam.
 */
#include "platform/controls/GraphicControl.h"

#include "platform/gdi/DcGuards.h"

namespace platform {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner)
{
    canvas_ = std::make_unique<TControlCanvas>();
    canvas_->SetControl(this);
}

TGraphicControl::~TGraphicControl()
{
    BeforeDestruction();
    // The canvas is detached so it no longer refers to this control.
    canvas_->SetControl(nullptr);
}

void TGraphicControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_PAINT) {
        // WM_PAINT never reaches TControl::Dispatch.
        WMPaint(Message);
        return;
    }
    TControl::Dispatch(Message);
}

void TGraphicControl::WMPaint(TMessage& Message)
{
    auto dc = reinterpret_cast<HDC>(Message.WParam);
    // Without a context nothing is painted.
    if (!dc)
        return;
    // The paint's context replaces a window context the canvas may hold.
    canvas_->FreeWindowDC();
    TCanvasHandleScope lend(canvas_.get(), dc);
    Paint();
}

} // namespace platform

/*
 * Gives a control's canvas a device context taken from the control when a handle is needed, and
 * registers it so it can be given back. FreeWindowDC undoes CreateHandle, and both switching to
 * another control and destroying the canvas free it first.
 */
#include "platform/controls/ControlCanvas.h"

#include "platform/controls/Control.h"
#include "platform/controls/DeviceContexts.h"

namespace platform {

TControlCanvas::~TControlCanvas()
{
    FreeWindowDC();
}

void TControlCanvas::SetControl(TControl* c)
{
    if (control_ == c)
        return;
    FreeWindowDC();
    control_ = c;
}

void TControlCanvas::FreeWindowDC()
{
    if (!windowDC_)
        return;
    HDC dc = windowDC_;
    windowDC_ = nullptr;
    UnregisterCanvasDC(this);
    if (HandleAllocated())
        SetHandle(nullptr);
    ReleaseDC(0, dc);
}

void TControlCanvas::CreateHandle()
{
    if (!control_)
        return;
    if (!windowDC_) {
        windowDC_ = control_->GetDeviceContext();
        if (windowDC_)
            RegisterCanvasDC(this);
    }
    SetHandle(windowDC_);
}

} // namespace platform

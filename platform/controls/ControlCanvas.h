#pragma once
// The canvas of a control: during a paint it draws on the context of the
// paint; at other times it takes a window context of the control on demand
// (on the parent's window for a window-less control).

#include "platform/gdi/Canvas.h"

namespace platform {

class TControl;

class TControlCanvas : public TCanvas {
    V_CLASS(TControlCanvas, TCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* Control() const { return control_; }
    void SetControl(TControl* c);
    // Gives back the window context (the next drawing takes a new one).
    void FreeWindowDC();
    HDC WindowDC() const { return windowDC_; }

protected:
    void CreateHandle() override;

private:
    TControl* control_ = nullptr;
    HDC windowDC_ = nullptr;
};

} // namespace platform

#pragma once
// TGraphicControl: a control without a window of its own. It paints on its
// parent's window, inside its own rectangle, when the parent paints (in
// z-order over the parent's own content, under the windowed children), and
// its mouse messages come from the parent's window.

#include "platform/controls/Control.h"
#include "platform/controls/ControlCanvas.h"

namespace platform {

class TGraphicControl : public TControl {
    V_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }
    void Dispatch(TMessage& Message) override;

protected:
    // Draws the control on Canvas, (0, 0) at its top-left; nothing here.
    virtual void Paint() {}
    void WMPaint(TMessage& Message);

private:
    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace platform

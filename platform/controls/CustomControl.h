#pragma once
// TCustomControl: a windowed control that draws itself on its Canvas in
// Paint; its window-less children are painted after it.

#include "platform/controls/ControlCanvas.h"
#include "platform/controls/WinControl.h"

namespace platform {

class TCustomControl : public TWinControl {
    V_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return canvas_.get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}
    void PaintWindow(HDC DC) override;

private:
    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace platform

#pragma once
// A window-less control that is transparent or opaque. A change repaints a
// transparent control through invalidation, so that its parent first
// repaints what lies under it, and paints an opaque one at once.

#include "widgets/vwk/controls/VWKBaseControl.h"

namespace widgets {

class TVWKBaseGraphicControl : public TVWKBaseControl {
    V_CLASS(TVWKBaseGraphicControl, TVWKBaseControl)
public:
    explicit TVWKBaseGraphicControl(TComponent* AOwner);

    bool Transparent() const { return transparent_; }
    // Sends CM_VWKTRANSPARENTCHANGED, which repaints a visible control.
    void SetTransparent(bool Value);

    bool CheckOptimized() override;
    bool isTransparentSet() override { return transparent_; }
    void GetChange(TObject*) override { InvalidateControl(); }

    // Nothing while updating, without a parent or before the parent's window
    // exists; otherwise invalidates a transparent control and paints an
    // opaque one now.
    void InvalidateControl();
    void Dispatch(platform::TMessage& Message) override;

protected:
    using TVWKBaseControl::InvalidateControl;
    // Opaque without any notification, for modes that cannot be transparent.
    void DisableTransMode();
    // The outline at design time; nothing at run time.
    void Paint() override;

private:
    bool transparent_ = true;
};

} // namespace widgets

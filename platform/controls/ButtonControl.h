#pragma once
// TButtonControl: the root of check boxes and radio buttons, drawn by us:
// a box (or circle) beside a caption. The user's click (mouse released over
// it, Space, or the caption's accelerator) goes through SetChecked /
// SetState, which raise OnClick; code that sets the state raises it too,
// unless the clicks are disabled or the control is loading.

#include "platform/controls/CustomControl.h"
#include "platform/controls/StdControlTypes.h"

namespace platform {

class TButtonControl : public TCustomControl {
    V_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* AOwner);

    virtual bool Checked() const = 0;
    virtual void SetChecked(bool v) = 0;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

    void Dispatch(TMessage& Message) override;

protected:
    // While set, state changes made in code raise no OnClick.
    bool ClicksDisabled() const { return clicksDisabled_; }
    void SetClicksDisabled(bool v) { clicksDisabled_ = v; }
    // Whether a state change must raise OnClick now.
    bool ClickAllowed() const { return !clicksDisabled_ && !IsLoading(); }
    // The user's click begins (the button or Space goes down, the
    // accelerator is pressed), before the focus comes here: leaving the
    // control that had it may change this one, and the click acts on what
    // the user saw.
    virtual void ClickBegins() {}
    // The user's click: what a release over the control does.
    virtual void UserClick() = 0;
    // The state flags of the box face (DFCS_*), with DFCS_BUTTONCHECK or
    // DFCS_BUTTONRADIO.
    virtual unsigned FaceState() const = 0;
    void Paint() override;
    // Held down by the mouse (while over it) or by Space: the pressed look.
    bool Pressed() const { return pressed_; }

private:
    TRect BoxRect() const;
    TRect TextRect() const;

    TAlignment alignment_ = taRightJustify;
    bool wordWrap_ = false;
    bool clicksDisabled_ = false;
    bool pressed_ = false;   // the mouse or Space holds it down
    bool mouseDown_ = false; // the left button went down on it
    bool spaceDown_ = false;
};

} // namespace platform

#pragma once
// TButton: the push button. A click (mouse released over it, Space, the
// caption's accelerator, or Click() in code) sets its form's ModalResult to
// the button's ModalResult, then raises OnClick. In a form, Enter runs the
// active button (the focused button, or the Default one while the focus is
// on a control that is no button) and Esc runs a Cancel button; both come
// through the form's CM_DIALOGKEY broadcast and need a button that can take
// the focus, so a disabled or hidden one stays quiet.
//
// The face: raised edges; the active button has a dark outer frame, the
// focused one a dotted focus rectangle, and a pressed one a flat shadowed
// frame with its content one pixel down and right.

#include "platform/controls/ButtonControl.h"
#include "platform/rtti/Published.h"

namespace platform {

class TButton : public TButtonControl {
    V_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* AOwner);
    static void DefinePublished(TPublisher<TButton>& p);

    bool Default() const { return default_; }
    void SetDefault(bool Value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }
    // Enter runs this button now: it has the focus, or it is the Default
    // button and the focus is on a control that is no button.
    bool Active() const { return active_; }

    void Click() override;
    void Dispatch(TMessage& Message) override;

    // A push button has no check state.
    bool Checked() const override { return false; }
    void SetChecked(bool) override {}

protected:
    void UserClick() override { Click(); }
    unsigned FaceState() const override;
    void Paint() override;
    // Draws the caption (and whatever else the button shows) in Content, the
    // area inside the edges, already moved down and right when pressed.
    virtual void PaintContent(TCanvas* Canvas, const TRect& Content);
    // The face and frame, then the content and the focus rectangle.
    void PaintButtonFace(TCanvas* Canvas);
    // Text drawn greyed and embossed when the button is disabled.
    void DrawButtonText(TCanvas* Canvas, const AnsiString& Text, TRect Area, unsigned Format);

private:
    void FocusChanged(TControl* Focused);
    // Dialog keys belong to the form that has the focus: the buttons of
    // another MDI child leave them alone.
    bool InFocusedForm() const;

    bool default_ = false;
    bool cancel_ = false;
    bool active_ = false;
    int modalResult_ = 0;
};

} // namespace platform

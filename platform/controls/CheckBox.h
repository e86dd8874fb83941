#pragma once
// TCheckBox: checked, unchecked or (with AllowGrayed) grayed. Setting State
// or Checked to a new value raises OnClick, in code as by the user.

#include "platform/controls/ButtonControl.h"
#include "platform/rtti/Published.h"

namespace platform {

class TCustomCheckBox : public TButtonControl {
    V_CLASS(TCustomCheckBox, TButtonControl)
public:
    explicit TCustomCheckBox(TComponent* AOwner);

    bool Checked() const override { return state_ == cbChecked; }
    void SetChecked(bool v) override { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState v);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }
    // The next state in the user's cycle: unchecked, checked, grayed.
    void Toggle();
    void Dispatch(TMessage& Message) override;

protected:
    void ClickBegins() override { shown_ = state_; }
    // The state after the one the box showed as the click began.
    void UserClick() override { SetState(After(shown_)); }
    unsigned FaceState() const override;

private:
    TCheckBoxState After(TCheckBoxState s) const;

    TCheckBoxState state_ = cbUnchecked;
    TCheckBoxState shown_ = cbUnchecked;
    bool allowGrayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
    V_CLASS(TCheckBox, TCustomCheckBox)
public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static void DefinePublished(TPublisher<TCheckBox>& p);
};

} // namespace platform

#pragma once
// TRadioButton: checking one unchecks the other radio buttons of the same
// parent. Checking it (in code or by the user) raises its OnClick;
// unchecking raises nothing, nor do the siblings it turns off.

#include "platform/controls/ButtonControl.h"
#include "platform/rtti/Published.h"

namespace platform {

class TRadioButton : public TButtonControl {
    V_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* AOwner);
    static void DefinePublished(TPublisher<TRadioButton>& p);

    bool Checked() const override { return checked_; }
    void SetChecked(bool v) override;
    void Dispatch(TMessage& Message) override;

protected:
    void UserClick() override { SetChecked(true); }
    unsigned FaceState() const override;

private:
    void TurnSiblingsOff();
    bool checked_ = false;
};

} // namespace platform

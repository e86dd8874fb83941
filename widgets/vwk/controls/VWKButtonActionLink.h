#pragma once
// The link of the check box and radio button: Checked follows the action
// too, without the click that checking a radio button otherwise raises.

#include "platform/controls/ControlActionLink.h"

namespace widgets {

class TVWKButtonControl;

class TVWKButtonActionLink : public platform::TWinControlActionLink {
    V_CLASS(TVWKButtonActionLink, platform::TWinControlActionLink)
public:
    explicit TVWKButtonActionLink(TVWKButtonControl* Client);

    bool IsCheckedLinked() const override;
    void SetChecked(bool Value) override;

private:
    TVWKButtonControl* button_;
};

} // namespace widgets

/*
 * Keeps a check box or radio button in step with its action: Checked counts as linked only while
 * the control and the action agree, and applying the action's state sets Checked with the
 * control's click suppressed for the whole call.
 */
#include "widgets/vwk/controls/VWKButtonActionLink.h"

#include "platform/rtl/ScopeGuards.h"
#include "widgets/vwk/controls/VWKButtonControl.h"

namespace widgets {

TVWKButtonActionLink::TVWKButtonActionLink(TVWKButtonControl* Client)
    : platform::TWinControlActionLink(Client), button_(Client)
{
}

bool TVWKButtonActionLink::IsCheckedLinked() const
{
    // Both the base link and equal values are required, so a control whose Checked differs from
    // the action is treated as unlinked.
    return platform::TWinControlActionLink::IsCheckedLinked() && button_->Checked() == CustomAction()->Checked();
}

void TVWKButtonActionLink::SetChecked(bool Value)
{
    if (!IsCheckedLinked())
        return;
    button_->suppressClick_ = true;
    // The guard lowers the flag even if SetChecked throws, so later clicks are never left
    // suppressed.
    platform::TScopeExit lower([this] { button_->suppressClick_ = false; });
    button_->SetChecked(Value);
}

} // namespace widgets

/*
 * Change notification and visual-style switching for the non-visual components: Change reports
 * OnChange only when CanNotify allows it, and SetCtlXP reports a style change through
 * DoThemeChange.
 */
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "widgets/vwk/base/VWKXPStyles.h"
#include "widgets/vwk/base/VwkclassApplication.h"

namespace widgets {

using namespace platform;

TVWKCustomComponent::TVWKCustomComponent(TComponent* AOwner) : TComponent(AOwner) {}

void TVWKCustomComponent::SetCtlXP(bool Value)
{
    SetNotifying(ctlXP_, Value, [this] { DoThemeChange(); });
}

bool TVWKCustomComponent::UseXP() const
{
    // The application object is checked for null before it is asked, so without one the answer is
    // false.
    return ctlXP_ && VWKApplication && VWKApplication->GetUseXPThemes() && XPThemesAvailable;
}

void TVWKCustomComponent::EndUpdate(bool Notify)
{
    updating_ = false;
    if (Notify)
        Change();
}

void TVWKCustomComponent::GetChange(TObject*)
{
    Change();
}

bool TVWKCustomComponent::CanNotify() const
{
    const TComponentState s = ComponentState();
    return !updating_ && !s.Contains(csLoading) && !s.Contains(csReading) && !s.Contains(csDestroying);
}

void TVWKCustomComponent::Change()
{
    if (CanNotify() && OnChange)
        OnChange(this);
}

} // namespace widgets

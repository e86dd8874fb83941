/*
 * Passes the XP flag to each direct child of a control that supports the themes interface; deeper
 * descendants are not visited.
 */
#include "widgets/intfVWKThemes.h"

#include "platform/controls/WinControl.h"

namespace widgets {

using namespace platform;

void VWKSetCtlXP(TWinControl* Control, bool Value)
{
    if (!Control)
        return;
    for (int i = 0; i < Control->ControlCount(); ++i) {
        IVWKThemes* themes = nullptr;
        if (VWKSupports(Control->Controls(i), themes))
            themes->SetCtlXP(Value);
    }
}

} // namespace widgets

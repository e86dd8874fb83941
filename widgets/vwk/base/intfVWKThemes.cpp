/*
 * Sets CtlXP on each IVWKThemes implementer among the components a form owns, or among the direct
 * children of a windowed control. A null form or control does nothing, and objects that do not
 * support the interface are skipped.
 */
#include "widgets/vwk/base/intfVWKThemes.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Form.h"

namespace widgets {

using namespace platform;

void VWKSetCtlXP(TForm* Form, bool Value)
{
    if (!Form)
        return;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        IVWKThemes* themes = nullptr;
        if (VWKSupports(Form->Components(i), themes))
            themes->SetCtlXP(Value);
    }
}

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

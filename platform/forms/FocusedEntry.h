#pragma once
// The entry under way in the focused control, completed as when the focus
// leaves it. A field judged once its entry is complete stores on its exit
// (OnExit); what takes no focus (a speed button, a menu command, the
// window's closing) leaves no field, so it completes the entry first.
#include "platform/forms/Form.h"

namespace platform {

// When the active control of Holder's top-level window lies inside Holder
// (an MDI child, or the window itself), the controls entered inside Holder
// are left, innermost first, so that their exits judge and store what was
// typed, and the focus rests on Holder. A control that refuses to be left
// (an incomplete masked entry) takes the focus back and raises, as when the
// user leaves it; false when it kept the focus without raising.
bool CommitFocusedEntry(TForm* Holder);

} // namespace platform

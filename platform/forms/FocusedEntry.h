#pragma once
// The entry under way in the focused control, completed as when the focus
// leaves it. A field judged once its entry is complete stores on its exit
// (OnExit); what takes no focus (a speed button, a menu command, the
// window's closing) leaves no field, so it completes the entry first.
#include "platform/forms/Form.h"

namespace platform {

// In the top-level window Root, the controls entered inside the form that
// holds the active control (an MDI child, or Root itself) are left,
// innermost first, so that their exits judge and store what was typed; the
// focus then rests on that form. A control that refuses to be left (an
// incomplete masked entry) takes the focus back and raises, as when the
// user leaves it; false when it kept the focus without raising.
bool CommitFocusedEntry(TForm* Root);

} // namespace platform

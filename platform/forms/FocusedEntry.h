#pragma once
// The entry under way in the focused control, completed as when the focus
// leaves it. A field judged once its entry is complete stores on its exit
// (OnExit); what takes no focus (a speed button, a menu command, the
// window's closing) leaves no field, so it completes the entry first.
#include "platform/forms/Form.h"

namespace platform {

// Where the focus is once the entry is stored.
enum class TEntryFocus {
    // On the form that held the field: what follows takes the form away or
    // gives the keyboard elsewhere (another page, the end).
    Leave,
    // Back in the field, with its caret and selection, as if it had never
    // gone: what follows leaves the user where he was (a save).
    Return,
};

// When the active control of Holder's top-level window lies inside Holder
// (an MDI child, or the window itself), the controls entered inside Holder
// are left, innermost first, so that their exits judge and store what was
// typed, and the focus rests on Holder, or goes back to the control when
// After says so. A control that refuses to be left (an incomplete masked
// entry) takes the focus back and raises, as when the user leaves it; false
// when it kept the focus without raising.
bool CommitFocusedEntry(TForm* Holder, TEntryFocus After = TEntryFocus::Leave);

} // namespace platform

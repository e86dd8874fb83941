#pragma once
// What a control asks of the form it lives in (the MDI child form for a
// control inside one, else the top-level form). The forms implement these;
// without a form they do nothing and answer false.

namespace platform {

class TControl;
class TWinControl;

// The form itself (null when the control is in none).
TWinControl* ParentFormOf(const TControl* Control);

// Sets the form's ModalResult (a button's click).
bool SetParentFormModalResult(const TControl* Control, int Result);
// Closes the form as its Close does.
bool CloseParentForm(const TControl* Control);

} // namespace platform

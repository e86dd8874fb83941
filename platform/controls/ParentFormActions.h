#pragma once
// What a control asks of the form it lives in (the MDI child form for a
// control inside one, else the top-level form). The forms implement these;
// without a form they do nothing and answer false.

namespace platform {

class TControl;

// Sets the form's ModalResult (a button's click).
bool SetParentFormModalResult(const TControl* Control, int Result);
// Closes the form as its Close does.
bool CloseParentForm(const TControl* Control);

} // namespace platform

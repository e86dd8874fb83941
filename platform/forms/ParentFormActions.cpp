/*
 * Finds the form holding a control with FindParentForm and acts on it; SetParentFormModalResult
 * and CloseParentForm return false when no form is found, and true after acting.
 */
#include "platform/controls/ParentFormActions.h"

#include "platform/forms/Form.h"

namespace platform {

TWinControl* ParentFormOf(const TControl* Control)
{
    return FindParentForm(Control);
}

bool SetParentFormModalResult(const TControl* Control, int Result)
{
    TForm* form = FindParentForm(Control);
    if (!form)
        return false;
    form->SetModalResult(Result);
    return true;
}

bool CloseParentForm(const TControl* Control)
{
    TForm* form = FindParentForm(Control);
    if (!form)
        return false;
    form->Close();
    return true;
}

} // namespace platform

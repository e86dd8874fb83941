#include "platform/controls/ParentFormActions.h"

#include "platform/forms/Form.h"

namespace platform {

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

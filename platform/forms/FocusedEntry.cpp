#include "platform/forms/FocusedEntry.h"

#include "platform/win/Window.h"

namespace platform {

bool CommitFocusedEntry(TForm* Holder)
{
    TWinControl* root = Holder ? GetParentForm(Holder) : nullptr;
    if (!root)
        return true;
    // The top-level window's own record of its active control: the control
    // entered last, still entered while the window is inactive.
    TWinControl* entered = root->TWinControl::ActiveControl();
    if (!entered || entered == Holder || !Holder->ContainsControl(entered))
        return true;
    // With the focus, the window system moves it and the walk of exits
    // follows from WM_SETFOCUS; an inactive window only walks out.
    if (entered->HandleAllocated() && GetFocus() == entered->Handle() && Holder->HandleAllocated())
        SetFocus(Holder->Handle());
    else
        root->SetFocusedControl(Holder);
    return root->TWinControl::ActiveControl() != entered;
}

} // namespace platform

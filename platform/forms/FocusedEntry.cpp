#include "platform/forms/FocusedEntry.h"

#include "platform/win/Window.h"

namespace platform {

bool CommitFocusedEntry(TForm* Root)
{
    // The top-level window's own record of its active control: the control
    // entered last, still entered while the window is inactive.
    TWinControl* entered = Root ? Root->TWinControl::ActiveControl() : nullptr;
    if (!entered || dynamic_cast<TForm*>(entered))
        return true;
    TWinControl* holder = Root;
    for (TWinControl* c = entered->Parent(); c && c != Root; c = c->Parent())
        if (dynamic_cast<TForm*>(c)) {
            holder = c;
            break;
        }
    // With the focus, the window system moves it and the walk of exits
    // follows from WM_SETFOCUS; an inactive window only walks out.
    if (entered->HandleAllocated() && GetFocus() == entered->Handle() && holder->HandleAllocated())
        SetFocus(holder->Handle());
    else
        Root->SetFocusedControl(holder);
    return Root->TWinControl::ActiveControl() != entered;
}

} // namespace platform

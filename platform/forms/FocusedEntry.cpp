#include "platform/forms/FocusedEntry.h"

#include "platform/win/Window.h"

namespace platform {

namespace {

// An edit's selection, where the control tells it (EM_GETSEL).
struct TSelection {
    DWORD from = DWORD(-1);
    DWORD to = DWORD(-1);
    bool Known() const { return from != DWORD(-1); }
};

} // namespace

bool CommitFocusedEntry(TForm* Holder, TEntryFocus After)
{
    TWinControl* root = Holder ? GetParentForm(Holder) : nullptr;
    if (!root)
        return true;
    // The top-level window's own record of its active control: the control
    // entered last, still entered while the window is inactive.
    TWinControl* entered = root->TWinControl::ActiveControl();
    if (!entered || entered == Holder || !Holder->ContainsControl(entered))
        return true;
    const bool focused = entered->HandleAllocated() && GetFocus() == entered->Handle();
    // Entering again selects an edit's whole text; the user's caret and
    // selection are put back after it.
    TSelection selection;
    if (After == TEntryFocus::Return)
        entered->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&selection.from), reinterpret_cast<LPARAM>(&selection.to));
    // With the focus, the window system moves it and the walk of exits
    // follows from WM_SETFOCUS; an inactive window only walks out.
    if (focused && Holder->HandleAllocated())
        SetFocus(Holder->Handle());
    else
        root->SetFocusedControl(Holder);
    TWinControl* now = root->TWinControl::ActiveControl();
    if (now == entered)
        return false;
    // An exit that gave the focus elsewhere keeps its choice.
    const bool resting = now == Holder || (!now && Holder == root);
    if (After == TEntryFocus::Return && resting && entered->CanFocus()) {
        // The way back is the way in: the enters run, and an inactive
        // window gets the control entered again for its return.
        if (focused)
            entered->SetFocus();
        else
            root->SetFocusedControl(entered);
        if (selection.Known())
            entered->Perform(EM_SETSEL, WPARAM(selection.from), LPARAM(selection.to));
    }
    return true;
}

} // namespace platform

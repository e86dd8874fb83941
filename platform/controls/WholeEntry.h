#pragma once
// An edit whose value counts only once the user's entry is whole. What the
// user types into it is held: no handler stores a cleared field or the
// first digits of a new number. The entry is handed over when the user
// leaves the edit (its exit, which a masked edit makes only once the mask
// accepts the entry), when he presses Enter (a masked edit first judges
// the entry as its exit would), or when the window leaves it to commit the
// entry (CommitFocusedEntry). Escape, which gives a masked edit back the
// text it had when entered, leaves nothing to hand over. A change made in
// code (the page showing a record, a spin button's step) runs the edit's
// own change handler at once, as before, unless the user's entry is under
// way in the edit: it then goes with that entry.
//
// Any edit with Modified, SetModified and OnChange works: the platform's
// edits and the widget library's.
#include "platform/controls/Edit.h"

#include <functional>
#include <initializer_list>

namespace platform {

namespace whole_entry {

// What the holding needs of an edit, whatever its class.
struct EditAccess {
    TWinControl* control;
    TNotifyEvent* onChange;
    std::function<bool()> modified; // the user has edited since it was last cleared
    std::function<void()> clearModified;
    std::function<void()> validate; // raises when the entry is refused; may be empty
};

void Hold(EditAccess edit, TNotifyEvent store);

} // namespace whole_entry

// Holds Edit's entries for Store; without Store, for the edit's own
// OnChange (the handler that stores its value).
template <class Edit>
void StoreWhenWhole(Edit* edit, TNotifyEvent store = {})
{
    if (!edit)
        return;
    std::function<void()> validate;
    if constexpr (requires { edit->ValidateEdit(); })
        validate = [edit] { edit->ValidateEdit(); };
    whole_entry::Hold({edit, &edit->OnChange, [edit] { return edit->Modified(); }, [edit] { edit->SetModified(false); },
                       std::move(validate)},
                      std::move(store));
}

// Each edit for its own OnChange.
void StoreWhenWhole(std::initializer_list<TCustomEdit*> edits);

} // namespace platform

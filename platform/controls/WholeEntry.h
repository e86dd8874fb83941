#pragma once
// An edit whose value counts only once the user's entry is whole. What the
// user types into it is held: no handler stores a cleared field or the
// first digits of a new number. The entry is handed over when the user
// leaves the edit, when he presses Enter, or when the window leaves it to
// commit the entry (CommitFocusedEntry). An entry that is not whole (a
// masked edit's entry with a required place empty, or text the page's
// check refuses: no port, a code short of digits) is not handed over:
// leaving the edit raises EDBEditError and the edit keeps the focus, as a
// masked edit does, and Enter raises the same; an edit that cannot take the
// focus back is given back its text instead. Escape gives the edit back the
// text it showed when the entry started and leaves nothing to hand over. A
// change made in code (the page showing a record, a spin button's step)
// runs the edit's own change handler at once, even while the user's entry
// is under way: the program's text takes the place of that entry.
//
// Any edit with Modified, SetModified and OnChange works: the platform's
// edits and the widget library's.
#include "platform/controls/Edit.h"

#include <functional>
#include <initializer_list>

namespace platform {

// Whether the text of a whole entry is a value the page takes.
using TWholeCheck = std::function<bool(const AnsiString& text)>;

namespace whole_entry {

// What the holding needs of an edit, whatever its class.
struct EditAccess {
    TWinControl* control = nullptr;
    TNotifyEvent* onChange = nullptr;
    std::function<bool()> modified; // the user has edited since it was last cleared
    std::function<void()> clearModified;
    std::function<AnsiString()> shown; // the text as shown, read and put back whole
    std::function<void(const AnsiString&)> show;
    std::function<void()> validate; // raises when the entry is refused; may be empty
    std::function<bool()> whole;    // false when the page refuses the entry; may be empty
};

void Hold(EditAccess edit, TNotifyEvent store);

} // namespace whole_entry

// Holds Edit's entries for Store; without Store, for the edit's own
// OnChange (the handler that stores its value). Whole, when given, judges
// the edit's Text once the entry is complete.
template <class Edit>
void StoreWhenWhole(Edit* edit, TNotifyEvent store = {}, TWholeCheck whole = {})
{
    if (!edit)
        return;
    whole_entry::EditAccess access;
    access.control = edit;
    access.onChange = &edit->OnChange;
    access.modified = [edit] { return edit->Modified(); };
    access.clearModified = [edit] { edit->SetModified(false); };
    if constexpr (requires { edit->SetTextValue(AnsiString()); }) {
        access.shown = [edit] { return edit->TextValue(); };
        access.show = [edit](const AnsiString& t) { edit->SetTextValue(t); };
    } else {
        access.shown = [edit] { return edit->TControl::Text(); };
        access.show = [edit](const AnsiString& t) { edit->TControl::SetText(t); };
    }
    if constexpr (requires { edit->ValidateEdit(); })
        access.validate = [edit] { edit->ValidateEdit(); };
    if (whole) {
        if constexpr (requires { edit->SetTextValue(AnsiString()); })
            access.whole = [edit, whole = std::move(whole)] { return whole(edit->TextValue()); };
        else
            access.whole = [edit, whole = std::move(whole)] { return whole(edit->Text()); };
    }
    whole_entry::Hold(std::move(access), std::move(store));
}

// Each edit for its own OnChange, judged by Whole when given.
void StoreWhenWhole(std::initializer_list<TCustomEdit*> edits, const TWholeCheck& whole = {});

} // namespace platform

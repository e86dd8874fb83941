#include "platform/controls/WholeEntry.h"

#include "platform/controls/MaskEdit.h"
#include "platform/rtl/ScopeGuards.h"

#include <memory>

namespace platform {

namespace whole_entry {

namespace {

struct HeldEntry {
    EditAccess edit;
    TNotifyEvent own;   // the edit's change handler, for changes made in code
    TNotifyEvent store; // what takes a whole entry
    bool pending = false;
    bool storing = false;

    void Changed(TObject* Sender)
    {
        // The store's own rewrites of the text (a bounded value shown back).
        if (storing) {
            own(Sender);
            return;
        }
        if (edit.modified()) {
            pending = true;
            return;
        }
        // Text put back in code while the user's entry was held (Escape):
        // nothing of that entry was stored, so nothing is to undo.
        if (pending) {
            pending = false;
            return;
        }
        own(Sender);
    }

    void Hand(TObject* Sender)
    {
        if (!pending || edit.control->ComponentState().Contains(csDestroying))
            return;
        pending = false;
        edit.clearModified();
        storing = true;
        TScopeExit done([this] { storing = false; });
        store(Sender);
    }
};

} // namespace

void Hold(EditAccess edit, TNotifyEvent store)
{
    TWinControl* control = edit.control;
    if (!edit.validate)
        if (auto* masked = dynamic_cast<TCustomMaskEdit*>(control))
            edit.validate = [masked] { masked->ValidateEdit(); };
    auto held = std::make_shared<HeldEntry>();
    held->own = *edit.onChange;
    held->store = store ? store : *edit.onChange;
    held->edit = std::move(edit);
    *held->edit.onChange = [held](TObject* Sender) { held->Changed(Sender); };
    // Modified counts the user's edits of this entry only.
    control->OnEnter = [held, enter = control->OnEnter](TObject* Sender) {
        if (!held->pending)
            held->edit.clearModified();
        enter(Sender);
    };
    control->OnExit = [held, exit = control->OnExit](TObject* Sender) {
        held->Hand(Sender);
        exit(Sender);
    };
    control->OnKeyPress = [held, press = control->OnKeyPress](TObject* Sender, char& Key) {
        const bool enter = Key == '\r';
        press(Sender, Key);
        if (!enter || !held->pending)
            return;
        if (held->edit.validate)
            held->edit.validate();
        held->Hand(Sender);
    };
}

} // namespace whole_entry

void StoreWhenWhole(std::initializer_list<TCustomEdit*> edits)
{
    for (TCustomEdit* e : edits)
        StoreWhenWhole(e);
}

} // namespace platform

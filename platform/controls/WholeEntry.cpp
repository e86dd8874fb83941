#include "platform/controls/WholeEntry.h"

#include "platform/controls/MaskEdit.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/win/VirtualKeys.h"

#include <memory>

namespace platform {

namespace whole_entry {

namespace {

struct HeldEntry {
    EditAccess edit;
    TNotifyEvent own;   // the edit's change handler, for changes made in code
    TNotifyEvent store; // what takes a whole entry
    AnsiString kept;    // what the edit showed when the user's entry started
    bool pending = false;
    bool storing = false;
    bool givingBack = false;

    void Changed(TObject* Sender)
    {
        // The kept text put back: nothing of the entry was stored.
        if (givingBack)
            return;
        // The store's own rewrites of the text (a bounded value shown back).
        if (storing) {
            own(Sender);
            return;
        }
        if (edit.modified()) {
            pending = true;
            return;
        }
        // Text set in code replaces whatever the user had typed.
        pending = false;
        own(Sender);
        kept = edit.shown();
    }

    void Entered()
    {
        // Modified counts the user's edits of this entry only; a field
        // refocused after a refusal keeps its entry.
        if (pending)
            return;
        edit.clearModified();
        kept = edit.shown();
    }

    // Raises EDBEditError when the entry is not whole.
    void Judge() const
    {
        if (edit.validate)
            edit.validate();
        if (edit.whole && !edit.whole())
            throw EDBEditError(SMaskEditErr);
    }

    void Hand(TObject* Sender)
    {
        if (!pending)
            return;
        pending = false;
        edit.clearModified();
        {
            storing = true;
            TScopeExit done([this] { storing = false; });
            store(Sender);
        }
        kept = edit.shown();
    }

    void Left(TObject* Sender)
    {
        if (!pending || edit.control->ComponentState().Contains(csDestroying))
            return;
        try {
            Judge();
        } catch (const EDBEditError&) {
            // An edit that cannot keep the focus stores nothing of an entry
            // that is no value.
            if (!edit.control->CanFocus()) {
                GiveBack();
                return;
            }
            try {
                edit.control->SetFocus();
            } catch (...) {
            }
            throw;
        }
        Hand(Sender);
    }

    void GiveBack()
    {
        pending = false;
        {
            givingBack = true;
            TScopeExit done([this] { givingBack = false; });
            edit.show(kept);
        }
        edit.clearModified();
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
    held->kept = held->edit.shown();
    *held->edit.onChange = [held](TObject* Sender) { held->Changed(Sender); };
    control->OnEnter = [held, enter = control->OnEnter](TObject* Sender) {
        held->Entered();
        enter(Sender);
    };
    control->OnExit = [held, exit = control->OnExit](TObject* Sender) {
        held->Left(Sender);
        exit(Sender);
    };
    control->OnKeyPress = [held, press = control->OnKeyPress](TObject* Sender, char& Key) {
        const bool enter = Key == '\r';
        press(Sender, Key);
        if (!enter || !held->pending)
            return;
        held->Judge();
        held->Hand(Sender);
    };
    // Escape gives back the kept text, in a plain edit as in a masked one,
    // and is not a dialog's Escape while an entry is under way.
    control->WindowProc = [held, proc = control->WindowProc](TMessage& Message) {
        if (held->pending && Message.WParam == VK_ESCAPE) {
            if (Message.Msg == CM_WANTSPECIALKEY) {
                Message.Result = 1;
                return;
            }
            if (Message.Msg == WM_KEYDOWN) {
                held->GiveBack();
                return;
            }
        }
        proc(Message);
    };
}

} // namespace whole_entry

void StoreWhenWhole(std::initializer_list<TCustomEdit*> edits, const TWholeCheck& whole)
{
    for (TCustomEdit* e : edits)
        StoreWhenWhole(e, {}, whole);
}

} // namespace platform

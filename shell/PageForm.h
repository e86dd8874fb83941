#pragma once
// The contract every page form keeps with the main window: its creation
// first closes the page form now open (CloseOpenForm), then stores its own
// open-form code and sets its global pointer; its closing frees it, nulls
// the pointer and gives the code back. Closed by the user, it first commits
// the entry under way (CommitEntry) and stays when the field refuses it. A
// page form derives from TPageForm; its row in the page table (bound by the
// program) gives its code and pointer. The supervision form and the photo-screen overview carry no code:
// they derive from TForm and stay until the program ends.
#include "platform/forms/FocusedEntry.h"
#include "platform/forms/Form.h"

namespace shell {

class TPageForm : public platform::TForm {
    V_CLASS(TPageForm, platform::TForm)
public:
    explicit TPageForm(platform::TComponent* AOwner);
    ~TPageForm() override;

    // The entry under way in the page's focused field judged and stored, as
    // the main window asks before it saves, transfers, shows another page
    // or ends: the field is left, so that what its exit judges is stored,
    // and After says whether the focus then comes back to it. False when
    // the field refused its entry: the user is told once, and the field
    // keeps the focus.
    bool CommitEntry(platform::TEntryFocus After = platform::TEntryFocus::Leave);

protected:
    void DoCreate() override;
    // Closed by the user (the page's close box), the page first commits
    // the entry under way; an entry its field refuses keeps the page open.
    void DoClose(platform::TCloseAction& Action) override;

private:
    friend void CloseOpenForm();
    void Forget();

    // Set while the program closes the page for another (CloseOpenForm),
    // after the main window has committed the entry.
    bool closedForAnother_ = false;
};

// Closes the page form named by OpenInstallFormCode (it frees itself),
// maximises the welcome form and sets the code to 0. Codes 0, 26 and those
// of no page form close nothing.
void CloseOpenForm();

} // namespace shell

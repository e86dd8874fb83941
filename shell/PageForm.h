#pragma once
// The contract every page form keeps with the main window: its creation
// first closes the page form now open (CloseOpenForm), then stores its own
// open-form code and sets its global pointer; its closing frees it, nulls
// the pointer and gives the code back. Closed by the user, it first has the
// main window commit the entry under way (TMainForm::CommitEntry) and stays
// when the field refuses it. A page form derives from TPageForm;
// its row in the page table (bound by the program) gives its code and
// pointer. The supervision form and the photo-screen overview carry no code:
// they derive from TForm and stay until the program ends.
#include "platform/forms/Form.h"

#include <functional>
#include <vector>

namespace shell {

class TPageForm : public platform::TForm {
    V_CLASS(TPageForm, platform::TForm)
public:
    explicit TPageForm(platform::TComponent* AOwner);
    ~TPageForm() override;

    // The entry under way in the page's focused field judged and stored, as
    // the main window asks before it saves, transfers, shows another page
    // or ends: a field that Enter stores is stored as Enter stores it, then
    // the field is left, so that what its exit judges is stored too. False
    // when the field refused its entry and kept the focus.
    bool CommitEntry();

protected:
    void DoCreate() override;
    void DoClose(platform::TCloseAction& Action) override;
    // A field whose entry Enter (or the page's OK button) stores, and how.
    void StoredOnEnter(platform::TWinControl* field, std::function<void()> store);

private:
    void Forget();

    struct EnterStored {
        platform::TWinControl* field;
        std::function<void()> store;
    };
    std::vector<EnterStored> enterStored_;
};

// Closes the page form named by OpenInstallFormCode (it frees itself),
// maximises the welcome form and sets the code to 0. Codes 0, 26 and those
// of no page form close nothing.
void CloseOpenForm();

} // namespace shell

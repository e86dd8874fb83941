#pragma once
// The contract every page form keeps with the main window: its creation
// first closes the page form now open (CloseOpenForm), then stores its own
// open-form code and sets its global pointer; its closing frees it, nulls
// the pointer and gives the code back. A page form derives from TPageForm;
// its row in the page table (bound by the program) gives its code and
// pointer. The supervision form and the photo-screen overview carry no code:
// they derive from TForm and stay until the program ends.
#include "platform/forms/Form.h"

namespace shell {

class TPageForm : public platform::TForm {
    V_CLASS(TPageForm, platform::TForm)
public:
    explicit TPageForm(platform::TComponent* AOwner);
    ~TPageForm() override;

protected:
    void DoCreate() override;
    void DoClose(platform::TCloseAction& Action) override;

private:
    void Forget();
};

// Closes the page form named by OpenInstallFormCode (it frees itself),
// maximises the welcome form and sets the code to 0. Codes 0, 26 and those
// of no page form close nothing.
void CloseOpenForm();

} // namespace shell

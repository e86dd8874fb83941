// The dialogs of the main menu: each is made with the main window as owner,
// kept in its global pointer, shown modally and freed.
#include "shell/Main.h"
#include "shell/ParamFiltrage.h"

namespace shell {

using namespace platform;

namespace {

template <class F>
void RunMenuDialog(TMainForm* owner, F*& pointer)
{
    pointer = NewForm<F>(owner);
    pointer->ShowModal();
    delete pointer; // its destructor nulls the pointer
}

} // namespace

void TMainForm::FiltrageClick(TObject*)
{
    RunMenuDialog(this, Form_Param_Filtrage);
}

void TMainForm::Tolcom1Click(TObject*) {}

void TMainForm::CoordonneClient1Click(TObject*) {}

void TMainForm::Utiliserlaide1Click(TObject*) {}

void TMainForm::Apropos1Click(TObject*) {}

void TMainForm::ShowCodeEntry() {}

} // namespace shell

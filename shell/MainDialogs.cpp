// The dialogs of the main menu: each is made with the main window as owner,
// shown modally and freed.
#include "shell/Main.h"

namespace shell {

using namespace platform;

void TMainForm::FiltrageClick(TObject*) {}

void TMainForm::Tolcom1Click(TObject*) {}

void TMainForm::CoordonneClient1Click(TObject*) {}

void TMainForm::Utiliserlaide1Click(TObject*) {}

void TMainForm::Apropos1Click(TObject*) {}

void TMainForm::ShowCodeEntry() {}

} // namespace shell

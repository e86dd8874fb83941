// The dialogs of the main menu and of the change of user: each is made with
// the main window as owner, kept in its global pointer, shown modally and
// freed.
#include "shell/APropos.h"
#include "shell/CoordClient.h"
#include "shell/Main.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/ParamFiltrage.h"
#include "shell/SaisieCode.h"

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

void TMainForm::Tolcom1Click(TObject*)
{
    RunMenuDialog(this, Form_Param_Comm);
}

void TMainForm::CoordonneClient1Click(TObject*)
{
    RunMenuDialog(this, Form_Coord_Client);
}

void TMainForm::Utiliserlaide1Click(TObject*)
{
    RunMenuDialog(this, Form_Param_Aide);
}

void TMainForm::Apropos1Click(TObject*)
{
    RunMenuDialog(this, Form_A_propos);
}

// A dialog made at each change of user would otherwise stay, hidden, until
// the program ends.
void TMainForm::ShowCodeEntry()
{
    RunMenuDialog(this, Form_Saisie_Code);
}

} // namespace shell

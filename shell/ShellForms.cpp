#include "shell/ShellForms.h"

#include "platform/controls/StdControls.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/sys/Directories.h"
#include "resources/forms/FormDescriptions.h"
#include "shell/APropos.h"
#include "shell/Accueil.h"
#include "shell/CoordClient.h"
#include "shell/LanceComm.h"
#include "shell/Main.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/ParamFiltrage.h"
#include "shell/SaisieCode.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKLabel.h"
#include "widgets/vwk/controls/VWKRadioButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

namespace shell {

void RegisterShellForms()
{
    platform::RegisterFormClasses();
    platform::RegisterStdControlClasses();
    platform::RegisterClasses<widgets::TVWKSpeedButton, widgets::TVWKButton, widgets::TvskLabel, widgets::TVWKLabel,
                              widgets::TVWKRadioButton>();
    platform::RegisterClasses<TMainForm, TForm_Accueil, TForm_Param_Filtrage>();
    platform::RegisterClasses<TForm_Param_Comm, TForm_Param_Aide, TForm_Coord_Client, TForm_A_propos, TForm_Saisie_Code,
                              TForm_Lance_Comm>();
    resources::RegisterFormDescriptions();
}

void CreateMainWindows()
{
    platform::RecordStartDirectory();
    RegisterShellForms();
    platform::Application->Initialize();
    platform::Application->SetTitle("Veltrix");
    platform::Application->CreateForm(MainForm);
    platform::Application->CreateForm(Form_Accueil);
}

} // namespace shell

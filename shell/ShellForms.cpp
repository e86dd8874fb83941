#include "shell/ShellForms.h"

#include "platform/controls/StdControls.h"
#include "platform/forms/Form.h"
#include "resources/forms/FormDescriptions.h"
#include "shell/Accueil.h"
#include "shell/Exploitation.h"
#include "shell/Main.h"
#include "shell/ParamFiltrage.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

namespace shell {

void RegisterShellForms()
{
    platform::RegisterFormClasses();
    platform::RegisterStdControlClasses();
    platform::RegisterClasses<widgets::TVWKSpeedButton, widgets::TVWKButton, widgets::TvskLabel>();
    platform::RegisterClasses<TMainForm, TForm_Accueil, TForm_Exploitation, TForm_Param_Filtrage>();
    resources::RegisterFormDescriptions();
}

} // namespace shell

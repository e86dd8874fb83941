#include "screens/ScreensForms.h"

#include "platform/rtti/Published.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "shell/PageTable.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKScrollText.h"

namespace screens {

// Each form of the folder is registered and bound here as it is built.
void RegisterScreensPages()
{
    platform::RegisterClasses<widgets::TVWKButton, widgets::TVWKScrollText, Tbiblio, Tinfo_image2>();
    platform::RegisterClasses<TForm_Exploit_Perso, TForm_Ecran_Perso, TSouvenirPerso>();
    shell::BindPageForm(shell::TabSet::Utilisation, shell::kPhotoScreensPage, &Form_Exploit_Perso);
    platform::RegisterClasses<TForm_Util_Dessins>();
    shell::BindPageForm(shell::TabSet::Utilisation, shell::kArchitecturePage, &Form_Util_Dessins);
}

} // namespace screens

#include "screens/ScreensForms.h"

#include "platform/rtti/Published.h"
#include "screens/Util_Dessins.h"
#include "shell/PageTable.h"

namespace screens {

// Each form of the folder is registered and bound here as it is built.
void RegisterScreensPages()
{
    platform::RegisterClasses<TForm_Util_Dessins>();
    shell::BindPageForm(shell::TabSet::Utilisation, shell::kArchitecturePage, &Form_Util_Dessins);
}

} // namespace screens

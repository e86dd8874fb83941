/*
 * Registers the supervision form and the wind-vane frame with the class registry, then binds the
 * form's class as the one the main window makes.
 */
#include "supervision/SupervisionForms.h"

#include "platform/rtti/Published.h"
#include "shell/SupervisionForm.h"
#include "supervision/Exploitation.h"
#include "supervision/Girouette.h"

namespace supervision {

void RegisterSupervisionForms()
{
    platform::RegisterClasses<TForm_Exploitation, TGirouette>();
    // Replaces any class bound before this call.
    shell::BindSupervisionForm(TForm_Exploitation::StaticClass());
}

} // namespace supervision

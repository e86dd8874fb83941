/*
 * Makes the user-programming page forms, and two component classes they use, known to the class
 * registry. It then binds each page form's global pointer to its Utilisation page index. The
 * keypad, reader and camera info dialogs are registered but bound to no page. Each form sets its
 * global pointer in its constructor and clears it in its destructor, so the page table sees null
 * while a form does not exist.
 */
#include "util/UtilForms.h"

#include "platform/rtti/Published.h"
#include "shell/PageTable.h"
#include "util/InfoDialogs.h"
#include "util/Info_Camera.h"
#include "util/UtilPages.h"
#include "util/Util_Calend.h"
#include "util/Util_Ch_Cl.h"
#include "util/Util_Ctrl_Acces.h"
#include "util/Util_Divers.h"
#include "util/Util_Prog_Aux.h"
#include "util/Util_Prog_Ch.h"
#include "util/Util_Prog_Surv.h"
#include "util/Util_Scenarios.h"
#include "util/WeekChart.h"
#include "widgets/vsk/vskLabel.h"

namespace util {

void RegisterUtilPages()
{
    // The label and week chart component classes are registered before any form class.
    platform::RegisterClasses<widgets::TvskLabel, TWeekChart>();
    platform::RegisterClasses<TForm_Util_Prog_Ch, TForm_Util_Ch_Cl, TForm_Util_Scenarios>();
    using shell::TabSet;
    // BindPageForm gets the address of the global pointer, not its current value, so it follows
    // the form as it is made and destroyed.
    shell::BindPageForm(TabSet::Utilisation, kProgramsPage, &Form_Util_Prog_Ch);
    shell::BindPageForm(TabSet::Utilisation, kSetPointsPage, &Form_Util_Ch_Cl);
    shell::BindPageForm(TabSet::Utilisation, kScenariosPage, &Form_Util_Scenarios);
    platform::RegisterClasses<TForm_Util_Prog_Aux, TForm_Util_Prog_Surv, TForm_Util_Ctrl_Acces, TForm_Info_clavier,
                              TForm_info_lecteur, TForm_Util_Calend>();
    shell::BindPageForm(TabSet::Utilisation, kOutputProgramsPage, &Form_Util_Prog_Aux);
    shell::BindPageForm(TabSet::Utilisation, kArmingProgramsPage, &Form_Util_Prog_Surv);
    platform::RegisterClasses<TForm_Util_Divers, TForm_info_Camera>();
    // The misc page index comes from shell, not from UtilPages.
    shell::BindPageForm(TabSet::Utilisation, shell::kMiscPage, &Form_Util_Divers);
    shell::BindPageForm(TabSet::Utilisation, kAccessControlPage, &Form_Util_Ctrl_Acces);
    shell::BindPageForm(TabSet::Utilisation, kCalendarPage, &Form_Util_Calend);
}

} // namespace util

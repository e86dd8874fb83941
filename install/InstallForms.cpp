/*
 * Registers the widget classes and the installation page form classes with the platform, then
 * binds fifteen tabs of the Installation tab set, positions 0 to 14, to the global pointer of the
 * form each tab shows. The four calls on widget classes and page forms only register classes. The
 * binding calls alone give a form a tab position. The Oregon, SNMP and Syslog info forms are
 * registered here but bound to no tab.
 */
#include "install/InstallForms.h"

#include "install/Info_Oregon.h"
#include "install/Info_Snmp.h"
#include "install/Info_Syslog.h"
#include "install/Inst_Aut_Tech.h"
#include "install/Inst_Aux.h"
#include "install/Inst_Boucle.h"
#include "install/Inst_Cell.h"
#include "install/Inst_Cont_Det.h"
#include "install/Inst_Energie.h"
#include "install/Inst_Entrees.h"
#include "install/Inst_Groupes.h"
#include "install/Inst_Noms.h"
#include "install/Inst_Sect_Bat.h"
#include "install/Inst_Sondes.h"
#include "install/Inst_Sorties.h"
#include "install/Inst_Tel.h"
#include "install/Inst_Telec.h"
#include "install/Inst_X10.h"
#include "platform/rtti/Published.h"
#include "shell/PageTable.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"
#include "widgets/vwk/controls/VWKTechnicalLine.h"

namespace install {

void RegisterInstallPages()
{
    platform::RegisterClasses<widgets::TVWKSpeedButton, widgets::TVWKButton, widgets::TvskLabel,
                              widgets::TVWKTechnicalLine>();
    // Of the forms registered in these calls, the three info forms are the only ones with no
    // binding below.
    platform::RegisterClasses<TForm_Inst_Noms, TForm_Inst_Entrees, TForm_Inst_Sorties, TForm_Inst_Boucle,
                              TForm_Inst_Groupes, TForm_info_Oregon>();
    platform::RegisterClasses<TForm_Inst_Aut_Tech, TForm_Inst_Sondes, TForm_Inst_Cell, TForm_Inst_Tel,
                              TForm_Inst_Cont_Det, TForm_Inst_X10>();
    platform::RegisterClasses<TForm_Inst_Aux, TForm_Inst_Sect_Bat>();
    platform::RegisterClasses<TForm_Inst_Energie, TForm_Inst_Telec, TForm_info_SNMP, TForm_info_Syslog>();
    using shell::TabSet;
    // The address of each global form pointer is bound, not its current value, so the binding
    // still refers to the form once that pointer is set.
    shell::BindPageForm(TabSet::Installation, 0, &Form_Inst_Noms);
    shell::BindPageForm(TabSet::Installation, 1, &Form_Inst_Entrees);
    shell::BindPageForm(TabSet::Installation, 2, &Form_Inst_Sorties);
    shell::BindPageForm(TabSet::Installation, 3, &Form_Inst_Boucle);
    shell::BindPageForm(TabSet::Installation, 4, &Form_Inst_Groupes);
    shell::BindPageForm(TabSet::Installation, 5, &Form_Inst_Aut_Tech);
    shell::BindPageForm(TabSet::Installation, 6, &Form_Inst_Aux);
    shell::BindPageForm(TabSet::Installation, 7, &Form_Inst_X10);
    shell::BindPageForm(TabSet::Installation, 8, &Form_Inst_Sondes);
    shell::BindPageForm(TabSet::Installation, 9, &Form_Inst_Energie);
    shell::BindPageForm(TabSet::Installation, 10, &Form_Inst_Cell);
    shell::BindPageForm(TabSet::Installation, 11, &Form_Inst_Sect_Bat);
    shell::BindPageForm(TabSet::Installation, 12, &Form_Inst_Tel);
    shell::BindPageForm(TabSet::Installation, 13, &Form_Inst_Telec);
    shell::BindPageForm(TabSet::Installation, 14, &Form_Inst_Cont_Det);
}

} // namespace install

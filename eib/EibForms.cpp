/*
 * Registers the page's widget classes and its form and help-dialog classes with the platform
 * registry, then binds the installation page form to its row of the installation tab set.
 */
#include "eib/EibForms.h"

#include "eib/Info_EIB.h"
#include "eib/Inst_EIB.h"
#include "platform/rtti/Published.h"
#include "shell/PageTable.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"
#include "widgets/vwk/controls/VWKEdit.h"
#include "widgets/vwk/controls/VWKMaskEdit.h"
#include "widgets/vwk/controls/VWKSBar.h"
#include "widgets/vwk/controls/VWKShapeButton.h"
#include "widgets/vwk/controls/VWKSpinEdit.h"

namespace eib {

namespace {
// The row of the installation tab set that this page takes.
constexpr int kEibPage = 15;
}

void RegisterEibPages()
{
    platform::RegisterClasses<widgets::TVWKSpinEdit, widgets::TVWKScrollBar, widgets::TVWKComboBox,
                              widgets::TVWKMaskEdit, widgets::TVWKEdit, widgets::TVWKShapeButton,
                              widgets::TVWKButton>();
    platform::RegisterClasses<TForm_Inst_EIB, TForm_Info_EIB, TForm_Info_IV, TForm_Info_EmE, TForm_Info_RE>();
    // Passes the address of the global page pointer rather than its value; that pointer stays null
    // until the TForm_Inst_EIB constructor sets it.
    shell::BindPageForm(shell::TabSet::Installation, kEibPage, &Form_Inst_EIB);
}

} // namespace eib

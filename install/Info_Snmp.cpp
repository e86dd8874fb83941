/*
 * Implements the SNMP help dialog: it is registered in Form_info_SNMP while alive and publishes no
 * fields or handlers.
 */
#include "install/Info_Snmp.h"

namespace install {

TForm_info_SNMP* Form_info_SNMP = nullptr;

TForm_info_SNMP::TForm_info_SNMP(platform::TComponent* AOwner) : TForm(AOwner)
{
    Form_info_SNMP = this;
}

TForm_info_SNMP::~TForm_info_SNMP()
{
    BeforeDestruction();
    // The pointer is cleared only while it still names this form, so freeing an older dialog does
    // not forget a newer one.
    if (Form_info_SNMP == this)
        Form_info_SNMP = nullptr;
}

void TForm_info_SNMP::DefinePublished(platform::TPublisher<TForm_info_SNMP>&) {}

} // namespace install

/*
 * Implements the Syslog help dialog: it is registered in Form_info_Syslog while alive and
 * publishes no fields or handlers.
 */
#include "install/Info_Syslog.h"

namespace install {

TForm_info_Syslog* Form_info_Syslog = nullptr;

TForm_info_Syslog::TForm_info_Syslog(platform::TComponent* AOwner) : TForm(AOwner)
{
    Form_info_Syslog = this;
}

TForm_info_Syslog::~TForm_info_Syslog()
{
    BeforeDestruction();
    // The pointer is cleared only while it still names this form, so freeing an older dialog does
    // not forget a newer one.
    if (Form_info_Syslog == this)
        Form_info_Syslog = nullptr;
}

void TForm_info_Syslog::DefinePublished(platform::TPublisher<TForm_info_Syslog>&) {}

} // namespace install

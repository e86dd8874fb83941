#include "install/Info_Oregon.h"

namespace install {

TForm_info_Oregon* Form_info_Oregon = nullptr;

TForm_info_Oregon::TForm_info_Oregon(platform::TComponent* AOwner) : TForm(AOwner)
{
    Form_info_Oregon = this;
}

TForm_info_Oregon::~TForm_info_Oregon()
{
    BeforeDestruction();
    if (Form_info_Oregon == this)
        Form_info_Oregon = nullptr;
}

void TForm_info_Oregon::DefinePublished(platform::TPublisher<TForm_info_Oregon>&) {}

} // namespace install

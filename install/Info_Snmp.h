#pragma once
// The help dialog on the controller's SNMP functions: a fixed French text
// and an OK button.
#include "platform/forms/Form.h"

namespace install {

class TForm_info_SNMP : public platform::TForm {
    V_CLASS(TForm_info_SNMP, platform::TForm)
public:
    explicit TForm_info_SNMP(platform::TComponent* AOwner);
    ~TForm_info_SNMP() override;
    static void DefinePublished(platform::TPublisher<TForm_info_SNMP>& p);
};

// The dialog last made; null once it is freed.
extern TForm_info_SNMP* Form_info_SNMP;

} // namespace install

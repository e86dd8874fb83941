#pragma once
// The help dialog on the controller's Syslog sending: a fixed French text
// and an OK button.
#include "platform/forms/Form.h"

namespace install {

class TForm_info_Syslog : public platform::TForm {
    V_CLASS(TForm_info_Syslog, platform::TForm)
public:
    explicit TForm_info_Syslog(platform::TComponent* AOwner);
    ~TForm_info_Syslog() override;
    static void DefinePublished(platform::TPublisher<TForm_info_Syslog>& p);
};

// The dialog last made; null once it is freed.
extern TForm_info_Syslog* Form_info_Syslog;

} // namespace install

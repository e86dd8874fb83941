#pragma once
// The information dialog on the network cameras the controller works with:
// four models, what each setting of the camera panel means, and an OK
// button.
#include "platform/forms/Form.h"

namespace util {

class TForm_info_Camera : public platform::TForm {
    V_CLASS(TForm_info_Camera, platform::TForm)
public:
    explicit TForm_info_Camera(platform::TComponent* AOwner);
    ~TForm_info_Camera() override;
    static void DefinePublished(platform::TPublisher<TForm_info_Camera>& p);

    void FormCreate(platform::TObject* Sender);
};

// The dialog last made; null once it is freed.
extern TForm_info_Camera* Form_info_Camera;

// A new dialog owned by `owner` (which frees it), shown modally.
void ShowCameraInformation(platform::TComponent* owner);

} // namespace util

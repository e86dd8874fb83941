#pragma once
// The information dialog on the radio weather sensors the controller
// works with: a picture of each model with its name, an OK button and an
// explanation.
#include "platform/forms/Form.h"

namespace install {

class TForm_info_Oregon : public platform::TForm {
    V_CLASS(TForm_info_Oregon, platform::TForm)
public:
    explicit TForm_info_Oregon(platform::TComponent* AOwner);
    ~TForm_info_Oregon() override;
    static void DefinePublished(platform::TPublisher<TForm_info_Oregon>& p);

    // The models, in the order of the pictures; picture Image_<model>
    // shows IMG_OREGON_<model>.
    static const char* const Models[7];

    void FormCreate(platform::TObject* Sender);
};

// The dialog last made; null once it is freed.
extern TForm_info_Oregon* Form_info_Oregon;

} // namespace install

#pragma once
// The about box: the program's name, what it does, its version and where it
// comes from.
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/forms/Form.h"

namespace shell {

class TForm_A_propos : public platform::TForm {
    V_CLASS(TForm_A_propos, platform::TForm)
public:
    explicit TForm_A_propos(platform::TComponent* AOwner);
    ~TForm_A_propos() override;
    static void DefinePublished(platform::TPublisher<TForm_A_propos>& p);

    void FormCreate(platform::TObject* Sender);

    platform::TImage* Image1 = nullptr;
    platform::TLabel* Version = nullptr;
};

extern TForm_A_propos* Form_A_propos;

} // namespace shell

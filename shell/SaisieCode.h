#pragma once
// The code-entry dialog of a change of user: five digits, echoed as "#";
// OK is offered from the fifth change of the edit on, and applies the rights
// of the code's user.
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/controls/VWKButton.h"

namespace shell {

class TForm_Saisie_Code : public platform::TForm {
    V_CLASS(TForm_Saisie_Code, platform::TForm)
public:
    explicit TForm_Saisie_Code(platform::TComponent* AOwner);
    ~TForm_Saisie_Code() override;
    static void DefinePublished(platform::TPublisher<TForm_Saisie_Code>& p);

    void FormCreate(platform::TObject* Sender);
    void Saisie_codeChange(platform::TObject* Sender);
    void button_OKClick(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Panel1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TPanel* Panel1 = nullptr;
    platform::TMaskEdit* Saisie_code = nullptr;
    widgets::TVWKButton* button_OK = nullptr;

private:
    int changes_ = 0;
};

extern TForm_Saisie_Code* Form_Saisie_Code;

} // namespace shell

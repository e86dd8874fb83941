#pragma once
// The welcome form: a maximised MDI child without border icons that shows
// one centred picture; it is the background of the main window, maximised
// again whenever a page form closes.
#include "platform/controls/Image.h"
#include "platform/forms/Form.h"

namespace shell {

class TForm_Accueil : public platform::TForm {
    V_CLASS(TForm_Accueil, platform::TForm)
public:
    explicit TForm_Accueil(platform::TComponent* AOwner);
    ~TForm_Accueil() override;
    static void DefinePublished(platform::TPublisher<TForm_Accueil>& p);

    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);

    platform::TImage* Image1 = nullptr;
};

extern TForm_Accueil* Form_Accueil;

} // namespace shell

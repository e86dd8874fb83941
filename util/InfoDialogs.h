#pragma once
// The two information dialogs of the access-control page: what the
// controller's remote keypads and its badge readers do, each a picture, a
// read-only text and an OK button; owned by the page and freed with it.
#include "platform/controls/Image.h"
#include "platform/forms/Form.h"

namespace util {

class TForm_Info_clavier : public platform::TForm {
    V_CLASS(TForm_Info_clavier, platform::TForm)
public:
    explicit TForm_Info_clavier(platform::TComponent* AOwner);
    ~TForm_Info_clavier() override;
    static void DefinePublished(platform::TPublisher<TForm_Info_clavier>& p);
    void FormCreate(platform::TObject* Sender);

    platform::TImage* Image1 = nullptr;
};

class TForm_info_lecteur : public platform::TForm {
    V_CLASS(TForm_info_lecteur, platform::TForm)
public:
    explicit TForm_info_lecteur(platform::TComponent* AOwner);
    ~TForm_info_lecteur() override;
    static void DefinePublished(platform::TPublisher<TForm_info_lecteur>& p);
    void FormCreate(platform::TObject* Sender);

    platform::TImage* Image1 = nullptr;
};

// The dialogs last made; null once freed.
extern TForm_Info_clavier* Form_Info_clavier;
extern TForm_info_lecteur* Form_info_lecteur;

// Made with `owner` as owner, captioned and shown modally.
void ShowKeypadInfo(platform::TComponent* owner);
void ShowReaderInfo(platform::TComponent* owner);

} // namespace util

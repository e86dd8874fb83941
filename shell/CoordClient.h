#pragma once
// The customer details dialog: the system name (kept in the image, sent to
// the controller) and the thirteen customer and installer texts (kept only
// in the file). Every keystroke is stored at once; there is no cancel.
#include "platform/controls/Edit.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/controls/VWKButton.h"

namespace shell {

class TForm_Coord_Client : public platform::TForm {
    V_CLASS(TForm_Coord_Client, platform::TForm)
public:
    explicit TForm_Coord_Client(platform::TComponent* AOwner);
    ~TForm_Coord_Client() override;
    static void DefinePublished(platform::TPublisher<TForm_Coord_Client>& p);

    void FormCreate(platform::TObject* Sender);
    void NomChange(platform::TObject* Sender);
    void SocieteChange(platform::TObject* Sender);
    // The other customer fields, each stored in its own field of the block.
    void FieldChange(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Panel2MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TPanel* Panel2 = nullptr;
    platform::TEdit* Societe = nullptr;
    platform::TEdit* Nom = nullptr;
    widgets::TVWKButton* VWKButton1 = nullptr;

private:
    // Stores the edit's text in the customer field of its name.
    void StoreField(platform::TObject* Sender);
    bool loading_ = false;
};

extern TForm_Coord_Client* Form_Coord_Client;

} // namespace shell

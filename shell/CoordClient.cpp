/*
 * Backs the customer details dialog. FormCreate fills Societe from the system name and every edit
 * named in kCustomerFields from its customer field, with loading_ raised. The change handlers that
 * this filling raises therefore store nothing. From then on each change is written straight back:
 * SocieteChange to the system name, and FieldChange and NomChange through StoreField to the
 * matching customer field. The mouse-move handlers lower Panel2's inner bevel while the pointer is
 * over it.
 */
#include "shell/CoordClient.h"

#include "core/files/CustomerDetails.h"
#include "core/image/ImageTexts.h"
#include "shell/Main.h"
#include "shell/PanelHover.h"

namespace shell {

using namespace platform;

TForm_Coord_Client* Form_Coord_Client = nullptr;

TForm_Coord_Client::TForm_Coord_Client(TComponent* AOwner) : TForm(AOwner)
{
    Form_Coord_Client = this;
}

TForm_Coord_Client::~TForm_Coord_Client()
{
    BeforeDestruction();
    if (Form_Coord_Client == this)
        Form_Coord_Client = nullptr;
}

void TForm_Coord_Client::DefinePublished(TPublisher<TForm_Coord_Client>& p)
{
    using T = TForm_Coord_Client;
    p.Field("Panel2", &T::Panel2)
        .Field("Societe", &T::Societe)
        .Field("Nom", &T::Nom)
        .Field("VWKButton1", &T::VWKButton1)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("NomChange", &T::NomChange)
        .Handler("SocieteChange", &T::SocieteChange)
        .Handler("FieldChange", &T::FieldChange)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel2MouseMove", &T::Panel2MouseMove);
}

// Filling the edits stores nothing: opening the dialog is no change.
void TForm_Coord_Client::FormCreate(TObject*)
{
    loading_ = true;
    Societe->SetText(core::SystemName());
    for (std::size_t i = 0; i < core::kCustomerFields.size(); ++i)
        if (auto* edit = dynamic_cast<TEdit*>(FindComponent(core::kCustomerFields[i].edit)))
            edit->SetText(core::CustomerFieldText(i));
    loading_ = false;
}

void TForm_Coord_Client::StoreField(TObject* Sender)
{
    auto* edit = dynamic_cast<TEdit*>(Sender);
    // Edits filled by FormCreate and senders that are not edits store nothing.
    if (loading_ || !edit)
        return;
    // The match is by component name. An edit named in the table at index i writes customer field
    // i; any other edit writes nothing.
    for (std::size_t i = 0; i < core::kCustomerFields.size(); ++i)
        if (edit->Name() == core::kCustomerFields[i].edit)
            core::SetCustomerFieldText(i, edit->Text());
}

void TForm_Coord_Client::FieldChange(TObject* Sender)
{
    StoreField(Sender);
}

void TForm_Coord_Client::NomChange(TObject* Sender)
{
    StoreField(Sender);
    // The main caption includes customer text, so it is rebuilt after the store, but not while the
    // form is being filled.
    if (!loading_ && MainForm)
        MainForm->UpdateMainCaption();
}

void TForm_Coord_Client::SocieteChange(TObject*)
{
    if (loading_)
        return;
    // The system name goes straight into the image; there is no cancel that would restore it.
    core::SetSystemName(Societe->Text());
    if (MainForm)
        MainForm->UpdateMainCaption();
}

void TForm_Coord_Client::FormMouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel2, bvNone);
}

void TForm_Coord_Client::Panel2MouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel2, bvLowered);
}

} // namespace shell

/*
 * Counts the edits of the code field and enables OK from the fifth one. OK parses the field with
 * ParseCode5 into the main window's EnteredCode and has the main window apply user rights. The
 * constructor publishes the form in the global pointer. The destructor clears that pointer only if
 * it still refers to this form. Mouse moves over the form or over the panel switch the panel's
 * inner bevel between none and lowered.
 */
#include "shell/SaisieCode.h"

#include "core/image/ValueFormat.h"
#include "shell/Main.h"
#include "shell/PanelHover.h"

namespace shell {

using namespace platform;

TForm_Saisie_Code* Form_Saisie_Code = nullptr;

namespace {

constexpr int kChangesBeforeOk = 5;

} // namespace

TForm_Saisie_Code::TForm_Saisie_Code(TComponent* AOwner) : TForm(AOwner)
{
    Form_Saisie_Code = this;
}

TForm_Saisie_Code::~TForm_Saisie_Code()
{
    BeforeDestruction();
    // Cleared only when the global still refers to this form, so a newer form registered after
    // this one stays reachable.
    if (Form_Saisie_Code == this)
        Form_Saisie_Code = nullptr;
}

void TForm_Saisie_Code::DefinePublished(TPublisher<TForm_Saisie_Code>& p)
{
    using T = TForm_Saisie_Code;
    p.Field("Panel1", &T::Panel1)
        .Field("Saisie_code", &T::Saisie_code)
        .Field("button_OK", &T::button_OK)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("Saisie_codeChange", &T::Saisie_codeChange)
        .Handler("button_OKClick", &T::button_OKClick)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel1MouseMove", &T::Panel1MouseMove);
}

void TForm_Saisie_Code::FormCreate(TObject*)
{
    // Reset on each creation, so the count of changes starts over.
    changes_ = 0;
}

void TForm_Saisie_Code::Saisie_codeChange(TObject*)
{
    // Pre-increment: the fifth change brings the count to 5 and enables OK. Later changes enable
    // it again, and nothing here disables it.
    if (++changes_ >= kChangesBeforeOk)
        button_OK->SetEnabled(true);
}

void TForm_Saisie_Code::button_OKClick(TObject*)
{
    // Without a main window there is nowhere to store the code.
    if (!MainForm)
        return;
    MainForm->EnteredCode = core::ParseCode5(Saisie_code->Text());
    MainForm->ApplyUserRights();
}

void TForm_Saisie_Code::FormMouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel1, bvNone);
}

void TForm_Saisie_Code::Panel1MouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel1, bvLowered);
}

} // namespace shell

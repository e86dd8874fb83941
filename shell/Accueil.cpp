/*
 * Runs the welcome form. On creation it records itself as the open installation form in
 * OpenInstallFormCode and loads its picture. On close it gives that mark up and asks to be freed.
 */
#include "shell/Accueil.h"

#include "core/session/ShellState.h"
#include "resources/bitmaps/ProgramPictures.h"

namespace shell {

using namespace platform;

TForm_Accueil* Form_Accueil = nullptr;

TForm_Accueil::TForm_Accueil(TComponent* AOwner) : TForm(AOwner)
{
    Form_Accueil = this;
}

TForm_Accueil::~TForm_Accueil()
{
    BeforeDestruction();
    if (Form_Accueil == this)
        Form_Accueil = nullptr;
}

void TForm_Accueil::DefinePublished(TPublisher<TForm_Accueil>& p)
{
    p.Field("Image1", &TForm_Accueil::Image1)
        .Handler("FormCreate", &TForm_Accueil::FormCreate)
        .Handler("FormClose", &TForm_Accueil::FormClose);
}

void TForm_Accueil::FormCreate(TObject*)
{
    // The mark is shared state that other forms can overwrite with their own code while this one
    // is up.
    core::OpenInstallFormCode = core::kWelcomeFormCode;
    resources::LoadProgramPicture(Image1->Picture()->Bitmap(), "IMG_ACCUEIL");
}

void TForm_Accueil::FormClose(TObject*, TCloseAction& Action)
{
    // Cleared only when the mark is still the welcome code, so a form that took it after this one
    // opened keeps it.
    if (core::OpenInstallFormCode == core::kWelcomeFormCode)
        core::OpenInstallFormCode = 0;
    Action = caFree;
}

} // namespace shell

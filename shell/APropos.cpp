/*
 * Builds the about box. On creation it loads the about picture into Image1 and writes the
 * program's version into the Version label. Form_A_propos points at the form while it exists.
 */
#include "shell/APropos.h"

#include "resources/bitmaps/ProgramPictures.h"
#include "shell/Main.h"

namespace shell {

using namespace platform;

TForm_A_propos* Form_A_propos = nullptr;

TForm_A_propos::TForm_A_propos(TComponent* AOwner) : TForm(AOwner)
{
    Form_A_propos = this;
}

TForm_A_propos::~TForm_A_propos()
{
    BeforeDestruction();
    // The global is cleared only if it still points at this form, so a newer instance that
    // registered itself stays registered.
    if (Form_A_propos == this)
        Form_A_propos = nullptr;
}

void TForm_A_propos::DefinePublished(TPublisher<TForm_A_propos>& p)
{
    p.Field("Image1", &TForm_A_propos::Image1)
        .Field("Version", &TForm_A_propos::Version)
        .Handler("FormCreate", &TForm_A_propos::FormCreate);
}

void TForm_A_propos::FormCreate(TObject*)
{
    resources::LoadProgramPicture(Image1->Picture()->Bitmap(), "IMG_A_PROPOS");
    // VersionText is filled in TMainForm::FormCreate, so the main window must be created first; an
    // empty version leaves just "Version ".
    Version->SetCaption("Version " + VersionText);
}

} // namespace shell

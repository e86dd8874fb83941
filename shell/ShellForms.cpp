#include "shell/ShellForms.h"

#include "platform/controls/StdControls.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/TextCache.h"
#include "platform/sys/Directories.h"
#include "resources/forms/FormDescriptions.h"
#include "shell/APropos.h"
#include "shell/Accueil.h"
#include "shell/CoordClient.h"
#include "shell/LanceComm.h"
#include "shell/Main.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/ParamFiltrage.h"
#include "shell/SaisieCode.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKLabel.h"
#include "widgets/vwk/controls/VWKRadioButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

namespace shell {

void RegisterShellForms()
{
    platform::RegisterFormClasses();
    platform::RegisterStdControlClasses();
    platform::RegisterClasses<widgets::TVWKSpeedButton, widgets::TVWKButton, widgets::TvskLabel, widgets::TVWKLabel,
                              widgets::TVWKRadioButton>();
    platform::RegisterClasses<TMainForm, TForm_Accueil, TForm_Param_Filtrage>();
    platform::RegisterClasses<TForm_Param_Comm, TForm_Param_Aide, TForm_Coord_Client, TForm_A_propos, TForm_Saisie_Code,
                              TForm_Lance_Comm>();
    resources::RegisterFormDescriptions();
}

namespace {

// The letters most captions of the pages are made of.
const char* const kCaptionLetters = " '-./0123456789abcdefghijklmnopqrstuvwxyz\xE0\xE7\xE8\xE9\xEA\xF4";

// A page is a child window whose caption bar is drawn in its font made
// bold, and whose controls mostly use its font as it is: every page's
// first open loaded the bold font and rendered the glyphs of both. Done
// once here, as the main window is made.
void PreparePageFonts(platform::TFont* formFont)
{
    platform::TFont font;
    font.Assign(formFont);
    platform::PrepareFontGlyphs(font.GetLogFont(), kCaptionLetters);
    font.SetStyle(platform::TFontStyles{platform::TFontStyle::fsBold});
    platform::PrepareFontGlyphs(font.GetLogFont(), kCaptionLetters);
}

} // namespace

void CreateMainWindows()
{
    platform::RecordStartDirectory();
    RegisterShellForms();
    platform::Application->Initialize();
    platform::Application->SetTitle("Veltrix");
    platform::Application->CreateForm(MainForm);
    PreparePageFonts(MainForm->Font());
    platform::Application->CreateForm(Form_Accueil);
}

} // namespace shell

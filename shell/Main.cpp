/*
 * Starts the main window and provides the services other forms call on it. FormCreate resets the
 * shell state and wires both tab sets' mouse-down and changing events to its own handlers. It then
 * zeroes the configuration image and customer details, loads the factory defaults and takes their
 * sum as the save reference. Last, it opens the settings file, resets the link and loads the
 * default rights and display names. Small setters write the caption, the status-bar panels and the
 * information line for the link callouts and dialogs. MainForm points at the window from
 * construction to destruction.
 */
#include "shell/Main.h"

#include "core/files/ConfigurationFile.h"
#include "core/files/CustomerDetails.h"
#include "core/files/SettingsFile.h"
#include "core/image/ImageDefaults.h"
#include "core/image/ImageSum.h"
#include "core/image/ImageTexts.h"
#include "core/image/NamesCopy.h"
#include "core/install/FunctionLabels.h"
#include "core/link/LinkRecord.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/forms/Application.h"
#include "platform/forms/FocusedEntry.h"
#include "platform/sys/ProgramVersion.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "shell/Accueil.h"
#include "shell/PageForm.h"
#include "shell/ShellTexts.h"
#include "shell/SupervisionForm.h"

#include <cstring>

namespace shell {

using namespace platform;

const char* const CaptionPrefix = "Logiciel Veltrix version ";
// Empty until FormCreate sets it.
AnsiString VersionText;
TMainForm* MainForm = nullptr;

namespace {

// A picture that fails to load leaves the button's designed glyph.
void LoadGlyph(widgets::TVWKSpeedButton* button, const char* picture)
{
    TBitmap glyph;
    if (resources::LoadProgramPicture(&glyph, picture))
        button->SetGlyph(&glyph);
}

} // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner)
{
    MainForm = this;
}

TMainForm::~TMainForm()
{
    BeforeDestruction();
    // The global is cleared only if it still points at this window.
    if (MainForm == this)
        MainForm = nullptr;
    // The program keeps the settings file open for its whole run, that is
    // as long as its main window.
    core::CloseSettingsFile();
}

void TMainForm::DefinePublished(TPublisher<TMainForm>& p)
{
    p.Field("SpeedBar", &TMainForm::SpeedBar)
        .Field("FileNewBtn", &TMainForm::FileNewBtn)
        .Field("FileOpenBtn", &TMainForm::FileOpenBtn)
        .Field("FileSaveBtn", &TMainForm::FileSaveBtn)
        .Field("GroupBox1", &TMainForm::GroupBox1)
        .Field("RadioButton_Inst", &TMainForm::RadioButton_Inst)
        .Field("RadioButton_Util", &TMainForm::RadioButton_Util)
        .Field("Nom_util", &TMainForm::Nom_util)
        .Field("Changer_util", &TMainForm::Changer_util)
        .Field("Label1", &TMainForm::Label1)
        .Field("fenetre_info", &TMainForm::fenetre_info)
        .Field("Connexion", &TMainForm::Connexion)
        .Field("PageControl2", &TMainForm::PageControl2)
        .Field("PageControl1", &TMainForm::PageControl1)
        .Field("StatusBar", &TMainForm::StatusBar)
        .Field("MainMenu1", &TMainForm::MainMenu1)
        .Field("Filtrage", &TMainForm::Filtrage)
        .Field("Ouvert_fichier", &TMainForm::Ouvert_fichier)
        .Field("Sauve_fichier1", &TMainForm::Sauve_fichier1)
        .Handler("FormCreate", &TMainForm::FormCreate)
        .Handler("FormClose", &TMainForm::FormClose)
        .Handler("Quitter1Click", &TMainForm::Quitter1Click)
        .Handler("FileNewBtnClick", &TMainForm::FileNewBtnClick)
        .Handler("FileOpenBtnClick", &TMainForm::FileOpenBtnClick)
        .Handler("FileSaveBtnClick", &TMainForm::FileSaveBtnClick)
        .Handler("Enregistrersous1Click", &TMainForm::Enregistrersous1Click)
        .Handler("ConnexionClick", &TMainForm::ConnexionClick)
        .Handler("Acqurir1Click", &TMainForm::Acqurir1Click)
        .Handler("RadioButton_InstClick", &TMainForm::RadioButton_InstClick)
        .Handler("RadioButton_UtilClick", &TMainForm::RadioButton_UtilClick)
        .Handler("PageControl2Change", &TMainForm::PageControl2Change)
        .Handler("PageControl1Change", &TMainForm::PageControl1Change)
        .Handler("Changer_utilClick", &TMainForm::Changer_utilClick)
        .Handler("FiltrageClick", &TMainForm::FiltrageClick)
        .Handler("Tolcom1Click", &TMainForm::Tolcom1Click)
        .Handler("CoordonneClient1Click", &TMainForm::CoordonneClient1Click)
        .Handler("Utiliserlaide1Click", &TMainForm::Utiliserlaide1Click)
        .Handler("Apropos1Click", &TMainForm::Apropos1Click);
}

void TMainForm::FormCreate(TObject*)
{
    core::ResetShellState();
    RememberedInstallationPage = RememberedUtilisationPage = 0;
    // The tab sets' mouse-down and changing events are attached in code, one pair of handlers
    // shared by both sets.
    PageControl2->OnMouseDown = {this, &TMainForm::TabSetMouseDown};
    PageControl1->OnMouseDown = {this, &TMainForm::TabSetMouseDown};
    PageControl2->OnChanging = {this, &TMainForm::TabSetChanging};
    PageControl1->OnChanging = {this, &TMainForm::TabSetChanging};
    core::Untitled = 1;
    core::EnrolmentDone = 0;
    core::ScenarioNamingMode = 0;
    VersionText = ProgramVersionText();
    SpeedBar->SetHeight(41);

    // The image starts from zero, then takes the factory defaults.
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    std::memset(core::CustomerDetails, 0, core::kCustomerDetailsSize);
    core::SetImageDefaults();
    // The defaults are what the save prompts compare with until a New, an
    // Open or a save: edits made before any of them are offered too.
    core::StoreImageSum();
    // The cleared customer details count as unedited.
    core::CustomerDetailsEdited = 0;
    // Set before the settings file opens, from the freshly defaulted image.
    UpdateMainCaption();

    const core::SettingsStartup settings = core::OpenSettingsFile();
    SetMessageText(settings.statusText);
    // The hint pauses change only when the settings were read; otherwise the application keeps its
    // own.
    if (settings.read) {
        Application->SetHintPause(core::HintPauseMs());
        Application->SetHintHidePause(core::HintHidePauseMs());
    }
    core::ResetLinkState();
    core::LoadDefaultRights();
    core::RefreshDisplayNames();

    LoadGlyph(FileNewBtn, "IMG_FICHIER_NOUVEAU");
    LoadGlyph(FileOpenBtn, "IMG_FICHIER_OUVRIR");
    LoadGlyph(FileSaveBtn, "IMG_FICHIER_SAUVER");
    LoadGlyph(Connexion, "IMG_COMM_REPOS");
}

void TMainForm::UpdateMainCaption()
{
    const AnsiString firmware = core::FirmwareText();
    // With version V, system name S, customer field 0 C and no firmware text, the caption is the
    // prefix, then V, then " [S, C]", and ends with "Inconnue".
    SetCaption(AnsiString(CaptionPrefix) + VersionText + " [" + core::SystemName() + ", " + core::CustomerFieldText(0) +
               "].   Version logicielle de Tolmar3 : " + (firmware.empty() ? "Inconnue" : firmware));
}

void TMainForm::SetMessageText(const AnsiString& text)
{
    // Panel 1 takes messages and panel 2 the communication state; panel 0 is not written here.
    StatusBar->Panels()->Items(1)->SetText(text);
}

void TMainForm::SetCommunicationText(const AnsiString& text)
{
    StatusBar->Panels()->Items(2)->SetText(text);
}

void TMainForm::SetInfoText(const AnsiString& text)
{
    fenetre_info->SetCaption(text);
}

void TMainForm::EnsureSupervisionForm()
{
    // Nothing is made when a supervision form already exists or no form class is bound; a new one
    // is owned by this window.
    if (!SupervisionForm && BoundSupervisionForm())
        NewFormInstance(BoundSupervisionForm(), this);
}

bool TMainForm::CommitEntry(TEntryFocus After)
{
    // Only a page holds such fields; the focus stays on the window's own
    // controls (a tab set moved by its arrow keys).
    TForm* page = ActiveMDIChild();
    // A page form judges its own focused entry.
    if (auto* form = dynamic_cast<TPageForm*>(page))
        return form->CommitEntry(After);
    // Any other child, or none, goes through CommitFocusedEntry. An exception is reported and
    // counts as a refused entry, so the caller does not go on.
    try {
        return CommitFocusedEntry(page, After);
    } catch (...) {
        Application->HandleException(this);
        return false;
    }
}

void TMainForm::Acqurir1Click(TObject* Sender)
{
    // The acquisition menu item does exactly what the connection button does.
    ConnexionClick(Sender);
}

} // namespace shell

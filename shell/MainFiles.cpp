// The main window's file commands (New, Open, Save, Save as) and the save
// prompts of quitting and of closing the window.
#include "core/files/ConfigurationFile.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/host/MessageBox.h"
#include "shell/Accueil.h"
#include "shell/Main.h"
#include "shell/ScreenForms.h"
#include "shell/ShellTexts.h"
#include "shell/SupervisionForm.h"

namespace shell {

using namespace platform;

namespace {

template <class I>
I* ScreenForm(int page)
{
    const PageBinding* b = FindBinding(TabSet::Utilisation, page);
    return b && b->pointer ? dynamic_cast<I*>(*b->pointer) : nullptr;
}

std::string NativePath(const AnsiString& path)
{
    return AnsiToUtf8(path);
}

} // namespace

void TMainForm::ReloadScreensFromImage()
{
    if (auto* screens = ScreenForm<IArchitectureScreens>(kArchitecturePage)) {
        screens->LoadDrawingsFromImage();
        screens->RebuildScreenTabs();
    }
}

void TMainForm::SaveCurrentPhotoScreen()
{
    if (core::CurrentPhotoScreen == -1)
        return;
    if (auto* overview = ScreenForm<IPhotoScreenOverview>(kPhotoScreensPage))
        overview->SauvegardeParam(core::CurrentPhotoScreen);
}

// A failed write is said in the message panel and in a box; the caller then
// stops what the save was for.
bool TMainForm::ReportSave(bool ok, const AnsiString& statusText)
{
    if (ok)
        return true;
    SetMessageText(statusText);
    MessageBox(statusText, kBoxCaption, MB_OK | MB_ICONWARNING);
    return false;
}

TMainForm::TSaveResult TMainForm::SaveThroughDialog(bool takeReferenceSum)
{
    Sauve_fichier1->FileName = Utf8ToAnsi(core::CurrentFileName);
    if (!Sauve_fichier1->Execute())
        return TSaveResult::Cancelled;
    const std::string path = NativePath(Sauve_fichier1->FileName);
    const core::FileOutcome outcome =
        takeReferenceSum ? core::SaveConfiguration(path) : core::WriteConfigurationFile(path);
    return ReportSave(outcome.ok, outcome.statusText) ? TSaveResult::Saved : TSaveResult::Failed;
}

void TMainForm::FileNewBtnClick(TObject*)
{
    if (!CommitEntry(TEntryFocus::Return))
        return;
    if (MessageBox(Txt("La configuration actuelle sera perdue confirmez-vous ?"), kBoxCaption,
                   MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    core::NewConfiguration();
    UpdateMainCaption();
    core::LoadDefaultRights();
    RadioButton_Inst->SetChecked(false);
    RadioButton_Util->SetChecked(false);
    ReloadScreensFromImage();
    RefreshOpenPage();
}

void TMainForm::FileOpenBtnClick(TObject*)
{
    if (!CommitEntry(TEntryFocus::Return))
        return;
    if (!SupervisionForm) {
        EnsureSupervisionForm();
        if (Form_Accueil)
            Form_Accueil->SetWindowState(wsMaximized);
    }
    if (!Ouvert_fichier->Execute())
        return;
    if (core::ConfigurationChanged()) {
        const int answer = MessageBox(Txt("Voulez-vous sauvegarder la configuration actuelle?"), kBoxCaption,
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) {
            SetMessageText(Txt("Annulation de l'opération d'ouverture d'un nouveau fichier"));
            return;
        }
        // A save that was asked for and failed keeps the configuration it
        // was to keep: the file is not opened over it.
        if (answer == IDYES && SaveThroughDialog(false) == TSaveResult::Failed)
            return;
    }
    const core::FileOutcome outcome = core::OpenConfiguration(NativePath(Ouvert_fichier->FileName));
    SetMessageText(outcome.statusText);
    if (!outcome.ok) {
        MessageBox(outcome.statusText, kBoxCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    ReloadScreensFromImage();
    core::FirstSelectionFlags = 0;
    UpdateMainCaption();
    core::LoadDefaultRights();
    ApplyUserRights();
    HideTabSets();
    RefreshOpenPage();
    if (SupervisionForm)
        SupervisionForm->RefreshActivePage();
}

void TMainForm::FileSaveBtnClick(TObject*)
{
    if (!CommitEntry(TEntryFocus::Return))
        return;
    if (core::Untitled) {
        SaveThroughDialog(true);
        return;
    }
    const core::FileOutcome outcome = core::SaveConfiguration(core::CurrentFileName);
    ReportSave(outcome.ok, outcome.statusText);
}

void TMainForm::Enregistrersous1Click(TObject*)
{
    if (!CommitEntry(TEntryFocus::Return))
        return;
    SaveThroughDialog(true);
}

// Changes made since start, the last New, Open or save are offered for
// saving (Yes saves and ends, No ends, Cancel stays); otherwise ending is
// confirmed. True when the program may end.
bool TMainForm::ConfirmEnd(const char* savePrompt, const char* quitPrompt)
{
    if (!CommitEntry(TEntryFocus::Return))
        return false;
    if (core::ConfigurationChanged()) {
        const int answer = MessageBox(Txt(savePrompt), kConfirmCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDYES)
            return SaveThroughDialog(true) == TSaveResult::Saved;
        return answer == IDNO;
    }
    return MessageBox(Txt(quitPrompt), kConfirmCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Quitting ends through the window's own closing, so that what closing saves
// (the photo screen on view) is saved here too; the prompts are Quit's.
void TMainForm::Quitter1Click(TObject*)
{
    if (!ConfirmEnd("Voulez-vous sauvegarder avant la fermeture ?", "Voulez-vous quitter Veltrix ?"))
        return;
    endConfirmed_ = true;
    Close();
    endConfirmed_ = false;
}

void TMainForm::FormClose(TObject*, TCloseAction& Action)
{
    SaveCurrentPhotoScreen();
    if (endConfirmed_)
        return;
    if (!ConfirmEnd("Voulez vous sauvegarder avant la fermeture ?", "Voulez vous quitter Veltrix ?"))
        Action = caNone;
}

} // namespace shell

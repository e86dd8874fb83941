#pragma once
// The main window: an MDI frame with its speed bar (file buttons, the tab-set
// radio buttons, the user's name, the information line, the connection
// button), the two tab sets whose tabs open the page forms, the status bar
// and the main menu. The page table says what each tab opens; the page
// forms keep the contract of shell/PageForm.h.
#include "core/image/ValueTypes.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/StatusBar.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/FocusedEntry.h"
#include "platform/forms/Form.h"
#include "shell/PageTable.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <cstdint>

namespace shell {

// "Logiciel Veltrix version ".
extern const char* const CaptionPrefix;
// The program's own version text; empty when it has none.
extern platform::AnsiString VersionText;

class TMainForm : public platform::TForm {
    V_CLASS(TMainForm, platform::TForm)
public:
    explicit TMainForm(platform::TComponent* AOwner);
    ~TMainForm() override;
    static void DefinePublished(platform::TPublisher<TMainForm>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Quitter1Click(platform::TObject* Sender);
    void FileNewBtnClick(platform::TObject* Sender);
    void FileOpenBtnClick(platform::TObject* Sender);
    void FileSaveBtnClick(platform::TObject* Sender);
    void Enregistrersous1Click(platform::TObject* Sender);
    void ConnexionClick(platform::TObject* Sender);
    void Acqurir1Click(platform::TObject* Sender);
    void RadioButton_InstClick(platform::TObject* Sender);
    void RadioButton_UtilClick(platform::TObject* Sender);
    void PageControl2Change(platform::TObject* Sender);
    void PageControl1Change(platform::TObject* Sender);
    void Changer_utilClick(platform::TObject* Sender);
    void FiltrageClick(platform::TObject* Sender);
    void Tolcom1Click(platform::TObject* Sender);
    void CoordonneClient1Click(platform::TObject* Sender);
    void Utiliserlaide1Click(platform::TObject* Sender);
    void Apropos1Click(platform::TObject* Sender);

    // ---- Operations of the other forms
    // The caption from the version, system name, customer name and firmware.
    void UpdateMainCaption();
    // CloseOpenForm, then the page of the ticked tab set made again.
    void RefreshOpenPage();
    // Finds the user of EnteredCode, sets the rights in force and applies
    // them to the tabs, the menu, the user label and the supervision form.
    void ApplyUserRights();
    // The message panel (1), the communication panel (2), the information line.
    void SetMessageText(const platform::AnsiString& text);
    void SetCommunicationText(const platform::AnsiString& text);
    void SetInfoText(const platform::AnsiString& text);
    // Makes the supervision form when it does not exist yet.
    void EnsureSupervisionForm();

    // ---- Fields
    std::uint8_t RememberedInstallationPage = 0;
    std::uint8_t RememberedUtilisationPage = 0;
    core::AccessCode EnteredCode;

    // ---- Components
    platform::TPanel* SpeedBar = nullptr;
    widgets::TVWKSpeedButton* FileNewBtn = nullptr;
    widgets::TVWKSpeedButton* FileOpenBtn = nullptr;
    widgets::TVWKSpeedButton* FileSaveBtn = nullptr;
    platform::TGroupBox* GroupBox1 = nullptr;
    platform::TRadioButton* RadioButton_Inst = nullptr;
    platform::TRadioButton* RadioButton_Util = nullptr;
    platform::TLabel* Nom_util = nullptr;
    widgets::TVWKButton* Changer_util = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TPanel* fenetre_info = nullptr;
    widgets::TVWKSpeedButton* Connexion = nullptr;
    platform::TPageControl* PageControl2 = nullptr; // Installation
    platform::TPageControl* PageControl1 = nullptr; // Utilisation
    platform::TStatusBar* StatusBar = nullptr;
    platform::TMainMenu* MainMenu1 = nullptr;
    platform::TMenuItem* Filtrage = nullptr;
    platform::TOpenDialog* Ouvert_fichier = nullptr;
    platform::TSaveDialog* Sauve_fichier1 = nullptr;

    // The tab control of a set (PageControl2 or PageControl1).
    platform::TPageControl* TabSetOf(TabSet set) const;

private:
    // The entry under way in the focused field of the page on view judged
    // and stored, before the program saves, transfers, shows another page
    // or ends: the speed buttons, the menu and the window's closing take no
    // focus, so the field has not been left. False when the field refused
    // its entry (the user has been told): a save, a transfer, a change of
    // page or the end is then not made. A command that may leave the page
    // where it is (a save, a question the user may answer No) gives the
    // keyboard back to the field (Return); a change of page leaves it.
    bool CommitEntry(platform::TEntryFocus After);
    void ShowPage(TabSet set);
    void SelectTabSet(TabSet set);
    // A tab chosen by the user: allowed once the entry under way is stored.
    void TabSetChanging(platform::TObject* Sender, bool& AllowChange);
    // A click on the tab already selected: its page when only the welcome
    // picture is up.
    void TabSetMouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                         int Y);
    // The page of the selected tab made again and shown over the welcome
    // picture, while its tab is still allowed.
    void ShowSelectedPage();
    // Both tab sets hidden and their radio buttons unticked.
    void HideTabSets();
    // The code-entry dialog of a change of user.
    void ShowCodeEntry();
    // Save prompts of Quit and of closing the window; true when the program may end.
    bool ConfirmEnd(const char* savePrompt, const char* quitPrompt);
    // The save dialog on CurrentFileName, then the write; a failed write has
    // been reported. Taking the reference sum, the save also makes the
    // chosen file the configuration's file.
    enum class TSaveResult { Saved, Cancelled, Failed };
    TSaveResult SaveThroughDialog(bool takeReferenceSum);
    bool ReportSave(bool ok, const platform::AnsiString& statusText);
    void ReloadScreensFromImage();
    void SaveCurrentPhotoScreen();
    // The factory code's box; while the connection dialog is engaging the
    // link it waits until the supervision has taken the link over, so that
    // its OK does not hold the handover.
    void ShowFactoryCodeBox();
    void ShowOwedFactoryCodeBox();
    bool endConfirmed_ = false;
    bool factoryBoxOwed_ = false;
};

extern TMainForm* MainForm;

} // namespace shell

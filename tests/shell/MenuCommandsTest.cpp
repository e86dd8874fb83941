// The commands of the main menu and of the file buttons: each prompt's text,
// caption, icon and buttons, the path each answer takes, no save prompt
// before a New or an Open, failed saves that keep what they were to keep,
// and the photo screen on view saved however the program ends.
#include "ModalSteps.h"
#include "ShellFixture.h"
#include "core/files/ConfigurationFile.h"
#include "core/image/ImageSum.h"
#include "shell/APropos.h"
#include "shell/CoordClient.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/ParamFiltrage.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

using namespace shelltest;

namespace {

struct Prompt {
    const char* text;
    const char* caption;
    UINT buttons;
};
constexpr Prompt kQuit{"Voulez-vous quitter Veltrix ?", "Confirmation", MB_YESNO};
constexpr Prompt kClose{"Voulez vous quitter Veltrix ?", "Confirmation", MB_YESNO};
constexpr Prompt kQuitSave{"Voulez-vous sauvegarder avant la fermeture ?", "Confirmation", MB_YESNOCANCEL};
constexpr Prompt kCloseSave{"Voulez vous sauvegarder avant la fermeture ?", "Confirmation", MB_YESNOCANCEL};
constexpr Prompt kNew{"La configuration actuelle sera perdue confirmez-vous ?", "Veltrix", MB_YESNOCANCEL};
constexpr Prompt kOpenSave{"Voulez-vous sauvegarder la configuration actuelle?", "Veltrix", MB_YESNOCANCEL};

void ExpectPrompt(const TMessageBoxRequest& box, const Prompt& want)
{
    EXPECT_EQ(box.Text, Utf8ToAnsi(want.text));
    EXPECT_EQ(box.Caption, want.caption);
    EXPECT_EQ(box.Flags & MB_TYPEMASK, want.buttons) << want.text;
    EXPECT_EQ(box.Flags & MB_ICONMASK, MB_ICONQUESTION) << want.text;
}

class MenuCommands : public ShellFixture {
protected:
    // A New made and the image edited after it.
    void NewThenEdit()
    {
        boxes.Answer(IDYES);
        main->FileNewBtnClick(nullptr);
        core::ConfigurationImage[200] ^= 0x5A;
        ASSERT_TRUE(core::ConfigurationChanged());
        boxes.Clear();
    }
    // The program started again: a new main window on the start-up image,
    // no file named yet.
    void Restart()
    {
        delete main;
        core::CurrentFileName.clear();
        Application->ProcessMessages();
        main = NewForm<shell::TMainForm>(nullptr);
        NewForm<shell::TForm_Accueil>(main);
        main->Show();
        Application->ProcessMessages();
        boxes.Clear();
    }
    void Quit() { main->Quitter1Click(nullptr); }
    void CloseWindow() { main->Close(); }
    bool Running() const { return main->Visible(); }
    std::string Unwritable() const { return dir.File("missing/folder/x.zrk"); }
    static std::vector<char> FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

// Nothing changed since start: ending is only confirmed.
TEST_F(MenuCommands, AnUnchangedConfigurationEndingIsOnlyConfirmed)
{
    core::ConfigurationImage[200] ^= 0x5A;
    core::ConfigurationImage[200] ^= 0x5A; // an edit taken back
    boxes.Answer(IDNO);
    Quit();
    boxes.Answer(IDNO);
    CloseWindow();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    ExpectPrompt(boxes.Asked()[0], kQuit);
    ExpectPrompt(boxes.Asked()[1], kClose);
    EXPECT_TRUE(Running());
    boxes.Answer(IDYES);
    Quit();
    EXPECT_FALSE(Running());
}

// A configuration changed since start, since a New, or since a save made
// before any New or Open is offered for saving the same way on quitting
// and on closing the window.
TEST_F(MenuCommands, UnsavedChangesAreOfferedForSavingOnEveryPath)
{
    struct Origin {
        const char* what;
        std::function<void(const std::string&)> edit;
    };
    const Origin origins[] = {
        {"edited since start", [](const std::string&) { core::ConfigurationImage[200] ^= 0x5A; }},
        {"edited since a New", [this](const std::string&) { NewThenEdit(); }},
        {"edited since a save as made at start",
         [this](const std::string& file) {
             boxes.ChooseFile(Utf8ToAnsi(file));
             main->Enregistrersous1Click(nullptr);
             core::ConfigurationImage[200] ^= 0x5A;
             boxes.Clear();
         }},
    };
    struct Case {
        const char* what;
        bool byQuit;
        int answer;
        int dialog; // 0 none, 1 cancelled, 2 a file chosen
        bool ends;
    };
    const Case cases[] = {
        {"Quit, Cancel", true, IDCANCEL, 0, false},
        {"Quit, No", true, IDNO, 0, true},
        {"Quit, Yes, dialog cancelled", true, IDYES, 1, false},
        {"Quit, Yes, saved", true, IDYES, 2, true},
        {"close, Cancel", false, IDCANCEL, 0, false},
        {"close, No", false, IDNO, 0, true},
        {"close, Yes, dialog cancelled", false, IDYES, 1, false},
        {"close, Yes, saved", false, IDYES, 2, true},
    };
    int n = 0;
    for (const Origin& o : origins)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(o.what) + ", " + c.what);
            Restart();
            o.edit(dir.File("earlier" + std::to_string(++n) + ".zrk"));
            const std::string file = dir.File("saved" + std::to_string(n) + ".zrk");
            boxes.Answer(c.answer);
            if (c.dialog == 1)
                boxes.CancelDialog();
            if (c.dialog == 2)
                boxes.ChooseFile(Utf8ToAnsi(file));
            c.byQuit ? Quit() : CloseWindow();
            ASSERT_EQ(boxes.Asked().size(), 1u);
            ExpectPrompt(boxes.Asked()[0], c.byQuit ? kQuitSave : kCloseSave);
            EXPECT_EQ(Running(), !c.ends);
            EXPECT_EQ(std::filesystem::exists(file), c.dialog == 2);
            if (c.dialog == 2) {
                EXPECT_EQ(std::filesystem::file_size(file), 14926u);
                EXPECT_EQ(boxes.Dialogs().back().Title, "Enregistrer le fichier sous");
            }
            EXPECT_EQ(boxes.PendingAnswers() + boxes.PendingDialogAnswers(), 0u);
        }
}

// The file a save dialog names becomes the configuration's file: the next
// Save writes there without a dialog, a file opened before stays as it was,
// and the save dialog proposes the new name.
TEST_F(MenuCommands, TheFileChosenInASaveDialogIsWhereTheNextSaveWrites)
{
    const std::string opened = dir.File("opened.zrk");
    struct Case {
        const char* what;
        std::function<void()> begin;
        bool saveAs; // else the toolbar's Save, which asks for a name
    };
    const Case cases[] = {
        {"Open, Save as",
         [&] {
             boxes.ChooseFile(Utf8ToAnsi(opened));
             main->FileOpenBtnClick(nullptr);
         },
         true},
        {"New, Save", [this] { NewThenEdit(); }, false},
        {"New, Save as", [this] { NewThenEdit(); }, true},
        {"start, Save", [] {}, false},
        {"start, Save as", [] {}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(core::WriteConfigurationFile(opened).ok);
        const std::vector<char> openedBytes = FileBytes(opened);
        c.begin();
        const std::string named = dir.File("named" + std::to_string(++n) + ".zrk");
        core::ConfigurationImage[300] ^= 0x33;
        const std::size_t dialogs = boxes.Dialogs().size();
        boxes.ChooseFile(Utf8ToAnsi(named));
        c.saveAs ? main->Enregistrersous1Click(nullptr) : main->FileSaveBtnClick(nullptr);
        ASSERT_EQ(boxes.Dialogs().size(), dialogs + 1);

        core::ConfigurationImage[301] ^= 0x44;
        main->FileSaveBtnClick(nullptr);
        EXPECT_EQ(boxes.Dialogs().size(), dialogs + 1) << "the second Save asks nothing";
        ASSERT_EQ(FileBytes(named).size(), 14926u);
        EXPECT_EQ(FileBytes(named)[301], char(core::ConfigurationImage[301]));
        EXPECT_EQ(FileBytes(opened), openedBytes);
        EXPECT_FALSE(core::ConfigurationChanged());
        EXPECT_EQ(core::CurrentFileName, named);

        boxes.CancelDialog();
        main->Enregistrersous1Click(nullptr);
        ASSERT_EQ(boxes.Dialogs().size(), dialogs + 2);
        EXPECT_EQ(AnsiToUtf8(boxes.Dialogs().back().FileName), named);
    }
}

TEST_F(MenuCommands, NewIsConfirmedAndOnlyYesReplacesTheImage)
{
    core::ConfigurationImage[200] ^= 0x5A;
    const std::uint32_t edited = core::ComputeImageSum();
    for (int answer : {IDNO, IDCANCEL}) {
        boxes.Answer(answer);
        main->FileNewBtnClick(nullptr);
        EXPECT_EQ(core::ComputeImageSum(), edited);
        EXPECT_TRUE(core::ConfigurationChanged());
    }
    ASSERT_EQ(boxes.Asked().size(), 2u);
    ExpectPrompt(boxes.Asked()[0], kNew);
    boxes.Answer(IDYES);
    main->FileNewBtnClick(nullptr);
    EXPECT_EQ(core::Untitled, 1);
    EXPECT_FALSE(core::ConfigurationChanged());
    // Save after a New asks for a name.
    boxes.CancelDialog();
    main->FileSaveBtnClick(nullptr);
    EXPECT_EQ(boxes.Dialogs().size(), 1u);
}

TEST_F(MenuCommands, OpenOffersToSaveAndSaysWhatItCouldNotRead)
{
    NewThenEdit();
    const std::string good = dir.File("good.zrk");
    const core::FileOutcome written = core::WriteConfigurationFile(good);
    ASSERT_TRUE(written.ok);
    // Cancel at the save prompt: nothing opened.
    boxes.ChooseFile(Utf8ToAnsi(good)).Answer(IDCANCEL);
    main->FileOpenBtnClick(nullptr);
    ExpectPrompt(boxes.Last(), kOpenSave);
    EXPECT_EQ(MessagePanel(), Utf8ToAnsi("Annulation de l'opération d'ouverture d'un nouveau fichier"));
    EXPECT_EQ(boxes.Dialogs()[0].Title, Utf8ToAnsi("Sélection d'un fichier de paramètrage"));
    EXPECT_TRUE(core::ConfigurationChanged());

    // A file one byte short is refused in the panel and in a warning box.
    const std::string shortFile = dir.File("short.zrk");
    std::filesystem::copy_file(good, shortFile);
    std::filesystem::resize_file(shortFile, 14925);
    boxes.Clear();
    boxes.ChooseFile(Utf8ToAnsi(shortFile)).Answer(IDNO).Answer(IDOK);
    main->FileOpenBtnClick(nullptr);
    const AnsiString refused = "Impossible de lire le fichier [" + Utf8ToAnsi(shortFile) + "]";
    EXPECT_EQ(MessagePanel(), refused);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Last().Text, refused);
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    EXPECT_EQ(boxes.Last().Flags & MB_ICONMASK, MB_ICONWARNING);
}

// Edits made before any New or Open (on the start-up defaults, or on an
// acquired image) are offered for saving once a file is chosen: Open reads
// the file over them, so they would be lost without a word.
TEST_F(MenuCommands, OpenOffersToSaveEditsMadeBeforeAnyNewOrOpen)
{
    const std::string file = dir.File("other.zrk");
    ASSERT_TRUE(core::WriteConfigurationFile(file).ok);
    core::ConfigurationImage[200] ^= 0x5A;
    const std::string kept = dir.File("kept.zrk");
    boxes.ChooseFile(Utf8ToAnsi(file)).Answer(IDYES).ChooseFile(Utf8ToAnsi(kept));
    main->FileOpenBtnClick(nullptr);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    ExpectPrompt(boxes.Asked()[0], kOpenSave);
    ASSERT_EQ(boxes.Dialogs().size(), 2u); // the file chosen first, then where to save
    EXPECT_EQ(std::filesystem::file_size(kept), 14926u);
    EXPECT_EQ(core::CurrentFileName, file);
    EXPECT_FALSE(core::ConfigurationChanged());
}

TEST_F(MenuCommands, OpenOverTheUntouchedStartUpConfigurationAsksNothing)
{
    const std::string file = dir.File("other.zrk");
    ASSERT_TRUE(core::WriteConfigurationFile(file).ok);
    boxes.ChooseFile(Utf8ToAnsi(file));
    main->FileOpenBtnClick(nullptr);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(core::CurrentFileName, file);
}

TEST_F(MenuCommands, AFailedSaveIsSaidAndKeepsWhatItWasToKeep)
{
    NewThenEdit();
    const AnsiString failed = "Impossible d'écrire le fichier [" + Utf8ToAnsi(Unwritable()) + "]";
    // Save as: said in the panel and a warning box; no reference sum.
    boxes.ChooseFile(Utf8ToAnsi(Unwritable())).Answer(IDOK);
    main->Enregistrersous1Click(nullptr);
    EXPECT_EQ(MessagePanel(), Utf8ToAnsi(failed));
    EXPECT_EQ(boxes.Last().Text, Utf8ToAnsi(failed));
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    EXPECT_EQ(boxes.Last().Flags & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_TRUE(core::ConfigurationChanged());

    // Quit, Yes, a failed save: the program stays.
    boxes.Answer(IDYES).ChooseFile(Utf8ToAnsi(Unwritable())).Answer(IDOK);
    Quit();
    EXPECT_TRUE(Running());
    // The window's close alike.
    boxes.Answer(IDYES).ChooseFile(Utf8ToAnsi(Unwritable())).Answer(IDOK);
    CloseWindow();
    EXPECT_TRUE(Running());

    // Open after a failed save opens nothing over the unsaved configuration.
    const std::string other = dir.File("other.zrk");
    ASSERT_TRUE(core::WriteConfigurationFile(other).ok);
    const std::uint32_t edited = core::ComputeImageSum();
    boxes.ChooseFile(Utf8ToAnsi(other)).Answer(IDYES).ChooseFile(Utf8ToAnsi(Unwritable())).Answer(IDOK);
    main->FileOpenBtnClick(nullptr);
    EXPECT_EQ(core::ComputeImageSum(), edited);
    EXPECT_NE(core::CurrentFileName, other);
    EXPECT_EQ(boxes.PendingAnswers() + boxes.PendingDialogAnswers(), 0u);
}

TEST_F(MenuCommands, ThePhotoScreenOnViewIsSavedHoweverTheProgramEnds)
{
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 9);
    core::CurrentPhotoScreen = 4;
    Calls().clear();
    boxes.Answer(IDYES);
    Quit();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Calls(), std::vector<std::string>{"SauvegardeParam 4"});

    main->Show();
    Calls().clear();
    boxes.Answer(IDYES);
    CloseWindow();
    EXPECT_EQ(Calls(), std::vector<std::string>{"SauvegardeParam 4"});
}

TEST_F(MenuCommands, EveryMenuItemRunsItsCommand)
{
    auto item = [&](const char* name) {
        auto* i = dynamic_cast<TMenuItem*>(main->FindComponent(name));
        EXPECT_NE(i, nullptr) << name;
        return i;
    };
    // The dialogs: each open while its loop runs, freed after.
    struct DialogItem {
        const char* item;
        std::function<TForm*()> dialog;
    };
    const DialogItem dialogs[] = {
        {"Tolcom1", [] { return shell::Form_Param_Comm; }},
        {"Filtrage", [] { return shell::Form_Param_Filtrage; }},
        {"CoordonneClient1", [] { return shell::Form_Coord_Client; }},
        {"Utiliserlaide1", [] { return shell::Form_Param_Aide; }},
        {"Apropos1", [] { return shell::Form_A_propos; }},
    };
    for (const DialogItem& d : dialogs) {
        SCOPED_TRACE(d.item);
        ModalSteps steps;
        TForm* seen = nullptr;
        steps.Add([&] {
            seen = d.dialog();
            ASSERT_NE(seen, nullptr);
            EXPECT_EQ(seen->Owner(), main);
            seen->SetModalResult(mrOk);
        });
        item(d.item)->Click();
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(d.dialog(), nullptr);
    }
    // The file items reach their commands.
    boxes.Answer(IDNO);
    item("Nouveau1")->Click();
    ExpectPrompt(boxes.Last(), kNew);
    boxes.CancelDialog();
    item("Ouvrir1")->Click();
    boxes.CancelDialog();
    item("Enregistrer1")->Click();
    boxes.CancelDialog();
    item("Enregistrersous1")->Click();
    EXPECT_EQ(boxes.Dialogs().size(), 3u);
    EXPECT_EQ(boxes.Dialogs()[1].Title, "Enregistrer le fichier sous");
    boxes.Answer(IDNO);
    item("Quitter1")->Click();
    ExpectPrompt(boxes.Last(), kQuit);
    EXPECT_EQ(item("Fichier1")->Items(5), item("Acqurir1"));
}

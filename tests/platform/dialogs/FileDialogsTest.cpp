// Open and save dialogs: what they ask, the full path they give back, the
// default extension, the refusals that show the dialog again, and the move
// of the current directory.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/stream/FormResources.h"
#include "platform/sys/Directories.h"
#include "testkit/TempDir.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

// Puts the current directory back when the test ends.
class DirectoryGuard {
public:
    // Captures the current directory when the guard is built; the dialogs under test move the
    // current directory on a successful Execute, so each test that runs one declares a guard first
    // and the next test starts from the same place.
    DirectoryGuard() : saved_(GetCurrentDir()) {}
    ~DirectoryGuard() { SetCurrentDir(saved_); }

private:
    AnsiString saved_;
};

// Creates or truncates the file with one byte so that the dialogs' existence checks find a real
// file; the temporary stream is flushed and closed at the end of the statement.
void touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

// A description and its pattern separated by '|', the same text format that ParseDialogFilter
// splits into entries.
const char* const kZrkFilter = "Fichier de configuration (*.zrk)|*.zrk";

} // namespace

TEST(FileDialogs, OpenAsksWithTheFormsSettingsAndMovesTheCurrentDirectory)
{
    DirectoryGuard guard;
    testkit::TempDir dir;
    // The file sits in a subfolder so that the folder the dialog starts in, and later makes
    // current, is not the temporary root itself.
    std::filesystem::create_directory(dir.Path() / "conf");
    touch(dir.File("conf/maison.zrk"));
    // Dialog properties and results are AnsiString, so the UTF-8 path from the temp dir is
    // converted before it is set or compared.
    const AnsiString folder = Utf8ToAnsi(dir.File("conf"));

    TOpenDialog dlg(nullptr);
    dlg.Title = "S\xE9lection d'un fichier de param\xE8trage";
    dlg.Filter = kZrkFilter;
    dlg.DefaultExt = "*.zrk";
    dlg.Options = {ofHideReadOnly, ofFileMustExist, ofEnableSizing};
    dlg.InitialDir = folder;

    testkit::MessageBoxResponder boxes;
    // The responder answers the next dialog with a bare name; the dialog resolves it against its
    // directory, so FileName becomes folder + "/maison.zrk".
    boxes.ChooseFile("maison.zrk");
    ASSERT_TRUE(dlg.Execute());
    // Only one request is expected: the chosen file exists, so ofFileMustExist refuses nothing and
    // the dialog is not shown again.
    ASSERT_EQ(boxes.Dialogs().size(), 1u);
    const TDialogRequest& r = boxes.Dialogs()[0];
    EXPECT_EQ(r.Kind, TDialogKind::Open);
    EXPECT_EQ(r.Title, dlg.Title);
    EXPECT_EQ(r.Filter, kZrkFilter);
    EXPECT_EQ(r.Directory, folder);
    EXPECT_TRUE(r.FileMustExist);
    EXPECT_EQ(dlg.FileName, folder + "/maison.zrk");
    // Without ofNoChangeDir, a successful Execute makes the chosen file's folder the current
    // directory.
    EXPECT_EQ(GetCurrentDir(), folder);
    // A single selection still fills Files(), with the same full path as FileName.
    ASSERT_EQ(dlg.Files()->Count(), 1);
    EXPECT_EQ(dlg.Files()->Get(0), dlg.FileName);
}

TEST(FileDialogs, CancelKeepsNameAndDirectory)
{
    DirectoryGuard guard;
    const AnsiString before = GetCurrentDir();
    TOpenDialog dlg(nullptr);
    dlg.FileName = "ancien.zrk";
    testkit::MessageBoxResponder boxes;
    // The next dialog is answered with Cancel, so Execute returns false.
    boxes.CancelDialog();
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, "ancien.zrk");
    EXPECT_EQ(GetCurrentDir(), before);
    EXPECT_EQ(boxes.Dialogs()[0].Title, "Ouvrir") << "the caption when the form gives none";
    EXPECT_EQ(boxes.Dialogs()[0].Directory, before) << "with no InitialDir the dialog opens where the program is";
}

TEST(FileDialogs, DefaultExtensionIsAddedToANameWithout)
{
    DirectoryGuard guard;
    testkit::TempDir dir;
    const AnsiString folder = Utf8ToAnsi(dir.Path().string());
    struct Case {
        const char* defaultExt;
        const char* typed;
        const char* expected;
    };
    // The three forms "*.zrk", "zrk" and ".zrk" all add ".zrk"; for example, "zrk" with "maison"
    // gives "maison.zrk". A name that already has an extension ("maison.txt") keeps it, and an
    // empty DefaultExt adds nothing.
    const Case cases[] = {
        {"*.zrk", "maison", "maison.zrk"},     {"zrk", "maison", "maison.zrk"}, {".zrk", "maison", "maison.zrk"},
        {"*.zrk", "maison.txt", "maison.txt"}, {"", "maison", "maison"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh dialog and responder, so Dialogs()[0] is always this case's
        // request.
        TSaveDialog dlg(nullptr);
        dlg.DefaultExt = c.defaultExt;
        dlg.InitialDir = folder;
        testkit::MessageBoxResponder boxes;
        boxes.ChooseFile(c.typed);
        ASSERT_TRUE(dlg.Execute());
        EXPECT_EQ(dlg.FileName, folder + "/" + c.expected) << c.defaultExt << " + " << c.typed;
        // No Title was set, so the save dialog uses its own default caption.
        EXPECT_EQ(boxes.Dialogs()[0].Title, "Enregistrer sous");
    }
}

TEST(FileDialogs, MissingFileIsRefusedAndTheDialogShownAgain)
{
    DirectoryGuard guard;
    testkit::TempDir dir;
    touch(dir.File("ok.zrk"));
    const AnsiString folder = Utf8ToAnsi(dir.Path().string());
    TOpenDialog dlg(nullptr);
    dlg.Title = "Choix";
    // operator<< adds the flag to the existing option set instead of replacing it.
    dlg.Options << ofFileMustExist;
    dlg.InitialDir = folder;
    testkit::MessageBoxResponder boxes;
    // Two dialog answers and one box answer: "absent.zrk" is refused by a message box that IDOK
    // closes, the dialog is shown again, and "ok.zrk" is accepted.
    boxes.ChooseFile("absent.zrk").ChooseFile("ok.zrk").Answer(IDOK);
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, folder + "/ok.zrk");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    // The refusal box takes the dialog's Title as its caption.
    EXPECT_EQ(boxes.Last().Caption, "Choix");
    EXPECT_EQ(boxes.Last().Text, "absent.zrk\nFichier introuvable.\nV\xE9rifiez le nom de fichier.");
    ASSERT_EQ(boxes.Dialogs().size(), 2u);
    // The second showing of the dialog is prefilled with the name that was refused.
    EXPECT_EQ(boxes.Dialogs()[1].FileName, "absent.zrk");
}

TEST(FileDialogs, ReplacingAFileIsAskedFirst)
{
    DirectoryGuard guard;
    testkit::TempDir dir;
    touch(dir.File("existe.zrk"));
    const AnsiString folder = Utf8ToAnsi(dir.Path().string());
    TSaveDialog dlg(nullptr);
    dlg.Title = "Enregistrer le fichier sous";
    dlg.Options = {ofOverwritePrompt, ofHideReadOnly, ofEnableSizing};
    dlg.InitialDir = folder;
    testkit::MessageBoxResponder boxes;
    // No: back to the dialog; a new name needs no question.
    boxes.ChooseFile("existe.zrk").Answer(IDNO).ChooseFile("nouveau.zrk");
    // After IDNO the dialog opens again, and the new name is taken without a question because no
    // such file exists.
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, folder + "/nouveau.zrk");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Text, "existe.zrk existe d\xE9j\xE0.\nVoulez-vous le remplacer ?");
    EXPECT_EQ(boxes.Last().Caption, "Enregistrer le fichier sous");
    // Only the button set is compared; MB_TYPEMASK strips the icon and other flag bits.
    EXPECT_EQ(boxes.Last().Flags & MB_TYPEMASK, MB_YESNO);
    // Yes: replaced.
    boxes.ChooseFile("existe.zrk").Answer(IDYES);
    // The same dialog object is run again; this time IDYES accepts the existing file.
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, folder + "/existe.zrk");
}

TEST(FileDialogs, NoChangeDirKeepsTheCurrentDirectory)
{
    DirectoryGuard guard;
    testkit::TempDir dir;
    const AnsiString before = GetCurrentDir();
    TSaveDialog dlg(nullptr);
    dlg.Options << ofNoChangeDir;
    testkit::MessageBoxResponder boxes;
    // A full path is chosen with no InitialDir set; with ofNoChangeDir, even a file in another
    // folder leaves the current directory where it was.
    boxes.ChooseFile(Utf8ToAnsi(dir.File("a.zrk")));
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(GetCurrentDir(), before);
}

TEST(FileDialogs, PictureDialogListsThePictureFiles)
{
    TOpenPictureDialog dlg(nullptr);
    // The picture dialog's built-in Filter is parsed, and its first entry must list the bitmap and
    // JPEG patterns.
    auto entries = ParseDialogFilter(dlg.Filter);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].Patterns, (std::vector<AnsiString>{"*.bmp", "*.jpg", "*.jpeg"}));
}

TEST(FileDialogs, FilterTextIsSplitIntoDescriptionsAndPatterns)
{
    // "*.evt; *.csv" is split on ';' with the spaces trimmed, and "Sans motif|" has an empty
    // pattern and gives no entry, so two entries remain. Text with no '|' at all ("seul") yields
    // none.
    auto e = ParseDialogFilter("Fichier de configuration (*.zrk)|*.zrk|Tous|*.evt; *.csv|Sans motif|");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Description, "Fichier de configuration (*.zrk)");
    EXPECT_EQ(e[0].Patterns, std::vector<AnsiString>{"*.zrk"});
    EXPECT_EQ(e[1].Patterns, (std::vector<AnsiString>{"*.evt", "*.csv"}));
    EXPECT_TRUE(ParseDialogFilter("").empty());
    EXPECT_TRUE(ParseDialogFilter("seul").empty());
}

TEST(FileDialogs, StreamedFromAFormDescription)
{
    // Registers the dialog class names so that the form text's "TSaveDialog" can be resolved to a
    // class when it is read.
    RegisterDialogClasses();
    TComponent* c = ReadComponentText("object Sauve_fichier1: TSaveDialog\n"
                                      "  DefaultExt = '*.zrk'\n"
                                      "  Filter = 'Fichier de configuration (*.zrk)|*.zrk'\n"
                                      "  Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]\n"
                                      "  Title = 'Enregistrer le fichier sous'\n"
                                      "end\n",
                                      nullptr);
    // With a null owner nothing else holds the component, so the test takes ownership to free it.
    std::unique_ptr<TComponent> owned(c);
    auto* dlg = dynamic_cast<TSaveDialog*>(c);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->DefaultExt, "*.zrk");
    EXPECT_TRUE(dlg->Options.Contains(ofOverwritePrompt));
    // An Options set in the form text replaces the whole set, so ofFileMustExist is absent.
    EXPECT_FALSE(dlg->Options.Contains(ofFileMustExist));
    EXPECT_EQ(dlg->Title, "Enregistrer le fichier sous");
}

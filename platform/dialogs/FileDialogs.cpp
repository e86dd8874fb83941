/*
 * Runs the open and save dialogs. DoExecute builds a request from the properties, then loops: it
 * runs the dialog, resolves each answered name against the request's folder, adds DefaultExt and
 * expands the result. If the first file is missing where it must exist, or the user declines to
 * replace it, a message box is shown and the dialog reopens on that file. Otherwise FileName,
 * Files, FilterIndex and the current directory are updated. TSaveDialog and TOpenPictureDialog
 * change only the kind, the title or the starting filter.
 */
#include "platform/dialogs/FileDialogs.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/DialogRequest.h"
#include "platform/host/MessageBox.h"
#include "platform/sys/Directories.h"

namespace platform {
namespace {

// DefaultExt as the forms give it ("zrk", ".zrk" or "*.zrk"): the bare
// extension.
AnsiString bareExtension(const AnsiString& ext)
{
    // Skips every leading '*' and '.', so "*.zrk" gives "zrk". A DefaultExt made only of those
    // characters gives an empty extension.
    std::size_t i = ext.find_first_not_of("*.");
    return i == AnsiString::npos ? AnsiString() : ext.substr(i);
}

AnsiString withDefaultExt(const AnsiString& path, const AnsiString& defaultExt)
{
    const AnsiString ext = bareExtension(defaultExt);
    // The name is left as is when there is no extension to add, nothing was typed, it is a folder
    // ending in '/', or it already has an extension. Example: "/data/plan" with "zrk" becomes
    // "/data/plan.zrk".
    if (ext.empty() || path.empty() || path.back() == '/' || !ExtractFileExt(path).empty())
        return path;
    return path + "." + ext;
}

} // namespace

const char* const TOpenPictureDialog::PictureFilter = "Toutes les images (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|"
                                                      "Images JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp";

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner), files_(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

void TOpenDialog::DefinePublished(TPublisher<TOpenDialog>& p)
{
    p.Str("DefaultExt", &TOpenDialog::DefaultExt, [](TOpenDialog* d, const AnsiString& v) { d->DefaultExt = v; })
        .Str("FileName", &TOpenDialog::FileName, [](TOpenDialog* d, const AnsiString& v) { d->FileName = v; })
        .Str("Filter", &TOpenDialog::Filter, [](TOpenDialog* d, const AnsiString& v) { d->Filter = v; })
        .Int(
            "FilterIndex", &TOpenDialog::FilterIndex, [](TOpenDialog* d, int v) { d->FilterIndex = v; }, 1)
        .Int(
            "HelpContext", &TOpenDialog::HelpContext, [](TOpenDialog* d, int v) { d->HelpContext = v; }, 0)
        .Str("InitialDir", &TOpenDialog::InitialDir, [](TOpenDialog* d, const AnsiString& v) { d->InitialDir = v; })
        .Set(
            "Options", &TOpenDialog::Options, [](TOpenDialog* d, TOpenOptions v) { d->Options = v; },
            TOpenOptions{ofHideReadOnly, ofEnableSizing})
        .Str("Title", &TOpenDialog::Title, [](TOpenDialog* d, const AnsiString& v) { d->Title = v; });
}

AnsiString TOpenDialog::DefaultTitle() const
{
    return "Ouvrir";
}

bool TOpenDialog::Execute()
{
    return DoExecute(false);
}

bool TOpenDialog::DoExecute(bool Save)
{
    TDialogRequest r;
    r.Kind = Save ? TDialogKind::Save : TDialogKind::Open;
    r.Title = Title.empty() ? DefaultTitle() : Title;
    r.Filter = Filter;
    r.FilterIndex = FilterIndex;
    // An InitialDir is expanded, so the folder the dialog opens in, and joins relative names to,
    // does not depend on a relative path.
    r.Directory = InitialDir.empty() ? GetCurrentDir() : ExpandFileName(InitialDir);
    r.FileName = FileName;
    r.DefaultExt = DefaultExt;
    // Selecting several files and the existence check apply only to opening.
    r.MultiSelect = !Save && Options.Contains(ofAllowMultiSelect);
    r.FileMustExist = !Save && Options.Contains(ofFileMustExist);

    std::vector<AnsiString> chosen;
    int filterIndex = 0;
    for (;;) {
        TDialogAnswer a = RunDialog(r);
        // A cancel leaves FileName, Files and FilterIndex as they were.
        if (!a.Accepted || a.FileNames.empty())
            return false;
        chosen.clear();
        for (const AnsiString& f : a.FileNames) {
            AnsiString full = f.empty() || f[0] == '/' ? f : r.Directory + "/" + f;
            chosen.push_back(ExpandFileName(withDefaultExt(full, DefaultExt)));
        }
        filterIndex = a.FilterIndex;
        // Only the first chosen file is checked for existence or overwriting.
        const AnsiString& first = chosen.front();
        if (r.FileMustExist && !FileExists(first)) {
            MessageBox(ExtractFileName(first) + "\nFichier introuvable.\nV\xE9rifiez le nom de fichier.", r.Title,
                       MB_OK | MB_ICONWARNING);
        } else if (Save && Options.Contains(ofOverwritePrompt) && FileExists(first) &&
                   MessageBox(ExtractFileName(first) + " existe d\xE9j\xE0.\nVoulez-vous le remplacer ?", r.Title,
                              MB_YESNO | MB_ICONWARNING) != IDYES) {
            // Back to the dialog, as the user said not to replace it.
        } else {
            break;
        }
        // Reached only after a refusal: the dialog reopens in the refused file's folder, proposing
        // its name.
        r.FileName = ExtractFileName(first);
        r.Directory = ExtractFileDir(first);
    }
    FileName = chosen.front();
    files_->Clear();
    for (const AnsiString& f : chosen)
        files_->Add(f);
    // An answer's 0 keeps the index the dialog was given.
    if (filterIndex > 0)
        FilterIndex = filterIndex;
    if (!Options.Contains(ofNoChangeDir))
        SetCurrentDir(ExtractFileDir(FileName));
    return true;
}

bool TSaveDialog::Execute()
{
    return DoExecute(true);
}

AnsiString TSaveDialog::DefaultTitle() const
{
    return "Enregistrer sous";
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner)
{
    // This is only the filter the dialog starts with; setting Filter afterwards replaces it.
    Filter = PictureFilter;
}

void RegisterDialogClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TOpenOption>(
        "TOpenOption",
        {"ofReadOnly",     "ofOverwritePrompt",  "ofHideReadOnly",       "ofNoChangeDir",         "ofShowHelp",
         "ofNoValidate",   "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",       "ofFileMustExist",
         "ofCreatePrompt", "ofShareAware",       "ofNoReadOnlyReturn",   "ofNoTestFileCreate",    "ofNoNetworkButton",
         "ofNoLongNames",  "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing"});
    RegisterClasses<TOpenDialog, TSaveDialog, TOpenPictureDialog>();
    RegisterColorDialogClass();
}

} // namespace platform

#pragma once
// The open and save dialogs, and the open dialog for pictures. Execute shows
// the dialog (Qt's own, not the desktop's) and answers whether a file was
// chosen; FileName then holds its full path (CP1252) and, unless
// ofNoChangeDir is set, the current directory has moved to its folder.
// A name typed without extension gets DefaultExt. With ofFileMustExist a
// missing file is refused and the dialog shown again; with
// ofOverwritePrompt replacing an existing file is asked first.

#include "platform/rtl/Component.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing,
};
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
    V_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* AOwner);
    ~TOpenDialog() override;
    static void DefinePublished(TPublisher<TOpenDialog>& p);

    virtual bool Execute();

    AnsiString Title;
    AnsiString Filter;
    int FilterIndex = 1;
    AnsiString DefaultExt;
    AnsiString FileName;
    AnsiString InitialDir;
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
    int HelpContext = 0;
    // Every chosen file (one unless ofAllowMultiSelect).
    TStrings* Files() const { return files_.get(); }

protected:
    // The caption shown when Title is empty.
    virtual AnsiString DefaultTitle() const;
    bool DoExecute(bool Save);

private:
    std::unique_ptr<TStringList> files_;
};

class TSaveDialog : public TOpenDialog {
    V_CLASS(TSaveDialog, TOpenDialog)
public:
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
    bool Execute() override;

protected:
    AnsiString DefaultTitle() const override;
};

// An open dialog whose filter, unless the form gives one, lists the
// picture files the program reads.
class TOpenPictureDialog : public TOpenDialog {
    V_CLASS(TOpenPictureDialog, TOpenDialog)
public:
    explicit TOpenPictureDialog(TComponent* AOwner);
    static const char* const PictureFilter;
};

// Names the option sets for the form descriptions and registers the dialog
// classes (the colour dialog's too).
void RegisterDialogClasses();

} // namespace platform

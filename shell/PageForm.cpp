#include "shell/PageForm.h"

#include "core/session/ShellState.h"
#include "platform/forms/Application.h"
#include "platform/forms/FocusedEntry.h"
#include "platform/rtl/ScopeGuards.h"
#include "shell/Accueil.h"
#include "shell/PageTable.h"

namespace shell {

using namespace platform;

TPageForm::TPageForm(TComponent* AOwner) : TForm(AOwner) {}

TPageForm::~TPageForm()
{
    BeforeDestruction();
    Forget();
}

void TPageForm::DoCreate()
{
    CloseOpenForm();
    if (const PageRow* row = FindPageRowByClass(ClassType()))
        core::OpenInstallFormCode = row->code;
    if (const PageBinding* b = FindBindingByClass(ClassType()); b && b->pointer)
        *b->pointer = this;
    TForm::DoCreate();
}

void TPageForm::DoClose(TCloseAction& Action)
{
    if (!closedForAnother_ && !CommitEntry()) {
        Action = caNone;
        return;
    }
    TForm::DoClose(Action);
    if (Action == caNone)
        return;
    Action = caFree;
    Forget();
}

bool TPageForm::CommitEntry(TEntryFocus After)
{
    try {
        return CommitFocusedEntry(this, After);
    } catch (...) {
        // The refusal is said here, once: the caller only stops.
        Application->HandleException(this);
        return false;
    }
}

void TPageForm::Forget()
{
    if (const PageBinding* b = FindBindingByClass(ClassType()); b && b->pointer && *b->pointer == this)
        *b->pointer = nullptr;
    // Only the open form gives the code back: a form closed late must not
    // clear the code of the one that replaced it.
    if (const PageRow* row = FindPageRowByClass(ClassType());
        row && row->code && row->code == core::OpenInstallFormCode)
        core::OpenInstallFormCode = 0;
}

void CloseOpenForm()
{
    if (TForm* open = PageFormOfCode(core::OpenInstallFormCode)) {
        // The main window has committed the entry before it closes the page
        // for another; the page frees itself later, by its release.
        auto* page = dynamic_cast<TPageForm*>(open);
        if (page)
            page->closedForAnother_ = true;
        TScopeExit done([page] {
            if (page)
                page->closedForAnother_ = false;
        });
        open->Close();
    }
    if (Form_Accueil)
        Form_Accueil->SetWindowState(wsMaximized);
    core::OpenInstallFormCode = 0;
}

} // namespace shell

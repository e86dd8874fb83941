#include "shell/PageForm.h"

#include "core/session/ShellState.h"
#include "platform/forms/FocusedEntry.h"
#include "shell/Accueil.h"
#include "shell/Main.h"
#include "shell/PageTable.h"

namespace shell {

using namespace platform;

namespace {

// Set while the program closes the open page (CloseOpenForm): it has had
// the entry committed before, and the page goes whatever the field said.
bool programCloses = false;

} // namespace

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
    // Closed by the user (its close button), the page on view has its entry
    // committed first, as before another page is shown; a field that
    // refuses its entry keeps the page open.
    if (!programCloses && MainForm && MainForm->ActiveMDIChild() == this && !MainForm->CommitEntry()) {
        Action = caNone;
        return;
    }
    TForm::DoClose(Action);
    if (Action == caNone)
        return;
    Action = caFree;
    Forget();
}

bool TPageForm::CommitEntry()
{
    const TWinControl* root = GetParentForm(this);
    const TWinControl* focused = root ? root->ActiveControl() : nullptr;
    for (const EnterStored& f : enterStored_)
        if (f.field == focused) {
            f.store();
            break;
        }
    return CommitFocusedEntry(this);
}

void TPageForm::StoredOnEnter(TWinControl* field, std::function<void()> store)
{
    enterStored_.push_back({field, std::move(store)});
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
        struct Closing {
            bool was = programCloses;
            Closing() { programCloses = true; }
            ~Closing() { programCloses = was; }
        } closing;
        open->Close();
    }
    if (Form_Accueil)
        Form_Accueil->SetWindowState(wsMaximized);
    core::OpenInstallFormCode = 0;
}

} // namespace shell

// The main window's two tab sets: selecting a set, the page each tab opens,
// the change of user.
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/rtl/ScopeGuards.h"
#include "shell/Accueil.h"
#include "shell/Main.h"
#include "shell/PageForm.h"
#include "shell/ScreenForms.h"
#include "shell/ShellTexts.h"
#include "shell/SupervisionForm.h"

#include <utility>

namespace shell {

using namespace platform;

namespace {

constexpr int kSpeedBarHeight = 41;         // both tab sets hidden
constexpr int kSpeedBarHeightWithTabs = 57; // one tab set shown

} // namespace

TPageControl* TMainForm::TabSetOf(TabSet set) const
{
    return set == TabSet::Installation ? PageControl2 : PageControl1;
}

void TMainForm::PageControl2Change(TObject*)
{
    ShowPage(TabSet::Installation);
}

void TMainForm::PageControl1Change(TObject*)
{
    ShowPage(TabSet::Utilisation);
}

void TMainForm::ShowPage(TabSet set)
{
    // The tab has changed already (a page's link, or code): an entry the
    // field refuses keeps its page, and the tab goes back to it.
    if (!CommitEntry(TEntryFocus::Leave)) {
        TabSetOf(set)->SetActivePageIndex(set == TabSet::Installation ? RememberedInstallationPage
                                                                      : RememberedUtilisationPage);
        return;
    }
    const int page = TabSetOf(set)->ActivePageIndex();
    const PageRow* row = FindPageRow(set, page);
    if (!row)
        return;
    const bool utilisation = set == TabSet::Utilisation;
    if (utilisation && page == kArchitecturePage)
        core::CameraHttpOk[0] = 1;

    TForm* form = nullptr;
    bool existed = false;
    if (utilisation && page == kSupervisionPage) {
        existed = SupervisionForm != nullptr;
        EnsureSupervisionForm();
        form = SupervisionForm ? SupervisionForm->AsForm() : nullptr;
    } else if (const PageBinding* b = FindBinding(set, page); b && b->pointer) {
        existed = *b->pointer != nullptr;
        if (!existed) {
            TComponent* made = NewFormInstance(b->formClass, this);
            if (!*b->pointer)
                *b->pointer = dynamic_cast<TForm*>(made);
        }
        form = *b->pointer;
    } else {
        // A tab whose page has no form yet: the page open now must not stay
        // under it while the message panel names the new page.
        CloseOpenForm();
        if (Form_Accueil)
            Form_Accueil->Show();
    }
    if (form && existed)
        form->Show();
    SetMessageText(Txt(row->statusText));
    if (form)
        form->SetWindowState(wsMaximized);

    if (utilisation) {
        switch (page) {
        case kMiscPage: core::SetAllCameraHttpOk(0); break;
        case kSupervisionPage:
            if (SupervisionForm)
                SupervisionForm->RefreshActivePage();
            core::SetAllCameraHttpOk(1);
            core::DisplayMode = 8;
            break;
        case kPhotoScreensPage:
            if (auto* overview = dynamic_cast<IPhotoScreenOverview*>(form); overview && existed)
                overview->affichage();
            core::DisplayMode = 9;
            break;
        case kArchitecturePage: core::DisplayMode = 10; break;
        default: break;
        }
        RememberedUtilisationPage = static_cast<std::uint8_t>(page);
    } else {
        RememberedInstallationPage = static_cast<std::uint8_t>(page);
    }
}

void TMainForm::TabSetChanging(TObject*, bool& AllowChange)
{
    AllowChange = CommitEntry(TEntryFocus::Leave);
}

// The tab control tells nothing of a click on the tab already selected.
// That tab's page may lie under the welcome picture (an engagement put the
// picture in front) or be closed (a transfer closed it): the click opens it.
// A click that changed the tab has opened the page already.
void TMainForm::TabSetMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    auto* tabs = dynamic_cast<TPageControl*>(Sender);
    if (Button != mbLeft || !tabs || !Form_Accueil || ActiveMDIChild() != Form_Accueil)
        return;
    const TTabSheet* page = tabs->ActivePage();
    if (!page || tabs->IndexOfTabAt(X, Y) != page->TabIndex())
        return;
    ShowPage(tabs == PageControl2 ? TabSet::Installation : TabSet::Utilisation);
}

void TMainForm::ShowSelectedPage()
{
    for (TabSet set : {TabSet::Installation, TabSet::Utilisation}) {
        const bool shown = (set == TabSet::Installation ? RadioButton_Inst : RadioButton_Util)->Checked();
        const TTabSheet* page = TabSetOf(set)->ActivePage();
        if (!shown || !page || !page->TabVisible())
            continue;
        CloseOpenForm();
        ShowPage(set);
    }
}

void TMainForm::RadioButton_InstClick(TObject*)
{
    SelectTabSet(TabSet::Installation);
}

void TMainForm::RadioButton_UtilClick(TObject*)
{
    SelectTabSet(TabSet::Utilisation);
}

// A set is shown on the page it showed last when the rights allow it, else
// on its first allowed page; when they allow none, no page opens. An entry
// the field refuses keeps its page: the set shown keeps its radio button,
// as a refused tab keeps its tab.
void TMainForm::SelectTabSet(TabSet set)
{
    const bool inst = set == TabSet::Installation;
    if (!CommitEntry(TEntryFocus::Leave)) {
        TRadioButton* otherRadio = inst ? RadioButton_Util : RadioButton_Inst;
        if (TabSetOf(inst ? TabSet::Utilisation : TabSet::Installation)->Visible()) {
            // Ticked back without its click: the set was never left.
            TNotifyEvent click = std::exchange(otherRadio->OnClick, {});
            TScopeExit restore([&] { otherRadio->OnClick = click; });
            otherRadio->SetChecked(true);
        } else {
            (inst ? RadioButton_Inst : RadioButton_Util)->SetChecked(false);
        }
        return;
    }
    const std::uint8_t flag = inst ? 1 : 2;
    std::uint8_t& remembered = inst ? RememberedInstallationPage : RememberedUtilisationPage;
    if (!(core::FirstSelectionFlags & flag)) {
        core::FirstSelectionFlags |= flag;
        const int first = inst ? core::FirstInstallationBit() : core::FirstUtilisationBit();
        if (first >= 0)
            remembered = static_cast<std::uint8_t>(first);
    }
    SpeedBar->SetHeight(kSpeedBarHeightWithTabs);
    TPageControl* shown = TabSetOf(set);
    TPageControl* other = TabSetOf(inst ? TabSet::Utilisation : TabSet::Installation);
    (inst ? RememberedUtilisationPage : RememberedInstallationPage) =
        static_cast<std::uint8_t>(std::max(other->ActivePageIndex(), 0));
    (inst ? RadioButton_Util : RadioButton_Inst)->SetChecked(false);

    int page = remembered;
    if (inst ? !core::InstallationPageVisible(page) : !core::UtilisationPageVisible(page))
        page = inst ? core::FirstInstallationBit() : core::FirstVisibleUtilisationPage();
    other->SetVisible(false);
    shown->SetVisible(true);
    CloseOpenForm();
    if (page < 0)
        return;
    shown->SetActivePageIndex(page);
    ShowPage(set);
}

void TMainForm::HideTabSets()
{
    PageControl1->SetVisible(false);
    PageControl2->SetVisible(false);
    SpeedBar->SetHeight(kSpeedBarHeight);
    RadioButton_Inst->SetChecked(false);
    RadioButton_Util->SetChecked(false);
}

void TMainForm::RefreshOpenPage()
{
    CloseOpenForm();
    if (RadioButton_Inst->Checked())
        PageControl2Change(this);
    if (RadioButton_Util->Checked())
        PageControl1Change(this);
}

void TMainForm::Changer_utilClick(TObject*)
{
    if (!CommitEntry(TEntryFocus::Leave))
        return;
    CloseOpenForm();
    HideTabSets();
    EnsureSupervisionForm();
    if (Form_Accueil)
        Form_Accueil->SetWindowState(wsMaximized);
    ShowCodeEntry();
}

} // namespace shell

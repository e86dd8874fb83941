#pragma once
// The main window as the program makes it, in a fresh current folder, with
// the supervision form bound as the program binds it, and one test page form
// bound to every other row of the page table.
#include "core/image/ConfigurationImage.h"
#include "core/session/ShellState.h"
#include "core/session/UserRights.h"
#include "platform/forms/Application.h"
#include "platform/sys/Directories.h"
#include "shell/Accueil.h"
#include "shell/Main.h"
#include "shell/PageForm.h"
#include "shell/PageTable.h"
#include "shell/ScreenForms.h"
#include "shell/ShellForms.h"
#include "supervision/Exploitation.h"
#include "supervision/SupervisionForms.h"
#include "testkit/TempDir.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace shelltest {

using namespace platform;
using shell::TabSet;

// What the test page forms and screens were asked, in order.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A page form of row R; its global pointer is Pointers()[R].
inline std::array<TForm*, 27>& Pointers()
{
    static std::array<TForm*, 27> pointers{};
    return pointers;
}

template <int R>
class TTestPage : public shell::TPageForm {
    V_CLASS(TTestPage, shell::TPageForm)
public:
    explicit TTestPage(TComponent* AOwner) : TPageForm(AOwner)
    {
        SetFormStyle(fsMDIChild);
        SetCaption(shell::kPageRows[R].formClass);
        SetBounds(0, 0, 400, 300);
    }
};

// The photo-screen overview: no open-form code; its creation closes the
// open page form, and no page change closes it.
class TTestOverview : public TForm, public shell::IPhotoScreenOverview {
    V_CLASS(TTestOverview, TForm)
public:
    explicit TTestOverview(TComponent* AOwner) : TForm(AOwner)
    {
        SetFormStyle(fsMDIChild);
        SetCaption("TForm_Exploit_Perso");
    }
    ~TTestOverview() override
    {
        BeforeDestruction();
        if (Pointers()[25] == this)
            Pointers()[25] = nullptr;
    }
    void DoCreate() override
    {
        shell::CloseOpenForm();
        TForm::DoCreate();
    }
    void affichage() override { Calls().push_back("affichage"); }
    void SauvegardeParam(int index) override { Calls().push_back("SauvegardeParam " + std::to_string(index)); }
    void EnableNewScreen(bool enabled) override { Calls().push_back(enabled ? "Nouveau on" : "Nouveau off"); }
};

// The architecture screens: a page form that also decodes the image.
class TTestDrawings : public shell::TPageForm, public shell::IArchitectureScreens {
    V_CLASS(TTestDrawings, shell::TPageForm)
public:
    explicit TTestDrawings(TComponent* AOwner) : TPageForm(AOwner)
    {
        SetFormStyle(fsMDIChild);
        SetCaption("TForm_Util_Dessins");
    }
    void LoadDrawingsFromImage() override { Calls().push_back("LoadDrawingsFromImage"); }
    void RebuildScreenTabs() override { Calls().push_back("RebuildScreenTabs"); }
};

template <int... R>
void BindTestPages(std::integer_sequence<int, R...>)
{
    (
        [] {
            const shell::PageRow& row = shell::kPageRows[R];
            if (R == 24 || R == 25 || R == 26)
                return; // supervision, overview, drawings
            shell::BindPageForm(row.set, row.page, TTestPage<R>::StaticClass(), &Pointers()[R]);
        }(),
        ...);
}

inline int RowIndex(TabSet set, int page)
{
    return (set == TabSet::Installation ? 0 : shell::kInstallationPages) + page;
}

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousDir_ = GetCurrentDir();
        SetCurrentDir(dir.Path().string());
        shell::RegisterShellForms();
        supervision::RegisterSupervisionForms();
        shell::UnbindPageForms();
        Pointers().fill(nullptr);
        Calls().clear();
        BindTestPages(std::make_integer_sequence<int, 27>());
        shell::BindPageForm(TabSet::Utilisation, 9, TTestOverview::StaticClass(), &Pointers()[25]);
        shell::BindPageForm(TabSet::Utilisation, 10, TTestDrawings::StaticClass(), &Pointers()[26]);
        core::RightsApplied = 0;
        core::CurrentRights = {};
        main = NewForm<shell::TMainForm>(nullptr);
        NewForm<shell::TForm_Accueil>(main);
        main->Show();
        Application->ProcessMessages();
    }
    void TearDown() override
    {
        delete main;
        Application->ProcessMessages();
        SetCurrentDir(previousDir_);
    }

    // The page forms (and other children) the frame shows now.
    TForm* Shown() const { return main->ActiveMDIChild(); }
    AnsiString MessagePanel() const { return main->StatusBar->Panels()->Items(1)->Text(); }
    // A click on a tab: the active page set, then the set's change handler.
    void SelectPage(TabSet set, int page)
    {
        TPageControl* pc = set == TabSet::Installation ? main->PageControl2 : main->PageControl1;
        pc->SetActivePageIndex(page);
        if (set == TabSet::Installation)
            main->PageControl2Change(pc);
        else
            main->PageControl1Change(pc);
        Application->ProcessMessages();
    }
    TForm*& PointerOf(TabSet set, int page) { return Pointers()[RowIndex(set, page)]; }

    testkit::TempDir dir;
    testkit::MessageBoxResponder boxes;
    shell::TMainForm* main = nullptr;

private:
    AnsiString previousDir_;
};

} // namespace shelltest

// The page forms of both tab sets: one maximised page form at a time, its
// open-form code and message text, the previous one closed and its pointer
// null; the supervision form and the photo-screen overview stay; the
// effects of the Utilisation pages 7-10; remembered pages and jumps.
#include "ShellFixture.h"

using namespace shelltest;

TEST_F(ShellFixture, EveryRowOpensItsFormMaximisedAndClosesThePreviousOne)
{
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    TForm* previous = nullptr;
    TabSet previousSet = TabSet::Installation;
    int previousPage = -1;
    for (const shell::PageRow& row : shell::kPageRows) {
        SCOPED_TRACE(row.formClass);
        SelectPage(row.set, row.page);
        TForm* form = row.page == shell::kSupervisionPage && row.set == TabSet::Utilisation
                          ? supervision::Form_Exploitation
                          : PointerOf(row.set, row.page);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Shown(), form);
        EXPECT_EQ(form->WindowState(), wsMaximized);
        EXPECT_EQ(form->Owner(), main);
        EXPECT_EQ(MessagePanel(), Utf8ToAnsi(row.statusText));
        if (row.code) {
            EXPECT_EQ(core::OpenInstallFormCode, row.code);
        }
        // A page form with a code closes the one before it; the forms
        // without a code (supervision, overview) leave it.
        if (previous && previousPage >= 0 && row.code && shell::FindPageRow(previousSet, previousPage)->code) {
            EXPECT_EQ(PointerOf(previousSet, previousPage), nullptr);
        }
        const std::uint8_t remembered =
            row.set == TabSet::Installation ? main->RememberedInstallationPage : main->RememberedUtilisationPage;
        EXPECT_EQ(remembered, row.page);
        previous = form;
        previousSet = row.set;
        previousPage = row.page;
    }
    // One page form with a code stays open at most, besides the supervision
    // form, the overview and the welcome form.
    int open = 0;
    for (TForm* f : Pointers())
        open += f != nullptr;
    EXPECT_EQ(open, 2) << "the overview and the drawings";
}

TEST_F(ShellFixture, ClosingAPageFormFreesItAndGivesTheCodeBack)
{
    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 3);
    TForm* loops = PointerOf(TabSet::Installation, 3);
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(core::OpenInstallFormCode, 5);
    loops->Close();
    EXPECT_EQ(PointerOf(TabSet::Installation, 3), nullptr);
    EXPECT_EQ(core::OpenInstallFormCode, 0);
    Application->ProcessMessages();
    EXPECT_EQ(main->MDIChildCount(), 1) << "only the welcome form is left";
    EXPECT_EQ(Shown(), shell::Form_Accueil);
}

TEST_F(ShellFixture, SupervisionAndOverviewAreNeverClosedByPageChanges)
{
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    supervision::TForm_Exploitation* supervision = supervision::Form_Exploitation;
    ASSERT_NE(supervision, nullptr);
    EXPECT_EQ(supervision->BorderIcons(), TBorderIcons{});
    SelectPage(TabSet::Utilisation, 9);
    TForm* overview = PointerOf(TabSet::Utilisation, 9);
    ASSERT_NE(overview, nullptr);
    SelectPage(TabSet::Utilisation, 2);
    SelectPage(TabSet::Installation, 4);
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_EQ(supervision::Form_Exploitation, supervision);
    EXPECT_EQ(PointerOf(TabSet::Utilisation, 9), overview);

    // Back on the overview: shown again and its thumbnails rebuilt.
    Calls().clear();
    SelectPage(TabSet::Utilisation, 9);
    EXPECT_EQ(Shown(), overview);
    EXPECT_EQ(Calls(), std::vector<std::string>{"affichage"});
}

TEST_F(ShellFixture, UtilisationPagesSetCameraFlagsAndDisplayMode)
{
    main->RadioButton_Util->SetChecked(true);
    struct Case {
        int page;
        std::array<int, 7> flags;
        int mode;
    };
    const Case cases[] = {
        {7, {0, 0, 0, 0, 0, 0, 0}, 0}, {10, {1, 0, 0, 0, 0, 0, 0}, 10}, {8, {1, 1, 1, 1, 1, 1, 1}, 8},
        {7, {0, 0, 0, 0, 0, 0, 0}, 8}, {9, {0, 0, 0, 0, 0, 0, 0}, 9},
    };
    core::DisplayMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SelectPage(TabSet::Utilisation, c.page);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(core::CameraHttpOk[std::size_t(i)], c.flags[std::size_t(i)]) << "channel " << i;
        EXPECT_EQ(core::DisplayMode, c.mode);
    }
}

TEST_F(ShellFixture, TabSetsRememberTheirPagesWhileTheRightsAllowThem)
{
    // First selection: the first page the no-code mask allows.
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_TRUE(main->PageControl2->Visible());
    EXPECT_FALSE(main->PageControl1->Visible());
    EXPECT_EQ(main->SpeedBar->Height(), 57);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 0);
    EXPECT_NE(PointerOf(TabSet::Installation, 0), nullptr);

    SelectPage(TabSet::Installation, 8);
    main->RadioButton_Util->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_EQ(PointerOf(TabSet::Installation, 8), nullptr) << "a tab set switch closes the open page form";
    EXPECT_FALSE(main->RadioButton_Inst->Checked());
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 8) << "page 8 allowed: shown again";
    EXPECT_NE(PointerOf(TabSet::Installation, 8), nullptr);

    // The rights no longer allow it: the first allowed page.
    main->RadioButton_Util->SetChecked(true);
    core::CurrentRights.Installation[0] = 0x00;
    core::CurrentRights.Installation[1] = 0x30; // pages 4 and 5
    main->RadioButton_Inst->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 4);
    EXPECT_NE(PointerOf(TabSet::Installation, 4), nullptr);
}

TEST_F(ShellFixture, UtilisationFallbackTakesOnlyPagesWhoseTabTheRightsShow)
{
    // Screens bits 2-7 would name pages 10-15 by their bit; none has a tab.
    core::CurrentRights = {};
    core::CurrentRights.Screens = 0xFC;
    main->RadioButton_Util->SetChecked(true);
    Application->ProcessMessages();
    for (TForm* f : Pointers())
        EXPECT_EQ(f, nullptr) << "no page allowed: nothing opens";
    EXPECT_EQ(supervision::Form_Exploitation, nullptr);

    // Supervision only: no page bit is set, and the first page whose tab the
    // rights show is the supervision.
    main->RadioButton_Inst->SetChecked(true);
    core::CurrentRights = {};
    core::CurrentRights.Supervision1 = 0x01;
    core::FirstSelectionFlags = 0;
    main->RadioButton_Util->SetChecked(true);
    Application->ProcessMessages();
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), 8);
    EXPECT_EQ(Shown(), supervision::Form_Exploitation);
}

namespace {

// A page form that jumps to another page the way a click on the tab would.
class TJumpingPage : public shell::TPageForm {
    V_CLASS(TJumpingPage, shell::TPageForm)
public:
    explicit TJumpingPage(TComponent* AOwner) : TPageForm(AOwner) { SetFormStyle(fsMDIChild); }
    void JumpToLoops()
    {
        shell::MainForm->PageControl2->SetActivePageIndex(3);
        shell::MainForm->PageControl2Change(this);
    }
};

} // namespace

TEST_F(ShellFixture, APageFormJumpsToAnotherPage)
{
    TForm* jumper = nullptr;
    shell::BindPageForm(TabSet::Installation, 1, TJumpingPage::StaticClass(), &jumper);
    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 1);
    ASSERT_NE(jumper, nullptr);
    static_cast<TJumpingPage*>(jumper)->JumpToLoops();
    Application->ProcessMessages();
    EXPECT_EQ(jumper, nullptr);
    EXPECT_EQ(core::OpenInstallFormCode, 5);
    EXPECT_EQ(Shown(), PointerOf(TabSet::Installation, 3));
    EXPECT_EQ(main->RememberedInstallationPage, 3);
}

// "Energie" has no form yet: clicked while the probes page is open over the
// supervision form, it closes the probes page and shows the welcome picture.
TEST_F(ShellFixture, ATabWithoutItsFormClosesTheOpenPageAndShowsTheWelcomePicture)
{
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    ASSERT_NE(supervision::Form_Exploitation, nullptr);
    shell::UnbindPageForms();
    shell::BindPageForm(TabSet::Installation, 8, TTestPage<8>::StaticClass(), &PointerOf(TabSet::Installation, 8));
    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 8);
    ASSERT_NE(PointerOf(TabSet::Installation, 8), nullptr);
    ASSERT_EQ(Shown(), PointerOf(TabSet::Installation, 8));

    SelectPage(TabSet::Installation, 9);
    EXPECT_EQ(PointerOf(TabSet::Installation, 8), nullptr);
    EXPECT_EQ(core::OpenInstallFormCode, 0);
    EXPECT_EQ(Shown(), shell::Form_Accueil);
    EXPECT_EQ(shell::Form_Accueil->WindowState(), wsMaximized);
    EXPECT_EQ(MessagePanel(), Utf8ToAnsi("Paramètrage du délestage, tarifs EDF, mode hors-gel et divers"));
}

TEST_F(ShellFixture, ARowWithoutItsFormOpensNothing)
{
    shell::UnbindPageForms();
    main->RadioButton_Inst->SetChecked(true);
    SelectPage(TabSet::Installation, 6);
    EXPECT_EQ(Shown(), shell::Form_Accueil);
    EXPECT_EQ(core::OpenInstallFormCode, 0);
    EXPECT_EQ(MessagePanel(), Utf8ToAnsi("Paramètrage des sorties universelles"));
}

// The page the main window shows after the connection dialog: an engagement
// shows the page of the selected tab again, and after a transfer, which
// closes the page, a click on the selected tab opens it again.
#include "ConnectionDialogRig.h"
#include "core/session/UserRights.h"
#include "platform/controls/Edit.h"
#include "platform/controls/MouseInput.h"
#include "platform/host/HostWindow.h"

using namespace shelltest;
using shell::TForm_Lance_Comm;

namespace {

class PageAfterConnection : public ConnectionDialogFixture {
protected:
    void SetUp() override
    {
        ConnectionDialogFixture::SetUp();
        UseLine(Line::Pty);
        // Wide enough for every tab of a set.
        main->SetBounds(0, 0, 1290, 920);
        Application->ProcessMessages();
        // What an engagement acquires lets the no-code user see every page.
        const std::uint8_t everything[] = {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0xFF, 0xFF};
        std::copy(std::begin(everything), std::end(everything),
                  peer.image.begin() + std::ptrdiff_t(core::kNoCodeRightsOffset));
        core::FactoryCodeInForce = 1; // transmission allowed
    }

    void Select(TabSet set, int page)
    {
        (set == TabSet::Installation ? main->RadioButton_Inst : main->RadioButton_Util)->SetChecked(true);
        SelectPage(set, page);
    }

    // The user's click on the tab of a page, through the window's input.
    void ClickTab(TabSet set, int page)
    {
        TPageControl* tabs = main->TabSetOf(set);
        const TRect r = tabs->TabRect(tabs->Pages(page)->TabIndex());
        ClickOn(tabs, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // The user's click at a point of a control, through the window's input.
    void ClickOn(const TControl* c, TPoint at)
    {
        const TPoint s = c->ClientToScreen(at);
        const TPoint p{s.X - main->Left(), s.Y - main->Top()};
        platform::MouseMoveTo(main, p, {});
        platform::MouseButtonDown(main, p, platform::mbLeft, {});
        platform::MouseButtonUp(main, p, platform::mbLeft, {});
        Application->ProcessMessages();
    }
};

} // namespace

// Utilisation, "Exploitation" tab, then Connexion and an engagement: the
// supervision is in front, not the welcome picture; an Installation page
// open at the engagement is made again from the acquired image.
TEST_F(PageAfterConnection, AnEngagementShowsThePageOfTheSelectedTab)
{
    Select(TabSet::Utilisation, 8);
    ASSERT_NE(supervision::Form_Exploitation, nullptr);
    ASSERT_EQ(Shown(), supervision::Form_Exploitation);
    Connect(&TForm_Lance_Comm::exploit);
    ASSERT_EQ(main->Connexion->Tag(), 1);
    EXPECT_EQ(Shown(), supervision::Form_Exploitation);
    EXPECT_EQ(core::DisplayMode, 8);

    boxes.Answer(IDYES);
    main->ConnexionClick(nullptr);
    Run(1100);
    Select(TabSet::Installation, 4);
    ASSERT_EQ(Shown(), PointerOf(TabSet::Installation, 4));
    Connect(&TForm_Lance_Comm::exploit);
    ASSERT_EQ(main->Connexion->Tag(), 1);
    ASSERT_NE(PointerOf(TabSet::Installation, 4), nullptr);
    EXPECT_EQ(Shown(), PointerOf(TabSet::Installation, 4));
    EXPECT_EQ(core::OpenInstallFormCode, shell::kPageRows[RowIndex(TabSet::Installation, 4)].code);
}

// A transfer closes the page and shows the welcome picture; a click on the
// tab still selected opens its page again, and a second click on it while
// the page is up changes nothing.
TEST_F(PageAfterConnection, AfterATransferAClickOnTheSelectedTabOpensItsPage)
{
    struct Case {
        const char* what;
        platform::TRadioButton* TForm_Lance_Comm::*action;
        TabSet set;
        int page;
    };
    for (const Case& c : {Case{"photo screens, transmission", &TForm_Lance_Comm::trans, TabSet::Utilisation, 9},
                          Case{"loops, acquisition", &TForm_Lance_Comm::acqu, TabSet::Installation, 3}}) {
        SCOPED_TRACE(c.what);
        Select(c.set, c.page);
        ASSERT_EQ(Shown(), PointerOf(c.set, c.page));
        Connect(c.action);
        ASSERT_EQ(shell::Form_Lance_Comm, nullptr);
        EXPECT_EQ(main->Connexion->Tag(), 0);
        EXPECT_EQ(Shown(), shell::Form_Accueil);

        Calls().clear();
        ClickTab(c.set, c.page);
        ASSERT_NE(PointerOf(c.set, c.page), nullptr);
        EXPECT_EQ(Shown(), PointerOf(c.set, c.page));
        TForm* opened = Shown();
        ClickTab(c.set, c.page);
        EXPECT_EQ(Shown(), opened);
        if (c.page == 9) {
            EXPECT_EQ(Calls(), std::vector<std::string>{"affichage"});
        }
    }
}

// Supervising, Connexion asks whether to disconnect: No leaves the page on
// view, its title, its tab and the keyboard in its field as they were; Yes
// stops and puts the welcome picture in front.
TEST_F(PageAfterConnection, ANoToTheDisconnectionLeavesThePageAsItWas)
{
    Select(TabSet::Installation, 4);
    Connect(&TForm_Lance_Comm::exploit);
    ASSERT_EQ(main->Connexion->Tag(), 1);
    TForm* page = Shown();
    ASSERT_EQ(page, PointerOf(TabSet::Installation, 4));
    auto* field = new TEdit(page);
    field->SetParent(page);
    field->SetBounds(10, 10, 120, 21);
    ClickOn(field, {4, 4});
    ASSERT_EQ(FindControl(GetFocus()), field);
    const std::string title = main->Host()->windowTitle().toStdString();
    ASSERT_NE(title.find("[" + page->Caption() + "]"), std::string::npos) << title;

    boxes.Clear();
    boxes.Answer(IDNO);
    ClickOn(main->Connexion, {8, 8});
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Etes-vous sûr de vouloir vous déconnecter ?");
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(main->Host()->windowTitle().toStdString(), title);
    EXPECT_EQ(main->PageControl2->ActivePageIndex(), 4);
    EXPECT_EQ(FindControl(GetFocus()), field);
    EXPECT_EQ(main->Connexion->Tag(), 1);

    boxes.Answer(IDYES);
    ClickOn(main->Connexion, {8, 8});
    EXPECT_EQ(main->Connexion->Tag(), 0);
    EXPECT_EQ(Shown(), shell::Form_Accueil);
    Run(1100);
}

// The connection dialog opened from the main window's Connexion button,
// against the test controller on a pty and on TCP loopback: acquisition,
// engagement and the hand-over to the supervision with its manual stop,
// refusals, and the answers that come at once.
#include "ConnectionDialogRig.h"
#include "core/link/ConnectionEngine.h"
#include "core/link/FrameLayer.h"

using namespace shelltest;
using shell::TForm_Lance_Comm;

namespace {

using Image = std::vector<std::uint8_t>;

Image CurrentImage()
{
    return Image(core::ConfigurationImage, core::ConfigurationImage + core::kImageSize);
}

Image Acquired(const testkit::ControllerPeer& peer)
{
    Image expected(peer.image.begin(), peer.image.end());
    expected[64] = 0;
    return expected;
}

class ConnectionDialog : public ConnectionDialogFixture, public ::testing::WithParamInterface<Line> {};

INSTANTIATE_TEST_SUITE_P(Lines, ConnectionDialog, ::testing::Values(Line::Pty, Line::Tcp),
                         [](const auto& info) { return LineName(info.param); });

} // namespace

TEST_P(ConnectionDialog, AcquisitionFromTheConnexionButton)
{
    UseLine(GetParam());
    Connect(&TForm_Lance_Comm::acqu);

    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(CurrentImage(), Acquired(peer));
    EXPECT_NE(main->Caption().find("V2.41 test"), AnsiString::npos) << AnsiToUtf8(main->Caption());
    EXPECT_TRUE(ShowedStart("Acquisition terminée"));
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Pas connecté au système");
    EXPECT_EQ(main->Connexion->Tag(), 0);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_EQ(core::LinkRecord.DialogActive, 0);
    EXPECT_EQ(peer.loginsAccepted, 1);
}

TEST_P(ConnectionDialog, EngagementHandsTheLinkToTheSupervisionUntilTheManualStop)
{
    UseLine(GetParam());
    Connect(&TForm_Lance_Comm::exploit);

    ASSERT_EQ(main->Connexion->Tag(), 1);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Exploitation en cours -");
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(core::LinkRecord.DialogActive, 0);
    EXPECT_EQ(core::LinkRecord.Phase, core::PhaseEngaged);
    EXPECT_NE(core::LinkRecord.LinkKind, core::LinkNone);
    core::SupervisionEngine& supervision = *supervision::Form_Exploitation->Engine;
    EXPECT_TRUE(supervision.Polling());
    const auto before = supervision.FramesSent();
    Run(1000);
    EXPECT_GT(supervision.FramesSent(), before) << "the supervision polls on the dialog's link";
    EXPECT_EQ(main->Connexion->Tag(), 1);

    boxes.Answer(IDYES);
    main->ConnexionClick(nullptr);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Text), "Etes-vous sûr de vouloir vous déconnecter ?");
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Arrêt manuel de la communication");
    EXPECT_EQ(main->Connexion->Tag(), 0);
    Run(10);
    EXPECT_EQ(peer.endBytes, 1);
    // A click while the link is being closed.
    main->ConnexionClick(nullptr);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Veuillez patienter, déconnexion en cours");
    Run(1000);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Déconnexion du système terminée");
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_FALSE(supervision.Polling());
}

// The controller is lost under the supervision: the time-out stops it, and
// once the link is closed the communication panel still says why, where a
// stop that was asked for says the disconnection is over.
TEST_P(ConnectionDialog, ALostControllerLeavesItsReasonInTheStatusBar)
{
    UseLine(GetParam());
    Connect(&TForm_Lance_Comm::exploit);
    ASSERT_EQ(main->Connexion->Tag(), 1);
    peer.InjectSupervision(testkit::ControllerPeer::Fault::Disconnect);
    Run(7000);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Arrêt de la communication (Timeout)");
    EXPECT_EQ(main->Connexion->Tag(), 0);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_FALSE(supervision::Form_Exploitation->Engine->Polling());
}

TEST_P(ConnectionDialog, RefusalsEndTheDialogWithTheirTexts)
{
    UseLine(GetParam());
    peer.loginReplies = {core::ConnectionEngine::LoginBlocked};
    Connect(&TForm_Lance_Comm::acqu);
    EXPECT_TRUE(ShowedStart("Centrale bloquée, trop de faux codes, patienter")) << ::testing::PrintToString(infoTexts);
    // The dialog has closed by itself; its reason stays in the status bar.
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Centrale bloquée, trop de faux codes, patienter");

    infoTexts.clear();
    Connect(&TForm_Lance_Comm::acqu, "11111");
    EXPECT_TRUE(ShowedStart("Code d'accès erroné, veuillez le modifier")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Code d'accès erroné, veuillez le modifier");
    EXPECT_EQ(peer.loginsAccepted, 0);
}

// A controller that answers the moment a frame is whole, from its own thread:
// no reply is lost to the emptying of the receive side around a send.
TEST_F(ConnectionDialogFixture, AnswersThatComeAtOnceAreKept)
{
    UseLine(Line::Tcp);
    PeersOnThreads();
    peer.RunOnThread();
    peerOnThread = true;
    Connect(&TForm_Lance_Comm::acqu);
    peer.StopThread();
    EXPECT_EQ(CurrentImage(), Acquired(peer));
    EXPECT_EQ(peer.logins, 1);
    EXPECT_EQ(peer.blocksRequested.size(), 448u);
}

// A bad engagement reply: no supervision; the link the dialog left open is
// ended with the end byte.
TEST_P(ConnectionDialog, ABadEngagementReplyEndsTheLink)
{
    UseLine(GetParam());
    peer.InjectAtEngage(testkit::ControllerPeer::Fault::BadSum);
    Connect(&TForm_Lance_Comm::exploit);
    EXPECT_EQ(main->Connexion->Tag(), 0);
    EXPECT_FALSE(supervision::Form_Exploitation->Engine->Polling());
    Run(1100);
    EXPECT_EQ(peer.endBytes, 1);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Déconnexion du système terminée");
}

// The controller cuts the line in the middle of an acquisition: the dialog
// and the communication panel say so, and the image stays as it was.
TEST_P(ConnectionDialog, ACutTransferSaysSoAndKeepsTheImage)
{
    UseLine(GetParam());
    const Image before = CurrentImage();
    peer.InjectAtBlock(200, testkit::ControllerPeer::Fault::Disconnect);
    Connect(&TForm_Lance_Comm::acqu);
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_TRUE(ShowedStart("Liaison coupée, communication interrompue")) << ::testing::PrintToString(infoTexts);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Liaison coupée, communication interrompue");
    EXPECT_EQ(CurrentImage(), before);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_EQ(core::AcquisitionDone, 0);
}

// The close box in the middle of an acquisition ends the link at once (the
// controller gets the end byte) and leaves the image as it was; the next
// connection opens the line again.
TEST_P(ConnectionDialog, TheCloseBoxDuringATransferEndsTheLink)
{
    UseLine(GetParam());
    const Image before = CurrentImage();
    ClickWhenShown([this] {
        shell::Form_Lance_Comm->Connex_code->SetText("42719");
        shell::Form_Lance_Comm->acqu->SetChecked(true);
        shell::Form_Lance_Comm->Connexion->Click();
        CloseWhen([this] { return peer.blocksRequested.size() >= 100; });
    });
    main->ConnexionClick(nullptr);
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_EQ(core::LinkRecord.PortHandle, -1);
    EXPECT_EQ(core::LinkSocket, -1);
    EXPECT_EQ(CurrentImage(), before);
    EXPECT_LT(peer.blocksRequested.size(), 448u);
    Run(100);
    EXPECT_EQ(peer.endBytes, 1);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Pas connecté au système");

    Connect(&TForm_Lance_Comm::acqu);
    EXPECT_EQ(CurrentImage(), Acquired(peer));
}

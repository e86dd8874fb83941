#include "LinkRig.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/link/FrameLayer.h"
#include "core/link/ReplySearch.h"
#include "core/link/ReservedBits.h"
#include "platform/sys/TcpSocket.h"
#include "testkit/PtyPair.h"
#include "testkit/SilentHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <sys/socket.h>

namespace {

using namespace core;
using linktest::Line;
using linktest::LinkRig;
using Fault = testkit::ControllerPeer::Fault;
using Image = std::vector<std::uint8_t>;

std::vector<int> Range(int from, int to) // [from, to)
{
    std::vector<int> v(static_cast<std::size_t>(to - from));
    std::iota(v.begin(), v.end(), from);
    return v;
}

Image CurrentImage()
{
    return Image(ConfigurationImage, ConfigurationImage + kImageSize);
}

// Our image before a transfer: a pattern unlike the peer's.
Image FillOwnImage()
{
    for (std::size_t i = 0; i < kImageSize; ++i)
        ConfigurationImage[i] = static_cast<std::uint8_t>(i * 13 + 5);
    DisplayNames[0] = 0x42;
    return CurrentImage();
}

Image Acquired(const testkit::ControllerPeer& peer)
{
    Image expected(peer.image.begin(), peer.image.end());
    expected[64] = 0;
    return expected;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

class LinkEngine : public ::testing::TestWithParam<Line> {};

INSTANTIATE_TEST_SUITE_P(Lines, LinkEngine, ::testing::Values(Line::Pty, Line::Tcp),
                         [](const auto& info) { return linktest::LineName(info.param); });

TEST_P(LinkEngine, AcquisitionReadsTheControllersImage)
{
    LinkRig rig(GetParam());
    FillOwnImage();
    ASSERT_NE(rig.peer.image[64], 0);
    rig.Click(LinkAction::Acquisition);
    ASSERT_TRUE(rig.RunUntilClosed());

    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
    // The names copy is taken from the new image; the last block's extra byte
    // is not part of it.
    EXPECT_EQ(DisplayNames[0], rig.peer.image[kNameTableOffset]);
    EXPECT_NE(DisplayNames[0], rig.peer.byteAfterImage);
    EXPECT_EQ(Untitled, 1);
    EXPECT_EQ(rig.peer.blocksRequested, Range(0, 448));
    EXPECT_EQ(rig.peer.loginsAccepted, 1);
    EXPECT_TRUE(StartsWith(rig.Info(), "Acquisition terminée")) << rig.Info();
    EXPECT_EQ(rig.engine->Controls().Progress, kProgressMax);
    EXPECT_EQ(AcquisitionDone, 1);
    const std::vector<std::string> calls{"CloseOpenForm", "UpdateMainCaption", "LoadDefaultRights", "ApplyUserRights"};
    EXPECT_EQ(rig.calls, calls);
    EXPECT_EQ(platform::AnsiToUtf8(rig.statusPanel.front()), GetParam() == Line::Pty
                                                                 ? "Connexion locale du système en cours"
                                                                 : "Connexion distante via ethernet en cours");
    EXPECT_EQ(platform::AnsiToUtf8(rig.statusPanel[1]), "Acquisition du paramètrage, trame : 1");
    EXPECT_EQ(rig.peer.endBytes, 1);
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    EXPECT_EQ(LinkRecord.PortHandle, -1);
    EXPECT_EQ(LinkSocket, -1);
}

TEST_P(LinkEngine, ExploitationEngagesAndHandsTheLinkOver)
{
    LinkRig rig(GetParam());
    FillOwnImage();
    rig.Click(LinkAction::Exploitation);
    ASSERT_TRUE(rig.RunUntilClosed());

    EXPECT_EQ(rig.ModalResult(), 1);
    EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
    EXPECT_EQ(rig.peer.engageRequests, 1);
    EXPECT_EQ(LinkRecord.Phase, PhaseEngaged);
    EXPECT_EQ(LinkRecord.LinkKind, GetParam() == Line::Pty ? LinkSerial : LinkTcp);
    EXPECT_EQ(LinkRecord.ExploitationChosen, 1);
    EXPECT_EQ(LinkRecord.RxBuffer[0], 0xC1); // left for the supervision to decode
    EXPECT_TRUE(ReplyGood());
    EXPECT_FALSE(rig.engine->Timer_lect.Running());
    EXPECT_FALSE(rig.engine->Timer_erreur.Running());
    EXPECT_FALSE(rig.engine->Timer_erreur_bis.Running());
    EXPECT_EQ(platform::AnsiToUtf8(rig.statusPanel.back()), "Engagement en exploitation");
    EXPECT_EQ(std::count(rig.calls.begin(), rig.calls.end(), "CloseOpenForm"), 0);
}

TEST_P(LinkEngine, TransmissionDeliversEveryBlockWithTheReservedBitsCleared)
{
    LinkRig rig(GetParam());
    FillOwnImage();
    ConfigurationImage[32] = 0xFF;
    ConfigurationImage[1280 + 56 * 3 + 14 + 12 * 3] = 0xFF;
    ConfigurationImage[11920] = 0xFF;
    ConfigurationImage[14334] = 0x99;
    rig.Click(LinkAction::Transmission);
    ASSERT_TRUE(rig.RunUntilClosed());

    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_TRUE(StartsWith(rig.Info(), "Téléchargement terminé")) << rig.Info();
    EXPECT_EQ(rig.peer.blocksWritten, Range(0, 448));
    EXPECT_EQ(rig.peer.writeAttempts, Range(0, 448));
    EXPECT_EQ(ConfigurationImage[32], 0x1F);
    EXPECT_EQ(ConfigurationImage[1280 + 56 * 3 + 14 + 12 * 3], 0xD8);
    EXPECT_EQ(ConfigurationImage[11920], 0x01);
    EXPECT_EQ(Image(rig.peer.image.begin(), rig.peer.image.end()), CurrentImage());
    EXPECT_EQ(rig.peer.image[14334], 0x99);
    EXPECT_EQ(rig.peer.byteAfterImageWritten, 0x42); // the names copy's first byte
    EXPECT_EQ(rig.engine->AcknowledgedBlocks(), 448);
    EXPECT_EQ(LinkRecord.Phase, PhaseIdle);
}

// What each login status does, in an acquisition and in a transmission.
TEST_P(LinkEngine, LoginStatuses)
{
    struct Case {
        LinkAction action;
        std::uint8_t status;
        const char* text; // the link ends with it; null: retried, then accepted
        platform::Millis retryAfter;
    } cases[] = {
        {LinkAction::Acquisition, 5, "Code d'accès erroné, veuillez le modifier", 0},
        {LinkAction::Transmission, 5, "Code d'accès erroné, veuillez le modifier", 0},
        {LinkAction::Acquisition, 6, "Centrale bloquée, trop de faux codes, patienter", 0},
        {LinkAction::Transmission, 6, "Centrale bloquée, trop de faux codes, patienter", 0},
        {LinkAction::Acquisition, 4, nullptr, 1000},  // ignored: the retry timer logs in again
        {LinkAction::Transmission, 4, nullptr, 1300}, // an error: logged in again after 1.3 s
        {LinkAction::Acquisition, 9, nullptr, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << int(c.status) << " action " << int(c.action));
        LinkRig rig(GetParam());
        const Image before = FillOwnImage();
        rig.peer.loginReplies = {c.status};
        rig.Click(c.action);
        const platform::Millis start = rig.clock->Now();
        if (c.text) {
            ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->Controls().ConnexionEnabled; }, 1000));
            EXPECT_TRUE(StartsWith(rig.Info(), c.text)) << rig.Info();
            ASSERT_TRUE(rig.RunUntilClosed(2000));
            EXPECT_EQ(rig.ModalResult(), 2);
            EXPECT_TRUE(rig.peer.blocksRequested.empty());
            EXPECT_TRUE(rig.peer.writeAttempts.empty());
            EXPECT_EQ(rig.peer.logins, 1);
        } else {
            ASSERT_TRUE(rig.RunUntil([&] { return rig.peer.logins == 2; }, 3000));
            // An error's retry counts from when the status is taken: on a
            // pty, which answers sooner than a wire at 19200 baud could, once
            // the grace for bytes that came too soon is over.
            const platform::Millis taken =
                c.action == LinkAction::Transmission && GetParam() == Line::Pty ? 19 + kEarlyAnswerGrace + 1 : 0;
            EXPECT_NEAR(static_cast<double>(rig.clock->Now() - start), static_cast<double>(c.retryAfter + taken), 20.0);
            ASSERT_TRUE(rig.RunUntilClosed());
            EXPECT_EQ(rig.ModalResult(), 2);
            EXPECT_EQ(rig.peer.loginsAccepted, 1);
        }
        if (c.action == LinkAction::Acquisition && c.text) {
            EXPECT_EQ(CurrentImage(), before);
        }
    }
}

TEST_P(LinkEngine, ASilentControllerIsRetriedThirtyTimesThenTimesOut)
{
    LinkRig rig(GetParam());
    const Image before = FillOwnImage();
    rig.peer.silent = true;
    rig.Click(LinkAction::Acquisition);
    const platform::Millis start = rig.clock->Now();
    const char* timeout = "Impossible de communiquer avec le système (timeout)";
    ASSERT_TRUE(rig.RunUntil([&] { return StartsWith(rig.Info(), timeout); }, 60'000)) << rig.Info();
    // A login each second; the thirtieth retry no longer restarts the
    // 5-second time-out, which the twenty-ninth had restarted.
    EXPECT_NEAR(static_cast<double>(rig.clock->Now() - start), 34'000.0, 20.0);
    EXPECT_GE(rig.engine->RetryCount, 33);
    EXPECT_LE(rig.engine->RetryCount, 34);
    EXPECT_EQ(rig.peer.logins, 1 + rig.engine->RetryCount);
    ASSERT_TRUE(rig.RunUntilClosed(2000));
    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_EQ(CurrentImage(), before);
}

// Each fault once in the second half of an acquisition: the image stays as it
// was meanwhile; a refused request goes again at once, other faults are
// followed by a new login; either way the acquisition goes on at the block
// that failed and ends with the controller's image.
TEST_P(LinkEngine, AcquisitionFaultsAreRetriedAtTheirBlockAndNeverCorruptTheImage)
{
    struct Case {
        Fault fault;
        bool countedAsError;
        bool newLogin; // else the request goes again at once
    } cases[] = {
        {Fault::BadSum, true, true},      {Fault::WrongBlock, true, true}, {Fault::WrongKind, true, true},
        {Fault::Flood, true, true},       {Fault::Refuse, true, false},    {Fault::WrongLength, false, true},
        {Fault::ShortReply, false, true}, {Fault::Silence, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fault " << int(c.fault));
        LinkRig rig(GetParam());
        const Image before = FillOwnImage();
        rig.peer.InjectAtBlock(300, c.fault);
        rig.Click(LinkAction::Acquisition);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.peer.logins == 2 || LinkRecord.ErrorCount == 1; }, 20'000));
        EXPECT_EQ(CurrentImage(), before);
        EXPECT_EQ(LinkRecord.ErrorCount, c.countedAsError ? 1 : 0);
        ASSERT_TRUE(rig.RunUntilClosed());
        EXPECT_TRUE(StartsWith(rig.Info(), "Acquisition terminée")) << rig.Info();
        EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
        EXPECT_EQ(rig.peer.logins, c.newLogin ? 2 : 1);
        std::vector<int> requested = Range(0, 301);
        for (int b : Range(300, 448))
            requested.push_back(b);
        EXPECT_EQ(rig.peer.blocksRequested, requested);
        EXPECT_EQ(rig.engine->Controls().Progress, kProgressMax);
    }
}

// A fault that comes back at every new login: each login moves the
// acquisition on by the blocks received since the last one, so it ends
// however often the line fails, as long as it fails less than six times in
// a row.
TEST_P(LinkEngine, AnAcquisitionOnALineThatKeepsFailingStillEnds)
{
    LinkRig rig(GetParam());
    FillOwnImage();
    for (int block = 40; block < 448; block += 40)
        rig.peer.InjectAtBlock(block, Fault::BadSum);
    rig.Click(LinkAction::Acquisition);
    ASSERT_TRUE(rig.RunUntilClosed());
    EXPECT_TRUE(StartsWith(rig.Info(), "Acquisition terminée")) << rig.Info();
    EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
    EXPECT_EQ(rig.peer.logins, 12);
    EXPECT_EQ(rig.peer.blocksRequested.size(), 448u + 11u);
}

// A reply followed by more bytes is judged on its announced length: the
// transfer goes on without a retry, and the excess is not taken for the next
// reply.
TEST_P(LinkEngine, ExtraBytesAfterAReplyAreDropped)
{
    for (LinkAction action : {LinkAction::Acquisition, LinkAction::Exploitation}) {
        SCOPED_TRACE(::testing::Message() << "action " << int(action));
        LinkRig rig(GetParam());
        FillOwnImage();
        for (int block : {0, 255, 300, 447})
            rig.peer.InjectAtBlock(block, Fault::Trailing);
        rig.peer.InjectAtEngage(Fault::Trailing);
        rig.Click(action);
        ASSERT_TRUE(rig.RunUntilClosed());
        EXPECT_EQ(rig.ModalResult(), action == LinkAction::Exploitation ? 1 : 2);
        EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
        EXPECT_EQ(rig.peer.logins, 1);
        EXPECT_EQ(rig.peer.blocksRequested, Range(0, 448));
        EXPECT_EQ(LinkRecord.ErrorCount, 0);
        if (action == LinkAction::Exploitation) {
            EXPECT_EQ(LinkRecord.RxCount, 36); // the engagement reply alone, for the supervision
            EXPECT_TRUE(ReplyGood());
        }
    }
}

// A controller that sends stray bytes behind every reply: they come in ahead
// of the next answer, which is found behind them; they cost no login and no
// error.
TEST_P(LinkEngine, StrayBytesBehindEveryReplyCostNothing)
{
    const std::vector<std::uint8_t> strays[] = {{0xFF, 0x00}, {0x81, 0x24}, {0x04, 0x0A}};
    for (LinkAction action : {LinkAction::Acquisition, LinkAction::Transmission, LinkAction::Exploitation}) {
        for (const auto& stray : strays) {
            SCOPED_TRACE(::testing::Message() << "action " << int(action) << " stray " << int(stray[0]));
            LinkRig rig(GetParam());
            const Image ours = FillOwnImage();
            rig.peer.strayAfterReply = stray;
            rig.Click(action);
            ASSERT_TRUE(rig.RunUntilClosed());
            EXPECT_EQ(rig.ModalResult(), action == LinkAction::Exploitation ? 1 : 2);
            if (action == LinkAction::Transmission) {
                EXPECT_TRUE(StartsWith(rig.Info(), "Téléchargement terminé")) << rig.Info();
                EXPECT_EQ(Image(rig.peer.image.begin(), rig.peer.image.end()), CurrentImage());
                EXPECT_EQ(rig.peer.writeAttempts, Range(0, 448));
            } else {
                EXPECT_EQ(CurrentImage(), Acquired(rig.peer));
                EXPECT_EQ(rig.peer.blocksRequested, Range(0, 448));
            }
            EXPECT_EQ(rig.peer.logins, 1);
            EXPECT_EQ(LinkRecord.ErrorCount, 0);
            if (action == LinkAction::Exploitation) {
                EXPECT_EQ(LinkRecord.RxCount, 36); // the engagement reply alone, for the supervision
                EXPECT_TRUE(ReplyGood());
            }
        }
    }
}

// A transfer that ends in failure leaves an empty progress bar; one that
// went whole, a full one.
TEST_P(LinkEngine, AFailedTransferEmptiesTheProgressBar)
{
    for (LinkAction action : {LinkAction::Acquisition, LinkAction::Transmission}) {
        SCOPED_TRACE(::testing::Message() << "action " << int(action));
        LinkRig rig(GetParam());
        FillOwnImage();
        rig.peer.InjectAtBlock(300, action == LinkAction::Transmission ? Fault::BadStatus : Fault::BadSum, 6);
        rig.Click(action);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->Controls().Progress == 300; }, 60'000));
        ASSERT_TRUE(rig.RunUntilClosed());
        EXPECT_TRUE(StartsWith(rig.Info(), "Erreur de communication avec le système Sorbel")) << rig.Info();
        EXPECT_EQ(rig.engine->Controls().Progress, 0);
    }
}

TEST_P(LinkEngine, TheSixthBadReplyEndsTheAcquisitionAndKeepsTheImage)
{
    LinkRig rig(GetParam());
    const Image before = FillOwnImage();
    rig.peer.InjectAtBlock(10, Fault::BadSum, 6);
    rig.Click(LinkAction::Acquisition);
    ASSERT_TRUE(rig.RunUntilClosed());
    EXPECT_TRUE(StartsWith(rig.Info(), "Erreur de communication avec le système Sorbel")) << rig.Info();
    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_EQ(rig.peer.logins, 6);
    EXPECT_EQ(CurrentImage(), before);
    EXPECT_EQ(AcquisitionDone, 0);
    EXPECT_EQ(Untitled, 0);
}

// A block refused, answered wrongly or not at all: the transmission goes on
// at that very block (after a new login, except for a refusal, which sends
// the block again at once), and succeeds only once every block was
// acknowledged in order. A status that comes with one more byte is a status.
TEST_P(LinkEngine, TransmissionResumesAtTheUnacknowledgedBlock)
{
    struct Case {
        Fault fault;
        int logins;
        bool again; // the block is written twice
    } cases[] = {
        {Fault::Refuse, 1, true}, {Fault::BadStatus, 2, true}, {Fault::Silence, 2, true}, {Fault::Trailing, 1, false}};
    for (const Case& c : cases) {
        for (int block : {0, 255, 256, 447}) {
            SCOPED_TRACE(::testing::Message() << "fault " << int(c.fault) << " at block " << block);
            LinkRig rig(GetParam());
            FillOwnImage();
            rig.peer.InjectAtBlock(block, c.fault);
            rig.Click(LinkAction::Transmission);
            ASSERT_TRUE(rig.RunUntilClosed());
            EXPECT_TRUE(StartsWith(rig.Info(), "Téléchargement terminé")) << rig.Info();
            EXPECT_EQ(rig.peer.logins, c.logins);
            EXPECT_EQ(rig.peer.blocksWritten, Range(0, 448));
            std::vector<int> attempts = Range(0, block + (c.again ? 1 : 0));
            for (int b : Range(block, 448))
                attempts.push_back(b);
            EXPECT_EQ(rig.peer.writeAttempts, attempts);
            EXPECT_EQ(Image(rig.peer.image.begin(), rig.peer.image.end()), CurrentImage());
        }
    }
}

TEST_P(LinkEngine, ATransmissionThatKeepsFailingIsNotReportedDone)
{
    LinkRig rig(GetParam());
    FillOwnImage();
    rig.peer.InjectAtBlock(447, Fault::Refuse, 6);
    rig.Click(LinkAction::Transmission);
    ASSERT_TRUE(rig.RunUntilClosed());
    EXPECT_TRUE(StartsWith(rig.Info(), "Erreur de communication avec le système Sorbel")) << rig.Info();
    EXPECT_EQ(rig.peer.blocksWritten, Range(0, 447));
    EXPECT_EQ(rig.engine->AcknowledgedBlocks(), 447);
}

TEST_P(LinkEngine, ABadEngagementReplyClosesWithResultThreeAndARefusalIsSentAgain)
{
    for (Fault fault : {Fault::BadSum, Fault::Flood, Fault::Refuse}) {
        SCOPED_TRACE(::testing::Message() << "fault " << int(fault));
        LinkRig rig(GetParam());
        FillOwnImage();
        rig.peer.InjectAtEngage(fault);
        rig.Click(LinkAction::Exploitation);
        ASSERT_TRUE(rig.RunUntilClosed());
        EXPECT_EQ(CurrentImage(), Acquired(rig.peer)); // the acquisition itself went through
        // A refused engagement request is counted as an error and sent
        // again, which engages.
        EXPECT_EQ(LinkRecord.ErrorCount, 1);
        EXPECT_EQ(rig.peer.engageRequests, fault == Fault::Refuse ? 2 : 1);
        EXPECT_EQ(rig.ModalResult(), fault == Fault::Refuse ? 1 : 3);
    }
}

// The controller or the network cuts the link in the middle of a transfer:
// the dialog and the communication panel say so at once, nothing more is
// sent, and the image stays as it was.
TEST_P(LinkEngine, ALinkCutDuringATransferSaysSoAndKeepsTheImage)
{
    for (LinkAction action : {LinkAction::Acquisition, LinkAction::Transmission}) {
        SCOPED_TRACE(::testing::Message() << "action " << int(action));
        LinkRig rig(GetParam());
        FillOwnImage();
        if (action == LinkAction::Transmission)
            ClearReservedBits(ConfigurationImage); // what the transmission does first, by design
        const Image before = CurrentImage();
        rig.peer.InjectAtBlock(200, Fault::Disconnect);
        rig.Click(action);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->LinkWasCut(); }, 60'000)) << rig.Info();
        const platform::Millis cutAt = rig.clock->Now();
        ASSERT_TRUE(rig.RunUntilClosed());
        EXPECT_LE(rig.clock->Now() - cutAt, 1500);
        EXPECT_EQ(rig.ModalResult(), 2);
        EXPECT_TRUE(StartsWith(rig.Info(), "Liaison coupée, communication interrompue")) << rig.Info();
        EXPECT_NE(rig.Info().find("Déconnexion du système terminée"), std::string::npos) << rig.Info();
        EXPECT_EQ(platform::AnsiToUtf8(rig.statusPanel.back()), "Liaison coupée, communication interrompue");
        EXPECT_EQ(CurrentImage(), before);
        EXPECT_EQ(AcquisitionDone, 0);
        EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
        EXPECT_EQ(rig.peer.logins, 1);
        EXPECT_EQ(rig.engine->RetryCount, 0);
    }
}

// A controller that answers and then closes the connection: its reply and
// the end of the connection come together. Nothing is written once it is
// gone, neither the next request nor the end byte, and the dialog says the
// link was cut.
TEST(LinkEngineDialog, NothingIsWrittenToAControllerThatClosedTheConnection)
{
    LinkRig rig(Line::Tcp);
    rig.peer.InjectAtBlock(100, Fault::ReplyThenHangUp);
    rig.Click(LinkAction::Acquisition);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->LinkWasCut(); }, 60'000)) << rig.Info();
    ASSERT_TRUE(rig.RunUntilClosed(3000));
    rig.RunUntil([] { return false; }, 3000);
    EXPECT_EQ(rig.peer.bytesAfterHangUp, 0u);
    EXPECT_EQ(rig.peer.blocksRequested.size(), 101u);
    EXPECT_EQ(rig.peer.endBytes, 0);
    EXPECT_TRUE(StartsWith(rig.Info(), "Liaison coupée, communication interrompue")) << rig.Info();
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
}

// A TCP send that fails ends the link once: no timer of the dialog sends a
// login afterwards, and the dialog closes once.
TEST(LinkEngineDialog, AFailedSendEndsTheLinkAndNothingIsSentAfter)
{
    LinkRig rig(Line::Tcp);
    rig.peer.silent = true;
    rig.Click(LinkAction::Acquisition);
    ASSERT_EQ(LinkRecord.LinkKind, LinkTcp);
    // The socket fails under the dialog: the next login cannot go.
    ::shutdown(LinkSocket, SHUT_WR);
    const std::uint32_t sentBefore = SentByteCount;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->LinkWasCut(); }, 3000));
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    EXPECT_TRUE(rig.RunUntilClosed(2000));
    rig.RunUntil([] { return false; }, 60'000);
    EXPECT_EQ(rig.view.results, std::vector<int>{2});
    EXPECT_EQ(SentByteCount, sentBefore);
    EXPECT_FALSE(rig.engine->Timer_erreur_bis.Running());
    EXPECT_FALSE(rig.engine->Timer_erreur.Running());
    EXPECT_FALSE(rig.engine->Timer_lect.Running());
}

TEST(LinkEngineDialog, OpeningFailuresAndAClickDuringTheDisconnection)
{
    struct Case {
        Line line;
        std::function<void(ConnectionParameters&)> adjust;
    } cases[] = {
        {Line::Pty, [](ConnectionParameters& p) { p.SerialPort = 7; }},  // /dev/ttyS6: none here
        {Line::Pty, [](ConnectionParameters& p) { p.SerialPort = 12; }}, // /dev/ttyS11: none here
        {Line::Pty, [](ConnectionParameters& p) { p.SerialPort = 19; }}, // no such port
        {Line::Tcp, [](ConnectionParameters& p) { p.Host = ""; }},
        {Line::Tcp, [](ConnectionParameters& p) { p.TcpPort = 1; }}, // nobody listens
        {Line::Tcp, [](ConnectionParameters& p) { p.TcpPort = -1; }},
    };
    platform::SetComDevice(7, "/nonexistent/ttyS6");
    platform::SetComDevice(12, "/nonexistent/ttyS11");
    for (const auto& c : cases) {
        LinkRig rig(c.line, c.adjust);
        rig.Click(LinkAction::Acquisition);
        EXPECT_EQ(rig.Info(), "Impossibilité d'ouvrir une connexion  Déconnexion du système en cours");
        rig.engine->VWKButton1Click();
        EXPECT_EQ(rig.Info(), "Veuillez patienter, déconnexion en cours");
        ASSERT_TRUE(rig.RunUntilClosed(2000));
        EXPECT_EQ(rig.ModalResult(), 2);
        EXPECT_EQ(rig.peer.BytesReceived(), 0u);
    }
    platform::SetComDevice(7, "");
    platform::SetComDevice(12, "");
}

// A host that never answers the connect holds the dialog for the bound of
// the connect (on the program's clock), not for the system's two minutes.
TEST(LinkEngineDialog, ASilentHostFailsWithinTheConnectBound)
{
    testkit::SilentHost host;
    LinkRig rig(Line::Tcp, [&](ConnectionParameters& p) { p.TcpPort = host.Port(); });
    const platform::Millis start = rig.clock->Now();
    const auto realStart = std::chrono::steady_clock::now();
    rig.Click(LinkAction::Acquisition);
    // The bound, then the pause that follows every opening.
    EXPECT_EQ(rig.clock->Now() - start, platform::kTcpConnectTimeout + 2000);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));
    EXPECT_TRUE(rig.view.Showed("Défaut d'ouverture de la communication"))
        << ::testing::PrintToString(rig.view.infoTexts);
    EXPECT_EQ(rig.Info(), "Impossibilité d'ouvrir une connexion  Déconnexion du système en cours");
    ASSERT_TRUE(rig.RunUntilClosed(2000));
    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_EQ(LinkSocket, -1);
}

// A descriptor left open by an earlier link is closed before the next link
// is opened: the old port is free again (it is opened unshared).
TEST(LinkEngineDialog, AnOldDescriptorIsClosedBeforeANewLinkOpens)
{
    testkit::PtyPair old;
    LinkRig rig(Line::Tcp);
    LinkRecord.PortHandle = platform::OpenSerialDevice(old.SlavePath());
    ASSERT_GE(LinkRecord.PortHandle, 0);
    ASSERT_EQ(platform::OpenSerialDevice(old.SlavePath()), -1);
    rig.Click(LinkAction::Acquisition);
    EXPECT_EQ(LinkRecord.LinkKind, LinkTcp);
    EXPECT_EQ(LinkRecord.PortHandle, -1);
    const int again = platform::OpenSerialDevice(old.SlavePath());
    EXPECT_GE(again, 0);
    platform::CloseDescriptor(again);
    ASSERT_TRUE(rig.RunUntilClosed());
    EXPECT_EQ(rig.peer.loginsAccepted, 1);
}

TEST(LinkEngineDialog, ChoicesAreKeptInTheSettings)
{
    linktest::ResetLinkRecord();
    SoftwareSettings.LinkChoice = 0;
    SoftwareSettings.SerialPort = 3;
    SoftwareSettings.TcpPort = 80;
    SoftwareSettings.SetHostText("box.example");
    ConnectionEngine engine(ConnectionParameters::FromSettings());
    engine.FormCreate();
    EXPECT_EQ(engine.Parameters().SerialPort, 3);
    EXPECT_EQ(engine.Controls().PortRouteurText, "00080");
    EXPECT_EQ(engine.Controls().ChoixText, "box.example");

    engine.Port_routeurChange("70000");
    EXPECT_EQ(engine.Controls().PortRouteurText, "65535");
    EXPECT_EQ(SoftwareSettings.TcpPort, 65535);
    engine.Port_routeurChange("12a");
    EXPECT_EQ(engine.Controls().PortRouteurText, "");
    EXPECT_EQ(SoftwareSettings.TcpPort, 65535);
    EXPECT_EQ(engine.Parameters().TcpPort, -1); // nothing to connect to

    engine.choixChange("10.1.2.3");
    EXPECT_EQ(SoftwareSettings.HostText(), "10.1.2.3");
    engine.choixChange(platform::Utf8ToAnsi("Auto-detectées :"));
    EXPECT_EQ(engine.Controls().ChoixText, "10.1.2.3");
    engine.choixChange(" ");
    EXPECT_EQ(SoftwareSettings.HostText(), "10.1.2.3");

    engine.Double_appelClick();
    EXPECT_EQ(SoftwareSettings.DoubleCall, 1);
    engine.Simple_appelClick();
    EXPECT_EQ(SoftwareSettings.DoubleCall, 0);

    LinkRecord.LoginAccepted = 1;
    std::vector<bool> focus;
    for (const char* text : {"1", "12", "123", "1234", "12345", "12345", "1"})
        focus.push_back(engine.Connex_codeChange(text));
    EXPECT_EQ(focus, (std::vector<bool>{false, false, false, false, false, true, false}));
    EXPECT_EQ(LinkRecord.LoginAccepted, 0);
    EXPECT_EQ(LinkRecord.ConnectionCode[0], 0x01); // "1    ": blanks count as 0
    EXPECT_EQ(LinkRecord.ConnectionCode[1], 0x00);
    linktest::ResetLinkRecord();
}

TEST(LinkEngineDialog, TransmissionIsRefusedAfterAnEnrolment)
{
    LinkRig rig(Line::Pty);
    EnrolmentDone = 1;
    rig.engine->transClick();
    ASSERT_EQ(rig.warnings.size(), 1u);
    EXPECT_EQ(platform::AnsiToUtf8(rig.warnings[0]),
              "Veltrix|Il est interdit de 'transmettre' après l'enregistrement d'un périphérique radio ou d'un "
              "badge afin de ne pas écraser l'information dans la centrale");
    EXPECT_EQ(rig.engine->Controls().Action, LinkAction::Acquisition);
    EnrolmentDone = 0;
    rig.engine->transClick();
    EXPECT_EQ(rig.engine->Controls().Action, LinkAction::Transmission);
    EXPECT_EQ(rig.warnings.size(), 1u);
}

} // namespace

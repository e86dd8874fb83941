// The modem link: a data call through the fake AT modem to the test controller.

#include "ModemRig.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/ValueFormat.h"
#include "core/link/ModemTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace core;
using linktest::ModemRig;
using Outcome = testkit::FakeModem::Outcome;

// rfind from position 0 only matches at the start; an empty prefix always matches.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::vector<std::uint8_t> ModemLinkCurrentImage()
{
    return {ConfigurationImage, ConfigurationImage + kImageSize};
}

// The acquired image equals the peer's, except byte 64, which the acquisition leaves 0.
std::vector<std::uint8_t> ModemLinkAcquired(const testkit::ControllerPeer& peer)
{
    std::vector<std::uint8_t> expected(peer.image.begin(), peer.image.end());
    expected[64] = 0;
    return expected;
}

// The suffix that follows the text of every call that ends: the modem-released text, two spaces,
// then the disconnection text.
const std::string kSteps = std::string(texts::kModemReleased) + "  Déconnexion du système en cours";

TEST(ModemLink, DialableNumber)
{
    const struct {
        const char* typed;
        const char* dialled;
    } cases[] = {
        {"0123+4-5", "........0123,4W5"},
        {"0612345678", "......0612345678"},
        {"", "................"},
    };
    for (const auto& c : cases) {
        const PhoneNumber number = ParsePhoneNumber(c.typed);
        EXPECT_EQ(DialableNumber(number.bytes.data()), c.dialled) << c.typed;
    }
}

TEST(ModemLink, AcquisitionRunsThroughACallThatEndsWithTheEndByteAndAnEscapedHangUp)
{
    ModemRig rig;
    rig.Click(LinkAction::Acquisition);
    EXPECT_EQ(LinkRecord.ModemCall, 32);
    EXPECT_EQ(rig.statusPanel.front(), "Connexion distante via MODEM en cours");
    // The modem receives the number without the padding dots.
    EXPECT_EQ(rig.modem.dialled, std::vector<std::string>{"0123,4W5"});
    // Runs the whole 448-block acquisition on virtual time up to the dialog's close.
    ASSERT_TRUE(rig.RunUntilClosed());

    EXPECT_EQ(rig.ModalResult(), 2);
    EXPECT_EQ(ModemLinkCurrentImage(), ModemLinkAcquired(rig.peer));
    EXPECT_EQ(rig.peer.loginsAccepted, 1);
    EXPECT_EQ(rig.peer.blocksRequested.size(), 448u);
    EXPECT_TRUE(StartsWith(rig.Info(), "Acquisition terminée" + kSteps)) << rig.Info();
    // One end byte reaches the controller before the call is released.
    EXPECT_EQ(rig.peer.endBytes, 1);
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    EXPECT_EQ(LinkRecord.PortHandle, -1);
    // LineApp at 0: the line handle has been given back.
    EXPECT_EQ(rig.line.LineApp, 0u);

    // A pty has no DTR: the modem is taken back by the escape, then ATH.
    ASSERT_TRUE(rig.RunUntilOnHook());
    EXPECT_EQ(rig.modem.escapes, 1);
    EXPECT_EQ(rig.modem.hangups, 1);
    EXPECT_EQ(rig.modem.commands.back(), "ATH");
    EXPECT_FALSE(rig.modem.OffHook());
}

TEST(ModemLink, CallsThatFailEndTheLinkWithTheirTextAndNoEndByte)
{
    const struct {
        const char* name;
        std::function<void(testkit::FakeModem&)> script;
        const char* text;
    } cases[] = {
        {"busy", [](testkit::FakeModem& m) { m.outcomes = {Outcome::Busy}; }, texts::kCallBusy},
        {"no carrier", [](testkit::FakeModem& m) { m.outcomes = {Outcome::NoCarrier}; }, texts::kCallProceeding},
        {"refused dial", [](testkit::FakeModem& m) { m.outcomes = {Outcome::Error}; }, texts::kCallIdle},
        {"silent modem", [](testkit::FakeModem& m) { m.silent = true; }, texts::kCheckHardware},
        {"noisy modem", [](testkit::FakeModem& m) { m.garbage = true; }, texts::kCheckHardware},
    };
    for (const auto& c : cases) {
        // A new rig for each case, so the scripted fault of one case cannot reach the next.
        ModemRig rig;
        c.script(rig.modem);
        rig.Click(LinkAction::Acquisition);
        // Each failed outcome shows its own text, followed by the same release steps.
        EXPECT_EQ(rig.Info(), c.text + kSteps) << c.name;
        EXPECT_EQ(LinkRecord.LinkKind, LinkNone) << c.name;
        // The link ended: the Connexion procedure finds no link and says so.
        EXPECT_EQ(rig.ModalResult(), 2);
        // The Connexion procedure then finds no link and raises one warning.
        ASSERT_EQ(rig.warnings.size(), 1u);
        EXPECT_TRUE(StartsWith(rig.warnings[0], "Sorbel Control|\t Communication impossible !")) << c.name;
        // The end-of-communication timer must stop before the checks on what reached the line.
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.engine->Timer_fin_comm.Running(); }, 5000)) << c.name;
        EXPECT_EQ(rig.peer.endBytes, 0) << c.name;
        EXPECT_EQ(rig.modem.lineFeeds, 0u) << c.name;
        // No frame reached the controller at all: the failure came before any login.
        EXPECT_EQ(rig.peer.BytesReceived(), 0u) << c.name;
        ASSERT_TRUE(rig.RunUntilOnHook()) << c.name;
        EXPECT_FALSE(rig.modem.OffHook()) << c.name;

        // The program is still usable: with a sound modem the next attempt connects.
        rig.modem.silent = rig.modem.garbage = false;
        rig.Click(LinkAction::Acquisition);
        EXPECT_EQ(LinkRecord.ModemCall, 32) << c.name;
        EXPECT_TRUE(rig.RunUntil([&] { return rig.peer.loginsAccepted == 1; }, 2000)) << c.name;
        // Cancels once logged in, so that the dialog closes.
        rig.engine->Button1Click();
        ASSERT_TRUE(rig.RunUntilClosed(5000));
    }
}

TEST(ModemLink, AbandoningACallThatNeverConnectedSendsNoEndByteAndHangsUp)
{
    ModemRig rig;
    rig.modem.outcomes = {Outcome::RingForever};
    // Virtual time 5000 ms, while the dial still rings.
    rig.At(5000, [&] { rig.engine->Button1Click(); }); // Annuler while it rings
    rig.Click(LinkAction::Acquisition);
    EXPECT_EQ(rig.Info(), std::string(texts::kCallRingback) + kSteps);
    ASSERT_TRUE(rig.RunUntilClosed(5000));
    ASSERT_TRUE(rig.RunUntilOnHook());
    // The ringing dial was cut short, then ATH hung up.
    EXPECT_EQ(rig.modem.abortedDials, 1);
    EXPECT_EQ(rig.modem.commands.back(), "ATH");
    EXPECT_EQ(rig.modem.lineFeeds, 0u);
    EXPECT_EQ(rig.peer.endBytes, 0);
    EXPECT_FALSE(rig.modem.OffHook());
}

TEST(ModemLink, DoubleCallDropsTheFirstCallAfter14sAndCallsAgain20sLater)
{
    ModemRig rig(true);
    rig.modem.outcomes = {Outcome::RingForever, Outcome::Connect};
    rig.Click(LinkAction::Acquisition);
    // Virtual time at the first call, used to time the drop.
    const platform::Millis proceeding = rig.clock.Now();
    EXPECT_EQ(rig.Info(), "Procédure de Double Appel en cours");
    EXPECT_EQ(LinkRecord.DoubleCallStage, 1);
    EXPECT_EQ(LinkRecord.LinkKind, LinkModem);
    // The first call of a double call never carries a login.
    EXPECT_EQ(rig.peer.logins, 0);

    ASSERT_TRUE(rig.RunUntil([&] { return rig.Info() == texts::kDoubleCallHangUp; }, 20'000));
    const platform::Millis dropped = rig.clock.Now();
    // The drop comes exactly 14 s after the first call.
    EXPECT_EQ(dropped - proceeding, 14'000);
    EXPECT_EQ(LinkRecord.DoubleCallStage, 2);
    EXPECT_EQ(rig.line.LineApp, 0u);

    // The Connexion procedure runs again: ATZ comes after the 2 s pause of
    // the opening.
    const std::size_t before = rig.modem.commands.size();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.modem.dialled.size() == 2; }, 30'000));
    EXPECT_EQ(rig.modem.abortedDials, 1);
    ASSERT_GT(rig.modem.commands.size(), before);
    // Searches only the commands sent after the drop, so the first call's ATZ is not matched.
    const auto atz = std::find(rig.modem.commands.begin() + static_cast<long>(before), rig.modem.commands.end(), "ATZ");
    ASSERT_NE(atz, rig.modem.commands.end());
    // commandTimes runs parallel to commands, so the same index gives the time of ATZ.
    const platform::Millis redial = rig.modem.commandTimes[static_cast<std::size_t>(atz - rig.modem.commands.begin())];
    EXPECT_GE(redial - dropped, 20'000 + 2000);
    // 20 s wait plus 2 s pause, with up to 30 ms (three 10 ms steps) of slack.
    EXPECT_LE(redial - dropped, 20'000 + 2000 + 30);

    // The second call is not dropped: the acquisition runs to its end.
    ASSERT_TRUE(rig.RunUntilClosed());
    EXPECT_EQ(ModemLinkCurrentImage(), ModemLinkAcquired(rig.peer));
    EXPECT_EQ(rig.peer.loginsAccepted, 1);
    EXPECT_EQ(rig.peer.endBytes, 1);
    // The stage goes back to 0 once the second call has ended.
    EXPECT_EQ(LinkRecord.DoubleCallStage, 0);
    ASSERT_TRUE(rig.RunUntilOnHook());
    EXPECT_EQ(rig.modem.escapes, 1);
    EXPECT_EQ(rig.modem.dialled.size(), 2u);
}

TEST(ModemLink, AFirstCallThatFailsBeforeTheDropEndsTheLinkAtTheTick)
{
    ModemRig rig(true);
    rig.modem.outcomes = {Outcome::Busy};
    // The busy answer comes after 3 s, well before the 14 s drop.
    rig.modem.answerDelay = 3000;
    rig.Click(LinkAction::Acquisition);
    EXPECT_EQ(LinkRecord.DoubleCallStage, 1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.engine->CallAlive == 0; }, 5000));
    // Until the tick, the progress line shows only the busy text.
    EXPECT_EQ(rig.Info(), texts::kCallBusy);
    ASSERT_TRUE(rig.RunUntilClosed(20'000));
    // At the tick the link ends, and the text gains the release steps and the end of
    // disconnection.
    EXPECT_EQ(rig.Info(), texts::kCallBusy + kSteps + " Déconnexion du système terminée");
    // The failed first call is not followed by a second dial.
    EXPECT_EQ(rig.modem.dialled.size(), 1u);
    EXPECT_EQ(rig.peer.endBytes, 0);
}

TEST(ModemLink, TheSupervisionEndsAnEngagedCall)
{
    ModemRig rig;
    rig.Click(LinkAction::Exploitation);
    ASSERT_TRUE(rig.RunUntilClosed());
    // Result 1 closes the dialog with the call still engaged, for the supervision to use.
    ASSERT_EQ(rig.ModalResult(), 1);
    EXPECT_EQ(LinkRecord.LinkKind, LinkModem);
    EXPECT_EQ(LinkRecord.Phase, PhaseEngaged);

    rig.engine->Disconnect(); // the supervision's stop
    EXPECT_TRUE(rig.Info().ends_with(texts::kModemReleased)) << rig.Info();
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    ASSERT_TRUE(rig.RunUntilOnHook());
    EXPECT_EQ(rig.peer.endBytes, 1);
    // A single ATH ends the engaged call after the end byte.
    EXPECT_EQ(rig.modem.hangups, 1);
}

TEST(ModemLink, OpeningFailures)
{
    const struct {
        const char* name;
        const char* list; // "" the fake modem's list
        int modemIndex;
        bool noLinkBox;
    } cases[] = {
        {"no modem listed", "# none\n", 0, true},
        {"chosen modem beyond the list", "", 3, false},
        {"no modem chosen", "", -1, false},
        {"device missing", "Absent;/nonexistent/ttyUSB9;9600\n", 0, false},
    };
    for (const auto& c : cases) {
        ModemRig rig;
        if (*c.list)
            rig.WriteModemList(c.list);
        SoftwareSettings.ModemIndex = c.modemIndex;
        rig.Click(LinkAction::Acquisition);
        // Only when no modem is listed does the Connexion procedure raise the warning box; the
        // other cases show the failure on the progress line.
        if (c.noLinkBox) {
            ASSERT_EQ(rig.warnings.size(), 1u) << c.name;
            EXPECT_TRUE(StartsWith(rig.warnings[0], "Sorbel Control|\t Communication impossible !")) << c.name;
            EXPECT_EQ(rig.ModalResult(), 2) << c.name;
        } else {
            EXPECT_TRUE(rig.warnings.empty()) << c.name;
            EXPECT_TRUE(StartsWith(rig.Info(), "Impossibilité d'ouvrir une connexion")) << c.name << rig.Info();
            ASSERT_TRUE(rig.RunUntilClosed(5000)) << c.name;
        }
        EXPECT_EQ(LinkRecord.LinkKind, LinkNone) << c.name;
        // Each opening fails before any AT command reaches the modem.
        EXPECT_TRUE(rig.modem.commands.empty()) << c.name;
        // No line handle is left held after a failed opening.
        EXPECT_EQ(rig.line.LineApp, 0u) << c.name;
    }
}

TEST(ModemLink, ANumberWithoutDigitsIsRefusedBeforeDialling)
{
    // An empty number has no digit to dial.
    ModemRig rig(false, "");
    rig.Click(LinkAction::Acquisition);
    // The refusal shows in the mode caption, and no command is sent.
    EXPECT_EQ(platform::AnsiToUtf8(rig.engine->Controls().ModeCaption), texts::kMakeCallRefused);
    ASSERT_TRUE(rig.RunUntilClosed(5000));
    EXPECT_TRUE(rig.modem.commands.empty());
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
}

} // namespace

namespace {

// A call's late notifications after the dialog has gone reach nothing of it.
TEST(ModemLink, TheLineForgetsTheDialogThatWent)
{
    ModemRig rig;
    rig.Click(LinkAction::Acquisition);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.peer.loginsAccepted == 1; }, 5000));
    rig.engine->Button1Click();
    ASSERT_TRUE(rig.RunUntilClosed(5000));
    // Destroys the engine, and the dialog with it, while the line still exists.
    rig.engine.reset();
    // Under the address sanitizer a report to the freed dialog would fail here.
    rig.line.LineCallback(0, platform::LINE_CALLSTATE, 0, platform::LINECALLSTATE_BUSY, 0, 0);
    rig.line.LineCallback(0, platform::LINE_REPLY, 0, 0, 0, 0);
    // Even after those notifications, the modem still goes back on hook.
    EXPECT_TRUE(rig.RunUntilOnHook());
}

} // namespace

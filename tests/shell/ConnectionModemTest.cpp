// The connection dialog over a telephone modem, opened from the main
// window's Connexion button: the fake AT modem on a pty carries the call to
// the test controller, on the virtual clock.
#include "ConnectionDialogRig.h"
#include "core/image/ValueFormat.h"
#include "core/link/ModemTexts.h"
#include "platform/sys/LineApi.h"
#include "testkit/FakeModem.h"

#include <fstream>

using namespace shelltest;
using shell::TForm_Lance_Comm;
using Outcome = testkit::FakeModem::Outcome;

namespace {

class ConnectionModem : public ConnectionDialogFixture {
protected:
    void SetUp() override
    {
        ConnectionDialogFixture::SetUp();
        peerBehindModem = true;
        modem = std::make_unique<testkit::FakeModem>();
        modem->ForwardTo(peer.OpenPty(), [this] { peer.Service(0); });
        const std::string list = dir.File("modems");
        std::ofstream(list) << "Modem RTC;" << modem->Path() << ";33600\n";
        platform::SetModemListPath(list);
        auto& s = core::SoftwareSettings;
        s.ModemIndex = 0;
        s.LinkChoice = 1;
        core::ParsePhoneNumber("0478123456").Write(s.PhoneNumber);
    }
    void TearDown() override
    {
        Run(1);
        ConnectionDialogFixture::TearDown();
        modem.reset();
        platform::SetModemListPath("");
    }
    // Until the modem is idle again (its hang-up goes on after the dialog).
    void RunUntilOnHook()
    {
        for (int i = 0; i < 3000 && platform::LineProviderBusy(); ++i)
            Run(10);
    }
    std::vector<platform::Millis> DialTimes() const
    {
        std::vector<platform::Millis> times;
        for (std::size_t i = 0; i < modem->commands.size(); ++i)
            if (modem->commands[i].rfind("ATD", 0) == 0)
                times.push_back(modem->commandTimes[i]);
        return times;
    }

    std::unique_ptr<testkit::FakeModem> modem;
};

std::vector<std::uint8_t> ConnectionModemAcquired(const testkit::ControllerPeer& peer)
{
    std::vector<std::uint8_t> expected(peer.image.begin(), peer.image.end());
    expected[64] = 0;
    return expected;
}

std::vector<std::uint8_t> ConnectionModemCurrentImage()
{
    return {core::ConfigurationImage, core::ConfigurationImage + core::kImageSize};
}

} // namespace

TEST_F(ConnectionModem, AnAcquisitionThroughACall)
{
    Connect(&TForm_Lance_Comm::acqu);
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(modem->dialled, std::vector<std::string>{"0478123456"});
    EXPECT_TRUE(Showed("Connexion distante via MODEM en cours")) << ::testing::PrintToString(infoTexts);
    EXPECT_TRUE(ShowedStart("Acquisition terminée"));
    EXPECT_EQ(ConnectionModemCurrentImage(), ConnectionModemAcquired(peer));
    EXPECT_EQ(peer.loginsAccepted, 1);
    EXPECT_EQ(peer.endBytes, 1);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Pas connecté au système");
    RunUntilOnHook();
    EXPECT_EQ(modem->hangups, 1);
    EXPECT_FALSE(modem->OffHook());
}

TEST_F(ConnectionModem, ABusyLine)
{
    modem->outcomes = {Outcome::Busy};
    boxes.Answer(IDOK); // the link ended: "Communication impossible"
    // What the dialog says when that box comes.
    std::string infoAtBox;
    platform::TMessageBoxResponder answer;
    answer = platform::SetMessageBoxResponder([&](const platform::TMessageBoxRequest& r) {
        if (shell::Form_Lance_Comm)
            infoAtBox = AnsiToUtf8(shell::Form_Lance_Comm->Info_comm->Caption());
        return answer(r);
    });
    Connect(&TForm_Lance_Comm::acqu);
    platform::SetMessageBoxResponder(std::move(answer));
    EXPECT_EQ(infoAtBox, " Ligne occupée, Libération du Modem  Déconnexion du système en cours");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(AnsiToUtf8(boxes.Last().Caption), "Sorbel Control");
    EXPECT_EQ(peer.BytesReceived(), 0u);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    RunUntilOnHook();
    EXPECT_FALSE(modem->OffHook());
}

// The double call: the first call is dropped 14 s after it proceeds, the
// number is called again 20 s after the drop (and the pause of the opening),
// and the second call carries the acquisition.
TEST_F(ConnectionModem, TheDoubleCall)
{
    core::SoftwareSettings.DoubleCall = 1;
    modem->outcomes = {Outcome::RingForever, Outcome::Connect};
    platform::Millis proceeding = 0;
    ClickWhenShown([&] {
        TForm_Lance_Comm* d = shell::Form_Lance_Comm;
        EXPECT_TRUE(d->Double_appel->Checked());
        EXPECT_TRUE(d->Label4->Visible());
        d->Connex_code->SetText("42719");
        d->acqu->SetChecked(true);
        d->Connexion->Click();
        proceeding = platform::Clock::Now();
        EXPECT_EQ(AnsiToUtf8(d->Info_comm->Caption()), "Procédure de Double Appel en cours");
    });
    main->ConnexionClick(nullptr);

    const std::vector<platform::Millis> dials = DialTimes();
    ASSERT_EQ(dials.size(), 2u);
    const auto drop = std::find(infoTexts.begin(), infoTexts.end(), core::texts::kDoubleCallHangUp);
    ASSERT_NE(drop, infoTexts.end()) << ::testing::PrintToString(infoTexts);
    const platform::Millis dropped = infoTimes[static_cast<std::size_t>(drop - infoTexts.begin())];
    EXPECT_NEAR(static_cast<double>(dropped - proceeding), 14'000.0, 2.0);
    EXPECT_GE(dials[1] - dropped, 20'000 + 2000);
    EXPECT_LE(dials[1] - dropped, 20'000 + 2000 + 50);
    EXPECT_EQ(modem->abortedDials, 1);
    EXPECT_EQ(ConnectionModemCurrentImage(), ConnectionModemAcquired(peer));
    EXPECT_EQ(peer.loginsAccepted, 1);
    EXPECT_EQ(core::LinkRecord.DoubleCallStage, 0);
}

// An engagement over a call keeps the dialog, hidden, for the call's end;
// the supervision's stop ends the call through it and frees it.
TEST_F(ConnectionModem, AnEngagedCallIsEndedThroughTheKeptDialog)
{
    Connect(&TForm_Lance_Comm::exploit);
    ASSERT_EQ(main->Connexion->Tag(), 1);
    ASSERT_NE(shell::Form_Lance_Comm, nullptr);
    EXPECT_FALSE(shell::Form_Lance_Comm->Visible());
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkModem);
    EXPECT_EQ(core::LinkRecord.ModemCall, 32);
    EXPECT_EQ(core::LinkRecord.DialogActive, 0);
    EXPECT_TRUE(supervision::Form_Exploitation->Engine->Polling());
    Run(1000);

    boxes.Answer(IDYES);
    main->ConnexionClick(nullptr);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Arrêt manuel de la communication");
    Run(2500);
    EXPECT_EQ(shell::Form_Lance_Comm, nullptr);
    EXPECT_EQ(core::LinkRecord.LinkKind, core::LinkNone);
    EXPECT_EQ(peer.endBytes, 1);
    EXPECT_EQ(AnsiToUtf8(CommunicationPanel()), "Déconnexion du système terminée");
    RunUntilOnHook();
    EXPECT_EQ(modem->hangups, 1);
    EXPECT_FALSE(modem->OffHook());
}

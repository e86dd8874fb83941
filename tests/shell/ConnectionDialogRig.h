#pragma once
// The main window facing the test controller over a pty pair or TCP
// loopback, through the connection dialog it opens, on virtual time. Inside
// the dialog's modal loop a 1 ms timer lets the line settle before time moves
// on: the peer gets what the program sent and answers, and its answer is
// readable at the program's end. The texts the dialog's progress line
// showed are kept in order.
#include "ModalSteps.h"
#include "ShellFixture.h"
#include "core/files/SoftwareSettings.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/UdpDiscovery.h"
#include "shell/LanceComm.h"
#include "testkit/ControllerPeer.h"
#include "testkit/LineWait.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace shelltest {

enum class Line { Pty, Tcp };

inline std::string LineName(Line line)
{
    return line == Line::Pty ? "Pty" : "Tcp";
}

constexpr std::array<std::uint8_t, 3> kPeerCode{0x04, 0x27, 0x19}; // "42719"
constexpr int kComPort = 4;

// Back to the program-start state of the link.
inline void ResetLink()
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    core::SentByteCount = 0;
    core::EndSendFailures = 0;
    core::AcquisitionDone = 0;
    core::EnrolmentDone = 0;
    core::ResetSupervisionRecord();
}

class ConnectionDialogFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        // Nobody answers there, and our side takes any free port.
        platform::SetDiscoveryTarget({"127.0.0.1", 9, 0});
        ResetLink();
        ShellFixture::SetUp();
        // The peer answers in Settle, in this thread, and nobody answers the
        // discovery: a wait of the program can only see what came before it,
        // and needs no real moment for a peer (PeersOnThreads gives it back).
        platform::Clock::SetAnswerGrace(0);
        for (std::size_t i = 0; i < peer.image.size(); ++i)
            peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
        const char firmware[] = "V2.41 test";
        std::copy(std::begin(firmware), std::end(firmware), peer.image.begin());
        // The line settles every millisecond of the clock: a timer of the
        // clock itself, as a window timer would keep 10 ms.
        settle_ = platform::Timers::Start(1, [this] { Settle(); });
    }
    void TearDown() override
    {
        platform::Timers::Stop(settle_);
        delete shell::Form_Lance_Comm;
        ShellFixture::TearDown();
        ResetLink();
        platform::SetComDevice(kComPort, "");
        platform::SetDiscoveryTarget({"", 0, 0});
        core::CurrentRights = {};
        core::FactoryCodeInForce = 0;
    }

    void UseLine(Line line, int comPort = kComPort)
    {
        auto& s = core::SoftwareSettings;
        if (line == Line::Pty) {
            platform::SetComDevice(comPort, peer.OpenPty());
            s.LinkChoice = 0;
            s.SerialPort = static_cast<std::uint8_t>(comPort);
        } else {
            s.LinkChoice = 2;
            s.SetHostText("127.0.0.1");
            s.TcpPort = peer.ListenTcp();
        }
    }

    // For peers that answer from threads of their own (discovery responders,
    // camera servers, the peer's RunOnThread): each wait of the program on a
    // descriptor gives them a real moment to answer.
    void PeersOnThreads() { platform::Clock::SetAnswerGrace(platform::Clock::kVirtualAnswerGrace); }

    // Opens the dialog from the Connexion button; inside it types the code,
    // picks the action's radio and clicks Connexion.
    void Connect(platform::TRadioButton* shell::TForm_Lance_Comm::*action, const char* code = "42719")
    {
        ClickWhenShown([this, action, code] {
            shell::TForm_Lance_Comm* d = shell::Form_Lance_Comm;
            d->Connex_code->SetText(code);
            (d->*action)->SetChecked(true);
            peer.expectWrites = action == &shell::TForm_Lance_Comm::trans;
            d->Connexion->Click();
        });
        main->ConnexionClick(nullptr);
    }

    // Runs a step once the dialog is up and the network search that its
    // showing starts (TCP/IP chosen) is over.
    void ClickWhenShown(std::function<void()> step)
    {
        steps.Add([this, step] {
            const core::ConnectionEngine& engine = shell::Form_Lance_Comm->Engine();
            if (core::LinkRecord.DialogActive && !engine.Waiting() && !engine.Searching())
                step();
            else
                ClickWhenShown(step);
        });
    }

    // Writes a picture of the dialog once the condition holds (galleries).
    void RenderWhen(std::function<bool()> ready, const std::string& name);

    // Closes the dialog by its close box once the condition holds.
    void CloseWhen(std::function<bool()> ready)
    {
        steps.Add([this, ready] {
            if (!shell::Form_Lance_Comm)
                return;
            if (ready())
                shell::Form_Lance_Comm->Close();
            else
                CloseWhen(ready);
        });
    }

    // Lets virtual time run with the line settled.
    void Run(platform::Millis ms)
    {
        const platform::Millis end = platform::Clock::Now() + ms;
        while (platform::Clock::Now() < end)
            Application->HandleMessage();
    }

    AnsiString CommunicationPanel() const { return main->StatusBar->Panels()->Items(2)->Text(); }
    bool Showed(const char* utf8) const
    {
        return std::find(infoTexts.begin(), infoTexts.end(), std::string(utf8)) != infoTexts.end();
    }
    bool ShowedStart(const char* utf8) const
    {
        return std::any_of(infoTexts.begin(), infoTexts.end(),
                           [&](const std::string& t) { return t.rfind(utf8, 0) == 0; });
    }

    ModalSteps steps;
    testkit::ControllerPeer peer{kPeerCode};
    std::vector<std::string> infoTexts;
    std::vector<platform::Millis> infoTimes; // when each text was first seen
    bool peerOnThread = false;               // the peer runs RunOnThread
    bool peerBehindModem = false;            // the fake modem relays the line on its own timer

private:
    void Settle()
    {
        if (shell::Form_Lance_Comm) {
            const std::string info = AnsiToUtf8(shell::Form_Lance_Comm->Info_comm->Caption());
            if (infoTexts.empty() || infoTexts.back() != info) {
                infoTexts.push_back(info);
                infoTimes.push_back(platform::Clock::Now());
            }
        }
        if (peerBehindModem)
            return;
        const std::uint32_t sent = core::SentByteCount;
        const std::uint32_t delta = sent >= lastSent_ ? sent - lastSent_ : sent;
        lastSent_ = sent;
        if (peerOnThread) {
            // The peer answers by itself: time waits until it has read what
            // the program wrote and, when it answered, until the answer is
            // readable (one write on loopback, readable whole at once).
            peerTarget_ += delta;
            const int fd = core::LinkDescriptor();
            if (delta && fd >= 0 && peer.AwaitHandled(peerTarget_, 1000) && peer.Writes() != lastWrites_) {
                pollfd p{fd, POLLIN, 0};
                ::poll(&p, 1, 1000);
            }
            lastWrites_ = peer.Writes();
            return;
        }
        peerTarget_ = std::max(peerTarget_ + delta, peer.BytesReceived());
        // What the program has not read yet, and what the peer adds to it:
        // the next step starts once all of it is readable.
        const int fd = core::LinkDescriptor();
        const std::size_t unread = testkit::PendingBytes(fd);
        const std::uint64_t sentBefore = peer.BytesSent();
        peer.Service(delta ? 1000 : 0, peerTarget_);
        peerTarget_ = std::max(peerTarget_, peer.BytesReceived());
        peer.TakeWrote();
        if (fd >= 0 && peer.BytesSent() > sentBefore)
            testkit::AwaitPendingBytes(fd, unread + std::size_t(peer.BytesSent() - sentBefore));
    }

    platform::TimerHandle settle_ = 0;
    std::uint32_t lastSent_ = 0;
    std::size_t peerTarget_ = 0;
    std::uint64_t lastWrites_ = 0;
};

} // namespace shelltest

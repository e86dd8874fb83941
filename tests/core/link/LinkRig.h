#pragma once
// A connection engine on virtual time facing the test controller over a pty
// pair or TCP loopback. Between two 10 ms steps of virtual time the rig lets
// the line settle: the peer gets what the engine sent and answers, and its
// answer is readable at the engine's end before time moves on.

#include "core/files/ConfigurationFile.h"
#include "core/files/SoftwareSettings.h"
#include "core/link/ConnectionEngine.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "platform/sys/SerialPort.h"
#include "testkit/ControllerPeer.h"
#include "testkit/LineWait.h"
#include "testkit/VirtualClock.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>

namespace linktest {

enum class Line { Pty, Tcp };

inline std::string LineName(Line line)
{
    return line == Line::Pty ? "Pty" : "Tcp";
}

constexpr std::array<std::uint8_t, 3> kCode{0x04, 0x27, 0x19}; // "42719"
constexpr int kComPort = 4;

// The user's click on the radio button of an action.
inline void ChooseAction(core::ConnectionEngine& engine, core::LinkAction action)
{
    if (action == core::LinkAction::Exploitation)
        engine.exploitClick();
    else if (action == core::LinkAction::Acquisition)
        engine.acquClick();
    else
        engine.transClick();
}

// Back to the program-start state of the link record.
inline void ResetLinkRecord()
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    core::SentByteCount = 0;
    core::EndSendFailures = 0;
    core::AcquisitionDone = 0;
    core::EnrolmentDone = 0;
    core::Untitled = 0;
    core::SoftwareSettings = {};
}

struct RecordingView : core::ConnectionDialogView {
    std::vector<int> results;
    // Every text the progress line showed, in order (UTF-8).
    std::vector<std::string> infoTexts;
    const core::ConnectionEngine* engine = nullptr;
    void CloseModal(int result) override { results.push_back(result); }
    void ControlsChanged() override
    {
        if (!engine)
            return;
        const std::string info = platform::AnsiToUtf8(engine->Controls().InfoComm);
        if (infoTexts.empty() || infoTexts.back() != info)
            infoTexts.push_back(info);
    }
    bool Showed(const char* utf8) const
    {
        return std::find(infoTexts.begin(), infoTexts.end(), std::string(utf8)) != infoTexts.end();
    }
};

class LinkRig {
public:
    explicit LinkRig(Line line, std::function<void(core::ConnectionParameters&)> adjust = {}, bool virtualTime = true)
    {
        if (virtualTime) {
            clock.emplace();
            // The peer answers in Settle, in this thread, and nobody answers
            // the discovery: a wait of the program can see only what came before.
            platform::Clock::SetAnswerGrace(0);
        }
        ResetLinkRecord();
        for (std::size_t i = 0; i < peer.image.size(); ++i)
            peer.image[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
        core::ConnectionParameters p;
        p.Discovery = {"127.0.0.1", 9, 0}; // nobody answers there
        if (line == Line::Pty) {
            platform::SetComDevice(kComPort, peer.OpenPty());
            p.LinkChoice = 0;
            p.SerialPort = kComPort;
        } else {
            p.LinkChoice = 2;
            p.Host = "127.0.0.1";
            p.TcpPort = peer.ListenTcp();
        }
        if (adjust)
            adjust(p);
        core::LinkCallouts c;
        c.SetStatusPanel2 = [this](const platform::AnsiString& t) { statusPanel.push_back(t); };
        c.ShowWarning = [this](const platform::AnsiString& caption, const platform::AnsiString& text) {
            warnings.push_back(caption + "|" + text);
        };
        c.LoadDefaultRights = [this] { calls.push_back("LoadDefaultRights"); };
        c.ApplyUserRights = [this] { calls.push_back("ApplyUserRights"); };
        c.UpdateMainCaption = [this] { calls.push_back("UpdateMainCaption"); };
        c.CloseOpenForm = [this] { calls.push_back("CloseOpenForm"); };
        c.MayTransmit = [] { return true; };
        engine = std::make_unique<core::ConnectionEngine>(p, c, &view);
        view.engine = engine.get();
        engine->FormCreate();
        engine->FormActivate();
        engine->Connex_codeChange("42719");
    }

    ~LinkRig()
    {
        engine.reset();
        ResetLinkRecord();
        platform::SetComDevice(kComPort, "");
    }

    void Click(core::LinkAction action)
    {
        ChooseAction(*engine, action);
        peer.expectWrites = action == core::LinkAction::Transmission;
        lastSent_ = 0;
        peerTarget_ = peer.BytesReceived();
        engine->VWKButton1Click();
        Settle();
    }

    void Settle()
    {
        const std::uint32_t sent = core::SentByteCount;
        const std::uint32_t delta = sent >= lastSent_ ? sent - lastSent_ : sent;
        lastSent_ = sent;
        peerTarget_ += delta;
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

    void Step()
    {
        Settle();
        clock->Advance(10);
    }

    bool RunUntil(const std::function<bool()>& done, platform::Millis maxMs)
    {
        for (platform::Millis t = 0; t < maxMs && !done(); t += 10)
            Step();
        return done();
    }

    bool Closed() const { return !view.results.empty(); }
    bool RunUntilClosed(platform::Millis maxMs = 120'000)
    {
        return RunUntil([this] { return Closed(); }, maxMs);
    }
    int ModalResult() const { return view.results.empty() ? 0 : view.results.back(); }
    std::string Info() const { return platform::AnsiToUtf8(engine->Controls().InfoComm); }

    std::optional<testkit::VirtualClock> clock;
    testkit::ControllerPeer peer{kCode};
    RecordingView view;
    std::vector<platform::AnsiString> statusPanel;
    std::vector<platform::AnsiString> warnings;
    std::vector<std::string> calls;
    std::unique_ptr<core::ConnectionEngine> engine;

private:
    std::uint32_t lastSent_ = 0;
    std::size_t peerTarget_ = 0;
};

} // namespace linktest

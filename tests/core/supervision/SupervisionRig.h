#pragma once
// A supervision engine on virtual time facing the test controller over a
// pty pair (a serial line, or a modem call's stream) or TCP loopback, with
// the link engaged as the connection dialog leaves it. Between two 10 ms
// steps of virtual time the line settles: the peer gets what was sent and
// answers, and its answer is readable before time moves on.

#include "core/image/ConfigurationImage.h"
#include "core/link/FrameLayer.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/session/ShellState.h"
#include "core/supervision/SupervisionEngine.h"
#include "core/supervision/SupervisionRecord.h"
#include "platform/sys/SerialPort.h"
#include "platform/sys/TcpSocket.h"
#include "testkit/ControllerPeer.h"
#include "testkit/TempDir.h"
#include "testkit/VirtualClock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>

namespace suptest {

enum class Line { Pty, Tcp, Modem };

inline std::string LineName(Line line)
{
    return line == Line::Pty ? "Pty" : line == Line::Tcp ? "Tcp" : "Modem";
}

constexpr std::array<std::uint8_t, 3> kCode{0x04, 0x27, 0x19};

// Back to the program-start state of the link and the supervision.
inline void ResetAll()
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    core::ResetSupervisionRecord();
    core::SentByteCount = 0;
    core::EnrolmentDone = 0;
    core::DisplayMode = 0;
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    std::memset(core::DisplayNames, 0, core::kDisplayNamesSize);
}

struct FakeDisplay : core::SupervisionDisplay {
    int tab = 0;
    std::vector<core::StatusDecoder> decoders;
    std::vector<int> scenarios;
    int clockChanges = 0;
    int ActiveTab() const override { return tab; }
    void RunDecoder(core::StatusDecoder d) override { decoders.push_back(d); }
    void ShowScenario(int entry) override { scenarios.push_back(entry); }
    void ClockChanged() override { ++clockChanges; }
};

struct FakePhotos : core::PhotoScreenFeed {
    std::vector<core::ScreenFeed> feeds;
    std::vector<std::string> notes;
    void Feed(core::ScreenFeed f) override { feeds.push_back(f); }
    void Notify(int kind, int relation, const platform::AnsiString& text, int value) override
    {
        notes.push_back(std::to_string(kind) + "/" + std::to_string(relation) + "/" + text + "/" +
                        std::to_string(value));
    }
};

struct FakeArchitecture : core::ArchitectureScreens {
    std::vector<int> kinds;
    void RefreshByStatusKind(int kind) override { kinds.push_back(kind); }
};

class SupervisionRig {
public:
    explicit SupervisionRig(Line line, bool peerOnThread = false) : threaded_(peerOnThread)
    {
        ResetAll();
        for (int p = 0; p < 5; ++p)
            for (int i = 0; i < 32; ++i)
                peer.pages[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(p * 40 + i * 3 + 1);
        auto& r = core::LinkRecord;
        if (line == Line::Tcp) {
            const std::uint16_t port = peer.ListenTcp();
            std::uint32_t address = 0;
            platform::ResolveIPv4("127.0.0.1", address);
            core::LinkSocket = platform::TcpConnect(address, port);
            r.LinkKind = core::LinkTcp;
        } else {
            r.PortHandle = platform::OpenSerialDevice(peer.OpenPty());
            platform::ConfigureSerialPort(r.PortHandle);
            r.LinkKind = line == Line::Modem ? core::LinkModem : core::LinkSerial;
            r.ModemCall = line == Line::Modem ? 32 : 0;
        }
        r.Phase = core::PhaseEngaged;
        r.ExploitationChosen = 1;
        core::SupervisionCallouts c;
        c.SetStatusPanel2 = [this](const platform::AnsiString& t) { panel2.push_back(platform::AnsiToUtf8(t)); };
        c.SetMessagePanel = [this](const platform::AnsiString& t) { messages.push_back(platform::AnsiToUtf8(t)); };
        c.SetInfoLine = [this](const platform::AnsiString& t) { infoLines.push_back(platform::AnsiToUtf8(t)); };
        c.SetConnexionGlyph = [this](const char* g) { glyph = g; };
        c.EndModemCall = [this] { ++modemCallsEnded; };
        c.FreeModemDialog = [this] { ++modemDialogsFreed; };
        engine = std::make_unique<core::SupervisionEngine>(c);
        engine->Sinks = {&display, &photos, &architecture};
        engine->Memory.RecordFilePath = dir.File("record.evt");
    }

    ~SupervisionRig()
    {
        peer.StopThread();
        engine.reset();
        ResetAll();
    }

    // The engagement request as the connection dialog sends it, its reply
    // left in the receive area, then the engine takes the link over.
    void Engage()
    {
        core::SendShortFrame(0x41, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!core::ReplyComplete() && std::chrono::steady_clock::now() < deadline) {
            peer.Service(2);
            core::ReceiveIntoArea();
        }
        // The program has read that reply: the first step must not wait
        // for it on the program's side.
        peer.TakeWrote();
        lastWrites_ = peer.Writes();
        if (threaded_)
            peer.RunOnThread();
        engine->StartPolling();
    }

    // Each wait ends when what it waits for happens: the peer has read the
    // frames the program wrote, and its answer is readable on the program's
    // side. The limits only end a wait that a broken line would leave open.
    void Settle()
    {
        const std::uint32_t sent = core::SentByteCount;
        const std::uint32_t delta = sent >= lastSent_ ? sent - lastSent_ : sent;
        lastSent_ = sent;
        peerTarget_ += delta;
        const std::size_t before = peer.requests.size();
        bool answered = false;
        if (threaded_) {
            answered = delta && peer.AwaitHandled(peerTarget_, kLineLimitMs) && peer.Writes() != lastWrites_;
            lastWrites_ = peer.Writes();
        } else {
            // Bytes written to a pty or a loopback socket are readable at
            // once on the other side: a single byte outside a frame (a
            // refusal) is read here too.
            // Nothing sent reaches the peer once the program closed its side.
            peer.Service(delta && core::LinkDescriptor() >= 0 ? kLineLimitMs : 0, peerTarget_);
            peerTarget_ = std::max(peerTarget_, peer.BytesReceived());
            answered = peer.TakeWrote();
        }
        if (answered) {
            const int fd = core::LinkDescriptor();
            if (fd >= 0) {
                pollfd p{fd, POLLIN, 0};
                ::poll(&p, 1, kLineLimitMs);
            }
        }
        if (!threaded_)
            for (std::size_t i = before; i < peer.requests.size(); ++i)
                requestTimes.push_back(clock.Now());
    }

    void Step()
    {
        Settle();
        clock.Advance(10);
    }

    void Run(platform::Millis ms)
    {
        for (platform::Millis t = 0; t < ms; t += 10)
            Step();
    }

    bool RunUntil(const std::function<bool()>& done, platform::Millis maxMs)
    {
        for (platform::Millis t = 0; t < maxMs && !done(); t += 10)
            Step();
        return done();
    }

    // Runs until the peer has received n supervision requests in all.
    bool RunRequests(std::size_t n, platform::Millis maxMs = 30'000)
    {
        return RunUntil([&] { return peer.requests.size() >= n; }, maxMs);
    }

    bool LinkClosed() const { return core::LinkRecord.LinkKind == core::LinkNone; }

    testkit::VirtualClock clock;
    testkit::TempDir dir;
    testkit::ControllerPeer peer{kCode};
    FakeDisplay display;
    FakePhotos photos;
    FakeArchitecture architecture;
    std::vector<std::string> panel2, messages, infoLines;
    std::string glyph;
    int modemCallsEnded = 0, modemDialogsFreed = 0;
    std::vector<platform::Millis> requestTimes;
    std::unique_ptr<core::SupervisionEngine> engine;

private:
    static constexpr int kLineLimitMs = 1000;
    bool threaded_;
    std::uint32_t lastSent_ = 0;
    std::size_t peerTarget_ = 0;
    std::uint64_t lastWrites_ = 0;
};

using Bytes = std::vector<std::uint8_t>;
inline const Bytes kPoll{0x41, 0x04, 0x00, 0x45};

// A frame as the program builds it: command 0x41, its length, the bytes, the sum.
inline std::vector<std::uint8_t> Frame(std::vector<std::uint8_t> bytes)
{
    bytes.insert(bytes.begin(), {0x41, static_cast<std::uint8_t>(bytes.size() + 3)});
    std::uint8_t sum = 0;
    for (std::uint8_t b : bytes)
        sum = static_cast<std::uint8_t>(sum + b);
    bytes.push_back(sum);
    return bytes;
}

} // namespace suptest

// Link replies: what the controller sends, fed to the frame layer and to the
// connection engine's login, acquisition, transmission and engagement
// handlers (with the search for answers behind stray bytes), over TCP (a
// loopback connection) or over a descriptor line (a modem's data stream, or
// a serial line, where bytes that come before a frame could have crossed it
// are told apart). The engine runs on virtual time, so its reading, retry,
// time-out and end timers fire as the input moves time on.
//
// Input: a first byte choosing the action (bits 0-1), the descriptor line
// (bit 2; else TCP), the double call (bit 3) and, for the descriptor line, a
// serial line (bit 4; else a modem's stream); then operations:
//   xxxxxx00 len bytes...  the bytes arrive, then 10 ms pass
//   xxxxxx01               the controller answers the last frame as it should
//   nnnnnn10               (n + 1) * 100 ms pass
//   xxxxxx11               the user presses Connexion (x even) or Déconnexion
#include "core/files/ConfigurationFile.h"
#include "core/files/SoftwareSettings.h"
#include "core/link/ConnectionEngine.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Clock.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using core::LinkRecord;

// The listening end of the TCP line, made once.
int listener()
{
    static int fd = [] {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 4) != 0)
            std::abort();
        return s;
    }();
    return fd;
}

int listenerPort()
{
    sockaddr_in a{};
    socklen_t n = sizeof a;
    ::getsockname(listener(), reinterpret_cast<sockaddr*>(&a), &n);
    return ntohs(a.sin_port);
}

// A modem whose call is always answered: its data stream is one end of a
// socket pair, the controller's end the other.
class PairModem : public core::ModemLink {
public:
    int peer = -1;
    bool serial = false; // the pair stands for a serial line instead
    bool OpenModemLine(core::ConnectionEngine&) override
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return false;
        LinkRecord.PortHandle = fds[0];
        LinkRecord.LinkKind = serial ? core::LinkSerial : core::LinkModem;
        closePeer();
        peer = fds[1];
        return true;
    }
    int DialModem(core::ConnectionEngine&) override { return 1; }
    void EndCall(core::ConnectionEngine& engine, bool) override { engine.CallAbandoned = 1; }
    void DoubleCallTick(core::ConnectionEngine&) override {}
    void DialogGone(core::ConnectionEngine&) override {}
    void closePeer()
    {
        if (peer >= 0)
            ::close(peer);
        peer = -1;
    }
    ~PairModem() override { closePeer(); }
};

// The controller's end of the line: takes what the engine sent, keeps its
// last frame, and sends replies.
struct Controller {
    PairModem* modem = nullptr;
    int tcp = -1;
    std::vector<std::uint8_t> lastFrame;

    int fd() const { return modem && modem->peer >= 0 ? modem->peer : tcp; }
    void acceptTcp()
    {
        if (tcp >= 0)
            ::close(tcp);
        tcp = ::accept4(listener(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    }
    void take()
    {
        std::uint8_t buffer[4096];
        ssize_t n;
        std::vector<std::uint8_t> got;
        while (fd() >= 0 && (n = ::recv(fd(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            got.insert(got.end(), buffer, buffer + n);
        // The frames follow one another; the last whole one is what to answer.
        for (std::size_t i = 0; i + 2 < got.size() && got[i + 1] >= 3 && i + got[i + 1] <= got.size(); i += got[i + 1])
            lastFrame.assign(got.begin() + static_cast<long>(i), got.begin() + static_cast<long>(i + got[i + 1]));
    }
    void send(const std::uint8_t* data, std::size_t n)
    {
        if (fd() >= 0 && n)
            (void)!::send(fd(), data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // The answer a sound controller gives to the last frame.
    void answer()
    {
        std::vector<std::uint8_t> reply;
        const std::uint8_t command = lastFrame.empty() ? 0 : lastFrame[0];
        if (LinkRecord.LoginPending || LinkRecord.Phase == core::PhaseTransmission) {
            reply = {core::ConnectionEngine::LoginOk};
        } else if (command == core::ConnectionEngine::CmdImageLow || command == core::ConnectionEngine::CmdImageHigh) {
            reply = {static_cast<std::uint8_t>(command | 0x80), 36,
                     lastFrame.size() > 2 ? lastFrame[2] : std::uint8_t{0}};
            for (int i = 0; i < 32; ++i)
                reply.push_back(static_cast<std::uint8_t>(i * 7 + reply[2]));
        } else {
            reply = {core::ConnectionEngine::ReplyEngage, 3};
        }
        if (reply.size() > 1) {
            std::uint8_t sum = 0;
            for (std::uint8_t b : reply)
                sum = static_cast<std::uint8_t>(sum + b);
            reply.push_back(sum);
        }
        send(reply.data(), reply.size());
    }
    ~Controller()
    {
        if (tcp >= 0)
            ::close(tcp);
    }
};

void resetLink()
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&LinkRecord);
    std::construct_at(&LinkRecord);
    core::SentByteCount = 0;
    core::EndSendFailures = 0;
    core::AcquisitionDone = 0;
    core::EnrolmentDone = 0;
    core::Untitled = 0;
    core::SoftwareSettings = {};
    platform::Timers::Clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::Clock::UseVirtual(1'700'000'000'000LL);
    listener();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t setup = in.Byte();
    resetLink();
    {
        PairModem modem;
        Controller controller;
        core::ConnectionParameters p;
        p.LinkChoice = (setup & 4) ? 1 : 2;
        p.Host = "127.0.0.1";
        p.TcpPort = listenerPort();
        p.DoubleCall = setup & 8;
        p.Discovery.address = "-"; // no discovery on the network
        if (p.LinkChoice == 1)
            controller.modem = &modem;
        modem.serial = setup & 16;
        core::ConnectionEngine engine(p, {}, nullptr, &modem);
        engine.FormCreate();
        engine.FormActivate();
        engine.Connex_codeChange("42719");
        const auto connect = [&](std::uint8_t action) {
            switch (action % 3) {
            case 0: engine.exploitClick(); break;
            case 1: engine.acquClick(); break;
            default: engine.transClick(); break;
            }
            engine.VWKButton1Click();
            if (p.LinkChoice == 2)
                controller.acceptTcp();
            controller.take();
        };
        connect(setup);
        while (!in.Empty()) {
            const std::uint8_t op = in.Byte();
            switch (op & 3) {
            case 0: {
                std::size_t n = in.Byte();
                const std::uint8_t* bytes = in.Take(n);
                controller.send(bytes, n);
                platform::Clock::Advance(10);
                break;
            }
            case 1:
                controller.answer();
                platform::Clock::Advance(10);
                break;
            case 2: platform::Clock::Advance((op >> 2) * 100 + 100); break;
            default:
                if (op & 4)
                    engine.Button1Click();
                else
                    connect(static_cast<std::uint8_t>(op >> 3));
                break;
            }
            controller.take();
        }
        engine.Disconnect();
    }
    resetLink();
    for (int left; (left = ::accept4(listener(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        ::close(left);
    return 0;
}

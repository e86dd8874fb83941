// Supervision replies: what the controller sends once real-time operation is
// engaged, fed to the supervision engine's reading, reply checks, status
// pages, learning results, memory records and live events, over a
// descriptor line on virtual time, so that its reading, resend, time-out and
// end timers fire as the input moves time on.
//
// Input: a first byte choosing the line (bit 0: a modem call) and the
// display mode (bits 1-2: 0, 8, 9, 10), then the engagement reply (a length
// byte and that many bytes), then operations:
//   xxxxxx00 len bytes...  the bytes arrive, then 10 ms pass
//   nnnnnn01               the operator posts request n (commands, learning,
//                          memory read, acknowledgements, cancel)
//   nnnnnn10               (n + 1) * 100 ms pass
//   xxxxxx11               the link is engaged again when it has ended
#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/link/LinkTransport.h"
#include "core/session/ShellState.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionEngine.h"
#include "core/supervision/SupervisionRecord.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using core::LinkRecord;

struct Line {
    int controller = -1;
    void open(bool modem)
    {
        close();
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return;
        LinkRecord.PortHandle = fds[0];
        LinkRecord.LinkKind = modem ? core::LinkModem : core::LinkSerial;
        LinkRecord.ModemCall = modem ? 32 : 0;
        LinkRecord.Phase = core::PhaseEngaged;
        controller = fds[1];
    }
    void send(const std::uint8_t* data, std::size_t n)
    {
        if (controller >= 0 && n)
            (void)!::send(controller, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    void drain()
    {
        std::uint8_t buffer[4096];
        while (controller >= 0 && ::recv(controller, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
    }
    void close()
    {
        if (controller >= 0)
            ::close(controller);
        controller = -1;
    }
    ~Line() { close(); }
};

void resetAll()
{
    core::ClosePortHandle();
    core::CloseLinkSocket();
    std::destroy_at(&LinkRecord);
    std::construct_at(&LinkRecord);
    core::ResetSupervisionRecord();
    core::EnrolmentDone = 0;
    platform::Timers::Clear();
}

void post(core::SupervisionEngine& engine, int n)
{
    auto& memory = engine.Memory;
    switch (n % 12) {
    case 0: core::PostOutputState(n % 48 + 1, n % 4 + 1); break;
    case 1: core::PostGroupToggle(n % 8 + 1); break;
    case 2: core::PostSeason(n % 3 + 1); break;
    case 3: core::PostClockSetting(); break;
    case 4: core::PostLearningRequest(n % 6 + 1, n); break;
    case 5:
        memory.Controls.Alarmes = n & 16;
        memory.Controls.Evenements = n & 32;
        memory.Button_lect_evtClick(); // a second click cancels
        break;
    case 6:
        memory.Controls.Ack = core::AckChoice::WithErase;
        memory.Button_acquitClick();
        break;
    case 7:
        memory.Controls.Ack = core::AckChoice::WithoutErase;
        memory.Button_acquitClick();
        break;
    case 8:
        memory.Controls.Ack = core::AckChoice::EraseEvents;
        memory.Button_acquitClick();
        break;
    case 9: memory.Controls.AutoRefresh = !memory.Controls.AutoRefresh; break;
    case 10: core::Supervision.LearningForms = static_cast<std::uint8_t>(n); break;
    default: core::Supervision.RequestByte |= core::RequestManualStop; break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::Clock::UseVirtual(1'700'000'000'000LL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t setup = in.Byte();
    const bool modem = setup & 1;
    static const int modes[] = {0, 8, 9, 10};
    resetAll();
    core::DisplayMode = modes[(setup >> 1) & 3];
    {
        Line line;
        core::SupervisionEngine engine;
        engine.Memory.RecordFilePath = fuzz::ScratchPath("record.evt");
        const auto engage = [&] {
            line.open(modem);
            std::size_t n = in.Byte();
            const std::uint8_t* reply = in.Take(n);
            n = std::min(n, core::kRxBufferSize);
            std::memcpy(LinkRecord.RxBuffer, reply, n);
            LinkRecord.RxCount = static_cast<std::uint8_t>(n);
            engine.StartPolling();
        };
        engage();
        while (!in.Empty()) {
            const std::uint8_t op = in.Byte();
            switch (op & 3) {
            case 0: {
                std::size_t n = in.Byte();
                const std::uint8_t* bytes = in.Take(n);
                line.send(bytes, n);
                platform::Clock::Advance(10);
                break;
            }
            case 1: post(engine, op >> 2); break;
            case 2: platform::Clock::Advance((op >> 2) * 100 + 100); break;
            default:
                if (LinkRecord.LinkKind == core::LinkNone)
                    engage();
                break;
            }
            line.drain();
        }
    }
    resetAll();
    return 0;
}

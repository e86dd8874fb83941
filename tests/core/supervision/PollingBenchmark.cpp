// Polls per second on real time over TCP loopback, the controller answering
// from its own thread at once, against 1 / (200 ms + round trip). Not a
// timed test: run it by hand with --gtest_also_run_disabled_tests.

#include "SupervisionRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace core;
using Steady = std::chrono::steady_clock;

TEST(PollingBenchmark, DISABLED_PollsPerSecondOverTcpLoopback)
{
    platform::Clock::UseReal();
    suptest::SupervisionRig rig(suptest::Line::Tcp, true);
    platform::Clock::UseReal(); // the rig's clock is virtual; this run is on real time
    rig.Engage();
    // The round trip of one poll, measured on the line itself.
    rig.engine->StopCommunicationUtf8("");
    rig.engine->Timer_fin_comm.Stop();
    double roundTrip = 0;
    const int probes = 50;
    for (int i = 0; i < probes; ++i) {
        const auto t0 = Steady::now();
        SendShortFrame(0x41, 0, ReceiveFlush::BeforeSend);
        std::uint8_t buffer[256];
        std::size_t dropped = 0;
        for (std::size_t got = 0, tries = 0; got < 36 && tries < 100; ++tries) {
            pollfd p{LinkDescriptor(), POLLIN, 0};
            ::poll(&p, 1, 10);
            got += ReadFromLink(buffer, sizeof buffer, &dropped);
        }
        roundTrip += std::chrono::duration<double>(Steady::now() - t0).count();
    }
    roundTrip /= probes;

    const std::size_t before = rig.peer.requests.size();
    rig.engine->StartPolling();
    const auto start = Steady::now();
    while (Steady::now() - start < std::chrono::seconds(10)) {
        platform::Timers::RunDue();
        const platform::Millis next = platform::Timers::NextDueIn();
        pollfd p{LinkDescriptor(), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(next < 0 ? 5 : std::min<platform::Millis>(next, 5)));
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    rig.peer.StopThread();
    const double polls = static_cast<double>(rig.peer.requests.size() - before) / seconds;
    std::printf("round trip %.3f ms; %.2f polls/s, against 1 / (200 ms + round trip) = %.2f\n", roundTrip * 1000, polls,
                1.0 / (0.2 + roundTrip));
    EXPECT_FALSE(rig.LinkClosed());
}

} // namespace

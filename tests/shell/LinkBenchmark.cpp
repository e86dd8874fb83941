// Times of an acquisition and of a transmission through the connection
// dialog on real time, against the test controller answering from its own
// thread: over TCP loopback, and over a pty paced to 19200 baud, clean, with
// two stray bytes behind every reply, refusing one block frame in 100, and
// clean with the program held 5 ms after one write in 20 (a busy machine),
// next to the time the bytes alone take on such a line, and the logins made
// again (none is the target). Not a timed test: run by scripts/bench.sh
// (--gtest_also_run_disabled_tests).
#include "PacedTransfer.h"
#include "shell/ShellForms.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace shelltest;

// Login frame and its status byte, then 448 requests of 4 bytes and their
// replies of 36, or 448 block writes of 36 bytes and their status bytes.
constexpr double kAcquisitionBytes = 36 + 1 + 448 * (4 + 36);
constexpr double kTransmissionBytes = 36 + 1 + 448 * (36 + 1);

struct Noise {
    const char* name;
    std::function<void(testkit::ControllerPeer&)> shape;
    ProgramHold hold{};
};

struct Measured {
    double seconds = 0;
    int relogins = 0;
};

Measured Measure(PacedLine line, bool transmit, const Noise& noise)
{
    const TransferRun run = RunPacedTransfer(line, transmit, noise.shape, noise.hold);
    const testkit::ControllerPeer& peer = *run.peer;
    EXPECT_TRUE(run.completed) << noise.name;
    if (transmit) {
        EXPECT_EQ(peer.blocksWritten.size(), 448u) << noise.name;
        EXPECT_EQ(std::vector<std::uint8_t>(peer.image.begin(), peer.image.end()), run.image) << noise.name;
    } else {
        EXPECT_EQ(run.image, AcquiredFrom(peer)) << noise.name;
    }
    EXPECT_EQ(peer.logins, 1) << noise.name;
    return {run.seconds, peer.logins - 1};
}

TEST(LinkBenchmark, DISABLED_TransferTimes)
{
    shell::RegisterShellForms();
    const Noise clean{"clean", {}};
    const Noise stray{"2 stray bytes a reply", [](testkit::ControllerPeer& p) { p.strayAfterReply = {0xFF, 0x00}; }};
    const Noise refusing{"1 refusal in 100", [](testkit::ControllerPeer& p) { p.refuseEvery = 100; }};
    const Noise held{"clean, program held", {}, {20, 5}};
    std::printf("%-13s %-24s %-22s %9s %10s %7s %9s\n", "transfer", "line", "controller", "time (s)", "wire (s)",
                "ratio", "re-logins");
    for (bool transmit : {false, true}) {
        const char* name = transmit ? "transmission" : "acquisition";
        const double wire = (transmit ? kTransmissionBytes : kAcquisitionBytes) / kLineBytesPerSecond;
        const Measured tcp = Measure(PacedLine::Tcp, transmit, clean);
        std::printf("%-13s %-24s %-22s %9.2f %10s %7s %9d\n", name, "TCP loopback", clean.name, tcp.seconds, "-", "-",
                    tcp.relogins);
        for (const Noise* noise : {&clean, &stray, &refusing, &held}) {
            const Measured pty = Measure(PacedLine::Pty, transmit, *noise);
            std::printf("%-13s %-24s %-22s %9.2f %10.2f %7.2f %9d\n", name, "pty at 19200 baud", noise->name,
                        pty.seconds, wire, pty.seconds / wire, pty.relogins);
        }
    }
    std::printf("program held: 5 ms after one write in 20 on the line, as a busy machine holds it\n");
    std::printf("targets: under 0.50 s over TCP loopback, at most 1.10 x the wire time at 19200 baud, no re-login\n");
}

} // namespace

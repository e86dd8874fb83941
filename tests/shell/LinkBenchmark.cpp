// Times of an acquisition and of a transmission through the connection
// dialog on real time, against the test controller answering from its own
// thread: over TCP loopback, and over a pty paced to 19200 baud, clean, with
// two stray bytes behind every reply, and refusing one block frame in 100,
// next to the time the bytes alone take on such a line. Not a timed test:
// run by scripts/bench.sh (--gtest_also_run_disabled_tests).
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
};

double Measure(PacedLine line, bool transmit, const Noise& noise)
{
    const TransferRun run = RunPacedTransfer(line, transmit, noise.shape);
    const testkit::ControllerPeer& peer = *run.peer;
    EXPECT_TRUE(run.completed) << noise.name;
    if (transmit) {
        EXPECT_EQ(peer.blocksWritten.size(), 448u) << noise.name;
        EXPECT_EQ(std::vector<std::uint8_t>(peer.image.begin(), peer.image.end()), run.image) << noise.name;
    } else {
        EXPECT_EQ(run.image, AcquiredFrom(peer)) << noise.name;
    }
    EXPECT_EQ(peer.logins, 1) << noise.name;
    return run.seconds;
}

TEST(LinkBenchmark, DISABLED_TransferTimes)
{
    shell::RegisterShellForms();
    const Noise clean{"clean", {}};
    const Noise stray{"2 stray bytes a reply", [](testkit::ControllerPeer& p) { p.strayAfterReply = {0xFF, 0x00}; }};
    const Noise refusing{"1 refusal in 100", [](testkit::ControllerPeer& p) { p.refuseEvery = 100; }};
    std::printf("%-13s %-24s %-22s %9s %10s %7s\n", "transfer", "line", "controller", "time (s)", "wire (s)", "ratio");
    for (bool transmit : {false, true}) {
        const char* name = transmit ? "transmission" : "acquisition";
        const double wire = (transmit ? kTransmissionBytes : kAcquisitionBytes) / kLineBytesPerSecond;
        const double tcp = Measure(PacedLine::Tcp, transmit, clean);
        std::printf("%-13s %-24s %-22s %9.2f %10s %7s\n", name, "TCP loopback", clean.name, tcp, "-", "-");
        for (const Noise* noise : {&clean, &stray, &refusing}) {
            const double pty = Measure(PacedLine::Pty, transmit, *noise);
            std::printf("%-13s %-24s %-22s %9.2f %10.2f %7.2f\n", name, "pty at 19200 baud", noise->name, pty, wire,
                        pty / wire);
        }
    }
    std::printf("targets: under 0.50 s over TCP loopback, at most 1.10 x the wire time at 19200 baud\n");
}

} // namespace

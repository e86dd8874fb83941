// Acquisition time on real time, over TCP loopback and over a pty paced to
// 19200 baud, against the time the bytes alone take on such a line. Not a
// timed test: run it by hand with --gtest_also_run_disabled_tests.

#include "LinkRig.h"

#include "testkit/DiscoveryResponders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace core;

constexpr double kLineBytesPerSecond = 1920.0; // 19200 baud, 10 bits a byte
// Login frame, status byte, then 448 requests of 4 bytes and replies of 36.
constexpr double kAcquisitionBytes = 36 + 1 + 448 * (4 + 36);

double MeasureAcquisition(linktest::Line line, int bytesPerSecond)
{
    testkit::DiscoveryResponders responder(1); // the TCP/IP choice runs a discovery first
    linktest::LinkRig rig(
        line,
        [&](ConnectionParameters& p) {
            p.Discovery = {"127.0.0.1", responder.Port(), 0};
        },
        false);
    rig.peer.bytesPerSecond = bytesPerSecond;
    rig.engine->acquClick();
    rig.engine->VWKButton1Click(); // includes the 2 s pause after opening, not counted
    const auto start = std::chrono::steady_clock::now();
    while (!rig.Closed() && rig.Info().rfind("Acquisition terminée", 0) != 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
        rig.peer.Service(0);
        platform::Timers::RunDue();
        const platform::Millis next = platform::Timers::NextDueIn();
        const int fd = LinkDescriptor();
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, fd >= 0 ? 1 : 0, static_cast<int>(next < 0 ? 5 : std::min<platform::Millis>(next, 5)));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<std::uint8_t> expected(rig.peer.image.begin(), rig.peer.image.end());
    expected[64] = 0;
    EXPECT_EQ(std::vector<std::uint8_t>(ConfigurationImage, ConfigurationImage + kImageSize), expected);
    EXPECT_EQ(rig.peer.blocksRequested.size(), 448u);
    return seconds;
}

TEST(LinkBenchmark, DISABLED_AcquisitionTime)
{
    const double bound = kAcquisitionBytes / kLineBytesPerSecond;
    const double tcp = MeasureAcquisition(linktest::Line::Tcp, 0);
    const double pty = MeasureAcquisition(linktest::Line::Pty, 1920);
    std::printf("acquisition over TCP loopback: %.2f s\n", tcp);
    std::printf("acquisition over a pty at 19200 baud: %.2f s (wire time of %.0f bytes: %.2f s, ratio %.2f)\n", pty,
                kAcquisitionBytes, bound, pty / bound);
}

} // namespace

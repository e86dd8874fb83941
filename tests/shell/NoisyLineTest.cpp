// Transfers through the connection dialog on real time over a pty paced to
// 19200 baud, against a controller that sends two stray bytes behind every
// reply (they come in while the next frame goes out, ahead of its answer),
// and against one that refuses one block frame in 100: both transfers end
// with the exact image, and the line costs fewer logins than it had faults.
// A program held up by its machine right after some of its writes, while
// the answer is already coming in, loses no answer either.
#include "PacedTransfer.h"
#include "ShellFixture.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

// Each test runs once acquiring and once transmitting (the parameter:
// transmit), in processes of their own when the suites run side by side.
class NoisyLineRealTime : public ShellFixture, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Directions, NoisyLineRealTime, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Transmission" : "Acquisition"; });

void ExpectExactImage(const TransferRun& run, bool transmit)
{
    EXPECT_TRUE(run.completed);
    EXPECT_EQ(run.progress, 511);
    if (transmit)
        EXPECT_EQ(std::vector<std::uint8_t>(run.peer->image.begin(), run.peer->image.end()), run.image);
    else
        EXPECT_EQ(run.image, AcquiredFrom(*run.peer));
}

} // namespace

TEST_P(NoisyLineRealTime, StrayBytesBehindEveryReplyCostNoLogin)
{
    const bool transmit = GetParam();
    const TransferRun run = RunPacedTransfer(PacedLine::Pty, transmit, [](testkit::ControllerPeer& peer) {
        peer.strayAfterReply = {0x81, 0x00};
    });
    ExpectExactImage(run, transmit);
    EXPECT_EQ(run.peer->logins, 1);
    EXPECT_EQ(transmit ? run.peer->writeAttempts.size() : run.peer->blocksRequested.size(), 448u);
}

// Held 5 ms after one write in 20: the first bytes of the answer have come
// in by the time the program looks, and they are the answer.
TEST_P(NoisyLineRealTime, AProgramHeldAfterItsWritesLosesNoReply)
{
    const bool transmit = GetParam();
    const TransferRun run = RunPacedTransfer(PacedLine::Pty, transmit, {}, {20, 5});
    ExpectExactImage(run, transmit);
    EXPECT_GE(run.held, 448 / 20);
    EXPECT_EQ(run.peer->logins, 1);
    EXPECT_EQ(transmit ? run.peer->writeAttempts.size() : run.peer->blocksRequested.size(), 448u);
}

TEST_P(NoisyLineRealTime, RefusedBlocksGoAgainWithoutALogin)
{
    const bool transmit = GetParam();
    const TransferRun run =
        RunPacedTransfer(PacedLine::Pty, transmit, [](testkit::ControllerPeer& peer) { peer.refuseEvery = 100; });
    ExpectExactImage(run, transmit);
    EXPECT_EQ(run.peer->refusalsSent, 4);
    EXPECT_LT(run.peer->logins - 1, run.peer->refusalsSent);
    EXPECT_EQ(transmit ? run.peer->writeAttempts.size() : run.peer->blocksRequested.size(), 448u + 4u);
}

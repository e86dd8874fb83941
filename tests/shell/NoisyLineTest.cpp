// Transfers through the connection dialog on real time over a pty paced to
// 19200 baud, against a controller that sends two stray bytes behind every
// reply (they come in while the next frame goes out, ahead of its answer),
// and against one that refuses one block frame in 100: both transfers end
// with the exact image, and the line costs fewer logins than it had faults.
#include "PacedTransfer.h"
#include "ShellFixture.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

class NoisyLineRealTime : public ShellFixture {};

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

TEST_F(NoisyLineRealTime, StrayBytesBehindEveryReplyCostNoLogin)
{
    for (bool transmit : {false, true}) {
        SCOPED_TRACE(transmit ? "transmission" : "acquisition");
        const TransferRun run = RunPacedTransfer(PacedLine::Pty, transmit, [](testkit::ControllerPeer& peer) {
            peer.strayAfterReply = {0x81, 0x00};
        });
        ExpectExactImage(run, transmit);
        EXPECT_EQ(run.peer->logins, 1);
        EXPECT_EQ(transmit ? run.peer->writeAttempts.size() : run.peer->blocksRequested.size(), 448u);
    }
}

TEST_F(NoisyLineRealTime, RefusedBlocksGoAgainWithoutALogin)
{
    for (bool transmit : {false, true}) {
        SCOPED_TRACE(transmit ? "transmission" : "acquisition");
        const TransferRun run =
            RunPacedTransfer(PacedLine::Pty, transmit, [](testkit::ControllerPeer& peer) { peer.refuseEvery = 100; });
        ExpectExactImage(run, transmit);
        EXPECT_EQ(run.peer->refusalsSent, 4);
        EXPECT_LT(run.peer->logins - 1, run.peer->refusalsSent);
        EXPECT_EQ(transmit ? run.peer->writeAttempts.size() : run.peer->blocksRequested.size(), 448u + 4u);
    }
}

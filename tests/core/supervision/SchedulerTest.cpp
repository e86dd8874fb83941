/*
 * Drives a SupervisionEngine through SupervisionRig over pty, TCP and modem lines, using a virtual
 * clock and a controller peer that records each request and answers with status pages or injected
 * faults. The tests check the polling pace, the order and bytes of pending command frames, the
 * refusal and silence limits, the controller's end codes, handling of damaged replies, and the
 * handover from the connection dialog. Results are read from the rig's records and from the global
 * Supervision and LinkRecord state that the engine shares.
 */
#include "SupervisionRig.h"

#include "../link/LinkRig.h"

#include "core/supervision/OperatorCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace core;
using suptest::Frame;
using suptest::Line;
using suptest::SupervisionRig;
using Fault = testkit::ControllerPeer::Fault;
using suptest::Bytes;
using suptest::kPoll;

// The expected timings for each line: the modem doubles the poll cycle and the close delay and has
// a longer time-out.
class Scheduler : public ::testing::TestWithParam<Line> {
protected:
    bool modem() const { return GetParam() == Line::Modem; }
    platform::Millis cycle() const { return modem() ? 400 : 200; }
    platform::Millis timeout() const { return modem() ? 12000 : 5000; }
    platform::Millis closeDelay() const { return modem() ? 2000 : 1000; }
};

// The name generator turns each line into a readable suffix for the parameterised test names.
INSTANTIATE_TEST_SUITE_P(Lines, Scheduler, ::testing::Values(Line::Pty, Line::Tcp, Line::Modem),
                         [](const auto& info) { return suptest::LineName(info.param); });

TEST_P(Scheduler, TheEngagementPageIsDecodedFirstThenPollsFollowEachGoodReply)
{
    SupervisionRig rig(GetParam());
    // Display mode 8 sends stored pages to the display decoders, so the first decoder call can be
    // checked.
    DisplayMode = 8;
    rig.Engage();
    // The engagement reply was page 1: stored and shown before any request.
    EXPECT_TRUE(rig.peer.requests.empty());
    EXPECT_TRUE(std::equal(rig.peer.pages[0].begin(), rig.peer.pages[0].end(), Supervision.StatusPages.Page1));
    ASSERT_FALSE(rig.display.decoders.empty());
    EXPECT_EQ(rig.display.decoders.front(), StatusDecoder::PowerSupply);

    const platform::Millis start = rig.clock.Now();
    ASSERT_TRUE(rig.RunRequests(6));
    // The first request leaves one full cycle after engagement.
    EXPECT_EQ(rig.requestTimes[0] - start, cycle());
    // Each reply is read at the first 10 ms tick; the next request leaves cycle() later.
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_EQ(rig.requestTimes[i] - rig.requestTimes[i - 1], 10 + cycle()) << i;
    for (const Bytes& r : rig.peer.requests)
        EXPECT_EQ(r, kPoll);
    // Pages 2-5 followed, each stored whole.
    EXPECT_TRUE(std::equal(rig.peer.pages[4].begin(), rig.peer.pages[4].begin() + 25, Supervision.StatusPages.Page5));
    EXPECT_EQ(rig.peer.refusalsReceived, 0);
}

// Pending requests and the frames that carry them, in the order they leave.
struct Combination {
    const char* name;
    // post runs after engagement and before any request, on the rig's engine.
    std::function<void(core::SupervisionEngine&)> post;
    std::vector<Bytes> frames; // the requests after the engagement, polls included
};

// The command body is 26 bytes with type 0x01 first, so field index at goes to byte at + 1. For
// example, {2, 0x04} sets byte 3.
Bytes GeneralCommand(std::initializer_list<std::pair<int, std::uint8_t>> set)
{
    Bytes b(26, 0);
    b[0] = 0x01;
    for (auto [at, v] : set)
        b[static_cast<std::size_t>(at + 1)] = v;
    return Frame(b);
}

TEST_P(Scheduler, PendingRequestsLeaveOneAtATimeInTheirOrderByteForByte)
{
    Bytes outputs(25, 0);
    outputs[0] = 0x02;
    outputs[1] = 0x40;  // output 48 forced on, in the high nibble of the first byte
    outputs[24] = 0x02; // output 1 Auto ON in the low nibble of the last byte
    const Bytes outputFrame = Frame(outputs);
    // The year goes out as 24 for 2024, followed by month, day, hour and minute.
    const Bytes clockFrame = Frame({0x40, 24, 5, 17, 10, 30});
    const Bytes learnFrame = Frame({0x61, 7});
    // Each row lists the frames in the exact order expected. Outputs go before the general
    // command, the general command before the clock, a learning request goes ahead of commands
    // posted around it, a later season replaces an earlier one, and the acknowledgement byte is
    // sent twice before the reset command.
    const std::vector<Combination> table = {
        {"nothing", [](auto&) {}, {kPoll, kPoll}},
        {"outputs and general",
         [](auto&) {
             PostOutputState(48, OutputForcedOn);
             PostOutputState(1, OutputAutoOn);
             PostStrikeOpen(3);
         },
         {outputFrame, GeneralCommand({{2, 0x04}}), kPoll}},
        {"general and clock",
         [](auto& e) {
             e.Clock = {2024, 5, 17, 10, 30};
             PostClockSetting();
             PostScenario(5);
         },
         {GeneralCommand({{12, 0x05}}), clockFrame, kPoll}},
        {"learning keeps the commands posted before and after it",
         [](auto&) {
             PostOutputState(48, OutputForcedOn);
             PostOutputState(1, OutputAutoOn);
             PostLearningRequest(1, 7);
             PostGroupToggle(1);
         },
         {learnFrame, outputFrame, GeneralCommand({{0, 0x01}}), kPoll}},
        {"the last season chosen is sent",
         [](auto&) {
             PostSeason(1);
             PostSeason(2);
         },
         {GeneralCommand({{12, 0x80}}), kPoll}},
        {"acknowledgement first, twice, then the command",
         [](auto& e) {
             PostRamReset();
             e.Memory.Controls.Ack = AckChoice::WithoutErase;
             e.Memory.Button_acquitClick();
         },
         {Frame({0xF6}), Frame({0xF6}), GeneralCommand({{13, 0x80}}), kPoll}},
    };
    for (const Combination& c : table) {
        SCOPED_TRACE(c.name);
        SupervisionRig rig(GetParam());
        rig.Engage();
        c.post(*rig.engine);
        ASSERT_TRUE(rig.RunRequests(c.frames.size()));
        // 100 ms is less than any cycle, so no further poll can join the list, and the equality
        // also rules out frames beyond the expected ones.
        rig.Run(100);
        EXPECT_EQ(rig.peer.requests, c.frames);
        // Everything sent was cleared from the block; the armed groups are
        // the controller's, from the last page 4.
        CommandBlockType empty{};
        empty.GroupState = Supervision.StatusPages.Page4[25];
        // The block is compared raw, so any field left set after sending makes this fail.
        EXPECT_EQ(std::memcmp(&Supervision.CommandBlock, &empty, sizeof empty), 0);
        EXPECT_EQ(Supervision.RequestByte, 0);
        EXPECT_EQ(Supervision.LearningRequest, 0);
    }
}

TEST_P(Scheduler, FiveRefusalsAreResentAndTheSixthStops)
{
    // Five refusals are within the limit and six exceed it. Each round uses a fresh rig.
    for (int refusals : {5, 6}) {
        SCOPED_TRACE(refusals);
        SupervisionRig rig(GetParam());
        rig.Engage();
        rig.peer.InjectSupervision(Fault::Refuse, refusals);
        ASSERT_TRUE(rig.RunRequests(6));
        // Waiting two close delays gives a closing link time to finish.
        rig.Run(2 * closeDelay());
        // The same request went six times.
        ASSERT_GE(rig.peer.requests.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(rig.peer.requests[static_cast<std::size_t>(i)], kPoll);
        if (refusals == 5) {
            EXPECT_FALSE(rig.LinkClosed());
            EXPECT_GT(rig.peer.requests.size(), 6u);
            EXPECT_EQ(LinkRecord.ErrorCount, 0);
            continue;
        }
        EXPECT_TRUE(rig.LinkClosed());
        EXPECT_EQ(rig.peer.requests.size(), 6u);
        EXPECT_EQ(rig.panel2.back(), "Erreur de communication avec le système Sorbel");
    }
}

// The count restarts after the fifth, good reply, so the nine refusals in total never add up to
// six in a row.
TEST_P(Scheduler, AGoodReplyBetweenRefusalsRestartsTheCount)
{
    SupervisionRig rig(GetParam());
    rig.Engage();
    rig.peer.InjectSupervision(Fault::Refuse, 4);
    ASSERT_TRUE(rig.RunRequests(5));
    rig.peer.InjectSupervision(Fault::Refuse, 5);
    ASSERT_TRUE(rig.RunRequests(12));
    EXPECT_FALSE(rig.LinkClosed());
}

TEST_P(Scheduler, SilenceStopsAfterTheTimeOutAndTheLinkClosesLater)
{
    SupervisionRig rig(GetParam());
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(2));
    rig.peer.silent = true;
    ASSERT_TRUE(rig.RunRequests(3));
    // requestTimes[2] is the third request, the last one the silent peer received.
    const platform::Millis sent = rig.requestTimes[2];
    const std::string stop = "Arrêt de la communication (Timeout)";
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.panel2.empty() && rig.panel2.back() == stop; }, 20'000));
    // The stop comes exactly one time-out after the unanswered send and the close one close delay
    // after that, for example 5000 and then 6000 ms on TCP.
    EXPECT_EQ(rig.clock.Now() - sent, timeout());
    EXPECT_FALSE(rig.LinkClosed());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.LinkClosed(); }, 5'000));
    EXPECT_EQ(rig.clock.Now() - sent, timeout() + closeDelay());
    // A lost controller is no normal end: its reason stays.
    EXPECT_EQ(rig.panel2.back(), stop);
    EXPECT_EQ(rig.glyph, "IMG_COMM_REPOS");
    EXPECT_EQ(LinkRecord.Phase, PhaseIdle);
    EXPECT_EQ(rig.peer.requests.size(), 3u);
    // A modem line ends its call and frees its dialog once. The other lines send one end byte,
    // which the peer reads on its next service.
    if (modem()) {
        EXPECT_EQ(rig.modemCallsEnded, 1);
        EXPECT_EQ(rig.modemDialogsFreed, 1);
    } else {
        rig.peer.Service(5);
        EXPECT_EQ(rig.peer.endBytes, 1);
    }
}

TEST_P(Scheduler, ALineCutUnderTheConnectionEndsItAfterTheTimeOut)
{
    SupervisionRig rig(GetParam());
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(2));
    rig.peer.InjectSupervision(Fault::Disconnect);
    const std::string stop = "Arrêt de la communication (Timeout)";
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.panel2.empty() && rig.panel2.back() == stop; }, 20'000));
    // Over TCP the link is closed as soon as a request finds the controller
    // gone (nothing is written to it); the connection ends at its end timer.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.LinkClosed() && rig.glyph == "IMG_COMM_REPOS"; }, 5'000));
    EXPECT_EQ(rig.panel2.back(), stop);
    EXPECT_EQ(LinkRecord.Phase, PhaseIdle);
    EXPECT_EQ(rig.glyph, "IMG_COMM_REPOS");
    // After the stop, reading stays disabled even though the cut came from the line.
    EXPECT_FALSE(rig.engine->Memory.Controls.ReadEnabled);
}

TEST(SchedulerStops, AMemoryRequestPastItsLastRecordSendsNothingAndTheNextTickPolls)
{
    SupervisionRig rig(Line::Pty);
    rig.Engage();
    // The memory index is past the last record, so the memory request sends nothing on its tick.
    Supervision.MemoryIndex = 5;
    Supervision.MemoryLastIndex = 3;
    Supervision.RequestByte |= RequestMemory | RequestOutputs;
    const platform::Millis start = rig.clock.Now();
    ASSERT_TRUE(rig.RunRequests(1));
    // On pty, 400 ms is two 200 ms cycles: the tick given to the memory request sent nothing, and
    // the outputs request went on the next one.
    EXPECT_EQ(rig.requestTimes[0] - start, 400);
    Bytes outputs(25, 0);
    outputs[0] = 0x02;
    // No output command was posted, so every state in the frame is zero.
    EXPECT_EQ(rig.peer.requests[0], Frame(outputs)); // the command bits waited
    EXPECT_EQ(Supervision.RequestByte, 0);
}

TEST(SchedulerStops, ALinkClosedUnderTheEngineStillEndsTheConnection)
{
    SupervisionRig rig(Line::Tcp);
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(1));
    rig.peer.silent = true;
    // As a failed TCP send leaves it, without a connection dialog to tell.
    CloseLinkSocket();
    LinkRecord.LinkKind = LinkNone;
    LinkRecord.Phase = PhaseIdle;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.glyph == "IMG_COMM_REPOS"; }, 20'000));
    EXPECT_EQ(rig.panel2.back(), "Arrêt de la communication (Timeout)");
    EXPECT_EQ(rig.glyph, "IMG_COMM_REPOS");
    EXPECT_FALSE(rig.engine->Memory.Controls.ReadEnabled);
}

TEST_P(Scheduler, TheControllersEndBytesStopWithTheirTexts)
{
    const std::pair<Fault, const char*> table[] = {
        {Fault::End, "Le système a stoppé la communication"},
        {Fault::IncomingCall, "Fin de communication : communication entrante"},
        {Fault::AlarmForwarding, "Fin de communication : retransmission alarme"},
    };
    // Each end code stops with its own text, the link closes one close delay later, and no request
    // follows the one that was answered.
    for (auto [fault, text] : table) {
        SCOPED_TRACE(text);
        SupervisionRig rig(GetParam());
        rig.Engage();
        rig.peer.InjectSupervision(fault);
        ASSERT_TRUE(rig.RunRequests(1));
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.panel2.empty() && rig.panel2.back() == text; }, 1000));
        const platform::Millis stopped = rig.clock.Now();
        ASSERT_TRUE(rig.RunUntil([&] { return rig.LinkClosed(); }, 5'000));
        EXPECT_EQ(rig.clock.Now() - stopped, closeDelay());
        EXPECT_EQ(rig.peer.requests.size(), 1u);
    }
}

TEST_P(Scheduler, BadRepliesAreRefusedAndPollingGoesOn)
{
    // Wrong type, bad sum and short page are refused, and the peer resends. A trailing excess is
    // judged at the announced length and accepted.
    const Fault table[] = {Fault::WrongType, Fault::BadSum, Fault::ShortPage, Fault::Trailing};
    for (Fault fault : table) {
        SCOPED_TRACE(static_cast<int>(fault));
        SupervisionRig rig(GetParam());
        rig.Engage();
        // The next reply would be page 2; the peer sends it damaged.
        rig.peer.InjectSupervision(fault);
        ASSERT_TRUE(rig.RunRequests(4, 3000));
        EXPECT_FALSE(rig.LinkClosed());
        // Polling went on at its pace: no time-out was waited for.
        EXPECT_LT(rig.requestTimes[3] - rig.requestTimes[0], 3 * (cycle() + 10) + 600);
        if (fault == Fault::Trailing) {
            // Judged at its announced length: taken, the excess dropped, nothing refused.
            EXPECT_EQ(rig.peer.refusalsReceived, 0);
            EXPECT_TRUE(std::equal(rig.peer.pages[1].begin(), rig.peer.pages[1].end(), Supervision.StatusPages.Page2));
        } else {
            EXPECT_GE(rig.peer.refusalsReceived, 1);
        }
    }
}

TEST_P(Scheduler, AShortPageIsNeverStored)
{
    SupervisionRig rig(GetParam());
    // With no resend the refused short page is the last word on page 2, so the all-zero check
    // shows it was never stored.
    rig.peer.resendOnRefusal = false;
    rig.Engage();
    rig.peer.InjectSupervision(Fault::ShortPage);
    ASSERT_TRUE(rig.RunRequests(1));
    rig.Run(100);
    EXPECT_EQ(rig.peer.refusalsReceived, 1);
    const std::uint8_t zero[32] = {};
    EXPECT_EQ(std::memcmp(Supervision.StatusPages.Page2, zero, 32), 0);
}

TEST_P(Scheduler, APeerThatAnswersAtOnceKeepsItsReply)
{
    // The second argument makes the peer answer from its own thread at once, so replies can arrive
    // before the engine reads.
    SupervisionRig rig(GetParam(), true);
    rig.Engage();
    rig.Run(4000);
    rig.peer.StopThread();
    EXPECT_FALSE(rig.LinkClosed());
    // Over 4000 ms on TCP, 4000 / 210 = 19 polls fit; one less is allowed.
    EXPECT_GE(rig.peer.requests.size(), std::size_t(4000 / (cycle() + 10)) - 1);
    EXPECT_EQ(rig.peer.refusalsReceived, 0);
}

TEST(SchedulerStops, AManualStopEndsAtOnceAndSendsNothing)
{
    SupervisionRig rig(Line::Pty);
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(1));
    Supervision.RequestByte |= RequestManualStop;
    // 400 ms covers at least one more cycle on pty, yet nothing else is sent.
    rig.Run(400);
    EXPECT_EQ(rig.peer.requests.size(), 1u);
    EXPECT_NE(std::find(rig.panel2.begin(), rig.panel2.end(), "Arrêt manuel de la communication"), rig.panel2.end());
    // One more close delay on pty, 1000 ms, is enough for the link to close.
    rig.Run(1000);
    EXPECT_TRUE(rig.LinkClosed());
}

TEST(SchedulerStops, CommandsLeftFromBeforeTheConnectionAreDropped)
{
    SupervisionRig rig(Line::Tcp);
    // These commands are posted before engagement, and the first requests after it are plain
    // polls.
    PostRamReset();
    PostOutputState(3, OutputForcedOn);
    Supervision.CommandBlock.GroupState = 0x05;
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(2));
    EXPECT_EQ(rig.peer.requests[0], kPoll);
    EXPECT_EQ(rig.peer.requests[1], kPoll);
    EXPECT_EQ(Supervision.CommandBlock.RamReset, 0);
    // GroupState mirrors the controller's page 4, so it is kept rather than dropped as a command.
    EXPECT_EQ(Supervision.CommandBlock.GroupState, 0x05); // the controller's state, not a command
}

TEST(SchedulerStops, AnOverlongEventReplyIsReadWhole)
{
    SupervisionRig rig(Line::Pty);
    rig.Engage();
    rig.peer.InjectSupervision(Fault::LongEvents);
    ASSERT_TRUE(rig.RunRequests(3));
    EXPECT_EQ(rig.peer.refusalsReceived, 0);
    EXPECT_FALSE(rig.LinkClosed());
    std::FILE* f = std::fopen(rig.dir.File("record.evt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // 250 bytes for 50 events: the whole overlong reply was written at 5 bytes per event.
    EXPECT_EQ(std::ftell(f), 250);
    std::fclose(f);
    EXPECT_EQ(rig.engine->Memory.Controls.ListeEvt.size(), 50u);
}

TEST(SchedulerStops, TheControllersClockFillsThePickersAndABadDateIsReported)
{
    SupervisionRig rig(Line::Pty);
    rig.Engage();
    // The invalid month 13 goes out as set, and the peer echoes it back.
    rig.engine->Clock = {2024, 13, 5, 10, 30}; // the controller echoes what it was set to
    PostClockSetting();
    // The clock advances 10 ms at a time until the frame leaves, so the echo is not yet read when
    // the engine's clock is changed below.
    while (rig.peer.requests.empty()) {
        rig.clock.Advance(10);
        rig.peer.Service(1);
    }
    EXPECT_EQ(rig.peer.requests[0], Frame({0x40, 24, 13, 5, 10, 30}));
    // Changing the clock before the echo is read shows which fields the reply overwrites: the bad
    // date is reported and the date fields stay, while the hour and minute come from the echo.
    rig.engine->Clock = {2030, 1, 2, 3, 4};
    rig.Run(20);
    EXPECT_EQ(rig.infoLines, std::vector<std::string>{"Erreur de date"});
    EXPECT_EQ(rig.engine->Clock.year, 2030);
    EXPECT_EQ(rig.engine->Clock.month, 1);
    EXPECT_EQ(rig.engine->Clock.day, 2);
    EXPECT_EQ(rig.engine->Clock.hour, 10); // the time is still taken
    EXPECT_EQ(rig.engine->Clock.minute, 30);
    EXPECT_EQ(rig.display.clockChanges, 1);

    // 29 February 2028 is a real leap day, so no second error is reported. The guard is clear once
    // the reply is taken.
    rig.engine->Clock = {2028, 2, 29, 23, 59};
    PostClockSetting();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.peer.requests.back() == Frame({0x40, 28, 2, 29, 23, 59}); }, 2000));
    rig.Run(20);
    EXPECT_EQ(rig.infoLines.size(), 1u);
    EXPECT_EQ(rig.engine->Clock.day, 29);
    EXPECT_EQ(Supervision.GuardMask, 0);
}

TEST(Handover, TheConnectionDialogsEngagementReplyIsTheFirstPageDecoded)
{
    // The connection dialog engages with page 1 filled with 0x5A, and a new engine must decode
    // that page before sending anything.
    linktest::LinkRig rig(linktest::Line::Tcp);
    ResetSupervisionRecord();
    rig.peer.pages[0].fill(0x5A);
    rig.Click(LinkAction::Exploitation);
    ASSERT_TRUE(rig.RunUntilClosed());
    ASSERT_EQ(rig.ModalResult(), 1);
    // The dialog flag is cleared by hand so the engine behaves as it does in the main window.
    LinkRecord.DialogActive = 0; // the main window, once the modal run is over
    SupervisionEngine engine;
    // /dev/null keeps the event record from being written to a real file.
    engine.Memory.RecordFilePath = "/dev/null";
    engine.StartPolling();
    EXPECT_EQ(Supervision.StatusPages.Page1[31], 0x5A);
    EXPECT_TRUE(rig.peer.requests.empty());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.peer.requests.size() >= 3; }, 2000));
    EXPECT_EQ(rig.peer.requests[0], kPoll);
    // By the third request, the reply to the second poll, page 3, has been stored.
    EXPECT_EQ(Supervision.StatusPages.Page3[0], rig.peer.pages[2][0]);
    engine.StopCommunicationUtf8("");
    ResetSupervisionRecord();
}

} // namespace

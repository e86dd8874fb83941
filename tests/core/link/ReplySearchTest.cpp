// Finding the controller's answer behind stray bytes: frames by their start,
// length and sum, one-byte answers as the last byte, and the bytes a serial
// line brings before the frame could have crossed it.
#include "LinkRig.h"

#include "core/link/FrameLayer.h"
#include "core/link/ReplySearch.h"
#include "testkit/PtyPair.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace core;
using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint8_t start, Bytes payload)
{
    Bytes f{start, static_cast<std::uint8_t>(payload.size() + 3)};
    for (std::uint8_t b : payload)
        f.push_back(b);
    std::uint8_t sum = 0;
    for (std::uint8_t b : f)
        sum = static_cast<std::uint8_t>(sum + b);
    f.push_back(sum);
    return f;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        for (std::uint8_t b : p)
            out.push_back(b);
    return out;
}

void Fill(const Bytes& bytes)
{
    linktest::ResetLinkRecord();
    std::copy(bytes.begin(), bytes.end(), LinkRecord.RxBuffer);
    LinkRecord.RxCount = static_cast<std::uint8_t>(bytes.size());
    LinkRecord.RxWritePtr = LinkRecord.RxBuffer + bytes.size();
}

Bytes Area()
{
    return Bytes(LinkRecord.RxBuffer, LinkRecord.RxBuffer + LinkRecord.RxCount);
}

Bytes BlockReply(std::uint8_t block)
{
    Bytes payload(33, 0x81); // data of start bytes only
    payload[0] = block;
    return Frame(0x81, payload);
}

std::uint8_t SumOf(const Bytes& b, std::size_t from, std::size_t to)
{
    std::uint8_t sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum = static_cast<std::uint8_t>(sum + b[i]);
    return sum;
}

TEST(ReplySearch, FramesAreFoundBehindStrayBytes)
{
    const Bytes block = BlockReply(0x76);
    const Bytes other = BlockReply(0x77);
    Bytes damaged = block;
    damaged.back() ^= 1;
    const Bytes lookalike{0x81, 36}; // a stray start byte and length
    // Two stray bytes and the frame behind them that add up to a whole
    // frame with a good sum, for another block.
    Bytes chance = Cat({lookalike, block});
    chance[35] = SumOf(chance, 0, 35);
    chance[37] = SumOf(chance, 2, 37);
    const Bytes behindChance(chance.begin() + 2, chance.end());
    struct Case {
        const char* what;
        Bytes area;
        FrameSearch found;
        Bytes left;
    } cases[] = {
        {"alone", block, FrameSearch::Good, block},
        {"behind two stray bytes", Cat({{0xFF, 0x00}, block}), FrameSearch::Good, block},
        {"behind a start byte with another length", Cat({{0x81, 0x00}, block}), FrameSearch::Good, block},
        {"behind a stray start and length", Cat({lookalike, block}), FrameSearch::Good, block},
        {"behind stray bytes that make a whole frame with it", chance, FrameSearch::Good, behindChance},
        {"followed by more bytes", Cat({block, {0x00, 0x55}}), FrameSearch::Good, block},
        {"begun", Cat({{0x12}, Bytes(block.begin(), block.begin() + 20)}), FrameSearch::Partial,
         Bytes(block.begin(), block.begin() + 20)},
        {"a stray start and length, then part of the frame", Cat({lookalike, Bytes(block.begin(), block.begin() + 34)}),
         FrameSearch::Partial, Bytes(block.begin(), block.begin() + 34)},
        {"a damaged frame", Cat({{0x33}, damaged}), FrameSearch::Bad, damaged},
        {"another block's frame", Cat({{0x33}, other}), FrameSearch::Good, other},
        {"stray bytes only", {0x04, 0x00, 0x81}, FrameSearch::Partial, {0x81}},
        {"no start byte", {0x04, 0x00, 0x7F}, FrameSearch::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.area);
        EXPECT_EQ(FindFrame({0x81, 0xA1}, 36, 0x76), c.found);
        EXPECT_EQ(Area(), c.left);
    }
    linktest::ResetLinkRecord();
}

TEST(ReplySearch, AOneByteAnswerIsTheLastByte)
{
    Fill({0xFF, 0x81, 0x00});
    EXPECT_EQ(TakeLastByte(), 0x00);
    EXPECT_EQ(Area(), Bytes{0x00});
    Fill({});
    EXPECT_EQ(TakeLastByte(), -1);
    linktest::ResetLinkRecord();
}

// On a serial line: bytes that come while the frame is still crossing it are
// dropped once the answer comes behind them; when none comes in the grace,
// they are the answer, and the line is known to answer at once.
TEST(ReplySearch, BytesBeforeTheFrameCouldHaveCrossedTheLine)
{
    testkit::VirtualClock clock;
    testkit::PtyPair pty;
    linktest::ResetLinkRecord();
    LinkRecord.PortHandle = platform::OpenSerialDevice(pty.SlavePath());
    ASSERT_TRUE(platform::ConfigureSerialPort(LinkRecord.PortHandle));
    LinkRecord.LinkKind = LinkSerial;
    const auto arrive = [&](const Bytes& bytes) {
        ASSERT_EQ(::write(pty.Master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        pollfd p{LinkRecord.PortHandle, POLLIN, 0};
        ::poll(&p, 1, 1000);
        ReceiveIntoArea();
    };
    const std::uint8_t block[32] = {};

    // A block write of 36 bytes: 37 byte times at 1920 bytes a second.
    SendFrame(0x01, 7, 32, block, ReceiveFlush::BeforeSend);
    EXPECT_EQ(LinkRecord.ReplyNotBefore, clock.Now() + 19);
    arrive({0xFF, 0x00});
    EXPECT_TRUE(EarlyBytesHeld());
    EXPECT_FALSE(SettleEarlyBytes());
    clock.Advance(19);
    arrive({0x00});
    EXPECT_TRUE(SettleEarlyBytes());
    EXPECT_EQ(Area(), Bytes{0x00});

    // A short request: 5 byte times. Nothing behind the early bytes.
    SendShortFrame(0x01, 7, ReceiveFlush::BeforeSend);
    EXPECT_EQ(LinkRecord.ReplyNotBefore, clock.Now() + 2);
    arrive({0x04});
    clock.Advance(2);
    EXPECT_FALSE(SettleEarlyBytes());
    clock.Advance(kEarlyAnswerGrace);
    EXPECT_TRUE(SettleEarlyBytes());
    EXPECT_EQ(Area(), Bytes{0x04});
    EXPECT_EQ(LinkRecord.LineAnswersAtOnce, 1);
    // From then on nothing is early on this line.
    SendShortFrame(0x01, 8, ReceiveFlush::BeforeSend);
    EXPECT_EQ(LinkRecord.ReplyNotBefore, 0);
    arrive({0x04});
    EXPECT_FALSE(EarlyBytesHeld());
    linktest::ResetLinkRecord();
}

} // namespace

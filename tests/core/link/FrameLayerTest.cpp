/*
 * Tests the frame layer over a pty and over TCP loopback: frame bytes on the wire, resending,
 * login frames, control bytes, draining and capping the receive area, and reply checks. The
 * fixture opens the pty's slave as the link's serial port in the shared LinkRecord. The test reads
 * and writes the master end as the far side of the line. Each test starts and ends with
 * linktest::ResetLinkRecord, so the globals (LinkRecord, SentByteCount) carry nothing from one
 * test to the next.
 */
#include "LinkRig.h"

#include "core/link/FrameLayer.h"
#include "platform/sys/IoRetry.h"
#include "platform/sys/TcpSocket.h"
#include "testkit/PtyPair.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace core;
using Bytes = std::vector<std::uint8_t>;

// The frame layer on a serial link to a pty; the test reads the master.
class FrameLayerOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before opening, so a handle or pointer left by an earlier test cannot mix with
        // this one.
        linktest::ResetLinkRecord();
        LinkRecord.PortHandle = platform::OpenSerialDevice(pty.SlavePath());
        ASSERT_GE(LinkRecord.PortHandle, 0);
        ASSERT_TRUE(platform::ConfigureSerialPort(LinkRecord.PortHandle));
        // Without the serial kind the send functions have no line to write to.
        LinkRecord.LinkKind = LinkSerial;
    }
    void TearDown() override { linktest::ResetLinkRecord(); }

    // Gathers bytes until want have arrived or tries run out, waiting up to 20 ms per try, so
    // about 1 s by default; it can return fewer bytes than asked, which the tests use to show that
    // nothing was sent.
    Bytes ReadMaster(std::size_t want, int tries = 50)
    {
        Bytes out;
        for (; tries > 0 && out.size() < want; --tries) {
            pollfd p{pty.Master(), POLLIN, 0};
            ::poll(&p, 1, 20);
            std::uint8_t buf[256];
            const ssize_t r = platform::RetryInterrupted([&] { return ::read(pty.Master(), buf, sizeof buf); });
            // A failed or empty read adds nothing; the loop just tries again.
            if (r > 0)
                out.insert(out.end(), buf, buf + r);
        }
        return out;
    }
    void WriteMaster(const Bytes& bytes)
    {
        const auto write = [&](std::size_t done) {
            return ::write(pty.Master(), bytes.data() + done, bytes.size() - done);
        };
        // Waits up to 1 s for the bytes to be readable at the port, so a following ReceiveIntoArea
        // or send sees them.
        ASSERT_EQ(platform::TransferAll(bytes.size(), write).done, bytes.size());
        pollfd p{LinkRecord.PortHandle, POLLIN, 0};
        ::poll(&p, 1, 1000);
    }

    testkit::PtyPair pty;
};

TEST_F(FrameLayerOnPty, FramesOnTheWire)
{
    SendShortFrame(0x41, 0x00);
    // A short frame is address, total length 4, one data byte and a sum of the first three: 0x41 +
    // 0x04 + 0x00 = 0x45.
    EXPECT_EQ(ReadMaster(4), (Bytes{0x41, 0x04, 0x00, 0x45}));
    SendShortFrame(0x01, 0x05);
    // 0x01 + 0x04 + 0x05 = 0x0A.
    EXPECT_EQ(ReadMaster(4), (Bytes{0x01, 0x04, 0x05, 0x0A}));

    std::uint8_t data[32];
    for (int i = 0; i < 32; ++i)
        data[i] = static_cast<std::uint8_t>(0xF0 + i);
    SendFrame(0x21, 191, 32, data);
    Bytes frame = ReadMaster(36);
    ASSERT_EQ(frame.size(), 36u);
    EXPECT_EQ(frame[0], 0x21);
    // The length byte counts the whole frame: 3 header bytes + 32 data + 1 sum = 36 = 0x24.
    EXPECT_EQ(frame[1], 0x24);
    EXPECT_EQ(frame[2], 191);
    EXPECT_TRUE(std::equal(data, data + 32, frame.begin() + 3));
    std::uint8_t sum = 0;
    for (int i = 0; i < 35; ++i)
        sum = static_cast<std::uint8_t>(sum + frame[static_cast<std::size_t>(i)]);
    EXPECT_EQ(frame[35], sum);
    // Every byte written counts: two short frames of 4 and one frame of 36, 44 in all.
    EXPECT_EQ(SentByteCount, 4u + 4u + 36u);

    // Sent again as it was, from the copy kept of the last frame.
    ResendLastFrame();
    EXPECT_EQ(ReadMaster(36), frame);
    SendShortFrame(0x41, 0x00);
    ReadMaster(4);
    // Only the most recent frame is kept, now the short one.
    ResendLastFrame();
    EXPECT_EQ(ReadMaster(4), (Bytes{0x41, 0x04, 0x00, 0x45}));

    // More than 32 data bytes is refused: nothing goes out.
    std::uint8_t big[40] = {};
    SendFrame(0x01, 0, 40, big);
    // Five tries cap the wait at about 100 ms.
    EXPECT_TRUE(ReadMaster(1, 5).empty());
}

TEST_F(FrameLayerOnPty, EveryFrameEmptiesTheReceiveSide)
{
    WriteMaster({0x81, 0x24, 0x00, 0x01, 0x02}); // a late reply to an earlier frame
    ASSERT_GT(ReceiveIntoArea(), 0u);
    // These two bytes stay unread in the port, not in the area.
    WriteMaster({0x77, 0x66});
    // Sending clears both the area and the bytes still waiting at the port.
    SendShortFrame(0x01, 0x00);
    EXPECT_EQ(LinkRecord.RxCount, 0);
    EXPECT_EQ(LinkRecord.RxWritePtr, LinkRecord.RxBuffer);
    // The read pointer rests just past the three header bytes, where a reply's payload starts.
    EXPECT_EQ(LinkRecord.RxReadPtr, LinkRecord.RxBuffer + 3);
    EXPECT_EQ(platform::SerialBytesWaiting(LinkRecord.PortHandle), 0);
    EXPECT_EQ(ReceiveIntoArea(), 0u);
}

TEST_F(FrameLayerOnPty, LoginFramesHideTheCodeAtFiveDistinctPositions)
{
    const std::uint8_t code[3] = {0x09, 0x81, 0x30}; // 9 8 1 3 0
    std::memcpy(LinkRecord.ConnectionCode, code, 3);
    std::set<Bytes> payloads;
    for (int n = 0; n < 5; ++n) {
        // Each call builds a new login frame from ConnectionCode.
        SendLoginFrame(1);
        EXPECT_EQ(LinkRecord.LoginPending, 1);
        Bytes f = ReadMaster(36);
        ASSERT_EQ(f.size(), 36u);
        EXPECT_EQ(f[0], 0x01);
        EXPECT_EQ(f[1], 0x24);
        EXPECT_EQ(f[2], 0x00);
        const std::uint8_t* p = f.data() + 3;
        std::set<int> positions;
        for (int k = 0; k < 5; ++k)
            positions.insert(p[23 + k] & 0x0F);
        // Distinct positions keep one digit from overwriting another.
        ASSERT_EQ(positions.size(), 5u) << "login " << n;
        const int digits[5] = {9, 8, 1, 3, 0};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p[p[23 + k] & 0x0F] & 0x0F, digits[k]) << "login " << n << " digit " << k;
        payloads.insert(Bytes(p, p + 32));
    }
    EXPECT_EQ(payloads.size(), 5u); // random padding: no two alike
}

// Ending a frame that was never begun writes no header and no sum, neither
// on the line nor before the transmit area.
TEST_F(FrameLayerOnPty, AFrameNeverBegunIsNotSent)
{
    LinkRecord.TxLength = 0;
    LinkRecord.RxSum = 0x5A; // the field just before the transmit area
    const std::uint32_t sent = SentByteCount;
    EndFrameAndSend(0x41);
    EXPECT_TRUE(ReadMaster(1, 5).empty());
    // An unchanged RxSum shows that nothing was written before the area.
    EXPECT_EQ(LinkRecord.RxSum, 0x5A);
    EXPECT_EQ(SentByteCount, sent);
    // Begun and given one byte, the frame goes out like SendShortFrame(0x41, 0x00).
    BeginFrame();
    PutFrameByte(0);
    EndFrameAndSend(0x41);
    EXPECT_EQ(ReadMaster(4), (Bytes{0x41, 0x04, 0x00, 0x45}));
}

TEST_F(FrameLayerOnPty, ControlBytesGoOutWithoutAFrameAndNothingOnNoLink)
{
    SendRawByte(ByteNak);
    EXPECT_EQ(ReadMaster(1), Bytes{0x04});
    LinkRecord.DialogActive = 1; // no dialog registered: only the end byte goes out
    CloseLink();
    // 0x0A is the end byte.
    EXPECT_EQ(ReadMaster(1), Bytes{0x0A});
    EXPECT_EQ(LinkRecord.LinkKind, LinkSerial); // the port closes later, on the dialog's end timer

    LinkRecord.DialogActive = 0;
    // With no dialog active, closing takes the port down at once.
    CloseLink();
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    EXPECT_EQ(LinkRecord.PortHandle, -1);
    SendRawByte(ByteNak);
    SendShortFrame(0x41, 0);
    CloseLink();
    // With no link left, neither the raw byte nor the frame reaches the line.
    EXPECT_TRUE(ReadMaster(1, 5).empty());
}

TEST_F(FrameLayerOnPty, TheReceiveAreaNeverOverflows)
{
    Bytes flood(300, 0x5A);
    flood[0] = 0xC1;
    // An announced length of 255 that the area cannot complete.
    flood[1] = 0xFF;
    WriteMaster(flood);
    std::size_t arrived = 0;
    for (int i = 0; i < 20 && arrived < flood.size(); ++i) {
        arrived += ReceiveIntoArea();
        pollfd p{LinkRecord.PortHandle, POLLIN, 0};
        ::poll(&p, 1, 20);
    }
    // ReceiveIntoArea counts every byte taken from the port, including those dropped past the
    // area.
    EXPECT_EQ(arrived, flood.size());
    EXPECT_EQ(LinkRecord.RxCount, kRxBufferSize);
    EXPECT_EQ(LinkRecord.RxOverflow, 1);
    // The fields behind the area are intact.
    EXPECT_EQ(LinkRecord.RxWritePtr, LinkRecord.RxBuffer + kRxBufferSize);
    EXPECT_EQ(LinkRecord.RxReadPtr, LinkRecord.RxBuffer + 3);
    EXPECT_FALSE(ReplyComplete());
    EXPECT_FALSE(ReplyGood());
    EXPECT_TRUE(ReplyOverflowed());
    // Flushing clears the overflow flag along with the area.
    FlushReceive();
    EXPECT_EQ(LinkRecord.RxOverflow, 0);

    // A whole reply followed by more than the area holds: the reply stands.
    Bytes trailed{0xC1, 0x04, 0x00, 0xC5};
    // 4 reply bytes and 146 filler bytes, more than the area holds.
    trailed.resize(150, 0x33);
    WriteMaster(trailed);
    arrived = 0;
    for (int i = 0; i < 20 && arrived < trailed.size(); ++i) {
        arrived += ReceiveIntoArea();
        pollfd p{LinkRecord.PortHandle, POLLIN, 0};
        ::poll(&p, 1, 20);
    }
    EXPECT_EQ(LinkRecord.RxOverflow, 1);
    // The reply was whole within its announced 4 bytes, so the overflow after it does not spoil
    // it.
    EXPECT_FALSE(ReplyOverflowed());
    EXPECT_TRUE(ReplyGood());
    // Judging the reply cut the count back to the announced length.
    EXPECT_EQ(LinkRecord.RxCount, 4);
}

TEST(FrameLayer, CompleteAndGoodReplies)
{
    struct Case {
        Bytes bytes;
        bool complete, good;
    } cases[] = {
        {{0xC1, 0x04, 0x00, 0xC5}, true, true},
        {{0xC1, 0x04, 0x00, 0xC6}, true, false},       // wrong sum
        {{0xC1, 0x04, 0x00}, false, false},            // one byte missing
        {{0xC1, 0x04, 0x00, 0xC5, 0x00}, true, true},  // one byte too many: dropped
        {{0xC1, 0x04, 0x00, 0xC6, 0xC5}, true, false}, // judged on the announced length
        {{0xC1, 0x03, 0xC4}, true, true},              // no payload
        {{0xC1, 0x00, 0x00, 0x00}, false, false},      // a length that is no frame
        {{0xC1, 0x02}, false, false},                  // two bytes are never a reply
        {{0x81, 0x05, 0x01, 0x02, 0x89}, true, true},
    };
    for (const auto& c : cases) {
        linktest::ResetLinkRecord();
        std::copy(c.bytes.begin(), c.bytes.end(), LinkRecord.RxBuffer);
        // The count is what the receive side would have set after taking the bytes.
        LinkRecord.RxCount = static_cast<std::uint8_t>(c.bytes.size());
        EXPECT_EQ(ReplyComplete(), c.complete) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(ReplyGood(), c.good) << ::testing::PrintToString(c.bytes);
        if (c.complete) {
            // A complete reply trims RxCount and RxWritePtr to its announced length, so trailing
            // bytes are dropped.
            EXPECT_EQ(LinkRecord.RxCount, c.bytes[1]);
            EXPECT_EQ(LinkRecord.RxWritePtr, LinkRecord.RxBuffer + c.bytes[1]);
        }
    }
    linktest::ResetLinkRecord();
}

TEST(FrameLayer, AFailedTcpSendWithoutTheDialogEndsTheLink)
{
    linktest::ResetLinkRecord();
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads it back.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t len = sizeof sa;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
    LinkSocket = platform::TcpConnect(sa.sin_addr.s_addr, ntohs(sa.sin_port));
    ASSERT_GE(LinkSocket, 0);
    int peer = ::accept(listener, nullptr, nullptr);
    ::close(peer);
    ::close(listener);
    LinkRecord.LinkKind = LinkTcp;
    // An engaged phase shows that the failure also puts the phase back to idle.
    LinkRecord.Phase = PhaseEngaged;
    for (int i = 0; i < 50 && LinkRecord.LinkKind == LinkTcp; ++i) {
        SendShortFrame(0x41, 0);
        ::usleep(2000);
    }
    EXPECT_EQ(LinkRecord.LinkKind, LinkNone);
    EXPECT_EQ(LinkRecord.Phase, PhaseIdle);
    EXPECT_EQ(LinkSocket, -1);
}

TEST(SerialPort, DevicesAreUnshared)
{
    testkit::PtyPair pty;
    int a = platform::OpenSerialDevice(pty.SlavePath());
    ASSERT_GE(a, 0);
    // While one handle is open, a second open of the same device is refused.
    EXPECT_EQ(platform::OpenSerialDevice(pty.SlavePath()), -1);
    platform::CloseDescriptor(a);
    a = platform::OpenSerialDevice(pty.SlavePath());
    EXPECT_GE(a, 0);
    platform::CloseDescriptor(a);
    EXPECT_EQ(platform::OpenSerialDevice("/nonexistent/ttyS0"), -1);
    // No device path is set for port numbers 0 or 19, so both give an empty string.
    EXPECT_EQ(platform::ComDevicePath(0), "");
    EXPECT_EQ(platform::ComDevicePath(19), "");
}

} // namespace

/*
 * Builds, sends and receives link frames through the shared LinkRecord. A frame is a command byte,
 * a length byte, the data and then a sum byte equal to the byte sum of everything before it.
 * BeginFrame, PutFrameByte and EndFrameAndSend must be called in that order. SendShortFrame and
 * SendFrame remember the frame they send so that ResendLastFrame can rebuild it. Received bytes
 * collect in RxBuffer, and ReplyComplete and ReplyGood judge them by the same length and sum
 * rules.
 */
#include "core/link/FrameLayer.h"

#include "core/link/LinkRecord.h"
#include "core/link/LinkTexts.h"
#include "core/link/LinkTransport.h"
#include "core/link/ReplySearch.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace core {
namespace {

LinkDialogHooks* g_dialog = nullptr;

LinkDialogHooks* shownDialog()
{
    // The hooks are told of sent frames only while DialogActive is set, even when a dialog is
    // registered.
    return LinkRecord.DialogActive ? g_dialog : nullptr;
}

// A failed TCP send ends the link: through the dialog while it exists, else
// directly (real-time operation, where the dialog is gone).
void sendFailed()
{
    if (g_dialog) {
        g_dialog->LinkLost();
        return;
    }
    CloseLinkSocket();
    LinkRecord.LinkKind = LinkNone;
    LinkRecord.Phase = PhaseIdle;
}

std::mt19937& loginRandom()
{
    // Seeded once from the wall clock mixed with random_device, then shared by every login
    // payload.
    static std::mt19937 rng(static_cast<std::mt19937::result_type>(platform::Clock::WallNow()) ^
                            std::random_device{}());
    return rng;
}

} // namespace

void SetLinkDialog(LinkDialogHooks* dialog)
{
    g_dialog = dialog;
}

LinkDialogHooks* LinkDialog()
{
    return g_dialog;
}

void BeginFrame()
{
    // Bytes 0 and 1 stay free for the command and length written at the end; a length of 3 counts
    // the command, the length and the sum.
    LinkRecord.TxWritePtr = LinkRecord.TxFrame + 2;
    LinkRecord.TxLength = 3;
    LinkRecord.TxSum = 0;
}

void PutFrameByte(std::uint8_t b)
{
    // Room is kept for the sum byte.
    if (LinkRecord.TxWritePtr < LinkRecord.TxFrame + 2 ||
        LinkRecord.TxWritePtr >= LinkRecord.TxFrame + kTxFrameSize - 1)
        return;
    *LinkRecord.TxWritePtr++ = b;
    ++LinkRecord.TxLength;
    // The sum wraps modulo 256.
    LinkRecord.TxSum = static_cast<std::uint8_t>(LinkRecord.TxSum + b);
}

void EndFrameAndSend(std::uint8_t command)
{
    auto& r = LinkRecord;
    // No frame was begun: there is no header to write, and nothing is sent.
    if (r.TxLength < 3 || r.TxLength > kTxFrameSize)
        return;
    r.TxFrame[0] = command;
    r.TxFrame[1] = r.TxLength;
    // For example, command 0x10 with the single byte 0x05 gives length 4 and sum 0x10+0x04+0x05 =
    // 0x19, so the frame is 10 04 05 19.
    r.TxSum = static_cast<std::uint8_t>(r.TxSum + command + r.TxLength);
    r.TxFrame[r.TxLength - 1] = r.TxSum;
    // A frame is written whole or not at all; one that could not go has
    // ended the link, and no timer is started for it.
    const platform::Millis writeBegan = platform::Clock::Now();
    if (WriteOnLink(r.TxFrame, r.TxLength) == LinkWrite::SendFailed) {
        sendFailed();
        return;
    }
    // Bytes are counted only after a write that did not fail.
    SentByteCount += r.TxLength;
    NoteFrameSent(r.TxLength, writeBegan);
    if (LinkDialogHooks* d = shownDialog())
        d->FrameSent();
}

void SendShortFrame(std::uint8_t command, std::uint8_t b, ReceiveFlush flush)
{
    auto& r = LinkRecord;
    if (flush == ReceiveFlush::BeforeSend)
        FlushReceive();
    // LoginPending is cleared so that a reply is not read as a login answer.
    r.LastWasShort = 1;
    r.LastFirstByte = b;
    r.LastCommand = command;
    r.LoginPending = 0;
    BeginFrame();
    PutFrameByte(b);
    EndFrameAndSend(command);
    if (flush == ReceiveFlush::AfterSend)
        FlushReceive();
}

void SendFrame(std::uint8_t command, std::uint8_t first, int n, const std::uint8_t* data, ReceiveFlush flush)
{
    auto& r = LinkRecord;
    // Data is copied into LastData, so n is limited by its size.
    if (n < 0 || n > static_cast<int>(kLastDataSize) || (n > 0 && !data))
        return;
    if (flush == ReceiveFlush::BeforeSend)
        FlushReceive();
    r.LastWasShort = 0;
    r.LastCommand = command;
    r.LastFirstByte = first;
    r.LastDataLength = n;
    // The copy is skipped when the data already is LastData, as it is when ResendLastFrame calls
    // this.
    if (n > 0 && data != r.LastData)
        std::memmove(r.LastData, data, static_cast<std::size_t>(n));
    r.LastDataPtr = r.LastData;
    BeginFrame();
    PutFrameByte(first);
    for (int i = 0; i < n; ++i)
        PutFrameByte(r.LastData[i]);
    EndFrameAndSend(command);
    if (flush == ReceiveFlush::AfterSend)
        FlushReceive();
}

void ResendLastFrame(ReceiveFlush flush)
{
    auto& r = LinkRecord;
    if (r.LastWasShort)
        SendShortFrame(r.LastCommand, r.LastFirstByte, flush);
    else
        SendFrame(r.LastCommand, r.LastFirstByte, r.LastDataLength, r.LastData, flush);
}

void SendRawByte(std::uint8_t b)
{
    // A single bare byte has no length and no sum, and it is not counted or reported as a frame.
    LinkRecord.TxFrame[0] = b;
    if (WriteOnLink(LinkRecord.TxFrame, 1) == LinkWrite::SendFailed)
        sendFailed();
}

void CloseLink()
{
    auto& r = LinkRecord;
    // While the dialog is open, only the end byte is sent here and the end timer started; the port
    // is not closed here.
    if (r.DialogActive) {
        if (g_dialog)
            g_dialog->StopLinkTimers(true);
        r.TxFrame[0] = ByteEnd;
        // EndSendFailures is not reset here, so after three failed end bytes a further failure no
        // longer calls Disconnect.
        if (WriteOnLink(r.TxFrame, 1) == LinkWrite::SendFailed && EndSendFailures < 3) {
            ++EndSendFailures;
            if (g_dialog)
                g_dialog->Disconnect();
        }
        if (g_dialog) {
            g_dialog->AppendInfoComm(platform::Utf8ToAnsi(texts::kDisconnecting));
            g_dialog->RestartEndTimer();
        }
        return;
    }
    if (r.LinkKind == LinkSerial || r.LinkKind == LinkModem)
        ClosePortHandle();
    else if (r.LinkKind == LinkTcp)
        CloseLinkSocket();
    if (g_dialog)
        g_dialog->StopLinkTimers(false);
    r.LinkKind = LinkNone;
    r.Phase = PhaseIdle;
    r.BlockCounter = 0;
}

void SendLoginFrame(std::uint8_t command, ReceiveFlush flush)
{
    auto& r = LinkRecord;
    // SendFrame does not clear LoginPending, so the reply handlers take the next reply as a login
    // answer.
    r.LoginPending = 1;
    r.LastCommand = command;
    r.LastFirstByte = 0;
    std::uint8_t payload[32];
    BuildLoginPayload(r.ConnectionCode, payload);
    SendFrame(command, 0, 32, payload, flush);
}

void BuildLoginPayload(const std::uint8_t code[3], std::uint8_t payload[32])
{
    auto& rng = loginRandom();
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 32; ++i)
        payload[i] = static_cast<std::uint8_t>(byte(rng));
    // Bytes 23 to 27 are redrawn until their low nibbles name five distinct positions from 0 to
    // 15; those positions never reach 23 to 27. For example, nibbles 3, 9, 0, 12 and 5 put the
    // first code digit into the low nibble of payload[3] and the last into payload[5].
    int pos[5];
    for (;;) {
        for (int k = 0; k < 5; ++k) {
            payload[23 + k] = static_cast<std::uint8_t>(byte(rng));
            pos[k] = payload[23 + k] & 0x0F;
        }
        bool distinct = true;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                distinct = distinct && pos[a] != pos[b];
        if (distinct)
            break;
    }
    for (int k = 0; k < 5; ++k)
        payload[pos[k]] &= 0xF0;
    payload[pos[0]] |= code[0]; // digit 1; the high nibble of the first code byte is 0
    payload[pos[1]] |= code[1] >> 4;
    payload[pos[2]] |= code[1] & 0x0F;
    payload[pos[3]] |= code[2] >> 4;
    payload[pos[4]] |= code[2] & 0x0F;
}

void ResetReceiveArea()
{
    auto& r = LinkRecord;
    r.RxWritePtr = r.RxBuffer;
    // Reading starts past the three header bytes.
    r.RxReadPtr = r.RxBuffer + 3;
    r.RxCount = 0;
    r.RxSum = 0;
    r.RxOverflow = 0;
    r.RxEarly = 0;
}

void FlushReceive()
{
    DrainLink();
    ResetReceiveArea();
}

std::size_t ReceiveIntoArea()
{
    auto& r = LinkRecord;
    // RxCount is one byte, so the space already used is clamped to the buffer size.
    const std::size_t used = std::min<std::size_t>(r.RxCount, kRxBufferSize);
    std::size_t dropped = 0;
    std::size_t stored = ReadFromLink(r.RxBuffer + used, kRxBufferSize - used, &dropped);
    r.RxCount = static_cast<std::uint8_t>(used + stored);
    r.RxWritePtr = r.RxBuffer + r.RxCount;
    if (dropped > 0)
        r.RxOverflow = 1;
    if (stored > 0)
        NoteBytesReceived();
    // Dropped bytes are included in the return value, so a full buffer still reports that bytes
    // arrived.
    return stored + dropped;
}

bool ReplyComplete()
{
    auto& r = LinkRecord;
    const std::uint8_t length = r.RxBuffer[1];
    // For example, a length byte of 36 with 20 bytes held gives false; with 40 bytes held, the
    // count is cut to 36.
    if (r.RxCount <= 2 || length < 3 || r.RxCount < length)
        return false;
    // Bytes after the announced length belong to no reply: judged without them.
    r.RxCount = length;
    r.RxWritePtr = r.RxBuffer + length;
    return true;
}

bool ReplyOverflowed()
{
    const auto& r = LinkRecord;
    // An overflow counts only while the reply is still incomplete.
    return r.RxOverflow && (r.RxCount <= 2 || r.RxCount < r.RxBuffer[1]);
}

bool ReplyGood()
{
    auto& r = LinkRecord;
    if (!ReplyComplete())
        return false;
    std::uint8_t sum = 0;
    // Every byte except the last is summed, matching how EndFrameAndSend computes the sum.
    for (int i = 0; i < r.RxCount - 1; ++i)
        sum = static_cast<std::uint8_t>(sum + r.RxBuffer[i]);
    r.RxSum = sum;
    return sum == r.RxBuffer[r.RxCount - 1];
}

} // namespace core

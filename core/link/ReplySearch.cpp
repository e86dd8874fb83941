#include "core/link/ReplySearch.h"

#include "core/link/LinkRecord.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

bool isStart(std::initializer_list<std::uint8_t> starts, std::uint8_t b)
{
    return std::find(starts.begin(), starts.end(), b) != starts.end();
}

bool lengthFits(std::uint8_t announced, std::uint8_t length)
{
    return length ? announced == length : announced >= 4;
}

bool sumGood(const std::uint8_t* frame, std::size_t length)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; ++i)
        sum = static_cast<std::uint8_t>(sum + frame[i]);
    return sum == frame[length - 1];
}

// Keeps only the first length bytes of the area.
void keepFront(std::size_t length)
{
    auto& r = LinkRecord;
    r.RxCount = static_cast<std::uint8_t>(std::min<std::size_t>(r.RxCount, length));
    r.RxWritePtr = r.RxBuffer + r.RxCount;
}

} // namespace

void NoteFrameSent(std::size_t length, platform::Millis writeBegan)
{
    auto& r = LinkRecord;
    r.RxEarly = 0;
    if (r.LinkKind != LinkSerial || r.LineAnswersAtOnce) {
        r.ReplyNotBefore = 0;
        return;
    }
    // Whole milliseconds of the frame and one byte of the answer on the wire.
    r.ReplyNotBefore =
        writeBegan + static_cast<std::int64_t>((length + 1) * 1000 / static_cast<std::size_t>(kLineBytesPerSecond));
}

void NoteBytesReceived()
{
    auto& r = LinkRecord;
    if (r.RxCount > 0 && r.ReplyNotBefore != 0 && platform::Clock::Now() < r.ReplyNotBefore)
        r.RxEarly = r.RxCount;
}

bool EarlyBytesHeld()
{
    return LinkRecord.RxEarly > 0;
}

bool SettleEarlyBytes()
{
    auto& r = LinkRecord;
    if (r.RxEarly == 0)
        return true;
    const platform::Millis now = platform::Clock::Now();
    if (now < r.ReplyNotBefore)
        return false;
    if (r.RxCount > r.RxEarly) {
        DropAreaFront(r.RxEarly);
        r.RxEarly = 0;
        return true;
    }
    if (now < r.ReplyNotBefore + kEarlyAnswerGrace)
        return false;
    // Nothing came behind them: they were the answer, from a line quicker
    // than a wire at this speed, on which the rule does not hold.
    r.RxEarly = 0;
    r.LineAnswersAtOnce = 1;
    return true;
}

void DropAreaFront(std::size_t n)
{
    auto& r = LinkRecord;
    n = std::min<std::size_t>(n, r.RxCount);
    if (n == 0)
        return;
    std::memmove(r.RxBuffer, r.RxBuffer + n, r.RxCount - n);
    r.RxCount = static_cast<std::uint8_t>(r.RxCount - n);
    r.RxWritePtr = r.RxBuffer + r.RxCount;
    r.RxEarly = static_cast<std::uint8_t>(r.RxEarly > n ? r.RxEarly - n : 0);
}

FrameSearch FindFrame(std::initializer_list<std::uint8_t> starts, std::uint8_t length, int expectedFirst)
{
    auto& r = LinkRecord;
    const std::size_t count = std::min<std::size_t>(r.RxCount, kRxBufferSize);
    std::size_t i = 0;
    while (i < count) {
        if (!isStart(starts, r.RxBuffer[i])) {
            ++i;
            continue;
        }
        if (i + 1 >= count) {
            DropAreaFront(i);
            return FrameSearch::Partial;
        }
        const std::uint8_t announced = r.RxBuffer[i + 1];
        if (!lengthFits(announced, length)) {
            ++i; // a start byte that begins no frame of ours
            continue;
        }
        if (count - i < announced) {
            DropAreaFront(i);
            return FrameSearch::Partial;
        }
        const bool good = sumGood(r.RxBuffer + i, announced);
        if (good && (expectedFirst < 0 || r.RxBuffer[i + 2] == expectedFirst)) {
            DropAreaFront(i);
            keepFront(announced);
            return FrameSearch::Good;
        }
        // A wrong sum, or a frame that answers something else: a stray start
        // byte when another frame of ours may begin after it (stray bytes
        // and the frame behind them can add up by chance), else the reply.
        std::size_t next = i + 1;
        while (next + 1 < count && !(isStart(starts, r.RxBuffer[next]) && lengthFits(r.RxBuffer[next + 1], length)))
            ++next;
        if (next + 1 < count) {
            i = next;
            continue;
        }
        DropAreaFront(i);
        keepFront(announced);
        return good ? FrameSearch::Good : FrameSearch::Bad;
    }
    DropAreaFront(count);
    return FrameSearch::None;
}

int TakeLastByte()
{
    auto& r = LinkRecord;
    if (r.RxCount == 0)
        return -1;
    DropAreaFront(static_cast<std::size_t>(r.RxCount) - 1);
    return r.RxBuffer[0];
}

} // namespace core

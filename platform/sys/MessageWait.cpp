/*
 * Each wait runs one round of the message loop before its pause, using the installed pump or else
 * the due timers; on virtual time the clock is advanced instead of slept, so waits end without
 * real delay. PumpUntilReady repeats such rounds until the descriptor is ready, the cancel check
 * answers true or the deadline passes.
 */
#include "platform/sys/MessageWait.h"

#include <algorithm>

namespace platform {
namespace {

std::function<void()>& installedPump()
{
    static std::function<void()> pump;
    return pump;
}

void pumpRound()
{
    if (installedPump())
        installedPump()();
    else
        Timers::RunDue();
}

} // namespace

void SetMessagePump(std::function<void()> pump)
{
    installedPump() = std::move(pump);
}

void PumpMessagesAndWait(Millis maxWait)
{
    pumpRound();
    if (Clock::IsVirtual()) {
        Clock::Advance(std::max<Millis>(maxWait, 1));
        return;
    }
    const Millis next = Timers::NextDueIn();
    Clock::Sleep(next < 0 ? maxWait : std::min(next, maxWait));
}

WaitEnd PumpUntilReady(int fd, WaitFor what, Millis timeout, const std::function<bool()>& cancelled)
{
    const bool writable = what == WaitFor::Writable;
    const Millis end = Clock::Now() + std::max<Millis>(0, timeout);
    // Only the first virtual round waits in real time, for the answer grace, so a peer that
    // replies promptly is seen before virtual time jumps on.
    Millis grace = Clock::IsVirtual() && fd >= 0 ? Clock::AnswerGrace() : 0;
    for (;;) {
        pumpRound();
        if (cancelled && cancelled())
            return WaitEnd::Cancelled;
        const Millis left = std::max<Millis>(0, end - Clock::Now());
        Millis realWait = 0;
        if (Clock::IsVirtual()) {
            realWait = std::min(grace, left);
            grace = 0;
        } else {
            const Millis next = Timers::NextDueIn();
            realWait = std::min(left, next < 0 ? kPumpRound : std::min(next, kPumpRound));
        }
        if (fd >= 0 && Clock::PollRealTime(fd, writable, realWait))
            return WaitEnd::Ready;
        if (fd < 0)
            Clock::Sleep(realWait);
        // Tested after the poll, so a timeout of 0 still pumps once and polls once before giving
        // up.
        if (left == 0)
            return WaitEnd::TimedOut;
        if (Clock::IsVirtual())
            Clock::Advance(std::min(kPumpRound, left));
    }
}

} // namespace platform

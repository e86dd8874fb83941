#include "platform/sys/MessageWait.h"

#include <algorithm>

namespace platform {
namespace {

std::function<void()>& installedPump()
{
    static std::function<void()> pump;
    return pump;
}

} // namespace

void SetMessagePump(std::function<void()> pump)
{
    installedPump() = std::move(pump);
}

void PumpMessagesAndWait(Millis maxWait)
{
    if (installedPump())
        installedPump()();
    else
        Timers::RunDue();
    if (Clock::IsVirtual()) {
        Clock::Advance(std::max<Millis>(maxWait, 1));
        return;
    }
    const Millis next = Timers::NextDueIn();
    Clock::Sleep(next < 0 ? maxWait : std::min(next, maxWait));
}

} // namespace platform

#pragma once
// Waits that keep the program alive: code that waits for something to happen
// (dialling a modem) runs the program's message loop meanwhile, so that
// timers tick and notifications arrive during the wait.

#include "platform/sys/Clock.h"

#include <functional>

namespace platform {

// The program's own round of the message loop (the window system's pump);
// without one, a round fires the due timers.
void SetMessagePump(std::function<void()> pump);

// One round of the message loop, then a pause of at most maxWait, cut short
// when a timer falls due. On virtual time the pause moves time on by maxWait,
// firing the timers that fall due on the way.
void PumpMessagesAndWait(Millis maxWait);

// How a wait that runs the message loop ended.
enum class WaitEnd { Ready, TimedOut, Cancelled };
enum class WaitFor { Readable, Writable };

// Waits until the descriptor is ready or the time is up, running the
// message loop in rounds of at most kPumpRound meanwhile: windows paint,
// clicks and timers are handled. cancelled (when given) is asked after
// every round, so that a button can end the wait. A negative descriptor
// waits the whole time. On virtual time a peer that answers is taken to
// answer at once, as in Clock::WaitReadable, and time moves round by round.
inline constexpr Millis kPumpRound = 10;
WaitEnd PumpUntilReady(int fd, WaitFor what, Millis timeout, const std::function<bool()>& cancelled = {});

} // namespace platform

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

} // namespace platform

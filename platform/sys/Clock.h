#pragma once
// One clock for the whole program: every timer and every "now" goes through
// it, so that tests can replace real time by a virtual time they advance.

#include <cstdint>
#include <functional>

namespace platform {

using Millis = std::int64_t;
using TimerHandle = std::uint64_t;

class Clock {
public:
    // Milliseconds on a monotonic scale (arbitrary origin).
    static Millis Now();

    // Wall-clock time in milliseconds since 1970-01-01 UTC. In virtual mode it
    // starts at the value given to UseVirtual and moves with Advance and Sleep.
    static Millis WallNow();

    // Switches to virtual time (tests). Timers keep running on the new scale.
    static void UseVirtual(Millis wallStart = 1'700'000'000'000LL);
    static void UseReal();
    static bool IsVirtual();

    // Virtual mode: moves time forward step by step, firing every timer at the
    // moment it falls due, as a message loop that never stops would.
    static void Advance(Millis ms);

    // A pause that runs no timer (the thread sleeps). Virtual mode only moves time.
    static void Sleep(Millis ms);

    // A blocking wait, running no timer, until the descriptor is readable or
    // the time is up; answers whether it is readable. In virtual mode a peer
    // that answers is taken to answer at once: the descriptor is polled for a
    // short real moment, and when nothing came virtual time moves on by the
    // whole timeout.
    static bool WaitReadable(int fd, Millis timeout);
    // The same wait until the descriptor is writable (a connect has ended).
    static bool WaitWritable(int fd, Millis timeout);
    // A wait of up to ms in real time whichever clock runs, for a peer
    // outside the program (answers as WaitReadable and WaitWritable do).
    static bool PollRealTime(int fd, bool writable, Millis ms);
    // Real milliseconds a virtual-time wait gives a local peer to answer.
    static constexpr Millis kVirtualAnswerGrace = 200;
    // Virtual mode: the real moment those waits give a peer on another
    // thread (200 ms, set again by UseVirtual). A test whose peers answer
    // only between its steps, in its own thread, sets 0: nothing can come
    // during the wait.
    static void SetAnswerGrace(Millis ms);
    static Millis AnswerGrace();
};

// Periodic timers on the clock. A timer with interval 0 does not tick. A due
// timer fires once however late it is (late ticks are merged, not queued).
class Timers {
public:
    static TimerHandle Start(Millis interval, std::function<void()> onTick);
    static void Stop(TimerHandle handle);
    // Restarts the countdown of a running timer with a new interval.
    static void Restart(TimerHandle handle, Millis interval);
    static bool IsRunning(TimerHandle handle);

    // Fires every timer that is due now; returns how many fired. The real-time
    // loop calls this; virtual time calls it from Advance.
    static int RunDue();
    // Milliseconds until the next timer is due (-1 when none runs).
    static Millis NextDueIn();
    static std::size_t Count();
    // Drops every timer (tests, shutdown).
    static void Clear();
};

} // namespace platform

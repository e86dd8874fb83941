/*
 * Keeps all clock and timer state in one function-local static that every Clock and Timers call
 * shares. Now and WallNow read either the steady and system clocks or a virtual counter, and
 * switching modes shifts each timer's due time so that the time left on it is kept. In virtual
 * mode Advance steps the counter to each timer as it falls due and fires it through RunDue. The
 * descriptor waits poll for a short real grace and then let virtual time jump by the whole
 * timeout.
 */
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include <poll.h>

namespace platform {
namespace {

struct TimerEntry {
    Millis interval = 0;
    Millis due = 0;
    std::function<void()> onTick;
};

// virtualNow restarts at 0 on each UseVirtual; WallNow adds virtualWallOrigin to it.
struct ClockState {
    bool virtualMode = false;
    Millis answerGrace = Clock::kVirtualAnswerGrace;
    Millis virtualNow = 0;
    Millis virtualWallOrigin = 0;
    TimerHandle nextHandle = 1;
    std::map<TimerHandle, TimerEntry> timers;
};

ClockState& state()
{
    static ClockState s;
    return s;
}

Millis realMonotonic()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Millis realWall()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Millis Clock::Now()
{
    return state().virtualMode ? state().virtualNow : realMonotonic();
}

Millis Clock::WallNow()
{
    auto& s = state();
    return s.virtualMode ? s.virtualWallOrigin + s.virtualNow : realWall();
}

void Clock::UseVirtual(Millis wallStart)
{
    auto& s = state();
    Millis before = Now();
    s.virtualMode = true;
    s.answerGrace = Clock::kVirtualAnswerGrace;
    s.virtualNow = 0;
    s.virtualWallOrigin = wallStart;
    // Virtual time starts at 0, so subtracting the old now keeps each timer's remaining time: due
    // 5000 at real now 3000 becomes due 2000.
    for (auto& [h, t] : s.timers)
        t.due = t.due - before;
}

void Clock::UseReal()
{
    auto& s = state();
    Millis before = Now();
    s.virtualMode = false;
    Millis now = Now();
    // Puts the remaining time back on the real scale: due 2000 at virtual now 1500 becomes real
    // now plus 500.
    for (auto& [h, t] : s.timers)
        t.due = now + (t.due - before);
}

bool Clock::IsVirtual()
{
    return state().virtualMode;
}

void Clock::Advance(Millis ms)
{
    auto& s = state();
    if (!s.virtualMode || ms < 0)
        return;
    const Millis end = s.virtualNow + ms;
    for (;;) {
        // Each pass jumps to the earliest due timer and fires it. With timers at 300 and 700 and
        // Advance(500) from 0, time moves to 300 and the first timer fires and is rescheduled to
        // 600, which is past 500, so the loop stops and virtualNow becomes 500.
        Millis next = Timers::NextDueIn();
        if (next < 0 || s.virtualNow + next > end)
            break;
        s.virtualNow += next;
        Timers::RunDue();
    }
    // A timer handler that waited in a loop of its own (dialling) may have
    // moved time further already: time never goes back.
    s.virtualNow = std::max(s.virtualNow, end);
}

void Clock::Sleep(Millis ms)
{
    if (ms <= 0)
        return;
    if (state().virtualMode)
        state().virtualNow += ms;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {

// An error or a hang-up ends a wait as well: the caller finds out which.
bool pollFor(int fd, short events, Millis timeout)
{
    // The end is fixed once, so a poll interrupted by a signal resumes with only the time that is
    // left.
    const Millis end = realMonotonic() + timeout;
    for (;;) {
        pollfd p{fd, events, 0};
        Millis left = std::max<Millis>(0, end - realMonotonic());
        int r = ::poll(&p, 1, static_cast<int>(left));
        if (r > 0)
            return (p.revents & (events | POLLERR | POLLHUP)) != 0;
        // errno is read only when poll returned -1; only EINTR retries, and a timeout or any other
        // error gives false.
        if (r == 0 || errno != EINTR)
            return false;
    }
}

bool waitFor(int fd, short events, Millis timeout)
{
    if (fd < 0)
        return false;
    timeout = std::max<Millis>(0, timeout);
    if (!state().virtualMode)
        return pollFor(fd, events, timeout);
    // A peer gets up to answerGrace real milliseconds to answer. If nothing comes, virtual time
    // moves by the whole timeout: with a timeout of 5000 and a grace of 200, at most 200 ms pass
    // in real time and virtualNow grows by 5000.
    if (pollFor(fd, events, std::min(timeout, state().answerGrace)))
        return true;
    Clock::Sleep(timeout);
    return false;
}

} // namespace

bool Clock::WaitReadable(int fd, Millis timeout)
{
    return waitFor(fd, POLLIN, timeout);
}

bool Clock::WaitWritable(int fd, Millis timeout)
{
    return waitFor(fd, POLLOUT, timeout);
}

bool Clock::PollRealTime(int fd, bool writable, Millis ms)
{
    return fd >= 0 && pollFor(fd, writable ? POLLOUT : POLLIN, std::max<Millis>(0, ms));
}

void Clock::SetAnswerGrace(Millis ms)
{
    state().answerGrace = std::max<Millis>(0, ms);
}

Millis Clock::AnswerGrace()
{
    return state().answerGrace;
}

TimerHandle Timers::Start(Millis interval, std::function<void()> onTick)
{
    auto& s = state();
    TimerHandle h = s.nextHandle++;
    s.timers[h] = TimerEntry{interval, Clock::Now() + interval, std::move(onTick)};
    return h;
}

void Timers::Stop(TimerHandle handle)
{
    state().timers.erase(handle);
}

void Timers::Restart(TimerHandle handle, Millis interval)
{
    auto it = state().timers.find(handle);
    if (it == state().timers.end())
        return;
    it->second.interval = interval;
    it->second.due = Clock::Now() + interval;
}

bool Timers::IsRunning(TimerHandle handle)
{
    auto it = state().timers.find(handle);
    // A timer with interval 0 still exists, but it counts as not running.
    return it != state().timers.end() && it->second.interval > 0;
}

int Timers::RunDue()
{
    auto& s = state();
    const Millis now = Clock::Now();
    // Walk a snapshot: a handler may start or stop timers, itself included.
    std::vector<std::pair<Millis, TimerHandle>> due;
    for (auto& [h, t] : s.timers)
        if (t.interval > 0 && t.due <= now)
            due.emplace_back(t.due, h);
    // Fires in due order; handles increase, so ties go in start order.
    std::sort(due.begin(), due.end());
    int fired = 0;
    for (auto& [when, h] : due) {
        auto it = s.timers.find(h);
        // Checked again because an earlier handler may have stopped or restarted this timer.
        if (it == s.timers.end() || it->second.interval <= 0 || it->second.due > now)
            continue;
        // The next due time counts from now, not from the missed one, so a timer several intervals
        // late fires only once.
        it->second.due = now + it->second.interval;
        auto tick = it->second.onTick; // the handler may stop (erase) this timer
        ++fired;
        if (tick)
            tick();
    }
    return fired;
}

Millis Timers::NextDueIn()
{
    auto& s = state();
    Millis best = -1;
    const Millis now = Clock::Now();
    for (auto& [h, t] : s.timers) {
        if (t.interval <= 0)
            continue;
        // An overdue timer counts as due in 0.
        Millis in = std::max<Millis>(0, t.due - now);
        if (best < 0 || in < best)
            best = in;
    }
    return best;
}

std::size_t Timers::Count()
{
    return state().timers.size();
}

void Timers::Clear()
{
    state().timers.clear();
}

} // namespace platform

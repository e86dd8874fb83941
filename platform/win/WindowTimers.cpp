/*
 * Window timers kept in a map keyed by window and id, each holding the handle of a Timers timer
 * whose callback sends WM_TIMER to the window at once. Because the map is sorted by window first,
 * one window's timers sit together, which KillAllTimers relies on.
 */
#include "platform/win/WindowTimers.h"

#include "platform/sys/Clock.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <map>
#include <utility>

namespace platform {
namespace {

std::map<std::pair<HWND, WPARAM>, TimerHandle>& timers()
{
    static std::map<std::pair<HWND, WPARAM>, TimerHandle> t;
    return t;
}

} // namespace

Millis WindowTimerPeriod(UINT elapse)
{
    // E.g. 0 and 1 become 10; 500 stays 500.
    return static_cast<Millis>(std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
}

WPARAM SetTimer(HWND wnd, WPARAM id, UINT elapse)
{
    if (!IsWindow(wnd) || id == 0)
        return 0;
    const Millis period = WindowTimerPeriod(elapse);
    auto key = std::make_pair(wnd, id);
    auto& t = timers();
    auto it = t.find(key);
    // A running timer keeps its handle and only takes the new period; an entry whose timer has
    // stopped is replaced by a fresh Start.
    if (it != t.end() && Timers::IsRunning(it->second)) {
        Timers::Restart(it->second, period);
        return id;
    }
    t[key] = Timers::Start(period, [wnd, id] { SendMessage(wnd, WM_TIMER, id, 0); });
    return id;
}

bool KillTimer(HWND wnd, WPARAM id)
{
    auto& t = timers();
    auto it = t.find(std::make_pair(wnd, id));
    if (it == t.end())
        return false;
    Timers::Stop(it->second);
    t.erase(it);
    return true;
}

void KillAllTimers(HWND wnd)
{
    auto& t = timers();
    // The walk starts at the first key not below (wnd, 0) and stops at the first key of another
    // window; erase returns the next entry, so the iterator stays valid.
    for (auto it = t.lower_bound(std::make_pair(wnd, WPARAM(0))); it != t.end() && it->first.first == wnd;) {
        Timers::Stop(it->second);
        it = t.erase(it);
    }
}

} // namespace platform

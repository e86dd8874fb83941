#pragma once
// A timer component with millisecond periods. It runs either on a worker
// thread that sleeps for the interval and hands each tick to the
// user-interface thread (UseThread, the default), or, as the system's
// multimedia timer, on a timer of the program's clock that hands WM_TIMER
// to a hidden window (down to 1 ms: it is not a window timer). Either way
// OnTimer runs on the user-interface thread, and a tick that comes while
// the previous one is still being handled is dropped, not queued.

#include "platform/rtti/Published.h"
#include "platform/sys/Clock.h"
#include "platform/win/Window.h"
#include "widgets/vwk/base/VWKCustomComponent.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum TThreadPriority : std::uint8_t { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TVWKThreadedTimer;
struct TVWKHiTimerShared;

class TVWKHiTimer : public TVWKCustomComponent, private platform::IWindowTarget {
    V_CLASS(TVWKHiTimer, TVWKCustomComponent)
public:
    explicit TVWKHiTimer(TComponent* AOwner) : TVWKHiTimer(AOwner, 1000) {}
    TVWKHiTimer(TComponent* AOwner, std::uint16_t Interval);
    static void DefinePublished(platform::TPublisher<TVWKHiTimer>& p);
    ~TVWKHiTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    // Milliseconds, kept within the shortest and longest period.
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent Value);
    // Thread mode: whether the worker waits until the user-interface thread
    // has handled the tick (the period is then the interval plus the time
    // the handler takes) or goes on sleeping at once.
    bool Synchronize() const { return synchronize_; }
    void SetSynchronize(bool Value);
    bool UseThread() const { return useThread_; }
    void SetUseThread(bool Value);
    TThreadPriority ThreadPriority() const { return priority_; }
    void SetThreadPriority(TThreadPriority Value);

    // Shortest and longest period.
    void GetCaps(std::uint32_t& Min, std::uint32_t& Max) const;
    // 0: the longest period, 1: the shortest, others 0.
    std::uint32_t GetInteger(int Index) const;

    // Whether a worker thread, respectively a window timer, runs now.
    bool ThreadRunning() const { return static_cast<bool>(shared_); }
    bool WindowTimerRunning() const { return timerId_ != 0; }

protected:
    // Raises OnTimer(Self).
    virtual void Timer();
    // Stops what runs and starts what the properties ask for.
    void UpdateTimer();

private:
    friend class TVWKThreadedTimer;
    void WindowMessage(platform::TMessage& Message) override;
    void StopThread();
    void StopWindowTimer();
    void ReleaseWindow();

    bool enabled_ = false;
    std::uint32_t interval_;
    TNotifyEvent onTimer_;
    bool synchronize_ = true;
    bool useThread_ = true;
    TThreadPriority priority_ = tpNormal;

    platform::HWND window_ = 0;
    platform::WPARAM timerId_ = 0;
    platform::WPARAM lastTimerId_ = 0;
    platform::TimerHandle clockTimer_ = 0;
    bool inHandler_ = false;
    // Cleared by the destructor: a handler may free its own timer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<TVWKHiTimerShared> shared_;
};

} // namespace widgets

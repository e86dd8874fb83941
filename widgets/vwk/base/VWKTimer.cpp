#include "widgets/vwk/base/VWKTimer.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/forms/Application.h"
#include "platform/host/PostedCalls.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/sys/Clock.h"
#include "platform/win/MessageIds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace widgets {

using namespace platform;

namespace {
// The periods a timer of the program's clock can keep.
constexpr std::uint32_t kMinPeriod = 1;
constexpr std::uint32_t kMaxPeriod = 1000000;
} // namespace

// What a worker thread shares with its timer. The timer and the ticks it
// handles live on the user-interface thread; the worker only sleeps, and
// posts.
struct TVWKHiTimerShared {
    std::mutex lock;
    std::condition_variable wake;
    bool terminated = false;
    bool pending = false; // a tick waits for the user-interface thread
    std::atomic<bool> synchronize{true};
    // Read and cleared on the user-interface thread only.
    TVWKHiTimer* owner = nullptr;
};

// The worker: sleeps for the interval, hands the tick over, and stops as
// soon as it is told to (also in the middle of a sleep).
class TVWKThreadedTimer {
public:
    static void Start(std::shared_ptr<TVWKHiTimerShared> shared, std::uint32_t interval, TThreadPriority priority)
    {
        std::thread(&TVWKThreadedTimer::Execute, std::move(shared), interval, priority).detach();
    }

private:
    static void ApplyPriority(TThreadPriority priority)
    {
        static constexpr int nice[] = {19, 10, 5, 0, -5, -10, -20};
        // Raising the priority needs a privilege the program does not ask
        // for; the thread then keeps the normal one.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), nice[priority]);
    }

    // Runs on the user-interface thread.
    static void Deliver(const std::shared_ptr<TVWKHiTimerShared>& shared)
    {
        TVWKHiTimer* owner = nullptr;
        {
            std::lock_guard<std::mutex> g(shared->lock);
            if (!shared->terminated)
                owner = shared->owner;
        }
        const bool ending = Application && Application->Terminated();
        if (owner && owner->Enabled() && !ending)
            Guarded([owner] { owner->Timer(); });
        {
            std::lock_guard<std::mutex> g(shared->lock);
            shared->pending = false;
        }
        shared->wake.notify_all();
    }

    static bool Post(const std::shared_ptr<TVWKHiTimerShared>& shared)
    {
        return PostToUiThread([shared] { Deliver(shared); });
    }

    static void Execute(std::shared_ptr<TVWKHiTimerShared> shared, std::uint32_t interval, TThreadPriority priority)
    {
        if (priority != tpNormal)
            ApplyPriority(priority);
        std::unique_lock<std::mutex> lk(shared->lock);
        for (;;) {
            if (shared->wake.wait_for(lk, std::chrono::milliseconds(interval), [&] { return shared->terminated; }))
                return;
            if (shared->pending)
                continue; // the last tick is still being handled: this one is dropped
            shared->pending = true;
            lk.unlock();
            const bool posted = Post(shared);
            lk.lock();
            if (!posted) {
                shared->pending = false;
                continue;
            }
            if (shared->synchronize)
                shared->wake.wait(lk, [&] { return !shared->pending || shared->terminated; });
        }
    }
};

void TVWKHiTimer::DefinePublished(TPublisher<TVWKHiTimer>& p)
{
    DefineEnum<TThreadPriority>(
        "TThreadPriority", {"tpIdle", "tpLowest", "tpLower", "tpNormal", "tpHigher", "tpHighest", "tpTimeCritical"});
    p.Str("About", &TVWKHiTimer::About, [](auto* o, const AnsiString& v) { o->About = v; })
        .Bool("Enabled", &TVWKHiTimer::Enabled, &TVWKHiTimer::SetEnabled, false)
        .Int("Interval", &TVWKHiTimer::Interval, &TVWKHiTimer::SetInterval, 1000)
        .Event("OnTimer", &TVWKHiTimer::OnTimer, &TVWKHiTimer::SetOnTimer)
        .Bool("Synchronize", &TVWKHiTimer::Synchronize, &TVWKHiTimer::SetSynchronize, true)
        .Bool("UseThread", &TVWKHiTimer::UseThread, &TVWKHiTimer::SetUseThread, true)
        .Enum("ThreadPriority", &TVWKHiTimer::ThreadPriority, &TVWKHiTimer::SetThreadPriority, tpNormal);
}

TVWKHiTimer::TVWKHiTimer(TComponent* AOwner, std::uint16_t Interval) : TVWKCustomComponent(AOwner), interval_(Interval)
{
}

TVWKHiTimer::~TVWKHiTimer()
{
    BeforeDestruction();
    *alive_ = false;
    onTimer_.Clear();
    StopThread();
    StopWindowTimer();
    enabled_ = false;
    ReleaseWindow();
}

void TVWKHiTimer::GetCaps(std::uint32_t& Min, std::uint32_t& Max) const
{
    Min = kMinPeriod;
    Max = kMaxPeriod;
}

std::uint32_t TVWKHiTimer::GetInteger(int Index) const
{
    switch (Index) {
    case 0: return kMaxPeriod;
    case 1: return kMinPeriod;
    default: return 0;
    }
}

void TVWKHiTimer::SetEnabled(bool Value)
{
    SetNotifying(enabled_, Value, [this] { UpdateTimer(); });
}

void TVWKHiTimer::SetInterval(std::uint32_t Value)
{
    if (Value == interval_)
        return;
    interval_ = std::clamp(Value, kMinPeriod, kMaxPeriod);
    UpdateTimer();
}

void TVWKHiTimer::SetOnTimer(TNotifyEvent Value)
{
    onTimer_ = std::move(Value);
    UpdateTimer();
}

void TVWKHiTimer::SetSynchronize(bool Value)
{
    synchronize_ = Value;
    if (shared_)
        shared_->synchronize = Value;
}

void TVWKHiTimer::SetUseThread(bool Value)
{
    SetNotifying(useThread_, Value, [this] { UpdateTimer(); });
}

void TVWKHiTimer::SetThreadPriority(TThreadPriority Value)
{
    if (Value == priority_)
        return;
    priority_ = Value;
    if (useThread_)
        UpdateTimer();
}

void TVWKHiTimer::Timer()
{
    if (onTimer_)
        onTimer_(this);
}

void TVWKHiTimer::StopThread()
{
    if (!shared_)
        return;
    {
        std::lock_guard<std::mutex> g(shared_->lock);
        shared_->terminated = true;
        shared_->owner = nullptr;
    }
    shared_->wake.notify_all();
    shared_.reset();
}

void TVWKHiTimer::ReleaseWindow()
{
    if (window_ != 0) {
        platform::ReleaseWindow(window_);
        window_ = 0;
    }
}

void TVWKHiTimer::StopWindowTimer()
{
    if (clockTimer_ != 0)
        Timers::Stop(clockTimer_);
    clockTimer_ = 0;
    timerId_ = 0;
}

void TVWKHiTimer::UpdateTimer()
{
    if (ComponentState().Contains(csDesigning))
        return;
    StopThread();
    StopWindowTimer();
    if (ComponentState().Contains(csDestroying))
        return;
    if (useThread_) {
        ReleaseWindow();
        if (enabled_ && onTimer_) {
            shared_ = std::make_shared<TVWKHiTimerShared>();
            shared_->owner = this;
            shared_->synchronize = synchronize_;
            TVWKThreadedTimer::Start(shared_, interval_, priority_);
        }
    } else {
        if (window_ == 0)
            window_ = AllocateWindow(this);
        if (interval_ != 0 && enabled_ && onTimer_) {
            // A new id, so that a tick of the timer before is not taken
            // for one of this one.
            const WPARAM id = ++lastTimerId_;
            inHandler_ = false;
            // Like the system's multimedia timer, it keeps periods under the
            // 10 ms of window timers: a timer of the clock of its own that
            // hands WM_TIMER to the hidden window.
            const HWND wnd = window_;
            clockTimer_ = Timers::Start(interval_, [wnd, id] { SendMessage(wnd, WM_TIMER, id, 0); });
            timerId_ = id;
        }
    }
}

void TVWKHiTimer::WindowMessage(TMessage& Message)
{
    if (Message.Msg != WM_TIMER || Message.WParam != timerId_ || timerId_ == 0)
        return;
    // A tick while the handler of the last one still runs is dropped.
    if (inHandler_)
        return;
    inHandler_ = true;
    const std::shared_ptr<bool> alive = alive_;
    try {
        Timer();
    } catch (...) {
        if (*alive)
            inHandler_ = false;
        HandleException(std::current_exception());
        return;
    }
    if (*alive)
        inHandler_ = false;
    Message.Result = 0;
}

} // namespace widgets

/*
 * Keeps a host timer alive only while Enabled, a nonzero Interval and an OnTimer handler all hold.
 * Every setter goes through UpdateTimer, which stops any old handle and starts a fresh countdown.
 * Each tick runs Timer under Guarded.
 */
#include "platform/forms/Timer.h"

#include "platform/rtl/ExceptionHandoff.h"
#include "platform/win/WindowTimers.h"

namespace platform {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
    SetHearsAll(false); // no Notification of its own
}

TTimer::~TTimer()
{
    if (handle_)
        Timers::Stop(handle_);
}

void TTimer::DefinePublished(TPublisher<TTimer>& p)
{
    p.Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
        .Int("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
        .Event("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == enabled_)
        return;
    enabled_ = Value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned Value)
{
    if (Value == interval_)
        return;
    interval_ = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value)
{
    onTimer_ = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (handle_) {
        Timers::Stop(handle_);
        handle_ = 0;
    }
    // The tick's callback captures this, which is why the destructor stops the handle before the
    // object goes.
    if (enabled_ && interval_ != 0 && onTimer_)
        handle_ = Timers::Start(WindowTimerPeriod(interval_), [this] { Guarded([this] { Timer(); }); });
}

void TTimer::Timer()
{
    if (!enabled_ || !onTimer_)
        return;
    // A handler may free its own timer (a form closing itself): call a copy.
    TNotifyEvent handler = onTimer_;
    handler(this);
}

} // namespace platform

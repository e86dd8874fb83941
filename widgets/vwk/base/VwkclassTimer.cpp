/*
 * Wraps one timed callback that runs either on a private platform timer or as an item of the
 * application's timer pool, chosen by Global. UpdateTimer tears down whichever backing exists and
 * builds the other, so the constructor and SetGlobal both go through it. The setters forward
 * changes to the live backing and otherwise only cache them. Every backing calls Fire, which
 * passes this object as Sender to OnTimer.
 */
#include "widgets/vwk/base/VwkclassTimer.h"

#include "platform/forms/Timer.h"
#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/base/VwkclassApplication.h"

namespace widgets {

using namespace platform;

namespace {
constexpr unsigned kPoolStep = 50;
}

TVWKTimer::TVWKTimer(std::uint16_t Interval, TNotifyEvent OnTimer, bool Enabled, bool Global)
    : OnTimer(std::move(OnTimer)), interval_(Interval), enabled_(Enabled), global_(Global)
{
    UpdateTimer();
}

TVWKTimer::~TVWKTimer()
{
    RemoveTimer();
}

std::uint16_t TVWKTimer::PoolInterval(std::uint16_t Interval)
{
    // Rounds up to the pool's step: 120 gives (120 + 49) / 50 * 50 = 150, 100 stays 100 and 0
    // stays 0. The sum is done in unsigned so it cannot wrap, and 65535 would give 65550, which is
    // capped to 65500.
    unsigned v = (Interval + kPoolStep - 1) / kPoolStep * kPoolStep;
    // The largest multiple that still fits the pool's 16-bit intervals.
    if (v > 0xFFFF)
        v = 0xFFFF / kPoolStep * kPoolStep;
    return static_cast<std::uint16_t>(v);
}

void TVWKTimer::Fire(TObject*)
{
    // The handler may free this timer: call a copy.
    if (OnTimer) {
        const TNotifyEvent handler = OnTimer;
        handler(this);
    }
}

void TVWKTimer::UpdateTimer()
{
    // Releasing the old backing first keeps a rebuild from leaving two timers that both call Fire.
    RemoveTimer();
    if (global_) {
        ident_ = VWKApplication
                     ? VWKApplication->AddTimer(PoolInterval(interval_), TNotifyEvent(this, &TVWKTimer::Fire))
                     : 0;
        // Also reached when there is no application object, since the ident then stays 0.
        if (ident_ == 0)
            throw EOutOfResources(AnsiString(rtltext::SNoTimers));
        if (TVWKTimerItem* item = VWKApplication->GetTimer(ident_))
            item->SetEnabled(enabled_);
    } else {
        own_ = std::make_unique<TTimer>(nullptr);
        own_->SetEnabled(enabled_);
        own_->SetInterval(interval_);
        own_->SetOnTimer(TNotifyEvent(this, &TVWKTimer::Fire));
    }
}

void TVWKTimer::RemoveTimer()
{
    if (ident_ != 0) {
        if (VWKApplication) {
            if (TVWKTimerItem* item = VWKApplication->GetTimer(ident_)) {
                // Disabled and unhooked before removal, so the pool item cannot call Fire on this
                // object again.
                item->SetEnabled(false);
                item->OnTimer.Clear();
            }
            VWKApplication->RemoveTimer(ident_);
        }
        ident_ = 0;
    }
    if (own_) {
        own_->SetEnabled(false);
        own_.reset();
    }
}

void TVWKTimer::SetEnabled(bool Value)
{
    if (Value == enabled_)
        return;
    enabled_ = Value;
    if (own_) {
        own_->SetEnabled(Value);
    } else if (VWKApplication) {
        if (TVWKTimerItem* item = VWKApplication->GetTimer(ident_))
            item->SetEnabled(Value);
    }
}

void TVWKTimer::SetInterval(std::uint16_t Value)
{
    if (Value == interval_)
        return;
    interval_ = Value;
    if (own_) {
        own_->SetInterval(Value);
    } else if (VWKApplication) {
        // Rounded as at creation, so that the pool never refuses the change.
        if (TVWKTimerItem* item = VWKApplication->GetTimer(ident_))
            item->SetInterval(PoolInterval(Value));
    }
}

void TVWKTimer::SetGlobal(bool Value)
{
    // Rebuilds even when Value is unchanged; a rebuild as a global timer can raise
    // EOutOfResources.
    global_ = Value;
    UpdateTimer();
}

} // namespace widgets

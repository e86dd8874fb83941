#pragma once
// TTimer: a component that runs OnTimer every Interval milliseconds of the
// program's clock while Enabled. It is a window timer: it ticks only inside
// the message loop (or a test advancing the virtual clock), and never more
// often than every 10 ms (USER_TIMER_MINIMUM), whatever Interval says. Any
// change of Interval or OnTimer starts a new countdown, so setting the
// interval to 0 and back restarts it; a timer whose interval is 0 does not
// tick.

#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"
#include "platform/rtti/Published.h"
#include "platform/sys/Clock.h"

namespace platform {

class TTimer : public TComponent {
    V_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    static void DefinePublished(TPublisher<TTimer>& p);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned Value);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(const TNotifyEvent& Value);

    // Whether a countdown runs now (enabled, interval > 0, handler set).
    bool Running() const { return handle_ != 0; }

protected:
    // Runs OnTimer; an exception goes to the application's handler.
    virtual void Timer();

private:
    void UpdateTimer();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    TimerHandle handle_ = 0;
};

} // namespace platform

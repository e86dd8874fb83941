#pragma once
// A dialog timer on the program clock, with the form framework's rules: an
// interval of 0 stops it; setting a different interval starts a new
// countdown, setting the same one changes nothing; restarting means setting
// 0 and then the value.

#include "platform/sys/Clock.h"

#include <functional>

namespace core {

class LinkTimer {
public:
    explicit LinkTimer(std::function<void()> onTimer) : handle_(platform::Timers::Start(0, std::move(onTimer))) {}
    ~LinkTimer() { platform::Timers::Stop(handle_); }
    LinkTimer(const LinkTimer&) = delete;
    LinkTimer& operator=(const LinkTimer&) = delete;

    void SetInterval(platform::Millis interval)
    {
        if (interval == interval_)
            return;
        interval_ = interval;
        platform::Timers::Restart(handle_, interval);
    }
    platform::Millis Interval() const { return interval_; }
    void Restart(platform::Millis interval)
    {
        SetInterval(0);
        SetInterval(interval);
    }
    void Stop() { SetInterval(0); }
    bool Running() const { return interval_ > 0; }

private:
    platform::TimerHandle handle_;
    platform::Millis interval_ = 0;
};

} // namespace core

#pragma once
// Auto-repeat of a held button: the first repeat after Delay, the next ones
// every Interval, on a timer made for the press and freed at the release.
// The owner decides on each tick whether the press still holds and clicks.

#include "widgets/vwk/base/VwkclassTimer.h"

#include <cstdint>
#include <memory>

namespace widgets {

class TVWKRepeatClicks {
public:
    // Tick runs on every timer event while the timer exists.
    explicit TVWKRepeatClicks(TNotifyEvent Tick) : tick_(Tick) {}
    TVWKRepeatClicks(const TVWKRepeatClicks&) = delete;
    TVWKRepeatClicks& operator=(const TVWKRepeatClicks&) = delete;
    ~TVWKRepeatClicks() { Stop(); }

    bool RepeatedClick() const { return repeatedClick_; }
    void SetRepeatedClick(bool Value) { repeatedClick_ = Value; }
    std::uint16_t Interval() const { return interval_; }
    void SetInterval(std::uint16_t Value) { interval_ = Value; }
    std::uint16_t Delay() const { return delay_; }
    void SetDelay(std::uint16_t Value) { delay_ = Value; }
    TVWKTimer* Timer() const { return timer_.get(); }

    // A new timer at Delay, replacing one that runs; on the library's pool
    // when Global.
    void Start(bool Global);
    // After a click the repeats come every Interval.
    void Continue();
    // Frees the timer; a tick never arrives afterwards.
    void Stop();

private:
    TNotifyEvent tick_;
    std::unique_ptr<TVWKTimer> timer_;
    bool repeatedClick_ = false;
    std::uint16_t interval_ = 100;
    std::uint16_t delay_ = 500;
};

} // namespace widgets

/*
 * Start replaces any running press timer with one at Delay, Continue moves it to Interval, and
 * Stop disables and frees it.
 */
#include "widgets/vwk/controls/VWKRepeatClicks.h"

namespace widgets {

void TVWKRepeatClicks::Start(bool Global)
{
    Stop();
    timer_ = std::make_unique<TVWKTimer>(delay_, tick_, true, Global);
}

void TVWKRepeatClicks::Continue()
{
    if (timer_)
        timer_->SetInterval(interval_);
}

void TVWKRepeatClicks::Stop()
{
    if (!timer_)
        return;
    timer_->SetEnabled(false);
    timer_->OnTimer.Clear();
    timer_.reset();
}

} // namespace widgets

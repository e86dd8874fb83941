#pragma once
// The timer object that controls create on demand for hover, repeat and
// scroll effects: on a timer component of its own, or (Global) on the
// application's pool, whose intervals are multiples of 50 ms.

#include "platform/rtl/Events.h"
#include "platform/rtl/Object.h"

#include <cstdint>
#include <memory>

namespace platform {
class TTimer;
}

namespace widgets {

using platform::TNotifyEvent;
using platform::TObject;

class TVWKTimer : public TObject {
    V_CLASS(TVWKTimer, TObject)
public:
    // EOutOfResources when the pool has no timer left for a global one.
    TVWKTimer(std::uint16_t Interval, TNotifyEvent OnTimer, bool Enabled, bool Global);
    TVWKTimer(const TVWKTimer&) = delete;
    TVWKTimer& operator=(const TVWKTimer&) = delete;
    ~TVWKTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    std::uint16_t Interval() const { return interval_; }
    void SetInterval(std::uint16_t Value);
    bool Global() const { return global_; }
    void SetGlobal(bool Value);
    // The application pool's ident of a global timer; 0 when none.
    std::uint16_t PoolIdent() const { return ident_; }

    // Called with this timer as Sender, whatever timer fired.
    TNotifyEvent OnTimer;

    // Global timers run at their interval rounded up to a multiple of 50 ms.
    static std::uint16_t PoolInterval(std::uint16_t Interval);

protected:
    void UpdateTimer();
    void RemoveTimer();

private:
    void Fire(TObject* Sender);

    std::uint16_t interval_;
    bool enabled_;
    bool global_;
    std::uint16_t ident_ = 0;
    std::unique_ptr<platform::TTimer> own_;
};

} // namespace widgets

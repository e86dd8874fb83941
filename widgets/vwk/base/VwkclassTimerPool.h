#pragma once
// Many logical timers on one platform timer. The pool ticks every
// MinInterval milliseconds; an item of interval N * MinInterval fires on
// every N-th tick.

#include "platform/rtti/Published.h"
#include "platform/sys/Clock.h"
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/support/VwkclassTypes.h"

#include <cstdint>
#include <vector>

namespace widgets {

class TVWKTimerPool;

class TVWKTimerItem : public TObject {
    V_CLASS(TVWKTimerItem, TObject)
public:
    // Joins List; EInvalidOperation when Pool or List is nil.
    TVWKTimerItem(TVWKTimerPool* Pool, std::vector<TVWKTimerItem*>* List, std::uint16_t Ident);
    // Disables itself and leaves the pool's list.
    ~TVWKTimerItem() override;

    std::uint16_t Ident() const { return ident_; }

    bool Enabled() const { return enabled_; }
    // Switching on needs a CallCount other than 0. Any switch restarts Counter.
    void SetEnabled(bool Value);
    std::uint16_t Interval() const { return interval_; }
    // Ignored unless a multiple of the pool's MinInterval; 0 is MinInterval.
    void SetInterval(std::uint16_t Value);
    // Number of ticks after which the item disables itself; -1 unlimited.
    int CallCount() const { return callCount_; }
    void SetCallCount(int Value);
    // Ticks fired since the item was last switched.
    int Counter() const { return counter_; }

    // Called with the pool as Sender; without it the pool's OnTimer runs.
    TNotifyEvent OnTimer;

    void Timer();

private:
    friend class TVWKTimerPool;
    TVWKTimerPool* pool_;
    std::vector<TVWKTimerItem*>* list_;
    std::uint16_t ident_;
    bool enabled_ = true;
    std::uint16_t interval_ = 1000;
    int divisor_ = 1;
    int callCount_ = -1;
    int counter_ = 0;
};

class TVWKTimerPool : public TVWKCustomComponent {
    V_CLASS(TVWKTimerPool, TVWKCustomComponent)
public:
    explicit TVWKTimerPool(TComponent* AOwner) : TVWKTimerPool(AOwner, 1000) {}
    TVWKTimerPool(TComponent* AOwner, TVWKTimerInterval MinInterval);
    static void DefinePublished(platform::TPublisher<TVWKTimerPool>& p);
    ~TVWKTimerPool() override;

    TVWKTimerInterval MinInterval() const { return minInterval_; }
    // Takes effect only while the pool is loading or designed.
    void SetInterval(TVWKTimerInterval Value);
    TVWKTimerPoolEvent OnTimer;

    // Adds an item and returns its list index. Raises on a duplicate Ident
    // and on an Interval that is not a positive multiple of MinInterval.
    int AddTimer(std::uint16_t Ident, std::uint16_t Interval, TNotifyEvent OnTimer);
    int AddTimerExt(std::uint16_t Ident, std::uint16_t Interval, bool Enabled, int CallCount, TNotifyEvent OnTimer);
    void RemoveTimer(std::uint16_t Ident);
    void ClearTimers();

    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetActiveTimers() const;
    int IndexOf(std::uint16_t Ident) const;
    TVWKTimerItem* GetTimer(std::uint16_t Ident) const;
    bool HasTimerProc() const { return static_cast<bool>(OnTimer); }

    // Whether the platform timer runs.
    bool Active() const { return active_; }
    int TickCounter() const { return tickCounter_; }

protected:
    // Starts (when Activate and an item is enabled) or stops the platform
    // timer; a start restarts the tick counter at 1.
    void UpdateMainTimer(bool Activate);
    void HandleTimers();

private:
    void Tick();

    TVWKTimerInterval minInterval_;
    std::vector<TVWKTimerItem*> items_;
    platform::TimerHandle timer_ = 0;
    bool active_ = false;
    bool inHandler_ = false;
    bool removing_ = false;
    int tickCounter_ = 0;
};

} // namespace widgets

/*
 * Runs many logical timers off one platform timer. The pool owns its items through a raw-pointer
 * list that each item joins in its constructor and leaves in its destructor, so deleting an item
 * is how it is removed. Each platform tick runs HandleTimers, which fires every enabled item whose
 * divisor divides the tick counter. The call goes to the item's handler, or else to the pool's
 * OnTimer. AddTimer and the removal paths start or stop the platform timer through
 * UpdateMainTimer.
 */
#include "widgets/vwk/base/VwkclassTimerPool.h"

#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/WindowTimers.h"
#include "widgets/vwk/support/VWKConst.h"

#include <algorithm>
#include <climits>

namespace widgets {

using namespace platform;

TVWKTimerItem::TVWKTimerItem(TVWKTimerPool* Pool, std::vector<TVWKTimerItem*>* List, std::uint16_t Ident)
    : pool_(Pool), list_(List), ident_(Ident)
{
    if (!Pool || !List)
        throw EInvalidOperation(ClassName() + vwkconst::SInvalidOwnerOrList);
    // Sized for the default 1000 ms interval until SetInterval changes it: with a MinInterval of
    // 50 this is 20, and a MinInterval above 1000 still gives 1.
    divisor_ = std::max(1, interval_ / Pool->MinInterval());
    list_->push_back(this);
}

TVWKTimerItem::~TVWKTimerItem()
{
    enabled_ = false;
    OnTimer.Clear();
    auto it = std::find(list_->begin(), list_->end(), this);
    if (it != list_->end())
        list_->erase(it);
}

void TVWKTimerItem::SetEnabled(bool Value)
{
    // A CallCount of 0 keeps the item off, so switching it on cannot undo SetCallCount(0).
    if (Value == enabled_ || (Value && callCount_ == 0))
        return;
    enabled_ = Value;
    counter_ = 0;
}

void TVWKTimerItem::SetInterval(std::uint16_t Value)
{
    if (Value == interval_)
        return;
    const std::uint16_t min = pool_->MinInterval();
    // Non-multiples are dropped silently: with MinInterval 50, 120 is ignored and 150 gives
    // divisor 3. 0 passes this test and becomes MinInterval.
    if (Value % min != 0)
        return;
    if (Value == 0)
        Value = min;
    interval_ = Value;
    divisor_ = Value / min;
    counter_ = 0;
}

void TVWKTimerItem::SetCallCount(int Value)
{
    if (Value < -1)
        Value = -1;
    callCount_ = Value;
    if (Value == 0)
        SetEnabled(false);
}

void TVWKTimerItem::Timer()
{
    if (!enabled_)
        return;
    // Wraps to 0 at INT_MAX, and a CallCount of -1 never equals a counter, so such an item never
    // stops by itself. With CallCount 3 the item fires on its 1st, 2nd and 3rd turn and is off
    // after the 3rd.
    counter_ = counter_ == INT_MAX ? 0 : counter_ + 1;
    // The last call still fires; the item reports the count it reached.
    if (counter_ == callCount_)
        enabled_ = false;
    // The handler may remove (free) this item: call a copy, and touch no
    // member afterwards.
    TVWKTimerPool* pool = pool_;
    if (OnTimer) {
        const TNotifyEvent handler = OnTimer;
        handler(pool);
    } else if (pool->OnTimer) {
        const TVWKTimerPoolEvent handler = pool->OnTimer;
        handler(pool, ident_, counter_);
    }
}

void TVWKTimerPool::DefinePublished(TPublisher<TVWKTimerPool>& p)
{
    p.Str("About", &TVWKTimerPool::About, [](auto* o, const AnsiString& v) { o->About = v; })
        .Int("MinInterval", &TVWKTimerPool::MinInterval, &TVWKTimerPool::SetInterval, 1000)
        .Event("OnTimer", &TVWKTimerPool::OnTimer);
}

TVWKTimerPool::TVWKTimerPool(TComponent* AOwner, TVWKTimerInterval MinInterval)
    : TVWKCustomComponent(AOwner), minInterval_(MinInterval == 0 ? 1 : MinInterval)
{
}

TVWKTimerPool::~TVWKTimerPool()
{
    BeforeDestruction();
    ClearTimers();
    UpdateMainTimer(false);
}

void TVWKTimerPool::SetInterval(TVWKTimerInterval Value)
{
    // A zero would divide every item's interval by nothing.
    if (Value == 0)
        return;
    const TComponentState s = ComponentState();
    if (s.Contains(csLoading) || s.Contains(csDesigning))
        minInterval_ = Value;
}

int TVWKTimerPool::AddTimer(std::uint16_t Ident, std::uint16_t Interval, TNotifyEvent OnTimer)
{
    if (IndexOf(Ident) >= 0)
        throw Exception(rtltext::SListIndexError, int(Ident));
    // Also rejects 0, since MinInterval is at least 1.
    if (Interval < minInterval_ || Interval % minInterval_ != 0)
        throw Exception(AnsiString(vwkconst::SIntervalNotCompatible));
    auto* item = new TVWKTimerItem(this, &items_, Ident);
    item->SetInterval(Interval);
    item->OnTimer = std::move(OnTimer);
    // New items start enabled, so this restarts the platform timer. That also resets the tick
    // counter, and with it the phase of the items already running.
    UpdateMainTimer(true);
    return IndexOf(Ident);
}

int TVWKTimerPool::AddTimerExt(std::uint16_t Ident, std::uint16_t Interval, bool Enabled, int CallCount,
                               TNotifyEvent OnTimer)
{
    const int index = AddTimer(Ident, Interval, std::move(OnTimer));
    TVWKTimerItem* item = items_[static_cast<size_t>(index)];
    // CallCount goes before Enabled because SetEnabled(true) is refused while CallCount is 0, and
    // SetCallCount(0) itself switches the item off.
    item->SetCallCount(CallCount);
    item->SetEnabled(Enabled);
    return index;
}

void TVWKTimerPool::RemoveTimer(std::uint16_t Ident)
{
    // While set, a tick that arrives during the removal skips all items.
    removing_ = true;
    if (TVWKTimerItem* item = GetTimer(Ident)) {
        item->SetEnabled(false);
        item->OnTimer.Clear();
        delete item;
        // The platform timer keeps running while items remain, even if none of them is enabled.
        if (items_.empty())
            UpdateMainTimer(false);
    }
    removing_ = false;
}

void TVWKTimerPool::ClearTimers()
{
    UpdateMainTimer(false);
    // Each delete shrinks items_ through the item's destructor, which is what ends this loop.
    while (!items_.empty())
        delete items_.back();
}

int TVWKTimerPool::GetActiveTimers() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](auto* i) { return i->Enabled(); }));
}

int TVWKTimerPool::IndexOf(std::uint16_t Ident) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Ident() == Ident)
            return static_cast<int>(i);
    return -1;
}

TVWKTimerItem* TVWKTimerPool::GetTimer(std::uint16_t Ident) const
{
    const int i = IndexOf(Ident);
    return i < 0 ? nullptr : items_[static_cast<size_t>(i)];
}

void TVWKTimerPool::UpdateMainTimer(bool Activate)
{
    if (ComponentState().Contains(csDesigning))
        return;
    // Always stops first, so a start never leaves a second platform timer running.
    active_ = false;
    if (timer_ != 0) {
        Timers::Stop(timer_);
        timer_ = 0;
    }
    if (Activate && GetActiveTimers() > 0) {
        // The pool ticks on a window timer of its hidden window.
        timer_ = Timers::Start(WindowTimerPeriod(minInterval_), [this] { Tick(); });
        // Starting at 1 means an item of divisor 3 first fires on the third tick, 3 * MinInterval
        // after the start.
        tickCounter_ = 1;
        active_ = true;
    }
}

void TVWKTimerPool::Tick()
{
    // A tick that arrives while a handler still runs is dropped rather than nested.
    if (inHandler_)
        return;
    inHandler_ = true;
    try {
        HandleTimers();
    } catch (...) {
        // The pool keeps ticking whatever a handler raised.
        inHandler_ = false;
        HandleException(std::current_exception());
        return;
    }
    inHandler_ = false;
}

void TVWKTimerPool::HandleTimers()
{
    if (removing_)
        return;
    // A handler may add or remove items, its own included: walk a copy and
    // skip what has left the list by its turn.
    const std::vector<TVWKTimerItem*> snapshot = items_;
    for (TVWKTimerItem* item : snapshot) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end())
            continue;
        if (item->Enabled() && tickCounter_ % item->divisor_ == 0)
            item->Timer();
    }
    // On wrapping to 0, every enabled item fires on the next tick, since 0 is divisible by any
    // divisor.
    tickCounter_ = tickCounter_ == INT_MAX ? 0 : tickCounter_ + 1;
}

} // namespace widgets

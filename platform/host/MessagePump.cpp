#include "platform/host/MessagePump.h"

#include "platform/rtl/ExceptionHandoff.h"
#include "platform/sys/Clock.h"
#include "platform/sys/MessageWait.h"
#include "platform/sys/ReadWatch.h"
#include "platform/win/Window.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <map>

namespace platform {
namespace {

// Longest sleep of the loop between looks at the clock: a timer started from
// outside our own entries is seen at the latest after this.
constexpr int MaxSleepMs = 20;

class Pump {
public:
    Pump()
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
        SetPostedMessageWakeup([this] { timer_.start(0); });
        Rearm();
    }
    void Run()
    {
        // Armed before the handlers run: one that runs a loop of its own (a
        // message box, a modal form) keeps the program's timers, posted
        // messages and line reads going inside it, as a desktop's modal
        // loop dispatches them.
        Rearm();
        PumpTimersAndMessages();
        Rearm();
    }
    void Rearm()
    {
        if (HasPostedMessages()) {
            timer_.start(0);
            return;
        }
        Millis next = Timers::NextDueIn();
        int ms = next < 0 ? MaxSleepMs : static_cast<int>(std::min<Millis>(next, MaxSleepMs));
        timer_.start(std::max(ms, 0));
    }

private:
    QTimer timer_;
};

Pump*& pump()
{
    static Pump* p = nullptr;
    return p;
}

// One notifier per descriptor watch. A handler may stop its own watch while
// its notifier is signalling: the notifier is then disabled and deleted later.
std::map<WatchHandle, QSocketNotifier*>& notifiers()
{
    static std::map<WatchHandle, QSocketNotifier*> n;
    return n;
}

void installReadWatches()
{
    ReadWatches::Host host;
    host.Added = [](WatchHandle h, int fd) {
        auto* n = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(n, &QSocketNotifier::activated, [h] {
            Guarded([h] { ReadWatches::Dispatch(h); });
            if (pump())
                pump()->Rearm();
        });
        notifiers()[h] = n;
    };
    host.Removed = [](WatchHandle h) {
        auto it = notifiers().find(h);
        if (it == notifiers().end())
            return;
        it->second->setEnabled(false);
        it->second->deleteLater();
        notifiers().erase(it);
    };
    ReadWatches::SetHost(std::move(host));
}

void removeReadWatches()
{
    ReadWatches::SetHost({});
    for (auto& [h, n] : notifiers())
        delete n;
    notifiers().clear();
}

} // namespace

void InstallMessagePump()
{
    if (pump() || !QCoreApplication::instance())
        return;
    pump() = new Pump;
    // Waits of code below the window system (dialling) run our loop too.
    SetMessagePump([] { ProcessMessages(); });
    installReadWatches();
    // The pump lives as long as the application object.
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
        removeReadWatches();
        SetMessagePump(nullptr);
        SetPostedMessageWakeup(nullptr);
        delete pump();
        pump() = nullptr;
    });
}

void PumpTimersAndMessages()
{
    Guarded([] { Timers::RunDue(); });
    // A failing message leaves the rest queued: go on with them.
    while (HasPostedMessages())
        Guarded([] { ProcessPostedMessages(); });
}

void ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    PumpTimersAndMessages();
    if (pump())
        pump()->Rearm();
}

} // namespace platform

// Posted messages are delivered when Qt's loop runs; an exception from one
// goes to the exception handler and the rest are still delivered.
#include "platform/host/MessagePump.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ReadWatch.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

struct Target final : IWindowTarget {
    Target() { wnd = AllocateWindow(this); }
    ~Target() { ReleaseWindow(wnd); }
    void WindowMessage(TMessage& m) override
    {
        got.push_back(m.Msg);
        if (m.Msg == WM_USER + 1)
            throw std::runtime_error("refus");
    }
    HWND wnd = 0;
    std::vector<UINT> got;
};

} // namespace

TEST(MessagePump, QtLoopDeliversPostedMessagesGuarded)
{
    InstallMessagePump();
    std::vector<AnsiString> errors;
    auto old = SetExceptionHandler([&](std::exception_ptr e) { errors.push_back(ExceptionMessage(e)); });
    Target t;
    PostMessage(t.wnd, WM_USER);
    PostMessage(t.wnd, WM_USER + 1);
    PostMessage(t.wnd, WM_USER + 2);
    QElapsedTimer clock;
    clock.start();
    while (t.got.size() < 3 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    SetExceptionHandler(old);
    EXPECT_EQ(t.got, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(errors, std::vector<AnsiString>{"refus"});
}

// A descriptor watch runs its handler from Qt's loop as soon as the
// descriptor is readable, guarded; a stopped watch runs nothing, even when
// it stops itself from its handler.
TEST(MessagePumpRealTime, ReadableDescriptorsRunTheirWatchFromQtsLoop)
{
    InstallMessagePump();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<AnsiString> errors;
    auto old = SetExceptionHandler([&](std::exception_ptr e) { errors.push_back(ExceptionMessage(e)); });
    int runs = 0;
    WatchHandle h = 0;
    h = ReadWatches::Start(fds[0], [&] {
        char c;
        ASSERT_EQ(::read(fds[0], &c, 1), 1);
        if (++runs == 2) {
            ReadWatches::Stop(h);
            throw std::runtime_error("second");
        }
    });
    const auto pump = [](const std::function<bool()>& done, int ms = 2000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    pump([] { return false; }, 100);
    EXPECT_EQ(runs, 0); // nothing to read: not run
    ASSERT_EQ(::write(fds[1], "ab", 2), 2);
    pump([&] { return runs == 2; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(errors, std::vector<AnsiString>{"second"});
    EXPECT_FALSE(ReadWatches::IsWatching(h));
    ASSERT_EQ(::write(fds[1], "c", 1), 1);
    pump([&] { return runs > 2; }, 100);
    EXPECT_EQ(runs, 2);
    SetExceptionHandler(old);
    ::close(fds[0]);
    ::close(fds[1]);
}

// A timer handler that runs a loop of its own (a message box waiting for its
// OK) leaves the program's other timers ticking inside that loop.
TEST(MessagePumpRealTime, TimersTickInsideALoopThatATimerHandlerRuns)
{
    InstallMessagePump();
    int ticks = 0;
    int ticksInsideBox = -1;
    const TimerHandle other = Timers::Start(20, [&] { ++ticks; });
    TimerHandle box = 0;
    box = Timers::Start(10, [&] {
        Timers::Stop(box);
        const int before = ticks;
        QEventLoop loop; // what QMessageBox::exec runs
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();
        ticksInsideBox = ticks - before;
    });
    QElapsedTimer clock;
    clock.start();
    while (ticksInsideBox < 0 && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Timers::Stop(other);
    EXPECT_GE(ticksInsideBox, 10) << "a 20 ms timer during a 400 ms box";
}

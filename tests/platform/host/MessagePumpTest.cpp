// Posted messages are delivered when Qt's loop runs; an exception from one
// goes to the exception handler and the rest are still delivered.
#include "platform/host/MessagePump.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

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

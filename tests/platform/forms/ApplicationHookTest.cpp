// Hooks of the application window: the last one hooked sees a message
// first, and one that marks it handled ends it there; a key pressed
// anywhere reaches them before the focused control.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/Edit.h"
#include "platform/forms/Application.h"
#include "platform/win/MessageIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Above WM_USER, so Recorder hooks log it rather than skipping it.
constexpr UINT kProbe = WM_USER + 21;

// A hook target that logs its name for each message at or above WM_USER and marks the message
// handled only when it equals takes; the default 0 never matches such a message.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    UINT takes = 0; // the message this one marks handled
    void Hook(TMessage& m, bool& handled)
    {
        // Skipping lower ids keeps the application window's own traffic out of the log.
        if (m.Msg < WM_USER)
            return;
        log->push_back(name);
        handled = m.Msg == takes;
    }
};

} // namespace

TEST(Application, HooksSeeTheApplicationWindowsMessagesNewestFirst)
{
    std::vector<std::string> log;
    // Only b takes kProbe + 1; a and c pass every message on.
    Recorder a{&log, "a"}, b{&log, "b", kProbe + 1}, c{&log, "c"};
    // A hook pairs an object with a member function; the same value is passed later to
    // UnhookMainWindow to remove it.
    const TWindowHook ha(&a, &Recorder::Hook), hb(&b, &Recorder::Hook), hc(&c, &Recorder::Hook);
    Application->HookMainWindow(ha);
    Application->HookMainWindow(hb);
    Application->HookMainWindow(hc);
    const HWND app = Application->Handle();
    ASSERT_NE(app, HWND(0));

    struct Row {
        const char* name;
        std::function<void()> before;
        UINT msg;
        std::vector<std::string> seen;
    };
    // Hooked in the order a, b, c, so c runs first. In row two, c logs, then b logs and handles
    // kProbe + 1, and a never sees it: {"c","b"}. Once b is unhooked, nothing handles the message
    // and a sees it. Hooking b again puts it in front.
    const std::vector<Row> rows{
        {"the last hooked first", [] {}, kProbe, {"c", "b", "a"}},
        {"a handled message goes no further", [] {}, kProbe + 1, {"c", "b"}},
        {"an unhooked hook sees nothing", [&] { Application->UnhookMainWindow(hb); }, kProbe + 1, {"c", "a"}},
        {"unhooking twice does nothing", [&] { Application->UnhookMainWindow(hb); }, kProbe, {"c", "a"}},
        {"hooked again: in front", [&] { Application->HookMainWindow(hb); }, kProbe, {"b", "c", "a"}},
    };
    for (const Row& r : rows) {
        // Labels any failure below with the row's name.
        SCOPED_TRACE(r.name);
        // The row's change runs before the log is cleared, so only the sent message is compared.
        r.before();
        log.clear();
        SendMessage(app, r.msg);
        EXPECT_EQ(log, r.seen);
    }
    // Posted messages take the same road.
    log.clear();
    // The order is now b, c, a, and b handles kProbe + 1, so the posted message, once processed,
    // logs only "b".
    PostMessage(app, kProbe + 1);
    ProcessPostedMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));

    // The Application object is global, so every hook is removed; the empty log below confirms it.
    for (const TWindowHook& h : {ha, hb, hc})
        Application->UnhookMainWindow(h);
    log.clear();
    SendMessage(app, kProbe);
    EXPECT_TRUE(log.empty());
}

TEST(Application, AHookMayUnhookItselfWhileItRuns)
{
    std::vector<std::string> log;
    struct SelfRemover {
        std::vector<std::string>* log;
        TWindowHook self;
        void Hook(TMessage& m, bool&)
        {
            if (m.Msg != kProbe)
                return;
            log->push_back("once");
            // The hook unhooks itself during the dispatch; the expected log shows the same
            // dispatch still reaches "after", and the second message skips it.
            Application->UnhookMainWindow(self);
        }
    } once{&log, {}};
    // Set after construction because the hook needs the address of once itself.
    once.self = TWindowHook(&once, &SelfRemover::Hook);
    Recorder after{&log, "after"};
    const TWindowHook hAfter(&after, &Recorder::Hook);
    Application->HookMainWindow(hAfter);
    // Hooked last so that it runs before "after".
    Application->HookMainWindow(once.self);
    SendMessage(Application->Handle(), kProbe);
    SendMessage(Application->Handle(), kProbe);
    EXPECT_EQ(log, (std::vector<std::string>{"once", "after", "after"}));
    Application->UnhookMainWindow(hAfter);
}

TEST(Application, KeyPressReachesTheHooksBeforeTheFocusedControl)
{
    std::vector<std::string> log;
    struct Watch {
        std::vector<std::string>* log;
        TEdit* victim = nullptr;
        void Hook(TMessage& m, bool&)
        {
            // The key code arrives in WParam; 'A' is 65 and 'B' is 66.
            if (m.Msg != CM_APPKEYDOWN)
                return;
            log->push_back("app " + std::to_string(m.WParam));
            // victim is null on the first key, so the delete does nothing; on the second key, the
            // focused edit is freed inside the hook, and its OnKeyDown must not run.
            delete victim;
            victim = nullptr;
        }
    } watch{&log};
    const TWindowHook hook(&watch, &Watch::Hook);
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 100);
    auto* edit = testctl::Make<TEdit>(&root, &root, "edit", 10, 10, 100, 21);
    edit->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { log.push_back("edit " + std::to_string(k)); };
    testkit::OffscreenWindow win(&root);
    edit->SetFocus();
    Application->HookMainWindow(hook);
    win.Key('A', {}, "a");
    // The hook logs the key before the focused edit's OnKeyDown does.
    EXPECT_EQ(log, (std::vector<std::string>{"app 65", "edit 65"}));
    log.clear();
    watch.victim = edit;
    win.Key('B', {}, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"app 66"})) << "a hook that frees the focused control takes its key along";
    Application->UnhookMainWindow(hook);
}

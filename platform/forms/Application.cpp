/*
 * Implements the application object that runs the program's message loop, owns the forms and
 * drives hints. The constructor routes the process-wide exception handler, mouse hook and key hook
 * to this object, and the destructor unhooks them before anything else is torn down. HandleMessage
 * either waits on Qt, sleeps until the next timer, or, under the virtual test clock, jumps time
 * forward to the next timer. Hints go through HintMouseMessage, which picks a control and starts a
 * timer; the timer runs ActivateHint or HideHint, CancelHint resets everything, and Notification
 * clears a hint control or window that is freed.
 */
#include "platform/forms/Application.h"

#include "platform/controls/Control.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/forms/Form.h"
#include "platform/forms/HintWindow.h"
#include "platform/forms/MdiClient.h"
#include "platform/host/ExceptionDisplay.h"
#include "platform/host/MessageBox.h"
#include "platform/host/MessagePump.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/sys/Clock.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTimers.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

namespace platform {

// Made and freed by the start-up sequence (platform/forms/StartUp).
TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    // The process-wide exception handler points at this object until the destructor clears it.
    SetExceptionHandler([this](std::exception_ptr e) { HandleException(this, e); });
    SetMouseMessageHook([this](TControl* c, TMessage& m) {
        // A press inside an MDI child makes it the active one.
        if (m.Msg == WM_LBUTTONDOWN || m.Msg == WM_RBUTTONDOWN || m.Msg == WM_MBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK)
            ActivateMDIChildOf(c);
        HintMouseMessage(c, m);
    });
    SetKeyDownHook([this](TWinControl*, WORD Key, TShiftState) {
        // A key closes the hint shown or pending, as a press of the mouse does.
        CancelHint();
        // The key is passed to the application window's hooks as CM_APPKEYDOWN, with the key code
        // in WParam.
        TMessage m{CM_APPKEYDOWN, Key, 0, 0};
        WndProc(m);
    });
}

TApplication::~TApplication()
{
    if (handle_ != 0)
        ReleaseWindow(handle_);
    // The global hooks are removed first so none of them can call back into an object being torn
    // down.
    windowHooks_.clear();
    SetMouseMessageHook(nullptr);
    SetKeyDownHook(nullptr);
    StopHintTimer();
    hintControl_ = nullptr;
    // Runs the base class's pre-destruction step while the hooks are already gone.
    BeforeDestruction();
    hintWindow_ = nullptr;
    SetExceptionHandler(nullptr);
}

HWND TApplication::Handle()
{
    if (handle_ == 0)
        handle_ = AllocateWindow(this);
    return handle_;
}

void TApplication::HookMainWindow(const TWindowHook& Hook)
{
    // An empty hook is ignored. Inserting at the front makes the newest run first; each entry gets
    // a fresh id, so adding the same hook twice yields two entries that WndProc can tell apart.
    if (Hook)
        windowHooks_.insert(windowHooks_.begin(), {Hook, ++lastHookId_});
}

void TApplication::UnhookMainWindow(const TWindowHook& Hook)
{
    // Hooks compare by their object and method; only the first match, the one added most recently,
    // is removed.
    auto it = std::find_if(windowHooks_.begin(), windowHooks_.end(), [&](const auto& h) { return h.Hook == Hook; });
    if (it != windowHooks_.end())
        windowHooks_.erase(it);
}

void TApplication::WndProc(TMessage& Message)
{
    // A hook may unhook itself or others while it runs: walk a copy, and
    // skip the ones gone meanwhile.
    const std::vector<THookEntry> hooks = windowHooks_;
    for (const THookEntry& entry : hooks) {
        // Matched by id rather than by hook, so a hook removed and added again during the walk is
        // not run twice under the old entry.
        const auto alive = [&](const THookEntry& h) { return h.Id == entry.Id; };
        if (std::none_of(windowHooks_.begin(), windowHooks_.end(), alive))
            continue;
        bool handled = false;
        // A hook that sets handled stops all older hooks from seeing the message; a message no
        // hook handles ends here unanswered.
        entry.Hook(Message, handled);
        if (handled)
            return;
    }
}

void TApplication::Initialize()
{
    InstallMessagePump();
    WatchQtApplication();
}

void TApplication::WatchQtApplication()
{
    // Kept across calls so the post routine is registered once per Qt application object;
    // EnsureHost and MakeHintWindow call this again and again.
    static QCoreApplication* watched = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app == watched)
        return;
    watched = app;
    // Runs while the Qt application can still close its windows.
    qAddPostRoutine([] {
        if (Application)
            Application->DestroyForms();
    });
}

AnsiString TApplication::Title() const
{
    return GetApplicationTitle();
}

void TApplication::SetTitle(const AnsiString& Value)
{
    SetApplicationTitle(Value);
}

void TApplication::SetMainForm(TForm* Form)
{
    mainForm_ = Form;
}

void TApplication::CreateFormInstance(TClass FormClass, const std::function<void(TComponent*)>& SetReference)
{
    // The main form is known before its OnCreate runs: its MDI children
    // made there find their frame.
    TComponent* c = CreateWithDescription(FormClass, this);
    SetReference(c);
    auto* f = dynamic_cast<TForm*>(c);
    if (f && !mainForm_)
        mainForm_ = f;
    if (f) {
        // A form whose creation fails is gone, with every reference to it.
        TScopeExit undo([&] {
            if (mainForm_ == f)
                mainForm_ = nullptr;
            SetReference(nullptr);
            delete f;
        });
        f->AfterConstruction();
        // Construction succeeded, so the form stays.
        undo.Dismiss();
    }
}

void TApplication::Run()
{
    running_ = true;
    InstallMessagePump();
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    // running_ is cleared even if HandleMessage throws; terminated_ below is reset only when the
    // loop ends normally.
    TScopeExit stopped([this] { running_ = false; });
    while (!terminated_)
        HandleMessage();
    // The loop is over: the flag has done its work (a later loop, in tests,
    // starts afresh).
    terminated_ = false;
}

void TApplication::HandleMessage()
{
    const bool qt = QCoreApplication::instance() != nullptr;
    if (Clock::IsVirtual()) {
        // Tests: nothing real to wait for; what is pending runs, then time
        // jumps to the next timer.
        if (qt)
            QCoreApplication::processEvents();
        PumpTimersAndMessages();
        // Time moves only when nothing is waiting, so pending work never sees the clock jump
        // first.
        if (terminated_ || HasPostedMessages())
            return;
        const Millis next = Timers::NextDueIn();
        // Example: the next timer due in 300 ms advances the clock by 300, and the second pump
        // runs that timer; a value of zero or less leaves the clock alone.
        if (next > 0)
            Guarded([next] { Clock::Advance(next); });
        PumpTimersAndMessages();
        return;
    }
    if (qt) {
        InstallMessagePump();
        // Blocks until Qt has at least one event.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else if (!HasPostedMessages()) {
        // Without Qt the wait is a sleep until the next timer, taken only when no posted message
        // is waiting.
        const Millis next = Timers::NextDueIn();
        if (next > 0)
            Clock::Sleep(next);
    }
    PumpTimersAndMessages();
}

void TApplication::ProcessMessages()
{
    platform::ProcessMessages();
}

void TApplication::Terminate()
{
    terminated_ = true;
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr E)
{
    // A null pointer carries no exception, so nothing is shown.
    if (!E)
        return;
    if (OnException)
        OnException(Sender, E);
    else
        ShowException(E);
}

void TApplication::ShowException(std::exception_ptr E)
{
    platform::ShowException(E);
}

void TApplication::SetShowHint(bool Value)
{
    if (showHint_ == Value)
        return;
    showHint_ = Value;
    if (!Value) {
        CancelHint();
        delete hintWindow_;
        hintWindow_ = nullptr;
    } else {
        MakeHintWindow();
    }
}

void TApplication::SetHintWindowClass(TClass Value)
{
    // A class that does not derive from THintWindow is stored as null, which MakeHintWindow reads
    // as THintWindow.
    hintWindowClass_ = Value && Value->InheritsFrom(THintWindow::StaticClass()) ? Value : nullptr;
}

void TApplication::MakeHintWindow()
{
    if (hintWindow_)
        return;
    WatchQtApplication();
    TClass cls = hintWindowClass_ ? hintWindowClass_ : THintWindow::StaticClass();
    // When the class has no owner constructor or makes something other than a hint window, that
    // object is deleted and a plain THintWindow is made instead.
    TObject* made = cls->CreateWithOwner ? cls->CreateWithOwner(this) : nullptr;
    hintWindow_ = dynamic_cast<THintWindow*>(made);
    if (!hintWindow_) {
        delete made;
        hintWindow_ = new THintWindow(this);
    }
}

void TApplication::StartHintTimer(int Delay, THintStep Step)
{
    StopHintTimer();
    // Negative delays count as zero. The timer stops itself before its step runs, so each start
    // fires at most once, and the step runs inside Guarded.
    hintTimer_ = Timers::Start(WindowTimerPeriod(UINT(std::max(Delay, 0))), [this, Step] {
        StopHintTimer();
        Guarded([&] {
            if (Step == THintStep::Show)
                ActivateHint();
            else
                HideHint();
        });
    });
}

void TApplication::StopHintTimer()
{
    if (hintTimer_)
        Timers::Stop(hintTimer_);
    hintTimer_ = 0;
}

void TApplication::HintMouseMessage(TControl* Control, const TMessage& Message)
{
    // A wheel turn leaves the hint alone; any other message that is not a move, such as a press or
    // release, cancels it.
    if (Message.Msg != WM_MOUSEMOVE) {
        if (Message.Msg != WM_MOUSEWHEEL)
            CancelHint();
        return;
    }
    // Kept in screen coordinates; ActivateHint places the window from it.
    lastMousePos_ = Control->ClientToScreen({LParamX(Message.LParam), LParamY(Message.LParam)});
    // The control whose hint applies: the one under the mouse, or the
    // nearest parent that shows hints.
    TControl* c = Control;
    while (c && !c->ShowHint())
        c = c->Parent();
    // No hint at all when hints are off, no control up the chain shows hints, or its short hint is
    // empty.
    if (!showHint_ || !c || GetShortHint(c->Hint()).empty()) {
        if (hintControl_)
            CancelHint();
        return;
    }
    // Moving within the same control does not restart the timer.
    if (c == hintControl_)
        return;
    // While a hint is up, the next control's hint comes after hintShortPause_ (50 ms by default)
    // instead of hintPause_ (500 ms).
    const bool quick = hintActive_ || (hintWindow_ && hintWindow_->Showing());
    if (hintWindow_)
        hintWindow_->ReleaseHandle();
    if (hintControl_)
        hintControl_->RemoveFreeNotification(this);
    hintControl_ = c;
    // The free notification lets Notification clear hintControl_ if the control is freed before
    // its hint shows.
    hintControl_->FreeNotification(this);
    StartHintTimer(quick ? hintShortPause_ : hintPause_, THintStep::Show);
}

void TApplication::ActivateHint()
{
    if (!hintControl_ || !showHint_)
        return;
    const AnsiString text = GetShortHint(hintControl_->Hint());
    if (text.empty())
        return;
    MakeHintWindow();
    // Below the mouse, as the Windows desktop places it.
    TPoint at = lastMousePos_;
    // The hint's top edge sits 20 pixels below the pointer.
    at.Y += 20;
    hintWindow_->ActivateHint(at, text);
    hintActive_ = true;
    // With the defaults the hint hides 2500 ms after it shows.
    StartHintTimer(hintHidePause_, THintStep::Hide);
}

void TApplication::HideHint()
{
    if (hintWindow_)
        hintWindow_->ReleaseHandle();
    hintActive_ = false;
}

void TApplication::CancelHint()
{
    StopHintTimer();
    if (hintWindow_)
        hintWindow_->ReleaseHandle();
    if (hintControl_)
        hintControl_->RemoveFreeNotification(this);
    hintControl_ = nullptr;
    hintActive_ = false;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == hintControl_) {
        // Cleared before CancelHint so it does not remove a free notification from a component
        // already being freed.
        hintControl_ = nullptr;
        CancelHint();
    }
    if (AComponent == hintWindow_)
        hintWindow_ = nullptr;
}

void TApplication::DestroyForms()
{
    CancelHint();
    // The main form is forgotten before the components are freed, so nothing reaches it through
    // the application while they go.
    mainForm_ = nullptr;
    DestroyComponents();
    hintWindow_ = nullptr;
}

} // namespace platform

#include "platform/forms/Application.h"

#include "platform/host/ExceptionHandler.h"
#include "platform/host/MessageBox.h"
#include "platform/host/MessagePump.h"
#include "platform/sys/Clock.h"
#include "platform/win/Window.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

TApplication* Application = nullptr;

namespace {

// The application object exists before the program's own code runs and
// goes at its end. The clock's timer table is touched first so that it
// outlives the timers the application's forms hold.
struct UnitLifetime {
    UnitLifetime()
    {
        (void)Timers::Count();
        Application = new TApplication(nullptr);
    }
    ~UnitLifetime() { FreeAndNil(Application); }
} unitLifetime;

} // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner)
{
    SetExceptionHandler([this](std::exception_ptr e) { HandleException(this, e); });
}

TApplication::~TApplication()
{
    BeforeDestruction();
    SetExceptionHandler(nullptr);
}

void TApplication::Initialize()
{
    InstallMessagePump();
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

void TApplication::Run()
{
    running_ = true;
    InstallMessagePump();
    try {
        while (!terminated_)
            HandleMessage();
    } catch (...) {
        running_ = false;
        throw;
    }
    // The loop is over: the flag has done its work (a later loop, in tests,
    // starts afresh).
    running_ = false;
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
        if (terminated_ || HasPostedMessages())
            return;
        const Millis next = Timers::NextDueIn();
        if (next > 0)
            Guarded([next] { Clock::Advance(next); });
        PumpTimersAndMessages();
        return;
    }
    if (qt) {
        InstallMessagePump();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else if (!HasPostedMessages()) {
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
    showHint_ = Value;
    if (!Value)
        CancelHint();
}

void TApplication::CancelHint() {}

void TApplication::DestroyForms()
{
    mainForm_ = nullptr;
    DestroyComponents();
}

} // namespace platform

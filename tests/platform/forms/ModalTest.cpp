// Modal forms: the loop runs timers and input until ModalResult is set, by a
// button, by a timer's handler or by Close; OnCloseQuery may refuse.
#include "FormTestKit.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Timer.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace formtest;

namespace {

// Test fixture: a dialog form that owns an OK button whose ModalResult is mrOk and a timer that
// stays disabled until After arms it. The log collects the events that LogFormEvents records.
struct Dialog {
    std::vector<std::string> log;
    std::unique_ptr<TForm> form;
    TTestButton* ok = nullptr;
    TTimer* timer = nullptr;

    Dialog()
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetName("Dlg");
        form->SetCaption("Connexion");
        form->SetBorderStyle(bsDialog);
        form->SetBounds(100, 100, 300, 200);
        ok = new TTestButton(form.get());
        ok->SetName("OK");
        ok->SetBounds(100, 150, 75, 25);
        ok->SetParent(form.get());
        ok->ModalResult = mrOk;
        timer = new TTimer(form.get());
        timer->SetEnabled(false);
        LogFormEvents(form.get(), log);
        // The log is cleared after construction, so each test sees only what ShowModal and the
        // modal loop produce.
        form->AfterConstruction();
        log.clear();
    }
    // After ms of the modal loop, runs f.
    void After(unsigned ms, std::function<void()> f)
    {
        // Each call replaces the previous OnTimer handler, so a test that calls After after
        // setting its own handler drops that handler.
        timer->SetInterval(ms);
        timer->SetOnTimer([this, f](TObject*) {
            // Disabling the timer before calling f makes the handler fire once, even though the
            // interval would fire it again. The lambda captures this, so the Dialog must outlive
            // the tick.
            timer->SetEnabled(false);
            f();
        });
        timer->SetEnabled(true);
    }
};

} // namespace

TEST(Modal, EndedByAButtonsModalResult)
{
    testkit::VirtualClock clock;
    Dialog d;
    bool visibleInside = false;
    // The body runs inside the modal loop 300 ms after ShowModal starts, so it sees the form
    // visible and in fsModal before the click ends the loop.
    d.After(300, [&] {
        visibleInside = d.form->Visible() && d.form->Host()->isVisible();
        EXPECT_TRUE(d.form->FormState().Contains(fsModal));
        ClickAt(d.ok, 10, 10);
    });
    const platform::Millis start = clock.Now();
    EXPECT_EQ(d.form->ShowModal(), mrOk);
    // The loop ends on the tick that clicks, so the virtual time that passes is exactly the
    // timer's 300 ms.
    EXPECT_EQ(clock.Now() - start, 300);
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(d.form->Visible());
    EXPECT_FALSE(d.form->Host()->isVisible());
    EXPECT_FALSE(d.form->FormState().Contains(fsModal));
    const std::vector<std::string> want{"Dlg.OnShow", "Dlg.OnCloseQuery", "Dlg.OnClose(1)", "Dlg.OnHide"};
    std::vector<std::string> got;
    // The substring "ctivate" matches both OnActivate and OnDeactivate, so only the show,
    // close-query, close and hide events are compared.
    for (auto& e : d.log)
        if (e.find("ctivate") == std::string::npos)
            got.push_back(e);
    EXPECT_EQ(got, want);
}

TEST(Modal, EndedByATimer)
{
    testkit::VirtualClock clock;
    Dialog d;
    int ticks = 0;
    d.timer->SetInterval(200);
    // The timer ticks at 200, 400 and 600 ms, and the third tick sets mrYes; that gives ticks 3
    // and 600 ms elapsed.
    d.timer->SetOnTimer([&](TObject*) {
        if (++ticks == 3)
            d.form->SetModalResult(mrYes);
    });
    d.timer->SetEnabled(true);
    const platform::Millis start = clock.Now();
    EXPECT_EQ(d.form->ShowModal(), mrYes);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.Now() - start, 600);
    // The dialog can be shown again.
    d.After(50, [&] { d.form->SetModalResult(mrNo); });
    EXPECT_EQ(d.form->ShowModal(), mrNo);
}

TEST(Modal, EndedByCloseUnlessCloseQueryRefuses)
{
    testkit::VirtualClock clock;
    Dialog d;
    int asked = 0;
    // The first query leaves asked at 1 and refuses, since 1 > 1 is false. The second query
    // accepts, so Close at 100 ms is refused and Close at 200 ms ends the loop.
    d.form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    d.timer->SetInterval(100);
    int closes = 0;
    d.timer->SetOnTimer([&](TObject*) {
        ++closes;
        d.form->Close();
    });
    d.timer->SetEnabled(true);
    // A loop ended by Close, rather than by a button, returns mrCancel.
    EXPECT_EQ(d.form->ShowModal(), mrCancel);
    EXPECT_EQ(closes, 2) << "the first Close was refused and the loop went on";
    EXPECT_EQ(asked, 2);
}

TEST(Modal, WindowClosedByTheDesktopGivesCancel)
{
    testkit::VirtualClock clock;
    Dialog d;
    // Closing the host window directly, outside the form's own Close, also ends the loop with
    // mrCancel.
    d.After(10, [&] { d.form->Host()->close(); });
    EXPECT_EQ(d.form->ShowModal(), mrCancel);
}

TEST(Modal, CloseActionFreeReleasesTheFormAfterTheLoop)
{
    testkit::VirtualClock clock;
    auto* d = new Dialog;
    d->form->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    d->After(10, [&] { ClickAt(d->ok, 5, 5); });
    // The form is released from the unique_ptr so that caFree can free it without a second delete
    // when the Dialog is deleted.
    TForm* f = d->form.release();
    bool destroyed = false;
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    EXPECT_EQ(f->ShowModal(), mrOk);
    // Freeing is deferred: the form still exists when ShowModal returns, and the next
    // ProcessMessages destroys it and removes it from Screen.
    EXPECT_FALSE(destroyed);
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->IndexOf(f), -1);
    // The Dialog no longer holds the form, so deleting it frees only its log and the now-empty
    // pointer.
    delete d;
}

TEST(Modal, AVisibleFormCannotBeShownModally)
{
    TForm f(nullptr);
    f.AfterConstruction();
    // Show makes the form visible; ShowModal on a visible form throws instead of entering the
    // loop.
    f.Show();
    EXPECT_THROW(f.ShowModal(), EInvalidOperation);
}

TEST(Modal, TerminateEndsTheLoopWithCancel)
{
    testkit::VirtualClock clock;
    Dialog d;
    // Terminate called inside the modal loop ends that loop with mrCancel.
    d.After(10, [] { Application->Terminate(); });
    EXPECT_EQ(d.form->ShowModal(), mrCancel);
    // The flag holds until Run has seen it.
    Application->Run();
    // Run returns at once and leaves Terminated false, so later code starts with a running
    // application.
    EXPECT_FALSE(Application->Terminated());
}

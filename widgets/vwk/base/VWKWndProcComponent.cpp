/*
 * Puts a forwarding lambda into the hook target's WindowProc and keeps the replaced procedure in a
 * shared HookState, so that messages reach WndProc first and CallPrevWndProc passes them on. The
 * constructor fixes the hook mode from the owner form's style, and HookTarget turns that mode into
 * the control to hook. NewWndProc installs the hook; RestoreWndProc undoes it together with the
 * optional application-window hook. Loaded, SetEnabled and SetDesignEnabled decide when to hook:
 * the enabled flag governs at run time, the design flag while designing.
 */
#include "widgets/vwk/base/VWKWndProcComponent.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/MdiClient.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

TVWKWndProcComponent::TVWKWndProcComponent(TComponent* AOwner) : TVWKCustomComponent(AOwner)
{
    // The mode is fixed once, here, from the owner form's style; an owner that is not a form, or a
    // form with a normal style, keeps mode 0.
    if (auto* form = dynamic_cast<TForm*>(AOwner)) {
        if (form->FormStyle() == fsMDIChild)
            mode_ = 1;
        else if (form->FormStyle() == fsMDIForm)
            mode_ = 2;
    }
}

TControl* TVWKWndProcComponent::HookTarget() const
{
    // Mode 2 hooks the MDI client window rather than the frame form itself; when the owner is not
    // a form this gives null, and NewWndProc then declines.
    if (mode_ == 2) {
        auto* form = dynamic_cast<TForm*>(Owner());
        return form ? form->MDIClient() : nullptr;
    }
    return dynamic_cast<TControl*>(Owner());
}

TVWKWndProcComponent::~TVWKWndProcComponent()
{
    // Unhooking clears the HookState's self pointer, so an installed procedure that outlives this
    // object forwards to the saved procedure instead of calling the component.
    BeforeDestruction();
    RestoreWndProc();
}

bool TVWKWndProcComponent::Designing() const
{
    return ComponentState().Contains(csDesigning);
}

void TVWKWndProcComponent::Init()
{
    // Does nothing while a hook is in place, so repeated calls never stack a second hook.
    if (enabled_ && !ExistWndProcOld())
        NewWndProc();
}

void TVWKWndProcComponent::RestoreState()
{
    RestoreWndProc();
}

void TVWKWndProcComponent::Loaded()
{
    TVWKCustomComponent::Loaded();
    // At run time the component hooks once loading has finished; while designing, it hooks only
    // when DesignEnabled is set.
    if (!Designing() || designEnabled_)
        Init();
}

void TVWKWndProcComponent::SetEnabled(bool Value)
{
    if (Value == enabled_)
        return;
    enabled_ = Value;
    // Enabled drives the hook only at run time; while designing, the flag is just stored.
    if (!Designing()) {
        if (Value)
            Init();
        else
            RestoreState();
    }
    EnabledChanged();
}

void TVWKWndProcComponent::SetDesignEnabled(bool Value)
{
    if (Value == designEnabled_)
        return;
    designEnabled_ = Value;
    // Mirror of SetEnabled: the design flag acts only while designing.
    if (Designing()) {
        if (Value)
            Init();
        else
            RestoreState();
    }
    DesignEnabledChanged();
}

void TVWKWndProcComponent::DesignEnabledChanged()
{
    if (Designing() && !designEnabled_)
        RestoreWndProc();
}

void TVWKWndProcComponent::SetHandleApp(bool Value)
{
    const TComponentState s = ComponentState();
    // Outside loading and designing the new value is dropped, so the application-window part of a
    // hook never switches at run time.
    if (s.Contains(csLoading) || s.Contains(csDesigning))
        handleApp_ = Value;
}

void TVWKWndProcComponent::SilentRemove()
{
    // silent_ makes RestoreWndProc leave the owner's WindowProc untouched and is cleared by it
    // again; SetEnabled(false) then finds no hook left to remove.
    silent_ = true;
    RestoreWndProc();
    SetEnabled(false);
}

void TVWKWndProcComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKCustomComponent::Notification(AComponent, Operation);
    // Reacts only to the component's own removal, unhooking before it goes.
    if (Operation == opRemove && AComponent == this)
        RestoreWndProc();
}

HWND TVWKWndProcComponent::GetOwnerHandle() const
{
    auto* owner = dynamic_cast<TWinControl*>(HookTarget());
    if (!owner)
        return 0;
    // Asking for Handle may create the window; a failure reads as 0, which NewWndProc treats as
    // not hookable.
    try {
        return owner->Handle();
    } catch (const Exception&) {
        return 0;
    }
}

bool TVWKWndProcComponent::ValidOwner() const
{
    // Checks the owner itself, not the MDI client window that mode 2 hooks.
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    const TComponentState s = ComponentState();
    return owner && owner->HandleAllocated() && !s.Contains(csLoading) && !s.Contains(csDestroying);
}

bool TVWKWndProcComponent::NewWndProc()
{
    TControl* owner = HookTarget();
    if (!owner || ExistWndProcOld() || (Designing() && !designEnabled_) || GetOwnerHandle() == 0)
        return false;
    try {
        // The application-window hook is taken first; if the owner hook then fails, the catch
        // below releases it through RestoreWndProc.
        if (handleApp_ && Application) {
            Application->HookMainWindow(TWindowHook(this, &TVWKWndProcComponent::AppHook));
            appHooked_ = true;
        }
        // The lambda shares ownership of HookState, so it stays valid after hook_ is dropped. For
        // example, if another hook later keeps this lambda as its previous procedure and this
        // component then unhooks, self becomes null and the lambda keeps forwarding to the
        // procedure it replaced.
        hook_ = std::make_shared<HookState>(HookState{this, owner->WindowProc});
        owner->WindowProc = [hook = hook_](TMessage& m) {
            if (hook->self)
                hook->self->WndProc(m);
            else if (hook->prev)
                hook->prev(m);
        };
    } catch (const Exception&) {
        RestoreWndProc();
        return false;
    }
    return true;
}

void TVWKWndProcComponent::RestoreWndProc()
{
    TControl* owner = HookTarget();
    if (hook_) {
        // After a silent removal the lambda stays in the owner's WindowProc and, with self
        // cleared, only forwards from then on.
        if (!silent_ && owner && hook_->prev)
            owner->WindowProc = hook_->prev;
        hook_->self = nullptr;
        hook_.reset();
    }
    // The application hook is released with the same method pointer it was added with.
    if (appHooked_) {
        appHooked_ = false;
        if (Application)
            Application->UnhookMainWindow(TWindowHook(this, &TVWKWndProcComponent::AppHook));
    }
    silent_ = false;
}

void TVWKWndProcComponent::CallPrevWndProc(TMessage& Message)
{
    // The saved procedure may restore (drop) this hook while it runs.
    if (const std::shared_ptr<HookState> hook = hook_; hook && hook->prev)
        hook->prev(Message);
}

void TVWKWndProcComponent::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_DESTROY && mode_ == 1) {
        // The MDI child's window goes: the hook goes with it, and the form
        // still hears of its window's end.
        const std::shared_ptr<HookState> hook = hook_;
        // RestoreWndProc drops hook_; the local copy keeps the saved procedure alive long enough
        // to pass WM_DESTROY on.
        RestoreWndProc();
        if (hook && hook->prev)
            hook->prev(Message);
        return;
    }
    if (Message.Msg == CM_RECREATEWND) {
        // The previous procedure handles the recreation first; Init then hooks again only if no
        // hook is in place by then.
        CallPrevWndProc(Message);
        Init();
        return;
    }
    CallPrevWndProc(Message);
}

} // namespace widgets

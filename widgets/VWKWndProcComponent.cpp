/*
 * Hooks the owner control's WindowProc: NewWndProc saves the current procedure in a shared
 * HookState and installs a lambda that sends every message to this component's WndProc, which
 * passes it on through CallPrevWndProc. RestoreWndProc puts the saved procedure back and clears
 * hook->self, so any copy of the lambda still installed only forwards to the saved procedure.
 * Enabled governs the hook at run time and DesignEnabled at design time; Loaded, SetEnabled,
 * SetDesignEnabled and CM_RECREATEWND go through Init to install it.
 */
#include "widgets/VWKWndProcComponent.h"

#include "platform/controls/WinControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/MessageIds.h"

namespace widgets {

using namespace platform;

TVWKWndProcComponent::TVWKWndProcComponent(TComponent* AOwner) : TVWKCustomComponent(AOwner) {}

TVWKWndProcComponent::~TVWKWndProcComponent()
{
    // Clearing the hook here keeps the owner from calling into this component after it is
    // destroyed.
    BeforeDestruction();
    RestoreWndProc();
}

bool TVWKWndProcComponent::Designing() const
{
    return ComponentState().Contains(csDesigning);
}

void TVWKWndProcComponent::Init()
{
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
    if (!Designing() || designEnabled_)
        Init();
}

void TVWKWndProcComponent::SetEnabled(bool Value)
{
    if (Value == enabled_)
        return;
    enabled_ = Value;
    // At design time Enabled only stores the flag; DesignEnabled decides there.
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
    // Outside loading or designing the new value is ignored.
    if (s.Contains(csLoading) || s.Contains(csDesigning))
        handleApp_ = Value;
}

void TVWKWndProcComponent::SilentRemove()
{
    // With silent_ set, RestoreWndProc leaves the owner's WindowProc in place and only detaches
    // this component; it resets silent_ itself.
    silent_ = true;
    RestoreWndProc();
    SetEnabled(false);
}

void TVWKWndProcComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKCustomComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == this)
        RestoreWndProc();
}

HWND TVWKWndProcComponent::GetOwnerHandle() const
{
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    if (!owner)
        return 0;
    try {
        // Handle() may throw when no window can be made; that case counts as no handle.
        return owner->Handle();
    } catch (const Exception&) {
        return 0;
    }
}

bool TVWKWndProcComponent::ValidOwner() const
{
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    const TComponentState s = ComponentState();
    return owner && owner->HandleAllocated() && !s.Contains(csLoading) && !s.Contains(csDestroying);
}

bool TVWKWndProcComponent::NewWndProc()
{
    auto* owner = dynamic_cast<TControl*>(Owner());
    // Installs nothing without a control owner, over an existing hook, at design time without
    // DesignEnabled, or without an owner handle.
    if (!owner || ExistWndProcOld() || (Designing() && !designEnabled_) || GetOwnerHandle() == 0)
        return false;
    try {
        hook_ = std::make_shared<HookState>(HookState{this, owner->WindowProc});
        // The lambda holds its own shared_ptr, so the state outlives the component.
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
    auto* owner = dynamic_cast<TControl*>(Owner());
    if (hook_) {
        if (!silent_ && owner && hook_->prev)
            owner->WindowProc = hook_->prev;
        hook_->self = nullptr;
        hook_.reset();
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
    // The previous procedure handles the recreation first; Init then installs the hook again if
    // needed.
    if (Message.Msg == CM_RECREATEWND) {
        CallPrevWndProc(Message);
        Init();
        return;
    }
    CallPrevWndProc(Message);
}

} // namespace widgets

#pragma once
// A non-visual component that puts its own window procedure in front of its
// owner control's (for an MDI frame form: in front of its MDI client
// window's): every message reaches WndProc first, which passes it on
// (CallPrevWndProc). The hook is renewed when the window is made again, and
// removed when the component goes (for an MDI child form: when its window
// is destroyed). With HandleApp it also sees the application window's
// messages (AppWndProc) for as long as it hooks its owner.

#include "platform/controls/Control.h"
#include "widgets/vwk/base/VWKCustomComponent.h"

#include <cstdint>
#include <memory>

namespace widgets {

using platform::TMessage;

class TVWKWndProcComponent : public TVWKCustomComponent {
    V_CLASS(TVWKWndProcComponent, TVWKCustomComponent)
public:
    explicit TVWKWndProcComponent(TComponent* AOwner);
    ~TVWKWndProcComponent() override;

    // Hook the owner at run time.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    // Hook the owner also while designing.
    bool DesignEnabled() const { return designEnabled_; }
    void SetDesignEnabled(bool Value);
    // Also hook the application's main window; changeable only while
    // loading or designing.
    bool HandleApp() const { return handleApp_; }
    void SetHandleApp(bool Value);

    // Forgets the hook without touching the owner's window procedure, and
    // switches the component off.
    void SilentRemove();

    TComponent* GetOwnerForm() const { return Owner(); }
    // 0: the owner's window; 1: the same, owner an MDI child form; 2: the
    // owner is an MDI frame form, whose MDI client window is hooked.
    std::uint8_t HookMode() const { return mode_; }
    platform::HWND GetOwnerHandle() const;
    // The owner's window exists and the component is neither loading nor
    // being destroyed.
    bool ValidOwner() const;
    bool ExistWndProcOld() const { return hook_ && hook_->prev; }
    // Whether the owner's messages pass through this component now.
    bool Hooked() const { return ExistWndProcOld(); }

    // The application window's messages pass through AppWndProc now.
    bool AppHooked() const { return appHooked_; }

    // Hooks the owner when enabled and not hooked yet.
    virtual void Init();
    // Removes the hook.
    virtual void RestoreState();

    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

protected:
    // The application window's messages, while HandleApp hooks them; true
    // ends the message here.
    virtual bool AppWndProc(TMessage& Message) { return true; }
    virtual void WndProc(TMessage& Message);
    virtual void DesignEnabledChanged();
    virtual void EnabledChanged() {}

    void CallPrevWndProc(TMessage& Message);
    bool NewWndProc();
    void RestoreWndProc();

private:
    bool Designing() const;
    // The control whose window procedure is replaced.
    platform::TControl* HookTarget() const;
    void AppHook(TMessage& Message, bool& Handled) { Handled = AppWndProc(Message); }

    // What the installed procedure reaches: this component while hooked,
    // afterwards the procedure it replaced (another hook may have been put
    // in front of ours and still call it).
    struct HookState {
        TVWKWndProcComponent* self = nullptr;
        platform::TWndMethod prev;
    };

    std::uint8_t mode_ = 0;
    bool enabled_ = true;
    bool designEnabled_ = false;
    bool handleApp_ = false;
    bool silent_ = false;
    bool appHooked_ = false;
    std::shared_ptr<HookState> hook_;
};

} // namespace widgets

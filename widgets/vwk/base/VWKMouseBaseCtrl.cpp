/*
 * Gives the cursor components a target rectangle in screen coordinates and keeps a link to the
 * control that mpControl names. SetControl registers for that control's free notification,
 * Notification clears the link when the control is freed, and the destructor unregisters. Every
 * false return from GetTargetRect leaves R untouched.
 */
#include "widgets/vwk/base/VWKMouseBaseCtrl.h"

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/rtti/TypeInfo.h"

namespace widgets {

using namespace platform;

namespace {

// A control's rectangle on the screen: its client origin and its size.
TRect ScreenBounds(const TControl* c)
{
    const TPoint o = c->ClientOrigin();
    return Rect(o.X, o.Y, o.X + c->Width(), o.Y + c->Height());
}

} // namespace

TVWKMouseBaseCtrl::TVWKMouseBaseCtrl(TComponent* AOwner) : TVWKWndProcComponent(AOwner) {}

TVWKMouseBaseCtrl::~TVWKMouseBaseCtrl()
{
    // Base teardown runs first; then the free notification is dropped, so the control keeps no
    // reference back to this object.
    BeforeDestruction();
    SetControl(nullptr);
}

void TVWKMouseBaseCtrl::SetControl(TControl* Value)
{
    if (Value == control_)
        return;
    if (control_)
        control_->RemoveFreeNotification(this);
    control_ = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TVWKMouseBaseCtrl::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKWndProcComponent::Notification(AComponent, Operation);
    // The linked control is going away, so from now on mpControl yields false.
    if (Operation == opRemove && AComponent == control_)
        control_ = nullptr;
}

bool TVWKMouseBaseCtrl::GetTargetRect(TRect& R) const
{
    switch (style_) {
    case mpDefaultButton: {
        TComponent* owner = Owner();
        if (!owner)
            return false;
        // Scans the owner's components in order; the first push button with Default set wins.
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            auto* b = dynamic_cast<TButton*>(owner->Components(i));
            if (b && b->Default()) {
                R = ScreenBounds(b);
                return true;
            }
        }
        return false;
    }
    case mpControl:
        if (!control_)
            return false;
        R = ScreenBounds(control_);
        return true;
    case mpClientArea: {
        auto* owner = dynamic_cast<TControl*>(Owner());
        if (!owner)
            return false;
        const TRect c = owner->ClientRect();
        // Both corners are mapped separately, so the result is in screen coordinates like the
        // other styles.
        const TPoint tl = owner->ClientToScreen(c.TopLeft());
        const TPoint br = owner->ClientToScreen(c.BottomRight());
        R = Rect(tl.X, tl.Y, br.X, br.Y);
        return true;
    }
    }
    return false;
}

void TVWKMouseBaseCtrl::DefinePublished(TPublisher<TVWKMouseBaseCtrl>& p)
{
    // The names are listed in the order of the enum's values.
    DefineEnum<TVWKMousePosStyle>("TVWKMousePosStyle", {"mpDefaultButton", "mpControl", "mpClientArea"});
    using M = TVWKMouseBaseCtrl;
    p.Str(
         "About", [](M* m) { return m->About; }, [](M* m, const AnsiString& v) { m->About = v; })
        .Bool(
            "AutoActive", [](M* m) { return m->AutoActive; }, [](M* m, bool v) { m->AutoActive = v; }, false)
        .Component("Control", &M::Control, &M::SetControl)
        .Enum("Style", &M::Style, &M::SetPosStyle, mpDefaultButton);
}

} // namespace widgets

#pragma once
// The root of the components that do something with the mouse cursor for
// their owner form: it names a target rectangle on the screen, chosen by
// Style: the form's default push button, a given control, or the owner's
// client area.

#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKWndProcComponent.h"

namespace platform {
class TControl;
}

namespace widgets {

enum TVWKMousePosStyle { mpDefaultButton, mpControl, mpClientArea };

class TVWKMouseBaseCtrl : public TVWKWndProcComponent {
    V_CLASS(TVWKMouseBaseCtrl, TVWKWndProcComponent)
public:
    explicit TVWKMouseBaseCtrl(TComponent* AOwner);
    ~TVWKMouseBaseCtrl() override;
    static void DefinePublished(platform::TPublisher<TVWKMouseBaseCtrl>& p);

    // Act on the owner form's first activation.
    bool AutoActive = false;
    platform::TControl* Control() const { return control_; }
    void SetControl(platform::TControl* Value);
    bool HasControl() const { return control_ != nullptr; }
    TVWKMousePosStyle Style() const { return style_; }
    void SetPosStyle(TVWKMousePosStyle Value) { style_ = Value; }

    // The target in screen coordinates; false when Style names nothing.
    bool GetTargetRect(platform::TRect& R) const;

    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

protected:
    // The first activation has been acted on.
    bool activated_ = false;

private:
    platform::TControl* control_ = nullptr;
    TVWKMousePosStyle style_ = mpDefaultButton;
};

} // namespace widgets

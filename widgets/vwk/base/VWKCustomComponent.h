#pragma once
// Root of the library's non-visual components (timers, image lists,
// containers, the face controller, ini controls).

#include "platform/rtl/Component.h"
#include "widgets/vwk/base/VWKBase.h"

namespace widgets {

using platform::TComponent;

class TVWKCustomComponent : public TComponent {
    V_CLASS(TVWKCustomComponent, TComponent)
public:
    explicit TVWKCustomComponent(TComponent* AOwner);

    // Information text; descendants publish it. No behaviour.
    TVWKAboutVar About;
    TNotifyEvent OnChange;

    // Whether the component follows the visual style.
    bool CtlXP() const { return ctlXP_; }
    void SetCtlXP(bool Value);
    // CtlXP, the application's visual-style switch and the availability of
    // visual styles, all three.
    bool UseXP() const;

    // As in TVWKObject: a switch, not a counter.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate(bool Notify);
    bool IsUpdating() const { return updating_; }

    virtual void DoThemeChange() {}
    virtual void GetChange(TObject* Sender);
    // Reports OnChange(Self) unless inside a bracket, or while the
    // component is being loaded, read or destroyed.
    virtual void Change();

protected:
    // Whether Change may report now.
    bool CanNotify() const;

private:
    bool ctlXP_ = true;
    bool updating_ = false;
};

} // namespace widgets

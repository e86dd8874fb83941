#pragma once
// A window-less control with a bevel painted as its border.

#include "widgets/vwk/controls/VWKBaseGraphicControl.h"
#include "widgets/vwk/graphics/VWKBevel.h"

namespace widgets {

class TVWKGraphicControl : public TVWKBaseGraphicControl {
    V_CLASS(TVWKGraphicControl, TVWKBaseGraphicControl)
public:
    explicit TVWKGraphicControl(TComponent* AOwner);
    ~TVWKGraphicControl() override;

    TVWKBevel* Bevel() const { return bevel_.get(); }
    // Copies Value into the control's own bevel, then sends
    // CM_VWKBEVELCHANGED to the control.
    void SetBevel(TVWKBevel* Value);
    int BevelExt() const { return bevel_->Extent(); }
    int DblBevelExt() const { return 2 * bevel_->Extent(); }
    // The client rectangle inside the bevel.
    platform::TRect BeveledRect() const { return bevel_->ClientRect(ClientRect()); }

protected:
    void Paint() override;

private:
    std::unique_ptr<TVWKBevel> bevel_;
};

// PublishBaseControl with "Transparent" (default True) and "Bevel" (only
// for the classes that have one).
void PublishGraphicControl(platform::TPublisher<TVWKBaseGraphicControl>& p, std::initializer_list<const char*> names);
void PublishGraphicControl(platform::TPublisher<TVWKGraphicControl>& p, std::initializer_list<const char*> names);
template <class T>
void PublishGraphicControl(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    using Root =
        std::conditional_t<std::is_base_of_v<TVWKGraphicControl, T>, TVWKGraphicControl, TVWKBaseGraphicControl>;
    platform::TPublisher<Root> root = p.template Base<Root>();
    PublishGraphicControl(root, names);
}

} // namespace widgets

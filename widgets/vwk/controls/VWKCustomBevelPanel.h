#pragma once
// A panel framed by a bevel that insets its client area (aligned children
// sit inside it), the flat look painted with the bevel, and an optional
// sizing grip in the bottom-right corner. The bevel's bmWindows mode is the
// window's own sunken client edge (or a plain border without Ctl3D).

#include "widgets/vwk/controls/VWKCustomPanel.h"
#include "widgets/vwk/graphics/VWKBevel.h"

namespace widgets {

class TVWKCustomBevelPanel : public TVWKCustomPanel {
    V_CLASS(TVWKCustomBevelPanel, TVWKCustomPanel)
public:
    explicit TVWKCustomBevelPanel(TComponent* AOwner);
    ~TVWKCustomBevelPanel() override;

    TVWKBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(TVWKBevel* Value) { bevel_->Assign(Value); }
    // The face controller's bevel when it supplies one, else Bevel.
    TVWKBevel* GetBevel() override;
    int BevelExt() { return GetBevel()->Extent(); }
    int DblBevelExt() { return 2 * BevelExt(); }
    // The client rectangle inside the bevel.
    platform::TRect BeveledRect() { return GetBevel()->ClientRect(ClientRect()); }
    // The grip square: a scroll bar's width and height in the bottom-right
    // corner inside the bevel.
    platform::TRect GetSizeRect() override;

    void GetChange(TObject* Sender) override;
    bool GetEmpty() override;
    bool ControlSupportsXP() override { return false; }
    void AlignControls(platform::TControl* AControl, platform::TRect& Rect) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void CreateParams(platform::TCreateParams& Params) override;
    void Paint() override;
    void DoThemeChanged() override;
    void DoEnter() override;
    void MouseEnter() override;
    void RestoreBorderFront() override;
    void RestoreBorderBack() override;
    // Whether the face controller supplies a bevel of its own.
    bool FaceBevel() { return TVWKCustomControl::GetBevel() != nullptr; }
    // The sizing grip, when ShowGrip.
    void PaintGrip();

private:
    std::unique_ptr<TVWKBevel> bevel_;
};

// Publishes "Bevel" (the bevel's own properties as "Bevel.*"), then the
// root's names.
void PublishBevelPanel(platform::TPublisher<TVWKCustomBevelPanel>& p, std::initializer_list<const char*> names);
template <class T>
void PublishBevelPanel(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKCustomBevelPanel> root = p.template Base<TVWKCustomBevelPanel>();
    PublishBevelPanel(root, names);
}

} // namespace widgets

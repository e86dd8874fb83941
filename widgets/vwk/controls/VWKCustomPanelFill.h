#pragma once
// A parent panel whose background picture a fill object paints (colour,
// pattern, gradient, bitmap or a bitmap-list item), passed through the
// bitmap effect, with a caption in 3-D effects placed by an alignment.

#include "widgets/vwk/controls/VWKCustomParentPanel.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

namespace widgets {

class TVWKCustomPanelFill : public TVWKCustomParentPanel {
    V_CLASS(TVWKCustomPanelFill, TVWKCustomParentPanel)
public:
    explicit TVWKCustomPanelFill(TComponent* AOwner);
    ~TVWKCustomPanelFill() override;

    TVWKFillObject* FillObject() const { return fill_.get(); }
    void SetFillObject(TVWKFillObject* Value) { fill_->Assign(Value); }
    TVWKFxCaption* CaptionFx() const { return captionFx_.get(); }
    void SetCaptionFx(TVWKFxCaption* Value) { captionFx_->Assign(Value); }
    TVWKAlignment Alignment() const { return alignment_; }
    void SetAlignment(TVWKAlignment Value);
    bool TransparentBorder() const { return transparentBorder_; }
    void SetTransparentBorder(bool Value);

    TVWKFillObject* GetFillObject() override;
    TVWK3DCaption* GetFont3D() override;
    void GetChange(TObject* Sender) override;
    void GetIMLChange(TObject* Sender) override;
    bool GetEmpty() override;
    void CreateBack(bool Force) override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void Resize() override;
    bool WantsBack(bool Transparent) override;
    void DrawOwnBack(platform::WORD Flags) override;
    // The caption in R at the place Alignment names.
    virtual void DrawCaption(const platform::TRect& R, TVWKAlignment Alignment);

private:
    std::unique_ptr<TVWKFillObject> fill_;
    std::unique_ptr<TVWKFxCaption> captionFx_;
    TVWKAlignment alignment_ = agCenter;
    bool transparentBorder_ = false;
};

// Publishes "FillObject", "CaptionFx", "Alignment" (agCenter) and
// "TransparentBorder", then the bevel panel's names.
void PublishPanelFill(platform::TPublisher<TVWKCustomPanelFill>& p, std::initializer_list<const char*> names);
template <class T>
void PublishPanelFill(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKCustomPanelFill> root = p.template Base<TVWKCustomPanelFill>();
    PublishPanelFill(root, names);
}

} // namespace widgets

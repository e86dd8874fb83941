#pragma once
// The shape button: a window-less button drawn as a geometric shape with a
// drop shadow or a 3-D bevel, one fill colour per state, and a hit test
// that follows the shape. The state machine, groups, drop-down, repeat,
// glyph and caption are the graphic button's. TVWKShapeButton only
// publishes.

#include "widgets/vwk/controls/VWKBaseGraphicButton.h"
#include "widgets/vwk/graphics/VWKShape.h"
#include "widgets/vwk/graphics/VWKShapeButtonColor.h"
#include "widgets/vwk/graphics/VWKShapeFill.h"

#include <memory>

namespace widgets {

enum class TVWKShapeButtonMode : std::uint8_t { sbmShapeFast, sbmShapeFill };
using enum TVWKShapeButtonMode;
enum class TVWKShapeButtonStyle : std::uint8_t { sbsShadow, sbs3D };
using enum TVWKShapeButtonStyle;

class TVWKCustomShapeButton : public TVWKBaseGraphicButton {
    V_CLASS(TVWKCustomShapeButton, TVWKBaseGraphicButton)
public:
    explicit TVWKCustomShapeButton(TComponent* AOwner);
    ~TVWKCustomShapeButton() override;

    TVWKShapeButtonColor* Colors() const { return colors_.get(); }
    void SetColors(TVWKShapeButtonColor* Value) { colors_->Assign(Value); }
    TVWKShapeButtonMode Mode() const { return mode_; }
    void SetMode(TVWKShapeButtonMode Value);
    TVWKShape* Shape() const { return shape_.get(); }
    void SetShape(TVWKShape* Value) { shape_->Assign(Value); }
    TVWKShapeButtonStyle Style() const { return style_; }
    void SetStyle(TVWKShapeButtonStyle Value);
    TVWKShapeFill* ShapeFill() const { return shapeFill_.get(); }
    void SetShapeFill(TVWKShapeFill* Value) { shapeFill_->Assign(Value); }
    TVWKCustomImageList* ShapeFillImageList() const { return fillList_.List(); }
    void SetShapeFillImageList(TVWKCustomImageList* Value);
    int ShapeFillImageIndex() const { return fillList_.ImageIndex(); }
    int ShapeFillListIndex() const { return fillList_.ListIndex(); }
    // Index 0 ShapeFillImageIndex, 1 ShapeFillListIndex: negative and equal
    // values are ignored.
    void SetShapeFillIndex(int Index, int Value);
    bool Bevel3D() const { return bevel3D_; }
    void SetBevel3D(bool Value);
    // A shape-fill list of the form (stored as a reference).
    bool ShapeFillListStored() const { return fillList_.HasControl(); }

    // The outline of the last change (relative to the client area, lying
    // d pixels right of and below it, d the shadow offset).
    TVWKPointList* Points() const { return points_.get(); }
    TBitmap* FaceBitmap() const { return face_.get(); }
    // The shadow offset the outline was computed with.
    int ShadowOffset() const;
    // The face colour of a state.
    TColor StateColor(TVWKButtonState State) const;
    // Where caption and glyph go in a state.
    TRect ContentRect(TVWKButtonState State) const;

    bool IsCustom() override { return IMLEmpty(); }
    void GetChange(TObject* Sender) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void DefineProperties(platform::TFiler* Filer) override;
    const TVWKPalette* GetPalette() const { return shapeFill_->GetPalette(); }

protected:
    bool ShapeButtonColorChange() override;
    bool VerifyTransparency(int X, int Y) override;
    void BoundsChange(TVWKBoundsChangeStates State) override;
    void Paint() override;

private:
    void FaceListChanged(TObject* Sender);
    void RenderFace();
    void PaintFast(TVWKShadow* Shadow, TVWKSimpleBevel* Bevel, TBrush* Brush);
    void PaintFill(TVWKShadow* Shadow, TVWKSimpleBevel* Bevel);

    TVWKImageListReference fillList_{this, TNotifyEvent(this, &TVWKCustomShapeButton::FaceListChanged)};
    std::unique_ptr<TVWKShape> shape_;
    std::unique_ptr<TVWKShapeButtonColor> colors_;
    std::unique_ptr<TVWKShapeFill> shapeFill_;
    std::unique_ptr<TVWKPointList> points_;
    std::unique_ptr<TBrush> workBrush_;
    std::unique_ptr<TBitmap> face_;
    TVWKShapeButtonMode mode_ = sbmShapeFast;
    TVWKShapeButtonStyle style_ = sbsShadow;
    bool bevel3D_ = false;
};

class TVWKShapeButton : public TVWKCustomShapeButton {
    V_CLASS(TVWKShapeButton, TVWKCustomShapeButton)
public:
    using TVWKCustomShapeButton::TVWKCustomShapeButton;
    static void DefinePublished(platform::TPublisher<TVWKShapeButton>& p);
};

} // namespace widgets

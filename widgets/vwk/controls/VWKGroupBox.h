#pragma once
// The library's group box: a framed panel whose caption sits on any of its
// four sides (rotated on the left and right), drawn as 3-D text over a gap
// in the frame. Aligned children fill the area inside the frame, less the
// caption's band.

#include "platform/gdi/Font.h"
#include "widgets/vwk/controls/VWKCustomParentPanel.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"

#include <memory>

namespace widgets {

enum class TVWKGroupCaptionAlign : std::uint8_t {
    gcaTopLeft,
    gcaTopCenter,
    gcaTopRight,
    gcaLeftBottom,
    gcaLeftCenter,
    gcaLeftTop,
    gcaBottomLeft,
    gcaBottomCenter,
    gcaBottomRight,
    gcaRightTop,
    gcaRightCenter,
    gcaRightBottom
};
using enum TVWKGroupCaptionAlign;

// Where the caption and the frame of a group box go (control coordinates),
// for a caption of height CaptionHeight.
struct TVWKGroupCaptionPlace {
    TRect Caption;
    TRect Frame;
    TVWKAlignment TextAlignment;
    int Angle;
};
TVWKGroupCaptionPlace VWKGroupCaptionPlace(TVWKGroupCaptionAlign Align, int Width, int Height, int CaptionHeight,
                                           int CaptionOffset);

class TVWKCustomGroupBox : public TVWKCustomParentPanel {
    V_CLASS(TVWKCustomGroupBox, TVWKCustomParentPanel)
public:
    explicit TVWKCustomGroupBox(TComponent* AOwner);
    ~TVWKCustomGroupBox() override;

    TVWKGroupCaptionAlign Alignment() const { return alignment_; }
    void SetAlignment(TVWKGroupCaptionAlign Value);
    platform::TFont* CaptionFont() const { return captionFont_.get(); }
    void SetCaptionFont(platform::TFont* Value) { captionFont_->Assign(Value); }
    TVWK3DCaption* CaptionFont3D() const { return captionFont3D_.get(); }
    void SetCaptionFont3D(TVWK3DCaption* Value) { captionFont3D_->Assign(Value); }
    int CaptionOffset() const { return captionOffset_; }
    void SetCaptionOffset(int Value);
    bool CaptionParentFont() const { return captionParentFont_; }
    void SetCaptionParentFont(bool Value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool Value);
    bool CtlXPCaptionColor() const { return ctlXPCaptionColor_; }
    void SetCtlXPCaptionColor(bool Value);
    // Stored rule of CaptionFont: not when it follows the parent's.
    bool CaptionFontStored() const { return !captionParentFont_; }

    int GetCaptionHeight() const { return captionHeight_; }
    // The rotated caption drawn (its angle by side).
    TVWKFxCaption* InternalCaption() const { return caption_.get(); }

    bool ControlSupportsXP() override { return true; }
    void AlignControls(platform::TControl* AControl, TRect& Rect) override;
    void Dispatch(platform::TMessage& Message) override;
    void GetChange(TObject* Sender) override;

protected:
    void Paint() override;
    void CreateParams(platform::TCreateParams& Params) override;

private:
    void CaptionFontChanged();
    void CalcCaptionHeight();

    TVWKGroupCaptionAlign alignment_ = gcaTopLeft;
    std::unique_ptr<platform::TFont> captionFont_;
    std::unique_ptr<TVWK3DCaption> captionFont3D_;
    std::unique_ptr<TVWKFxCaption> caption_;
    int captionOffset_ = 8;
    bool captionParentFont_ = true;
    bool showAccelChar_ = true;
    bool ctlXPCaptionColor_ = true;
    int captionHeight_ = 0;
    bool fontFollowing_ = false;
};

class TVWKGroupBox : public TVWKCustomGroupBox {
    V_CLASS(TVWKGroupBox, TVWKCustomGroupBox)
public:
    using TVWKCustomGroupBox::TVWKCustomGroupBox;
    static void DefinePublished(platform::TPublisher<TVWKGroupBox>& p);
};

} // namespace widgets

#pragma once
// The library's label with a bevel and a caption effect that can turn the
// text: an auto-sized label takes the extent of its rotated caption and
// keeps its top-left corner. TVWKLabel only publishes.

#include "widgets/vwk/controls/VWKBaseLabel.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"

namespace widgets {

class TVWKCustomLabel : public TVWKBaseLabel {
    V_CLASS(TVWKCustomLabel, TVWKBaseLabel)
public:
    explicit TVWKCustomLabel(TComponent* AOwner);
    ~TVWKCustomLabel() override;

    TVWKBevel* Bevel() const { return bevel_.get(); }
    // Copies Value into the label's own bevel.
    void SetBevel(TVWKBevel* Value) { bevel_->Assign(Value); }
    TVWKFxCaption* FontFX() const { return fontFX_.get(); }
    // Copies Value into the label's own caption effect.
    void SetFontFX(TVWKFxCaption* Value) { fontFX_->Assign(Value); }

    void CorrectBounds() override;
    void FontChange(TObject* Sender) override;
    bool GetEmpty() override { return TVWKBaseLabel::GetEmpty() && bevel_->Extent() == 0; }

protected:
    void DrawLabel(const AnsiString& Text) override;

private:
    void FontFXChanged(TObject* Sender) { FontChange(Sender); }

    std::unique_ptr<TVWKBevel> bevel_;
    std::unique_ptr<TVWKFxCaption> fontFX_;
};

class TVWKLabel : public TVWKCustomLabel {
    V_CLASS(TVWKLabel, TVWKCustomLabel)
public:
    using TVWKCustomLabel::TVWKCustomLabel;
    static void DefinePublished(platform::TPublisher<TVWKLabel>& p);
};

} // namespace widgets

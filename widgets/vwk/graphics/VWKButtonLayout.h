#pragma once
// A button's glyph-and-text placement, with an optional drop-down arrow
// beside the text or the glyph.

#include "platform/gdi/Color.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"

namespace widgets {

using platform::TColor;

class TVWKButtonLayout : public TVWKGlyphTextLayout {
    V_CLASS(TVWKButtonLayout, TVWKGlyphTextLayout)
public:
    TVWKButtonLayout();
    static void DefinePublished(platform::TPublisher<TVWKButtonLayout>& p);

    bool Arrow() const { return arrow_; }
    void SetArrow(bool Value);
    TColor ArrowColor() const { return arrowColor_; }
    void SetArrowColor(TColor Value);
    // Index 0 ArrowIndent.
    int GetInteger(int Index) const { return Index == 0 ? arrowIndent_ : 0; }
    void SetInteger(int Index, int Value);
    int ArrowIndent() const { return arrowIndent_; }
    TVWKArrowPosition ArrowPosition() const { return arrowPosition_; }
    void SetArrowPosition(TVWKArrowPosition Value);
    TVWKDDArrowSize ArrowSize() const { return arrowSize_; }
    // 2..10; the triangle is 2 x size - 1 pixels wide.
    void SetArrowSize(TVWKDDArrowSize Value);

    void Assign(platform::TPersistent* Source) override;

private:
    bool arrow_ = false;
    TColor arrowColor_ = platform::clBlack;
    int arrowIndent_ = 3;
    TVWKArrowPosition arrowPosition_ = apRightText;
    TVWKDDArrowSize arrowSize_ = 3;
};

} // namespace widgets

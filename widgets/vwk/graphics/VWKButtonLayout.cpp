/*
 * Keeps a button layout's drop-down arrow settings on top of the inherited glyph-and-text
 * placement. Each setter stores a changed value and then calls Change. Assign copies a whole
 * layout from another layout.
 */
#include "widgets/vwk/graphics/VWKButtonLayout.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>

namespace widgets {

using namespace platform;

TVWKButtonLayout::TVWKButtonLayout()
{
    // Matches the agCenter default that DefinePublished gives Alignment.
    alignment_ = agCenter;
}

void TVWKButtonLayout::DefinePublished(TPublisher<TVWKButtonLayout>& p)
{
    VWKDefineButtonEnums();
    using T = TVWKButtonLayout;
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment, agCenter)
        .Bool("Arrow", &T::Arrow, &T::SetArrow, false)
        .Color("ArrowColor", &T::ArrowColor, &T::SetArrowColor, clBlack)
        .Int("ArrowIndent", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 3)
        .Enum("ArrowPosition", &T::ArrowPosition, &T::SetArrowPosition, apRightText)
        .Int("ArrowSize", &T::ArrowSize, &T::SetArrowSize, 3, "TVWKDDArrowSize");
}

void TVWKButtonLayout::SetArrow(bool Value)
{
    SetNotifying(arrow_, Value, [this] { Change(); });
}

void TVWKButtonLayout::SetArrowColor(TColor Value)
{
    SetNotifying(arrowColor_, Value, [this] { Change(); });
}

// Only index 0, ArrowIndent, can be set. Any other index, or a value equal to the current one,
// returns without calling Change.
void TVWKButtonLayout::SetInteger(int Index, int Value)
{
    if (Index != 0 || Value == arrowIndent_)
        return;
    arrowIndent_ = Value;
    Change();
}

void TVWKButtonLayout::SetArrowPosition(TVWKArrowPosition Value)
{
    SetNotifying(arrowPosition_, Value, [this] { Change(); });
}

void TVWKButtonLayout::SetArrowSize(TVWKDDArrowSize Value)
{
    // The clamp comes before the comparison, so 0 stores 2 and 15 stores 10. Setting 12 while the
    // size is already 10 calls no Change.
    Value = TVWKDDArrowSize(std::clamp<int>(Value, 2, 10));
    SetNotifying(arrowSize_, Value, [this] { Change(); });
}

void TVWKButtonLayout::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKButtonLayout*>(Source);
    if (!src) {
        TVWKGlyphTextLayout::Assign(Source);
        return;
    }
    // The inherited properties go through their setters inside the update bracket. The arrow
    // fields are copied straight into place, which skips their setters' Change calls and the clamp
    // on the size.
    BeginUpdate();
    SetAlignment(src->Alignment());
    SetAlignText2Glyph(src->AlignText2Glyph());
    SetOffset(0, src->OffsetX());
    SetOffset(1, src->OffsetY());
    SetSpacing(src->Spacing());
    arrow_ = src->arrow_;
    arrowColor_ = src->arrowColor_;
    arrowIndent_ = src->arrowIndent_;
    arrowPosition_ = src->arrowPosition_;
    arrowSize_ = src->arrowSize_;
    EndUpdate(true);
}

} // namespace widgets

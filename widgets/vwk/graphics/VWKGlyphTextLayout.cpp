/*
 * Holds where a glyph and its caption sit inside a face. It publishes these settings and calls
 * Change on every change that takes effect, including Assign.
 */
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"
#include "widgets/vwk/support/SetNotifying.h"

namespace widgets {

using namespace platform;

void TVWKGlyphTextLayout::DefinePublished(TPublisher<TVWKGlyphTextLayout>& p)
{
    VWKDefineGraphEnums();
    using T = TVWKGlyphTextLayout;
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment)
        .Enum("AlignText2Glyph", &T::AlignText2Glyph, &T::SetAlignText2Glyph, taRight)
        .Int("OffsetX", IndexGet(&T::GetOffset, 0), IndexSet(&T::SetOffset, 0), 0)
        .Int("OffsetY", IndexGet(&T::GetOffset, 1), IndexSet(&T::SetOffset, 1), 0)
        .Int("Spacing", &T::Spacing, &T::SetSpacing, 2);
}

void TVWKGlyphTextLayout::SetAlignment(TVWKAlignment Value)
{
    SetNotifying(alignment_, Value, [this] { Change(); });
}

void TVWKGlyphTextLayout::SetAlignText2Glyph(TVWKTextArrange Value)
{
    SetNotifying(alignText2Glyph_, Value, [this] { Change(); });
}

void TVWKGlyphTextLayout::SetOffset(int Index, int Value)
{
    // Indices outside 0..1 are ignored here, although GetOffset does no such check.
    if (Index < 0 || Index > 1 || offsets_[Index] == Value)
        return;
    offsets_[Index] = Value;
    Change();
}

void TVWKGlyphTextLayout::SetSpacing(int Value)
{
    SetNotifying(spacing_, Value, [this] { Change(); });
}

void TVWKGlyphTextLayout::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKGlyphTextLayout*>(Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    // All fields are copied directly, followed by a single Change rather than one per field.
    alignment_ = src->alignment_;
    alignText2Glyph_ = src->alignText2Glyph_;
    offsets_[0] = src->offsets_[0];
    offsets_[1] = src->offsets_[1];
    spacing_ = src->spacing_;
    Change();
}

} // namespace widgets

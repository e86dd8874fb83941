#pragma once
// Where a glyph and a caption are placed inside a face: the block's
// alignment, the text's side of the glyph, the gap between them and an
// offset of the whole.

#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

namespace widgets {

class TVWKGlyphTextLayout : public TVWKObject {
    V_CLASS(TVWKGlyphTextLayout, TVWKObject)
public:
    TVWKGlyphTextLayout() = default;
    static void DefinePublished(platform::TPublisher<TVWKGlyphTextLayout>& p);

    TVWKAlignment Alignment() const { return alignment_; }
    void SetAlignment(TVWKAlignment Value);
    TVWKTextArrange AlignText2Glyph() const { return alignText2Glyph_; }
    void SetAlignText2Glyph(TVWKTextArrange Value);
    // Index 0 OffsetX, 1 OffsetY.
    int GetOffset(int Index) const { return offsets_[Index]; }
    void SetOffset(int Index, int Value);
    int OffsetX() const { return offsets_[0]; }
    int OffsetY() const { return offsets_[1]; }
    // Pixels between glyph and text, when both are there.
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);

    void Assign(platform::TPersistent* Source) override;

protected:
    TVWKAlignment alignment_ = agTopLeft;
    TVWKTextArrange alignText2Glyph_ = taRight;
    int offsets_[2] = {0, 0};
    int spacing_ = 2;
};

} // namespace widgets

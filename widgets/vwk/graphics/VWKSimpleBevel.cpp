/*
 * Publishes and stores a shape's outline bevel settings: three colours in one array, a width
 * capped at kVWKMaxBevelWidth, and a style. SetColor calls Change only for an in-range index with
 * a new colour. The other setters go through SetNotifying. Assign copies every field and then
 * calls Change once.
 */
#include "widgets/vwk/graphics/VWKSimpleBevel.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>

namespace widgets {

using namespace platform;

void TVWKSimpleBevel::DefinePublished(TPublisher<TVWKSimpleBevel>& p)
{
    DefineEnum<TVWKSimpleBevelStyle>("TVWKSimpleBevelStyle", {"sbNormal", "sbInset", "sbOffset"});
    using T = TVWKSimpleBevel;
    // The colour properties reach the array by index (0 light, 1 shadow, 2 Color), and their
    // defaults match the array's initial values.
    p.Color("Color", IndexGet(&T::GetColor, 2), IndexSet(&T::SetColor, 2), clBlack)
        .Int("Width", &T::Width, &T::SetWidth, 2)
        .Enum("Style", &T::Style, &T::SetStyle, sbNormal)
        .Color("LightColor", IndexGet(&T::GetColor, 0), IndexSet(&T::SetColor, 0), clBtnHighlight)
        .Color("ShadowColor", IndexGet(&T::GetColor, 1), IndexSet(&T::SetColor, 1), clBtnShadow);
}

void TVWKSimpleBevel::SetColor(int Index, TColor Value)
{
    // Indexes outside 0..2 are ignored rather than written, and an equal colour raises no change.
    if (Index < 0 || Index > 2 || colors_[Index] == Value)
        return;
    colors_[Index] = Value;
    Change();
}

void TVWKSimpleBevel::SetWidth(TVWKBevelWidth Value)
{
    // The cap applies before the comparison, so any width above kVWKMaxBevelWidth is stored as
    // that maximum.
    Value = TVWKBevelWidth(std::min<int>(Value, kVWKMaxBevelWidth));
    SetNotifying(width_, Value, [this] { Change(); });
}

void TVWKSimpleBevel::SetStyle(TVWKSimpleBevelStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWKSimpleBevel::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKSimpleBevel*>(Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    std::copy(std::begin(src->colors_), std::end(src->colors_), colors_);
    width_ = src->width_;
    style_ = src->style_;
    // Called once after all fields are copied, even when nothing differed.
    Change();
}

AnsiString TVWKSimpleBevel::GetSetStr() const
{
    static const char* const kNames[] = {"Normal", "Inset", "Offset"};
    return AnsiString("{") + kNames[int(style_)] + "}";
}

} // namespace widgets

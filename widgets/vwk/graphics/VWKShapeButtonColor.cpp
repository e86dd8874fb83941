/*
 * Holds five face colours indexed by button state, publishes one property per index, and calls
 * Change only when a colour actually differs.
 */
#include "widgets/vwk/graphics/VWKShapeButtonColor.h"

#include <algorithm>
#include <iterator>

namespace widgets {

using namespace platform;

void TVWKShapeButtonColor::DefinePublished(TPublisher<TVWKShapeButtonColor>& p)
{
    using T = TVWKShapeButtonColor;
    const char* names[] = {"Disabled", "Down", "MouseOver", "OptionSet", "Up"};
    for (int i = 0; i < 5; ++i)
        p.Color(names[i], IndexGet(&T::GetColor, i), IndexSet(&T::SetColor, i), clBtnFace);
}

void TVWKShapeButtonColor::SetColor(int Index, TColor Value)
{
    // Out-of-range indices are ignored, and so is setting a colour to the value it already has.
    if (Index < 0 || Index > 4 || colors_[Index] == Value)
        return;
    colors_[Index] = Value;
    Change();
}

void TVWKShapeButtonColor::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TVWKShapeButtonColor*>(Source);
    if (!s)
        return TPersistent::Assign(Source);
    ChangeOnce([&] { std::copy(std::begin(s->colors_), std::end(s->colors_), std::begin(colors_)); });
}

} // namespace widgets

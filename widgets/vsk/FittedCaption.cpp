#include "widgets/vsk/FittedCaption.h"

#include "platform/controls/TextMeasure.h"

#include <cmath>

namespace widgets {

void SetFittedCaption(TvskLabel* label, const platform::AnsiString& text)
{
    const int tw = platform::TTextMeter(label->Font()).Width(text);
    const int depth = label->Effect3D()->Depth();
    // The label starts its caption at half its width less half the text's
    // (halves to even); where that is one pixel in, one more keeps the copy.
    int w = tw + depth;
    if (w / 2 - int(std::nearbyint(tw / 2.0)) + tw + depth > w)
        ++w;
    label->SetCaption(text);
    label->SetWidth(w);
}

} // namespace widgets

#pragma once
// A caption label centres its caption in its bounds. A caption the program
// writes into a column whose texts start at one edge (names after their
// numbers) takes the width of its text, so that it still starts at the
// label's left edge.
#include "widgets/vsk/vskLabel.h"

namespace widgets {

// Sets the caption and makes the label as wide as the text in its font,
// with room for the caption's copy; the left edge stays.
void SetFittedCaption(TvskLabel* label, const platform::AnsiString& text);

} // namespace widgets

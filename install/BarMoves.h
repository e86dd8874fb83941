#pragma once
// Whether a scroll event moves its bar. An event that leaves the bar where
// it is (a key at the bar's end, the end of a drag) stores nothing, so that
// a stored value the bar cannot show stays until the user moves the bar.
#include "platform/controls/ScrollBar.h"

namespace install {

inline bool BarMoves(const platform::TObject* bar, int position)
{
    const auto* b = dynamic_cast<const platform::TScrollBar*>(bar);
    return b && b->Position() != position;
}

} // namespace install

#pragma once
// The separate set's straight-line shade between two colours, used by the
// clock's frame and drum and by the form background's bands.

#include "platform/gdi/Color.h"

namespace widgets {

// Each of blue, green and red (the bytes at bits 16-23, 8-15 and 0-7,
// system colours taken as they stand) P/Q of the way from First to Second,
// truncated toward zero. P = 0 gives First, P = Q gives Second; Q = 0
// gives First.
platform::TColor VskColorStep(platform::TColor First, platform::TColor Second, int P, int Q);

} // namespace widgets

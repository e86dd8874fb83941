#pragma once
// The classic system colours: one fixed table, the same on every machine, so
// that forms and tests look alike everywhere.

#include "platform/gdi/Color.h"

namespace platform {

// The RGB value of system colour index (COLOR_*); 0 for an unknown index.
COLORREF GetSysColor(int index);

} // namespace platform

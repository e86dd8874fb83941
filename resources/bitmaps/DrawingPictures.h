#pragma once
// The pictures of the architecture screens, drawn from code when asked for
// by name: the badge backgrounds and symbols (IMG_DESSINS_*, magenta where
// a symbol lets its background show) and the legend of the operation
// column (IMG_LEGENDE_*).
#include "platform/gdi/Bitmap.h"

#include <vector>

namespace resources {

// The symbols' transparent colour.
inline constexpr platform::TColor kTransparentMagenta = 0xFF00FF;

// Loads the named picture; false, and Bitmap untouched, for any other name.
bool LoadDrawingPicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);
// Every picture's name.
std::vector<const char*> DrawingPictureNames();

} // namespace resources

#pragma once
// The state pictures of the supervision (IMG_LED_*, IMG_THERM_*, IMG_ECS_*,
// the outputs', loops', strikes', groups' and wind vane's pictures), drawn
// from code when asked for by name. Their background is the program's
// transparent colour (olive, as in the bottom-left pixel).
#include "platform/gdi/Bitmap.h"

#include <vector>

namespace resources {

// Loads the named state picture; false, and Bitmap untouched, for any other name.
bool LoadStatePicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);
// Every state picture's name.
std::vector<const char*> StatePictureNames();

} // namespace resources

#pragma once
// The energy page's regulation curves of the three-way valve
// (IMG_ENERGIE_COURBE_1 to _7) and their bare axes (IMG_ENERGIE_COURBE_AXES):
// 160 x 110 pixels, 16 colours, the flow-water temperature from 90 degrees
// at y 10 down to 20 degrees at y 88, against the outdoor temperature from
// -30 degrees at x 10 to +20 degrees at x 140.
#include "platform/gdi/Bitmap.h"

namespace resources {

// Loads the named curve picture; false, and Bitmap untouched, for any other name.
bool LoadEnergyCurvePicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);

} // namespace resources

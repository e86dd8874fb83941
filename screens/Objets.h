#pragma once
// The renderers of the architecture screens' objects: each object drawn
// from its fields alone (shape or symbol, turned by AngleCode where its type
// turns, coloured by the live State bits, with the live Value as text) into
// a new bitmap. White is the background the views let through; the wall
// pen and the text brush are white but for one unit, so that they hide
// what lies under them.
#include "core/screens/DrawingObject.h"
#include "platform/gdi/Bitmap.h"

#include <memory>

namespace screens {

// Scale: shapes (types 1-3) take its whole part as a pixel factor,
// shutters and doors (22, 23) the scale itself; the other types ignore it.
// Types 0, 25-30 and above 31 give a 1 x 1 bitmap. The object is never
// changed: a rectangle stored with X2 < X is drawn in order.
std::unique_ptr<platform::TBitmap> Render(const core::TObjet& object, double scale);

// The value text of the inputs' badges: only while State bit 1 is set, the
// Value with two decimals, and while State is below 20 the unit chosen by
// State & 0xFC (4 "%", 8 "°C", 12 "km/h", 16 "°"). CP1252.
platform::AnsiString ValueText(const core::TObjet& object);

} // namespace screens

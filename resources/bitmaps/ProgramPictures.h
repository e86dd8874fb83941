#pragma once
// The program's own pictures (IMG_* resources), drawn from code when they
// are asked for by name: the welcome picture, the about box's emblem, the
// file buttons' glyphs, the three states of the connection button and the
// supervision's state pictures (StatePictures.h).
#include "platform/gdi/Bitmap.h"

namespace resources {

// Loads the named picture into Bitmap; false, and Bitmap untouched, when
// there is no such picture. The widget library's resources load too.
bool LoadProgramPicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);

} // namespace resources

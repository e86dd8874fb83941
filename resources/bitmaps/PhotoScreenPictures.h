#pragma once
// The photo screens' pictures: the icons a user places on a photograph
// (IMG_PP_* and the twilight cell's IMG_CELLULE*), one per state, and the
// mark of the screen's own mini thumbnail (IMG_ROUGE). Drawn from code when
// asked for by name, on the program's transparent colour.
#include "platform/gdi/Bitmap.h"

#include <vector>

namespace resources {

bool LoadPhotoScreenPicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);
std::vector<const char*> PhotoScreenPictureNames();

} // namespace resources

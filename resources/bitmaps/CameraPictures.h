#pragma once
// The network cameras that the camera settings' information dialog shows
// (IMG_CAMERA_207, IMG_CAMERA_209, IMG_CAMERA_210, IMG_CAMERA_214): our own
// drawings of a compact camera, a mini camera, a box camera and a
// pan-tilt-zoom dome, 112 x 96 pixels on a white ground.
#include "platform/gdi/Bitmap.h"

namespace resources {

// Loads the named camera picture; false, and Bitmap untouched, for any other name.
bool LoadCameraPicture(platform::TBitmap* Bitmap, const platform::AnsiString& Name);

} // namespace resources

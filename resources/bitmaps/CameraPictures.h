#pragma once
// The network cameras that the camera settings' information dialog shows,
// among the program's pictures (ProgramPictures.h): our own
// drawings of a compact camera, a mini camera, a box camera and a
// pan-tilt-zoom dome, 112 x 96 pixels on a white ground.
#include "platform/gdi/Bitmap.h"

namespace resources {

void PaintCompactCamera(platform::TBitmap* b); // IMG_CAMERA_207
void PaintMiniCamera(platform::TBitmap* b);    // IMG_CAMERA_209
void PaintBoxCamera(platform::TBitmap* b);     // IMG_CAMERA_210
void PaintDomeCamera(platform::TBitmap* b);    // IMG_CAMERA_214

} // namespace resources

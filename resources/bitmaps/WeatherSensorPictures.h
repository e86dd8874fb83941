#pragma once
// The radio weather sensors that the inputs page's information dialog
// shows, among the program's pictures (ProgramPictures.h): our own
// drawings of each supported model, 78 x 72 pixels on a white ground.
#include "platform/gdi/Bitmap.h"

namespace resources {

void PaintThermoSensor(platform::TBitmap* b);        // IMG_OREGON_THR128
void PaintThermoHygroDisplay(platform::TBitmap* b);  // IMG_OREGON_THC238
void PaintThermoHygroHanging(platform::TBitmap* b);  // IMG_OREGON_THGR228N
void PaintThermoHygroTwoLines(platform::TBitmap* b); // IMG_OREGON_THGR328N
void PaintWaterproofProbe(platform::TBitmap* b);     // IMG_OREGON_THWR288
void PaintAnemometer(platform::TBitmap* b);          // IMG_OREGON_WGR918
void PaintUvSensor(platform::TBitmap* b);            // IMG_OREGON_UVR128

} // namespace resources

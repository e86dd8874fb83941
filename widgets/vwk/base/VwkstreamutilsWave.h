#pragma once
// Sounds in the library's stored binary properties.

#include "widgets/vwk/base/Vwkwave.h"

namespace widgets {

// Compressed: a compressed block of the wave file image; otherwise a 4-byte
// count and the image.
void stWriteWave(platform::TStream* Stream, TVWKWave* Wave, bool Compressed);
void stReadWave(platform::TStream* Stream, TVWKWave* Wave, bool Compressed);

} // namespace widgets

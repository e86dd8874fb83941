#pragma once
// Bitmaps in the library's stored binary properties.

#include "platform/gdi/Bitmap.h"

namespace widgets {

// Writes Bitmap as a bitmap file image: BITMAPFILEHEADER, a 40-byte
// BITMAPINFOHEADER, the colour table (none for 24 bits) and the rows.
// Colors chooses the bit count: 2 -> 1, 16 -> 4, 256 -> 8, anything else
// the bitmap's own depth; 16 and 32 bits become 24. A monochrome bitmap is
// always written with 1 bit. An empty bitmap raises Exception "Image bitmap
// incorrecte". The stream is left at position 0.
void VWKBmpSaveDIBStream(platform::TStream* Stream, platform::TBitmap* Bitmap, int Colors);

// The bitmap's own stream form (Colors -1) or the file image above, as a
// length-prefixed block or a compressed block.
void stWriteBitmap(platform::TStream* Stream, platform::TBitmap* Bitmap, bool Compressed, int Colors);
// Reads either block and loads the bitmap from it; a block that holds no
// valid bitmap raises and leaves the bitmap as it was.
void stReadBitmap(platform::TStream* Stream, platform::TBitmap* Bitmap, bool Compressed);

} // namespace widgets

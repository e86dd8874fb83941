#pragma once
// The Windows bitmap file format, read and written by the program itself:
// BITMAPFILEHEADER, then BITMAPCOREHEADER, BITMAPINFOHEADER or one of its
// longer versions; 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed,
// with bit fields, or run-length encoded (8 and 4 bits). Every header field
// and size is checked against the data before use, and a run-length file
// must have codes enough for the pixels it declares: a file that does not
// hold a valid bitmap raises EInvalidGraphic and the bitmap stays as it was.

#include "platform/rtl/Stream.h"

#include <cstddef>
#include <cstdint>

namespace platform {

class TBitmap;

// Reads one bitmap file from the stream's position; the stream is left
// after it (after bfSize bytes when that field is plausible).
void ReadBmp(TStream* stream, TBitmap& bitmap);
// The same from memory (data points at "BM").
void ReadBmp(const std::uint8_t* data, std::size_t size, TBitmap& bitmap);
// Writes the bitmap as a file: uncompressed, bottom-up, its own pixel
// format (a device bitmap as 24 bits), the whole palette for indexed
// formats, bit fields for 5-6-5 pixels.
void WriteBmp(TStream* stream, TBitmap& bitmap);

} // namespace platform

#pragma once
// The bitmap resources of the library ("VWKBMPGLYPH", "CHECKBOX", "TTFONT",
// "DEVICEFONT"). They are drawn by the program itself, from small pictures
// of palette letters, so nothing has to be found on disk.

#include "platform/gdi/Bitmap.h"

namespace widgets {

// Loads the named resource into Bitmap (size, pixel format, palette and
// pixels); false, and Bitmap untouched, when there is no such resource.
bool VWKLoadBitmapResource(platform::TBitmap* Bitmap, const platform::AnsiString& Name);

// A 4-bit picture of the sixteen standard colours from rows of letters, one
// letter a pixel (see the table in VWKBitmapResources.cpp); every row as
// wide as the first.
void VWKBitmapFromArt(platform::TBitmap* Bitmap, const char* const* Rows, int RowCount);

// The "VWKBMPGLYPH" strip: eight glyphs of 13 x 14 side by side.
inline constexpr int VWKGlyphCellWidth = 13;
inline constexpr int VWKGlyphCellHeight = 14;
inline constexpr int VWKGlyphCellCount = 8;

// The painters of the resources, each in the file whose pictures it holds.
void VWKPaintGlyphStrip(platform::TBitmap* Bitmap);    // "VWKBMPGLYPH"
void VskPaintCheckBoxStrip(platform::TBitmap* Bitmap); // "CHECKBOX"
void VskPaintTrueTypeFont(platform::TBitmap* Bitmap);  // "TTFONT"
void VskPaintDeviceFont(platform::TBitmap* Bitmap);    // "DEVICEFONT"

} // namespace widgets

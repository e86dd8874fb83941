#pragma once
// How the controls draw pictures: one routine places a source area of a
// canvas in a destination rectangle (as it is, centred, stretched, tiled)
// and copies it plainly, transparently by a key colour, through a mask or
// with the brush-copy method; wrappers for whole bitmaps; masks, the grey
// and engraved looks of glyphs, a transparent blit, pattern and texture
// fills.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Icon.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace widgets {

using platform::HDC;
using platform::TBitmap;
using platform::TCanvas;
using platform::TColor;
using platform::TPoint;
using platform::TRect;

// Drawing options (or-ed).
enum : std::uint16_t {
    bdoClip = 0x0001,         // clip to the destination rectangle (clipping variants, gradients)
    bdoOffscreen = 0x0004,    // gradients: paint into an off-screen bitmap first
    bdoCenter = 0x0008,       // centre the source
    bdoStretch = 0x0010,      // stretch the source over the destination
    bdoTile = 0x0020,         // tile the source
    bdoTransparent = 0x0040,  // leave out the pixels of the colour argument
    bdoBrushCopy = 0x0080,    // the bitmap's transparent colour shows the colour argument
    bdoMask = 0x0100,         // through the mask canvas given as the object argument
    bdoKeepHeight = 0x0200,   // with bdoStretch: width from the source's proportions
    bdoKeepWidth = 0x0400,    // with bdoStretch: height from the source's proportions
    bdoProportional = 0x0600, // with bdoStretch: the largest area with the source's proportions
    bdoPalette = 0x1000,      // select and realize the picture's palette
};

// A logical palette: its entries in order, each an RGB value with the
// entry's flags in the high byte.
using TVWKPalette = std::vector<platform::COLORREF>;

// Places and copies the area SrcRect of SrcCanvas into DestRect; the
// rectangle covered (DestRect itself when tiling). Obj is the mask canvas
// (bdoMask) or the bitmap (bdoBrushCopy).
TRect VWKBmpDrawExt(TCanvas* DestCanvas, const TRect& DestRect, TCanvas* SrcCanvas, const TRect& SrcRect,
                    std::uint16_t Options, TColor Colour, const TVWKPalette* Palette, platform::TObject* Obj);
TRect VWKBmpDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap, std::uint16_t Options, TColor Colour);
TRect VWKBmpStretchDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap);
// With bdoClip the drawing is clipped to DestRect moved by (low word, high
// word) of Offset.
void VWKBmpClipDraw(TCanvas* Canvas, const TRect& DestRect, TBitmap* Bitmap, std::uint16_t Options,
                    std::uint32_t Offset, TColor Colour);
void VWKBmpClipDrawExt(TCanvas* Canvas, const TRect& DestRect, TCanvas* SrcCanvas, const TRect& SrcRect,
                       std::uint16_t Options, std::uint32_t Offset, TColor Colour, platform::TObject* Obj);

// Mask: white where the area has Colour, black elsewhere; Image: the area
// with the pixels of Colour black.
void VWKBmpCreateMasks(TBitmap* Source, TBitmap* Mask, TBitmap* Image, TColor Colour);
void VWKBmpCreateMasksExt(TCanvas* Canvas, const TRect& Rect, TBitmap* Mask, TBitmap* Image, TColor Colour);
// Changes both bitmaps: MaskBitmap becomes a mask of MaskColour, Bitmap gets
// the masked picture; then Bitmap is drawn at Rect's top-left without the
// pixels of TransparentColour.
void VWKMaskBmpDraw(TCanvas* Canvas, const TRect& Rect, TBitmap* MaskBitmap, TBitmap* Bitmap, TColor MaskColour,
                    TColor TransparentColour);
void VWKBmpDrawTransparent(TCanvas* Canvas, int X, int Y, TBitmap* Bitmap, TColor TransparentColour);

// The grey look of explorer-style glyphs.
void VWKBmpCreateGrayscale(TBitmap* Dest, TBitmap* Source);
// The engraved look of disabled glyphs, drawn at (X, Y) of Dest.
void VWKBmpDrawDisabledState(TBitmap* Dest, TBitmap* Source, int X, int Y);

void VWKBmpCreateFromRect(TBitmap* Bitmap, const TRect& Rect, TColor Colour);
void VWKCopyBmpSize(TBitmap* Source, TBitmap* Dest);

// Rect filled with the bitmap as a pattern (destination and pattern).
void VWKFillPattern(HDC DC, const TRect& Rect, TBitmap* Bitmap);
// Rect tiled with the bitmap, starting inside it at Offset.
void VWKFillTexture(HDC DC, const TRect& Rect, TBitmap* Bitmap, TPoint Offset);

// Bitmap becomes what the screen shows in R (screen coordinates); nothing
// for a nil bitmap or an empty R.
void VWKBmpFromDesktop(TBitmap* Bitmap, const TRect& R);
// Bitmap becomes the icon drawn at (0, 0) over Colour, of the icon's size;
// nothing when either is nil.
void VWKIcon2Bitmap(TBitmap* Bitmap, platform::TIcon* Icon, TColor Colour);
// Bitmap is sized Width x Height and becomes Icon's picture, with a
// monochrome copy of it as the mask (its white parts show what lies
// below); Icon is the caller's.
void VWKBitmap2Icon(TBitmap* Bitmap, std::unique_ptr<platform::TIcon>& Icon, int Width, int Height);

} // namespace widgets

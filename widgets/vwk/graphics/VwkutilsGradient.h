#pragma once
// Colour gradients painted as a series of filled figures, one per step
// colour, largest first, in ten geometric styles.

#include "platform/gdi/Canvas.h"
#include "platform/rtl/List.h"
#include "widgets/vwk/graphics/VwkgraphGradient.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include <cstdint>
#include <memory>
#include <span>

namespace widgets {

using platform::TList;

// Logical palette entry flag: the entry is not matched to the system's.
inline constexpr std::uint32_t PC_NOCOLLAPSE = 4;

// The colour held by an entry of a colour list, and the entry of a colour.
inline TColor VWKColorListItem(const TList* List, int Index)
{
    return TColor(reinterpret_cast<std::uintptr_t>(List->Items(Index)));
}
inline void* VWKColorListEntry(TColor Color)
{
    return reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(Color)));
}

// Count steps from From to To (both resolved) appended to List; with Clear
// the list is emptied first, without it the first step is left out so that
// a segment continues a previous one.
void VWKGradientCreateColorList(TColor From, TColor To, std::uint8_t Count, TList* List, bool Clear);
// One entry per colour of the list, flagged PC_NOCOLLAPSE; null for a nil or
// empty list.
std::unique_ptr<TVWKPalette> VWKGradientCreatePalette(const TList* List);
// Options: bdoClip (to Rect moved by the low and high words of Offset, in
// device coordinates), bdoOffscreen, bdoPalette.
void VWKGradientPaintExt(TCanvas* Canvas, const TRect& Rect, TVWKGradientStyle Style, const TList* List,
                         const TVWKPalette* Palette, std::uint16_t Options, std::uint32_t Offset);
void VWKGradientPaint(TCanvas* Canvas, const TRect& Rect, TColor From, TColor To, std::uint8_t Count,
                      TVWKGradientStyle Style, std::uint16_t Options, std::uint32_t Offset);
// Segments between successive colours, Count div (number of colours - 1)
// steps each.
void VWKSuperGradientPaint(TCanvas* Canvas, const TRect& Rect, std::span<const TColor> Colours, std::uint8_t Count,
                           TVWKGradientStyle Style, std::uint16_t Options, std::uint32_t Offset);

} // namespace widgets

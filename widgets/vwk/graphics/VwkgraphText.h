#pragma once
// Enumerations of text drawing: the styles that ask the text routines for
// effects and focus rectangles, and the DrawText alignment of each place of
// a glyph-and-text block.

#include "platform/rtl/Set.h"

#include <cstdint>

namespace widgets {

enum class TVWKDrawTextStyle : std::uint8_t {
    dtDisabled,
    dtEnabled,
    dt3DDisabled,
    dtClip,
    dtAccelChar,
    dtAutoSize,
    dtRectText,
    dtRectGlyph,
    dtRectGlyphText,
    dtCalculate,
    dtGhostGlyph,
    dtRectClip,
};
using enum TVWKDrawTextStyle;
// Held in 16 bits where stored: bit n is value n.
using TVWKDrawTextStyles = platform::TSet<TVWKDrawTextStyle>;

enum class TVWKGlyphTextFocusStyle : std::uint8_t { fcControl, fcText, fcGlyph, fcGlyphText, fcNone };
using enum TVWKGlyphTextFocusStyle;

// The DrawText alignment of each TVWKAlignment (DT_CENTER 1, DT_RIGHT 2,
// DT_VCENTER 4, DT_BOTTOM 8).
inline constexpr std::uint16_t TVWKALIGNFLAGS[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};

} // namespace widgets

#pragma once
// The enumerations the library's drawing routines and settings objects
// share: bevels and frames, placement of glyph and text, 3-D captions and
// shadows.

#include "platform/rtl/Set.h"

#include <cstdint>

namespace widgets {

// Bevels.
enum class TVWKBevelMode : std::uint8_t { bmCustom, bmStandard, bmEdge, bmWindows };
using enum TVWKBevelMode;

enum class TVWKBevelStyle : std::uint8_t {
    bvNone,
    bvLowered,
    bvRaised,
    bvFrameLowered,
    bvFrameRaised,
    bvNormal,
    bvShadow
};
using enum TVWKBevelStyle;

enum class TVWKBorderStyle : std::uint8_t {
    lsNone,
    lsSingle,
    lsLowered,
    lsRaised,
    lsRaisedspb,
    lsLoweredspb,
    lsRaisedExt,
    lsLoweredExt,
    lsFrameInset,
    lsFrameOffset,
    lsWindowBorder,
    lsSingleRaised,
    lsSingleLowered,
    lsDoubleRaised,
    lsDoubleLowered
};
using enum TVWKBorderStyle;

enum class TVWKEdgeStyle : std::uint8_t {
    etRaisedInner,
    etRaisedOuter,
    etSunkenInner,
    etSunkenOuter,
    etBump,
    etEtched,
    etRaised,
    etSunken
};
using enum TVWKEdgeStyle;

enum class TVWKFrameSide : std::uint8_t { fsBottom, fsLeft, fsRight, fsTop };
using enum TVWKFrameSide;
using TVWKFrameSides = platform::TSet<TVWKFrameSide>;

// 0..50 and 0..255; the setters clamp.
using TVWKBevelWidth = std::uint8_t;
using TVWKBorderWidth = std::uint8_t;
constexpr int kVWKMaxBevelWidth = 50;

// Where a glyph-and-text block sits in a face, and how text and glyph stand
// to each other inside it.
enum class TVWKAlignment : std::uint8_t {
    agTopLeft,
    agTopCenter,
    agTopRight,
    agCenterLeft,
    agCenter,
    agCenterRight,
    agBottomLeft,
    agBottomCenter,
    agBottomRight
};
using enum TVWKAlignment;

enum class TVWKTextArrange : std::uint8_t {
    taLeft,
    taLeftTop,
    taRight,
    taRightTop,
    taTop,
    taTopLeft,
    taBottom,
    taBottomLeft
};
using enum TVWKTextArrange;

// 3-D captions and shadows.
enum class TVWKThreeDStyle : std::uint8_t {
    tdNone,
    tdSunken,
    tdRaised,
    tdSunkenShadow,
    tdRaisedShadow,
    tdPColorSunken,
    tdPColorRaised,
    tdShadow,
    tdOutline,
    tdExtrude,
    tdExtrudeEnh
};
using enum TVWKThreeDStyle;

enum class TVWKThreeDOrientation : std::uint8_t { toBottomLeft, toBottomRight, toTopLeft, toTopRight };
using enum TVWKThreeDOrientation;

enum class TVWKDisabledStyle : std::uint8_t { dsAuto, dsStandard, ds3d, dsNone };
using enum TVWKDisabledStyle;

enum class TVWKShadowStyle : std::uint8_t { hssNone, hssSolid, hssTracing };
using enum TVWKShadowStyle;

// 0..360 and 0..40.
using TVWKAngle = std::uint16_t;
using TVWKShadowDepth = std::uint8_t;
constexpr int kVWKMaxShadowDepth = 40;

// Names the values of the enumerations above for the form streams; called
// by every class that publishes one of them (once is enough, more is
// harmless).
void VWKDefineGraphEnums();

} // namespace widgets

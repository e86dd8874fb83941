#pragma once
// The geometric styles of painted colour gradients.

#include <cstdint>

namespace widgets {

enum class TVWKGradientStyle : std::uint8_t {
    gstHorizontal,
    gstVertical,
    gstSquare,
    gstElliptic,
    gstTopLeft,
    gstTopRight,
    gstBottomLeft,
    gstBottomRight,
    gstTopLeftDiagonal,
    gstTopRightDiagonal,
};
using enum TVWKGradientStyle;

} // namespace widgets

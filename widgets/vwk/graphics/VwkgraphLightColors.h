#pragma once
// The paired light and dark colours of the library's signal lights.

#include "platform/gdi/Color.h"

#include <cstdint>

namespace widgets {

enum class TVWKLightColor : std::uint8_t { lcNone, lcBlue, lcRed, lcGreen, lcYellow, lcMarine, lcPurple };
using enum TVWKLightColor;

// Light and Dark for the colour (the top bit of the value is ignored); other
// values leave both unchanged.
void VWKGetLightColors(TVWKLightColor LightColor, platform::TColor& Light, platform::TColor& Dark);

} // namespace widgets

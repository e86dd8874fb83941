#pragma once
// The information-line text of the weather box's threshold LEDs. They show
// the threshold of whichever technical input a weather-probe channel feeds,
// so their text names that input rather than a fixed number.

#include "core/supervision/StatusSource.h"

namespace core {

// The weather box's threshold LEDs of the UV probe and the two anemometer
// thresholds: the text of the technical input that the weather-probe channel
// (14, 15 or 16) feeds, so that the line names what the LED shows; empty
// when the channel feeds no technical input.
AnsiString WeatherThresholdHoverText(int channel, const StatusSource& s);

} // namespace core

#pragma once
// The information-line texts of the supervision form: the numbered item
// under the mouse (its number is the control's Tag) and its name from the
// names copy. The live state is not part of the text.

#include "core/supervision/StatusSource.h"

namespace core {

// One per mouse-move handler of the form.
enum class SupervisionHover {
    Loop,                  // the General tab's loop pictures and labels
    GroupState,            // group states on the General and surveillance tabs
    RemoteUnitTamper,      // remote units' tamper contacts
    TechInput,             // technical inputs' labels and sources
    TechInputThreshold,    // technical inputs' LEDs
    OutputLabel,           // the General tab's output labels
    OutputLed,             // the General tab's output LEDs
    OutputState,           // the outputs tab's pictures
    ZoneLabel,             // the General tab's zone labels
    ZoneOutput,            // the General tab's zone output LEDs
    ZoneThreshold,         // the General tab's zone thresholds
    ZoneBox,               // the energy tab's zone boxes
    ZoneTemperature,       // the energy tab's zone temperatures
    WaterHeater,           // the energy tab's water-heater pictures and boxes
    WaterHeaterDerogation, // the energy tab's water-heater check boxes
    WaterHeaterLed,        // the General tab's water-heater LEDs
    Background,            // panels and frames: clears the line
};

AnsiString HoverText(SupervisionHover hover, int tag, const StatusSource& s);

// The weather box's threshold LEDs of the UV probe and the two anemometer
// thresholds: the text of the technical input that the weather-probe channel
// (14, 15 or 16) feeds, so that the line names what the LED shows; empty
// when the channel feeds no technical input.
AnsiString WeatherThresholdHoverText(int channel, const StatusSource& s);

} // namespace core

#pragma once
// Where a technical input is fed from, and what that makes of its threshold:
// the scale shown, whether and how the threshold is edited (10 bits, or one
// byte up to a maximum), how its value reads, its hint and the integration
// choice offered. The locations are a table; an input's location is found
// from the image alone.
//
// The search: the 16 radio weather-sensor channels and the 18 wired inputs
// are scanned together by increasing index, the channel before the input of
// the same index, and the first that carries the input gives its location;
// a radio detector then takes the radio row instead; last, the first
// EIB/KNX input variable that carries the input overrides both with the row
// of its data type.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <span>

namespace core {

enum class TechInputLocationKind : std::uint8_t {
    Radio,
    OregonThr,   // weather channels 1-3
    OregonThgrT, // 4-8, temperature
    OregonThgrH, // 9-13, humidity
    Uv,          // 14
    Anemometer1, // 15
    Anemometer2, // 16
    Analog,
    Contact,
    None,
    EibTemperature, // data type 6
    EibBit,         // 1
    EibWind,        // 8
    Eib255,         // 2
    Eib100,         // 3
    Eib1023,        // 4 and 5
    EibOther,       // 7 and unknown types
};

// How a location sets the two scale radios.
enum class ScaleRule : std::uint8_t {
    Technique,   // Technique shown, Température not offered
    Temperature, // Température shown, Technique not offered
    Free,        // the record's scale, both offered
    Unchanged,   // as the input's wired location sets them
};

enum class ThresholdEdit : std::uint8_t {
    None,        // not edited: the threshold group is hidden
    PresetsOnly, // value and bar hidden; the dry-contact presets set it
    Fixed,       // a one-bit datagram passes at 1: bar disabled, value hidden
    Scrolled,    // value shown, moved with the bar
};

enum class ThresholdFormat : std::uint8_t { None, ByScale, Temperature, Percent1023, SpeedKmh, Number, NumberPercent };

enum class IntegrationChoice : std::uint8_t { Hidden, CentralUnit, WeatherChannel };

// What the threshold display offers besides the threshold: the dry-contact
// presets and the push-button kinds are offered for a technique, humidity
// or one-bit measure, not for a temperature or an EIB/KNX value.
enum class ThresholdDisplay : std::uint8_t { ByScale, Technique, Temperature, Humidity, EibValue, EibBit };

struct TechInputLocationRow {
    TechInputLocationKind kind;
    const char* type; // the module caption, UTF-8
    ScaleRule scale;
    ThresholdEdit edit;
    bool eightBit; // byte 1 alone, up to scrollMax; else 10 bits
    int scrollMax;
    ThresholdFormat format;
    const char* hint; // UTF-8; null: by scale
    IntegrationChoice integration;
    ThresholdDisplay display;
};

std::span<const TechInputLocationRow> TechInputLocationRows();
const TechInputLocationRow& LocationRow(TechInputLocationKind kind);

// The location of technical input n (1-32).
struct TechInputPlace {
    const TechInputLocationRow* row = nullptr;
    int number = 0;             // channel, input or variable number shown; 0: none
    bool technicalScale = true; // the scale shown
    bool techniqueOffered = true;
    bool temperatureOffered = true;
    bool scaleForced = true; // the location, not the record, says the scale

    TechInputLocationKind Kind() const { return row->kind; }
    ThresholdDisplay Display() const;
};
TechInputPlace TechInputLocation(int n);

// ---- The threshold as the place shows it.
unsigned ThresholdValue(const TechInputPlace& p, RecordView r);
// The vertical bar rises with the threshold: position = maximum - value
// (0 for a value beyond the maximum).
int ThresholdPosition(const TechInputPlace& p, RecordView r);
// Stores maximum - position (the place's forced scale with it).
void StoreThresholdPosition(const TechInputPlace& p, RecordView r, int position);
platform::AnsiString ThresholdText(const TechInputPlace& p, RecordView r);
platform::AnsiString ThresholdHint(const TechInputPlace& p);
// A dry contact: the middle of the range, actions below it when normally
// open, above it when normally closed.
void StoreDryContactPreset(const TechInputPlace& p, RecordView r, bool normallyClosed);

} // namespace core

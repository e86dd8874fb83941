#pragma once
// The twilight cell's two thresholds (34-byte TwilightThresholdRecords): the
// darkness level (0 full daylight, 1023 full night), its hysteresis, whether
// the actions fire towards night or towards day, five 48-bit maps of
// universal outputs and the scenarios launched at the passing and at the
// return.

#include "core/image/RecordView.h"
#include "core/image/WideField.h"

namespace core {

inline constexpr int kTwilightThresholds = 2;
// Threshold n (1-2); n outside throws std::out_of_range.
RecordView TwilightThresholdRecord(int n);

namespace twilight {
// The five output maps, 6 bytes each (ItemBitmap: output 1 is bit 0 of the last byte).
inline constexpr std::size_t kMapSize = 6;
inline constexpr std::size_t kOnMap = 0;         // forced ON, back OFF at the return
inline constexpr std::size_t kOffMap = 6;        // forced OFF, unchanged at the return
inline constexpr std::size_t kTimedMap = 12;     // switched ON for their own timer
inline constexpr std::size_t kAndMap = 18;       // may be commanded only while the threshold is reached
inline constexpr std::size_t kOffBackOnMap = 24; // forced OFF, back ON at the return
inline constexpr BitField PassScenario{30, 0, 6};
inline constexpr BitField ReturnScenario{31, 0, 6};
inline constexpr WideField Threshold{{32, 0, 2}, {33, 0, 8}};
inline constexpr BitField Hysteresis{32, 2, 5}; // in steps of 4 on the threshold's scale
inline constexpr unsigned kHysteresisStep = 4;
inline constexpr BitField Day{32, 7, 1}; // clear: the actions fire towards night
} // namespace twilight

} // namespace core

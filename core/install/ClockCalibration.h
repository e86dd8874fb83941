#pragma once
// The correction the controller applies to its clock at each calibration
// (every 4 days), and whether it changes between summer and winter time by
// itself.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

inline constexpr std::uint16_t kClockCalibration = 32;
// Bits 0-4: 16-31 add (value - 16) seconds, 0-15 take away (15 - value)
// seconds; 15 and 16 both mean no correction. Bits 5-7 are reserved.
inline constexpr BitField kClockCorrection{0, 0, 5};
inline constexpr unsigned kClockCorrectionMax = 31;
// Set: no automatic change between summer and winter time. The other bits of
// this option byte belong to other pages.
inline constexpr ImageBit kAutoSummerTimeOff{6040, 7};

// The correction of a calibration value, whose bits 0-4 count: "- 15s" for
// 0, "- 0s" for 15, "+ 0s" for 16, "+ 15s" for 31.
platform::AnsiString FormatClockCorrection(unsigned v);

} // namespace core

#pragma once
// What the controller does when the mains supply fails and when its battery
// runs low: the delay before it reacts to a mains failure, the universal
// outputs each event forces ON, OFF or switches ON for their own timer, and
// the sirens, buzzer, end report and call cycle of each (the usual reaction
// encodings), with the alarm report code each event sends.

#include "core/install/AlarmReaction.h"

#include <cstdint>

namespace core {

// Delay between the mains failure and the actions: 0-255 steps of 5 minutes.
inline constexpr std::uint16_t kMainsFailureDelay = 6006;
inline constexpr int kMainsDelayStepMinutes = 5;

// Bits 0-4 of the banks bytes (6017, 6028) are reserved.
inline constexpr AlarmReaction kMainsFailureReaction{{{{6007, {6017, 7}}, {6010, {6017, 6}}, {6013, {6017, 5}}}}, 6016};
inline constexpr AlarmReaction kBatteryFaultReaction{{{{6018, {6028, 7}}, {6021, {6028, 6}}, {6024, {6028, 5}}}}, 6027};

// AlarmReportCodes of the two events.
inline constexpr std::uint16_t kMainsReportCode = 6126;
inline constexpr std::uint16_t kBatteryReportCode = 6127;

// Minutes of a mains delay value (0-255: 0 to 21 h 15).
constexpr std::uint16_t MainsDelayMinutes(unsigned v)
{
    return static_cast<std::uint16_t>(v * kMainsDelayStepMinutes);
}

} // namespace core

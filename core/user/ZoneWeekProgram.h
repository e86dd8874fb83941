#pragma once
// The weekly program of each heating zone: one cycle nibble per weekday,
// Monday in the low nibble of byte 0 to Sunday in the low nibble of byte 3
// (whose high nibble is reserved). Nibbles 0-7 choose day cycles 1-8, 8-10
// the fixed cycles that keep one mode all day; 11-15 mean nothing.

#include "core/image/RecordView.h"
#include "core/user/DayCycle.h"

#include <cstddef>
#include <optional>

namespace core {

inline constexpr std::size_t kZoneWeekPrograms = 3918; // up to 3949
inline constexpr std::size_t kZoneWeekProgramSize = 4;
inline constexpr int kZoneWeekProgramCount = 8;
inline constexpr int kWeekDays = 7; // 0 Monday .. 6 Sunday
inline constexpr unsigned kFixedAbsenceCycle = 8;
inline constexpr unsigned kCycleChoices = 11; // nibbles 0-10

// Zone z (1-8).
RecordView ZoneWeekProgram(int z);

namespace weekprogram {
constexpr BitField DayCycle(int day)
{
    return {static_cast<std::uint8_t>(day / 2), static_cast<std::uint8_t>(4 * (day % 2)), 4};
}
} // namespace weekprogram

// The mode a fixed cycle nibble (8-10) keeps all day; none for the others.
std::optional<DaySlotMode> FixedCycleMode(unsigned nibble);

} // namespace core

/*
 * Finds zone weekly program records and turns fixed-cycle nibbles into slot modes.
 */
#include "core/user/ZoneWeekProgram.h"

namespace core {

RecordView ZoneWeekProgram(int z)
{
    return TableRecord(kZoneWeekPrograms, kZoneWeekProgramSize, kZoneWeekProgramCount, z);
}

std::optional<DaySlotMode> FixedCycleMode(unsigned nibble)
{
    if (nibble < kFixedAbsenceCycle || nibble >= kCycleChoices)
        return std::nullopt;
    // Nibble 8 gives mode value 0, 9 gives 1, and 10 gives 2.
    return static_cast<DaySlotMode>(nibble - kFixedAbsenceCycle);
}

} // namespace core

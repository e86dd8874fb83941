#pragma once
// The 16 calendar commands: at a date and time (year, month, day and hour
// each left out of the comparison on request, so that the command repeats)
// a command launches a scenario, forces the season, validates or
// invalidates users of one bank and switches the processing of the weekly
// program families.

#include "core/image/RecordView.h"
#include "core/install/ScenarioRecord.h"

#include <cstddef>
#include <optional>

namespace core {

inline constexpr std::size_t kCalendarCommands = 5798; // up to 6005
inline constexpr std::size_t kCalendarCommandSize = 13;
inline constexpr int kCalendarCommandCount = 16;
inline constexpr int kCalendarFirstYear = 2000;
inline constexpr int kCalendarLastYear = 2255; // year - 2000 in one byte

// Command c (1-16).
RecordView CalendarCommand(int c);

namespace calendar {
inline constexpr BitField Year{0, 0, 8}; // year - 2000
inline constexpr BitField Month{1, 0, 4};
inline constexpr BitField InvalidateUsers{1, 5, 1};
inline constexpr BitField NoYearCheck{1, 6, 1};
inline constexpr BitField NoMonthCheck{1, 7, 1};
inline constexpr BitField Day{2, 0, 6};
inline constexpr BitField NoDayCheck{2, 7, 1};
inline constexpr BitField Hour{3, 0, 6};
inline constexpr BitField NoHourCheck{3, 7, 1};
inline constexpr BitField Minute{4, 0, 6};
inline constexpr BitField Mode{4, 6, 2}; // HeatingMode
inline constexpr BitField Scenario{5, 0, 6};
inline constexpr BitField UserBank{5, 6, 1};
inline constexpr BitField InUse{5, 7, 1};
// The processed and not-processed bits of a weekly program family; the
// editor never sets both.
constexpr BitField ProgramProcessed(scenario::ProgramFamily f)
{
    return {6, static_cast<std::uint8_t>(f), 1};
}
constexpr BitField ProgramNotProcessed(scenario::ProgramFamily f)
{
    return {6, static_cast<std::uint8_t>(static_cast<unsigned>(f) + 4u), 1};
}
inline constexpr std::size_t kUsers = 7; // UserBitmap, 6 bytes
} // namespace calendar

struct CalendarDateTime {
    int year, month, day, hour, minute;
};
// The command's date and time when they form a valid date and time (month
// 1-12, a day of that month, hour 0-23, minute 0-59); none otherwise.
std::optional<CalendarDateTime> StoredCalendarDate(const RecordView& command);
// The date picked: the low byte of year - 2000, month and day; the other
// bits of their bytes stay.
void WriteCalendarDate(const RecordView& command, int year, int month, int day);
void WriteCalendarTime(const RecordView& command, int hour, int minute);

} // namespace core

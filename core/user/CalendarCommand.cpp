/*
 * Reads and writes the date and time fields of the 16 calendar commands in the configuration
 * image, refusing a stored date or time that is impossible.
 */
#include "core/user/CalendarCommand.h"

namespace core {

namespace {

bool CalendarLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int CalendarMonthDays(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1-12; StoredCalendarDate checks it before the call, which the || order
    // ensures.
    return month == 2 && CalendarLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

RecordView CalendarCommand(int c)
{
    return TableRecord(kCalendarCommands, kCalendarCommandSize, kCalendarCommandCount, c);
}

std::optional<CalendarDateTime> StoredCalendarDate(const RecordView& command)
{
    // The year byte is an offset: a stored 24 reads as 2024.
    const CalendarDateTime t{
        kCalendarFirstYear + static_cast<int>(command.Get(calendar::Year)),
        static_cast<int>(command.Get(calendar::Month)), static_cast<int>(command.Get(calendar::Day)),
        static_cast<int>(command.Get(calendar::Hour)), static_cast<int>(command.Get(calendar::Minute))};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > CalendarMonthDays(t.year, t.month) || t.hour > 23 ||
        t.minute > 59)
        return std::nullopt;
    return t;
}

void WriteCalendarDate(const RecordView& command, int year, int month, int day)
{
    // Only the low byte is kept, so a year past 2255 wraps: 2300 gives 300 & 0xFF = 44 and reads
    // back as 2044.
    command.Set(calendar::Year, static_cast<unsigned>(year - kCalendarFirstYear) & 0xFFu);
    command.Set(calendar::Month, static_cast<unsigned>(month));
    command.Set(calendar::Day, static_cast<unsigned>(day));
}

void WriteCalendarTime(const RecordView& command, int hour, int minute)
{
    command.Set(calendar::Hour, static_cast<unsigned>(hour));
    command.Set(calendar::Minute, static_cast<unsigned>(minute));
}

} // namespace core

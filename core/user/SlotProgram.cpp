/*
 * Locates a family's program p from the family's first offset and record size. It converts a
 * slot's stored hour and minute to the minutes a picker shows, and the two-bit twilight condition
 * to the list item and back.
 */
#include "core/user/SlotProgram.h"

#include <algorithm>

namespace core {

namespace {

constexpr unsigned kSlotLastHour = 23;
constexpr unsigned kSlotLastMinute = 59;

int SlotPickerMinutes(const RecordView& p, BitField hour, BitField minute)
{
    // Each part is capped on its own: a stored hour 30 with minute 70 reads as 23:59, 1439
    // minutes.
    return static_cast<int>(std::min(p.Get(hour), kSlotLastHour) * 60 + std::min(p.Get(minute), kSlotLastMinute));
}

} // namespace

RecordView SlotProgram(const SlotProgramFamily& family, int p)
{
    return TableRecord(family.first, family.size, kSlotPrograms, p);
}

int TwilightItem(unsigned condition)
{
    // Bit 1 is tested first, so condition 3 shows as item 2.
    return condition & 2u ? 2 : condition & 1u ? 1 : 0;
}

unsigned TwilightCondition(int item)
{
    // Any item other than 1 or 2 writes condition 0.
    return item == 1 ? 1u : item == 2 ? 2u : 0u;
}

int SlotStart(const RecordView& program)
{
    return SlotPickerMinutes(program, slot::StartHour, slot::StartMinute);
}

int SlotEnd(const RecordView& program)
{
    return SlotPickerMinutes(program, slot::EndHour, slot::EndMinute);
}

void WriteSlotStart(const RecordView& program, int hour, int minute)
{
    // The hour and minute are stored unchanged; the caller gives values in picker range.
    program.Set(slot::StartHour, static_cast<unsigned>(hour));
    program.Set(slot::StartMinute, static_cast<unsigned>(minute));
}

void WriteSlotEnd(const RecordView& program, int hour, int minute)
{
    program.Set(slot::EndHour, static_cast<unsigned>(hour));
    program.Set(slot::EndMinute, static_cast<unsigned>(minute));
}

} // namespace core

#pragma once
// The 8 day cycles: each cuts the day into up to 8 consecutive slots and
// gives each a regulation mode (absence, presence, comfort). A slot is two
// bytes: byte 0 the end hour in bits 0-4, the DaySlotMode in bits 5-6 and a
// bit 7 that time edits keep; byte 1 the end minute.
//
// The slot rules: slot 1 starts at 00:00 and slot s + 1 one minute after
// slot s ends; an end earlier than the previous end plus one minute is
// raised to it; the first slot ending at 23:59 ends the day, and every later
// slot is stored with 23:59 too; slot 8 always ends at 23:59.

#include "core/image/RecordView.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr std::size_t kDayCycles = 3662; // up to 3789
inline constexpr std::size_t kDayCycleSize = 16;
inline constexpr int kDayCycleCount = 8;
inline constexpr int kDaySlots = 8;
inline constexpr int kEndOfDay = 23 * 60 + 59; // minutes

enum class DaySlotMode : std::uint8_t { Absence = 0, Presence = 1, Comfort = 2 };
inline constexpr unsigned kDaySlotModes = 3; // a stored 3 has no meaning

// Cycle c (1-8).
RecordView DayCycle(int c);

namespace daycycle {
constexpr BitField EndHour(int slot)
{
    return {static_cast<std::uint8_t>(2 * (slot - 1)), 0, 5};
}
constexpr BitField Mode(int slot)
{
    return {static_cast<std::uint8_t>(2 * (slot - 1)), 5, 2};
}
constexpr BitField EndMinute(int slot)
{
    return {static_cast<std::uint8_t>(2 * (slot - 1) + 1), 0, 8};
}
} // namespace daycycle

// The end of slot s (1-8) in minutes of the day, as a time picker can hold
// it: a stored hour above 23 or minute above 59 reads as 23:59.
int StoredSlotEnd(const RecordView& cycle, int slot);

// The slots as the rules make them of the ends in the pickers of slots
// 1-7 (minutes, 0-1439).
struct DayPlan {
    std::array<int, kDaySlots> start{}; // of the slots shown
    // The pickers' ends: raised where the rules raise them; those of the
    // hidden slots stay as given.
    std::array<int, kDaySlots> end{};
    int shown = kDaySlots; // slots 1..shown are shown

    // The end slot s (1-8) is stored with.
    int StoredEnd(int slot) const { return slot <= shown ? end[static_cast<std::size_t>(slot - 1)] : kEndOfDay; }
};
DayPlan ApplySlotRules(const std::array<int, kDaySlots - 1>& pickerEnds);
// The plan of a stored cycle, read as its pickers show it.
DayPlan StoredDayPlan(const RecordView& cycle);

// Stores the plan's ends in every slot; modes and bit 7 stay.
void WriteDayPlan(const RecordView& cycle, const DayPlan& plan);
// Chooses slot s's mode: bit 7 cleared, the end hour kept.
void WriteSlotMode(const RecordView& cycle, int slot, DaySlotMode mode);

} // namespace core

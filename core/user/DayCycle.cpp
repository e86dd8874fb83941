/*
 * Reads and writes the day cycles' slot ends and modes through RecordView fields, and applies the
 * slot rules to the ends the time pickers hold. StoredDayPlan reads the seven stored ends of slots
 * 1-7 in picker range and passes them through ApplySlotRules. WriteDayPlan stores every slot's end
 * from a plan, and WriteSlotMode rewrites only the upper bits of a slot's hour byte.
 */
#include "core/user/DayCycle.h"

#include <algorithm>

namespace core {

namespace {

constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
// Masking with kTimeBits keeps only the hour in bits 0-4, so the mode bits and bit 7 are cleared
// before the mode goes in at bit 5: mode 2 on hour 14 (0x0E) gives 0x4E.
constexpr std::uint8_t kTimeBits = 0x1F;
constexpr unsigned kModeShift = 5;

} // namespace

RecordView DayCycle(int c)
{
    return TableRecord(kDayCycles, kDayCycleSize, kDayCycleCount, c);
}

int StoredSlotEnd(const RecordView& cycle, int slot)
{
    const int hour = static_cast<int>(cycle.Get(daycycle::EndHour(slot)));
    const int minute = static_cast<int>(cycle.Get(daycycle::EndMinute(slot)));
    // An out-of-range part makes the whole end 23:59 rather than clamping that part alone: hour
    // 25, minute 10 reads as 1439.
    if (hour > kMaxHour || minute > kMaxMinute)
        return kEndOfDay;
    return hour * 60 + minute;
}

DayPlan ApplySlotRules(const std::array<int, kDaySlots - 1>& pickerEnds)
{
    DayPlan plan;
    std::copy(pickerEnds.begin(), pickerEnds.end(), plan.end.begin());
    // Slot 8 has no picker, so its end is fixed at 23:59.
    plan.end[kDaySlots - 1] = kEndOfDay;
    plan.start[0] = 0;
    for (int i = 0; i < kDaySlots - 1; ++i) {
        int& e = plan.end[static_cast<std::size_t>(i)];
        e = std::clamp(e, 0, kEndOfDay);
        if (i > 0)
            e = std::max(e, std::min(plan.end[static_cast<std::size_t>(i - 1)] + 1, kEndOfDay));
        // Ends 600 then 1439 give shown 2; the later starts stay 0 and the later ends stay as the
        // pickers gave them.
        if (e == kEndOfDay) {
            plan.shown = i + 1;
            return plan;
        }
        plan.start[static_cast<std::size_t>(i + 1)] = e + 1;
    }
    // None of slots 1-7 reached 23:59, so all eight are shown, with slot 8 ending the day.
    plan.shown = kDaySlots;
    return plan;
}

DayPlan StoredDayPlan(const RecordView& cycle)
{
    std::array<int, kDaySlots - 1> ends{};
    for (int s = 1; s < kDaySlots; ++s)
        ends[static_cast<std::size_t>(s - 1)] = StoredSlotEnd(cycle, s);
    return ApplySlotRules(ends);
}

void WriteDayPlan(const RecordView& cycle, const DayPlan& plan)
{
    for (int s = 1; s <= kDaySlots; ++s) {
        // StoredEnd gives 23:59 to every slot past shown, stored as hour 23 and minute 59.
        const int end = plan.StoredEnd(s);
        cycle.Set(daycycle::EndHour(s), static_cast<unsigned>(end / 60));
        cycle.Set(daycycle::EndMinute(s), static_cast<unsigned>(end % 60));
    }
}

void WriteSlotMode(const RecordView& cycle, int slot, DaySlotMode mode)
{
    std::uint8_t& b = *cycle.At(daycycle::EndHour(slot).byte);
    b = static_cast<std::uint8_t>((b & kTimeBits) | static_cast<unsigned>(mode) << kModeShift);
}

} // namespace core

/*
 * Converts minutes into chart pixels, picks a colour for each slot mode, and builds the heating
 * chart's bars. For each zone it reads the weekly program, and for each day either a fixed cycle
 * nibble or the day cycle it selects. The bar walk goes zone by zone, day by day and slot by slot,
 * and moves an x position through each day column. The colour variable lives across the whole
 * walk, not per day.
 */
#include "core/user/WeekChart.h"

#include "core/user/ZoneWeekProgram.h"

#include <algorithm>

namespace core {

namespace {

constexpr int kHalfMinutesPerDay = kMinutesPerDay / 2;
// A slot's bar runs 4 pixels past its end into the next one, and ends at
// most 4 pixels before its column does.
constexpr int kBarOverlap = 4;

} // namespace

int ChartSpan(int minutes)
{
    const int product = minutes * kChartDayWidth;
    // Divides with rounding, but only rounds up when the remainder is above half a day. For
    // example, 60 minutes gives 8100 / 1440, which is 5 remainder 900; since 900 > 720 the result
    // is 6 pixels.
    return product / kMinutesPerDay + (product % kMinutesPerDay > kHalfMinutesPerDay ? 1 : 0);
}

ChartColour SlotModeColour(DaySlotMode mode)
{
    switch (mode) {
    case DaySlotMode::Presence: return {0, 255, 0};
    case DaySlotMode::Comfort: return {255, 0, 0};
    case DaySlotMode::Absence: break;
    }
    return {0, 128, 255};
}

std::vector<ChartBar> HeatingChartBars(int zones)
{
    std::vector<ChartBar> bars;
    ChartColour colour = SlotModeColour(DaySlotMode::Absence);
    const ChartGeometry& g = kHeatingChart;
    // A negative zone count draws nothing, and a count above the number of programs stops at the
    // last program.
    for (int z = 1; z <= std::clamp(zones, 0, kZoneWeekProgramCount); ++z) {
        const RecordView program = ZoneWeekProgram(z);
        const int top = g.RowTop(z - 1);
        const int bottom = top + g.barHeight;
        for (int d = 0; d < kWeekDays; ++d) {
            const int columnEnd = g.DayRight(d);
            const unsigned nibble = program.Get(weekprogram::DayCycle(d));
            if (nibble >= kFixedAbsenceCycle) {
                if (const auto mode = FixedCycleMode(nibble))
                    colour = SlotModeColour(*mode);
                bars.push_back({z, d, g.DayLeft(d), top, columnEnd - 1, bottom, colour});
                continue;
            }
            // Nibbles 0-7 select day cycles 1-8.
            const RecordView cycle = DayCycle(static_cast<int>(nibble) + 1);
            const DayPlan plan = StoredDayPlan(cycle);
            int x = g.DayLeft(d);
            int previous = 0;
            for (int s = 1; s <= plan.shown; ++s) {
                const unsigned mode = cycle.Get(daycycle::Mode(s));
                if (mode < kDaySlotModes)
                    colour = SlotModeColour(static_cast<DaySlotMode>(mode));
                const int end = plan.StoredEnd(s);
                if (end >= kEndOfDay) {
                    bars.push_back({z, d, x, top, columnEnd - 1, bottom, colour});
                    break;
                }
                // Each slot's width is rounded on its own from x, so the rounding errors add up
                // along the day. The clamp keeps the overlap inside the column. For example, a day
                // starting at 56 with a first slot ending at minute 60 gives barEnd 62, a bar from
                // 56 to 66, and the next slot starts at 62.
                const int barEnd = std::min(x + ChartSpan(end - previous), columnEnd - kBarOverlap);
                bars.push_back({z, d, x, top, barEnd + kBarOverlap, bottom, colour});
                x = barEnd;
                previous = end;
            }
        }
    }
    return bars;
}

} // namespace core

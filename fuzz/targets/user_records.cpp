// The user-programming pages' reading of the configuration image, whatever a
// file or an acquisition put there: the day cycles as their pickers show
// them, the heating chart's bars (each inside its day and the chart), the
// set-points, the scenarios' zone choices and the scenario list texts; then
// edits as the pages make them, chosen by the input's bytes past the image,
// and the same reading again.
#include "core/ConfigurationImage.h"
#include "core/DayCycle.h"
#include "core/ScenarioRecord.h"
#include "core/SetPointGroup.h"
#include "core/ValueFormat.h"
#include "core/WeekChart.h"
#include "core/ZoneWeekProgram.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckPlan(const core::DayPlan& plan)
{
    Require(plan.shown >= 1 && plan.shown <= core::kDaySlots);
    Require(plan.StoredEnd(plan.shown) == core::kEndOfDay);
    for (int s = 1; s < plan.shown; ++s) {
        Require(plan.end[std::size_t(s - 1)] < core::kEndOfDay);
        Require(plan.start[std::size_t(s)] == plan.end[std::size_t(s - 1)] + 1);
        Require(plan.StoredEnd(s + 1) > plan.StoredEnd(s));
    }
}

void CheckChart(int zones)
{
    const core::ChartFrame& f = core::kHeatingChartFrame;
    for (const core::ChartBar& b : core::HeatingChartBars(zones)) {
        Require(b.zone >= 1 && b.zone <= zones && b.day >= 0 && b.day < core::kWeekDays);
        Require(b.left >= core::kHeatingChart.DayLeft(b.day) && b.right <= core::kHeatingChart.DayRight(b.day));
        Require(b.left < b.right && b.top < b.bottom);
        Require(b.left > f.left && b.right < f.right && b.top > f.top && b.bottom < f.bottom);
    }
}

void ReadPages()
{
    for (int c = 1; c <= core::kDayCycleCount; ++c)
        CheckPlan(core::StoredDayPlan(core::DayCycle(c)));
    CheckChart(7);
    CheckChart(8);
    for (int n = 0; n < core::kSetPointCount; ++n) {
        const unsigned v = core::ReadSetPoint(n);
        Require(v <= core::kMaxSetPoint);
        (void)core::FormatTemperature(static_cast<std::uint16_t>(v));
    }
    for (int s = 1; s <= static_cast<int>(core::kScenarioCount); ++s) {
        const core::RecordView r = core::ScenarioRecord(s);
        for (int z = 1; z <= core::kHeatingZones; ++z) {
            const unsigned value = r.Get(core::scenario::ZoneDerogation(z));
            const int item = core::ZoneDerogationItem(value);
            Require(item >= -1 && item < core::kZoneDerogationItems);
            // Bits a stored value holds beyond its choice are shown as that
            // choice and kept until the user picks another one: only the
            // choice comes back whole.
            if (item >= 0)
                Require(core::ZoneDerogationItem(core::ZoneDerogationValue(item)) == item);
        }
        (void)core::ScenarioListText(std::size_t(s));
        (void)core::ScenarioPrefix(std::size_t(s));
    }
}

// One edit of three bytes: kind, where, what.
void Edit(const std::uint8_t* op)
{
    const int cycle = op[1] % core::kDayCycleCount + 1;
    const int slot = (op[1] >> 3) % core::kDaySlots + 1;
    switch (op[0] % 5) {
    case 0: core::WriteSetPoint(op[1] % core::kSetPointCount, unsigned(op[2]) << 2 | op[0] >> 6); break;
    case 1: {
        const core::RecordView r = core::ScenarioRecord(op[1] % int(core::kScenarioCount) + 1);
        const int zone = op[2] % core::kHeatingZones + 1;
        r.Set(core::scenario::ZoneDerogation(zone),
              core::ZoneDerogationValue((op[2] >> 3) % core::kZoneDerogationItems));
        break;
    }
    case 2: {
        // A picker's end changed: the cycle written whole by the rules.
        const core::RecordView r = core::DayCycle(cycle);
        core::DayPlan plan = core::StoredDayPlan(r);
        std::array<int, core::kDaySlots - 1> ends{};
        std::copy(plan.end.begin(), plan.end.end() - 1, ends.begin());
        ends[std::size_t(std::min(slot, core::kDaySlots - 1) - 1)] = op[2] * 6 % core::kMinutesPerDay;
        plan = core::ApplySlotRules(ends);
        CheckPlan(plan);
        core::WriteDayPlan(r, plan);
        break;
    }
    case 3: core::WriteSlotMode(core::DayCycle(cycle), slot, core::DaySlotMode(op[2] % core::kDaySlotModes)); break;
    default:
        core::ZoneWeekProgram(op[1] % core::kZoneWeekProgramCount + 1)
            .Set(core::weekprogram::DayCycle((op[1] >> 3) % core::kWeekDays), op[2] % core::kCycleChoices);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (size > 0)
        std::memcpy(core::ConfigurationImage, data, std::min(size, core::kImageSize));
    ReadPages();
    bool edited = false;
    for (std::size_t p = core::kImageSize; p + 3 <= size; p += 3) {
        Edit(data + p);
        edited = true;
    }
    if (edited)
        ReadPages();
    return 0;
}

/*
 * Resets running-hour statistics and pulse counters. Each reset sets the item's bit in
 * Supervision.CommandBlock and zeroes its copy in ConfigurationImage at once. It then posts
 * RequestGeneral so the next general command carries the bit, which BuildGeneralCommand clears.
 */
#include "core/supervision/StatisticsResets.h"

#include "core/image/Bits.h"
#include "core/image/ConfigurationImage.h"
#include "core/install/TechInputRecord.h"
#include "core/supervision/Statistics.h"
#include "core/supervision/SupervisionRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace core {
namespace {

// The running-hour counters: 16 bits each, the night counter of an item
// kNightHoursOffset bytes after its day counter.
struct StatisticsBlock {
    std::size_t dayOffset;
    int count;
};
// Indexed by the StatisticsKind value, so the rows must keep the enum's order. The offsets equal
// the *HoursDay constants of Statistics.h.
constexpr StatisticsBlock kBlocks[] = {
    {14080, 4},  // water heaters
    {14048, 8},  // heating zones
    {14064, 8},  // cooling zones
    {14088, 48}, // universal outputs
};

} // namespace

bool ResetStatistics(StatisticsKind kind, int k)
{
    const StatisticsBlock& block = kBlocks[static_cast<int>(kind)];
    // The check runs before anything is written, so a rejected item changes nothing.
    if (k < 0 || k >= block.count)
        return false;
    auto& c = Supervision.CommandBlock;
    switch (kind) {
    case StatisticsKind::WaterHeater: SetBit8(&c.HotWaterStatsReset, static_cast<unsigned>(k)); break;
    case StatisticsKind::Heating: SetBit8(&c.HeatingStatsReset, static_cast<unsigned>(k)); break;
    case StatisticsKind::Cooling: SetBit8(&c.CoolingStatsReset, static_cast<unsigned>(k)); break;
    case StatisticsKind::Output: SetBit(c.OutputStatsReset, sizeof c.OutputStatsReset, static_cast<unsigned>(k)); break;
    }
    // Heating item 2 has its day counter at 14052 and its night counter at 14188.
    const std::size_t day = block.dayOffset + 2 * static_cast<std::size_t>(k);
    std::memset(&ConfigurationImage[day], 0, 2);
    std::memset(&ConfigurationImage[day + kNightHoursOffset], 0, 2);
    Supervision.RequestByte |= RequestGeneral;
    return true;
}

bool ResetPulseCounter(int t)
{
    // Only counters 0-7 have a bit in the single reset byte.
    if (t < 0 || t > 7)
        return false;
    SetBit8(&Supervision.CommandBlock.CounterReset, static_cast<unsigned>(t));
    std::memset(&ConfigurationImage[CounterIndexOffset(t + 1)], 0, kCounterIndexSize);
    Supervision.RequestByte |= RequestGeneral;
    return true;
}

} // namespace core

/*
 * Builds the data of the request frames from the operator's pending commands in
 * Supervision.CommandBlock. Each field is read and zeroed through take, so a command goes out only
 * once. Each builder then clears its own bit in Supervision.RequestByte.
 */
#include "core/supervision/RequestFrames.h"

#include "core/image/ConfigurationImage.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/SupervisionRecord.h"

#include <cstring>

namespace core {
namespace {

std::uint8_t take(std::uint8_t& field)
{
    const std::uint8_t v = field;
    field = 0;
    return v;
}

} // namespace

void BuildGeneralCommand(std::uint8_t out[kGeneralCommandSize])
{
    auto& b = Supervision.CommandBlock;
    std::memset(out, 0, kGeneralCommandSize);
    // Toggled groups that are now clear go in byte 0, and toggled groups that are now set go in
    // byte 1. Toggle 0x05 with state 0x04 gives 0x01 and 0x04.
    out[0] = static_cast<std::uint8_t>(b.GroupToggle & ~b.GroupState);
    out[1] = static_cast<std::uint8_t>(b.GroupToggle & b.GroupState);
    b.GroupToggle = 0;
    out[2] = take(b.StrikeOpen);
    out[3] = take(b.HotWater);
    for (int z = 0; z < 8; ++z)
        out[4 + z] = take(b.ZoneDerogation[z]);
    // Season goes in the top two bits and scenario in the low six: season 2 with scenario 5 gives
    // 0x85.
    out[12] = static_cast<std::uint8_t>((take(b.Season) & 0x03) << 6 | (take(b.Scenario) & 0x3F));
    // Clears the pending season-change bit, which makes the energy decoders leave the season
    // controls alone.
    Supervision.PendingUserChange &= static_cast<std::uint8_t>(~0x02);
    out[13] = static_cast<std::uint8_t>((take(b.RamReset) == 1 ? 0x80 : 0) |
                                        (ConfigurationImage[kProgramsProcessedByte] & 0x07));
    out[14] = take(b.X10Command);
    out[15] = take(b.CounterReset);
    out[16] = take(b.HeatingStatsReset);
    out[17] = take(b.CoolingStatsReset);
    out[18] = take(b.HotWaterStatsReset);
    for (int i = 0; i < 6; ++i)
        out[19 + i] = take(b.OutputStatsReset[i]);
    Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestGeneral);
}

void BuildOutputCommand(std::uint8_t out[kOutputStatesSize])
{
    auto& b = Supervision.CommandBlock;
    std::memcpy(out, b.OutputStates, kOutputStatesSize);
    std::memset(b.OutputStates, 0, sizeof b.OutputStates);
    Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestOutputs);
}

void BuildClockCommand(const ClockSetting& clock, std::uint8_t out[kClockSize])
{
    // The year is stored as an offset from 2000: 2024 gives 24.
    out[0] = static_cast<std::uint8_t>(clock.year - 2000);
    out[1] = static_cast<std::uint8_t>(clock.month);
    out[2] = static_cast<std::uint8_t>(clock.day);
    out[3] = static_cast<std::uint8_t>(clock.hour);
    out[4] = static_cast<std::uint8_t>(clock.minute);
    Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestClock);
}

} // namespace core

/*
 * Posts operator commands by writing into Supervision.CommandBlock or the image and then setting a
 * bit in Supervision.RequestByte; nothing here sends a frame. Each poster checks its ranges and,
 * for the controls a decoder may also write, the matching GuardMask bit. It returns false without
 * touching anything when either check fails. Bit fields accumulate so that several toggles can
 * wait together, while single-value fields such as season or scenario keep only the last choice.
 */
#include "core/supervision/OperatorCommands.h"

#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/SupervisionRecord.h"

namespace core {
namespace {

bool post(std::uint8_t bit)
{
    Supervision.RequestByte |= bit;
    // Always true, so posters can end with return post(...).
    return true;
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

std::uint8_t bitOf(int n)
{
    // n is 1-based: group 3 gives 0x04.
    return static_cast<std::uint8_t>(1u << (n - 1));
}

} // namespace

bool CommandGuarded(std::uint8_t bits)
{
    return (Supervision.GuardMask & bits) != 0;
}

bool PostGroupToggle(int group)
{
    if (!inRange(group, 1, 8))
        return false;
    // ORing lets toggles of several groups wait in one block.
    Supervision.CommandBlock.GroupToggle |= bitOf(group);
    return post(RequestGeneral);
}

bool PostStrikeOpen(int group)
{
    if (!inRange(group, 1, 8))
        return false;
    Supervision.CommandBlock.StrikeOpen |= bitOf(group);
    return post(RequestGeneral);
}

bool PostHotWater(int heater, bool forcedOn)
{
    if (!inRange(heater, 1, 4) || CommandGuarded(GuardHotWater))
        return false;
    // When forcedOn is set, heaters 1-4 use bits 0-3, otherwise bits 4-7; heater 2 not forced
    // gives bitOf(6) = 0x20.
    Supervision.CommandBlock.HotWater |= bitOf(forcedOn ? heater : heater + 4);
    return post(RequestGeneral);
}

bool PostSeason(int mode)
{
    if (!inRange(mode, 1, 3) || CommandGuarded(GuardSeason))
        return false;
    // The last season chosen is the one sent.
    Supervision.CommandBlock.Season = static_cast<std::uint8_t>(mode);
    Supervision.PendingUserChange |= 0x02;
    return post(RequestGeneral);
}

bool PostZoneFromCombo(int zone, int itemIndex)
{
    if (!inRange(zone, 1, 8) || !inRange(itemIndex, 0, 11) || CommandGuarded(GuardZoneModes))
        return false;
    Supervision.CommandBlock.ZoneDerogation[zone - 1] =
        static_cast<std::uint8_t>(itemIndex <= 3 ? 0x80 | (itemIndex + 1) : 5 | (itemIndex - 4) << 3);
    return post(RequestGeneral);
}

bool PostZoneMode(int zone, int mode)
{
    if (!inRange(zone, 1, 8) || !inRange(mode, 1, 4) || CommandGuarded(GuardZoneModes))
        return false;
    std::uint8_t& b = Supervision.CommandBlock.ZoneDerogation[zone - 1];
    // Bit 7 is kept and everything else becomes the mode, dropping any cycle bits.
    b = static_cast<std::uint8_t>((b & 0x80) | mode);
    return post(RequestGeneral);
}

bool PostZoneCycle(int zone, int cycleIndex)
{
    if (!inRange(zone, 1, 8) || !inRange(cycleIndex, 0, 7) || CommandGuarded(GuardZoneModes))
        return false;
    std::uint8_t& b = Supervision.CommandBlock.ZoneDerogation[zone - 1];
    // Bit 7 is kept, and the byte takes the same 5-plus-cycle form as the combo's cycle items.
    b = static_cast<std::uint8_t>((b & 0x80) | 5 | cycleIndex << 3);
    return post(RequestGeneral);
}

bool PostScenario(int itemIndex)
{
    if (!inRange(itemIndex, 0, 48) || CommandGuarded(GuardScenario))
        return false;
    Supervision.CommandBlock.Scenario = static_cast<std::uint8_t>(itemIndex);
    return post(RequestGeneral);
}

bool PostX10Command(int itemIndex)
{
    if (!inRange(itemIndex, 0, 32) || CommandGuarded(GuardX10))
        return false;
    Supervision.CommandBlock.X10Command = static_cast<std::uint8_t>(itemIndex);
    return post(RequestGeneral);
}

bool PostProgramsProcessed(int family, bool notProcessed)
{
    if (!inRange(family, 0, 2) || CommandGuarded(GuardPrograms))
        return false;
    std::uint8_t& b = ConfigurationImage[kProgramsProcessedByte];
    const auto bit = static_cast<std::uint8_t>(1u << family);
    // The image bit changes even when no request follows.
    b = static_cast<std::uint8_t>(notProcessed ? b | bit : b & ~bit);
    // Outside the engaged phase the change stays in the image only, and false is returned.
    return LinkRecord.Phase == PhaseEngaged && post(RequestGeneral);
}

bool PostRamReset()
{
    Supervision.CommandBlock.RamReset = 1;
    return post(RequestGeneral);
}

bool PostClockSetting()
{
    return post(RequestClock);
}

bool PostOutputState(int output, int state)
{
    if (!inRange(output, 1, 48) || !inRange(state, 1, 4))
        return false;
    // Two outputs share each byte, with the highest outputs first: 48 and 47 use byte 0, and 2 and
    // 1 use byte 23. Odd outputs take bits 0-2 and even ones bits 4-6.
    std::uint8_t& b = Supervision.CommandBlock.OutputStates[(48 - output) / 2];
    if (output % 2)
        b = static_cast<std::uint8_t>((b & 0xF8) | state);
    else
        b = static_cast<std::uint8_t>((b & 0x8F) | state << 4);
    return post(RequestOutputs);
}

bool PostLearningRequest(int kind, int index)
{
    if (!inRange(kind, 1, 6) || !inRange(index, 0, 255) || LinkRecord.Phase != PhaseEngaged)
        return false;
    // The request type 0x60 + kind matches the reply types that ApplyLearningResult decodes, and
    // the argument is the item that the reply is applied to.
    Supervision.LearningRequest = static_cast<std::uint8_t>(0x60 + kind);
    Supervision.RequestArgument = static_cast<std::uint8_t>(index);
    EnrolmentDone = 1;
    return true;
}

void DropPendingCommands()
{
    auto& s = Supervision;
    // GroupState is kept through the reset; every other command field, request bit,
    // acknowledgement step and memory-read index returns to zero.
    const std::uint8_t armed = s.CommandBlock.GroupState;
    s.CommandBlock = {};
    s.CommandBlock.GroupState = armed;
    s.RequestByte = 0;
    s.LearningRequest = 0;
    s.PendingUserChange = 0;
    s.AckMode = s.AckStage = 0;
    s.MemoryIndex = s.MemoryLastIndex = 0;
}

} // namespace core

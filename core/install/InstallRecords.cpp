/*
 * Locates the loop and group records and the per-group strike and siren times in
 * ConfigurationImage. It also turns a group's alarm fields into an AlarmReaction made of absolute
 * image offsets.
 */
#include "core/image/Bits.h"
#include "core/install/AlarmReaction.h"
#include "core/install/GroupRecord.h"
#include "core/install/LoopRecord.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr std::size_t kGroupTable = 2237;
constexpr std::size_t kGroupRecordSize = 19;
constexpr std::size_t kStrikeTimes = 1920;
constexpr std::size_t kGroupSirenTimes = 1930;

// Accepts groups 1-8 only and throws std::out_of_range otherwise; for example, StrikeTime(3) is
// byte 1922 and GroupSirenTime(3) is byte 1932.
std::uint8_t& TimeOf(std::size_t first, int g)
{
    if (g < 1 || g > kGroupCount)
        throw std::out_of_range("group time of group " + std::to_string(g));
    return *ImageField(ImageAt{first + static_cast<std::size_t>(g - 1)}, 1);
}

} // namespace

RecordView LoopRecord(int n)
{
    return TableRecord(kLoopRecords, kLoopRecordSize, kLoopCount, n);
}

RecordView GroupRecord(int g)
{
    return TableRecord(kGroupTable, kGroupRecordSize, kGroupCount, g);
}

AlarmReaction GroupAlarmReaction(int g)
{
    const RecordView r = GroupRecord(g);
    // Offsets are taken relative to ConfigurationImage. Group 1 has its record at 2237: ON mask
    // 2244, OFF 2247, timed 2250 and response 2253. The ON and OFF bank bits are bits 7 and 6 of
    // 2237, and the timed one is bit 7 of 2238.
    const auto at = [&](std::size_t byte) { return static_cast<std::uint16_t>(r.At(byte) - ConfigurationImage); };
    const std::uint16_t first = at(0);
    using namespace group;
    return {{{{at(kAlarmBlock), {first, AlarmOnBank.shift}},
              {at(kAlarmBlock + kOutputMaskSize), {first, AlarmOffBank.shift}},
              {at(kAlarmBlock + 2 * kOutputMaskSize),
               {static_cast<std::uint16_t>(first + AlarmTimedBank.byte), AlarmTimedBank.shift}}}},
            at(kResponse)};
}

std::uint8_t& StrikeTime(int g)
{
    return TimeOf(kStrikeTimes, g);
}

std::uint8_t& GroupSirenTime(int g)
{
    return TimeOf(kGroupSirenTimes, g);
}

} // namespace core

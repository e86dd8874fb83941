#pragma once
// The radio remotes and distress pendants the controller accepts, the
// scenario limits of the indoor telephones and of the chime command, and the
// distress and duress reactions that the remotes page edits.

#include "core/image/RecordView.h"
#include "core/install/AlarmReaction.h"

namespace core {

inline constexpr int kZekoRemoteCount = 12;
inline constexpr int kZekoButtons = 4;
inline constexpr int kPendantCount = 80;
inline constexpr std::size_t kZekoRemoteRecords = 6291;
inline constexpr std::size_t kZekoRemoteRecordSize = 6;
inline constexpr std::size_t kPendantRecords = 6400;
inline constexpr std::size_t kPendantRecordSize = 2;
inline constexpr std::size_t kMakerRemote = 6848;

// ZEKO remote r (1-12): 6 bytes, byte 1 unused, bytes 2-5 its buttons 1-4.
RecordView ZekoRemoteRecord(int r);
// Distress pendant i (record 0-79; the lists number it i + 2): 2 bytes, byte 1 unused.
RecordView PendantRecord(int i);
// The maker's own remote: one byte.
RecordView MakerRemoteByte();

namespace zeko {
inline constexpr BitField Learnt{0, 6, 1};
inline constexpr BitField Used{0, 7, 1};
// Button b (1-4): the scenario it starts, and how its command is confirmed.
constexpr BitField ButtonScenario(int b)
{
    return {static_cast<std::uint8_t>(b + 1), 0, 6};
}
constexpr BitField ButtonSiren(int b) // interior system siren for 2 s
{
    return {static_cast<std::uint8_t>(b + 1), 6, 1};
}
constexpr BitField ButtonOutput(int b) // the confirmation output for 4 s (or 4 min)
{
    return {static_cast<std::uint8_t>(b + 1), 7, 1};
}
} // namespace zeko

namespace pendant {
inline constexpr BitField Learnt{0, 6, 1};
inline constexpr BitField Used{0, 7, 1};
} // namespace pendant

namespace maker {
inline constexpr BitField Learnt{0, 0, 1};
inline constexpr BitField Used{0, 4, 1};
} // namespace maker

// Whole bytes, 0 none.
inline constexpr std::uint16_t kChimeScenario = 33;          // scenario of the keypads' chime command
inline constexpr std::uint16_t kIndoorPhoneScenarios = 2758; // scenarios 1 to n from the indoor telephones
inline constexpr std::uint16_t kZekoConfirmOutput = 6399;    // universal output 1-48

// Duress (a user code + 3) and distress (a pendant, or radars seeing nobody).
inline constexpr AlarmReaction kDuressReaction{{{{6029, {6039, 7}}, {6032, {6039, 6}}, {6035, {6039, 5}}}}, 6038};
inline constexpr AlarmReaction kDistressReaction{{{{6045, {6044, 7}}, {6048, {6044, 6}}, {6051, {6056, 7}}}}, 6054};
inline constexpr ImageBit kDuressIsAlarm{6039, 0}; // 0: an automation
// Bits 0-5 of this byte; its bits 6-7 are bank bits of the distress reaction.
inline constexpr std::uint16_t kDistressScenarioByte = 6044;
inline constexpr std::uint16_t kDistressStrikes = 6055; // 8 bits, strike of group g
inline constexpr std::uint16_t kDistressRadars = 6057;  // 32 bits, the radar on loop n
inline constexpr std::uint16_t kDistressDelay = 6061;   // units of 5 minutes, 1-255
inline constexpr int kDistressDelayUnit = 5;

} // namespace core

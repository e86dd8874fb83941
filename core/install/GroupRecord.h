#pragma once
// The 8 surveillance groups (19-byte GroupRecords) and the running times of
// the sirens and door strikes.

#include "core/image/RecordView.h"

namespace core {

inline constexpr int kGroupCount = 8;
// Group g (1-8).
RecordView GroupRecord(int g);

namespace group {
inline constexpr BitField DisarmScenario{0, 0, 6};
inline constexpr BitField AlarmOffBank{0, 6, 1};
inline constexpr BitField AlarmOnBank{0, 7, 1};
inline constexpr BitField ArmScenario{1, 0, 6}; // after the exit delay
inline constexpr BitField SimulationBank{1, 6, 1};
inline constexpr BitField AlarmTimedBank{1, 7, 1};
inline constexpr BitField ExitDelay{2, 0, 7}; // seconds 1-127
inline constexpr BitField MailOnArming{2, 7, 1};
inline constexpr BitField EntryDelay{3, 0, 7};
inline constexpr BitField GroupSiren{3, 7, 1};
inline constexpr std::size_t kSimulationMask = 4; // bytes 4-6
inline constexpr std::size_t kAlarmBlock = 7;     // ON 7-9, OFF 10-12, timed 13-15
inline constexpr std::size_t kResponse = 16;
inline constexpr BitField AlarmScenario{17, 0, 6};
inline constexpr BitField SimulationThreshold1{17, 6, 1};
inline constexpr BitField SimulationThreshold2{17, 7, 1};
inline constexpr BitField ImmediateArmScenario{18, 0, 6};
} // namespace group

// Running times in seconds, one byte each.
std::uint8_t& StrikeTime(int g); // 255: permanent
std::uint8_t& GroupSirenTime(int g);
inline constexpr std::uint16_t kInteriorSirenTime = 1928;
inline constexpr std::uint16_t kExteriorSirenTime = 1929;
inline constexpr std::uint16_t kExteriorSirenDelay = 1938;
inline constexpr std::uint8_t kPermanentStrike = 255;
// Stop every siren when any group is disarmed.
inline constexpr ImageBit kSirenResetAtDisarm{6040, 0};

} // namespace core

#pragma once
// The 32 surveillance loops (8-byte LoopRecords), the settings shared by
// the loops (prolonged opening), and the loops' EIB/KNX send and receive
// masks.

#include "core/image/RecordView.h"

namespace core {

inline constexpr int kLoopCount = 32;
inline constexpr std::size_t kLoopRecords = 1944;
inline constexpr std::size_t kLoopRecordSize = 8;
// Loop n (1-32).
RecordView LoopRecord(int n);
// The offset of loop n's record (1-32) in any image.
constexpr std::size_t LoopRecordOffset(int n)
{
    return kLoopRecords + kLoopRecordSize * static_cast<std::size_t>(n - 1);
}

namespace loop {
inline constexpr BitField Group{0, 0, 4};       // 0 none, 1-8
inline constexpr BitField TamperWatch{0, 4, 1}; // tamper watch in service
inline constexpr BitField Balanced{0, 5, 1};    // wired: double balancing; radio: detector learnt
inline constexpr BitField Radio{0, 6, 1};
inline constexpr BitField InUse{0, 7, 1};
inline constexpr BitField Integration{1, 0, 4}; // (i + 1) x 0.25 s
inline constexpr BitField Deterrent{1, 4, 1};
inline constexpr BitField StrikeAction{1, 5, 1};
inline constexpr BitField TwilightThreshold1{1, 6, 1};
inline constexpr BitField TwilightThreshold2{1, 7, 1};
inline constexpr BitField Ejection{2, 0, 2}; // never, after 5, 10, 15 alarms
inline constexpr BitField GroupSiren2s{2, 2, 1};
inline constexpr BitField ProlongedOpening{2, 3, 1}; // loops 1-12
inline constexpr BitField InteriorSiren2s{2, 4, 1};
inline constexpr BitField Buzzer2s{2, 5, 1};
inline constexpr BitField ArmOpen{2, 6, 1};
inline constexpr BitField TimedBank{2, 7, 1};
inline constexpr std::size_t kTimedMask = 3;  // bytes 3-5
inline constexpr BitField Zones{6, 0, 8};     // bit z - 1: zone z
inline constexpr BitField TechInput{7, 0, 5}; // 0 none, 1-31
inline constexpr BitField OutputFollows{7, 5, 1};
inline constexpr BitField ComfortOverride{7, 6, 1}; // 0 anti-waste cut
inline constexpr BitField Comfort30Min{7, 7, 1};
} // namespace loop

inline constexpr int kProlongedOpeningLoops = 12;

// Prolonged opening: two delays (seconds), the scenario run after each
// (bits 0-5 of its byte; the byte is written whole) and a buzzer bit each.
inline constexpr std::uint16_t kProlongedDelay1 = 2200;
inline constexpr std::uint16_t kProlongedDelay2 = 2201;
inline constexpr std::uint16_t kProlongedScenario1 = 2202;
inline constexpr std::uint16_t kProlongedScenario2 = 2203;
inline constexpr ImageBit kProlongedBuzzer1{2204, 0};
inline constexpr ImageBit kProlongedBuzzer2{2204, 1};

// The tamper options beside the tamper reaction.
inline constexpr ImageBit kTamperGroupSiren{2236, 1};
inline constexpr ImageBit kCentralTamperLoops{2236, 0};

// 32-bit ItemBitmaps, item n = loop n.
inline constexpr std::uint16_t kLoopEibReceiveMask = 11720;
inline constexpr std::uint16_t kLoopEibSendMask = 11724;

// A scenario number (0 none, 1-48) in bits 0-5 of its byte.
inline constexpr BitField kScenarioNumber{0, 0, 6};
inline constexpr int kScenarioMax = 48;

} // namespace core

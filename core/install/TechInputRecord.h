#pragma once
// The technical inputs' 18-byte records in full (the bits that say how an
// input is fed are in PhysicalIO.h): thresholds, kinds, scenarios, the alarm
// reaction, the spoken name; the pulse counters of inputs 1-8 with their
// image fields; the min/max options of inputs 29-32.

#include "core/image/WideField.h"
#include "core/install/AlarmReaction.h"
#include "core/install/PhysicalIO.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

namespace techinput {
inline constexpr BitField ThresholdHigh{0, 0, 2}; // bits 8-9 of a 10-bit threshold
inline constexpr BitField Twilight1{0, 2, 1};     // at most one of the two
inline constexpr BitField Twilight2{0, 3, 1};
inline constexpr BitField AllGroups{0, 4, 1}; // 1: every ticked group armed ("ET"), 0: one of them ("OU")
inline constexpr BitField Learnt{0, 5, 1};    // radio detector enrolled
inline constexpr BitField ThresholdLow{1, 0, 8};
inline constexpr WideField Threshold10Field{ThresholdHigh, ThresholdLow};
inline constexpr BitField Integration{2, 0, 4};
inline constexpr BitField Alarm{2, 5, 1};  // 0: automation only
inline constexpr BitField Above{2, 6, 1};  // actions above the threshold (">")
inline constexpr BitField Groups{3, 0, 8}; // bit g - 1: group g
inline constexpr BitField Kind{4, 0, 3};   // TechInputKind
inline constexpr BitField CounterReset{4, 5, 1};
inline constexpr BitField OffForcing{4, 6, 1};
inline constexpr BitField OnForcing{4, 7, 1};
inline constexpr BitField Scenario1{5, 0, 6};
inline constexpr BitField OffBank{5, 6, 1};
inline constexpr BitField OnBank{5, 7, 1};
inline constexpr BitField Scenario2{6, 0, 6};
inline constexpr BitField TimedBank{6, 7, 1};
inline constexpr std::size_t kActionBlock = 7; // ON 7-9, OFF 10-12, timed 13-15
// A pulse counter keeps its data in the ON mask and the OFF mask's first byte.
inline constexpr std::size_t kCounterActionIndex = 7; // 24 bits, big-endian
inline constexpr BitField CounterUnit{10, 0, 3};
inline constexpr BitField CounterMultiplier{10, 3, 5};
inline constexpr std::size_t kCounterData = 10; // the byte of unit and multiplier
inline constexpr std::size_t kResponse = 16;
inline constexpr BitField VoiceName{17, 0, 4};   // 0-8
inline constexpr BitField VoiceNumber{17, 4, 4}; // 0 none, 1-15
} // namespace techinput

// InputFunctionCode of technical input n on a wired input: 32 + n; its
// OregonChannelCode: n; its EibInputFunctionCode: EibTechInputCode(n).
inline constexpr int kTechInputCodeBase = 32;

enum class TechInputKind : std::uint8_t { Switch = 0, TimerPushButton = 1, TwoStatePushButton = 2, PulseCounter = 3 };

// The alarm reaction of technical input t (1-32), inside its record.
AlarmReaction TechInputAlarmReaction(int t);

// ---- Thresholds: 10 bits over byte 0 bits 0-1 and byte 1, or byte 1 alone.
inline constexpr unsigned kThreshold10Max = 1023;
unsigned Threshold10(RecordView r);
void SetThreshold10(RecordView r, unsigned v); // above 1023 stores 1023
// Byte 1, with bits 8-9 cleared.
void SetThreshold8(RecordView r, std::uint8_t v);

// ---- Pulse counters of technical inputs 1-8.
inline constexpr int kCounterInputs = 8;
inline constexpr std::uint32_t kCounterMax = 0xFFFFFF;
// Bit n - 1: the real index of counter n was entered here (zeroed after every acquisition).
inline constexpr std::uint16_t kCounterEditedMask = 64;
// The fast-counter bits are kFastCounterFlags (bit n - 1: counter n).
std::uint32_t CounterActionIndex(RecordView r);
void SetCounterActionIndex(RecordView r, std::uint32_t v); // above kCounterMax stores kCounterMax
// The real pulse count of counter n (1-8), kept by the controller.
std::uint32_t CounterIndex(int n);
void SetCounterIndex(int n, std::uint32_t v);
inline constexpr std::size_t kCounterIndexes = 65; // the real counts, 24 bits each, big-endian
inline constexpr std::size_t kCounterIndexSize = 3;
// The offset of counter n's index (1-8) in any image.
constexpr std::size_t CounterIndexOffset(int n)
{
    return kCounterIndexes + kCounterIndexSize * static_cast<std::size_t>(n - 1);
}
// The action index typed by the user: a whole decimal number, blanks around
// it allowed; anything else, and any negative number, reads as 0; above the
// counters' range as kCounterMax.
std::uint32_t ActionIndexFromText(std::string_view text);
// A real index entered by the user: a whole decimal number from 0 to
// kCounterMax, blanks around it allowed; nothing otherwise.
std::optional<std::uint32_t> CounterIndexFromText(std::string_view text);
// The fast-counter choice is offered when contact input n carries technical input n.
bool FastCounterOffered(int n);

// ---- The min/max options.
// The technical inputs' option byte: the min/max options below, and bit 4,
// the copy of the controller's phone-application mode (NameRecord).
inline constexpr std::uint16_t kTechInputOptionByte = 6137;
// Set: technical input 32 carries no measured extreme.
inline constexpr ImageBit kInput32NoExtreme{kTechInputOptionByte, 0};
inline constexpr int kFirstMinMaxInput = 29;
inline constexpr int kLastMinMaxInput = 31;
// Set: input t (29-31) carries its own value rather than the extreme (bits 3, 2, 1).
ImageBit MinMaxOption(int t);
// The phone app's copy of that choice, '1' or '0', in scenario 33's name
// slot (9621-9623), kept only while the slots of scenarios 33-48 hold
// phone-app data.
std::uint8_t& PhoneAppMinMaxFlag(int t);

} // namespace core

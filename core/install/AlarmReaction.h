#pragma once
// What an alarm does: three masks of universal outputs (forced ON, forced
// OFF, switched ON for their own timer), each a 24-bit ItemBitmap over one
// bank of 24 outputs with a bank bit kept elsewhere (1 = outputs 25-48), and
// one response byte (sirens, buzzer, end-of-alarm report, call cycle). Every
// reaction of the image uses these two encodings; its owner says where its
// masks, bank bits and response byte lie.

#include "core/image/RecordView.h"

#include <array>
#include <cstdint>

namespace core {

enum class OutputAction : std::uint8_t { On = 0, Off = 1, Timed = 2 };
inline constexpr int kOutputsPerBank = 24;
inline constexpr std::size_t kOutputMaskSize = 3;

// An OutputActionMask: where its three bytes start and where its bank bit is.
struct OutputMaskAt {
    std::uint16_t mask;
    ImageBit bank;
};

// A whole reaction: the ON, OFF and timed masks and the response byte.
struct AlarmReaction {
    std::array<OutputMaskAt, 3> masks; // indexed by OutputAction
    std::uint16_t response;
    constexpr const OutputMaskAt& Mask(OutputAction a) const { return masks[static_cast<std::size_t>(a)]; }
};

inline constexpr AlarmReaction kTamperReaction{{{{2226, {2236, 7}}, {2229, {2236, 6}}, {2232, {2236, 5}}}}, 2235};
inline constexpr AlarmReaction kSupervisionReaction{{{{2389, {2399, 7}}, {2392, {2399, 6}}, {2395, {2399, 5}}}}, 2398};
// The alarm reaction of group g (1-8), inside its GroupRecord.
AlarmReaction GroupAlarmReaction(int g);

// AlarmResponseByte fields (record of one byte).
namespace response {
inline constexpr BitField CallCycle{0, 0, 4}; // 0 none, 1-4
inline constexpr BitField EndReport{0, 4, 1};
inline constexpr BitField Buzzer{0, 5, 1};
inline constexpr BitField ExteriorSiren{0, 6, 1};
inline constexpr BitField InteriorSiren{0, 7, 1};
} // namespace response

// Universal output m (1-48) that item k (1-24) of a bank names.
constexpr int BankOutput(int k, bool upperBank)
{
    return k + (upperBank ? kOutputsPerBank : 0);
}

} // namespace core

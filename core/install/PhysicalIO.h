#pragma once
// Where the controller's physical inputs and outputs are wired to: the
// function code of each wired input, radio weather-sensor channel and
// output, the technical-input record bits that say how an input is fed,
// and the EIB/KNX input variables that feed loops and technical inputs
// (EibRegion).

#include "core/image/EibRegion.h"
#include "core/image/RecordView.h"
#include "core/install/EnergyManagement.h" // kValveZoneFlag, read by the wiring and the labels

namespace core {

inline constexpr int kAnalogInputs = 8;
inline constexpr int kContactInputs = 10;
inline constexpr int kOregonChannelCount = 16;
inline constexpr int kOregonProbeChannels = 8; // probes allowed on channels 1-8
inline constexpr int kDirectOutputs = 8;
inline constexpr int kRelayBlocks = 8;
inline constexpr int kRelaysPerBlock = 4;
inline constexpr int kTechInputCount = 32;
inline constexpr int kRadioTechChannels = 16;

// InputFunctionCodes of the wired inputs: analog inputs 1-8, then contact inputs 1-10.
inline constexpr std::size_t kCentralInputs = 2697;
inline constexpr int kCentralInputCount = kAnalogInputs + kContactInputs;
// OregonChannelCodes of channels 1-16.
inline constexpr std::size_t kOregonChannels = 6849;
// The technical inputs' 18-byte records.
inline constexpr std::size_t kTechInputRecords = 2827;
inline constexpr std::size_t kTechInputRecordSize = 18;
// The offset of technical input t's record (1-32) in any image.
constexpr std::size_t TechInputRecordOffset(int t)
{
    return kTechInputRecords + kTechInputRecordSize * static_cast<std::size_t>(t - 1);
}

// InputFunctionCode of analog input i (1-8), as stored.
int AnalogInputCode(int i);
void SetAnalogInputCode(int i, int code);
// InputFunctionCode of contact input i (1-10): codes 74-116 are stored minus 9.
int ContactInputCode(int i);
void SetContactInputCode(int i, int code);
// The stored byte of contact input i, as the image holds it.
std::uint8_t& ContactInputByte(int i);
std::uint8_t& AnalogInputByte(int i);
// OregonChannelCode of channel n (1-16): 0 free, c = InputFunctionCode - 32.
std::uint8_t& OregonChannel(int n);
// OutputFunctionCode of direct output i (1-8) and of relay r (0-3) of block b (1-8).
std::uint8_t& DirectOutput(int i);
std::uint8_t& RelayOutput(int b, int r);
// Every direct output and relay without function.
void ClearOutputTable();
inline constexpr std::uint16_t kOutputTable = 2715;
inline constexpr std::uint16_t kOutputTableSize = 40;
// Fast-counter flags of contact inputs 1-8 (bit i - 1).
inline constexpr std::uint16_t kFastCounterFlags = 34;
// Relays of MRX blocks 2-8 released when the mains fails.
inline constexpr ImageBit kMrxReleaseOnMainsFailure{6042, 0};

// Technical input t (1-32): the bits of its 18-byte record that say how it is fed.
RecordView TechInputRecord(int t);
namespace techinput {
inline constexpr BitField Radio{0, 6, 1};
inline constexpr BitField InUse{0, 7, 1};
inline constexpr BitField AnalogInput{2, 4, 1};
inline constexpr BitField TechnicalScale{2, 7, 1}; // clear: temperature scale
} // namespace techinput

} // namespace core

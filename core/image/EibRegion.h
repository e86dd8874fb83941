#pragma once
// The EIB/KNX gateway's region of the configuration image: which unit this
// configuration is and which remote units it supervises, the bus options,
// the 96 input variables, the 96 + 8 + 16 output variables, the fixed and
// shared link settings, the group bases and the SNMP filter ranges. Other
// pages read the input variables to know where a loop, a technical input
// or a probe is fed from.

#include "core/image/EibAddress.h"
#include "core/image/RecordView.h"

#include <cstddef>
#include <cstdint>

namespace core {

// ---- Unit, remote units, bus options.
inline constexpr std::uint16_t kUnitIndex = 35; // 0 central unit, 1-8 remote unit n
inline constexpr int kRemoteUnits = 8;
inline constexpr std::uint16_t kRemoteUnitSupervision = 36; // bit n - 1: remote unit n
inline constexpr ImageBit kEibAcknowledgeAll{6040, 2};
inline constexpr ImageBit kEibTreatRepeated{6040, 3};
inline constexpr ImageBit kEibDetectorSupervision{6137, 5};
inline constexpr std::uint16_t kEibPhysicalAddress = 11707;

// ---- Input variables n = 1-96: address, function, data type in three arrays.
inline constexpr int kEibInputVariables = 96;
inline constexpr std::size_t kEibInputAddresses = 10523; // 2 bytes each
inline constexpr std::size_t kEibInputFunctions = 10715;
inline constexpr std::size_t kEibInputDataTypes = 10811;

// EibInputFunctionCodes of the objects other pages look for.
constexpr int EibProbeCode(int zone) // zone 1-8, 9 the outdoor probe
{
    return 64 + zone;
}
constexpr int EibTechInputCode(int t)
{
    return 89 + t;
}
constexpr int EibLoopStateCode(int l)
{
    return 121 + l;
}
constexpr int EibLoopTamperCode(int l)
{
    return 153 + l;
}

// The EibDataTypes that say how a bound technical input's value arrives:
// one bit, or a temperature (any other type is a value on the technical
// scale).
inline constexpr int kEibBitType = 1;
inline constexpr int kEibTemperatureType = 6;

struct EibInputSlot {
    EibGroupAddress address;
    int function = 0; // EibInputFunctionCode, 0 none
    int dataType = 0; // EibDataType, 0 none
    bool operator==(const EibInputSlot&) const = default;
};
EibInputSlot ReadEibInput(int n);
// The three arrays written as they are; no mark is set (EibInputBinding does).
void WriteEibInput(int n, const EibInputSlot& slot);
// EibInputFunctionCode of input variable n.
int EibInputCode(int n);
// The InputFunctionCode of the object an EIB/KNX input function feeds
// (probes, technical inputs, loops and their tamper circuits, tariff
// contacts, distress); 0 for the others.
int InputFunctionOfEibCode(int code);

// ---- Output variables. Main-catalogue variables k = 1-96 (EibOutputRecord),
// text variables j = 1-8 (EibTextOutput), analogue variables j = 1-16 (an
// address alone); each with its function code.
enum class EibOutputKind : std::uint8_t { Domotic, Text, Analog };
inline constexpr int kEibDomoticOutputs = 96;
inline constexpr int kEibTextOutputs = 8;
inline constexpr int kEibAnalogOutputs = 16;
inline constexpr int kEibOutputVariables = kEibDomoticOutputs + kEibTextOutputs + kEibAnalogOutputs;
inline constexpr std::size_t kEibDomoticFunctions = 10919;
inline constexpr std::size_t kEibTextFunctions = 11023;
inline constexpr std::size_t kEibAnalogFunctions = 11031;
inline constexpr std::size_t kEibOutputRecords = 11047;
inline constexpr std::size_t kEibOutputRecordSize = 5;
inline constexpr std::size_t kEibTextRecords = 11527;
inline constexpr std::size_t kEibTextRecordSize = 17;
inline constexpr std::size_t kEibAnalogAddresses = 11663;

// Item x (0-119) of the list of output variables.
struct EibOutputSlot {
    EibOutputKind kind = EibOutputKind::Domotic;
    int n = 1; // within its kind
};
EibOutputSlot EibOutputSlotOf(int x);
std::uint8_t& EibOutputFunction(EibOutputSlot s);
// Bytes 0-1 of the variable: its group address.
std::uint8_t* EibOutputAddress(EibOutputSlot s);

// A freed variable: address 0/0/0 and function 0; a main-catalogue record
// also mode 2 and byte 3 = 0 (byte 4 stays); a text keeps its edge and text.
void DeleteEibOutput(EibOutputSlot s);

RecordView EibOutputRecord(int k);
namespace eibout {
inline constexpr BitField Mode{2, 0, 8}; // EibOutputMode
inline constexpr BitField Value1{3, 0, 8};
inline constexpr BitField Value2{4, 0, 8};
} // namespace eibout
// The mode a new configuration gives every output record: On, then Off.
inline constexpr std::uint8_t kEibDefaultOutputMode = 2;

RecordView EibTextOutput(int j);
namespace eibtext {
inline constexpr BitField Edge{2, 0, 8}; // 1: sent on the ON edge, 0: on the OFF edge
inline constexpr std::size_t kText = 3;
inline constexpr std::size_t kTextLength = 14;
} // namespace eibtext
// The text up to its zero byte, never past the record's last byte.
platform::AnsiString EibTextOf(int j);
// At most 14 characters, a zero byte after a shorter text; the bytes after
// that zero stay.
void WriteEibText(int j, const platform::AnsiString& text);

// ---- Link settings: a flag byte, then a group address.
enum class EibLink : std::uint8_t {
    ReceivedTwilight,
    ReceivedCurrent,
    ReceivedDate,
    ReceivedTime,
    SentTwilight,
    SentCurrent,
    SentDate,
    SentTime,
    SharedAccess, // bit 0 receive, bit 1 emit
    SharedRadio,
    SharedMode,
    ReceivedAccessCode,
    ReceivedAnemometer,
};
std::uint16_t EibLinkOffset(EibLink link);
bool EibLinkShared(EibLink link);
inline constexpr std::uint8_t kEibReceive = 0x01;
inline constexpr std::uint8_t kEibEmit = 0x02;
// The surveillance loops' address: no flag.
inline constexpr std::uint16_t kEibLoopStatesAddress = 11718;
// Non-zero: the anemometer is on the EIB/KNX bus.
inline constexpr std::uint16_t kEibAnemometerFlag = 11761;

// ---- Group bases: a flag byte, then an EibGroupBase.
enum class EibBase : std::uint8_t { ReadBack, Emission, StatusReturn };
std::uint16_t EibBaseOffset(EibBase base);

// ---- SNMP filter ranges f = 1-6, four bytes each.
inline constexpr int kEibFilterRanges = 6;
inline constexpr std::uint16_t kEibFilterRangeTable = 11737;
std::uint8_t* EibFilterRange(int f);

} // namespace core

/*
 * Maps the EIB/KNX region's numbered items to image offsets and reads or writes them. Each
 * accessor turns a 1-based item number into a pointer through Field, which throws
 * std::out_of_range for a number outside its table before ImageField checks the image end. Output
 * variables go through EibOutputSlot: callers map a list position with EibOutputSlotOf, then fetch
 * that kind's function byte or address.
 */
#include "core/image/EibRegion.h"

#include "core/image/Bits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core {

namespace {

// Item n of a table of `count` entries, each `size` bytes long, starting at `first`: n = 3 with
// size 2 gives first + 4. `what` only labels the exception.
std::uint8_t* Field(std::size_t first, std::size_t size, int count, int n, const char* what)
{
    if (n < 1 || n > count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(n));
    return ImageField(ImageAt{first + size * static_cast<std::size_t>(n - 1)}, size);
}

std::uint8_t* InputField(std::size_t first, std::size_t size, int n)
{
    return Field(first, size, kEibInputVariables, n, "EIB/KNX input variable");
}

// Offset of a link's flag byte and whether it is a shared link; rows follow EibLink order, and the
// static_assert below checks only their count.
struct LinkRow {
    std::uint16_t flag;
    bool shared;
};
constexpr LinkRow kLinks[] = {
    {10907, false},
    {10910, false},
    {10913, false},
    {10916, false},
    {11695, false},
    {11698, false},
    {11701, false},
    {11704, false},
    {11709, true},
    {11712, true},
    {11715, true},
    {11728, false},
    {kEibAnemometerFlag, false},
};
static_assert(std::size(kLinks) == std::size_t(EibLink::ReceivedAnemometer) + 1);

} // namespace

EibInputSlot ReadEibInput(int n)
{
    return {EibGroupAddress::Read(InputField(kEibInputAddresses, 2, n)), *InputField(kEibInputFunctions, 1, n),
            *InputField(kEibInputDataTypes, 1, n)};
}

void WriteEibInput(int n, const EibInputSlot& slot)
{
    slot.address.Write(InputField(kEibInputAddresses, 2, n));
    *InputField(kEibInputFunctions, 1, n) = static_cast<std::uint8_t>(slot.function);
    *InputField(kEibInputDataTypes, 1, n) = static_cast<std::uint8_t>(slot.dataType);
}

int EibInputCode(int n)
{
    return *InputField(kEibInputFunctions, 1, n);
}

// Each family of codes maps onto its own InputFunctionCode range: probe codes stay as they are,
// technical input 1 (code 90) becomes 33, and loop state 1 (code 122) becomes 1.
int InputFunctionOfEibCode(int code)
{
    if (code >= EibProbeCode(1) && code <= EibProbeCode(9))
        return code;
    if (code >= EibTechInputCode(1) && code <= EibTechInputCode(32))
        return code - EibTechInputCode(1) + 33;
    if (code >= EibLoopStateCode(1) && code <= EibLoopStateCode(32))
        return code - EibLoopStateCode(0);
    if (code >= EibLoopTamperCode(1) && code <= EibLoopTamperCode(32))
        return code - EibLoopTamperCode(0);
    if (code == 186 || code == 187)
        return code - 72; // tariff contacts 114, 115
    if (code == 188)
        return 116; // distress
    return 0;
}

// List position x splits by kind: 0-95 main catalogue, 96-103 text, 104-119 analogue; x = 100
// gives Text 5.
EibOutputSlot EibOutputSlotOf(int x)
{
    if (x < 0 || x >= kEibOutputVariables)
        throw std::out_of_range("EIB/KNX output item " + std::to_string(x));
    if (x < kEibDomoticOutputs)
        return {EibOutputKind::Domotic, x + 1};
    if (x < kEibDomoticOutputs + kEibTextOutputs)
        return {EibOutputKind::Text, x - kEibDomoticOutputs + 1};
    return {EibOutputKind::Analog, x - kEibDomoticOutputs - kEibTextOutputs + 1};
}

std::uint8_t& EibOutputFunction(EibOutputSlot s)
{
    switch (s.kind) {
    case EibOutputKind::Domotic: return *Field(kEibDomoticFunctions, 1, kEibDomoticOutputs, s.n, "EIB/KNX output");
    case EibOutputKind::Text: return *Field(kEibTextFunctions, 1, kEibTextOutputs, s.n, "EIB/KNX text output");
    case EibOutputKind::Analog: break;
    }
    return *Field(kEibAnalogFunctions, 1, kEibAnalogOutputs, s.n, "EIB/KNX analogue output");
}

std::uint8_t* EibOutputAddress(EibOutputSlot s)
{
    switch (s.kind) {
    // Main-catalogue and text records begin with their group address, so the record's first byte
    // serves as the address.
    case EibOutputKind::Domotic: return EibOutputRecord(s.n).Bytes();
    case EibOutputKind::Text: return EibTextOutput(s.n).Bytes();
    case EibOutputKind::Analog: break;
    }
    return Field(kEibAnalogAddresses, 2, kEibAnalogOutputs, s.n, "EIB/KNX analogue output");
}

void DeleteEibOutput(EibOutputSlot s)
{
    // Address and function are cleared for every kind; only main-catalogue records also get the
    // default mode and a zero Value1.
    EibGroupAddress{}.Write(EibOutputAddress(s));
    EibOutputFunction(s) = 0;
    if (s.kind != EibOutputKind::Domotic)
        return;
    const RecordView r = EibOutputRecord(s.n);
    r.Set(eibout::Mode, kEibDefaultOutputMode);
    r.Set(eibout::Value1, 0);
}

RecordView EibOutputRecord(int k)
{
    return TableRecord(kEibOutputRecords, kEibOutputRecordSize, kEibDomoticOutputs, k);
}

RecordView EibTextOutput(int j)
{
    return TableRecord(kEibTextRecords, kEibTextRecordSize, kEibTextOutputs, j);
}

platform::AnsiString EibTextOf(int j)
{
    const std::uint8_t* text = EibTextOutput(j).At(eibtext::kText);
    // Stops at the first zero or after 14 bytes, so a full-length text needs no terminator.
    const auto* end = std::find(text, text + eibtext::kTextLength, 0);
    return platform::AnsiString(reinterpret_cast<const char*>(text), static_cast<std::size_t>(end - text));
}

void WriteEibText(int j, const platform::AnsiString& text)
{
    std::uint8_t* field = EibTextOutput(j).At(eibtext::kText);
    const std::size_t n = std::min(text.size(), eibtext::kTextLength);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), n, field);
    if (n < eibtext::kTextLength)
        field[n] = 0;
}

std::uint16_t EibLinkOffset(EibLink link)
{
    return kLinks[std::size_t(link)].flag;
}

bool EibLinkShared(EibLink link)
{
    return kLinks[std::size_t(link)].shared;
}

// Group bases are two bytes apart from 11731: Emission is at 11733, StatusReturn at 11735.
std::uint16_t EibBaseOffset(EibBase base)
{
    return static_cast<std::uint16_t>(11731 + 2 * int(base));
}

std::uint8_t* EibFilterRange(int f)
{
    // Range f spans four bytes from the table start: f = 2 gives 11741.
    return Field(kEibFilterRangeTable, 4, kEibFilterRanges, f, "SNMP filter range");
}

} // namespace core

/*
 * Gives checked 1-based access to the image bytes that hold the function codes of the wired
 * inputs, radio weather channels and outputs, and to the technical-input records. Each byte
 * accessor goes through Slot, which throws std::out_of_range outside its range. Contact inputs
 * store codes from 74 up nine lower.
 */
#include "core/install/PhysicalIO.h"

#include "core/image/Bits.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr std::size_t kContactTable = kCentralInputs + kAnalogInputs;
constexpr std::size_t kRelayTable = 2723;
// Contact inputs hold codes from 74 up minus this.
constexpr int kContactShift = 9;
constexpr int kFirstShiftedCode = 74;

// Byte n (1 to count) of the table that starts at first; for example, analog input 3 is byte 2699.
std::uint8_t& Slot(std::size_t first, int count, int n, const char* what)
{
    if (n < 1 || n > count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(n));
    return *ImageField(ImageAt{first + static_cast<std::size_t>(n - 1)}, 1);
}

} // namespace

std::uint8_t& AnalogInputByte(int i)
{
    return Slot(kCentralInputs, kAnalogInputs, i, "analog input");
}

std::uint8_t& ContactInputByte(int i)
{
    return Slot(kContactTable, kContactInputs, i, "contact input");
}

int AnalogInputCode(int i)
{
    return AnalogInputByte(i);
}

void SetAnalogInputCode(int i, int code)
{
    AnalogInputByte(i) = static_cast<std::uint8_t>(code);
}

int ContactInputCode(int i)
{
    const int stored = ContactInputByte(i);
    // Stored bytes from 65 (74 - 9) up are read back shifted, so 65 gives 74 while 64 stays 64.
    return stored >= kFirstShiftedCode - kContactShift ? stored + kContactShift : stored;
}

void SetContactInputCode(int i, int code)
{
    ContactInputByte(i) = static_cast<std::uint8_t>(code >= kFirstShiftedCode ? code - kContactShift : code);
}

std::uint8_t& OregonChannel(int n)
{
    return Slot(kOregonChannels, kOregonChannelCount, n, "weather-sensor channel");
}

std::uint8_t& DirectOutput(int i)
{
    return Slot(kOutputTable, kDirectOutputs, i, "direct output");
}

std::uint8_t& RelayOutput(int b, int r)
{
    if (r < 0 || r >= kRelaysPerBlock)
        throw std::out_of_range("relay " + std::to_string(r));
    // Relay r of block b is byte 2723 + 4(b - 1) + r, so block 2 relay 1 is at 2728; a b outside
    // 1-8 fails Slot's check.
    return Slot(kRelayTable + static_cast<std::size_t>(r), kRelayBlocks * kRelaysPerBlock,
                kRelaysPerBlock * (b - 1) + 1, "relay block");
}

void ClearOutputTable()
{
    // The 8 direct outputs at 2715-2722, then the 32 relays from 2723.
    std::memset(ImageField(ImageAt{kOutputTable}, kOutputTableSize), 0, kOutputTableSize);
}

RecordView TechInputRecord(int t)
{
    return TableRecord(kTechInputRecords, kTechInputRecordSize, kTechInputCount, t);
}

} // namespace core

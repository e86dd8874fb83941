#pragma once
// The addresses of the EIB/KNX bus as the configuration image keeps them:
// three-level group addresses (main/middle/sub in two bytes), the
// controller's physical address (area.line.device), the group bases whose
// sub groups the controller implies (main and middle in one byte) and the
// ranges of group addresses open to SNMP managers.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

inline constexpr int kEibMainMax = 31;
inline constexpr int kEibMiddleMax = 7;
inline constexpr int kEibSubMax = 255;
inline constexpr int kEibAreaMax = 15;
inline constexpr int kEibLineMax = 15;
inline constexpr int kEibDeviceMax = 255;

// Byte 0 of a group address, or a group base: values beyond 5 and 3 bits
// lose their high bits.
std::uint8_t PackGroupAddressHigh(int main, int middle);
// Byte 0 of a physical address: values beyond 4 bits lose their high bits.
std::uint8_t PackPhysicalAddressHigh(int area, int line);

// main x 8 + middle, then sub; 0/0/0 marks a free slot.
struct EibGroupAddress {
    int main = 0;
    int middle = 0;
    int sub = 0;

    static EibGroupAddress Read(const std::uint8_t* p);
    void Write(std::uint8_t* p) const;
    bool IsNone() const { return main == 0 && middle == 0 && sub == 0; }
    // The address as one 16-bit big-endian number, for comparisons.
    unsigned Number() const { return unsigned(PackGroupAddressHigh(main, middle)) << 8 | unsigned(sub & 0xFF); }
    // "main/middle/sub".
    platform::AnsiString Text() const;
    bool operator==(const EibGroupAddress&) const = default;
};

// area x 16 + line, then device.
struct EibPhysicalAddress {
    int area = 0;
    int line = 0;
    int device = 0;

    static EibPhysicalAddress Read(const std::uint8_t* p);
    void Write(std::uint8_t* p) const;
    bool operator==(const EibPhysicalAddress&) const = default;
};

// A family of addresses main/middle/x in one byte.
struct EibGroupBase {
    int main = 0;
    int middle = 0;

    static EibGroupBase Read(std::uint8_t b) { return {b >> 3, b & 7}; }
    std::uint8_t Byte() const { return PackGroupAddressHigh(main, middle); }
};

// Lower and upper address, four bytes. Storing one side keeps the upper
// bound at or above the lower one: a lower bound raised past the upper one
// drags it along, an upper bound lowered below the lower one is put back to
// it. True when the upper bound was so replaced by the lower one.
bool StoreRangeSide(std::uint8_t* range, bool upper, const EibGroupAddress& a);

} // namespace core

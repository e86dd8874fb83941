/*
 * Packs and unpacks EIB/KNX bus addresses as two image bytes: the high byte combines the upper
 * levels, and the low byte holds the last level whole. StoreRangeSide writes one side of a
 * four-byte range, then compares both sides as big-endian numbers.
 */
#include "core/image/EibAddress.h"

#include <cstring>
#include <string>

namespace core {

std::uint8_t PackGroupAddressHigh(int main, int middle)
{
    // Example: 3/5 gives 3 x 8 + 5 = 29; a main of 33 wraps to 1.
    return static_cast<std::uint8_t>((unsigned(main) % 32u) * 8u + unsigned(middle) % 8u);
}

std::uint8_t PackPhysicalAddressHigh(int area, int line)
{
    return static_cast<std::uint8_t>((unsigned(area) % 16u) * 16u + unsigned(line) % 16u);
}

EibGroupAddress EibGroupAddress::Read(const std::uint8_t* p)
{
    return {p[0] >> 3, p[0] & 7, p[1]};
}

void EibGroupAddress::Write(std::uint8_t* p) const
{
    p[0] = PackGroupAddressHigh(main, middle);
    p[1] = static_cast<std::uint8_t>(sub);
}

platform::AnsiString EibGroupAddress::Text() const
{
    return std::to_string(main) + "/" + std::to_string(middle) + "/" + std::to_string(sub);
}

EibPhysicalAddress EibPhysicalAddress::Read(const std::uint8_t* p)
{
    return {p[0] >> 4, p[0] & 15, p[1]};
}

void EibPhysicalAddress::Write(std::uint8_t* p) const
{
    p[0] = PackPhysicalAddressHigh(area, line);
    p[1] = static_cast<std::uint8_t>(device);
}

bool StoreRangeSide(std::uint8_t* range, bool upper, const EibGroupAddress& a)
{
    a.Write(range + (upper ? 2 : 0));
    // Both bounds are read back after the write, so a raised lower side and a lowered upper side
    // end in the same comparison and the same copy of the lower bytes.
    const unsigned lower = unsigned(range[0]) << 8 | range[1];
    const unsigned high = unsigned(range[2]) << 8 | range[3];
    if (high >= lower)
        return false;
    std::memcpy(range + 2, range, 2);
    return true;
}

} // namespace core

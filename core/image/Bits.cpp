/*
 * Addresses single bits in multi-byte image fields, where bit 0 is the low bit of the last byte.
 * TestBit, SetBit and ClearBit take 0-based bits and do nothing, or report false, outside the
 * field. WriteBit takes 1-based items. ImageField checks a field's bounds before handing out a
 * pointer to it.
 */
#include "core/image/Bits.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

// Byte index and mask of bit n in a field of `bytes` bytes; false when n lies
// outside the field.
bool Locate(std::size_t bytes, unsigned n, std::size_t& index, std::uint8_t& mask)
{
    if (n >= bytes * 8)
        return false;
    // The last byte holds the lowest bits. In a 2-byte field, n = 9 gives index 0 with mask 0x02,
    // and n = 0 gives index 1 with mask 0x01.
    index = bytes - 1 - n / 8;
    mask = static_cast<std::uint8_t>(1u << (n % 8));
    return true;
}

} // namespace

bool TestBit(const std::uint8_t* p, std::size_t bytes, unsigned n)
{
    std::size_t index;
    std::uint8_t mask;
    return Locate(bytes, n, index, mask) && (p[index] & mask) != 0;
}

void SetBit(std::uint8_t* p, std::size_t bytes, unsigned n)
{
    std::size_t index;
    std::uint8_t mask;
    if (Locate(bytes, n, index, mask))
        p[index] |= mask;
}

void ClearBit(std::uint8_t* p, std::size_t bytes, unsigned n)
{
    std::size_t index;
    std::uint8_t mask;
    if (Locate(bytes, n, index, mask))
        p[index] &= static_cast<std::uint8_t>(~mask);
}

void WriteBit(std::uint8_t* p, std::size_t bytes, unsigned k, bool flag)
{
    // Item k is bit k - 1, so item 0 writes nothing.
    if (k == 0)
        return; // items count from 1
    if (flag)
        SetBit(p, bytes, k - 1);
    else
        ClearBit(p, bytes, k - 1);
}

std::uint8_t* ImageField(ImageAt at, std::size_t bytes)
{
    // The offset is checked before the subtraction, so it cannot underflow. A field that ends
    // exactly at the end of the image is accepted.
    if (at.offset > kImageSize || bytes > kImageSize - at.offset)
        throw std::out_of_range("image field at " + std::to_string(at.offset) + " of " + std::to_string(bytes) +
                                " bytes runs past the image");
    return &ConfigurationImage[at.offset];
}

} // namespace core

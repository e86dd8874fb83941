/*
 * Implements the field and bit helpers over raw record bytes and locates table records by their
 * 1-based index.
 */
#include "core/image/RecordView.h"

#include "core/image/Bits.h"

#include <stdexcept>
#include <string>

namespace core {

unsigned ReadField(const std::uint8_t* p, BitField f)
{
    return static_cast<unsigned>((p[f.byte] & f.Mask()) >> f.shift);
}

void WriteField(std::uint8_t* p, BitField f, unsigned value)
{
    const std::uint8_t mask = f.Mask();
    // A field of width 3 at shift 2 has mask 0x1C, so value 9 becomes 0x24 & 0x1C = 0x04 and 1 is
    // stored.
    p[f.byte] = static_cast<std::uint8_t>((p[f.byte] & ~mask) | ((value << f.shift) & mask));
}

bool TestImageBit(ImageBit b)
{
    return TestBit8(ImageAt{b.offset}, b.bit);
}

void WriteImageBit(ImageBit b, bool on)
{
    WriteBit8(ImageAt{b.offset}, b.bit + 1u, on);
}

RecordView TableRecord(std::size_t first, std::size_t size, int count, int n)
{
    if (n < 1 || n > count)
        throw std::out_of_range("record " + std::to_string(n) + " of a table of " + std::to_string(count));
    // Record 3 of the 8-byte loop table at 1944 starts at 1960.
    return RecordView(ImageField(ImageAt{first + size * static_cast<std::size_t>(n - 1)}, size));
}

} // namespace core

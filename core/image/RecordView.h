#pragma once
// Named bit fields of the configuration image's fixed records. A record is
// seen in place through a RecordView; its fields are BitFields (byte within
// the record, lowest bit, width), so that an editor reads and writes
// "the loop's group" rather than a byte and a shift. Writing a field keeps
// every other bit of its byte.

#include "core/image/ConfigurationImage.h"

#include <cstddef>
#include <cstdint>

namespace core {

struct BitField {
    std::uint8_t byte;  // within the record
    std::uint8_t shift; // lowest bit
    std::uint8_t width; // 1-8 bits, all in one byte
    constexpr std::uint8_t Mask() const { return static_cast<std::uint8_t>(((1u << width) - 1u) << shift); }
};

// Reads and writes a field of a record at p.
unsigned ReadField(const std::uint8_t* p, BitField f);
// Stores value (cut to the field's width) and keeps the byte's other bits.
void WriteField(std::uint8_t* p, BitField f, unsigned value);

class RecordView {
public:
    explicit RecordView(std::uint8_t* p) : p_(p) {}
    unsigned Get(BitField f) const { return ReadField(p_, f); }
    void Set(BitField f, unsigned value) const { WriteField(p_, f, value); }
    bool Test(BitField f) const { return Get(f) != 0; }
    void Write(BitField f, bool on) const { Set(f, on ? 1u : 0u); }
    // The first byte of a multi-byte field (masks) at `byte` of the record.
    std::uint8_t* At(std::size_t byte) const { return p_ + byte; }
    std::uint8_t* Bytes() const { return p_; }

private:
    std::uint8_t* p_;
};

// One bit of one image byte.
struct ImageBit {
    std::uint16_t offset;
    std::uint8_t bit;
};
bool TestImageBit(ImageBit b);
void WriteImageBit(ImageBit b, bool on);

// Record n (1-based) of a table of `count` records of `size` bytes from
// `first`; n outside 1..count throws std::out_of_range (a wrong constant in a
// form, found by its tests).
RecordView TableRecord(std::size_t first, std::size_t size, int count, int n);

} // namespace core

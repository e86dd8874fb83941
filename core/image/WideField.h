#pragma once
// A value wider than a byte kept in two fields of a record: its upper bits in
// one field (the low bits of a flags byte, as the 10-bit thresholds keep
// them) and its lower eight bits in a byte of their own.

#include "core/image/RecordView.h"

namespace core {

struct WideField {
    BitField high; // bits 8 and up
    BitField low;  // bits 0-7
    constexpr unsigned Max() const { return (1u << (high.width + 8u)) - 1u; }
};

inline unsigned ReadWide(const RecordView& r, WideField f)
{
    return r.Get(f.high) << 8 | r.Get(f.low);
}

// Stores value cut to the field's width; the other bits of both bytes stay.
inline void WriteWide(const RecordView& r, WideField f, unsigned value)
{
    r.Set(f.high, value >> 8);
    r.Set(f.low, value & 0xFFu);
}

} // namespace core

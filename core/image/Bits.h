#pragma once
// Bit fields of the configuration image. Every field is an ItemBitmap: a
// big-endian map of 1, 2, 3, 4 or 6 bytes in which bit n (counted from 0)
// is bit (n mod 8) of byte (length - 1 - n div 8). Item 1 is therefore the
// lowest bit of the last byte, and the last byte holds items 1-8.
//
// These are the only place where a form turns an item number into a byte and
// a mask: every operation takes a pointer to the first byte of the field and
// a bit index. Test/Set/Clear count bits from 0 (n); Write counts items from
// 1 (k), as the check-box handlers do. An index outside the field's width
// reads as 0 and writes nothing, so a stray index can never reach a
// neighbouring field.

#include "core/image/ConfigurationImage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

namespace core {

// Width-generic forms; `bytes` is the field length (1, 2, 3, 4 or 6).
bool TestBit(const std::uint8_t* p, std::size_t bytes, unsigned n);
void SetBit(std::uint8_t* p, std::size_t bytes, unsigned n);
void ClearBit(std::uint8_t* p, std::size_t bytes, unsigned n);
// Item k (1-based): set when flag is true, else cleared.
void WriteBit(std::uint8_t* p, std::size_t bytes, unsigned k, bool flag);

// Test bit n; true when it is 1.
inline bool TestBit8(const std::uint8_t* p, unsigned n)
{
    return TestBit(p, 1, n);
}
inline bool TestBit16(const std::uint8_t* p, unsigned n)
{
    return TestBit(p, 2, n);
}
inline bool TestBit24(const std::uint8_t* p, unsigned n)
{
    return TestBit(p, 3, n);
}
inline bool TestBit32(const std::uint8_t* p, unsigned n)
{
    return TestBit(p, 4, n);
}
inline bool TestBit48(const std::uint8_t* p, unsigned n)
{
    return TestBit(p, 6, n);
}

// Set bit n.
inline void SetBit8(std::uint8_t* p, unsigned n)
{
    SetBit(p, 1, n);
}
inline void SetBit16(std::uint8_t* p, unsigned n)
{
    SetBit(p, 2, n);
}
inline void SetBit24(std::uint8_t* p, unsigned n)
{
    SetBit(p, 3, n);
}
inline void SetBit32(std::uint8_t* p, unsigned n)
{
    SetBit(p, 4, n);
}
inline void SetBit48(std::uint8_t* p, unsigned n)
{
    SetBit(p, 6, n);
}

// Clear bit n.
inline void ClearBit8(std::uint8_t* p, unsigned n)
{
    ClearBit(p, 1, n);
}
inline void ClearBit16(std::uint8_t* p, unsigned n)
{
    ClearBit(p, 2, n);
}
inline void ClearBit24(std::uint8_t* p, unsigned n)
{
    ClearBit(p, 3, n);
}
inline void ClearBit32(std::uint8_t* p, unsigned n)
{
    ClearBit(p, 4, n);
}
inline void ClearBit48(std::uint8_t* p, unsigned n)
{
    ClearBit(p, 6, n);
}

// Write item k (1-based): set when flag is true, else clear.
inline void WriteBit8(std::uint8_t* p, unsigned k, bool flag)
{
    WriteBit(p, 1, k, flag);
}
inline void WriteBit16(std::uint8_t* p, unsigned k, bool flag)
{
    WriteBit(p, 2, k, flag);
}
inline void WriteBit24(std::uint8_t* p, unsigned k, bool flag)
{
    WriteBit(p, 3, k, flag);
}
inline void WriteBit32(std::uint8_t* p, unsigned k, bool flag)
{
    WriteBit(p, 4, k, flag);
}
inline void WriteBit48(std::uint8_t* p, unsigned k, bool flag)
{
    WriteBit(p, 6, k, flag);
}

// The same operations addressed by image offset: TestBit16(ImageAt{2200}, 9).
// An offset whose field would run past the image's end throws
// std::out_of_range (a wrong constant in a form, found by its tests).
struct ImageAt {
    std::size_t offset;
};

// Pointer to the first byte of a field of `bytes` bytes at `at`, checked
// against the image's end.
std::uint8_t* ImageField(ImageAt at, std::size_t bytes);

inline bool TestBit8(ImageAt at, unsigned n)
{
    return TestBit8(ImageField(at, 1), n);
}
inline bool TestBit16(ImageAt at, unsigned n)
{
    return TestBit16(ImageField(at, 2), n);
}
inline bool TestBit24(ImageAt at, unsigned n)
{
    return TestBit24(ImageField(at, 3), n);
}
inline bool TestBit32(ImageAt at, unsigned n)
{
    return TestBit32(ImageField(at, 4), n);
}
inline bool TestBit48(ImageAt at, unsigned n)
{
    return TestBit48(ImageField(at, 6), n);
}
inline void SetBit8(ImageAt at, unsigned n)
{
    SetBit8(ImageField(at, 1), n);
}
inline void SetBit16(ImageAt at, unsigned n)
{
    SetBit16(ImageField(at, 2), n);
}
inline void SetBit24(ImageAt at, unsigned n)
{
    SetBit24(ImageField(at, 3), n);
}
inline void SetBit32(ImageAt at, unsigned n)
{
    SetBit32(ImageField(at, 4), n);
}
inline void SetBit48(ImageAt at, unsigned n)
{
    SetBit48(ImageField(at, 6), n);
}
inline void ClearBit8(ImageAt at, unsigned n)
{
    ClearBit8(ImageField(at, 1), n);
}
inline void ClearBit16(ImageAt at, unsigned n)
{
    ClearBit16(ImageField(at, 2), n);
}
inline void ClearBit24(ImageAt at, unsigned n)
{
    ClearBit24(ImageField(at, 3), n);
}
inline void ClearBit32(ImageAt at, unsigned n)
{
    ClearBit32(ImageField(at, 4), n);
}
inline void ClearBit48(ImageAt at, unsigned n)
{
    ClearBit48(ImageField(at, 6), n);
}
inline void WriteBit8(ImageAt at, unsigned k, bool flag)
{
    WriteBit8(ImageField(at, 1), k, flag);
}
inline void WriteBit16(ImageAt at, unsigned k, bool flag)
{
    WriteBit16(ImageField(at, 2), k, flag);
}
inline void WriteBit24(ImageAt at, unsigned k, bool flag)
{
    WriteBit24(ImageField(at, 3), k, flag);
}
inline void WriteBit32(ImageAt at, unsigned k, bool flag)
{
    WriteBit32(ImageField(at, 4), k, flag);
}
inline void WriteBit48(ImageAt at, unsigned k, bool flag)
{
    WriteBit48(ImageField(at, 6), k, flag);
}

// Showing a field on a row of check boxes: box i gets bit i, for as many
// boxes as the row holds (at most the field's width). The boxes may be given
// as objects or as pointers; null pointers are skipped. Their click handlers
// run as usual, so callers raise their loading guard first. Nothing reads a
// row back: each box's click handler writes its own item with WriteBit*.
template <typename Box>
concept CheckBoxLike = requires(Box& box) { box.SetChecked(true); };

namespace detail {
template <typename Entry>
void ShowOne(Entry& entry, bool checked)
{
    if constexpr (std::is_pointer_v<std::remove_cvref_t<Entry>>) {
        static_assert(CheckBoxLike<std::remove_pointer_t<std::remove_cvref_t<Entry>>>,
                      "a check box needs SetChecked(bool)");
        if (entry != nullptr)
            entry->SetChecked(checked);
    } else {
        static_assert(CheckBoxLike<std::remove_reference_t<Entry>>, "a check box needs SetChecked(bool)");
        entry.SetChecked(checked);
    }
}

template <std::size_t Bytes, typename Boxes>
void ShowBits(const std::uint8_t* p, Boxes&& boxes)
{
    const std::size_t count = std::min<std::size_t>(std::size(boxes), Bytes * 8);
    for (std::size_t i = 0; i < count; ++i)
        ShowOne(boxes[i], TestBit(p, Bytes, static_cast<unsigned>(i)));
}
} // namespace detail

template <typename Boxes>
void ShowBits8(const std::uint8_t* p, Boxes&& boxes)
{
    detail::ShowBits<1>(p, boxes);
}
template <typename Boxes>
void ShowBits16(const std::uint8_t* p, Boxes&& boxes)
{
    detail::ShowBits<2>(p, boxes);
}
template <typename Boxes>
void ShowBits24(const std::uint8_t* p, Boxes&& boxes)
{
    detail::ShowBits<3>(p, boxes);
}
template <typename Boxes>
void ShowBits32(const std::uint8_t* p, Boxes&& boxes)
{
    detail::ShowBits<4>(p, boxes);
}
template <typename Boxes>
void ShowBits48(const std::uint8_t* p, Boxes&& boxes)
{
    detail::ShowBits<6>(p, boxes);
}

} // namespace core

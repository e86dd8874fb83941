/*
 * Stores each enumeration value as one bit of a 64-bit word, so membership, union (+), difference
 * (-), intersection (*) and subset (<=) are single bitwise operations, and two sets compare equal
 * when they hold the same values.
 */
#pragma once
// A set of enumeration values (at most 64), as the framework's sets:
//   TAnchors a{akLeft, akTop};  a << akRight;  if (a.Contains(akTop)) ...

#include <cstdint>
#include <initializer_list>

namespace platform {

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values)
    {
        for (E e : values)
            bits_ |= Bit(e);
    }
    // Rebuilds a set from a word such as Bits() returns; the binary operators use it to wrap their
    // bitwise results.
    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    constexpr std::uint64_t Bits() const { return bits_; }

    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet& operator<<(E e)
    {
        bits_ |= Bit(e);
        return *this;
    }
    constexpr TSet& operator>>(E e)
    {
        bits_ &= ~Bit(e);
        return *this;
    }
    constexpr TSet& Include(E e) { return *this << e; }
    constexpr TSet& Exclude(E e) { return *this >> e; }

    constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
    constexpr TSet& operator+=(TSet o)
    {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr TSet& operator-=(TSet o)
    {
        bits_ &= ~o.bits_;
        return *this;
    }
    constexpr TSet& operator*=(TSet o)
    {
        bits_ &= o.bits_;
        return *this;
    }
    constexpr bool operator==(const TSet& o) const = default;
    // a <= b: a is a subset of b.
    constexpr bool operator<=(TSet o) const { return (bits_ & ~o.bits_) == 0; }

private:
    // Value e maps to bit number e, so {0, 2} gives 0b101. Every value must lie in 0..63 for the
    // shift to stay within the word.
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t(1) << static_cast<unsigned>(e); }
    std::uint64_t bits_ = 0;
};

} // namespace platform

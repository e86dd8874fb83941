#pragma once
// The small value encodings shared by the image, the forms and the link.

#include "core/image/Bits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace core {

// A 5-digit code in 3 bytes: digit 1 in the low nibble of byte 0 (its high
// nibble stays 0), digits 2-3 in the high and low nibbles of byte 1, digits
// 4-5 in those of byte 2. Three zero bytes mean "no code".
struct AccessCode {
    static constexpr std::size_t kSize = 3;
    std::array<std::uint8_t, kSize> bytes{};

    static AccessCode Read(const std::uint8_t* p)
    {
        AccessCode code;
        std::memcpy(code.bytes.data(), p, kSize);
        return code;
    }
    void Write(std::uint8_t* p) const { std::memcpy(p, bytes.data(), kSize); }

    // Packs five digit values (0-9) in digit order.
    static constexpr AccessCode FromDigits(const std::array<std::uint8_t, 5>& d)
    {
        AccessCode code;
        code.bytes[0] = static_cast<std::uint8_t>(d[0] & 0x0F);
        code.bytes[1] = static_cast<std::uint8_t>((d[1] & 0x0F) << 4 | (d[2] & 0x0F));
        code.bytes[2] = static_cast<std::uint8_t>((d[3] & 0x0F) << 4 | (d[4] & 0x0F));
        return code;
    }
    // Digit i (1-5) as stored, not checked against 0-9.
    constexpr std::uint8_t Digit(int i) const
    {
        switch (i) {
        case 1: return bytes[0] & 0x0F;
        case 2: return bytes[1] >> 4;
        case 3: return bytes[1] & 0x0F;
        case 4: return bytes[2] >> 4;
        case 5: return bytes[2] & 0x0F;
        default: return 0;
        }
    }
    constexpr bool IsNone() const { return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0; }
    friend constexpr bool operator==(const AccessCode&, const AccessCode&) = default;
};

// A telephone number: 16 nibbles in 8 bytes, high nibble first. Nibbles 0-9
// are digits, kPause "+" a 2 s pause, kWaitTone "-" a wait for a second dial
// tone, kBlank a blank. Stored right-aligned: the blanks stand in front.
struct PhoneNumber {
    static constexpr std::size_t kSize = 8;
    static constexpr std::size_t kDigits = 16;
    static constexpr std::uint8_t kWaitTone = 0xD;
    static constexpr std::uint8_t kPause = 0xE;
    static constexpr std::uint8_t kBlank = 0xF;
    std::array<std::uint8_t, kSize> bytes{};

    static PhoneNumber Read(const std::uint8_t* p)
    {
        PhoneNumber number;
        std::memcpy(number.bytes.data(), p, kSize);
        return number;
    }
    void Write(std::uint8_t* p) const { std::memcpy(p, bytes.data(), kSize); }

    // Nibble i (0-15), high nibble of byte 0 first.
    constexpr std::uint8_t Nibble(std::size_t i) const
    {
        const std::uint8_t b = bytes[(i / 2) % kSize];
        return (i % 2 == 0) ? static_cast<std::uint8_t>(b >> 4) : static_cast<std::uint8_t>(b & 0x0F);
    }
    friend constexpr bool operator==(const PhoneNumber&, const PhoneNumber&) = default;
};

// A 10-bit temperature: (value - 354) / 10 degrees Celsius, so 354 is 0,0 °C
// and 504 is 15,0 °C. Where a field stores it split, its owner reassembles it.
struct TemperatureCode {
    static constexpr std::uint16_t kZeroCelsius = 354;
    std::uint16_t value = kZeroCelsius;

    constexpr TemperatureCode() = default;
    constexpr TemperatureCode(std::uint16_t v) : value(v) {} // implicit: fields are read as numbers
    // Temperature in tenths of a degree Celsius.
    constexpr int Tenths() const { return static_cast<int>(value) - kZeroCelsius; }
    friend constexpr bool operator==(const TemperatureCode&, const TemperatureCode&) = default;
};

// A view of an ItemBitmap field of Bytes bytes (1, 2, 3, 4 or 6) in place.
template <std::size_t Bytes>
class ItemBitmap {
    static_assert(Bytes == 1 || Bytes == 2 || Bytes == 3 || Bytes == 4 || Bytes == 6);

public:
    static constexpr std::size_t kBytes = Bytes;
    static constexpr unsigned kItems = Bytes * 8;

    explicit ItemBitmap(std::uint8_t* first) : p_(first) {}
    explicit ItemBitmap(ImageAt at) : p_(ImageField(at, Bytes)) {}

    std::uint8_t* data() const { return p_; }
    bool Test(unsigned n) const { return TestBit(p_, Bytes, n); }
    void Set(unsigned n) const { SetBit(p_, Bytes, n); }
    void Clear(unsigned n) const { ClearBit(p_, Bytes, n); }
    // Item k counts from 1.
    bool Item(unsigned k) const { return k != 0 && Test(k - 1); }
    void Write(unsigned k, bool flag) const { WriteBit(p_, Bytes, k, flag); }

private:
    std::uint8_t* p_;
};

// An ItemBitmap completed by one bank bit in a neighbouring byte: bank 0
// holds items 1 to kItems, bank 1 items kItems + 1 to 2 x kItems. Where the
// bank bit lives is up to the record that holds the map.
template <std::size_t Bytes>
class BankedBitmap {
public:
    static constexpr unsigned kItems = Bytes * 8;

    BankedBitmap(std::uint8_t* map, std::uint8_t* bankByte, unsigned bankBit)
        : map_(map), bankByte_(bankByte), bankBit_(bankBit)
    {
    }

    ItemBitmap<Bytes> Map() const { return map_; }
    int Bank() const { return TestBit8(bankByte_, bankBit_) ? 1 : 0; }
    void SetBank(int bank) const { WriteBit8(bankByte_, bankBit_ + 1, bank != 0); }
    // Number (1 to 2 x kItems) of item k (1 to kItems) of the map in its bank.
    unsigned Number(unsigned k) const { return k + static_cast<unsigned>(Bank()) * kItems; }
    // True when the map's bank holds `number` and its bit is set.
    bool Contains(unsigned number) const
    {
        if (number == 0 || number > 2 * kItems)
            return false;
        const unsigned bank = (number - 1) / kItems;
        return static_cast<int>(bank) == Bank() && map_.Item(number - bank * kItems);
    }

private:
    ItemBitmap<Bytes> map_;
    std::uint8_t* bankByte_;
    unsigned bankBit_;
};

// Universal outputs 1-24 or 25-48.
using OutputActionMask = BankedBitmap<3>;
// Access-control users 1-48 or 49-96.
using UserBitmap = BankedBitmap<6>;

} // namespace core

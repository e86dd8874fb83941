#pragma once
// What a main-catalogue EIB/KNX output variable sends on the ON and OFF
// edges of its object, kept as a mode byte and two value bytes of its
// record, and the conversion aids that show a raw value as a percentage, a
// temperature or a speed (the KNX 2-byte floating-point format).

#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <optional>

namespace core {

// "Implicite": a command on both edges; "Personnalisé sur ON" / "sur OFF":
// one edge only.
enum class EibEdgeMode : std::uint8_t { Implicit, OnEdge, OffEdge };

// The command of one edge. None: the edge sends nothing.
enum class EibCommandKind : std::uint8_t { None, On, Off, OnForced, OffForced, Bits8, Bits16 };

struct EibCommand {
    EibEdgeMode mode = EibEdgeMode::Implicit;
    EibCommandKind on = EibCommandKind::On;
    EibCommandKind off = EibCommandKind::Off;
    unsigned a = 0; // value of the ON edge
    unsigned b = 0; // value of the OFF edge
    bool operator==(const EibCommand&) const = default;
};

struct EibCommandBytes {
    std::uint8_t mode = 2;
    std::uint8_t value1 = 1;
    std::uint8_t value2 = 0;
    bool operator==(const EibCommandBytes&) const = default;
};

// The record's bytes for a command; nothing when the mode table has no row
// for it (the record then keeps what it holds). Values are cut to 8 or 16 bits.
std::optional<EibCommandBytes> EncodeEibCommand(const EibCommand& c);
// The command a record holds; nothing for a mode outside the table or a
// command value above 3.
std::optional<EibCommand> DecodeEibCommand(const EibCommandBytes& b);

// p x 100 / 255 rounded to one decimal, with the given separator: 128 gives "50,2".
platform::AnsiString FormatPercent8(unsigned p, char separator);
// p as a KNX 2-byte float (sign, 4-bit exponent, 11-bit mantissa; a negative
// value's magnitude is 2048 - mantissa) with two decimals: 0x1FFF gives
// "163,76", 38912 gives "-163,84".
platform::AnsiString FormatKnxFloat16(unsigned p, char separator);

// The temperature scale's range, and its position folded onto the two
// stretches that exponent 3 gives (0 to 163,76 and -163,84 to -0,08): a
// position between them goes to the far end of the stretch it left.
inline constexpr unsigned kKnxTemperatureMin = 6144;
inline constexpr unsigned kKnxTemperatureMax = 40959;
unsigned FoldKnxTemperature(unsigned p);

} // namespace core

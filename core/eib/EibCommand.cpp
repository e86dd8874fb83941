/*
 * Converts what a main-catalogue output variable sends on its edges to and from the record's mode
 * byte and two value bytes, and formats raw values for display. EncodeEibCommand gives each
 * implicit pair its own fixed mode byte (2, 18, 34 or 62); a single-edge command gets mode 0 on ON
 * or 1 on OFF, plus 4 for an 8-bit value or plus 8 for a 16-bit value. DecodeEibCommand reads the
 * same table back. FormatPercent8 and FormatKnxFloat16 turn their input into a signed count of
 * tenths or hundredths, and Hundredths turns that count into text.
 */
#include "core/eib/EibCommand.h"

#include <algorithm>
#include <string>

namespace core {

namespace {

using K = EibCommandKind;
using M = EibEdgeMode;

// Byte-3 values of the four plain commands of a personalised edge.
std::optional<std::uint8_t> CommandValue(K k)
{
    switch (k) {
    case K::Off: return 0;
    case K::On: return 1;
    case K::OffForced: return 2;
    case K::OnForced: return 3;
    default: return std::nullopt;
    }
}

// CommandOf is the inverse of CommandValue: bytes 0-3 map back in the same order. Any byte from 4
// up gives nothing, so a personalised edge whose command byte is above 3 does not decode.
std::optional<K> CommandOf(std::uint8_t v)
{
    static constexpr K kCommands[] = {K::Off, K::On, K::OffForced, K::OnForced};
    if (v < std::size(kCommands))
        return kCommands[v];
    return std::nullopt;
}

// Clamps instead of wrapping: 300 gives 255, not 44.
std::uint8_t Byte(unsigned v)
{
    return static_cast<std::uint8_t>(std::min(v, 255u));
}

// One edge personalised: the mode of its plain commands, its 8-bit and its
// 16-bit values (the OFF edge's are the ON edge's plus one).
std::optional<EibCommandBytes> Personalised(K k, unsigned v, std::uint8_t base)
{
    // A plain command is stored with the edge's base as the mode and the command in value1.
    // OffForced on the OFF edge gives {1, 2, 0}.
    if (const auto c = CommandValue(k))
        return EibCommandBytes{base, *c, 0};
    // 8-bit values use mode 4 on ON and 5 on OFF, with the value in value2, which matches decode
    // cases 4 and 5.
    if (k == K::Bits8)
        return EibCommandBytes{static_cast<std::uint8_t>(base + 4), 0, Byte(v)};
    if (k == K::Bits16) {
        // The value is clamped to 16 bits, with the high byte in value1 and the low byte in
        // value2. 1000 on the ON edge gives {8, 3, 232}.
        const unsigned w = std::min(v, 65535u);
        return EibCommandBytes{static_cast<std::uint8_t>(base + 8), static_cast<std::uint8_t>(w >> 8),
                               static_cast<std::uint8_t>(w & 0xFF)};
    }
    // None, or any other kind on a personalised edge, has no bytes.
    return std::nullopt;
}

platform::AnsiString Hundredths(long long v, int decimals, char separator)
{
    // v in units of 10^-decimals, already rounded.
    const bool negative = v < 0;
    // The sign is split off so that a value whose whole part is zero keeps it: -5 with one decimal
    // gives "-0,5".
    const long long m = negative ? -v : v;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The remainder is left-padded to `decimals` digits: 7 with two decimals gives "07", so the
    // text is "0,07".
    std::string fraction = std::to_string(m % scale);
    fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(m / scale) + separator + fraction;
}

} // namespace

std::optional<EibCommandBytes> EncodeEibCommand(const EibCommand& c)
{
    switch (c.mode) {
    case M::Implicit:
        // Only these four on/off pairs have a row. An 8-bit value on ON goes in value1 and one on
        // OFF goes in value2. Any other pair, such as OnForced with Off, gives nothing.
        if (c.on == K::On && c.off == K::Off)
            return EibCommandBytes{2, 1, 0};
        if (c.on == K::Bits8 && c.off == K::Off)
            return EibCommandBytes{18, Byte(c.a), 0};
        if (c.off == K::Bits8 && c.on == K::On)
            return EibCommandBytes{34, 1, Byte(c.b)};
        if (c.on == K::Bits8 && c.off == K::Bits8)
            return EibCommandBytes{62, Byte(c.a), Byte(c.b)};
        return std::nullopt;
    // A personalised edge reads only its own kind and value: OnEdge uses on and a, OffEdge uses
    // off and b.
    case M::OnEdge: return Personalised(c.on, c.a, 0);
    case M::OffEdge: return Personalised(c.off, c.b, 1);
    }
    return std::nullopt;
}

std::optional<EibCommand> DecodeEibCommand(const EibCommandBytes& b)
{
    switch (b.mode) {
    // Implicit modes ignore value bytes that carry nothing, so {2, 7, 9} decodes like {2, 1, 0},
    // with both values 0.
    case 2: return EibCommand{M::Implicit, K::On, K::Off, 0, 0};
    case 18: return EibCommand{M::Implicit, K::Bits8, K::Off, b.value1, 0};
    case 34: return EibCommand{M::Implicit, K::On, K::Bits8, 0, b.value2};
    case 62: return EibCommand{M::Implicit, K::Bits8, K::Bits8, b.value1, b.value2};
    case 0:
    case 1: {
        // Modes 0 and 1 hold a plain command in value1. The other edge decodes as None.
        const auto k = CommandOf(b.value1);
        if (!k)
            return std::nullopt;
        return b.mode == 0 ? EibCommand{M::OnEdge, *k, K::None, 0, 0} : EibCommand{M::OffEdge, K::None, *k, 0, 0};
    }
    case 4: return EibCommand{M::OnEdge, K::Bits8, K::None, b.value2, 0};
    case 5: return EibCommand{M::OffEdge, K::None, K::Bits8, 0, b.value2};
    // The 16-bit value is rebuilt high byte first: {8, 3, 232} gives 1000.
    case 8: return EibCommand{M::OnEdge, K::Bits16, K::None, unsigned(b.value1) * 256u + b.value2, 0};
    case 9: return EibCommand{M::OffEdge, K::None, K::Bits16, 0, unsigned(b.value1) * 256u + b.value2};
    default: return std::nullopt;
    }
}

// (p*2000 + 255) / 510 equals p*1000/255 plus one half, floored. 128 gives 502, shown as "50,2";
// 255 gives 1000, shown as "100,0".
platform::AnsiString FormatPercent8(unsigned p, char separator)
{
    // Tenths of a percent, rounded half up (p x 1000 / 255 never falls on a half).
    const long long tenths = (static_cast<long long>(p) * 2000 + 255) / 510;
    return Hundredths(tenths, 1, separator);
}

platform::AnsiString FormatKnxFloat16(unsigned p, char separator)
{
    // Only the low 16 bits count: bit 15 is the sign, bits 11-14 the exponent, bits 0-10 the
    // mantissa.
    const unsigned w = p & 0xFFFFu;
    const bool negative = (w & 0x8000u) != 0;
    const unsigned exponent = (w >> 11) & 0x0Fu;
    const unsigned mantissa = w & 0x07FFu;
    // 0x9800 has mantissa 0, so its magnitude is 2048; shifted by exponent 3 that is 16384
    // hundredths, "-163,84". 0x1FFF gives 2047 << 3 = 16376, "163,76".
    const long long magnitude = negative ? 2048 - mantissa : mantissa;
    const long long hundredths = magnitude << exponent;
    return Hundredths(negative ? -hundredths : hundredths, 2, separator);
}

unsigned FoldKnxTemperature(unsigned p)
{
    constexpr unsigned kPositiveEnd = 8191;  // 163,76
    constexpr unsigned kNegativeEnd = 38912; // -163,84
    constexpr unsigned kMiddle = 15364;
    // Positions 8192-15364 go to 38912 and 15365-38911 go to 8191. Any other position, such as
    // 5000 or 40000, is returned unchanged.
    if (p > kPositiveEnd && p <= kMiddle)
        return kNegativeEnd;
    if (p > kMiddle && p < kNegativeEnd)
        return kPositiveEnd;
    return p;
}

} // namespace core

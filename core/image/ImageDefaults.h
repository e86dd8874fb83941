#pragma once
// Factory defaults of the configuration image. They are written into a
// zeroed image: at start-up (the image starts at zero) and by New (which
// zeroes it first). Only the bytes listed in the defaults table are written;
// every other byte keeps the zero it had.

#include "core/image/ConfigurationImage.h"
#include "core/image/ValueTypes.h"

#include <array>
#include <cstdint>

namespace core {

// The controller's SNMP agent answers to two default communities until the
// installer changes them. They are kept letter by letter and written into
// their fields one character at a time; the zero behind each comes from the
// zeroed image.
struct DefaultCommunity {
    std::uint16_t offset;
    std::uint8_t length;
    std::array<char, 7> letters;
};
inline constexpr std::array<DefaultCommunity, 2> kDefaultSnmpCommunities{{
    {44, 6, {'v', 'x', 'r', 'e', 'a', 'd'}},      // read community
    {54, 7, {'v', 'x', 'w', 'r', 'i', 't', 'e'}}, // read-write community
}};

// Access-control users 1-8 start with a code each: the five digits u, u + 1,
// ... u + 4 (mod 10) of their number u, so user 1 has 12345 and user 8 89012.
inline constexpr std::uint16_t kDefaultUserCodes = 6144;
inline constexpr int kDefaultUserCodeCount = 8;
AccessCode DefaultUserAccessCode(int user);

// The controller's default DNS resolver (Quad9), first octet first.
inline constexpr std::uint16_t kDefaultDnsOffset = 9999;
inline constexpr std::array<std::uint8_t, 4> kDefaultDnsResolver{9, 9, 9, 9};

// Writes the factory defaults into `image`, which the caller has zeroed.
void SetImageDefaults(std::uint8_t (&image)[kImageSize]);
// The same on the program's image.
void SetImageDefaults();

} // namespace core

#pragma once
// What each universal output drives, one byte per output: the picture every
// screen shows for it and whether it is one half of a motorised shutter.
// 0 on/off, 1 lighting, 2 a shutter driven through X10 or EIB/KNX by this
// one output, 3 + 2(p - 1) and 4 + 2(p - 1) the up and down halves of
// shutter pair p (1-16). Nothing enforces pairs: several outputs may hold a
// value and a half may have no partner; every reader finds partners by one
// rule (ShutterPartner) and decides what an unpaired half means.

#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr std::size_t kOutputKindBase = 3584; // kind of output n (1-48) at + n
inline constexpr unsigned kOnOffKind = 0;
inline constexpr unsigned kLightingKind = 1;
inline constexpr unsigned kSingleShutterKind = 2;
inline constexpr unsigned kFirstShutterHalf = 3;
inline constexpr int kShutterPairs = 16;
inline constexpr unsigned kOutputKindCount = 35; // the entries of the kind list, 0-34

// Output n's (1-48) kind in an image.
unsigned OutputKind(const std::uint8_t* image, int n);

constexpr bool IsShutterHalf(unsigned kind)
{
    return kind >= kFirstShutterHalf;
}
constexpr bool IsUpHalf(unsigned kind)
{
    return IsShutterHalf(kind) && kind % 2 == 1;
}

// The partner of output n when its kind is a shutter half: the
// lowest-numbered output holding the other half's value (k + 1 for an up
// half k, k - 1 for a down half); 0 when none does or n is no half.
int ShutterPartner(const std::uint8_t* image, int n);

// The list entry of a kind 0-34: "On/Off", "Eclairage", "Persienne X10 /
// KNX", "Persienne 1 haut", "Persienne 1 bas", ... "Persienne 16 bas".
platform::AnsiString OutputKindEntry(unsigned kind);
// The picture the outputs page shows for a kind chosen.
const char* OutputKindPicture(unsigned kind);

} // namespace core

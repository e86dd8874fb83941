/*
 * Reads output kinds from a given image and turns a kind into its list entry and its picture.
 */
#include "core/install/UniversalOutputKind.h"

#include "core/install/UniversalOutputTimer.h"

#include <string>

namespace core {

unsigned OutputKind(const std::uint8_t* image, int n)
{
    // Outside 1-48 the kind reads as on/off; output n's byte sits at 3584 + n, so output 1 is at
    // 3585.
    if (n < 1 || n > kUniversalOutputCount)
        return kOnOffKind;
    return image[kOutputKindBase + static_cast<std::size_t>(n)];
}

int ShutterPartner(const std::uint8_t* image, int n)
{
    const unsigned kind = OutputKind(image, n);
    if (!IsShutterHalf(kind))
        return 0;
    // Up halves are odd: kind 5 (pair 2, up) looks for kind 6.
    const unsigned other = IsUpHalf(kind) ? kind + 1 : kind - 1;
    for (int m = 1; m <= kUniversalOutputCount; ++m)
        if (OutputKind(image, m) == other)
            return m;
    return 0;
}

platform::AnsiString OutputKindEntry(unsigned kind)
{
    switch (kind) {
    case kOnOffKind: return "On/Off";
    case kLightingKind: return "Eclairage";
    case kSingleShutterKind: return "Persienne X10 / KNX";
    default: break;
    }
    // For kind 6, (6 - 3) / 2 + 1 gives pair 2, and since 6 is even the entry is "Persienne 2
    // bas".
    const unsigned pair = (kind - kFirstShutterHalf) / 2 + 1;
    return "Persienne " + std::to_string(pair) + (IsUpHalf(kind) ? " haut" : " bas");
}

const char* OutputKindPicture(unsigned kind)
{
    switch (kind) {
    case kOnOffKind: return "IMG_OFF";
    case kLightingKind: return "IMG_LAMPE_ON";
    // The single-shutter kind 2 is not an up half, so it gets the OFF picture.
    default: return IsUpHalf(kind) ? "IMG_PERSIENNE_ON" : "IMG_PERSIENNE_OFF";
    }
}

} // namespace core

#pragma once
// Bits of the configuration image that the controller reserves: they are
// cleared in the image itself before every transmission, and stay cleared.

#include "core/image/ConfigurationImage.h"

#include <cstdint>

namespace core {

// One run of like bytes: count bytes at first, first + stride, ..., each
// and-ed with keep.
struct ReservedBitsRun {
    std::uint16_t first;
    std::uint16_t stride;
    std::uint16_t count;
    std::uint8_t keep;
};

// Clears the reserved bits of an image of kImageSize bytes.
void ClearReservedBits(std::uint8_t (&image)[kImageSize]);

} // namespace core

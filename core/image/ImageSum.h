#pragma once
// Unsaved changes: at the last New, Open or save the image's byte sum is kept,
// and with it a copy of the image. The sum alone misses a change that keeps
// it (two bytes exchanged, a 16-bit value 0x0100 turned into 0x0001), and such
// a change would then be lost without a question at the end, so the image is
// compared byte by byte with the copy.

#include <cstdint>

namespace core {

// Reference sum of the image. 14335 x 255 fits, so it never wraps.
extern std::uint32_t ImageSum;

// Takes the reference sum of the image now, and the copy it is compared with.
void StoreImageSum();
// The image's byte sum now, without storing it.
std::uint32_t ComputeImageSum();
// Whether the image differs from the one stored by the last StoreImageSum.
bool ImageChangedSinceStored();

} // namespace core

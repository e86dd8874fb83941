#pragma once
// Unsaved changes are found by the byte sum of the image alone: the sum taken
// at the last New, Open or save is kept, and a fresh sum that differs from it
// means the image changed. A change that keeps the sum is not seen.

#include <cstdint>

namespace core {

// Reference sum of the image. 14335 x 255 fits, so it never wraps.
extern std::uint32_t ImageSum;

// Takes the reference sum of the image now.
void StoreImageSum();
// The image's byte sum now, without storing it.
std::uint32_t ComputeImageSum();

} // namespace core

#pragma once
// The controller's whole configuration: one fixed-layout block, one instance
// for the whole run. The names copy lies directly behind it, because the last
// transfer block carries one byte past the image.

#include <cstddef>
#include <cstdint>

namespace core {

constexpr std::size_t kImageSize = 14335;
constexpr std::size_t kNameSize = 13;
constexpr std::size_t kNameCount = 132;
constexpr std::size_t kDisplayNamesSize = kNameSize * kNameCount; // 1716

struct ImageMemory {
    std::uint8_t image[kImageSize];
    std::uint8_t displayNames[kDisplayNamesSize];
};
static_assert(sizeof(ImageMemory) == kImageSize + kDisplayNamesSize);

extern ImageMemory g_imageMemory;

// ConfigurationImage[offset] and DisplayNames[offset] read as in the layout tables.
inline std::uint8_t (&ConfigurationImage)[kImageSize] = g_imageMemory.image;
inline std::uint8_t (&DisplayNames)[kDisplayNamesSize] = g_imageMemory.displayNames;

} // namespace core

#include "core/image/ImageSum.h"

#include "core/image/ConfigurationImage.h"

#include <cstring>

namespace core {

std::uint32_t ImageSum = 0;

namespace {
// The image as StoreImageSum last saw it; zero like the image at start.
std::uint8_t storedImage[kImageSize] = {};
} // namespace

std::uint32_t ComputeImageSum()
{
    std::uint32_t sum = 0;
    for (std::uint8_t b : ConfigurationImage)
        sum += b;
    return sum;
}

void StoreImageSum()
{
    ImageSum = ComputeImageSum();
    std::memcpy(storedImage, ConfigurationImage, kImageSize);
}

bool ImageChangedSinceStored()
{
    return std::memcmp(storedImage, ConfigurationImage, kImageSize) != 0;
}

} // namespace core

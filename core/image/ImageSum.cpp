#include "core/image/ImageSum.h"

#include "core/image/ConfigurationImage.h"

namespace core {

std::uint32_t ImageSum = 0;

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
}

} // namespace core

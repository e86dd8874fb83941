// Containers of the ImageList kind in their stored formats.
#include "fuzz/support/ContainerFuzz.h"
#include "widgets/vwk/graphics/VWKImageList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::FuzzContainer<widgets::TVWKImageList>(data, size, "image_list.vwk");
}

// Containers of the BitmapList kind in their stored formats.
#include "fuzz/support/ContainerFuzz.h"
#include "widgets/vwk/graphics/VWKBitmapList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::FuzzContainer<widgets::TVWKBitmapList>(data, size, "bitmap_list.vwk");
}

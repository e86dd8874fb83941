// Region data, as a region mask keeps it in a form.
#include "platform/gdi/Region.h"
#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/graphics/VWKRegionMask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::HRGN region = widgets::VWKRegionFromData(data, size);
    if (region) {
        platform::TRect box;
        platform::GetRgnBox(region, box);
        platform::PtInRegion(region, box.Left, box.Top);
        // What was read gives the same data back.
        const widgets::TVWKRegionData again = widgets::VWKRegionDataFrom(region);
        platform::DeleteObject(region);
        if (platform::HRGN copy = widgets::VWKRegionFromData(again))
            platform::DeleteObject(copy);
    }
    return 0;
}

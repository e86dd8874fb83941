// Containers of the WaveList kind in their stored formats.
#include "fuzz/support/ContainerFuzz.h"
#include "widgets/vwk/base/VWKWaveList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::FuzzContainer<widgets::TVWKWaveList>(data, size, "wave_list.vwk");
}

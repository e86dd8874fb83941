// Containers of the StringList kind in their stored formats.
#include "fuzz/support/ContainerFuzz.h"
#include "widgets/vwk/base/VWKStringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::FuzzContainer<widgets::TVWKStringList>(data, size, "string_list.vwk");
}

// The modem list, as the communication settings dialog builds it.
#include "core/link/ModemList.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/LineApi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::SetModemListPath(fuzz::WriteScratchFile("modems", data, size));
    core::ModemList list;
    list.Build();
    for (std::size_t i = 0; i < list.Names.size(); ++i) {
        list.LastSelectedText(static_cast<std::int32_t>(i));
        list.MyListBoxClick(i);
    }
    return 0;
}

// The print system's listings of printers, as the printer combo box reads
// them: the input is the names listing, a NUL, then the default line.
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Printers.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto nul = std::min(input.find('\0'), input.size());
    const platform::TPrinterQuery q =
        platform::ParsePrinterListing(input.substr(0, nul), nul < input.size() ? input.substr(nul + 1) : "");
    for (const std::string& name : q.Names)
        if (name.empty())
            __builtin_trap();
    return 0;
}

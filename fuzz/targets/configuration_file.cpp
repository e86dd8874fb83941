// Configuration files ("*.zrk") through Open.
#include "core/files/ConfigurationFile.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input goes whole to a scratch file and is opened by path, and only a successful open is
    // followed by ConfigurationChanged.
    const core::FileOutcome outcome = core::OpenConfiguration(fuzz::WriteScratchFile("fuzz.zrk", data, size));
    if (outcome.ok)
        core::ConfigurationChanged();
    return 0;
}

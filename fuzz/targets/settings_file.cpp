// "soft.log", the settings record read at start-up, and the connection
// choices taken from it.
#include "core/files/SettingsFile.h"
#include "core/link/ConnectionEngine.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const core::SettingsStartup startup = core::OpenSettingsFile(fuzz::WriteScratchFile("soft.log", data, size));
    if (startup.read) {
        core::HintPauseMs();
        core::HintHidePauseMs();
        (void)core::ConnectionParameters::FromSettings();
    }
    core::CloseSettingsFile();
    return 0;
}

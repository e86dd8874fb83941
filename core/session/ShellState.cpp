/*
 * Holds the shell's shared globals at their start values. ResetShellState restores the form code,
 * photo screen and help topic, but leaves DisplayMode and the camera flags as they are.
 */
#include "core/session/ShellState.h"

namespace core {

std::uint8_t OpenInstallFormCode = 0;
std::int32_t CurrentPhotoScreen = -1;
std::int32_t DisplayMode = 0;
std::array<std::int32_t, kCameraChannels> CameraHttpOk{1, 1, 1, 1, 1, 1, 1};
const char* HelpTopicId = "";

void SetAllCameraHttpOk(std::int32_t value)
{
    CameraHttpOk.fill(value);
}

void ResetShellState()
{
    OpenInstallFormCode = 0;
    CurrentPhotoScreen = -1;
    HelpTopicId = "";
}

} // namespace core

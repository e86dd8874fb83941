/*
 * Manages the settings file for the whole run. OpenSettingsFile zeroes SoftwareSettings, opens the
 * locked file, reads it into a scratch record, fills in defaults and writes the record back.
 * RewriteSettingsFile and CloseSettingsFile work through SettingsFileHandle, which stays -1 until
 * a read succeeds. OpenSettingsFile comes first.
 */
#include "core/files/SettingsFile.h"

#include "platform/sys/LockedFile.h"

#include <cstring>

namespace core {

int SettingsFileHandle = -1;

namespace {

std::uint8_t* RecordBytes()
{
    // Treating the struct as raw bytes is valid because the header asserts there is no padding and
    // that integers are little-endian.
    return reinterpret_cast<std::uint8_t*>(&SoftwareSettings);
}

const platform::AnsiString& WelcomeText(bool read)
{
    static const platform::AnsiString ok =
        platform::Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, lecture fichier de paramètrage logiciel correcte");
    static const platform::AnsiString failed =
        platform::Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, défaut de lecture fichier de paramètrage logiciel");
    return read ? ok : failed;
}

} // namespace

SettingsStartup OpenSettingsFile(const std::string& path)
{
    // Any file already open is closed and the settings cleared, so a failed reopen leaves no stale
    // handle or values.
    CloseSettingsFile();
    std::memset(&SoftwareSettings, 0, sizeof SoftwareSettings);

    const int fd = platform::OpenLockedFile(path);
    if (fd < 0)
        return {false, WelcomeText(false)};

    // Read into a scratch record, so that a failing read leaves the settings zero.
    SoftwareSettingsRecord loaded{};
    // On a failed read the descriptor is closed, so the handle stays -1 and the settings stay
    // zero.
    if (platform::ReadFileAt(fd, 0, reinterpret_cast<std::uint8_t*>(&loaded), sizeof loaded) < 0) {
        platform::CloseLockedFile(fd);
        return {false, WelcomeText(false)};
    }
    // The handle is kept only after a successful read.
    SettingsFileHandle = fd;
    SoftwareSettings = loaded;
    // Defaults apply only to zero fields: a HintDelay of 0 becomes 1, so HintPauseMs gives 1000.
    if (SoftwareSettings.HintDelay == 0)
        SoftwareSettings.HintDelay = 1;
    if (SoftwareSettings.HintDuration == 0)
        SoftwareSettings.HintDuration = 20;
    if (SoftwareSettings.SerialPort == 0)
        SoftwareSettings.SerialPort = 1;
    // The defaults are written straight back. The result is ignored, so startup still reports the
    // file as read.
    RewriteSettingsFile();
    return {true, WelcomeText(true)};
}

bool RewriteSettingsFile()
{
    return platform::WriteFileAt(SettingsFileHandle, 0, RecordBytes(), sizeof SoftwareSettings);
}

int HintPauseMs()
{
    // Seconds to milliseconds: a HintDuration of 20 gives 20000.
    return SoftwareSettings.HintDelay * 1000;
}

int HintHidePauseMs()
{
    return SoftwareSettings.HintDuration * 1000;
}

void CloseSettingsFile()
{
    // The handle is reset so that later rewrites see no open file.
    platform::CloseLockedFile(SettingsFileHandle);
    SettingsFileHandle = -1;
}

} // namespace core

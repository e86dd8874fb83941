#pragma once
// "soft.log": the settings record, opened at start-up in the current folder,
// locked and kept open for the whole run, rewritten in place by the settings
// dialogs and the connection dialog.

#include "core/files/SoftwareSettings.h"
#include "platform/sys/Cp1252.h"

#include <string>

namespace core {

inline constexpr const char* kSettingsFileName = "soft.log";

// Descriptor of the open settings file; -1 when it could not be opened.
extern int SettingsFileHandle;

struct SettingsStartup {
    bool read = false;               // the file was opened and read
    platform::AnsiString statusText; // welcome text for the message panel
};

// Start-up: opens (creating when missing) and locks the file, reads up to 280
// bytes into SoftwareSettings (a shorter file leaves the rest zero), gives the
// zero fields their defaults (hint delay 1 s, hint duration 20 s, serial port
// 1) and writes the record back whole at the start of the file. When the file
// cannot be opened, SoftwareSettings stays all zero and no default applies.
SettingsStartup OpenSettingsFile(const std::string& path = kSettingsFileName);

// Writes the 280 bytes of SoftwareSettings at the start of the open file.
// False, with nothing changed, when no file is open or the write fails.
bool RewriteSettingsFile();

// Tooltip timing of the current settings, in milliseconds, for the
// application to apply after a successful read.
int HintPauseMs();
int HintHidePauseMs();

// Closes the settings file (the program keeps it open until it ends).
void CloseSettingsFile();

} // namespace core

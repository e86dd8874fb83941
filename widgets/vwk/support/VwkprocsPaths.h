#pragma once
// The program's folders and path texts. On this system the folder
// separator is "/"; registry key paths keep their backslashes.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

enum class TVWKPathPrefix : std::uint8_t { ppWindows, ppSystem, ppProgram, ppFixed };
using enum TVWKPathPrefix;

// Full path of the program file.
AnsiString VWKProgramFile();
// Folder of the program file, with its trailing separator.
AnsiString VWKAppPath();
// File name without folder and extension ("/" and "\" both end a folder).
AnsiString VWKExtractFileName(const AnsiString& Path);
// "SOFTWARE\" and the program file's name without extension.
AnsiString VWKAppIniName();
// The folders that stand in for the Windows and system directories: the
// user's configuration folder (XDG_CONFIG_HOME, else ~/.config) and /etc.
AnsiString VWKWindowsDirectory();
AnsiString VWKSystemDirectory();
// The folder of Prefix with (WithSlash) or without its trailing separator;
// empty for ppFixed.
AnsiString VWKCreatePathPrefix(TVWKPathPrefix Prefix, bool WithSlash);
// Path shortened for display by replacing leading folders with "...\"
// (".../" for paths written with "/").
AnsiString VWKShrunkFileName(const AnsiString& Path, int MaxLength);

} // namespace widgets

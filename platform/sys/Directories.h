#pragma once
// The current directory, which the file dialogs change and which files named
// without a folder follow, and the start directory, the current directory
// when the program started. Paths here are program text (CP1252), converted
// to the system's UTF-8 at this edge.

#include "platform/sys/Cp1252.h"

namespace platform {

AnsiString GetCurrentDir();
// False when the folder cannot be entered (the current one stays).
bool SetCurrentDir(const AnsiString& dir);

// Notes the current directory as the start directory (the program does it
// first thing); StartDirectory notes it on first use otherwise.
void RecordStartDirectory();
AnsiString StartDirectory();

// The running program's file (absolute path); empty when it cannot be read.
AnsiString ProgramFile();

// Path texts ("/" separates folders).
AnsiString ExtractFilePath(const AnsiString& path); // folder with its trailing "/"
AnsiString ExtractFileDir(const AnsiString& path);  // folder without it ("/" for the root)
AnsiString ExtractFileName(const AnsiString& path);
AnsiString ExtractFileExt(const AnsiString& path); // from the last "." of the name, or empty
// An absolute path: relative ones are taken from the current directory;
// "." and ".." parts are resolved in the text.
AnsiString ExpandFileName(const AnsiString& path);
bool FileExists(const AnsiString& path); // a file that is not a folder
bool DirectoryExists(const AnsiString& path);

} // namespace platform

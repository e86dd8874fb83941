#pragma once
// Text inside the program is single-byte Windows-1252, as the controller and
// the stored files have it. It is converted only at the edges (drawing,
// clipboard, file names, Qt dialogs, UTF-8 source literals).

#include <string>
#include <string_view>

namespace platform {

// A CP1252 byte string (one byte per character).
using AnsiString = std::string;

// UTF-8 to CP1252; characters that CP1252 lacks become '?'. Malformed UTF-8
// bytes are taken as CP1252 bytes themselves.
AnsiString Utf8ToAnsi(std::string_view utf8);

// CP1252 to UTF-8; the five unassigned bytes map to U+FFFD.
std::string AnsiToUtf8(std::string_view ansi);

// One CP1252 byte to its Unicode code point (0xFFFD when unassigned).
char32_t AnsiToUnicode(unsigned char c);

// One Unicode code point to its CP1252 byte; false when CP1252 lacks it.
bool UnicodeToAnsi(char32_t cp, unsigned char& out);

} // namespace platform

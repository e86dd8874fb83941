#pragma once
// The OEM code page 850 (Western European DOS) beside CP1252: an edit that
// converts its text to OEM takes it there and back, so that what an OEM
// program would lose is lost before it is stored.

#include "platform/sys/Cp1252.h"

namespace platform {

// One CP850 byte to its Unicode code point. Bytes below 0x80 are ASCII.
char32_t OemToUnicode(unsigned char c);
// One Unicode code point to its CP850 byte; false when CP850 lacks it.
bool UnicodeToOem(char32_t cp, unsigned char& out);

// CP1252 to CP850 and back; characters that the other page lacks become '?'.
std::string AnsiToOem(std::string_view ansi);
AnsiString OemToAnsi(std::string_view oem);

// The text as it comes back from a trip through CP850: what CP850 lacks
// (the typographic quotes, the euro sign, Š, Œ, ...) becomes '?'.
AnsiString AnsiOemRoundTrip(std::string_view ansi);

} // namespace platform

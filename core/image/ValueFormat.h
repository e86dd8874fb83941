#pragma once
// Display texts of image values and the parsers that turn edited texts back
// into field values. Texts are CP1252. Nothing here validates: the edits that
// feed the parsers only admit the expected characters, and the formatters
// show whatever a field holds. A text shorter than what a parser reads is
// taken as if padded with blanks, the way a masked edit shows unfilled
// positions.

#include "core/image/ValueTypes.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

using platform::AnsiString;

// Quarter seconds counted from 0: (a + 1) x 25 hundredths, "0,25 s", "1,0 s".
AnsiString FormatQuarterSeconds(std::uint16_t a);
// Seconds as minutes and seconds: 75 gives 1'  15".
AnsiString FormatMinutesSeconds(std::uint16_t seconds);
// Minutes since midnight: 0 gives 0H00, 1439 gives 23H59.
AnsiString FormatHourMinute(std::uint16_t minutes);
// Two upper-case hexadecimal digits.
AnsiString FormatHexByte(std::uint8_t b);
// The five digits of a code; a nibble above 9 shows as the character after '9'.
AnsiString FormatCode5(const AccessCode& code);
// Sixteen characters, one per nibble: '.' blank, '+' pause, '-' wait tone.
AnsiString FormatPhoneNumber(const PhoneNumber& number);
// Tenths of a metre per second as km/h with one decimal: "3,6 km/h".
AnsiString FormatSpeedKmh(std::uint16_t tenthsMs);
// A 0-1023 reading as a percentage with one decimal: "100,0 %".
AnsiString FormatPercent1023(std::uint16_t a);
// Signed degrees with one decimal and " °": "+0,0 °", "-5,4 °".
AnsiString FormatTemperature(TemperatureCode v);
// x truncated toward zero, with 0 or 2 decimals and a point: "2.50".
// The fraction is truncated from the single-precision value, not rounded.
AnsiString FormatFixed(float x, int decimals);
// A blank or "-", then |x| truncated toward zero with `decimals` decimals
// after a comma, cut, not rounded: 2.0625 gives " 2,06", -0.25 "-0,25".
AnsiString FormatDecimalComma(float x, int decimals);

// Two hexadecimal characters ("0"-"9", "A"-"F") to a byte.
std::uint8_t ParseHexByte(std::string_view text);
// The first five characters of a code edit; a blank counts as 0.
AccessCode ParseCode5(std::string_view text);
// Whether a code edit holds a code as typed: its five places all digits,
// or none (no code). One to four digits are no code a keypad takes.
bool IsWholeCode5(std::string_view text);
// The first sixteen characters of a telephone-number edit, right-aligned.
PhoneNumber ParsePhoneNumber(std::string_view text);
// The first three characters as a decimal number, a blank counting as 0.
int ParseDecimal3(std::string_view text);
// The number that the digits of a text make, blanks and other characters
// skipped ("7" and two blanks is 7, "1 2" is 12), bounded to 255: an IPv4
// octet as typed. No digit gives 0.
std::uint8_t ParseOctet(std::string_view text);
// A two-place system number as two decimal nibbles, tens high, from the
// digits typed: "42" gives 0x42, "07", "7 " and " 7" give 0x07. No nibble
// is ever above 9.
std::uint8_t ParseSystemNumber(std::string_view text);
// A whole text as a signed decimal number bounded to 0-65535 ("70000" gives
// 65535, "-5" gives 0); nothing when it is not a decimal number (empty text,
// letters, blanks).
std::optional<std::uint16_t> ParsePort(std::string_view text);
// Whether ParsePort reads a port in the text.
bool IsPortText(std::string_view text);
// The decimal text of 0-255 zero-padded to three digits: "5" gives "005".
AnsiString PadDecimal3(std::string_view decimal);
// The decimal text of 0-65535 zero-padded to five digits: "80" gives "00080".
AnsiString PadDecimal5(std::string_view decimal);

} // namespace core

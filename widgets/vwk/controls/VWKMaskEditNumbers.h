#pragma once
// Whole and decimal numbers written in a number base from 2 to 36, as the
// masked edit reads and writes them: the digits 0 to 9, then the letters A
// to Z. Also the translation of the framework's edit-mask notation into the
// masked edit's mask language.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

// A number base of the masked edit.
using TVWKNumberBase = int;
inline constexpr TVWKNumberBase kVWKMinBase = 2;
inline constexpr TVWKNumberBase kVWKMaxBase = 36;

// The digits of every base, in order.
inline constexpr char kVWKDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The place of C in the digit sequence (upper-cased first when Upper), or
// -1 when it is not there.
int VWKDigitValue(char C, bool Upper);
// Whether C, upper-cased, is among the first Base characters of the digits.
bool VWKIsBaseDigit(char C, TVWKNumberBase Base);

// X to the integer power N by repeated multiplication; the reciprocal for a
// negative N.
double VWKIntPower(double X, int N);

// The text read as a whole number in Base. Base 10 is the framework's
// 64-bit conversion; any other base reads digit by digit from the last
// character (a character outside the digits counts 0) until the rest is
// empty or a lone "-", which negates the result. EConvertError when the
// text is no number in base 10 or its value does not fit in 64 bits.
std::int64_t VWKGetDecimalValue(TVWKNumberBase Base, const AnsiString& Text);
// The text read as a decimal number in Base, with the framework's decimal
// separator; "-" and "" read as 0. Errors as VWKGetDecimalValue.
double VWKGetDecimalFloatValue(TVWKNumberBase Base, const AnsiString& Text);
// The digits of Value in Base with a leading "-" for a negative value.
AnsiString VWKGetBaseString(TVWKNumberBase Base, std::int64_t Value);
// The text without the framework's thousand separators.
AnsiString VWKClearTS(const AnsiString& Text);

// The framework's edit-mask notation in the masked edit's mask language;
// ";" ends the mask.
AnsiString convertVCLMask2VWKMask(const AnsiString& Mask);

} // namespace widgets

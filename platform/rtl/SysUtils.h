#pragma once
// Text and number conversions of the framework, on CP1252 text, with the
// program's French format settings (decimal comma, dd/mm/yyyy dates).

#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <type_traits>

namespace platform {

// printf-style formatting into an AnsiString. The framework's Format
// placeholders the program uses (%d, %s, %x, %.5d, %u) have the same
// meaning here; pass AnsiStrings through .c_str().
template <class... Args>
AnsiString Format(const char* fmt, Args... args)
{
    static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args> || std::is_enum_v<Args>)&&...),
                  "Format takes numbers and C strings: pass AnsiStrings as .c_str()");
    if constexpr (sizeof...(Args) == 0) {
        return fmt;
    } else {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        int n = std::snprintf(nullptr, 0, fmt, args...);
        if (n <= 0)
            return AnsiString();
        AnsiString s(static_cast<size_t>(n), '\0');
        std::snprintf(s.data(), s.size() + 1, fmt, args...);
#pragma GCC diagnostic pop
        return s;
    }
}

struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '\xA0';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    AnsiString ShortDateFormat = "dd/MM/yyyy";
    AnsiString LongDateFormat = "dddd d MMMM yyyy";
    AnsiString ShortTimeFormat = "HH:mm";
    AnsiString LongTimeFormat = "HH:mm:ss";
    AnsiString TimeAMString;
    AnsiString TimePMString;
    AnsiString CurrencyString = "\x80"; // euro sign
    int CurrencyFormat = 3;             // "1 € " style: amount, space, symbol
    int NegCurrFormat = 8;
    int CurrencyDecimals = 2;
    AnsiString ShortMonthNames[12];
    AnsiString LongMonthNames[12];
    AnsiString ShortDayNames[7]; // Sunday first
    AnsiString LongDayNames[7];

    static TFormatSettings French();
};

// The process-wide settings; French at start-up. Tests may change and
// restore them.
TFormatSettings& FormatSettings();

AnsiString IntToStr(std::int64_t v);
AnsiString IntToHex(std::int64_t v, int digits);
// Decimal, or hexadecimal with a leading '$' or "0x"; surrounding blanks are
// allowed. EConvertError "'x' n'est pas une valeur entière correcte".
int StrToInt(std::string_view s);
std::int64_t StrToInt64(std::string_view s);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt(std::string_view s, int& out);
bool TryStrToInt64(std::string_view s, std::int64_t& out);

// Shortest text that reads back to the same value (15 significant digits),
// with the decimal separator of the settings.
AnsiString FloatToStr(double v);
AnsiString FloatToStr(double v, const TFormatSettings& fs);
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
using enum TFloatFormat;
AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits);
AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits, const TFormatSettings& fs);
// Reads with the settings' decimal separator; EConvertError
// "'x' n'est pas une valeur en virgule flottante correcte".
double StrToFloat(std::string_view s);
double StrToFloat(std::string_view s, const TFormatSettings& fs);
bool TryStrToFloat(std::string_view s, double& out);
bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs);
double StrToFloatDef(std::string_view s, double def);

// CP1252 case mapping: ANSI* variants fold accented letters too; the plain
// ones only A-Z, as the framework's.
AnsiString UpperCase(std::string_view s);
AnsiString LowerCase(std::string_view s);
AnsiString AnsiUpperCase(std::string_view s);
AnsiString AnsiLowerCase(std::string_view s);
int CompareStr(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);     // ASCII case-insensitive
int AnsiCompareText(std::string_view a, std::string_view b); // accents folded
int AnsiCompareStr(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
AnsiString Trim(std::string_view s); // drops characters <= ' ' at both ends
AnsiString TrimLeft(std::string_view s);
AnsiString TrimRight(std::string_view s);
AnsiString QuotedStr(std::string_view s);
AnsiString StringReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// 1-based search and substring, as the program counts positions.
int Pos(std::string_view sub, std::string_view s);
AnsiString Copy(std::string_view s, int index, int count);
// Every line end (CR LF, LF or CR alone) made CR LF.
AnsiString AdjustLineBreaks(std::string_view s);

} // namespace platform

/*
 * Implements the text and number conversions declared in SysUtils.h: integers and floats to text
 * and back, CP1252 case mapping and comparison, and small 1-based string helpers. Numbers are
 * formatted with std::to_chars and parsed with std::from_chars, so the C locale never decides the
 * decimal point; separators come only from a TFormatSettings, by default the shared one
 * FormatSettings() returns. Float formatting goes through GeneralFormat, which lays out the
 * rounded digits and decimal exponent that Digits produces. The accent-aware comparisons build on
 * three byte mappers, AnsiUpper, AnsiLower and BaseLetter, while the plain variants fold only
 * ASCII letters.
 */
#include "platform/rtl/SysUtils.h"

#include "platform/rtl/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace platform {

// Starts from the member defaults for separators, formats and currency, and fills in only the
// twelve month names and seven day names, short and long.
TFormatSettings TFormatSettings::French()
{
    TFormatSettings fs;
    // "\351" (e acute) in octal: a hex escape would take the "c" after it in.
    static const char* shortMonths[12] = {"janv.", "f\xE9vr.", "mars",  "avr.", "mai",  "juin",
                                          "juil.", "ao\xFBt",  "sept.", "oct.", "nov.", "d\351c."};
    static const char* longMonths[12] = {"janvier", "f\xE9vrier", "mars",      "avril",   "mai",      "juin",
                                         "juillet", "ao\xFBt",    "septembre", "octobre", "novembre", "d\351cembre"};
    static const char* shortDays[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    static const char* longDays[7] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = shortMonths[i];
        fs.LongMonthNames[i] = longMonths[i];
    }
    for (int i = 0; i < 7; ++i) {
        fs.ShortDayNames[i] = shortDays[i];
        fs.LongDayNames[i] = longDays[i];
    }
    return fs;
}

TFormatSettings& FormatSettings()
{
    // Built once, on the first call, and shared by every overload that takes no settings; a change
    // made through the returned reference is seen by all later calls.
    static TFormatSettings fs = TFormatSettings::French();
    return fs;
}

AnsiString IntToStr(std::int64_t v)
{
    return std::to_string(v);
}

AnsiString IntToHex(std::int64_t v, int digits)
{
    char buf[32];
    // Negative values print as their 64-bit two's complement, and digits is only a minimum width:
    // IntToHex(255, 4) gives "00FF", while IntToHex(-1, 2) gives sixteen F's.
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(v));
    return buf;
}

// Accepts leading blanks or tabs, one sign, then '$' or "0x" for hexadecimal; from_chars must
// consume all the rest, so trailing blanks, a second sign or a bare "$" or "0x" make it fail and
// leave out unchanged.
bool TryStrToInt64(std::string_view s, std::int64_t& out)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    unsigned long long mag = 0;
    auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), mag, base);
    if (ec != std::errc() || p != s.data() + s.size())
        return false;
    if (base == 10) {
        // Decimal text is range-checked on its magnitude: a magnitude one above INT64_MAX is
        // allowed only with a minus sign, and 0 - mag then wraps to exactly INT64_MIN.
        if (!neg && mag > static_cast<unsigned long long>(INT64_MAX))
            return false;
        if (neg && mag > static_cast<unsigned long long>(INT64_MAX) + 1)
            return false;
        out = neg ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
    } else {
        // Hexadecimal takes any 64-bit pattern, so "$FFFFFFFFFFFFFFFF" reads as -1, and a minus
        // sign negates modulo 2^64.
        out = static_cast<std::int64_t>(neg ? 0 - mag : mag);
    }
    return true;
}

bool TryStrToInt(std::string_view s, int& out)
{
    std::int64_t v;
    if (!TryStrToInt64(s, v))
        return false;
    // Hexadecimal texts may use all 32 bits ($FFFFFFFF is -1).
    if (v < INT32_MIN || v > INT32_MAX) {
        // A value above INT32_MAX but within 32 bits is accepted when the text contains '$', 'x'
        // or 'X', and its bit pattern is reinterpreted: 4294967295 becomes -1.
        if (v >= 0 && v <= 0xFFFFFFFFLL && Trim(s).find_first_of("$xX") != AnsiString::npos) {
            out = static_cast<int>(static_cast<std::uint32_t>(v));
            return true;
        }
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view s)
{
    int v;
    // Same parsing as TryStrToInt; the error message carries the text exactly as given.
    if (!TryStrToInt(s, v))
        throw EConvertError(rtltext::SInvalidInteger, AnsiString(s).c_str());
    return v;
}

std::int64_t StrToInt64(std::string_view s)
{
    std::int64_t v;
    if (!TryStrToInt64(s, v))
        throw EConvertError(rtltext::SInvalidInteger, AnsiString(s).c_str());
    return v;
}

int StrToIntDef(std::string_view s, int def)
{
    int v;
    return TryStrToInt(s, v) ? v : def;
}

namespace {

// Decimal digits and exponent of v rounded to `precision` significant digits:
// v = 0.d1d2d3... * 10^exp. Digits carry no trailing zeros.
void Digits(double v, int precision, std::string& digits, int& exp)
{
    // to_chars, not printf: the C locale's decimal point must not matter.
    char buf[64];
    // Scientific form with precision-1 fraction digits yields exactly precision significant
    // digits, already rounded: 1234.5 at precision 3 prints "1.23e+03", giving digits "123" and
    // exp 4. One byte is kept back for the terminator written next.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, precision - 1);
    *res.ptr = '\0';
    // buf: d.ddddde[+-]xx
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    // The +1 turns the d.ddd form into the 0.ddd form: "1.23e+03" means 0.123 * 10^4.
    exp = std::atoi(p + 1) + 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Zero prints as "0e+00", which would give exp 1; it is reset so that zero always comes back
    // as digits "0" with exp 0.
    if (digits == "0")
        exp = 0;
}

// Picks one of four layouts by exponent: scientific, a leading "0," with zero padding below 1,
// zero padding on the right when every digit is integral, or a split at the exponent. For example
// 12.5 has digits "125" and exp 2, giving "12,5"; 1200 gives "12" plus two zeros; 0.00012345 gives
// "0,00012345".
AnsiString GeneralFormat(double v, int precision, const TFormatSettings& fs)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    if (precision > 18)
        precision = 18;
    if (precision < 1)
        precision = 1;
    std::string d;
    int exp;
    Digits(v, precision, d, exp);
    AnsiString out;
    // A value that rounds to zero returns plain "0" just below, so "-0" never comes out; every
    // other negative value gets its minus sign here.
    if (v < 0 && d != "0")
        out += '-';
    if (d == "0")
        return "0";
    // 1e20 at precision 15 gives digits "1" and exp 21, printed "1E20" using exp-1; 0.00001 has
    // exp -4, still inside, and gives "0,00001", while 0.000001 becomes "1E-6".
    if (exp > precision || exp < -4) {
        // Scientific: d[,ddd]E[-]x
        out += d[0];
        if (d.size() > 1) {
            out += fs.DecimalSeparator;
            out += d.substr(1);
        }
        out += 'E';
        out += std::to_string(exp - 1);
        return out;
    }
    if (exp <= 0) {
        out += '0';
        out += fs.DecimalSeparator;
        out.append(static_cast<size_t>(-exp), '0');
        out += d;
        return out;
    }
    if (static_cast<int>(d.size()) <= exp) {
        out += d;
        out.append(static_cast<size_t>(exp) - d.size(), '0');
        return out;
    }
    out += d.substr(0, static_cast<size_t>(exp));
    out += fs.DecimalSeparator;
    out += d.substr(static_cast<size_t>(exp));
    return out;
}

AnsiString GroupThousands(const AnsiString& intPart, char sep)
{
    AnsiString out;
    // left counts the digits still to come, so a separator follows every position with a multiple
    // of three digits after it: "1234567" becomes "1", sep, "234", sep, "567".
    int n = static_cast<int>(intPart.size());
    for (int i = 0; i < n; ++i) {
        out += intPart[static_cast<size_t>(i)];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += sep;
    }
    return out;
}

} // namespace

AnsiString FloatToStr(double v)
{
    return FloatToStr(v, FormatSettings());
}
AnsiString FloatToStr(double v, const TFormatSettings& fs)
{
    // Always 15 significant digits; FloatToStrF is the way to choose another precision.
    return GeneralFormat(v, 15, fs);
}

AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(v, format, precision, digits, FormatSettings());
}

AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits, const TFormatSettings& fs)
{
    // NaN and infinities ignore the requested format and print as "NAN", "INF" or "-INF".
    if (std::isnan(v) || std::isinf(v))
        return GeneralFormat(v, precision, fs);
    if (digits < 0)
        digits = 0;
    if (digits > 18)
        digits = 18;
    switch (format) {
    case ffGeneral: return GeneralFormat(v, precision, fs);
    case ffExponent: {
        if (precision < 1)
            precision = 1;
        if (precision > 18)
            precision = 18;
        char buf[64];
        // Unlike Digits, the sign is kept here, and only the range from buf to res.ptr is copied,
        // so no terminator is needed; upper-casing turns the "e" into "E".
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
        AnsiString s = UpperCase(AnsiString(buf, res.ptr));
        size_t e = s.find('E');
        AnsiString mant = s.substr(0, e);
        int ex = std::atoi(s.c_str() + e + 1);
        for (char& c : mant)
            if (c == '.')
                c = fs.DecimalSeparator;
        char eb[16];
        // The exponent always carries a sign and is zero-padded to digits characters, capped at 4:
        // 1234.5 with precision 3 and digits 2 gives "1,23E+03".
        std::snprintf(eb, sizeof eb, "%c%0*d", ex < 0 ? '-' : '+', digits > 4 ? 4 : digits, ex < 0 ? -ex : ex);
        return mant + "E" + eb;
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        // Values with more integer digits than precision switch to exponent form with an unpadded
        // exponent: at precision 3, 1234.5 becomes "1,23E+3".
        if (std::fabs(v) >= std::pow(10.0, precision))
            return FloatToStrF(v, ffExponent, precision, 0, fs);
        // Currency ignores the digits argument and always uses CurrencyDecimals from the settings.
        int dec = format == ffCurrency ? fs.CurrencyDecimals : digits;
        char buf[512];
        auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, dec);
        AnsiString s(buf, res.ptr);
        size_t dot = s.find('.');
        AnsiString ip = s.substr(0, dot);
        AnsiString fp = dot == AnsiString::npos ? AnsiString() : s.substr(dot + 1);
        // ffNumber and ffCurrency group the integer part with ThousandSeparator; ffFixed leaves it
        // ungrouped.
        if (format != ffFixed)
            ip = GroupThousands(ip, fs.ThousandSeparator);
        AnsiString num = ip;
        // With zero decimals to_chars writes no point, so fp is empty and no decimal separator is
        // added.
        if (!fp.empty())
            num += fs.DecimalSeparator + fp;
        // The absolute value was formatted, and the minus sign returns only if a nonzero digit
        // survived rounding: -0.001 with two decimals gives "0,00", not "-0,00".
        bool neg = v < 0 && s.find_first_not_of("0.") != AnsiString::npos;
        if (format == ffCurrency) {
            // French layout: "1 234,50 €", negative "-1 234,50 €".
            return (neg ? "-" : "") + num + " " + fs.CurrencyString;
        }
        return (neg ? "-" : "") + num;
    }
    }
    // Reached only for a format value outside the enumerators handled above.
    return GeneralFormat(v, precision, fs);
}

bool TryStrToFloat(std::string_view s, double& out)
{
    return TryStrToFloat(s, out, FormatSettings());
}

bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs)
{
    // Only digits, signs, 'e', 'E' and the settings' decimal separator pass: under the French
    // settings "1,5" becomes "1.5" before parsing, while "1.5", a thousands separator, "inf" and
    // "nan" are all rejected.
    AnsiString t = Trim(s);
    if (t.empty())
        return false;
    std::string c;
    for (char ch : t) {
        if (ch == fs.DecimalSeparator)
            c += '.';
        else if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == 'e' || ch == 'E')
            c += ch;
        else
            return false;
    }
    const char* b = c.data();
    // from_chars rejects a leading '+', so one is skipped here; a sign after the exponent letter
    // is handled by from_chars itself.
    if (*b == '+')
        ++b;
    double v = 0;
    auto [p, ec] = std::from_chars(b, c.data() + c.size(), v, std::chars_format::general);
    // Leftovers such as the "-2" in "1-2" make it fail; out is written only on success.
    if (ec != std::errc() || p != c.data() + c.size())
        return false;
    out = v;
    return true;
}

double StrToFloat(std::string_view s)
{
    return StrToFloat(s, FormatSettings());
}

double StrToFloat(std::string_view s, const TFormatSettings& fs)
{
    double v;
    if (!TryStrToFloat(s, v, fs))
        throw EConvertError(rtltext::SInvalidFloat, AnsiString(s).c_str());
    return v;
}

double StrToFloatDef(std::string_view s, double def)
{
    double v;
    return TryStrToFloat(s, v) ? v : def;
}

namespace {
// Upper case of the ASCII letters only: CompareText and SameText fold no
// accented letter.
unsigned char AsciiUpper(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}
unsigned char AnsiUpper(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    // Bytes 0xE0 to 0xFE, except 0xF7, move down by 32 onto 0xC0..0xDE; four further bytes outside
    // these ranges are paired explicitly below.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}
unsigned char AnsiLower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // Mirrors AnsiUpper: 0xC0..0xDE except 0xD7 moves up by 32 and the same four pairs are
    // reversed, so AnsiLower(AnsiUpper(c)) gives c back for every byte AnsiUpper changes.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}
// Base letter of an upper-case CP1252 letter, for accent-insensitive first
// ordering (É sorts with E).
unsigned char BaseLetter(unsigned char c)
{
    static const char* map = // 0xC0..0xDF
        "AAAAAAACEEEEIIII"
        "DNOOOOO\xD7OUUUUYPS";
    // Expects a byte already passed through AnsiUpper, as AnsiCompareText does; bytes 0xC0..0xDF
    // index the 32-entry table, four more bytes are mapped below, and all others stay as they are.
    if (c >= 0xC0 && c <= 0xDF)
        return static_cast<unsigned char>(map[c - 0xC0]);
    switch (c) {
    case 0x8A: return 'S';
    case 0x8E: return 'Z';
    case 0x9F: return 'Y';
    case 0x8C: return 'O';
    default: return c;
    }
}
} // namespace

AnsiString UpperCase(std::string_view s)
{
    // Only a-z change; bytes from 0x80 up pass through unchanged.
    AnsiString r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return r;
}

AnsiString LowerCase(std::string_view s)
{
    AnsiString r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return r;
}

AnsiString AnsiUpperCase(std::string_view s)
{
    AnsiString r(s);
    for (char& c : r)
        c = static_cast<char>(AnsiUpper(static_cast<unsigned char>(c)));
    return r;
}

AnsiString AnsiLowerCase(std::string_view s)
{
    AnsiString r(s);
    for (char& c : r)
        c = static_cast<char>(AnsiLower(static_cast<unsigned char>(c)));
    return r;
}

int CompareStr(std::string_view a, std::string_view b)
{
    // Plain byte comparison with no folding, normalised to -1, 0 or 1; char_traits<char> compares
    // bytes as unsigned, so bytes from 0x80 up sort after ASCII.
    int r = a.compare(b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CompareText(std::string_view a, std::string_view b)
{
    // Compares the common prefix with ASCII folding, then puts the shorter string first: "abc"
    // sorts before "ABCD" and equals "ABC".
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = AsciiUpper(a[i]), y = AsciiUpper(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int AnsiCompareText(std::string_view a, std::string_view b)
{
    // First by base letters, then by accents, so that "élan" sorts between
    // "elan" and "emu" as the user expects.
    size_t n = std::min(a.size(), b.size());
    // The first pass compares base letters over the common prefix; only if they all agree does
    // length decide, and only for equal lengths does the second pass compare accents. "elan" and
    // "élan" tie in the first pass, and in the second plain 'E' sorts before the upper-cased
    // accented byte, which lies above 0x7F.
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = BaseLetter(AnsiUpper(static_cast<unsigned char>(a[i])));
        unsigned char y = BaseLetter(AnsiUpper(static_cast<unsigned char>(b[i])));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = AnsiUpper(static_cast<unsigned char>(a[i]));
        unsigned char y = AnsiUpper(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int AnsiCompareStr(std::string_view a, std::string_view b)
{
    // A zero from AnsiCompareText implies equal lengths, so indexing b at a's positions stays in
    // range; the strings then differ only in case, and the first differing byte decides: "abc"
    // sorts before "Abc" because 'a' is unchanged by AnsiLower.
    int r = AnsiCompareText(a, b);
    if (r != 0)
        return r;
    // Lower case before upper case, as the system's collation has it.
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return AnsiLower(x) == x ? -1 : 1;
    }
    return 0;
}

bool SameText(std::string_view a, std::string_view b)
{
    // Names of another length never match: most comparisons end here.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

AnsiString TrimLeft(std::string_view s)
{
    size_t i = 0;
    // The cast matters: the blank and every control byte are trimmed, but bytes from 0x80 up never
    // are.
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ')
        ++i;
    return AnsiString(s.substr(i));
}

AnsiString TrimRight(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ')
        --n;
    return AnsiString(s.substr(0, n));
}

AnsiString Trim(std::string_view s)
{
    return TrimLeft(TrimRight(s));
}

AnsiString QuotedStr(std::string_view s)
{
    AnsiString r = "'";
    // Each single quote is doubled and the whole wrapped in quotes: it's becomes 'it''s'.
    for (char c : s) {
        r += c;
        if (c == '\'')
            r += '\'';
    }
    return r + "'";
}

AnsiString StringReplaceAll(std::string_view s, std::string_view from, std::string_view to)
{
    // An empty pattern would match at every position, so the text comes back unchanged.
    if (from.empty())
        return AnsiString(s);
    AnsiString r;
    size_t i = 0;
    for (;;) {
        size_t p = s.find(from, i);
        if (p == std::string_view::npos)
            break;
        r.append(s.substr(i, p - i));
        r.append(to);
        // The search resumes after the replaced match, so matches never overlap and inserted text
        // is not rescanned: replacing "aa" by "a" in "aaaa" gives "aa".
        i = p + from.size();
    }
    r.append(s.substr(i));
    return r;
}

int Pos(std::string_view sub, std::string_view s)
{
    // An empty needle counts as not found (0); a hit is 1-based, so Pos("b", "abc") is 2.
    if (sub.empty())
        return 0;
    size_t p = s.find(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

AnsiString Copy(std::string_view s, int index, int count)
{
    // Positions below 1 count as 1, and substr trims a count running past the end: Copy("abc", 2,
    // 10) is "bc" and Copy("abc", 4, 1) is empty.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > static_cast<int>(s.size()))
        return AnsiString();
    return AnsiString(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

AnsiString AdjustLineBreaks(std::string_view s)
{
    AnsiString r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // A CR LF pair is consumed as one break, but LF CR counts as two, so "a", LF, CR, "b"
            // becomes "a", CR LF, CR LF, "b".
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            r += "\r\n";
        } else
            r += s[i];
    }
    return r;
}

} // namespace platform

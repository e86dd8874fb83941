/*
 * Converts between text and numbers in any base from 2 to 36, using the shared digit table, and
 * translates the framework's edit masks. Whole numbers are read from the last character backwards
 * while place values are built up. A decimal number is split at the separator: its whole part goes
 * through the whole-number reader and its fraction is folded in from its last digit. Conversion
 * errors are raised as EConvertError holding the text as it was passed in.
 */
#include "widgets/vwk/controls/VWKMaskEditNumbers.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

using namespace platform;

namespace {

// Never returns: it raises EConvertError with the text as it was passed in.
[[noreturn]] void NoNumber(const AnsiString& Text)
{
    throw EConvertError("'%s' n'est pas une valeur enti\xE8re correcte", Text.c_str());
}

} // namespace

int VWKDigitValue(char C, bool Upper)
{
    // The character is upper-cased through a one-character string, so lower-case letters find
    // their upper-case digits.
    if (Upper)
        C = AnsiUpperCase(AnsiString(1, C))[0];
    for (int i = 0; i < kVWKMaxBase; ++i)
        if (kVWKDigits[i] == C)
            return i;
    return -1;
}

bool VWKIsBaseDigit(char C, TVWKNumberBase Base)
{
    const int v = VWKDigitValue(C, true);
    return v >= 0 && v < Base;
}

// A loop of |N| multiplications, so N = 0 gives 1. For example, X = 2 and N = -3 gives 8 and then
// 1/8 = 0.125.
double VWKIntPower(double X, int N)
{
    double r = 1.0;
    for (int i = 0; i < (N < 0 ? -N : N); ++i)
        r *= X;
    return N < 0 ? 1.0 / r : r;
}

std::int64_t VWKGetDecimalValue(TVWKNumberBase Base, const AnsiString& Text)
{
    if (Base == 10)
        return StrToInt64(Text);
    // The magnitude is kept unsigned and checked at every step, so that a
    // long text gives an error instead of a wrapped value.
    constexpr std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    std::uint64_t value = 0;
    std::uint64_t power = 1;
    bool powerOver = false;
    bool negative = false;
    // Walks from the last character, so the place value grows from 1. In base 16, "1F" reads 15 ×
    // 1, then 1 × 16, which gives 31.
    for (int i = int(Text.size()); i >= 1; --i) {
        if (i == 1 && Text[0] == '-') {
            negative = true;
            break;
        }
        const int digit = std::max(0, VWKDigitValue(Text[std::size_t(i - 1)], true));
        if (digit != 0) {
            // An overflowed place value only fails when a non-zero digit lands on it, so leading
            // zeros on a long text are still accepted.
            if (powerOver || power > limit / std::uint64_t(digit))
                NoNumber(Text);
            const std::uint64_t add = power * std::uint64_t(digit);
            if (value > limit - add)
                NoNumber(Text);
            value += add;
        }
        if (i > 1) {
            if (power > limit / std::uint64_t(Base))
                powerOver = true;
            else
                power *= std::uint64_t(Base);
        }
    }
    // The largest magnitude accepted is the int64 maximum, so negating it cannot overflow.
    return negative ? -std::int64_t(value) : std::int64_t(value);
}

double VWKGetDecimalFloatValue(TVWKNumberBase Base, const AnsiString& Text)
{
    const char sep = FormatSettings().DecimalSeparator;
    AnsiString t = Text;
    if (t.empty() || t == "-")
        t = "0";
    // "-.5" becomes "-0.5", which keeps the sign next to a whole part that can be read.
    if (t.size() >= 2 && t[0] == '-' && t[1] == sep)
        t.insert(1, "0");
    const std::size_t p = t.find(sep);
    AnsiString whole = p == AnsiString::npos ? t : t.substr(0, p);
    // A number typed from its separator has a whole part of 0.
    if (whole.empty())
        whole = "0";
    const double integer = double(VWKGetDecimalValue(Base, whole));
    double fraction = 0.0;
    if (p != AnsiString::npos && p + 1 < t.size()) {
        const AnsiString digits = t.substr(p + 1);
        double f = 0.0;
        // Horner's rule from the last fraction digit. In base 10, ".18" gives f = 8, then 1 + 8/10
        // = 1.8, and the fraction is 1.8/10 = 0.18. Digits here are matched without upper-casing.
        for (std::size_t i = digits.size(); i-- > 0;) {
            const int d = std::max(0, VWKDigitValue(digits[i], false));
            f = i + 1 == digits.size() ? double(d) : double(d) + f / Base;
        }
        fraction = f / Base;
    }
    // The text's own sign is checked as well, because "-0.5" has a whole part of 0, which carries
    // no sign.
    const bool negative = integer < 0 || (!t.empty() && t[0] == '-');
    return negative ? -(std::abs(integer) + fraction) : integer + fraction;
}

AnsiString VWKGetBaseString(TVWKNumberBase Base, std::int64_t Value)
{
    if (Value == 0)
        return "0";
    // Zero is handled before the clamp. Any other base is forced into the 2 to 36 range so it can
    // index the digit table.
    Base = std::clamp(Base, kVWKMinBase, kVWKMaxBase);
    // Negating in unsigned arithmetic keeps the int64 minimum representable. In base 2, -5 becomes
    // 5 and yields "-101".
    std::uint64_t m = Value < 0 ? 0 - std::uint64_t(Value) : std::uint64_t(Value);
    AnsiString s;
    while (m > 0) {
        s.insert(s.begin(), kVWKDigits[m % std::uint64_t(Base)]);
        m /= std::uint64_t(Base);
    }
    return Value < 0 ? "-" + s : s;
}

AnsiString VWKClearTS(const AnsiString& Text)
{
    AnsiString s = Text;
    // Removes every occurrence of the separator, wherever it stands.
    std::erase(s, FormatSettings().ThousandSeparator);
    return s;
}

AnsiString convertVCLMask2VWKMask(const AnsiString& Mask)
{
    AnsiString out;
    // Holds the output letter for "L"/"l": "b" at the start and after "<>", "A" after ">", and "a"
    // after "<".
    char letters = 'b'; // after ">" upper case, after "<" lower case
    for (std::size_t i = 0; i < Mask.size(); ++i) {
        const char c = Mask[i];
        switch (c) {
        case ';': return out;
        case '#': out += 'v'; break;
        case '0': out += '0'; break;
        case '9': out += '8'; break;
        case 'A':
        case 'a': out += 'c'; break;
        case 'C':
        case 'c': out += 'b'; break;
        case 'L':
        case 'l': out += letters; break;
        case '>':
        case '<':
            // The pair "<>" resets the letter case and is consumed as one step. For example,
            // ">LL/00" converts to AA\/00.
            if (c == '<' && i + 1 < Mask.size() && Mask[i + 1] == '>') {
                letters = 'b';
                ++i;
            } else {
                letters = c == '>' ? 'A' : 'a';
            }
            break;
        case '/': out += "\\/"; break;
        case ':': out += "\\:"; break;
        case '_': out += "\\ "; break;
        // An escape is copied with the character after it. A trailing lone backslash is copied
        // alone.
        case '\\':
            out += '\\';
            if (i + 1 < Mask.size())
                out += Mask[++i];
            break;
        // Any other character of the source mask is emitted escaped, as a literal.
        default:
            out += '\\';
            out += c;
            break;
        }
    }
    return out;
}

} // namespace widgets

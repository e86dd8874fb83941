/*
 * Turns raw image values into the texts the editors show, and typed texts back into image values.
 * Units such as quarter seconds, tenths of m/s and tenths of 1023 are scaled in integer
 * arithmetic, while floats are cut, not rounded, through Truncate. The parsers read fixed
 * character places, treat a blank or missing place as zero or as the blank code, and pack digits
 * into nibbles. Only ParsePort can report a text as unusable, by returning nullopt; the others
 * always give a value.
 */
#include "core/image/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace core {

namespace {

constexpr char kDegreeSign = '\xB0'; // CP1252

// Character i of text, or a blank past its end.
char At(std::string_view text, std::size_t i)
{
    return i < text.size() ? text[i] : ' ';
}

// Going through unsigned char makes characters above 127 give 128-255 instead of negative codes.
int Code(char c)
{
    return static_cast<unsigned char>(c);
}

// "<whole>,<fraction><unit>" with the fraction written as it comes.
AnsiString Decimal(unsigned long whole, unsigned long fraction, char separator, std::string_view unit)
{
    // The fraction is not zero-padded. FormatQuarterSeconds only passes 0, 25, 50 or 75, and the
    // other callers pass a single digit.
    AnsiString text = std::to_string(whole);
    text += separator;
    text += std::to_string(fraction);
    text += unit;
    return text;
}

AnsiString ZeroPad(std::string_view decimal, std::size_t width)
{
    // Pads on the left only; a text already at or beyond width comes back unchanged.
    AnsiString text(decimal);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace

AnsiString FormatQuarterSeconds(std::uint16_t a)
{
    // Stored value a stands for a + 1 quarter seconds, here in hundredths. a = 0 gives 25, "0,25
    // s"; a = 3 gives 100, "1,0 s".
    const unsigned t = static_cast<std::uint16_t>(a + 1) * 25u;
    return Decimal(t / 100, t % 100, ',', " s");
}

AnsiString FormatMinutesSeconds(std::uint16_t seconds)
{
    // Example: 125 seconds gives 2'  5" with the seconds unpadded.
    return std::to_string(seconds / 60) + "'  " + std::to_string(seconds % 60) + '"';
}

AnsiString FormatHourMinute(std::uint16_t minutes)
{
    // Example: 605 minutes gives "10H05"; hours are not wrapped at 24.
    const unsigned m = minutes % 60;
    return std::to_string(minutes / 60) + "H" + (m < 10 ? "0" : "") + std::to_string(m);
}

AnsiString FormatHexByte(std::uint8_t b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // High nibble first, in uppercase: 0x3A gives "3A".
    return AnsiString{kDigits[b >> 4], kDigits[b & 0x0F]};
}

AnsiString FormatCode5(const AccessCode& code)
{
    AnsiString text;
    for (int i = 1; i <= 5; ++i)
        text += static_cast<char>('0' + code.Digit(i));
    return text;
}

AnsiString FormatPhoneNumber(const PhoneNumber& number)
{
    AnsiString text;
    for (std::size_t i = 0; i < PhoneNumber::kDigits; ++i) {
        const std::uint8_t nibble = number.Nibble(i);
        switch (nibble) {
        case PhoneNumber::kBlank: text += '.'; break;
        case PhoneNumber::kPause: text += '+'; break;
        case PhoneNumber::kWaitTone: text += '-'; break;
        // Any nibble other than the three special codes is written as '0' plus its value.
        default: text += static_cast<char>('0' + nibble); break;
        }
    }
    return text;
}

AnsiString FormatSpeedKmh(std::uint16_t tenthsMs)
{
    // Tenths of m/s times 3.6 give tenths of km/h, truncated. For example, 125 (12,5 m/s) becomes
    // 450, shown as "45,0 km/h".
    const unsigned long b = tenthsMs * 3600ul / 1000;
    return Decimal(b / 10, b % 10, ',', " km/h");
}

AnsiString FormatPercent1023(std::uint16_t a)
{
    // The whole part and the first decimal of a / 1023 as a percentage, both truncated. For a =
    // 512, 512000 / 10230 = 50 and 512000 / 1023 = 500, whose last digit is 0, so the text is
    // "50,0 %"; 1023 gives "100,0 %".
    const unsigned long scaled = a * 1000ul;
    return Decimal(scaled / 10230, scaled / 1023 % 10, ',', " %");
}

AnsiString FormatTemperature(TemperatureCode v)
{
    const int tenths = v.Tenths();
    const unsigned long t = static_cast<unsigned long>(tenths >= 0 ? tenths : -tenths);
    // The sign is always written and the digits come from the absolute tenths, so -15 gives "-1,5
    // " followed by the degree sign.
    AnsiString text(1, tenths >= 0 ? '+' : '-');
    text += Decimal(t / 10, t % 10, ',', " ");
    text += kDegreeSign;
    return text;
}

namespace {

// The whole part of x truncated toward zero and its first `decimals`
// decimals, cut, not rounded, from the single-precision value exactly as it
// is stored (0.29f is 0.2899999...), in double so that nothing rounds it up.
// Values that do not fit a 64-bit whole part (or are not numbers) would make
// the truncation undefined; they are pinned to the nearest end, with no
// decimals.
struct Truncated {
    long long whole;
    long long fraction; // 0 to 10^decimals - 1, of |x|
};
Truncated Truncate(float x, int decimals)
{
    Truncated t{0, 0};
    // NaN gives 0 with no fraction.
    if (std::isnan(x))
        return t;
    if (x >= 9.2e18f) {
        t.whole = std::numeric_limits<long long>::max();
        return t;
    }
    if (x <= -9.2e18f) {
        t.whole = std::numeric_limits<long long>::min();
        return t;
    }
    t.whole = static_cast<long long>(x); // truncates toward zero
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // For 0.29f with 2 decimals, the double is 0.28999999..., times 100 is 28.99..., cut to 28, so
    // FormatFixed shows "0.28". For -1.25f the whole part is -1 and the fraction of |x| is 25.
    const double fraction = std::fabs(static_cast<double>(x) - static_cast<double>(t.whole)) * double(scale);
    t.fraction = static_cast<long long>(fraction);
    // Keeps the fraction within 0 to scale - 1 should the double product land outside it.
    if (t.fraction < 0 || t.fraction >= scale)
        t.fraction = 0;
    return t;
}

AnsiString ZeroPadded(long long v, int digits)
{
    AnsiString text = std::to_string(v);
    if (text.size() < std::size_t(digits))
        text.insert(0, std::size_t(digits) - text.size(), '0');
    return text;
}

} // namespace

AnsiString FormatFixed(float x, int decimals)
{
    // Only 2 decimals are honoured; any other count prints the truncated whole part alone, so
    // FormatFixed(3.9f, 1) gives "3".
    const Truncated t = Truncate(x, decimals == 2 ? 2 : 0);
    AnsiString text = std::to_string(t.whole);
    if (decimals != 2)
        return text;
    return text + '.' + ZeroPadded(t.fraction, 2);
}

AnsiString FormatDecimalComma(float x, int decimals)
{
    // Clamping keeps the scale at most 10^9.
    decimals = std::clamp(decimals, 0, 9);
    const Truncated t = Truncate(x, decimals);
    // The sign comes from x rather than from the whole part, so -0.5f with 2 decimals gives
    // "-0,50", while non-negative values get a leading blank: " 3,00".
    const bool negative = x < 0;
    // The whole part of |x|: the most negative whole part has no positive twin.
    const unsigned long long whole =
        t.whole < 0 ? 0ull - static_cast<unsigned long long>(t.whole) : static_cast<unsigned long long>(t.whole);
    return AnsiString(negative ? "-" : " ") + std::to_string(whole) + ',' + ZeroPadded(t.fraction, decimals);
}

std::uint8_t ParseHexByte(std::string_view text)
{
    // Codes above 64 lose 55, so 'A' to 'F' give 10 to 15, and other characters lose 48. "3A"
    // gives 58, and "7" reads as "70", that is 0x70.
    auto value = [](char c) { return Code(c) > 64 ? Code(c) - 55 : Code(c) - 48; };
    // A missing character reads as "0", so a short text is never read past its end.
    const char c1 = text.size() > 0 ? text[0] : '0';
    const char c2 = text.size() > 1 ? text[1] : '0';
    return static_cast<std::uint8_t>(value(c1) * 16 + value(c2));
}

AccessCode ParseCode5(std::string_view text)
{
    int d[5];
    for (std::size_t i = 0; i < 5; ++i) {
        const char c = At(text, i);
        // "12345" packs to 0x01 0x23 0x45: the first digit alone, then two digits per byte with
        // the high nibble first.
        d[i] = c == ' ' ? 0 : Code(c) - 48;
    }
    AccessCode code;
    code.bytes[0] = static_cast<std::uint8_t>(d[0]);
    code.bytes[1] = static_cast<std::uint8_t>(d[1] * 16 + d[2]);
    code.bytes[2] = static_cast<std::uint8_t>(d[3] * 16 + d[4]);
    return code;
}

PhoneNumber ParsePhoneNumber(std::string_view text)
{
    int nibble[PhoneNumber::kDigits];
    for (std::size_t i = 0; i < PhoneNumber::kDigits; ++i) {
        const char c = At(text, i);
        switch (c) {
        case ' ': nibble[i] = PhoneNumber::kBlank; break;
        case '-': nibble[i] = PhoneNumber::kWaitTone; break;
        case '+': nibble[i] = PhoneNumber::kPause; break;
        // Any other character becomes its code minus 48.
        default: nibble[i] = Code(c) - 48; break;
        }
    }
    // Right alignment: trailing blanks move to the front.
    for (std::size_t round = 0; round < PhoneNumber::kDigits && nibble[PhoneNumber::kDigits - 1] == PhoneNumber::kBlank;
         ++round) {
        // Shifts every nibble one place right and puts a blank in front. The outer loop stops
        // after kDigits rounds, so an all-blank text ends.
        for (std::size_t i = PhoneNumber::kDigits - 1; i > 0; --i)
            nibble[i] = nibble[i - 1];
        nibble[0] = PhoneNumber::kBlank;
    }
    PhoneNumber number;
    for (std::size_t i = 0; i < PhoneNumber::kSize; ++i)
        number.bytes[i] = static_cast<std::uint8_t>(nibble[2 * i] * 16 + nibble[2 * i + 1]);
    return number;
}

int ParseDecimal3(std::string_view text)
{
    int result = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = At(text, i);
        // Places past the text's end read as blanks and count as 0 in their place, so "7" gives
        // 700. PadDecimal3 turns "7" into "007" first when 7 is meant.
        result = result * 10 + (c == ' ' ? 0 : Code(c) - 48);
    }
    return result;
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of a text in order as a number, saturated at `limit`.
unsigned TypedNumber(std::string_view text, unsigned limit)
{
    unsigned value = 0;
    for (char c : text)
        if (IsDigit(c))
            value = std::min(limit, value * 10 + unsigned(c - '0'));
    return value;
}

} // namespace

std::uint8_t ParseOctet(std::string_view text)
{
    return static_cast<std::uint8_t>(TypedNumber(text, 255));
}

std::uint8_t ParseSystemNumber(std::string_view text)
{
    const unsigned n = TypedNumber(text.substr(0, 2), 99);
    // Two decimal digits packed as BCD: "42" gives 0x42 and "7" gives 0x07.
    return static_cast<std::uint8_t>((n / 10) << 4 | (n % 10));
}

std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    bool negative = false;
    // A leading sign is removed, and the rest must be one or more digits. "-5" gives 0, "+80"
    // gives 80, "70000" gives 65535, and "", "-" and "8a" give nullopt.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    if (negative)
        return std::uint16_t{0};
    return static_cast<std::uint16_t>(TypedNumber(text, 65535));
}

bool IsPortText(std::string_view text)
{
    return ParsePort(text).has_value();
}

bool IsWholeCode5(std::string_view text)
{
    const std::string_view places = text.substr(0, 5);
    // Only the first five characters count: "12 45" has four digits and is refused, while "     "
    // and "" are accepted with none.
    const auto digits = std::count_if(places.begin(), places.end(), IsDigit);
    return digits == 0 || digits == 5;
}

AnsiString PadDecimal3(std::string_view decimal)
{
    // "42" becomes "042"; longer texts are kept whole.
    return ZeroPad(decimal, 3);
}

AnsiString PadDecimal5(std::string_view decimal)
{
    return ZeroPad(decimal, 5);
}

} // namespace core

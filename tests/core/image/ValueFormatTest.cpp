/*
 * Fixes the exact texts of the value formatters and the behaviour of the matching parsers for
 * numbers, access codes, phone numbers, hex bytes, decimals, octets, system numbers and ports.
 * Most tests hold a table of inputs with the text or value wanted and check each row in a loop,
 * while Phone and Code build values byte by byte. Round-trip loops check that parsing a formatted
 * value gives it back. Edge rows pin down wrap-around, truncation instead of rounding, saturation
 * on overflow and NaN.
 */
#include "core/image/ValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace core;

namespace {
// Copies the listed bytes into n.bytes from the start; every call here passes all eight.
PhoneNumber Phone(std::initializer_list<std::uint8_t> bytes)
{
    PhoneNumber n;
    std::copy(bytes.begin(), bytes.end(), n.bytes.begin());
    return n;
}
// Builds an access code from its three packed bytes, in order.
AccessCode Code(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    AccessCode c;
    c.bytes = {b0, b1, b2};
    return c;
}
} // namespace

TEST(ValueFormat, NumberFormattersWriteTheirExactTexts)
{
    struct Case {
        std::string got, want;
    };
    // Each result is stored as got while the table is built. Quarter seconds count a + 1 quarters,
    // so 3 shows 1,0 s and 0xFFFE shows 65535 / 4 = 16383,75 s. Speed is tenths of m/s times 3.6,
    // so 123 gives 44,28, cut to 44,2. Percent is raw / 1023, so 1000 gives 97,75, cut to 97,7.
    // Temperature is tenths of a degree above a raw 354, so 504 gives +15,0.
    const Case cases[] = {
        // Quarter seconds counted from 0; the hundredths are not zero-padded.
        {FormatQuarterSeconds(0), "0,25 s"},
        {FormatQuarterSeconds(1), "0,50 s"},
        {FormatQuarterSeconds(3), "1,0 s"},
        {FormatQuarterSeconds(4), "1,25 s"},
        {FormatQuarterSeconds(0xFFFF), "0,0 s"}, // a + 1 wraps in 16 bits
        {FormatQuarterSeconds(0xFFFE), "16383,75 s"},
        {FormatMinutesSeconds(0), "0'  0\""},
        {FormatMinutesSeconds(75), "1'  15\""},
        {FormatMinutesSeconds(65535), "1092'  15\""},
        {FormatHourMinute(0), "0H00"},
        {FormatHourMinute(9), "0H09"},
        {FormatHourMinute(610), "10H10"},
        {FormatHourMinute(1439), "23H59"},
        {FormatHexByte(0), "00"},
        {FormatHexByte(10), "0A"},
        {FormatHexByte(0xB7), "B7"},
        {FormatHexByte(0xFF), "FF"},
        {FormatSpeedKmh(0), "0,0 km/h"},
        {FormatSpeedKmh(10), "3,6 km/h"},   // 1 m/s
        {FormatSpeedKmh(123), "44,2 km/h"}, // 44,28 truncated
        {FormatSpeedKmh(65535), "23592,6 km/h"},
        {FormatPercent1023(0), "0,0 %"},
        {FormatPercent1023(1), "0,0 %"},
        {FormatPercent1023(512), "50,0 %"},
        {FormatPercent1023(1000), "97,7 %"},
        {FormatPercent1023(1023), "100,0 %"},
        {FormatTemperature(354), "+0,0 \xB0"},
        {FormatTemperature(353), "-0,1 \xB0"},
        {FormatTemperature(300), "-5,4 \xB0"},
        {FormatTemperature(504), "+15,0 \xB0"},
        {FormatTemperature(0), "-35,4 \xB0"},
        {FormatTemperature(1023), "+66,9 \xB0"},
        {FormatFixed(2.5f, 2), "2.50"},
        {FormatFixed(0.05f, 2), "0.05"},
        {FormatFixed(12.34f, 2), "12.34"},
        {FormatFixed(0.29f, 2), "0.28"}, // 0.2899999 in single precision: truncated, not rounded
        {FormatFixed(7.0f, 2), "7.00"},
        {FormatFixed(3.99f, 0), "3"},
        {FormatFixed(-3.99f, 0), "-3"},
        {FormatFixed(1e30f, 0), "9223372036854775807"},
        // A blank or a minus, the decimals cut, not rounded, after a comma.
        {FormatDecimalComma(2.0625f, 2), " 2,06"},
        {FormatDecimalComma(-3.5f, 2), "-3,50"},
        {FormatDecimalComma(0.5f, 2), " 0,50"},
        {FormatDecimalComma(-0.25f, 2), "-0,25"},
        {FormatDecimalComma(0.0f, 2), " 0,00"},
        {FormatDecimalComma(0.29f, 2), " 0,28"}, // 0.2899999 in single precision
        {FormatDecimalComma(-1e30f, 2), "-9223372036854775808,00"},
        {FormatDecimalComma(std::nanf(""), 2), " 0,00"},
    };
    // Other rows cover minutes and seconds, where 65535 = 1092 x 60 + 15. FormatFixed saturates
    // 1e30 to the largest 64-bit signed value, FormatDecimalComma takes -1e30 to the smallest one,
    // and NaN formats as zero.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Under FormatFixed, NaN gives zeros with a point and none of the sign position that
    // FormatDecimalComma adds.
    EXPECT_EQ(FormatFixed(std::nanf(""), 2), "0.00");
}

TEST(ValueFormat, CodesFormatDigitByDigit)
{
    EXPECT_EQ(FormatCode5(Code(0x01, 0x23, 0x45)), "12345");
    EXPECT_EQ(FormatCode5(Code(0x00, 0x00, 0x00)), "00000");
    // The digits are the five low nibbles in order: 0xF9, 0x87, 0x60 give 9, 8, 7, 6, 0.
    EXPECT_EQ(FormatCode5(Code(0xF9, 0x87, 0x60)), "98760"); // the high nibble of byte 0 is not a digit
    // Nibble 10 plus '0' is ':', and the formatter shows it as it is.
    EXPECT_EQ(FormatCode5(Code(0x0A, 0x00, 0x00)), ":0000"); // no validation
}

TEST(ValueFormat, CodesParseWithBlanksAsZeroAndRoundTrip)
{
    EXPECT_EQ(ParseCode5("12345"), Code(0x01, 0x23, 0x45));
    // Blanks count as zero digits, so 1, 0, 3, 0, 5 pack as 0x01, 0x03, 0x05.
    EXPECT_EQ(ParseCode5("1 3 5"), Code(0x01, 0x03, 0x05));
    EXPECT_EQ(ParseCode5("     "), Code(0, 0, 0));
    EXPECT_EQ(ParseCode5("12"), Code(0x01, 0x20, 0x00)); // short text: missing positions are blanks
    // Characters past the fifth are ignored.
    EXPECT_EQ(ParseCode5("123456789"), Code(0x01, 0x23, 0x45));

    // Every code of digits 0-9 survives a format-parse round trip.
    for (int v = 0; v < 100000; v += 7) {
        // Adding 100000 and dropping the leading 1 gives five digits with leading zeros, e.g. v =
        // 7 gives "00007"; stepping by 7 samples the whole range.
        const std::string digits = std::to_string(100000 + v).substr(1);
        const AccessCode code = ParseCode5(digits);
        ASSERT_EQ(FormatCode5(code), digits);
        ASSERT_EQ(ParseCode5(FormatCode5(code)), code);
        // The unused high nibble of byte 0 stays zero after parsing.
        ASSERT_EQ(code.bytes[0] >> 4, 0);
    }
    // FromDigits takes the digits in the same order as the text.
    EXPECT_EQ(AccessCode::FromDigits({5, 4, 3, 2, 1}), ParseCode5("54321"));
    // Only an all-zero code counts as none; a code with any nonzero digit does not.
    EXPECT_TRUE(Code(0, 0, 0).IsNone());
    EXPECT_FALSE(ParseCode5("00001").IsNone());
}

TEST(ValueFormat, PhoneNumbersFormatOneCharacterPerNibble)
{
    // Each byte gives two characters, high nibble first, and nibble 0xF shows as a point.
    EXPECT_EQ(FormatPhoneNumber(Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})), "................");
    EXPECT_EQ(FormatPhoneNumber(Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x36, 0x17})), "............3617");
    // Besides the digits, 0xE shows as +, 0xD as - and 0xC as <.
    EXPECT_EQ(FormatPhoneNumber(Phone({0xFF, 0xF0, 0xE1, 0x23, 0x45, 0x67, 0xD8, 0x9C})), "...0+1234567-89<");
}

TEST(ValueFormat, PhoneNumbersParseRightAligned)
{
    struct Case {
        std::string text;
        PhoneNumber want;
    };
    // Text maps one character per nibble, with blanks to 0xF, and the digits shift to the right
    // end. So "0123", with or without trailing blanks, fills the last two bytes with 0x01 and
    // 0x23, a blank inside stays a 0xF nibble, and only the first sixteen characters count.
    const Case cases[] = {
        {std::string(16, ' '), Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"0123" + std::string(12, ' '), Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x23})},
        {"0123", Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x23})},
        {"", Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"0+12-3" + std::string(10, ' '), Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0E, 0x12, 0xD3})},
        {"01 23" + std::string(11, ' '), Phone({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0x1F, 0x23})},
        {"0123456789012345", Phone({0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45})},
        {"01234567890123456789", Phone({0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45})},
    };
    for (const Case& c : cases) {
        const PhoneNumber got = ParsePhoneNumber(c.text);
        // Compared through the formatter, so a failure shows readable text.
        EXPECT_EQ(FormatPhoneNumber(got), FormatPhoneNumber(c.want)) << '"' << c.text << '"';
    }
    // What the display shows parses back to the same number once the points are blanks.
    const PhoneNumber n = Phone({0xFF, 0xFF, 0xFF, 0xF0, 0xE1, 0x23, 0x45, 0xD6});
    // The points come from 0xF nibbles; turned back into blanks, they parse to 0xF again, so n
    // comes back byte for byte.
    std::string shown = FormatPhoneNumber(n);
    for (char& ch : shown)
        if (ch == '.')
            ch = ' ';
    EXPECT_EQ(ParsePhoneNumber(shown), n);
}

TEST(ValueFormat, SmallParsersAndPadding)
{
    struct HexCase {
        const char* text;
        std::uint8_t want;
    };
    // Two characters are read as the high then the low nibble. Extra characters are ignored and a
    // missing one counts as zero, so "5" gives 0x50.
    const HexCase hex[] = {{"00", 0x00},  {"0A", 0x0A}, {"FF", 0xFF}, {"7F", 0x7F},
                           {"A0x", 0xA0}, {"5", 0x50},  {"", 0x00}};
    for (const HexCase& c : hex)
        EXPECT_EQ(ParseHexByte(c.text), c.want) << c.text;
    // Every byte value survives a format followed by a parse.
    for (int b = 0; b < 256; ++b)
        ASSERT_EQ(ParseHexByte(FormatHexByte(static_cast<std::uint8_t>(b))), b);

    EXPECT_EQ(ParseDecimal3("192"), 192);
    EXPECT_EQ(ParseDecimal3("  1"), 1);
    // Positions are hundreds, tens and units; blanks and missing positions count as zero, so "1  "
    // is 100 and "25" is 250.
    EXPECT_EQ(ParseDecimal3("1  "), 100);
    EXPECT_EQ(ParseDecimal3("25"), 250); // third position unfilled
    EXPECT_EQ(ParseDecimal3(""), 0);
    EXPECT_EQ(ParseDecimal3("999"), 999);

    // Pads on the left with zeros to three or five digits.
    EXPECT_EQ(PadDecimal3("5"), "005");
    EXPECT_EQ(PadDecimal3("42"), "042");
    EXPECT_EQ(PadDecimal3("255"), "255");
    EXPECT_EQ(PadDecimal3(""), "000");
    EXPECT_EQ(PadDecimal5("80"), "00080");
    EXPECT_EQ(PadDecimal5("65535"), "65535");
    EXPECT_EQ(PadDecimal5("0"), "00000");
}

TEST(ValueFormat, TypedNumbersOfTheNetworkAndSystemEdits)
{
    struct OctetCase {
        const char* text;
        std::uint8_t want;
    };
    // Blanks are dropped and the remaining digits read as one number, so "1 2" is 12; anything
    // above 255, however long, is clamped to 255.
    for (const OctetCase& c : {OctetCase{"7  ", 7}, OctetCase{"  7", 7}, OctetCase{"1 2", 12}, OctetCase{"192", 192},
                               OctetCase{"256", 255}, OctetCase{"999", 255}, OctetCase{"   ", 0}, OctetCase{"", 0},
                               OctetCase{"007", 7}, OctetCase{"99999999999", 255}})
        EXPECT_EQ(ParseOctet(c.text), c.want) << '"' << c.text << '"';

    struct SystemCase {
        const char* text;
        std::uint8_t want;
    };
    // Two characters give two packed decimal digits. A single digit with a blank on either side
    // becomes the low digit, and a third character is ignored.
    for (const SystemCase& c :
         {SystemCase{"42", 0x42}, SystemCase{"07", 0x07}, SystemCase{"7 ", 0x07}, SystemCase{" 7", 0x07},
          SystemCase{"99", 0x99}, SystemCase{"  ", 0x00}, SystemCase{"123", 0x12}})
        EXPECT_EQ(ParseSystemNumber(c.text), c.want) << '"' << c.text << '"';
    // Every pair of byte values, digits or not, must parse to two nibbles of at most 9.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const char text[] = {static_cast<char>(a), static_cast<char>(b)};
            const std::uint8_t n = ParseSystemNumber(std::string_view(text, 2));
            ASSERT_LE(n >> 4, 9);
            ASSERT_LE(n & 0x0F, 9);
        }

    struct PortCase {
        const char* text;
        std::optional<std::uint16_t> want;
    };
    // Ports accept a leading sign and are clamped to 0 and 65535. Empty text, a lone sign,
    // letters, or blanks anywhere give no value.
    for (const PortCase& c :
         {PortCase{"10001", 10001}, PortCase{"70000", 65535}, PortCase{"-5", 0}, PortCase{"+25", 25}, PortCase{"0", 0},
          PortCase{"99999999999999999999", 65535}, PortCase{"abc", std::nullopt}, PortCase{"", std::nullopt},
          PortCase{"-", std::nullopt}, PortCase{"8 0", std::nullopt}, PortCase{" 80", std::nullopt},
          PortCase{"80a", std::nullopt}})
        EXPECT_EQ(ParsePort(c.text), c.want) << '"' << c.text << '"';
}

/*
 * Tests string helpers: padding and trimming, 1-based copy and insert, searching, separated fields
 * read and written by 0-based index, backslash handling, a keyed byte scrambler, a printable
 * six-bit encoding with a length prefix, and conversions that report errors by throwing
 * EConvertError. The last test chains the scrambler with the printable encoding and checks that
 * the text comes back unchanged.
 */
#include "widgets/vwk/support/Vwkstrings.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace widgets;

TEST(Vwkstrings, PaddingAndTrimming)
{
    EXPECT_EQ(VWKAddZeroL("7", 3), "007");
    // Padding never shortens: a string already at or past the width is returned as is.
    EXPECT_EQ(VWKAddZeroL("1234", 3), "1234");
    EXPECT_EQ(VWKAddZeroR("7", 3), "700");
    EXPECT_EQ(VWKAddSpaceL("ab", 4), "  ab");
    EXPECT_EQ(VWKAddSpaceR("ab", 4), "ab  ");
    EXPECT_EQ(VWKFillString(-2, 'x'), "");
    EXPECT_EQ(VWKSpace(3), "   ");

    // Every byte up to 0x20, control bytes included, counts as blank at either end.
    EXPECT_EQ(VWKTrim(" \t\r\na b\x01 "), "a b");
    EXPECT_EQ(VWKTrimL("\t x "), "x ");
    EXPECT_EQ(VWKTrimR(" x \x1F"), " x");
    EXPECT_EQ(VWKTrim(""), "");
    EXPECT_EQ(VWKTrim("\xA0"
                      "x"),
              "\xA0"
              "x"); // non-breaking space stays

    EXPECT_TRUE(VWKEmpty(""));
    EXPECT_TRUE(VWKEmpty("   "));
    // Only spaces count as empty here; a tab makes the string non-empty.
    EXPECT_FALSE(VWKEmpty(" \t "));
}

TEST(Vwkstrings, CopyInsertAndPositions)
{
    // Positions are 1-based: start 2 with length 3 of "abcdef" gives "bcd"; start 0 acts as 1, and
    // a length past the end stops at the end.
    EXPECT_EQ(VWKCopy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(VWKCopy("abcdef", 5, 10), "ef");
    EXPECT_EQ(VWKCopy("abcdef", 0, 2), "ab");
    EXPECT_EQ(VWKCopy("abc", 4, 1), "");
    EXPECT_EQ(VWKCopy("abc", 1, -1), "");

    AnsiString s = "ace";
    // The position is where the new text starts: "b" at 2 gives "abce", "d" at 4 gives "abcde",
    // and 99 appends.
    VWKInsert("b", s, 2);
    VWKInsert("d", s, 4);
    VWKInsert("f", s, 99);
    EXPECT_EQ(s, "abcdef");

    // An empty string gives a null pointer, and any other gives the string's own buffer.
    EXPECT_EQ(int_Ref(AnsiString()), nullptr);
    const AnsiString t = "x";
    EXPECT_EQ(int_Ref(t), t.c_str());

    // Counts the separators, 3 in "a,b,,c", including the one before an empty field.
    EXPECT_EQ(VWKCount("a,b,,c", ','), 3);
    // The 1-based position of the last match: the backslash before "b.txt" is the 5th byte; 0
    // means not found.
    EXPECT_EQ(VWKBackPos('\\', "C:\\a\\b.txt"), 5);
    EXPECT_EQ(VWKBackPos('x', ""), 0);
    EXPECT_EQ(VWKReplaceChar("a/b/c", '/', '\\'), "a\\b\\c");
    // The 1-based position of the first digit: '1' in "Zone 12" is the 6th byte.
    EXPECT_EQ(VWKScanToNumber("Zone 12"), 6);
    EXPECT_EQ(VWKScanToNumber("aucune"), 0);
    EXPECT_EQ(VWKGetFirstString("cle=valeur=x", '='), "cle");
    EXPECT_EQ(VWKGetFirstString("cle", '='), "cle");
    EXPECT_EQ(VWKGetSecondString("cle=valeur=x", '='), "valeur=x");
    // With no separator, the whole string comes back in place of a second part.
    EXPECT_EQ(VWKGetSecondString("cle", '='), "cle");
    // The result is cut to 255 bytes.
    EXPECT_EQ(VWKGetSecondString("k=" + AnsiString(300, 'v'), '=').size(), 255u);
}

TEST(Vwkstrings, CodedFields)
{
    struct Get {
        const char* s;
        int index;
        const char* field;
    };
    const Get gets[] = {
        {"a,b,c", 0, "a"}, {"a,b,c", 1, "b"}, {"a,b,c", 2, "c"}, {"a,b,c", 3, ""}, {"abc", 0, "abc"}, {"abc", 1, ""},
        {",x,", 0, ""},    {",x,", 1, "x"},   {",x,", 2, ""},    {"", 0, ""},      {"a,b", -1, ""},
    };
    for (const auto& g : gets)
        EXPECT_EQ(VWKGetCodedString(g.s, ',', g.index), g.field) << g.s << " #" << g.index;

    EXPECT_EQ(VWKGetCodedCount("a,b,c", ','), 3);
    EXPECT_EQ(VWKGetCodedCount("abc", ','), 1);
    // Both sides of a lone separator count as fields, 2; an empty string has none.
    EXPECT_EQ(VWKGetCodedCount(",", ','), 2);
    EXPECT_EQ(VWKGetCodedCount("", ','), 0);

    struct Set {
        const char* s;
        const char* value;
        int index;
        const char* result;
    };
    const Set sets[] = {
        {"a", "x", 2, "a,,x"},        {"a,b,c", "x", 1, "a,x,c"}, {"a,b,c", "", 0, ",b,c"},
        {"a,b,c", "xy", 2, "a,b,xy"}, {"", "x", 0, "x"},          {"a,", "x", 1, "a,x"},
    };
    for (const auto& c : sets) {
        AnsiString s = c.s;
        VWKSetCodedString(s, c.value, ',', c.index);
        EXPECT_EQ(s, c.result) << c.s << " #" << c.index;
    }

    const AnsiString parts[] = {"a", "", "c"};
    // The count argument is the last index, so 2 joins all three items.
    EXPECT_EQ(VWKCodeString(parts, 2, ';'), "a;;c");
    const int values[] = {1, -2, 30};
    EXPECT_EQ(VWKCodeInt(values, 2, ','), "1,-2,30");
    // A last index of -1 joins nothing.
    EXPECT_EQ(VWKCodeInt(values, -1, ','), "");
}

TEST(Vwkstrings, Backslashes)
{
    struct Case {
        const char* s;
        const char* slashAdd;
        const char* slashRemove;
        const char* addSlash;
    };
    // VWKSlashAdd gives a backslash even for an empty string, while VWKAddSlash leaves an empty
    // string empty.
    const Case cases[] = {
        {"", "\\", "", ""},
        {"  ", "  \\", "  ", "  \\"},
        {"C:\\Dir", "C:\\Dir\\", "C:\\Dir", "C:\\Dir\\"},
        {"C:\\Dir\\", "C:\\Dir\\", "C:\\Dir", "C:\\Dir\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VWKSlashAdd(c.s), c.slashAdd) << '"' << c.s << '"';
        EXPECT_EQ(VWKSlashRemove(c.s), c.slashRemove) << '"' << c.s << '"';
        EXPECT_EQ(VWKAddSlash(c.s), c.addSlash) << '"' << c.s << '"';
    }
}

TEST(Vwkstrings, ScramblingRoundTripsEveryByte)
{
    AnsiString all;
    for (int c = 0; c < 256; ++c)
        all += char(c);
    // Keys 0, a middle value and 0xFFFF each must change every 256-byte input and come back with
    // the same key.
    for (std::uint16_t key : {std::uint16_t(0), std::uint16_t(57294), std::uint16_t(0xFFFF)}) {
        const AnsiString enc = VWKEncode(all, key);
        ASSERT_EQ(enc.size(), all.size());
        EXPECT_NE(enc, all);
        EXPECT_EQ(VWKDecode(enc, key), all);
        // A key one higher must not decode the text.
        EXPECT_NE(VWKDecode(enc, std::uint16_t(key + 1)), all);
    }
    // The key's high byte masks the first character; each output feeds the next.
    const AnsiString one = VWKEncode("AA", 0x1200);
    EXPECT_EQ(std::uint8_t(one[0]), 'A' ^ 0x12);
    const std::uint32_t k = (0x1200u + std::uint8_t(one[0])) * 41220u + 96466u;
    EXPECT_EQ(std::uint8_t(one[1]), std::uint8_t('A' ^ ((k >> 8) & 0xFF)));
    EXPECT_EQ(VWKEncode("", 57294), "");
}

TEST(Vwkstrings, PrintableEncodingIsByteExact)
{
    // 'a' 'b' 'c' = 0x616263: six-bit groups 24, 22, 9, 35, each plus 48.
    EXPECT_EQ(VWKEncode64("abc"), "3:HF9S");
    // One character: padded with two blanks (0x612020).
    EXPECT_EQ(VWKEncode64("a"), "1:HB0P");
    // Four characters: the second group is "d" and two blanks.
    EXPECT_EQ(VWKEncode64("abcd"), "4:HF9SI20P");
    // An empty text is two blanks and the terminating zero.
    EXPECT_EQ(VWKEncode64(""), "0:8200");

    // The printable checks run over texts of lengths 0 to 3, a longer word, and a text with a zero
    // byte and bytes at or above 0x80.
    const AnsiString samples[] = {"", "a", "ab", "abc", "motdepasse", AnsiString("\0\xFF\x80 z", 5)};
    for (const auto& s : samples) {
        const AnsiString t = VWKEncode64(s);
        // Characters after the colon lie between '0' and 'o', which is 48 plus a six-bit value
        // from 0 to 63.
        for (std::size_t i = t.find(':') + 1; i < t.size(); ++i)
            EXPECT_TRUE(t[i] >= '0' && t[i] <= 'o') << t;
    }
}

TEST(Vwkstrings, ConversionsThroughTheFramework)
{
    EXPECT_EQ(VWKGetCodedInt("5,,-7", ',', 0), 5);
    // An empty field or a missing one gives -1, while a field that is not a number throws.
    EXPECT_EQ(VWKGetCodedInt("5,,-7", ',', 1), -1);
    EXPECT_EQ(VWKGetCodedInt("5,,-7", ',', 2), -7);
    EXPECT_EQ(VWKGetCodedInt("5,,-7", ',', 3), -1);
    EXPECT_THROW(VWKGetCodedInt("5,x", ',', 1), platform::EConvertError);

    // Accented bytes above 0x7F change case as well, not only ASCII letters.
    EXPECT_EQ(VWKUpperCase("d\xE9j\xE0 vu"), "D\xC9J\xC0 VU");
    EXPECT_EQ(VWKLowerCase("\xC9T\xC9"), "\xE9t\xE9");

    const AnsiString samples[] = {"", "a", "ab", "abc", "motdepasse", AnsiString("\0\xFF\x80 z", 5)};
    for (const auto& s : samples)
        EXPECT_EQ(VWKDecode64(VWKEncode64(s)), s);
    EXPECT_EQ(VWKDecode64("2:HF9S"), "ab");
    // The count before the colon never makes the result longer than its groups provide, though a
    // smaller count does cut it.
    EXPECT_EQ(VWKDecode64("9:HF9S"), "abc");   // never longer than the groups
    EXPECT_EQ(VWKDecode64("3:HF9SI2"), "abc"); // a broken last group is dropped
    EXPECT_EQ(VWKDecode64("0:"), "");
    EXPECT_THROW(VWKDecode64("x:HF9S"), platform::EConvertError);
    // The text must start with a number and a colon; without either it throws.
    EXPECT_THROW(VWKDecode64("HF9S"), platform::EConvertError);

    // Scrambled and then made printable, as the settings storage keeps texts.
    const AnsiString secret = "C\xF4t\xE9 jardin";
    EXPECT_EQ(VWKDecode(VWKDecode64(VWKEncode64(VWKEncode(secret, 57294))), 57294), secret);
}

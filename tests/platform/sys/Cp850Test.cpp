#include "platform/sys/Cp850.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp850, FrenchTextKeepsItsBytesThroughTheOemPage)
{
    const AnsiString ansi = Utf8ToAnsi("Déjà vu: «çà» ÿ £ ½ ß");
    const std::string oem = AnsiToOem(ansi);
    // é à ç ÿ are 0x82 0x85 0x87 0x98 in CP850.
    EXPECT_EQ(oem.substr(0, 4), std::string("D\x82j\x85"));
    EXPECT_EQ(oem.find('\x87'), ansi.find('\xE7'));
    EXPECT_EQ(oem.find('\x98'), ansi.find('\xFF'));
    EXPECT_EQ(OemToAnsi(oem), ansi);
    EXPECT_EQ(AnsiOemRoundTrip(ansi), ansi);
}

TEST(Cp850, EveryLatin1CharacterSurvivesAndTheRestBecomesQuestionMarks)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    const AnsiString back = AnsiOemRoundTrip(all);
    ASSERT_EQ(back.size(), all.size());
    for (int c = 1; c < 256; ++c) {
        const char got = back[std::size_t(c - 1)];
        // Of the CP1252 extras 0x80-0x9F, CP850 has only the florin sign.
        const bool kept = c < 0x80 || c >= 0xA0 || c == 0x83;
        EXPECT_EQ(got, kept ? char(c) : '?') << "byte " << c;
    }
    // Box-drawing characters have no CP1252 byte.
    EXPECT_EQ(OemToAnsi("\xB3\xC4\xDB"), "???");
}

TEST(Cp850, TableIsOneToOne)
{
    for (int c = 0; c < 256; ++c) {
        unsigned char b = 0;
        ASSERT_TRUE(UnicodeToOem(OemToUnicode(static_cast<unsigned char>(c)), b));
        EXPECT_EQ(b, c);
    }
}

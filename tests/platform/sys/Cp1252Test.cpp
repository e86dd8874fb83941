/*
 * Checks conversion between UTF-8 and the CP1252 single-byte page. Accented letters, the euro sign
 * and guillemets round-trip at one byte each, a character with no CP1252 byte becomes '?', and
 * bytes that are not valid UTF-8 pass through unchanged. An unassigned CP1252 byte decodes to
 * U+FFFD.
 */
#include "platform/sys/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, FrenchTextRoundTripsThroughOneBytePerCharacter)
{
    const std::string utf8 = "Déjà en cours d'exécution € Œ «»";
    const AnsiString ansi = Utf8ToAnsi(utf8);
    EXPECT_EQ(ansi, std::string("D\xE9j\xE0 en cours d'ex\xE9"
                                "cution \x80 \x8C \xAB\xBB"));
    EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

TEST(Cp1252, UnmappableAndMalformedInputIsKeptSafe)
{
    EXPECT_EQ(Utf8ToAnsi("a\xE2\x98\x83z"), "a?z");               // U+2603 has no CP1252 byte
    EXPECT_EQ(Utf8ToAnsi(std::string("\xE9t\xE9")), "\xE9t\xE9"); // already CP1252
    EXPECT_EQ(Utf8ToAnsi(std::string("\xC3")), "\xC3");           // truncated sequence
    EXPECT_EQ(AnsiToUtf8("\x81"), "\xEF\xBF\xBD");                // unassigned byte
}

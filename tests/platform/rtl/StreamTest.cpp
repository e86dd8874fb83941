/*
 * Tests the byte streams. TMemoryStream and TFileStream share typed little-endian reads and
 * writes, a length-prefixed short string, seeking and copying. Read and open failures raise
 * exceptions with French messages.
 */
#include "platform/rtl/Stream.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace platform;

TEST(Stream, LittleEndianValuesRoundTrip)
{
    TMemoryStream m;
    m.WriteU8(0xAB);
    m.WriteI16(-2);
    m.WriteU32(0x12345678);
    m.WriteI64(-1234567890123LL);
    m.WriteDouble(45123.5);
    m.WriteShortString("\xE9t\xE9");
    // The sizes are 1 byte for U8, 2 for I16, 4 for U32, 8 each for I64 and double, and the short
    // string takes 1 length byte plus its 3 characters.
    EXPECT_EQ(m.Size(), 1 + 2 + 4 + 8 + 8 + 4);
    // Byte 3 is the first byte of the U32, after the U8 and the I16, so 0x78 there shows that the
    // low byte comes first.
    EXPECT_EQ(m.Bytes()[3], 0x78); // low byte first
    m.SetPosition(0);
    EXPECT_EQ(m.ReadU8(), 0xAB);
    EXPECT_EQ(m.ReadI16(), -2);
    EXPECT_EQ(m.ReadU32(), 0x12345678u);
    EXPECT_EQ(m.ReadI64(), -1234567890123LL);
    EXPECT_EQ(m.ReadDouble(), 45123.5);
    EXPECT_EQ(m.ReadShortString(), "\xE9t\xE9");
    try {
        // The position is now at the end, so one more byte cannot be read.
        m.ReadU8();
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Erreur de lecture du flux");
    }
}

TEST(Stream, ALengthBeyondTheEndFailsWithoutReading)
{
    TMemoryStream m;
    m.WriteU8(200); // claims 200 bytes, has none
    m.SetPosition(0);
    EXPECT_THROW(m.ReadShortString(), EReadError);
}

TEST(Stream, SeekingAndGrowing)
{
    TMemoryStream m;
    m.WriteBytes("abcdef");
    // This seeks to position 4, two before the end; the three bytes overwrite "ef" and grow the
    // stream by one.
    m.Seek(-2, soEnd);
    m.WriteBytes("XYZ");
    EXPECT_EQ(m.DataString(), "abcdXYZ");
    // Shrinking below the position pulls the position back to the new size.
    m.SetSize(3);
    EXPECT_EQ(m.Position(), 3);
    EXPECT_EQ(m.DataString(), "abc");
}

TEST(Stream, FileStreamRoundTripAndErrors)
{
    testkit::TempDir dir;
    const AnsiString path = dir.File("stream.bin");
    {
        TFileStream f(path, fmCreate);
        f.WriteU32(7);
        f.WriteBytes("fin");
    }
    {
        TFileStream f(path, fmOpenRead);
        EXPECT_EQ(f.Size(), 7);
        EXPECT_EQ(f.ReadU32(), 7u);
        TMemoryStream m;
        // Copies 3 bytes from the file's current position, just after the 4-byte number.
        m.CopyFrom(&f, 3);
        EXPECT_EQ(m.DataString(), "fin");
    }
    std::remove(path.c_str());
    try {
        TFileStream f(path, fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message, "Impossible d'ouvrir le fichier " + path);
    }
    EXPECT_THROW(TFileStream("/nonexistent-dir/x", fmCreate), EFCreateError);
}

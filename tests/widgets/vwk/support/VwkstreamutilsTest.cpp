/*
 * Tests stream helpers: little-endian bytes, words, integers and short strings, compressed blocks,
 * and string lists stored as blocks. A compressed block is a 4-byte total that counts the bytes
 * after it, then chunks of at most kLzrwChunkSize source bytes, each a 4-byte length followed by
 * an LZRW block. LoadCompressedStream appends the decoded bytes to its output and leaves the input
 * just past the block; on a corrupt block it throws EReadError and leaves the output as it was.
 */
#include "widgets/vwk/support/Vwkstreamutils.h"

#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/support/VwkprocsLzrw.h"

#include <gtest/gtest.h>

#include <random>

using namespace widgets;
using platform::TMemoryStream;

namespace {

AnsiString Bytes(std::initializer_list<int> b)
{
    AnsiString s;
    for (int c : b)
        s += char(c);
    return s;
}

AnsiString VwkstreamutilsLe32(std::uint32_t v)
{
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

AnsiString CompressedBlockOf(const AnsiString& data)
{
    platform::TStringStream src(data);
    TMemoryStream dst;
    // Compresses the whole string, handing its size as the byte count.
    SaveCompressedStream(&src, &dst, src.Size());
    return dst.DataString();
}

} // namespace

TEST(Vwkstreamutils, PrimitiveValuesAreLittleEndian)
{
    TMemoryStream m;
    stWriteByte(&m, 0xAB);
    stWriteWord(&m, 0x1234);
    // -2 is written in two's complement as FE FF FF FF.
    stWriteInteger(&m, -2);
    stWriteString(&m, "abc");
    // A string keeps at most 255 bytes behind its one length byte: 300 'x' become length 255 and
    // 255 bytes, so the stream holds 11 + 1 + 255 bytes.
    stWriteString(&m, AnsiString(300, 'x'));
    const AnsiString bytes = m.DataString();
    EXPECT_EQ(bytes.substr(0, 11), Bytes({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 3, 'a', 'b', 'c'}));
    EXPECT_EQ(bytes.size(), 11u + 1 + 255);
    EXPECT_EQ(std::uint8_t(bytes[11]), 255);

    m.SetPosition(0);
    EXPECT_EQ(stReadByte(&m), 0xAB);
    EXPECT_EQ(stReadWord(&m), 0x1234);
    EXPECT_EQ(stReadInteger(&m), -2);
    EXPECT_EQ(stReadString(&m), "abc");
    EXPECT_EQ(stReadString(&m), AnsiString(255, 'x'));
}

TEST(Vwkstreamutils, CompressedBlocksAreByteExact)
{
    struct Case {
        const char* name;
        AnsiString data;
        AnsiString block;
    };
    const AnsiString twoChunks = AnsiString(kLzrwChunkSize + 10, '\0');
    // 32781 zero bytes: eight runs of 4095 and one of 21, nine code items.
    AnsiString firstChunk = Bytes({0x40, 0xFF, 0x80});
    for (int i = 0; i < 8; ++i)
        firstChunk += Bytes({0x00, 0x0F, 0xEF, 0x00});
    firstChunk += Bytes({0x00, 0x00, 0x05, 0x00});
    const Case cases[] = {
        {"empty", "", VwkstreamutilsLe32(0)},
        {"one byte", "Z", VwkstreamutilsLe32(6) + VwkstreamutilsLe32(2) + Bytes({0x80, 'Z'})},
        {"run", AnsiString(20, '3'),
         VwkstreamutilsLe32(11) + VwkstreamutilsLe32(7) + Bytes({0x40, 0x80, 0x00, 0x00, 0x00, 0x04, '3'})},
        {"two chunks", twoChunks,
         VwkstreamutilsLe32(4 + 39 + 4 + 6) + VwkstreamutilsLe32(39) + firstChunk + VwkstreamutilsLe32(6) +
             Bytes({0x40, 0x40, 0x00, 0x00, 0x00, 0x16})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnsiString block = CompressedBlockOf(c.data);
        EXPECT_EQ(block, c.block);
        // The extra "tail" lets the test check that reading stops at the end of the block.
        platform::TStringStream in(block + "tail");
        TMemoryStream out;
        // Decoded bytes go after what the output already holds, not over it.
        out.WriteBytes("kept:");
        LoadCompressedStream(&in, &out);
        EXPECT_EQ(out.DataString(), "kept:" + c.data);
        EXPECT_EQ(in.Position(), std::int64_t(block.size()));
    }
}

TEST(Vwkstreamutils, CompressedBlockWriterHonoursCountAndPosition)
{
    std::mt19937 gen(5);
    AnsiString data(3 * kLzrwChunkSize + 77, '\0');
    for (auto& c : data)
        c = char('a' + gen() % 4);
    platform::TStringStream src(data);
    TMemoryStream dst;
    dst.WriteBytes("head");
    // The count ends 5 bytes into the third chunk, so the writer must stop partway through the
    // source.
    SaveCompressedStream(&src, &dst, 2 * kLzrwChunkSize + 5);
    EXPECT_EQ(src.Position(), std::int64_t(2 * kLzrwChunkSize + 5));
    const AnsiString bytes = dst.DataString();
    EXPECT_EQ(bytes.substr(0, 4), "head");
    // The first 3 bytes of the total are read; with "head" and the 4-byte total field added, they
    // must equal the whole stream's size.
    EXPECT_EQ(std::int64_t(std::uint8_t(bytes[4]) | std::uint8_t(bytes[5]) << 8 | std::uint8_t(bytes[6]) << 16) + 8,
              std::int64_t(bytes.size()));
    // Reading starts just after "head", at the total.
    dst.SetPosition(4);
    TMemoryStream out;
    LoadCompressedStream(&dst, &out);
    EXPECT_EQ(out.DataString(), data.substr(0, 2 * kLzrwChunkSize + 5));

    // A source that ends before Count stops the writer.
    platform::TStringStream shortSrc("abc");
    TMemoryStream shortDst;
    SaveCompressedStream(&shortSrc, &shortDst, 1000);
    // Only 3 bytes are there: total 8 = 4 + 4, and a chunk of 4 bytes, the mode byte and "abc".
    EXPECT_EQ(shortDst.DataString(), VwkstreamutilsLe32(8) + VwkstreamutilsLe32(4) + Bytes({0x80, 'a', 'b', 'c'}));
}

TEST(Vwkstreamutils, CorruptCompressedBlocksAreRefused)
{
    // Each case keeps the valid chunk of a 20-byte run and spoils one field, so only that field
    // causes the refusal.
    const AnsiString good = CompressedBlockOf(AnsiString(20, '3'));
    struct Case {
        const char* name;
        AnsiString block;
    };
    const Case cases[] = {
        {"total beyond the stream", VwkstreamutilsLe32(1000) + good.substr(4)},
        {"negative total", VwkstreamutilsLe32(0xFFFFFFF0) + good.substr(4)},
        {"total shorter than a chunk header", VwkstreamutilsLe32(2) + VwkstreamutilsLe32(7)},
        {"chunk beyond the total", VwkstreamutilsLe32(9) + good.substr(4)},
        {"empty chunk", VwkstreamutilsLe32(4) + VwkstreamutilsLe32(0)},
        {"oversized chunk", VwkstreamutilsLe32(40000) + VwkstreamutilsLe32(39996) + AnsiString(39996, '\0')},
        {"corrupt chunk", VwkstreamutilsLe32(10) + VwkstreamutilsLe32(6) + Bytes({0x40, 0x40, 0x00, 'a', 0x00, 0x20})},
        {"stream ends in a chunk", VwkstreamutilsLe32(11) + VwkstreamutilsLe32(7) + Bytes({0x40, 0x80})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TStringStream in(c.block);
        TMemoryStream out;
        out.WriteBytes("kept");
        EXPECT_THROW(LoadCompressedStream(&in, &out), platform::EReadError);
        // Nothing is appended on failure, even after chunks that did decode.
        EXPECT_EQ(out.DataString(), "kept");
    }
}

TEST(Vwkstreamutils, StringListsAsBlocks)
{
    platform::TStringList lines;
    lines.Add("a");
    lines.Add("b");
    TMemoryStream plain;
    stWriteStringList(&plain, &lines, false);
    // A plain list is a 4-byte length then the text with CRLF after each line: 6 bytes for "a" and
    // "b".
    EXPECT_EQ(plain.DataString(), VwkstreamutilsLe32(6) + "a\r\nb\r\n");

    TMemoryStream packed;
    stWriteStringList(&packed, &lines, true);
    // Six bytes of text do not compress, so the single chunk is a mode byte followed by the text
    // verbatim: 7 bytes, total 11.
    EXPECT_EQ(packed.DataString(), VwkstreamutilsLe32(11) + VwkstreamutilsLe32(7) + Bytes({0x80}) + "a\r\nb\r\n");

    for (auto* m : {&plain, &packed}) {
        m->SetPosition(0);
        platform::TStringList back;
        back.Add("old");
        // Reading replaces the list's lines; the "old" line is gone afterwards.
        stReadStringList(m, &back, m == &packed);
        EXPECT_EQ(back.Text(), "a\r\nb\r\n");
    }

    platform::TStringStream hostile(VwkstreamutilsLe32(0x7FFFFFFF) + "a\r\n");
    platform::TStringList back;
    back.Add("old");
    // A length far past the stream's end throws EReadError and keeps the list as it was.
    EXPECT_THROW(stReadStringList(&hostile, &back, false), platform::EReadError);
    EXPECT_EQ(back.Text(), "old\r\n");
}

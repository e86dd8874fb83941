/*
 * Little-endian byte, word, int32 and short-string helpers, length-prefixed blocks, and
 * LZRW-compressed streams. A block and a compressed stream each begin with a 32-bit count that is
 * written as 0 and patched after the payload, so the destination must allow seeking back. A
 * compressed stream holds this total, then for each chunk a 32-bit block size and the block from
 * VWKLZRWCompress. The readers check every count against the bytes left and throw EReadError for a
 * bad one.
 */
#include "widgets/vwk/support/Vwkstreamutils.h"

#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/support/VwkprocsLzrw.h"

#include <algorithm>
#include <vector>

namespace widgets {

using namespace platform;

void stWriteByte(TStream* Stream, std::uint8_t Value)
{
    Stream->Write(&Value, 1);
}

std::uint8_t stReadByte(TStream* Stream)
{
    std::uint8_t v = 0;
    // v starts at 0, so a failed read yields 0.
    Stream->Read(&v, 1);
    return v;
}

void stWriteWord(TStream* Stream, std::uint16_t Value)
{
    const std::uint8_t b[2] = {std::uint8_t(Value), std::uint8_t(Value >> 8)};
    Stream->Write(b, 2);
}

std::uint16_t stReadWord(TStream* Stream)
{
    std::uint8_t b[2] = {};
    Stream->Read(b, 2);
    // Low byte first: 0x34, 0x12 gives 0x1234.
    return std::uint16_t(b[0] | (b[1] << 8));
}

void stWriteInteger(TStream* Stream, std::int32_t Value)
{
    const auto u = std::uint32_t(Value);
    const std::uint8_t b[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
    Stream->Write(b, 4);
}

std::int32_t stReadInteger(TStream* Stream)
{
    std::uint8_t b[4] = {};
    Stream->Read(b, 4);
    return std::int32_t(std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                        (std::uint32_t(b[3]) << 24));
}

void stWriteString(TStream* Stream, const AnsiString& S)
{
    // One length byte, so longer strings are cut to their first 255 bytes.
    const std::size_t n = std::min<std::size_t>(S.size(), 255);
    stWriteByte(Stream, std::uint8_t(n));
    if (n > 0)
        Stream->Write(S.data(), std::int64_t(n));
}

AnsiString stReadString(TStream* Stream)
{
    const std::uint8_t n = stReadByte(Stream);
    AnsiString s(n, '\0');
    if (n > 0)
        s.resize(std::size_t(std::max<std::int64_t>(0, Stream->Read(s.data(), n))));
    return s;
}

namespace {

std::int64_t Remaining(TStream* Stream)
{
    return Stream->Size() - Stream->Position();
}

// A count read from a stream: refused before use when it cannot be there.
void CheckCount(TStream* Stream, std::int64_t count)
{
    // A negative count, or one larger than what is left, is refused before anything is copied.
    if (count < 0 || count > Remaining(Stream))
        throw EReadError(rtltext::SReadError);
}

[[noreturn]] void CorruptBlock()
{
    throw EReadError(rtltext::SInvalidImage);
}

} // namespace

void stWriteBlock(TStream* Stream, TStream* Source)
{
    const std::int64_t start = Stream->Position();
    // This placeholder is overwritten once the copied size is known.
    Stream->WriteI32(0);
    Source->SetPosition(0);
    const std::int64_t n = Source->Size() > 0 ? Stream->CopyFrom(Source, 0) : 0;
    const std::int64_t end = Stream->Position();
    Stream->SetPosition(start);
    Stream->WriteI32(std::int32_t(n));
    Stream->SetPosition(end);
}

void stReadBlock(TStream* Stream, TStream* Dest)
{
    const std::int32_t n = Stream->ReadI32();
    CheckCount(Stream, n);
    if (n > 0)
        Dest->CopyFrom(Stream, n);
}

void stWriteStringList(TStream* Stream, TStrings* Strings, bool Compressed)
{
    TMemoryStream text;
    Strings->SaveToStream(&text);
    text.SetPosition(0);
    // The reader must be called with the same Compressed flag, since the two layouts differ.
    if (Compressed)
        SaveCompressedStream(&text, Stream, text.Size());
    else
        stWriteBlock(Stream, &text);
}

void stReadStringList(TStream* Stream, TStrings* Strings, bool Compressed)
{
    TMemoryStream text;
    if (Compressed)
        LoadCompressedStream(Stream, &text);
    else
        stReadBlock(Stream, &text);
    text.SetPosition(0);
    Strings->LoadFromStream(&text);
}

void SaveCompressedStream(TStream* Source, TStream* Dest, std::int64_t Count)
{
    std::vector<std::uint8_t> in(kLzrwChunkSize);
    std::vector<std::uint8_t> out(kLzrwChunkSize + kLzrwDestSlack);

    const std::int64_t start = Dest->Position();
    Dest->WriteI32(0);
    std::int64_t total = 0;
    std::int64_t done = 0;
    while (done < Count) {
        // Chunks are at most kLzrwChunkSize, so each fits the 16-bit block size: Count 70000 gives
        // 32781, 32781 and 4438.
        const std::int64_t want = std::min<std::int64_t>(std::int64_t(kLzrwChunkSize), Count - done);
        const std::int64_t got = Source->Read(in.data(), want);
        // A Source that runs out ends the loop early; the total then covers only the blocks
        // written.
        if (got <= 0)
            break;
        const TBufferSize c = VWKLZRWCompress(in.data(), out.data(), TBufferSize(got));
        Dest->WriteI32(c);
        Dest->WriteBuffer(out.data(), c);
        // Each block counts its 4-byte size word plus its bytes.
        total += 4 + c;
        done += got;
    }
    const std::int64_t end = Dest->Position();
    Dest->SetPosition(start);
    Dest->WriteI32(std::int32_t(total));
    Dest->SetPosition(end);
}

void LoadCompressedStream(TStream* Source, TStream* Dest)
{
    // left is the total written by SaveCompressedStream and is checked against the bytes still in
    // Source.
    std::int64_t left = Source->ReadI32();
    CheckCount(Source, left);

    // The extra byte holds a stored block, which is the chunk plus its mode byte.
    std::vector<std::uint8_t> in(kLzrwChunkSize + 1);
    std::vector<std::uint8_t> out(kLzrwChunkSize);
    std::vector<std::uint8_t> expanded;
    while (left > 0) {
        if (left < 4)
            CorruptBlock();
        const std::int32_t c = Source->ReadI32();
        // A block needs at least its mode byte, must fit the buffer and must lie inside the
        // remaining total.
        if (c < 1 || std::size_t(c) > in.size() || 4 + std::int64_t(c) > left)
            CorruptBlock();
        Source->ReadBuffer(in.data(), c);
        const int n = VWKLZRWDecompress(in.data(), out.data(), TBufferSize(c), out.size());
        if (n < 0)
            CorruptBlock();
        // Output is gathered in memory and written only after every block has decoded, so a
        // corrupt stream throws before Dest changes.
        expanded.insert(expanded.end(), out.begin(), out.begin() + n);
        left -= 4 + std::int64_t(c);
    }
    if (!expanded.empty())
        Dest->WriteBuffer(expanded.data(), std::int64_t(expanded.size()));
}

} // namespace widgets

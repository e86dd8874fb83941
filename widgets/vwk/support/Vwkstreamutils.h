#pragma once
// Stream routines of the library's stored binary properties: little-endian
// values, short strings, length-prefixed blocks and compressed blocks.
//
// Compressed block: a 4-byte total T, then chunks until the source is
// consumed, each a 4-byte size c and c bytes of one LZRW1 block (at most
// kLzrwChunkSize source bytes); T is the sum of 4 + c over the chunks.

#include "platform/rtl/Stream.h"
#include "platform/rtl/Strings.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;
using platform::TStream;

void stWriteByte(TStream* Stream, std::uint8_t Value);
std::uint8_t stReadByte(TStream* Stream);
void stWriteWord(TStream* Stream, std::uint16_t Value);
std::uint16_t stReadWord(TStream* Stream);
void stWriteInteger(TStream* Stream, std::int32_t Value);
std::int32_t stReadInteger(TStream* Stream);
// One length byte (at most 255), then that many characters (a longer S is cut).
void stWriteString(TStream* Stream, const AnsiString& S);
AnsiString stReadString(TStream* Stream);

// A 4-byte count, then the bytes; the count is written back once the
// content is out, so Stream must be seekable.
void stWriteBlock(TStream* Stream, TStream* Source);
// Reads a length-prefixed block into Dest; a count that is negative or
// larger than what Stream still holds raises EReadError before anything is read.
void stReadBlock(TStream* Stream, TStream* Dest);

// The lines, each ended by CR LF, as a length-prefixed or compressed block.
void stWriteStringList(TStream* Stream, platform::TStrings* Strings, bool Compressed);
void stReadStringList(TStream* Stream, platform::TStrings* Strings, bool Compressed);

// Writes Count bytes of Source (fewer when it ends sooner) to Dest as a
// compressed block.
void SaveCompressedStream(TStream* Source, TStream* Dest, std::int64_t Count);
// Reads a compressed block from Source and appends the expanded bytes to
// Dest. A total or chunk size that does not fit, or a corrupt chunk, raises
// EReadError and leaves Dest as it was.
void LoadCompressedStream(TStream* Source, TStream* Dest);

} // namespace widgets

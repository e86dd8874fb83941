#pragma once
// LZRW1 block codec: the compression under the library's compressed stream
// blocks. One block holds at most kLzrwChunkSize source bytes.

#include <cstddef>
#include <cstdint>

namespace widgets {

// Largest source block; also the piece size of the compressed stream format.
constexpr std::size_t kLzrwChunkSize = 32781;
// Room the encoder needs behind its destination: it may pass the source size
// by one item before it notices and falls back to a stored block.
constexpr std::size_t kLzrwDestSlack = 6;

using TBufferSize = std::uint16_t;
using TBufferIndex = std::uint16_t;
using TABuffer = std::uint8_t[kLzrwChunkSize];
using PBuffer = std::uint8_t*;

enum class TVWKCompressionType : std::uint8_t { ctLZRW };

// First byte of a block.
constexpr std::uint8_t kLzrwCompressed = 0x40;
constexpr std::uint8_t kLzrwStored = 0x80;

// Compresses SourceSize bytes (at most kLzrwChunkSize) into Dest, which must
// hold SourceSize + kLzrwDestSlack bytes. Returns the block size, at most
// SourceSize + 1 (a stored block when compression does not pay).
TBufferSize VWKLZRWCompress(const std::uint8_t* Source, std::uint8_t* Dest, TBufferSize SourceSize);

// Expands a block of SourceSize bytes into Dest (DestCapacity bytes). Every
// code is checked against both buffers; a corrupt block is refused with -1
// and Dest's content is then undefined. Otherwise returns the output size.
int VWKLZRWDecompress(const std::uint8_t* Source, std::uint8_t* Dest, TBufferSize SourceSize,
                      std::size_t DestCapacity = kLzrwChunkSize);

} // namespace widgets

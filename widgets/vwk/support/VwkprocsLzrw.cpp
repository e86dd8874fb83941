/*
 * LZRW1-style block codec. The encoder makes one pass and writes each item as a literal byte, a
 * two-byte back reference (12-bit distance, 4-bit length minus 3) or a four-byte run (a zero byte,
 * a 16-bit count minus 16, the byte). A 16-bit control word in front of every 16 items marks codes
 * with 1 and literals with 0, first item in the top bit. A 4096-slot hash table remembers the
 * latest position of each three-byte hash. The decoder reads the same layout back and checks every
 * step against both buffers.
 */
#include "widgets/vwk/support/VwkprocsLzrw.h"

#include <array>
#include <cstring>

namespace widgets {

namespace {

constexpr std::size_t kMaxDistance = 4095;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;
constexpr std::uint16_t kEmptySlot = 0xFFFF;

std::uint32_t HashOf(const std::uint8_t* p)
{
    // The hash is 12 bits, one slot for each table entry; collisions are harmless because the
    // match is then measured byte by byte.
    std::uint32_t h = ((((std::uint32_t(p[0]) << 4) ^ p[1]) << 4) ^ p[2]) * 40543u;
    return (h >> 4) & 0x0FFF;
}

} // namespace

TBufferSize VWKLZRWCompress(const std::uint8_t* Source, std::uint8_t* Dest, TBufferSize SourceSize)
{
    const std::size_t size = SourceSize;
    std::array<std::uint16_t, 4096> table;
    table.fill(kEmptySlot);

    std::size_t x = 0;
    // Bytes 1 and 2 are held for the first control word, so output starts at 3.
    std::size_t d = 3;
    std::size_t controlPos = 1;
    std::uint32_t control = 0;
    int items = 0;

    Dest[0] = kLzrwCompressed;
    // The loop gives up once output passes the source size; the block is then stored instead.
    while (x < size && d <= size) {
        // After 16 items the finished control word is written to its reserved place, and two bytes
        // are reserved for the next one.
        if (items == 16) {
            Dest[controlPos] = std::uint8_t(control >> 8);
            Dest[controlPos + 1] = std::uint8_t(control);
            control = 0;
            items = 0;
            controlPos = d;
            d += 2;
        }

        std::size_t run = 1;
        while (x + run < size && run < kMaxRun && Source[x + run] == Source[x])
            ++run;

        bool code = false;
        // Example: 20 equal bytes give n = 4 and the bytes 0, 0, 4, value. n stays below 4096, so
        // the decoder reads a zero distance from the first two bytes.
        if (run >= kMinRun) {
            const std::size_t n = run - kMinRun;
            Dest[d++] = 0;
            Dest[d++] = std::uint8_t(n >> 8);
            Dest[d++] = std::uint8_t(n);
            Dest[d++] = Source[x];
            x += run;
            code = true;
        } else {
            // The hash needs three bytes; with fewer left no match of three is
            // possible, so the tail goes out as literals without reading past
            // the source.
            std::size_t length = 0;
            std::size_t from = 0;
            if (x + 2 < size) {
                const std::uint32_t h = HashOf(Source + x);
                const std::uint16_t p = table[h];
                // Positions are stored as 16-bit values. x + 2 < size keeps every stored x below
                // kEmptySlot, and p is always behind x, so x - p is at least 1.
                if (p != kEmptySlot && x - p <= kMaxDistance) {
                    from = p;
                    while (length < kMaxMatch && x + length < size && Source[x + length] == Source[from + length])
                        ++length;
                }
                table[h] = std::uint16_t(x);
            }
            if (length >= kMinMatch) {
                // Example: a three-byte match 3 back gives w = (3 << 4) + 0 = 0x0030. A distance
                // of 4095 and a length of 18 still fit 12 and 4 bits.
                const std::uint32_t w = std::uint32_t((x - from) << 4) + std::uint32_t(length - kMinMatch);
                Dest[d++] = std::uint8_t(w >> 8);
                Dest[d++] = std::uint8_t(w);
                x += length;
                code = true;
            } else {
                Dest[d++] = Source[x++];
            }
        }
        control = (control << 1) | (code ? 1u : 0u);
        ++items;
    }
    // A last group of fewer than 16 items is shifted up so its first item still sits in the top
    // bit.
    control <<= (16 - items);
    Dest[controlPos] = std::uint8_t(control >> 8);
    Dest[controlPos + 1] = std::uint8_t(control);

    // Stored block: the mode byte and the raw source, at most one byte longer than the input; this
    // also covers an empty source.
    if (d > size) {
        Dest[0] = kLzrwStored;
        if (size > 0)
            std::memmove(Dest + 1, Source, size);
        return TBufferSize(size + 1);
    }
    return TBufferSize(d);
}

int VWKLZRWDecompress(const std::uint8_t* Source, std::uint8_t* Dest, TBufferSize SourceSize, std::size_t DestCapacity)
{
    const std::size_t size = SourceSize;
    // A block has at least its mode byte; an empty one is refused.
    if (size == 0)
        return -1;
    if (Source[0] == kLzrwStored) {
        const std::size_t n = size - 1;
        if (n > DestCapacity)
            return -1;
        if (n > 0)
            std::memcpy(Dest, Source + 1, n);
        return int(n);
    }
    if (Source[0] != kLzrwCompressed || size < 3)
        return -1;

    std::size_t x = 3;
    std::size_t out = 0;
    std::uint32_t control = (std::uint32_t(Source[1]) << 8) | Source[2];
    int bits = 16;
    while (x < size) {
        // A new control word comes after every 16 items, as the encoder writes them.
        if (bits == 0) {
            if (x + 2 > size)
                return -1;
            control = (std::uint32_t(Source[x]) << 8) | Source[x + 1];
            x += 2;
            bits = 16;
        }
        const bool code = (control & 0x8000) != 0;
        control = (control << 1) & 0xFFFF;
        --bits;

        if (!code) {
            if (x >= size || out >= DestCapacity)
                return -1;
            Dest[out++] = Source[x++];
            continue;
        }
        if (x + 2 > size)
            return -1;
        const std::uint32_t w = (std::uint32_t(Source[x]) << 8) | Source[x + 1];
        const std::size_t distance = w >> 4;
        // A zero distance marks a run, because back references always point at least one byte
        // back.
        if (distance != 0) {
            const std::size_t length = (w & 0x0F) + kMinMatch;
            // A distance reaching before the output start, or a copy past DestCapacity, means
            // corruption.
            if (distance > out || out + length > DestCapacity)
                return -1;
            // Byte by byte: an overlapping copy repeats its pattern.
            for (std::size_t i = 0; i < length; ++i, ++out)
                Dest[out] = Dest[out - distance];
            x += 2;
        } else {
            if (x + 4 > size)
                return -1;
            // The stored count has kMinRun taken off, so it is added back here.
            const std::size_t n = kMinRun + ((std::size_t(Source[x + 1]) << 8) | Source[x + 2]);
            if (out + n > DestCapacity)
                return -1;
            std::memset(Dest + out, Source[x + 3], n);
            out += n;
            x += 4;
        }
    }
    return int(out);
}

} // namespace widgets

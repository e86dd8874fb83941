/*
 * Tests the LZRW block codec through two helpers that mirror how callers size buffers: Compress
 * gives the encoder kLzrwDestSlack spare bytes beyond the source, and Decompress gives the decoder
 * one full kLzrwChunkSize of room. Fixed cases pin the exact bytes of each block and then decode
 * them back. Other tests check the stored fallback for random data, round trips of whole chunks,
 * that the encoder reads only its source, and that malformed blocks make the decoder return -1.
 */
#include "widgets/vwk/support/VwkprocsLzrw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace widgets;

namespace {

using LzrwBytes = std::vector<std::uint8_t>;

LzrwBytes Compress(const LzrwBytes& src)
{
    // The 0xCC fill makes any byte the encoder did not write easy to spot; the vector is then cut
    // to the length the encoder returned.
    LzrwBytes dst(src.size() + kLzrwDestSlack, 0xCC);
    const TBufferSize n = VWKLZRWCompress(src.data(), dst.data(), TBufferSize(src.size()));
    dst.resize(n);
    return dst;
}

int Decompress(const LzrwBytes& block, LzrwBytes& out)
{
    // The output always gets room for one whole chunk; on failure (n < 0) the vector keeps that
    // full size.
    out.assign(kLzrwChunkSize, 0);
    const int n = VWKLZRWDecompress(block.data(), out.data(), TBufferSize(block.size()));
    if (n >= 0)
        out.resize(std::size_t(n));
    return n;
}

LzrwBytes Text(const char* s)
{
    return LzrwBytes(s, s + std::char_traits<char>::length(s));
}

LzrwBytes RandomBytes(std::size_t n, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, so a failing case can be reproduced.
    std::mt19937 gen(seed);
    LzrwBytes b(n);
    for (auto& c : b)
        c = std::uint8_t(gen());
    return b;
}

} // namespace

TEST(Lzrw, BlocksAreByteExact)
{
    struct Case {
        const char* name;
        LzrwBytes source;
        LzrwBytes block;
    };
    // Sixteen distinct literals fill one control word's items, so the following run of 20 'x'
    // forces a second control word in the middle of the block.
    LzrwBytes sixteenThenRun;
    for (int i = 0; i < 16; ++i)
        sixteenThenRun.push_back(std::uint8_t(i));
    sixteenThenRun.insert(sixteenThenRun.end(), 20, 'x');
    LzrwBytes secondGroup{0x40, 0x00, 0x00};
    for (int i = 0; i < 16; ++i)
        secondGroup.push_back(std::uint8_t(i));
    secondGroup.insert(secondGroup.end(), {0x80, 0x00, 0x00, 0x00, 0x04, 'x'});

    // Each block was checked byte by byte; a change in the encoder's choices (literal, copy or
    // run, and where control words fall) changes these bytes even when the round trip still works.
    const Case cases[] = {
        {"empty", {}, {0x80}},
        {"one byte", {0x5A}, {0x80, 0x5A}},
        {"twenty equal", LzrwBytes(20, 0x33), {0x40, 0x80, 0x00, 0x00, 0x00, 0x04, 0x33}},
        {"ten equal", LzrwBytes(10, 0x33), {0x40, 0x40, 0x00, 0x33, 0x00, 0x16}},
        {"repeated pattern", Text("abcabcabc"), {0x40, 0x10, 0x00, 'a', 'b', 'c', 0x00, 0x33}},
        {"control word per sixteen items", sixteenThenRun, secondGroup},
        {"longest run", LzrwBytes(4095, 7), {0x40, 0x80, 0x00, 0x00, 0x0F, 0xEF, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compress(c.source), c.block);
        LzrwBytes out;
        // ASSERT stops this case when the length is wrong, so the content check never compares
        // against a vector of the wrong size.
        ASSERT_EQ(Decompress(c.block, out), int(c.source.size()));
        EXPECT_EQ(out, c.source);
    }
}

TEST(Lzrw, IncompressibleDataIsStored)
{
    const LzrwBytes src = RandomBytes(1000, 1);
    const LzrwBytes block = Compress(src);
    // A stored block is one mode byte followed by the source copied verbatim: 1000 random bytes
    // give 1001.
    ASSERT_EQ(block.size(), src.size() + 1);
    EXPECT_EQ(block[0], kLzrwStored);
    EXPECT_TRUE(std::equal(src.begin(), src.end(), block.begin() + 1));
}

TEST(Lzrw, FullChunksRoundTrip)
{
    LzrwBytes text;
    while (text.size() < kLzrwChunkSize) {
        const char* line = "Zone 12: porte d'entree, detecteur d'ouverture\r\n";
        text.insert(text.end(), line, line + std::char_traits<char>::length(line));
        // The padding of text.size() % 37 spaces changes with each line, so the repeats are not
        // all at the same distance.
        text.insert(text.end(), text.size() % 37, ' ');
    }
    text.resize(kLzrwChunkSize);
    LzrwBytes mixed = RandomBytes(kLzrwChunkSize, 2);
    // Every 97 bytes, the next 40 bytes (fewer at the very end) are set to the first of them, so
    // runs sit between random stretches.
    for (std::size_t i = 0; i < mixed.size(); i += 97)
        std::fill_n(mixed.begin() + long(i), std::min<std::size_t>(40, mixed.size() - i), mixed[i]);

    for (const LzrwBytes& src : {text, mixed, RandomBytes(kLzrwChunkSize, 3), LzrwBytes(kLzrwChunkSize, 0)}) {
        const LzrwBytes block = Compress(src);
        // A block may grow by at most the one mode byte over its source, which holds whichever
        // mode the encoder picked.
        ASSERT_LE(block.size(), src.size() + 1);
        LzrwBytes out;
        ASSERT_EQ(Decompress(block, out), int(src.size()));
        EXPECT_EQ(out, src);
    }
    // The repeated text line must compress to under half its size, which rules out an encoder that
    // always falls back to stored mode.
    EXPECT_LT(Compress(text).size(), text.size() / 2);
}

TEST(Lzrw, EncoderReadsNothingPastItsSource)
{
    // The source sits at the very end of its allocation; a read past it would
    // be reported by the address sanitizer and would also change the output
    // for the last bytes.
    for (std::size_t n : {1u, 2u, 3u, 4u, 17u}) {
        // A heap array of exactly n bytes leaves no spare bytes after the source, unlike a vector
        // that may reserve extra capacity.
        auto exact = std::make_unique<std::uint8_t[]>(n);
        for (std::size_t i = 0; i < n; ++i)
            exact[i] = std::uint8_t('a' + i % 3);
        // Sizes 1 to 4 cover the shortest inputs, where the lookahead at the end matters most; 17
        // covers a block that needs more than one control word.
        LzrwBytes dst(n + kLzrwDestSlack);
        const TBufferSize size = VWKLZRWCompress(exact.get(), dst.data(), TBufferSize(n));
        dst.resize(size);
        LzrwBytes out;
        ASSERT_EQ(Decompress(dst, out), int(n));
        EXPECT_TRUE(std::equal(out.begin(), out.end(), exact.get()));
    }
}

TEST(Lzrw, CorruptBlocksAreRefused)
{
    struct Case {
        const char* name;
        LzrwBytes block;
        std::size_t capacity;
    };
    const Case cases[] = {
        {"no mode byte", {}, kLzrwChunkSize},
        {"unknown mode", {0x41, 0x00, 0x00, 'a'}, kLzrwChunkSize},
        {"compressed without control word", {0x40, 0x00}, kLzrwChunkSize},
        {"copy before the start of the output", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}, kLzrwChunkSize},
        {"copy from an empty output", {0x40, 0x80, 0x00, 0x00, 0x10}, kLzrwChunkSize},
        {"copy code cut short", {0x40, 0x40, 0x00, 'a', 0x00}, kLzrwChunkSize},
        {"run code cut short", {0x40, 0x80, 0x00, 0x00, 0x00, 0x04}, kLzrwChunkSize},
        {"run past the output", {0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 'x'}, 4000},
        {"copy past the output", {0x40, 0x40, 0x00, 'a', 0x00, 0x1F}, 10},
        {"stored past the output", {0x80, 1, 2, 3, 4}, 3},
        {"next control word cut short",
         {0x40, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x80},
         kLzrwChunkSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 64 spare bytes past the capacity keep an overrun inside the vector, so the test
        // checks the -1 result and not a crash.
        LzrwBytes out(c.capacity + 64, 0);
        // The fourth argument caps the output below the vector's size, which is how the cases that
        // go past the output are set up.
        EXPECT_EQ(VWKLZRWDecompress(c.block.data(), out.data(), TBufferSize(c.block.size()), c.capacity), -1);
    }
}

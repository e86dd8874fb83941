/*
 * Checks ClearReservedBits on an image whose bytes all start at 0xFF. Each listed offset must end
 * at its masked value, and a sample of neighbouring offsets must keep 0xFF, which shows that only
 * the reserved bits were cleared.
 */
#include "core/link/ReservedBits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ReservedBits, AreClearedAndNothingElse)
{
    // Static storage keeps the kImageSize buffer off the stack.
    static std::uint8_t image[core::kImageSize];
    std::fill(std::begin(image), std::end(image), 0xFF);
    core::ClearReservedBits(image);
    struct Expect {
        unsigned offset;
        std::uint8_t value;
    } expected[] = {
        {32, 0x1F},
        {33, 0x3F},
        {35, 0x0F},
        {720, 0x0F},
        {720 + 3 * 47, 0x0F},
        {1024 + 4 * 47 + 3, 0x3F},
        {1280 + 2, 0x03},
        {1280 + 56 * 3 + 2, 0x03},
        {1280 + 14, 0xD8},
        {1280 + 56 * 3 + 14 + 36, 0xD8},
        {1744 + 11 * 15 + 1, 0x9F},
        {1744 + 11 * 15 + 4, 0x3F},
        {2237 + 19 * 7 + 18, 0x3F},
        {2400 + 7 * 15 + 2, 0xBF},
        {2594, 0x0F},
        {2601 + 3 * 31 + 1, 0xEF},
        {2824, 0x3F},
        {2827 + 18 * 31 + 4, 0xE7},
        {2827 + 18 * 31 + 6, 0xBF},
        {3403 + 8 * 15 + 4, 0xBF},
        {4010 + 13 * 8, 0xE3},
        {4127 + 13 * 8, 0xE3},
        {4262 + 32 * 47 + 27, 0xBF},
        {5798 + 13 * 15 + 6, 0x77},
        {6028, 0xE0},
        {6056, 0x80},
        {6144 + 3 * 47, 0x0F},
        {10916, 0x01},
        {11047 + 5 * 95 + 2, 0x3F},
        {11527 + 17 * 7 + 2, 0x01},
        {11715, 0x03},
        {11735, 0x01},
        {11920, 0x01},
    };
    // Each expected value is 0xFF with that byte's reserved bits cleared. For example, 0x1F at
    // offset 32 means its top three bits were cleared.
    for (const auto& e : expected)
        EXPECT_EQ(image[e.offset], e.value) << "image byte " << e.offset;
    // Bytes beside the listed ones are left alone.
    for (unsigned offset : {31u, 34u, 36u, 721u, 1281u, 1293u, 2595u, 6018u, 6029u, 11921u, 14334u})
        EXPECT_EQ(image[offset], 0xFF) << "image byte " << offset;
}

} // namespace

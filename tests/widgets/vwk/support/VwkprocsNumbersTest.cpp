/*
 * Checks small numeric helpers: min and max over arrays, the midpoint, increment and decrement,
 * swaps, integer powers and setting or reading single bits of a byte.
 */
#include "widgets/vwk/support/VwkprocsNumbers.h"

#include <gtest/gtest.h>

using namespace widgets;

TEST(VwkprocsNumbers, MinMaxAndArithmetic)
{
    const int one[] = {-5};
    // The second argument is the last index to include, so 0 looks at one element only and 3
    // covers all four.
    EXPECT_EQ(VWKMax(one, 0), -5);
    EXPECT_EQ(VWKMin(one, 0), -5);
    const int many[] = {3, -7, 12, 0};
    EXPECT_EQ(VWKMax(many, 3), 12);
    EXPECT_EQ(VWKMin(many, 3), -7);
    // A negative last index still gives the first element, 3, and not a default value.
    EXPECT_EQ(VWKMax(many, -1), 3);
    const long double reals[] = {1.5L, -2.25L, 0.0L};
    EXPECT_EQ(VWKMaxR(reals, 2), 1.5L);
    EXPECT_EQ(VWKMinR(reals, 2), -2.25L);

    EXPECT_EQ(VWKMidI(3, 4), 3);
    EXPECT_EQ(VWKMidI(-3, -4), -3); // toward zero
    // The midpoint of two maximal ints must not overflow on the way.
    EXPECT_EQ(VWKMidI(0x7FFFFFFF, 0x7FFFFFFF), 0x7FFFFFFF);

    int n = 5;
    EXPECT_EQ(VWKInc(n), 6);
    EXPECT_EQ(VWKDec(n), 5);
    int a = 1, b = 2;
    VWKSwapInt(a, b);
    EXPECT_EQ(a * 10 + b, 21);
    platform::AnsiString s = "x", t = "y";
    VWKSwapString(s, t);
    EXPECT_EQ(s + t, "yx");

    EXPECT_EQ(VWKExp(2, 10), 1024);
    // 10 to the 12th does not fit in 32 bits, so the result must be at least 64 bits wide.
    EXPECT_EQ(VWKExp(10, 12), 1000000000000LL);
    EXPECT_EQ(VWKExp(7, 0), 1);
    // A negative exponent gives 1, the same as an exponent of 0.
    EXPECT_EQ(VWKExp(7, -3), 1);
}

TEST(VwkprocsNumbers, Bits)
{
    for (std::uint8_t start : {std::uint8_t(0x00), std::uint8_t(0xFF)}) {
        std::uint8_t b = start;
        VWKSetBit(b, 3, false);
        EXPECT_EQ(b, start & 0xF7);
        VWKSetBit(b, 3, true);
        EXPECT_EQ(b, start | 0x08);
        // Bit 9 does not exist in a byte, so the call changes nothing whichever value it is given.
        VWKSetBit(b, 9, !(start & 1));
        EXPECT_EQ(b, start | 0x08);
    }
    std::uint8_t b = 0x80;
    // Sets bits 0 to 2 and keeps bit 7: 0x80 | 0x07 = 0x87; an index past 7 sets all eight bits.
    VWKSetBitUpTo(b, 2);
    EXPECT_EQ(b, 0x87);
    VWKSetBitUpTo(b, 20);
    EXPECT_EQ(b, 0xFF);
    EXPECT_TRUE(VWKGetBit(0x10, 4));
    EXPECT_FALSE(VWKGetBit(0x10, 3));
    // Indexes 8 and above read as false even when every bit of the byte is set.
    EXPECT_FALSE(VWKGetBit(0xFF, 8));
    EXPECT_FALSE(VWKGetBit(0xFF, 31));
}

/*
 * Checks the X10 code tables: a 4-bit code maps to a house letter and a unit number in the
 * standard X10 order, the index-to-code conversion undoes the unit mapping, and values outside the
 * tables pass through unchanged.
 */
#include "core/install/X10Codes.h"

#include <gtest/gtest.h>

using namespace core;

TEST(X10Codes, LettersAndNumbersFollowTheStandardOrder)
{
    // The order is not alphabetical by code: code 6 is A and 1, while code 12 is P and 16.
    EXPECT_EQ(X10HouseLetter(6), 'A');
    EXPECT_EQ(X10HouseLetter(14), 'B');
    EXPECT_EQ(X10HouseLetter(0), 'M');
    EXPECT_EQ(X10HouseLetter(12), 'P');
    EXPECT_EQ(X10UnitNumber(6), 1);
    EXPECT_EQ(X10UnitNumber(0), 13);
    EXPECT_EQ(X10UnitNumber(12), 16);
    EXPECT_EQ(X10CodeFromIndex(16), 12);
    EXPECT_EQ(X10CodeFromIndex(1), 6);
    // Every code has one position, and the two conversions are inverse.
    for (int code = 0; code < 16; ++code)
        EXPECT_EQ(X10CodeFromIndex(X10UnitNumber(code)), code);
}

TEST(X10Codes, ValuesOutsideTheTableComeBackUnchanged)
{
    for (int v : {-1, 16, 200}) {
        EXPECT_EQ(X10HouseLetter(v), v);
        EXPECT_EQ(X10UnitNumber(v), v);
    }
    EXPECT_EQ(X10CodeFromIndex(0), 0);
    EXPECT_EQ(X10CodeFromIndex(17), 17);
}

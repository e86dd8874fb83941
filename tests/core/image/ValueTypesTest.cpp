/*
 * Checks the banked bitmaps over raw bytes. An OutputActionMask reads 24 items from three bytes
 * and takes its bank from a separate byte. A UserBitmap reads 48 items and takes its bank from a
 * single bit. Changing the bank renumbers what Contains and Number report, while Map() gives
 * direct access to the underlying bits.
 */
#include "core/image/ValueTypes.h"

#include <gtest/gtest.h>

using namespace core;

TEST(ValueTypes, BankedBitmapsNumberItemsByBank)
{
    std::uint8_t record[4] = {0x00, 0x80, 0x00, 0x01}; // bank byte, then a 24-bit output mask
    const OutputActionMask mask(record + 1, record, 2);
    EXPECT_EQ(mask.Bank(), 0);
    EXPECT_TRUE(mask.Contains(1));
    EXPECT_TRUE(mask.Contains(24));
    EXPECT_FALSE(mask.Contains(25));
    EXPECT_FALSE(mask.Contains(48));

    // Bank 1 is stored as 0x04 in the bank byte and shifts numbering by 24: the first bit now
    // reads as item 25 and the last as 48, so 0 and 49 fall outside.
    mask.SetBank(1);
    EXPECT_EQ(record[0], 0x04);
    EXPECT_EQ(mask.Number(1), 25u);
    EXPECT_FALSE(mask.Contains(1));
    EXPECT_TRUE(mask.Contains(25));
    EXPECT_TRUE(mask.Contains(48));
    EXPECT_FALSE(mask.Contains(0));
    EXPECT_FALSE(mask.Contains(49));

    // Map() counts from the low bit of the last byte, the reverse of Contains: Write(2) sets bit 1
    // of record[3], turning 0x01 into 0x03.
    mask.Map().Write(2, true);
    EXPECT_EQ(record[3], 0x03);
    mask.SetBank(0);
    EXPECT_EQ(record[0], 0x00);

    // 48-bit map of items 1 and 48, bank bit in bit 0 of the following byte.
    std::uint8_t users[7] = {0x80, 0, 0, 0, 0, 0x01, 0x01};
    // With the bank bit set, Bank() is 1 and the 48 bits read as items 49 to 96, so item 1 is
    // absent.
    const UserBitmap map(users, users + 6, 0);
    EXPECT_EQ(map.Bank(), 1);
    EXPECT_TRUE(map.Contains(49));
    EXPECT_TRUE(map.Contains(96));
    EXPECT_FALSE(map.Contains(50));
    EXPECT_FALSE(map.Contains(1));
    // Map bit 48 is the top bit of the first byte; clearing it leaves the bank byte untouched.
    map.Map().Write(48, false);
    EXPECT_EQ(users[0], 0x00);
    EXPECT_EQ(users[6], 0x01);
}

/*
 * Checks the bit helpers for fields of 1, 2, 3, 4 and 6 bytes against one placement rule: bit n of
 * a field lives in byte bytes - 1 - n / 8 under mask 1 << (n % 8), so bit 0 is the low bit of the
 * last byte. Test, set and clear take that zero-based n, while write takes a one-based item k = n
 * + 1 and a value. Every test loops over the kWidths table and works inside a Field whose guard
 * bytes expose writes past either end. Out-of-range bits read false and change nothing, the
 * ImageAt forms throw std::out_of_range for fields running past the image, and ShowBits drives one
 * box per bit.
 */
#include "core/image/Bits.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace core;

namespace {

// A field with guard bytes on both sides, to catch writes outside it.
struct Field {
    // A nonzero guard, so that a stray zero written over it, or a bit cleared in it, makes
    // GuardsIntact fail.
    static constexpr std::uint8_t kGuard = 0x5A;
    // One guard at each end leaves eight bytes between them, which is room for the widest six-byte
    // field.
    std::array<std::uint8_t, 10> raw{};
    Field()
    {
        raw.fill(0);
        raw.front() = raw.back() = kGuard;
    }
    // Points past the front guard, so byte 0 of the field under test is raw[1].
    std::uint8_t* p() { return raw.data() + 1; }
    bool GuardsIntact() const { return raw.front() == kGuard && raw.back() == kGuard; }
};

using TestFn = bool (*)(const std::uint8_t*, unsigned);
using ModFn = void (*)(std::uint8_t*, unsigned);
using WriteFn = void (*)(std::uint8_t*, unsigned, bool);

// Holds one width's helpers side by side, so each test runs the same checks on every width.
struct Width {
    std::size_t bytes;
    TestFn test;
    ModFn set;
    ModFn clear;
    WriteFn write;
};

const Width kWidths[] = {
    {1, TestBit8, SetBit8, ClearBit8, WriteBit8},     {2, TestBit16, SetBit16, ClearBit16, WriteBit16},
    {3, TestBit24, SetBit24, ClearBit24, WriteBit24}, {4, TestBit32, SetBit32, ClearBit32, WriteBit32},
    {6, TestBit48, SetBit48, ClearBit48, WriteBit48},
};

// A linear lookup; an unknown width throws, so a mistyped case fails instead of testing the wrong
// helpers.
const Width& WidthOf(std::size_t bytes)
{
    for (const Width& w : kWidths)
        if (w.bytes == bytes)
            return w;
    throw std::logic_error("no such width");
}

} // namespace

TEST(Bits, PlacementFollowsItemNumbering)
{
    // (field bytes, bit n, byte index, mask)
    struct Case {
        std::size_t bytes;
        unsigned n;
        std::size_t index;
        std::uint8_t mask;
    };
    // Each row follows the placement rule, e.g. {2, 8, 0, 0x01}: byte 2 - 1 - 8 / 8 = 0, mask 1 <<
    // (8 % 8) = 0x01; and {3, 9, 1, 0x02}: byte 3 - 1 - 1 = 1, mask 1 << 1.
    const Case cases[] = {
        {1, 0, 0, 0x01},  {1, 7, 0, 0x80},  {2, 0, 1, 0x01},  {2, 7, 1, 0x80},  {2, 8, 0, 0x01},
        {2, 15, 0, 0x80}, {3, 0, 2, 0x01},  {3, 9, 1, 0x02},  {3, 16, 0, 0x01}, {3, 23, 0, 0x80},
        {4, 0, 3, 0x01},  {4, 23, 1, 0x80}, {4, 24, 0, 0x01}, {4, 31, 0, 0x80}, {6, 0, 5, 0x01},
        {6, 8, 4, 0x01},  {6, 24, 2, 0x01}, {6, 40, 0, 0x01}, {6, 47, 0, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes, bit " << c.n);
        const Width& w = WidthOf(c.bytes);

        Field f;
        w.set(f.p(), c.n);
        // Only the expected byte may be nonzero; every other field byte must stay zero.
        for (std::size_t i = 0; i < c.bytes; ++i)
            EXPECT_EQ(f.p()[i], i == c.index ? c.mask : 0);
        EXPECT_TRUE(w.test(f.p(), c.n));

        Field g;
        // Writing item n + 1 as true must leave the whole raw array, guards included, identical to
        // setting bit n.
        w.write(g.p(), c.n + 1, true); // item k = n + 1
        EXPECT_EQ(g.raw, f.raw);

        w.clear(f.p(), c.n);
        // Clearing undoes the set completely, back to the bytes of a fresh Field.
        EXPECT_EQ(f.raw, Field().raw);
    }
}

TEST(Bits, EveryBitOfEveryWidthIsItsOwnAndStaysInsideTheField)
{
    for (const Width& w : kWidths) {
        SCOPED_TRACE(testing::Message() << w.bytes << " bytes");
        const unsigned bits = static_cast<unsigned>(w.bytes * 8);
        // Collects the (byte, bit) spot each n lands on; ending with bits distinct spots proves
        // that no two bit numbers share one.
        std::set<std::pair<std::size_t, int>> seen;
        for (unsigned n = 0; n < bits; ++n) {
            Field f;
            w.set(f.p(), n);
            int setCount = 0;
            for (std::size_t i = 0; i < w.bytes; ++i)
                for (int b = 0; b < 8; ++b)
                    if (f.p()[i] & (1 << b)) {
                        ++setCount;
                        seen.insert({i, b});
                    }
            EXPECT_EQ(setCount, 1) << "bit " << n;
            // Reading every bit number back finds only n set, so test and set agree on placement.
            for (unsigned m = 0; m < bits; ++m)
                EXPECT_EQ(w.test(f.p(), m), m == n) << "bit " << n << " read as " << m;
            EXPECT_TRUE(f.GuardsIntact());

            // Clearing and writing 0 on a full field drop exactly that bit.
            Field full;
            // Fills only the field bytes; the guards keep kGuard.
            for (std::size_t i = 0; i < w.bytes; ++i)
                full.p()[i] = 0xFF;
            Field cleared = full;
            w.clear(cleared.p(), n);
            Field written = full;
            // Writing item n + 1 as false must match clearing bit n byte for byte.
            w.write(written.p(), n + 1, false);
            EXPECT_EQ(cleared.raw, written.raw);
            EXPECT_FALSE(w.test(cleared.p(), n));
            for (unsigned m = 0; m < bits; ++m) {
                if (m != n) {
                    EXPECT_TRUE(w.test(cleared.p(), m));
                }
            }
            EXPECT_TRUE(cleared.GuardsIntact());
        }
        EXPECT_EQ(seen.size(), bits);
    }
}

TEST(Bits, IndexOutsideTheFieldReadsZeroAndWritesNothing)
{
    for (const Width& w : kWidths) {
        SCOPED_TRACE(testing::Message() << w.bytes << " bytes");
        // bits is the first bit number past the field; for write, items run from 1 to bits, so 0
        // and bits + 1 both lie outside.
        const unsigned bits = static_cast<unsigned>(w.bytes * 8);
        Field f;
        for (std::size_t i = 0; i < w.bytes; ++i)
            f.p()[i] = 0xFF;
        // A copy taken before the out-of-range calls, to prove that none of them touched the field
        // or the guards.
        const Field before = f;
        EXPECT_FALSE(w.test(f.p(), bits));
        w.clear(f.p(), bits);
        w.clear(f.p(), 1000);
        w.write(f.p(), 0, false);
        w.write(f.p(), bits + 1, false);
        EXPECT_EQ(f.raw, before.raw);

        Field z;
        // Setting or writing true out of range on a zero field must leave it zero, which covers
        // the other direction.
        w.set(z.p(), bits);
        w.write(z.p(), 0, true);
        w.write(z.p(), bits + 1, true);
        EXPECT_EQ(z.raw, Field().raw);
    }
}

TEST(Bits, ImageOffsetFormsReachTheImageAndRefuseFieldsPastItsEnd)
{
    // ConfigurationImage is shared global state, so these two bytes are saved here and put back
    // afterwards.
    const std::uint8_t saved[2] = {ConfigurationImage[2200], ConfigurationImage[2201]};
    ConfigurationImage[2200] = ConfigurationImage[2201] = 0;
    // Bit 9 of the 16-bit field at 2200 lands in byte 2200 + (2 - 1 - 9 / 8) = 2200 under mask 1
    // << 1 = 0x02; byte 2201 holds bits 0 to 7.
    SetBit16(ImageAt{2200}, 9);
    EXPECT_EQ(ConfigurationImage[2200], 0x02);
    EXPECT_EQ(ConfigurationImage[2201], 0x00);
    EXPECT_TRUE(TestBit16(ImageAt{2200}, 9));
    // Item 10 is bit 9, so writing it false clears the bit just set.
    WriteBit16(ImageAt{2200}, 10, false);
    EXPECT_EQ(ConfigurationImage[2200], 0x00);
    ConfigurationImage[2200] = saved[0];
    ConfigurationImage[2201] = saved[1];

    // A field may end exactly at the image end: one byte at kImageSize - 1, or six bytes starting
    // at kImageSize - 6.
    EXPECT_NO_THROW(TestBit8(ImageAt{kImageSize - 1}, 0));
    EXPECT_NO_THROW(TestBit48(ImageAt{kImageSize - 6}, 0));
    EXPECT_THROW(TestBit16(ImageAt{kImageSize - 1}, 0), std::out_of_range);
    EXPECT_THROW(SetBit8(ImageAt{kImageSize}, 0), std::out_of_range);
    // The largest size_t as an offset must also be refused, even though adding the field width to
    // it wraps around.
    EXPECT_THROW(WriteBit48(ImageAt{static_cast<std::size_t>(-1)}, 1, true), std::out_of_range);
}

namespace {
// Records how often SetChecked ran and the last value it got, so a box that was never touched
// differs from one set to false.
struct FakeCheckBox {
    int calls = 0;
    bool checked = false;
    void SetChecked(bool value)
    {
        ++calls;
        checked = value;
    }
};
} // namespace

TEST(Bits, ShowBitsTicksBoxIFromBitIOfTheField)
{
    // Items 1, 10 and 24 of a 24-bit field.
    const std::uint8_t field[3] = {0x80, 0x02, 0x01};
    std::array<FakeCheckBox, 24> boxes{};
    // Byte 0 = 0x80 is bit 23, byte 1 = 0x02 is bit 9 and byte 2 = 0x01 is bit 0, so boxes 23, 9
    // and 0 are ticked and every box is called once.
    ShowBits24(field, boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].calls, 1) << i;
        EXPECT_EQ(boxes[i].checked, i == 0 || i == 9 || i == 23) << i;
    }

    // Pointers, with a gap in the row, and a longer row than the field.
    FakeCheckBox a, c;
    a.checked = true;
    // A row of pointers: the null entry is skipped and entries past the field's eight bits go
    // unused. 0x04 has bit 2 set and bit 0 clear, so c is ticked and a, checked beforehand, is
    // unticked.
    FakeCheckBox* row[10] = {&a, nullptr, &c};
    const std::uint8_t byte = 0x04;
    ShowBits8(&byte, row);
    EXPECT_FALSE(a.checked);
    EXPECT_TRUE(c.checked);

    // Sixty boxes but only 48 bits, so just boxes 0 to 47 are driven; the 0x80 in byte 0 is bit
    // 47.
    std::vector<FakeCheckBox> wide(60);
    const std::uint8_t f48[6] = {0x80, 0, 0, 0, 0, 0};
    ShowBits48(f48, wide);
    EXPECT_TRUE(wide[47].checked);
    EXPECT_EQ(wide[48].calls, 0);
}

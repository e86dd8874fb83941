/*
 * Pins every byte that SetImageDefaults writes into the configuration image against an independent
 * Golden table. GoldenRows lists the rows, Offsets expands each row's nested loops into absolute
 * offsets, and ExpectedImage applies them in table order to a zero image, either replacing bytes
 * or or-ing bits into them. The fixture zeroes the global ConfigurationImage before and after each
 * test, because the defaults write only their own bytes. Further tests check that untouched bytes
 * keep their value, that each default lies in a region of the row's owner, that the regions cover
 * the image with the listed reserved ranges, and that shared option bytes split their eight bits
 * among owners.
 */
#include "core/image/ImageDefaults.h"
#include "core/image/ImageRegions.h"
#include "core/image/ValueFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace core;

namespace {

using O = ImageOwner;

// The factory defaults, written out here on their own so that the program's
// table is checked against them rather than against itself. A row writes
// `value` at base + a1 x s1 + a2 x s2 + ... for every ai < ni of its loops
// (ni, si); `orBits` rows add bits instead of replacing the byte.
struct Golden {
    // Offset of the first byte the row writes, before any loop is applied.
    int base;
    // The byte value written; rows built from text hold each character's unsigned value.
    int value;
    O owner;
    // Each pair is (count, stride); an empty list writes the base alone.
    std::vector<std::pair<int, int>> loops = {};
    // When set, the value is or-ed into the byte, so two rows at one offset combine, e.g. 0x08 and
    // 0x40 at 1536 give 0x48.
    bool orBits = false;
};

std::vector<Golden> GoldenRows()
{
    // Rows are applied in order, and a plain row replaces whatever an earlier row put at the same
    // offset.
    std::vector<Golden> rows = {
        {32, 13, O::InstallPower},
        {33, 0, O::InstallProbes},
        {1024, 0x48, O::UserProgramming, {{48, 4}}, true},
        {1025, 0xFF, O::UserProgramming, {{48, 4}}},
        {1280, 0xFF, O::InstallProbes, {{4, 56}}},
        {1281, 1, O::InstallProbes, {{4, 56}}},
        {1286, 0xFF, O::InstallProbes, {{4, 56}, {4, 12}, {8, 1}}},
        {1504, 4, O::InstallProbes},
        {1505, 9, O::InstallProbes},
        {1506, 1, O::InstallProbes},
        {1508, 24, O::Core},
        {1510, 0xFF, O::InstallProbes, {{6, 1}}},
        {1516, 0x36, O::InstallProbes},
        {1517, 0x17, O::InstallProbes},
        {1534, 1, O::InstallProbes},
        {1535, 1, O::InstallProbes},
        {1536, 0x08, O::UserProgramming, {{48, 4}}, true},
        {1536, 0x40, O::UserProgramming, {{48, 4}}, true},
        {1537, 0xFF, O::UserProgramming, {{48, 4}}},
        {1920, 6, O::InstallInputs, {{8, 1}}},
        {1928, 180, O::InstallInputs, {{10, 1}}},
        {1944, 1, O::InstallInputs, {{4, 8}}},
        {1945, 2, O::InstallInputs, {{32, 8}}},
        {1946, 0x50, O::InstallInputs, {{32, 8}}},
        {2205, 0x30, O::InstallPower},
        {2206, 0x39, O::InstallPower},
        {2211, 5, O::InstallPower, {{8, 1}}},
        {2219, 0xFF, O::InstallPower},
        {2235, 0x80, O::InstallInputs},
        {2236, 1, O::InstallInputs},
        {2239, 30, O::InstallInputs, {{8, 19}}},
        {2240, 12, O::InstallInputs, {{8, 19}}},
        {2253, 0x80, O::InstallInputs, {{8, 19}}},
        {2592, 6, O::InstallProbes},
        {2593, 14, O::InstallProbes},
        {2594, 2, O::InstallProbes},
        {2600, 0xFF, O::InstallProbes},
        {2791, 55, O::InstallProbes},
        {2825, 55, O::InstallProbes},
        {2826, 0x80, O::InstallProbes},
        {2829, 0x20, O::InstallInputs, {{32, 18}}},
        {3531, 3, O::InstallPower, {{48, 1}}},
        {3579, 0xFF, O::InstallPower, {{6, 1}}},
        {3585, 1, O::InstallPower, {{9, 1}}},
        {3595, 2, O::InstallPower, {{9, 1}}},
        {3648, 0xA8, O::InstallPower},
        {3649, 15, O::InstallPower},
        {3659, 5, O::InstallPower},
        {3660, 0xB9, O::InstallPower},
        {3662, 23, O::UserProgramming, {{8, 16}}},
        {3663, 59, O::UserProgramming, {{8, 16}}},
        {3950, 0x55, O::UserProgramming, {{2, 5}}},
        {3951, 0xF8, O::UserProgramming, {{2, 5}, {4, 1}}},
        {3960, 0xAA, O::UserProgramming, {{5, 10}, {2, 5}}},
        {3961, 0x20, O::UserProgramming, {{2, 5}, {4, 1}}},
        {3971, 0x34, O::UserProgramming, {{2, 5}, {4, 1}}},
        {3981, 0x70, O::UserProgramming, {{2, 5}, {4, 1}}},
        {3991, 0x48, O::UserProgramming, {{2, 5}, {4, 1}}},
        {4001, 0x2A, O::UserProgramming, {{2, 5}, {4, 1}}},
        {4010, 0x41, O::InstallProbes, {{9, 13}}},
        {4011, 0xA8, O::InstallProbes, {{9, 13}}},
        {4127, 0x42, O::InstallProbes, {{9, 13}}},
        {4128, 0xC0, O::InstallProbes, {{9, 13}}},
        {4244, 0x80, O::InstallProbes, {{9, 1}}},
        {4253, 5, O::InstallPower},
        {4254, 0xBC, O::InstallPower},
        {4255, 15, O::InstallPower},
        {4288, 2, O::UserProgramming, {{32, 32}}},
        {5798, 13, O::UserProgramming, {{16, 13}}},
        {5799, 1, O::UserProgramming, {{16, 13}, {2, 1}}},
        {6006, 6, O::InstallPower},
        {6040, 7, O::Shared},
        {6042, 0xFF, O::Shared},
        {6061, 0x48, O::InstallProbes},
        {6137, 14, O::Shared},
        {6293, 1, O::InstallProbes},
        {6294, 2, O::InstallProbes},
        {6295, 3, O::InstallProbes},
        {6296, 4, O::InstallProbes},
        {9860, 192, O::InstallProbes},
        {9861, 168, O::InstallProbes},
        {9862, 1, O::InstallProbes},
        {9863, 10, O::InstallProbes},
        {9864, 255, O::InstallProbes, {{3, 1}}},
        {9868, 192, O::InstallProbes},
        {9869, 168, O::InstallProbes},
        {9870, 1, O::InstallProbes},
        {9871, 1, O::InstallProbes},
        {9872, 0x27, O::InstallProbes},
        {9873, 0x11, O::InstallProbes},
        {11049, 0x02, O::Eib, {{96, 5}}, true},
        {11739, 0xFF, O::Eib, {{2, 1}}},
        {11823, 0, O::InstallProbes},
        {11824, 80, O::InstallProbes},
        {11918, 0, O::InstallProbes},
        {11919, 25, O::InstallProbes},
        {12153, 0xC0, O::Core},
        {12154, 0xFF, O::Core, {{6, 1}}},
        // Our own choices: DNS resolver 9.9.9.9 ...
        {9999, 9, O::InstallProbes, {{4, 1}}},
    };
    // Adds one plain row per character at consecutive offsets and no terminator row, so the byte
    // after the text is not written by it.
    auto text = [&rows](int base, const std::string& s, O owner) {
        for (std::size_t i = 0; i < s.size(); ++i)
            rows.push_back({base + static_cast<int>(i), static_cast<unsigned char>(s[i]), owner});
    };
    text(1518, "MINIMESSAG", O::InstallProbes);
    text(9829, "Votre centrale", O::Core);
    // ... the SNMP communities ...
    text(44, "vxread", O::InstallPower);
    // Each code below is packed two digits per byte, with the first byte's high nibble zero, three
    // bytes per user.
    text(54, "vxwrite", O::InstallPower);
    // ... and the codes 12345, 23456, ..., 89012 of users 1-8.
    const int codes[8][3] = {{0x01, 0x23, 0x45}, {0x02, 0x34, 0x56}, {0x03, 0x45, 0x67}, {0x04, 0x56, 0x78},
                             {0x05, 0x67, 0x89}, {0x06, 0x78, 0x90}, {0x07, 0x89, 0x01}, {0x08, 0x90, 0x12}};
    // The code of user u + 1 starts at 6144 + 3u, so user 8 sits at 6144 + 21, the offset read
    // back in the pinned-image test.
    for (int u = 0; u < 8; ++u)
        for (int b = 0; b < 3; ++b)
            rows.push_back({6144 + 3 * u + b, codes[u][b], O::UserProgramming});
    return rows;
}

// Every offset a golden row writes.
std::vector<int> Offsets(const Golden& row)
{
    // Expands the loops in order as a cartesian product: {1286, {{4, 56}, {4, 12}, {8, 1}}} gives
    // 4 x 4 x 8 = 128 offsets, 1286 to 1293, then 1298 to 1305, and so on up to 1286 + 168 + 36 +
    // 7 = 1497.
    std::vector<int> offsets = {row.base};
    for (const auto& [n, stride] : row.loops) {
        std::vector<int> next;
        for (int o : offsets)
            for (int a = 0; a < n; ++a)
                next.push_back(o + a * stride);
        offsets = std::move(next);
    }
    return offsets;
}

std::vector<std::uint8_t> ExpectedImage()
{
    // vector::at throws std::out_of_range, so a golden row pointing past the image fails the test
    // instead of writing past the vector.
    std::vector<std::uint8_t> image(kImageSize, 0);
    for (const Golden& row : GoldenRows())
        for (int o : Offsets(row)) {
            if (row.orBits)
                image.at(static_cast<std::size_t>(o)) |= static_cast<std::uint8_t>(row.value);
            else
                image.at(static_cast<std::size_t>(o)) = static_cast<std::uint8_t>(row.value);
        }
    return image;
}

class ImageDefaults : public testing::Test {
protected:
    // The defaults do not clear the image, so each test starts and ends from all zeros,
    // independent of the other tests.
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
    void TearDown() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

} // namespace

TEST_F(ImageDefaults, EveryByteOfTheFactoryImageIsPinned)
{
    SetImageDefaults();
    const std::vector<std::uint8_t> expected = ExpectedImage();
    int mismatches = 0;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        // Every mismatch is counted, but only the first twenty are reported, to keep the output
        // readable.
        if (ConfigurationImage[i] != expected[i] && ++mismatches <= 20)
            ADD_FAILURE() << "byte " << i << ": " << int(ConfigurationImage[i]) << ", expected " << int(expected[i]);
    }
    EXPECT_EQ(mismatches, 0);

    // Spots worth reading by eye.
    EXPECT_EQ(ConfigurationImage[3594], 0); // between the runs of 1 and 2
    // 4262 + 32 x 31 + 26 = 5280 = 4288 + 31 x 32, the last of the 32 copies the row at 4288
    // writes; one step further, 5312 lies past them.
    EXPECT_EQ(ConfigurationImage[4262 + 32 * 31 + 26], 2);
    EXPECT_EQ(ConfigurationImage[4262 + 32 * 32 + 26], 0); // scenarios 33-48 keep 0
    // The loop at 9864 writes three bytes, 9864 to 9866, leaving 9867 before the next row at 9868.
    EXPECT_EQ(ConfigurationImage[9867], 0);
    // Six 0xFF bytes from 1510, then 0x36 and 0x17 at 1516 and 1517, format as twelve points
    // followed by 3617.
    EXPECT_EQ(FormatPhoneNumber(PhoneNumber::Read(&ConfigurationImage[1510])), "............3617");
    EXPECT_EQ(FormatCode5(AccessCode::Read(&ConfigurationImage[6144])), "12345");
    // 6144 + 21 is user 8's code, the last one in the table.
    EXPECT_EQ(FormatCode5(AccessCode::Read(&ConfigurationImage[6144 + 21])), "89012");
}

TEST_F(ImageDefaults, AreTheSameOnEveryZeroedImage)
{
    SetImageDefaults();
    // A snapshot of the first run, compared below with a second run on a freshly zeroed image and
    // with a run on a separate buffer.
    std::vector<std::uint8_t> first(ConfigurationImage, ConfigurationImage + kImageSize);
    std::memset(ConfigurationImage, 0, kImageSize);
    SetImageDefaults();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), ConfigurationImage));

    // Static storage starts zeroed and keeps the large array off the stack, like the zeroed
    // ConfigurationImage.
    static std::uint8_t other[kImageSize];
    SetImageDefaults(other);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), other));
}

TEST_F(ImageDefaults, LeaveEverythingElseAloneAndKeepToTheirOwnersRegions)
{
    // Defaults are written, not a reset: bytes outside the table keep what they had.
    std::memset(ConfigurationImage, 0x33, kImageSize);
    SetImageDefaults();
    const std::vector<std::uint8_t> expected = ExpectedImage();
    std::vector<bool> written(kImageSize, false);
    for (const Golden& row : GoldenRows())
        for (int o : Offsets(row)) {
            written[static_cast<std::size_t>(o)] = true;
            // RegionAt gives the region holding the offset; a null result stops the test before it
            // is dereferenced.
            const ImageRegion* region = RegionAt(static_cast<std::size_t>(o));
            ASSERT_NE(region, nullptr);
            EXPECT_EQ(region->owner, row.owner) << "default at " << o << " lies in " << region->description;
        }
    for (std::size_t i = 0; i < kImageSize; ++i) {
        if (!written[i]) {
            // ASSERT stops at the first changed byte instead of reporting thousands of them.
            ASSERT_EQ(ConfigurationImage[i], 0x33) << i;
            EXPECT_NE(RegionAt(i), nullptr);
        }
    }
    // 0x33 | 0x48 = 0x7B: the or-bits row at 1024 keeps the fill's bits.
    EXPECT_EQ(ConfigurationImage[1024], 0x33 | 0x48); // or-ed, not replaced
}

TEST(ImageRegions, ReservedBytesAndOwnersAreWhereTheLayoutPutsThem)
{
    // Inclusive first and last offsets of each reserved range.
    const std::pair<int, int> reserved[] = {
        {89, 95},     {1012, 1023},   {1216, 1219},   {1507, 1507},   {1509, 1509},   {1939, 1943},   {2220, 2225},
        {2755, 2755}, {3790, 3917},   {6129, 6129},   {6131, 6133},   {6138, 6143},   {6288, 6290},   {6395, 6398},
        {6560, 6703}, {11015, 11022}, {11764, 11822}, {11921, 11922}, {12160, 12167}, {14320, 14334},
    };
    std::vector<bool> isReserved(kImageSize, false);
    for (const auto& [first, last] : reserved)
        for (int o = first; o <= last; ++o)
            isReserved[static_cast<std::size_t>(o)] = true;
    // Every in-image offset must have a region, and a Reserved owner must coincide with the listed
    // ranges in both directions.
    for (std::size_t o = 0; o < kImageSize; ++o)
        ASSERT_EQ(RegionAt(o)->owner == O::Reserved, isReserved[o]) << o;

    // Boundary spots between owners; for example, 6040 to 6043 go Shared, InstallProbes, Shared
    // and Supervision byte by byte.
    const std::pair<int, O> spots[] = {
        {0, O::Core},
        {31, O::Core},
        {43, O::Shared},
        {44, O::InstallPower},
        {64, O::InstallInputs},
        {96, O::UserProgramming},
        {1508, O::Core},
        {1510, O::InstallProbes},
        {2226, O::InstallInputs},
        {2389, O::InstallInputs},
        {6040, O::Shared},
        {6041, O::InstallProbes},
        {6042, O::Shared},
        {6043, O::Supervision},
        {6137, O::Shared},
        {6144, O::UserProgramming},
        {6865, O::InstallInputs},
        {8580, O::InstallInputs},
        {8581, O::UserProgramming},
        {11049, O::Eib},
        {11720, O::InstallInputs},
        {12153, O::Core},
        {12288, O::Screens},
        {14007, O::Screens},
        {14008, O::InstallPower},
        {14048, O::Supervision},
        {14319, O::Supervision},
    };
    for (const auto& [offset, owner] : spots)
        EXPECT_EQ(RegionAt(static_cast<std::size_t>(offset))->owner, owner) << offset;
    // One past the end has no region.
    EXPECT_EQ(RegionAt(kImageSize), nullptr);

    // Region sizes must add up to exactly the image size.
    std::size_t total = 0;
    for (const ImageRegion& r : ImageRegions())
        total += r.size();
    EXPECT_EQ(total, kImageSize);
}

TEST(ImageRegions, SharedOptionBytesSplitTheirBitsAmongOwners)
{
    struct Case {
        std::size_t offset;
        O owner;
        std::uint8_t bits;
    };
    // OwnedBits gives the mask of bits an owner holds in a byte. That is the owner's share in a
    // shared byte, 0xFF for the owner of a plain byte such as 1944, and zero for other owners, for
    // reserved bytes and for offsets past the image.
    const Case cases[] = {
        {43, O::InstallInputs, 0x03},   {43, O::Reserved, 0x00},          {43, O::Eib, 0x00},
        {6040, O::InstallInputs, 0x01}, {6040, O::UserProgramming, 0x02}, {6040, O::Eib, 0x0C},
        {6040, O::InstallPower, 0xB0},  {6040, O::InstallProbes, 0x40},   {6042, O::InstallInputs, 0x01},
        {6042, O::InstallProbes, 0x10}, {6042, O::UserProgramming, 0xEE}, {6137, O::InstallInputs, 0x1F},
        {6137, O::Eib, 0x20},           {6137, O::UserProgramming, 0x00}, {1944, O::InstallInputs, 0xFF},
        {1944, O::Eib, 0x00},           {89, O::Reserved, 0x00},          {kImageSize, O::Core, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnedBits(c.offset, c.owner), c.bits) << c.offset << " owner " << int(c.owner);

    // Within each shared byte the owners' masks cover the eight bits once.
    for (std::size_t offset : {43u, 6040u, 6042u, 6137u}) {
        unsigned seen = 0;
        for (const SharedOptionBits& bits : SharedOptionBitsTable()) {
            if (bits.offset != offset)
                continue;
            EXPECT_EQ(seen & bits.mask, 0u) << offset;
            seen |= bits.mask;
        }
        EXPECT_EQ(seen, 0xFFu) << offset;
        // These bytes themselves belong to Shared in the region table.
        EXPECT_EQ(RegionAt(offset)->owner, O::Shared);
    }
    for (const SharedOptionBits& bits : SharedOptionBitsTable())
        EXPECT_EQ(bits.storedInverted, bits.offset == 6040 && (bits.mask & 0xC0) != 0);
}

#include "core/image/ImageSum.h"

#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDefaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

using namespace core;

namespace {
class ImageSumTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::memset(ConfigurationImage, 0, kImageSize);
        SetImageDefaults();
        StoreImageSum();
    }
    void TearDown() override
    {
        std::memset(ConfigurationImage, 0, kImageSize);
        StoreImageSum();
    }
};
} // namespace

TEST_F(ImageSumTest, ChangesShowUnlessTheyKeepTheSum)
{
    EXPECT_EQ(ComputeImageSum(), ImageSum);
    EXPECT_NE(ImageSum, 0u);

    ConfigurationImage[1944] ^= 0x04;
    EXPECT_NE(ComputeImageSum(), ImageSum);
    ConfigurationImage[1944] ^= 0x04;
    EXPECT_EQ(ComputeImageSum(), ImageSum);

    // Known blind spots of a plain sum: exchanged bytes, and n moved between
    // bytes. The comparison with the stored image sees them all the same.
    ASSERT_NE(ConfigurationImage[32], ConfigurationImage[33]);
    std::swap(ConfigurationImage[32], ConfigurationImage[33]);
    EXPECT_EQ(ComputeImageSum(), ImageSum);
    EXPECT_TRUE(ImageChangedSinceStored());
    std::swap(ConfigurationImage[32], ConfigurationImage[33]);
    EXPECT_FALSE(ImageChangedSinceStored());
    ConfigurationImage[2211] += 7;
    ConfigurationImage[1928] -= 7;
    EXPECT_EQ(ComputeImageSum(), ImageSum);
    EXPECT_TRUE(ImageChangedSinceStored());
    StoreImageSum();
    EXPECT_FALSE(ImageChangedSinceStored());
}

TEST_F(ImageSumTest, CountsEveryByteWithoutWrappingOrSignAndStoresOnlyWhenAsked)
{
    std::memset(ConfigurationImage, 0xFF, kImageSize);
    EXPECT_EQ(ComputeImageSum(), 14335u * 255u);
    EXPECT_NE(ImageSum, 14335u * 255u); // computing does not store
    StoreImageSum();
    EXPECT_EQ(ImageSum, 3655425u);

    std::memset(ConfigurationImage, 0, kImageSize);
    ConfigurationImage[0] = 1;
    ConfigurationImage[kImageSize - 1] = 0x80; // last byte counts, as unsigned
    EXPECT_EQ(ComputeImageSum(), 129u);
    DisplayNames[0] = 0x55; // the names copy behind the image is not part of the sum
    EXPECT_EQ(ComputeImageSum(), 129u);
    DisplayNames[0] = 0;
}

// The universal outputs' timers, units and kinds, and the partner rule of
// the shutter halves.
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDefaults.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/UniversalOutputTimer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

using namespace core;

namespace {

class UniversalOutputs : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
    // The image is zeroed again after each test so that the kinds planted here do not reach later
    // tests.
    void TearDown() override { std::memset(ConfigurationImage, 0, kImageSize); }
    // A kind byte is one per output, at kOutputKindBase + n.
    static void Kind(int n, unsigned k) { ConfigurationImage[kOutputKindBase + std::size_t(n)] = std::uint8_t(k); }
};

TEST_F(UniversalOutputs, TimerInItsUnit)
{
    struct Case {
        unsigned v;
        bool minutes;
        const char* text;
    };
    // Minutes show as H and two-digit minutes, so 90 gives "1H30". Seconds show as whole minutes,
    // two spaces and unpadded seconds.
    const Case cases[] = {{90, true, "1H30"}, {5, true, "0H05"},       {255, true, "4H15"},   {0, true, "0H00"},
                          {3, true, "0H03"},  {90, false, "1'  30\""}, {0, false, "0'  0\""}, {255, false, "4'  15\""}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FormatOutputTimer(c.v, c.minutes)), c.text) << c.v << " " << c.minutes;
}

TEST_F(UniversalOutputs, TimersAndUnitsByOutput)
{
    // Defaults give every output a timer of 3 in minutes.
    SetImageDefaults();
    for (int n = 1; n <= kUniversalOutputCount; ++n) {
        EXPECT_EQ(OutputTimer(n), 3);
        EXPECT_TRUE(OutputTimerInMinutes(n));
    }
    // Timer bytes are one per output, so output 7 is at 3530 + 7.
    OutputTimer(7) = 90;
    EXPECT_EQ(ConfigurationImage[3537], 90);
    // The unit bits fill bytes 3579-3584 from the last byte backwards, eight outputs a byte.
    // Output 1 is bit 0 of 3584, output 9 is bit 0 of 3583, and output 48 is bit 7 of 3579. A set
    // bit means minutes.
    SetOutputTimerInMinutes(1, false);  // lowest bit of the last byte
    SetOutputTimerInMinutes(48, false); // highest bit of the first byte
    SetOutputTimerInMinutes(9, false);
    EXPECT_EQ(ConfigurationImage[3584], 0xFE);
    EXPECT_EQ(ConfigurationImage[3583], 0xFE);
    EXPECT_EQ(ConfigurationImage[3579], 0x7F);
    EXPECT_FALSE(OutputTimerInMinutes(9));
    EXPECT_TRUE(OutputTimerInMinutes(10));
    SetOutputTimerInMinutes(9, true);
    EXPECT_EQ(ConfigurationImage[3583], 0xFF);
    EXPECT_THROW(OutputTimer(0), std::out_of_range);
    EXPECT_THROW(OutputTimer(49), std::out_of_range);
    EXPECT_THROW(SetOutputTimerInMinutes(49, true), std::out_of_range);
}

TEST_F(UniversalOutputs, KindEntriesAndPictures)
{
    struct Case {
        unsigned kind;
        const char* entry;
        const char* picture;
    };
    // Shutter pair p uses kind 2p+1 for up and 2p+2 for down, so 21 is pair 10 up. Up halves show
    // the ON picture and down halves the OFF picture.
    const Case cases[] = {
        {0, "On/Off", "IMG_OFF"},
        {1, "Eclairage", "IMG_LAMPE_ON"},
        {2, "Persienne X10 / KNX", "IMG_PERSIENNE_OFF"},
        {3, "Persienne 1 haut", "IMG_PERSIENNE_ON"},
        {4, "Persienne 1 bas", "IMG_PERSIENNE_OFF"},
        {21, "Persienne 10 haut", "IMG_PERSIENNE_ON"},
        {33, "Persienne 16 haut", "IMG_PERSIENNE_ON"},
        {34, "Persienne 16 bas", "IMG_PERSIENNE_OFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(OutputKindEntry(c.kind)), c.entry) << c.kind;
        EXPECT_STREQ(OutputKindPicture(c.kind), c.picture) << c.kind;
    }
}

TEST_F(UniversalOutputs, PartnersAreTheLowestOutputHoldingTheOtherHalf)
{
    // The other half of an odd kind k is k+1, and of an even kind it is k-1. The lowest output
    // holding it is returned, so both 4 and 9 pair with 12, while 12 pairs with 4. A missing half,
    // a non-shutter kind, or an output outside 1-48 gives 0.
    Kind(4, 3);  // up half of pair 1
    Kind(9, 3);  // the same up half again
    Kind(12, 4); // its down half
    Kind(20, 6); // down half of pair 2, no output holds 5
    Kind(30, 1);
    Kind(47, 35); // beyond the list: its "other half" 36 is held by none
    struct Case {
        int n;
        int partner;
    };
    const Case cases[] = {{12, 4}, {4, 12}, {9, 12}, {20, 0}, {30, 0}, {1, 0}, {47, 0}, {0, 0}, {49, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ShutterPartner(ConfigurationImage, c.n), c.partner) << c.n;
    // Once 48 holds 36, kind 35 pairs like any listed half.
    Kind(48, 36);
    EXPECT_EQ(ShutterPartner(ConfigurationImage, 47), 48);
}

} // namespace

// The technical-input record beyond its wiring bits: thresholds of both
// widths, the pulse counters' fields and the texts they are typed as, the
// min/max options, and where the input's reaction lies.
#include "core/install/TechInputRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

namespace {

class TechInputRecords : public ::testing::Test {
protected:
    // The image is zeroed before each test, so the byte checks see only what the test itself
    // writes.
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

TEST_F(TechInputRecords, ThresholdsKeepTheOtherBitsOfByteZero)
{
    const RecordView r = TechInputRecord(4);
    ASSERT_EQ(r.Bytes(), ConfigurationImage + 2827 + 3 * 18);
    r.Bytes()[0] = 0xFC;
    // 0x2A5 puts 0b10 into the low bits of byte 0, so 0xFC becomes 0xFE, and 0xA5 goes into byte
    // 1. SetThreshold8 clears those two bits again.
    SetThreshold10(r, 0x2A5);
    EXPECT_EQ(r.Bytes()[0], 0xFE);
    EXPECT_EQ(r.Bytes()[1], 0xA5);
    EXPECT_EQ(Threshold10(r), 0x2A5u);
    SetThreshold10(r, 5000); // beyond 10 bits: the top
    EXPECT_EQ(Threshold10(r), 1023u);
    SetThreshold8(r, 100);
    EXPECT_EQ(r.Bytes()[0], 0xFC);
    EXPECT_EQ(r.Bytes()[1], 100);
}

TEST_F(TechInputRecords, CountersAreBigEndianAndCapped)
{
    // Counters are three bytes big-endian from byte 65, so counter n starts at 65 + 3(n-1). 70000
    // is 0x011170.
    SetCounterIndex(1, 70000);
    EXPECT_EQ(ConfigurationImage[65], 0x01);
    EXPECT_EQ(ConfigurationImage[66], 0x11);
    EXPECT_EQ(ConfigurationImage[67], 0x70);
    EXPECT_EQ(CounterIndex(1), 70000u);
    // The value is capped at kCounterMax, which fills counter 8's bytes 86-88 with 0xFF and leaves
    // byte 89 alone.
    SetCounterIndex(8, 0xFFFFFFFF);
    EXPECT_EQ(CounterIndex(8), kCounterMax);
    EXPECT_EQ(ConfigurationImage[86], 0xFF);
    EXPECT_EQ(ConfigurationImage[88], 0xFF);
    EXPECT_EQ(ConfigurationImage[89], 0x00);
    EXPECT_THROW(CounterIndex(9), std::out_of_range);
    EXPECT_THROW(SetCounterIndex(0, 1), std::out_of_range);

    const RecordView r = TechInputRecord(2);
    // The action index lies big-endian in bytes 7-9 of the record. Byte 10, which holds the unit
    // and multiplier fields, is not touched.
    SetCounterActionIndex(r, 0x123456);
    EXPECT_EQ(r.Bytes()[7], 0x12);
    EXPECT_EQ(r.Bytes()[9], 0x56);
    EXPECT_EQ(r.Bytes()[10], 0x00);
    EXPECT_EQ(CounterActionIndex(r), 0x123456u);
    r.Bytes()[10] = 0x1C;
    EXPECT_EQ(r.Get(techinput::CounterUnit), 4u);
    EXPECT_EQ(r.Get(techinput::CounterMultiplier), 3u);
}

TEST_F(TechInputRecords, TypedCounterValues)
{
    struct Case {
        const char* text;
        std::uint32_t actionIndex;
        bool realIndexAccepted;
    };
    // In these cases, spaces and a leading plus are accepted. Too-large numbers give kCounterMax
    // as the action index, but CounterIndexFromText refuses them. Signs, letters, exponents, hex
    // and empty text give 0 and are refused.
    const Case cases[] = {
        {"70000", 70000, true},
        {" 12 ", 12, true},
        {"+7", 7, true},
        {"16777215", kCounterMax, true},
        {"16777216", kCounterMax, false},
        {"20000000", kCounterMax, false},
        {"99999999999999999999999999", kCounterMax, false},
        {"-5", 0, false},
        {"-", 0, false},
        {"", 0, false},
        {"abc", 0, false},
        {"12a", 0, false},
        {"1e3", 0, false},
        {"$FF", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ActionIndexFromText(c.text), c.actionIndex);
        const std::optional<std::uint32_t> real = CounterIndexFromText(c.text);
        EXPECT_EQ(real.has_value(), c.realIndexAccepted);
        if (real) {
            EXPECT_EQ(*real, c.actionIndex);
        }
    }
}

TEST_F(TechInputRecords, MinMaxOptionsAndFastCounters)
{
    // Options 29-31 share byte 6137, going down from bit 3. Their phone-app flags are one byte
    // each from 9621. Both accept only 29-31.
    EXPECT_EQ(MinMaxOption(29).offset, 6137);
    EXPECT_EQ(MinMaxOption(29).bit, 3);
    EXPECT_EQ(MinMaxOption(30).bit, 2);
    EXPECT_EQ(MinMaxOption(31).bit, 1);
    EXPECT_EQ(&PhoneAppMinMaxFlag(29), ConfigurationImage + 9621);
    EXPECT_EQ(&PhoneAppMinMaxFlag(31), ConfigurationImage + 9623);
    EXPECT_THROW(MinMaxOption(32), std::out_of_range);
    EXPECT_THROW(PhoneAppMinMaxFlag(28), std::out_of_range);

    // Counter n may be fast only on contact input n.
    SetContactInputCode(3, 32 + 3);
    SetContactInputCode(4, 32 + 5);
    EXPECT_TRUE(FastCounterOffered(3));
    EXPECT_FALSE(FastCounterOffered(4));
    EXPECT_FALSE(FastCounterOffered(5));
    EXPECT_FALSE(FastCounterOffered(9));
}

TEST_F(TechInputRecords, TheReactionLiesInTheRecord)
{
    // Input 3's reaction lies in its own record. The three masks start 3 bytes apart at offsets 7,
    // 10 and 13, the response is at 16, and the bank flags are bits 7 and 6 of byte 5 and bit 7 of
    // byte 6. Inputs stop at 32.
    const AlarmReaction a = TechInputAlarmReaction(3);
    const std::uint16_t base = 2827 + 2 * 18;
    EXPECT_EQ(a.Mask(OutputAction::On).mask, base + 7);
    EXPECT_EQ(a.Mask(OutputAction::Off).mask, base + 10);
    EXPECT_EQ(a.Mask(OutputAction::Timed).mask, base + 13);
    EXPECT_EQ(a.response, base + 16);
    EXPECT_EQ(a.Mask(OutputAction::On).bank.offset, base + 5);
    EXPECT_EQ(a.Mask(OutputAction::On).bank.bit, 7);
    EXPECT_EQ(a.Mask(OutputAction::Off).bank.offset, base + 5);
    EXPECT_EQ(a.Mask(OutputAction::Off).bank.bit, 6);
    EXPECT_EQ(a.Mask(OutputAction::Timed).bank.offset, base + 6);
    EXPECT_EQ(a.Mask(OutputAction::Timed).bank.bit, 7);
    EXPECT_THROW(TechInputAlarmReaction(33), std::out_of_range);
}

} // namespace

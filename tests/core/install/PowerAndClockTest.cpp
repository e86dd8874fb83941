// The power page's records and texts: declared powers, the clock
// correction and the mains delay.
#include "core/image/ConfigurationImage.h"
#include "core/image/PowerValue.h"
#include "core/image/ValueFormat.h"
#include "core/install/ClockCalibration.h"
#include "core/install/MainsBatteryRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace core;

// Values up to 1000 are tens of watts shown as watts, so 250 gives 2500W. Above 1000 the value is
// read as hundredths of a kW and split by integer division, so 1250 gives 12 and 50, which reads
// "12.50kW".
TEST(PowerValue, TextFromTheWholeNumber)
{
    struct Case {
        unsigned v;
        const char* text;
    };
    const Case cases[] = {
        {0, "0W"},         {1, "10W"},        {250, "2500W"},    {1000, "10000W"},
        {1001, "10.01kW"}, {1250, "12.50kW"}, {1608, "16.08kW"}, {1607, "16.07kW"},
        {1809, "18.09kW"}, {5000, "50.00kW"}, {5001, "50.01kW"}, {8191, "81.91kW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FormatPowerText(c.v)), c.text) << c.v;
    // Every value the bar offers reads its own hundredths, which the
    // single-precision reading loses for many of them (1608 gives 16.07).
    int lostBySingle = 0;
    for (unsigned v = 1001; v <= kPowerEditorMax; ++v) {
        const std::string text = FormatPowerText(v);
        EXPECT_EQ(text, std::to_string(v / 100) + "." + (v % 100 < 10 ? "0" : "") + std::to_string(v % 100) + "kW");
        // This is the single-precision route: 1608 times 10, times 0.001f, is formatted to two
        // places. Any text that differs from the integer one counts as lost.
        if (std::string(FormatFixed(static_cast<float>(v * 10) * 0.001f, 2)) + "kW" != text)
            ++lostBySingle;
    }
    EXPECT_GT(lostBySingle, 0);
}

TEST(PowerValue, ThirteenBitsKeepTheHighBitsOfTheFirstByte)
{
    // 0xE0 sets the three bits above the 13-bit value. Writing 5000 (0x1388) ORs 0x13 into them to
    // give 0xF3, and writing 0 leaves 0xE0. Reading masks those bits off, so {0xFF, 0xFF} reads
    // 0x1FFF = 8191.
    std::uint8_t p[2] = {0xE0, 0x00};
    WritePowerValue(p, 5000); // 0x1388
    EXPECT_EQ(p[0], 0xF3);
    EXPECT_EQ(p[1], 0x88);
    EXPECT_EQ(ReadPowerValue(p), 5000u);
    WritePowerValue(p, 0);
    EXPECT_EQ(p[0], 0xE0);
    EXPECT_EQ(ReadPowerValue(p), 0u);
    const std::uint8_t full[2] = {0xFF, 0xFF};
    EXPECT_EQ(ReadPowerValue(full), 8191u);
}

TEST(PowerValue, OffsetsOfTheTwentyLoads)
{
    // Each load has a two-byte slot. Heating n lies at 14008 + 2(n-1), with 8 slots. Cooling
    // follows at 14024 with 8 slots, then the water heater at 14040 with 4. An index below 1 or
    // beyond a load's count throws.
    EXPECT_EQ(PowerValueOffset(PowerLoad::Heating, 1), 14008u);
    EXPECT_EQ(PowerValueOffset(PowerLoad::Heating, 8), 14022u);
    EXPECT_EQ(PowerValueOffset(PowerLoad::Cooling, 1), 14024u);
    EXPECT_EQ(PowerValueOffset(PowerLoad::Cooling, 8), 14038u);
    EXPECT_EQ(PowerValueOffset(PowerLoad::WaterHeater, 1), 14040u);
    EXPECT_EQ(PowerValueOffset(PowerLoad::WaterHeater, 4), 14046u);
    EXPECT_THROW(PowerValueOffset(PowerLoad::WaterHeater, 5), std::out_of_range);
    EXPECT_THROW(PowerValueOffset(PowerLoad::Heating, 0), std::out_of_range);
    EXPECT_THROW(PowerValueOffset(PowerLoad::Cooling, 9), std::out_of_range);
}

TEST(ClockCalibration, CorrectionText)
{
    struct Case {
        unsigned v;
        const char* text;
    };
    // 15 and 16 both mean no correction; only bits 0-4 count.
    const Case cases[] = {{0, "- 15s"},  {13, "- 2s"},  {15, "- 0s"},   {16, "+ 0s"},   {17, "+ 1s"},
                          {31, "+ 15s"}, {32, "- 15s"}, {0xED, "- 2s"}, {0xFF, "+ 15s"}};
    // Only the low five bits count. Below 16 the text is minus (15 - v), and from 16 it is plus (v
    // - 16). 0xED masks to 13, giving "- 2s", and 32 masks to 0, giving "- 15s".
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FormatClockCorrection(c.v)), c.text) << c.v;
}

TEST(MainsFailure, DelayInStepsOfFiveMinutes)
{
    // Each step is five minutes. 6 gives 30 minutes, "0H30", and 255 gives 1275 minutes, which is
    // 21 hours 15.
    EXPECT_EQ(std::string(FormatHourMinute(MainsDelayMinutes(0))), "0H00");
    EXPECT_EQ(std::string(FormatHourMinute(MainsDelayMinutes(6))), "0H30");
    EXPECT_EQ(std::string(FormatHourMinute(MainsDelayMinutes(255))), "21H15");
}

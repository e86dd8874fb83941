/*
 * Checks the statistics views: hours counters read from the configuration image as 16-bit
 * big-endian values, energy obtained by multiplying hours by a declared power, and captions and
 * reset-button tags that follow the first output row shown.
 */
#include "DecoderSample.h"

#include "core/supervision/InputWiring.h"
#include "core/supervision/Statistics.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

// Writes high byte first, so a 16-bit value reads back big-endian.
void Put16(Sample& s, std::size_t offset, int v)
{
    s.Img(offset) = static_cast<std::uint8_t>(v >> 8);
    s.Img(offset + 1) = static_cast<std::uint8_t>(v);
}

TEST(Statistics, HoursAndEnergy)
{
    Sample s;
    Put16(s, kHeatingHoursDay + 4, 150);                       // heating zone 3, day
    Put16(s, kHeatingHoursDay + 4 + kNightHoursOffset, 7);     // its night
    // Masking bits 5 to 7 of the high byte leaves 0x00C8 = 200, in tens of watts, so 2000 W. That
    // gives 150 h × 2 kW = 300 kWh by day and 7 × 2 = 14 kWh by night.
    Put16(s, PowerValueOffset(PowerLoad::Heating, 3), 0xE0C8); // 200 (2000 W); bits 5-7 ignored
    Put16(s, kCoolingHoursDay, 900);                           // cooling zone 1 without declared power
    Put16(s, kHeaterHoursDay + 6, 10);                         // water heater 4
    // 10 h × 0.03 kW = 0.30 kWh. A zone with no declared power shows 0.00 kWh.
    Put16(s, PowerValueOffset(PowerLoad::WaterHeater, 4), 3);  // 30 W: 0.03 kW
    Put16(s, kOutputHoursDay + 2 * 13, 42);                    // output 14
    for (bool kwh : {false, true}) {
        // The third argument is the first output shown in row U1, so with 13 row U2 is output 14
        // and U12 is output 24.
        const ControlViews v = ShowStatistics(s.Source(), kwh, 13);
        EXPECT_EQ(Text(v, "pnl_Stats_J_Ch_Z3"), kwh ? "300.00kWh" : "150h");
        EXPECT_EQ(Text(v, "pnl_Stats_N_Ch_Z3"), kwh ? "14.00kWh" : "7h");
        EXPECT_EQ(Text(v, "pnl_Stats_J_Cl_Z1"), kwh ? "0.00kWh" : "900h");
        EXPECT_EQ(Text(v, "pnl_Stats_J_ECS4"), kwh ? "0.30kWh" : "10h");
        // The outputs have no declared power: hours in both views.
        EXPECT_EQ(Text(v, "pnl_Stats_J_U2"), "42h");
        EXPECT_EQ(Text(v, "pnl_Stats_N_U12"), "0h");
    }
    EXPECT_EQ(ReadPowerValue(s.image.data() + PowerValueOffset(PowerLoad::Heating, 3)), 200u);
}

TEST(Statistics, CaptionsFollowTheOutputRowsShown)
{
    Sample s;
    s.SetName(kWaterHeaterNames, 2, "Cuisine");
    s.SetName(kZoneNames, 8, "Atelier");
    s.SetName(kOutputNames, 37, "Pompe");
    const ControlViews v = ShowStatisticsCaptions(s.Source(), 37);
    EXPECT_EQ(Text(v, "lbl_Stats_ECS2"), "2 : Cuisine");
    EXPECT_EQ(Text(v, "lbl_Stats_Z8"), "Z8 : Atelier");
    EXPECT_EQ(Text(v, "lbl_Stats_U1"), "37 : Pompe");
    EXPECT_EQ(Text(v, "lbl_Stats_U12"), "48 : ");
    // Each reset button's tag is its output number minus one: 37 gives 36 and 48 gives 47.
    EXPECT_EQ(At(v, "btn_Stats_RaZ_U1").tag, 36);
    EXPECT_EQ(At(v, "btn_Stats_RaZ_U12").tag, 47);
}

} // namespace

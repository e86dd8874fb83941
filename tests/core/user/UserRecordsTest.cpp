// The user-programming records over the image: where each field lies and
// what writing it keeps, the set-points' packing, the slot rules of the day
// cycles, the zone choices of a scenario, the scenario list texts in both
// phone-app modes and the heating chart's bars.
#include "core/image/ImageDefaults.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputTimer.h"
#include "core/user/DayCycle.h"
#include "core/user/SetPointGroup.h"
#include "core/user/WeekChart.h"
#include "core/user/ZoneWeekProgram.h"
#include "platform/sys/Cp1252.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using namespace core;

namespace {

class UserRecords : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

// Converts the image's text to UTF-8 so it can be compared with string literals.
std::string UserRecordsUtf8(const platform::AnsiString& s)
{
    return platform::AnsiToUtf8(s);
}

// Every named field: the image offset of its byte in the given record and
// its mask there.
struct FieldCase {
    const char* name;
    // The record view the field is written through.
    RecordView record;
    BitField field;
    // The absolute image offset of the one byte the field lives in.
    std::size_t offset;
    std::uint8_t mask;
};

TEST_F(UserRecords, EveryFieldLiesWhereTheImageKeepsIt)
{
    using namespace scenario;
    // Scenario records are 32 bytes from 4262, so scenario 48 starts at 4262 + 47 × 32 = 5766.
    const std::size_t s1 = 4262;
    const std::size_t s48 = 4262 + 47 * 32;
    const std::vector<FieldCase> cases = {
        {"OwnDelay", ScenarioRecord(1), OwnDelay, s1 + 12, 0xFF},
        {"LaunchEvenIfNotMet", ScenarioRecord(1), LaunchEvenIfNotMet, s1 + 13, 0x01},
        {"UseOwnDelay", ScenarioRecord(1), UseOwnDelay, s1 + 13, 0x02},
        {"HoldOn", ScenarioRecord(1), HoldOn, s1 + 13, 0x04},
        {"HoldOff", ScenarioRecord(1), HoldOff, s1 + 13, 0x08},
        {"TimedBank", ScenarioRecord(1), TimedBank, s1 + 13, 0x10},
        {"UnlockBank", ScenarioRecord(1), UnlockBank, s1 + 13, 0x20},
        {"OffBank", ScenarioRecord(1), OffBank, s1 + 13, 0x40},
        {"OnBank", ScenarioRecord(1), OnBank, s1 + 13, 0x80},
        {"GroupsToDisarm", ScenarioRecord(1), GroupsToDisarm, s1 + 14, 0xFF},
        {"GroupsToArm", ScenarioRecord(1), GroupsToArm, s1 + 15, 0xFF},
        {"Strikes", ScenarioRecord(1), Strikes, s1 + 16, 0xFF},
        {"Zone1", ScenarioRecord(1), ZoneDerogation(1), s1 + 17, 0x7F},
        {"Zone8", ScenarioRecord(1), ZoneDerogation(8), s1 + 24, 0x7F},
        {"StrikesOnlyIfDisarmed", ScenarioRecord(1), StrikesOnlyIfDisarmed, s1 + 17, 0x80},
        {"Twilight1", ScenarioRecord(1), TwilightThreshold1, s1 + 18, 0x80},
        {"Twilight2", ScenarioRecord(1), TwilightThreshold2, s1 + 19, 0x80},
        {"ArmedAnd", ScenarioRecord(1), ArmedConditionAnd, s1 + 20, 0x80},
        {"DisarmedAnd", ScenarioRecord(1), DisarmedConditionAnd, s1 + 21, 0x80},
        {"LogEvent", ScenarioRecord(1), LogEvent, s1 + 22, 0x80},
        {"ResetCounters", ScenarioRecord(1), ResetCounters, s1 + 23, 0x80},
        {"ResetWeather", ScenarioRecord(1), ResetWeatherExtremes, s1 + 24, 0x80},
        {"WaterHeaters", ScenarioRecord(1), WaterHeaters, s1 + 25, 0x0F},
        {"DelayedArming", ScenarioRecord(1), DelayedArming, s1 + 25, 0x10},
        {"Acknowledge", ScenarioRecord(1), AcknowledgeAlarms, s1 + 25, 0x20},
        {"Mode", ScenarioRecord(1), Mode, s1 + 25, 0xC0},
        {"LaunchDelay", ScenarioRecord(1), LaunchDelay, s1 + 26, 0xFF},
        {"LaunchScenario", ScenarioRecord(1), LaunchScenario, s1 + 27, 0x3F},
        {"InMinutes", ScenarioRecord(1), LaunchDelayInMinutes, s1 + 27, 0x80},
        {"ForcedOffZones", ScenarioRecord(48), ForcedOffZones, s48 + 26, 0xFF},
        {"ForcedOffFunction", ScenarioRecord(48), ForcedOffFunction, s48 + 27, 0x07},
        {"ArmedCondition", ScenarioRecord(48), ArmedCondition, s48 + 28, 0xFF},
        {"DisarmedCondition", ScenarioRecord(48), DisarmedCondition, s48 + 29, 0xFF},
        {"OutputsProcessed", ScenarioRecord(48), ProgramProcessed(ProgramFamily::Outputs), s48 + 30, 0x01},
        {"AccessProcessed", ScenarioRecord(48), ProgramProcessed(ProgramFamily::AccessControl), s48 + 30, 0x02},
        {"ArmingProcessed", ScenarioRecord(48), ProgramProcessed(ProgramFamily::Arming), s48 + 30, 0x04},
        {"OutputsNot", ScenarioRecord(48), ProgramNotProcessed(ProgramFamily::Outputs), s48 + 30, 0x10},
        {"AccessNot", ScenarioRecord(48), ProgramNotProcessed(ProgramFamily::AccessControl), s48 + 30, 0x20},
        {"ArmingNot", ScenarioRecord(48), ProgramNotProcessed(ProgramFamily::Arming), s48 + 30, 0x40},
        {"Cancel1", ScenarioRecord(48), CancelLaunchOf1, s48 + 30, 0x80},
        {"Cancel2", ScenarioRecord(48), CancelLaunchOf2, s48 + 30, 0x08},
        {"ResponseGroup", ScenarioRecord(48), ResponseGroup, s48 + 31, 0x0F},
        {"WithoutMemory", ScenarioRecord(48), ResponseWithoutMemory, s48 + 31, 0x10},
        {"SoftReset", ScenarioRecord(48), SoftReset, s48 + 31, 0x20},
        {"ModeCondition", ScenarioRecord(48), ModeCondition, s48 + 31, 0xC0},
        {"Slot1Hour", DayCycle(1), daycycle::EndHour(1), 3662, 0x1F},
        {"Slot1Mode", DayCycle(1), daycycle::Mode(1), 3662, 0x60},
        {"Slot8Minute", DayCycle(8), daycycle::EndMinute(8), 3662 + 7 * 16 + 15, 0xFF},
        {"Monday", ZoneWeekProgram(1), weekprogram::DayCycle(0), 3918, 0x0F},
        {"Tuesday", ZoneWeekProgram(1), weekprogram::DayCycle(1), 3918, 0xF0},
        {"Saturday", ZoneWeekProgram(8), weekprogram::DayCycle(5), 3918 + 28 + 2, 0xF0},
        {"Sunday", ZoneWeekProgram(8), weekprogram::DayCycle(6), 3918 + 28 + 3, 0x0F},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting 0xFF on a zeroed image must raise only the field's mask in its one byte. This
        // shows that the value is cut to the field's bits and that no other byte changes.
        std::memset(ConfigurationImage, 0, kImageSize);
        c.record.Set(c.field, 0xFF);
        std::uint8_t expected[kImageSize] = {};
        expected[c.offset] = c.mask;
        EXPECT_EQ(std::memcmp(ConfigurationImage, expected, kImageSize), 0);
        // Cleared again, the byte's other bits stay.
        ConfigurationImage[c.offset] = 0xFF;
        c.record.Set(c.field, 0);
        EXPECT_EQ(ConfigurationImage[c.offset], static_cast<std::uint8_t>(~c.mask));
    }
    // 5766 + 32 = 5798, where the calendar commands begin.
    EXPECT_EQ(ScenarioRecordOffset(48) + kScenarioRecordSize, 5798u); // the calendar begins there
    // Scenarios run 1 to 48, day cycles start at 1, zones stop at 8, and set-point indexes end at
    // 47.
    EXPECT_THROW(ScenarioRecord(49), std::out_of_range);
    EXPECT_THROW(DayCycle(0), std::out_of_range);
    EXPECT_THROW(ZoneWeekProgram(9), std::out_of_range);
    EXPECT_THROW(ReadSetPoint(48), std::out_of_range);
}

TEST_F(UserRecords, SetPointsKeepTheirGroupNeighbours)
{
    SetImageDefaults();
    const struct {
        SetPointKind kind;
        unsigned value;
    } defaults[] = {{SetPointKind::HeatingAbsence, 504},  {SetPointKind::HeatingPresence, 544},
                    {SetPointKind::HeatingComfort, 564},  {SetPointKind::CoolingAbsence, 624},
                    {SetPointKind::CoolingPresence, 584}, {SetPointKind::CoolingComfort, 554}};
    // Every zone starts from the same default for each kind.
    for (const auto& d : defaults)
        for (int z = 1; z <= kHeatingZones; ++z)
            EXPECT_EQ(ReadSetPoint(SetPointIndex(d.kind, z)), d.value) << z;

    // Heating presence of zone 6 to +20,0 °C: only 3965 bits 2-3 and 3967.
    std::uint8_t before[kImageSize];
    std::memcpy(before, ConfigurationImage, kImageSize);
    const int n = SetPointIndex(SetPointKind::HeatingPresence, 6);
    // Indexes are kind × 8 + zone - 1: heating presence is kind 1, so zone 6 gives 13.
    ASSERT_EQ(n, 13);
    WriteSetPoint(n, 554);
    for (std::size_t i = 0; i < kImageSize; ++i)
        if (i != 3965 && i != 3967) {
            ASSERT_EQ(ConfigurationImage[i], before[i]) << i;
        }
    // Set-points are ten bits. 554 is 0x22A: its low byte 0x2A goes to 3967, and its high two bits
    // (2) go to bits 2-3 of 3965 as 0x08, with the default 0xAA around them.
    EXPECT_EQ(ConfigurationImage[3965], (0xAA & ~0x0C) | 0x08);
    EXPECT_EQ(ConfigurationImage[3967], 0x2A);
    EXPECT_EQ(ReadSetPoint(n), 554u);
    WriteSetPoint(n, 1023);
    EXPECT_EQ(ReadSetPoint(n), 1023u);
    // The largest ten-bit value, 1023, leaves both neighbours at 544.
    EXPECT_EQ(ReadSetPoint(n - 1), 544u);
    EXPECT_EQ(ReadSetPoint(n + 1), 544u);
    EXPECT_EQ(SetPointZone(n), 6);
    EXPECT_EQ(SetPointKindOf(47), SetPointKind::CoolingComfort);
}

// Builds the seven editable slot ends from the given minutes; the missing ones stay 0.
std::array<int, kDaySlots - 1> Ends(std::initializer_list<int> minutes)
{
    std::array<int, kDaySlots - 1> a{};
    std::copy(minutes.begin(), minutes.end(), a.begin());
    return a;
}

TEST_F(UserRecords, SlotRules)
{
    // A fresh cycle: slot 1 ends the day.
    DayPlan p = ApplySlotRules(Ends({kEndOfDay}));
    EXPECT_EQ(p.shown, 1);
    EXPECT_EQ(p.end[1], 0); // a hidden picker keeps its time
    for (int s = 1; s <= kDaySlots; ++s)
        EXPECT_EQ(p.StoredEnd(s), kEndOfDay);

    // Slot 1 to 06:00: every later end raised one minute past the one before.
    p = ApplySlotRules(Ends({360}));
    // Each end left at 0 is raised one minute past the end before it (361 to 366), so all eight
    // slots show and slot 8 starts at 367.
    EXPECT_EQ(p.shown, 8);
    for (int s = 2; s <= 7; ++s) {
        EXPECT_EQ(p.end[s - 1], 360 + s - 1) << s;
        EXPECT_EQ(p.start[s - 1], 360 + s - 1) << s;
    }
    EXPECT_EQ(p.start[7], 367);
    EXPECT_EQ(p.StoredEnd(8), kEndOfDay);

    // Slot 2 to 23:59 ends the day there.
    p = ApplySlotRules(Ends({360, kEndOfDay, 400, 410, 420, 430, 440}));
    EXPECT_EQ(p.shown, 2);
    EXPECT_EQ(p.start[1], 361);
    for (int s = 3; s <= kDaySlots; ++s)
        EXPECT_EQ(p.StoredEnd(s), kEndOfDay);

    // An end earlier than the one before is raised to it plus one minute.
    p = ApplySlotRules(Ends({600, 540, 700, 800, 900, 1000, 1100}));
    // 540 is earlier than 600, so it becomes 601, and the next slot starts at 602.
    EXPECT_EQ(p.end[1], 601);
    EXPECT_EQ(p.start[2], 602);
    EXPECT_EQ(p.end[2], 700);

    // Raised to 23:59, an end ends the day: no slot starts at 24:01.
    p = ApplySlotRules(Ends({1000, kEndOfDay - 1, 10, 20, 30, 40, 50}));
    // 10 is raised to 1439, which ends the day at slot 3.
    EXPECT_EQ(p.shown, 3);
    EXPECT_EQ(p.end[2], kEndOfDay);
    EXPECT_EQ(p.StoredEnd(4), kEndOfDay);
}

TEST_F(UserRecords, StoredCyclesReadAsThePickersHoldThem)
{
    const RecordView c = DayCycle(3);
    std::uint8_t* b = c.Bytes();
    // 06:30 presence with bit 7, then 25:10 (no such hour), then zeros.
    b[0] = 0x80 | 0x20 | 6;
    b[1] = 30;
    b[2] = 25;
    b[3] = 10;
    // The hour is the low five bits of byte 0, under the 0x20 mode and the bit 7 flag: 06:30 gives
    // 390. Hour 25 reads as the end of the day.
    EXPECT_EQ(StoredSlotEnd(c, 1), 390);
    EXPECT_EQ(StoredSlotEnd(c, 2), kEndOfDay);
    b[2] = 7;
    b[3] = 60; // no such minute
    EXPECT_EQ(StoredSlotEnd(c, 2), kEndOfDay);
    const DayPlan p = StoredDayPlan(c);
    // Slot 2 reads as the end of the day, so two slots show.
    EXPECT_EQ(p.shown, 2);

    // Writing the plan keeps modes and bit 7; choosing a mode clears bit 7.
    WriteDayPlan(c, p);
    // Byte 0 comes back unchanged, and every later slot is written as 23:59.
    EXPECT_EQ(b[0], 0x80 | 0x20 | 6);
    EXPECT_EQ(b[1], 30);
    for (int s = 2; s <= kDaySlots; ++s) {
        EXPECT_EQ(c.Get(daycycle::EndHour(s)), 23u);
        EXPECT_EQ(c.Get(daycycle::EndMinute(s)), 59u);
    }
    WriteSlotMode(c, 1, DaySlotMode::Comfort);
    // Comfort replaces 0x20 with 0x40 and drops bit 7: 0x46.
    EXPECT_EQ(b[0], 0x40 | 6);
    WriteSlotMode(c, 2, DaySlotMode::Presence);
    // Slot 2's hour byte holds 23 (0x17), and presence adds 0x20 to give 0x37.
    EXPECT_EQ(b[2], 0x37);
}

TEST_F(UserRecords, ZoneChoicesOfAScenario)
{
    const struct {
        unsigned value;
        int item;
    } cases[] = {{0, 0},       {1, 1},  {4, 4},       {5 + 8, 5}, {5 + 24, 7},
                 {5 + 64, 12}, {5, -1}, {5 + 72, -1}, {6, -1},    {7, -1}};
    for (const auto& c : cases) {
        // Values 0 to 4 map straight to items, and items 5 to 12 store 5 + 8 × (item - 4), so item
        // 7 is 29. The value 5 alone, 77, 6 and 7 have no item.
        EXPECT_EQ(ZoneDerogationItem(c.value), c.item) << c.value;
        if (c.item >= 0) {
            EXPECT_EQ(ZoneDerogationValue(c.item), c.value) << c.item;
        }
    }
    // "Cycle 3" on zone 4 keeps bit 7 of byte 20.
    const RecordView s = ScenarioRecord(2);
    s.Bytes()[20] = 0x80 | 3;
    // Zone 4 is byte 20, three past zone 1's byte 17.
    s.Set(scenario::ZoneDerogation(4), ZoneDerogationValue(7));
    // The 0x80 in byte 20 survives the write.
    EXPECT_EQ(s.Bytes()[20], 0x80 | 29);
}

TEST_F(UserRecords, ScenarioListTextsInBothModes)
{
    // Scenario names are 13 bytes from 9205, so scenario 5's name starts at 9205 + 13 × 4.
    // Scenario 40's control bytes pass through as they are.
    std::memcpy(ConfigurationImage + 9205 + 13 * 4, "D\xe9part", 7);
    std::memcpy(ConfigurationImage + 9205 + 13 * 39, "app\x01\x02", 6);
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(5)), "Scénario 5 : Départ");
    EXPECT_EQ(UserRecordsUtf8(ScenarioPrefix(5)), "Scénario 5 [Départ]");
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(40)), "Scénario 40 : app\x01\x02");
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(33)), "Scénario 33 : ");
    // With 0x02 in byte 43, scenarios 40 and 48 lose their names, while 5 and 32 keep them.
    ConfigurationImage[43] = 0x02;
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(40)), "Scénario 40");
    EXPECT_EQ(UserRecordsUtf8(ScenarioPrefix(40)), "Scénario 40");
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(32)), "Scénario 32 : ");
    EXPECT_EQ(UserRecordsUtf8(ScenarioListText(5)), "Scénario 5 : Départ");
    EXPECT_TRUE(ScenarioNameHidden(48));
    EXPECT_FALSE(ScenarioNameHidden(32));
    // Scenario 49 is past the list and gives an empty name.
    EXPECT_EQ(UserRecordsUtf8(ScenarioName(49)), "");
}

TEST_F(UserRecords, TimerUnitsFromTheOutputsOwnBits)
{
    // The unit bits run downward through the image: output 1 is bit 0 of 3584, and output 48 is
    // bit 7 of 3579.
    ConfigurationImage[3584] = 0x01; // output 1
    ConfigurationImage[3579] = 0x80; // output 48
    EXPECT_TRUE(OutputTimerInMinutes(1));
    EXPECT_FALSE(OutputTimerInMinutes(2));
    EXPECT_TRUE(OutputTimerInMinutes(48));
    // Output 0 is out of range and throws.
    EXPECT_THROW((void)OutputTimerInMinutes(0), std::out_of_range);
}

TEST_F(UserRecords, ChartSpansRoundUpPastHalfAMinute)
{
    // 135 x t / 1440: remainders of exactly 720 stay down.
    const struct {
        int minutes, pixels;
    } cases[] = {{0, 0}, {16, 1}, {17, 2}, {32, 3}, {48, 4}, {60, 6}, {360, 34}, {1439, 135}, {1440, 135}};
    for (const auto& c : cases)
        EXPECT_EQ(ChartSpan(c.minutes), c.pixels) << c.minutes;
}

TEST_F(UserRecords, HeatingChartBars)
{
    SetImageDefaults();
    // Fresh image: one absence bar per zone and day over the whole column.
    std::vector<ChartBar> bars = HeatingChartBars(8);
    // The argument is the zone count: 8 zones × 7 days gives 56 bars, and 7 zones give 49.
    ASSERT_EQ(bars.size(), 56u);
    EXPECT_EQ(bars[0].left, 56);
    EXPECT_EQ(bars[0].right, 56 + 134);
    EXPECT_EQ(bars[0].top, 432);
    EXPECT_EQ(bars[0].bottom, 437);
    // Zone rows are 16 pixels apart and day columns 135, so bar 55 (zone 8, Sunday) is at 432 +
    // 112 and 56 + 810.
    EXPECT_EQ(bars[55].top, 432 + 16 * 7);
    EXPECT_EQ(bars[55].left, 56 + 135 * 6);
    for (const ChartBar& b : bars)
        EXPECT_EQ(b.colour, SlotModeColour(DaySlotMode::Absence));
    EXPECT_EQ(HeatingChartBars(7).size(), 49u);

    // Cycle 2: 06:00 absence, presence to 22:00, comfort to the end; zone 2
    // on Tuesday uses it, Wednesday "Cycle 11 (confort)", Thursday a nibble
    // of 12 that keeps the colour before it.
    const RecordView c = DayCycle(2);
    c.Bytes()[0] = 6;
    c.Bytes()[1] = 0;
    c.Bytes()[2] = 0x20 | 22;
    c.Bytes()[3] = 0;
    c.Bytes()[4] = 0x40 | 23;
    c.Bytes()[5] = 59;
    const RecordView zone2 = ZoneWeekProgram(2);
    // The nibble is the cycle number minus one, so 1 picks cycle 2.
    zone2.Set(weekprogram::DayCycle(1), 1);
    zone2.Set(weekprogram::DayCycle(2), 10);
    zone2.Set(weekprogram::DayCycle(3), 12);
    bars = HeatingChartBars(8);
    std::vector<ChartBar> zone2Bars;
    for (const ChartBar& b : bars)
        if (b.row == 2)
            zone2Bars.push_back(b);
    // Monday and Wednesday to Sunday give one bar each and Tuesday gives three: 9 in all.
    ASSERT_EQ(zone2Bars.size(), 9u);
    const int tuesday = 56 + 135;
    const ChartBar& morning = zone2Bars[1];
    EXPECT_EQ(morning.left, tuesday);
    // Each piece runs 4 pixels past its end: 06:00 is 34 pixels.
    EXPECT_EQ(morning.right, tuesday + 34 + 4);
    EXPECT_EQ(morning.colour, SlotModeColour(DaySlotMode::Absence));
    const ChartBar& day = zone2Bars[2];
    EXPECT_EQ(day.left, tuesday + 34);
    // The presence piece spans 16 hours, 90 pixels.
    EXPECT_EQ(day.right, tuesday + 34 + ChartSpan(16 * 60) + 4);
    EXPECT_EQ(day.colour, SlotModeColour(DaySlotMode::Presence));
    const ChartBar& evening = zone2Bars[3];
    EXPECT_EQ(evening.right, tuesday + 134);
    EXPECT_EQ(evening.colour, SlotModeColour(DaySlotMode::Comfort));
    EXPECT_EQ(zone2Bars[4].colour, SlotModeColour(DaySlotMode::Comfort)); // Wednesday, cycle 11
    EXPECT_EQ(zone2Bars[5].colour, SlotModeColour(DaySlotMode::Comfort)); // Thursday, nibble 12
    // The bar ends one pixel before Friday's column.
    EXPECT_EQ(zone2Bars[5].right, 56 + 135 * 4 - 1);
    EXPECT_EQ(zone2Bars[6].colour, SlotModeColour(DaySlotMode::Absence)); // Friday, cycle 1

    // The mode is bits 5-6: bit 7 does not change the colour, a 3 keeps it.
    c.Bytes()[2] = 0x80 | 0x20 | 22;
    c.Bytes()[4] = 0x60 | 23;
    bars = HeatingChartBars(2);
    // Index 7 + 2 is zone 2's Tuesday presence piece, which keeps its colour despite bit 7. Mode 3
    // on the evening piece then keeps presence.
    EXPECT_EQ(bars[7 + 2].colour, SlotModeColour(DaySlotMode::Presence));
    EXPECT_EQ(bars[7 + 3].colour, SlotModeColour(DaySlotMode::Presence));
}

} // namespace

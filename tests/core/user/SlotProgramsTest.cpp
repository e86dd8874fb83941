// The slot programs, calendar commands and access-control users over the
// image: where their fields lie and what writing them keeps, the week
// charts' pieces and colours, and the validity sentence.
#include "core/image/Bits.h"
#include "core/image/ConfigurationImage.h"
#include "core/install/NameRecord.h"
#include "core/user/CalendarCommand.h"
#include "core/user/SlotCharts.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserRecord.h"
#include "platform/sys/Cp1252.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core;

namespace {

class SlotPrograms : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
    // Copies n image bytes from offset at so that a record can be compared as a vector.
    static std::vector<std::uint8_t> Bytes(std::size_t at, std::size_t n)
    {
        return {ConfigurationImage + at, ConfigurationImage + at + n};
    }
};

TEST_F(SlotPrograms, ThePartsByteCases)
{
    // Output program 3: Monday, 22:00 to 06:00, output 5 of bank 1-24, in use.
    const RecordView out = OutputProgram(3);
    out.Set(slot::Days, 0x01);
    WriteSlotStart(out, 22, 0);
    WriteSlotEnd(out, 6, 0);
    WriteBit24(out.At(outputprogram::kOutputs), 5, true);
    out.Write(slot::InUse, true);
    // Output program 3 lies at 3419. The days byte 0x01 gains 0x80 from InUse, and output 5 lands
    // as 0x10 in the third output byte.
    EXPECT_EQ(Bytes(3419, 8), (std::vector<std::uint8_t>{0x81, 22, 0, 6, 0, 0, 0, 0x10}));

    // Arming program 2: Saturday and Sunday 08:00-20:00, group 1 disarmed, 3 armed.
    const RecordView arm = ArmingProgram(2);
    arm.Set(slot::Days, 0x60);
    WriteSlotStart(arm, 8, 0);
    WriteSlotEnd(arm, 20, 0);
    arm.Set(armingprogram::GroupsToDisarm, 0x01);
    arm.Set(armingprogram::GroupsToArm, 0x04);
    // Arming program 2 lies at 2407: days, start hour and minute, end hour and minute, groups to
    // disarm, groups to arm. InUse is not set, so the days byte stays 0x60.
    EXPECT_EQ(Bytes(2407, 7), (std::vector<std::uint8_t>{0x60, 8, 0, 20, 0, 0x01, 0x04}));

    // Calendar command 2: every year, 24 December 18:30, scenario 5, winter, in use.
    const RecordView cal = CalendarCommand(2);
    // The year is stored as years past 2000: 2026 leaves 26 here, and 2255 further on gives 255.
    cal.Bytes()[0] = 26;
    WriteCalendarDate(cal, 2026, 12, 24);
    cal.Write(calendar::NoYearCheck, true);
    WriteCalendarTime(cal, 18, 30);
    cal.Set(calendar::Mode, 1);
    cal.Set(calendar::Scenario, 5);
    cal.Write(calendar::InUse, true);
    // Month 12 sits under a 0x40 flag in byte 1 (0x4C), and minute 30 under a 0x40 flag in byte 4
    // (0x5E). Scenario 5 shares byte 5 with the 0x80 in-use bit (0x85).
    EXPECT_EQ(Bytes(5811, 7), (std::vector<std::uint8_t>{26, 0x4C, 24, 18, 0x5E, 0x85, 0x00}));

    // Writing a time keeps the spare bits of its bytes.
    const RecordView v = UserValidityProgram(16);
    v.Bytes()[1] = 0xE0;
    v.Bytes()[2] = 0xC0;
    WriteSlotStart(v, 23, 59);
    // Validity program 16 starts at 1744 + 11 × 15. The hour fills the low five bits and the
    // minute the low six, so 0xE0 | 23 = 0xF7 and 0xC0 | 59 = 0xFB.
    EXPECT_EQ(Bytes(1744 + 11 * 15 + 1, 2), (std::vector<std::uint8_t>{0xF7, 0xFB}));
    // Program 17 is past the last validity program and throws.
    EXPECT_THROW(UserValidityProgram(17), std::out_of_range);
}

TEST_F(SlotPrograms, UsersLieInTheirBanks)
{
    struct Case {
        int user;
        std::size_t record, code, badge, name;
    };
    // Each bank strides evenly. Users 1 to 48 step 4 bytes per record (1536 to 1724), 3 per code
    // and badge, and 13 per name. Users 49 to 96 restart at 1024, 720, 864 and 96 with the same
    // strides.
    for (const Case& c : {Case{48, 1724, 6285, 6845, 9192}, Case{49, 1024, 720, 864, 96},
                          Case{1, 1536, 6144, 6704, 8581}, Case{96, 1212, 861, 1005, 707}}) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(UserRecord(c.user).Bytes(), ConfigurationImage + c.record);
        EXPECT_EQ(UserCodeOffset(c.user), c.code);
        EXPECT_EQ(BadgeIdOffset(c.user), c.badge);
        EXPECT_EQ(UserNameOffset(c.user), c.name);
    }
    EXPECT_THROW(UserRecord(97), std::out_of_range);
    // Only users 41 to 48 have an alarm validity record, two bytes each from 1728 (41) to 1742
    // (48).
    EXPECT_FALSE(UserAlarmValidity(40));
    EXPECT_FALSE(UserAlarmValidity(49));
    EXPECT_EQ(UserAlarmValidity(41)->Bytes(), ConfigurationImage + 1728);
    EXPECT_EQ(UserAlarmValidity(48)->Bytes(), ConfigurationImage + 1742);
}

TEST_F(SlotPrograms, BadgeIdentifiers)
{
    struct Case {
        const char* typed;
        unsigned id;
    };
    // Parsing reads five positions, each non-digit counting as 0 ("1 2_3" gives 10203). Short
    // input is padded with zeros on the right ("12" gives 12000), and anything above 65535 is
    // clamped to 65535.
    for (const Case& c : {Case{"70000", 65535}, Case{"65535", 65535}, Case{"00042", 42}, Case{"1 2_3", 10203},
                          Case{"", 0}, Case{"99999", 65535}, Case{"12", 12000}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ParseBadgeId(c.typed), c.id);
    }
    // This is the first byte of user 48's badge (6704 + 3 × 47 = 6845). Writing 65535 must clear
    // it, so the write covers all three bytes.
    ConfigurationImage[6704 + 3 * 47] = 0x12;
    WriteBadgeId(48, ParseBadgeId("70000"));
    EXPECT_EQ(Bytes(6845, 3), (std::vector<std::uint8_t>{0x00, 0xFF, 0xFF}));
    EXPECT_EQ(BadgeId(48), 65535u);
}

TEST_F(SlotPrograms, CalendarDatesThatCannotBeShown)
{
    struct Case {
        std::uint8_t year, month, day, hour, minute;
        bool valid;
    };
    // Year 0 is read as 2000, so 29 February is valid then, but not in year 1. Month 0, month 13,
    // 31 April, day 0, hour 24 and minute 60 are all rejected, and year 255 is still accepted.
    for (const Case& c : {Case{13, 1, 1, 0, 0, true}, Case{0, 2, 29, 23, 59, true}, Case{1, 2, 29, 0, 0, false},
                          Case{13, 0, 1, 0, 0, false}, Case{13, 13, 1, 0, 0, false}, Case{13, 4, 31, 0, 0, false},
                          Case{13, 1, 0, 0, 0, false}, Case{13, 1, 1, 24, 0, false}, Case{13, 1, 1, 0, 60, false},
                          Case{255, 12, 31, 0, 0, true}}) {
        const RecordView r = CalendarCommand(1);
        r.Bytes()[0] = c.year;
        // Every byte carries high flag bits, so the reading must mask them off before checking the
        // date.
        r.Bytes()[1] = static_cast<std::uint8_t>(0xE0 | c.month);
        r.Bytes()[2] = static_cast<std::uint8_t>(0x80 | c.day);
        r.Bytes()[3] = static_cast<std::uint8_t>(0x80 | c.hour);
        r.Bytes()[4] = static_cast<std::uint8_t>(0xC0 | c.minute);
        EXPECT_EQ(StoredCalendarDate(r).has_value(), c.valid)
            << int(c.year) << "-" << int(c.month) << "-" << int(c.day);
    }
    const RecordView r = CalendarCommand(16);
    // Calendar records are 13 bytes long, so command 16 starts at 5798 + 15 × 13. Writing month 7
    // over 0xF0 keeps the upper nibble and gives 0xF7.
    r.Bytes()[1] = 0xF0;
    WriteCalendarDate(r, 2255, 7, 14);
    EXPECT_EQ(Bytes(5798 + 13 * 15, 3), (std::vector<std::uint8_t>{255, 0xF7, 14}));
}

TEST_F(SlotPrograms, TimesBeyondThePickersReadAsTheirLast)
{
    const RecordView r = ArmingProgram(1);
    r.Bytes()[1] = 31;
    r.Bytes()[2] = 63;
    r.Bytes()[3] = 0xE0 | 5;
    r.Bytes()[4] = 0xC0 | 7;
    // A stored hour of 31 and minute of 63 read as 23:59, the pickers' last time. The end bytes
    // lose their 0xE0 and 0xC0 flags and read as 05:07.
    EXPECT_EQ(SlotStart(r), 23 * 60 + 59);
    EXPECT_EQ(SlotEnd(r), 5 * 60 + 7);
    struct Case {
        unsigned stored;
        int item;
    };
    // A stored 3 reads as item 2, the same as a stored 2.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}})
        EXPECT_EQ(TwilightItem(c.stored), c.item) << c.stored;
}

TEST_F(SlotPrograms, SlotPiecesOnTheCharts)
{
    struct Case {
        const char* what;
        int left, day, start, end;
        bool noEnd;
        std::vector<ChartSpanX> spans;
    };
    // The spans fit 135 pixels a day at 135 × minutes / 1440, and an end adds 3 pixels. For
    // example, Monday 22:00 starts at 48 + 124 = 172 and ends on Tuesday at 48 + 135 + 34 + 3 =
    // 220. A slot that wraps past Sunday splits into a Monday piece and a piece ending at 48 + 7 ×
    // 135 = 993.
    const std::vector<Case> cases = {
        {"Monday 22:00 into Tuesday 06:00", 48, 0, 1320, 360, false, {{172, 220}}},
        {"Sunday 23:00 to 01:00 wraps", 48, 6, 1380, 60, false, {{48, 57}, {987, 993}}},
        {"validity Sunday 22:00 to 06:00", 40, 6, 1320, 360, false, {{40, 77}, {974, 985}}},
        {"an empty slot", 48, 2, 600, 600, false, {}},
        {"a day slot", 48, 5, 480, 1200, false, {{48 + 675 + 45, 48 + 675 + 112 + 3}}},
        {"an end at the day's end stops short", 48, 0, 0, 1439, false, {{48, 48 + 133 + 3}}},
        {"no end runs to Sunday's end", 48, 1, 720, 60, true, {{48 + 135 + 67, 993}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotSpans(c.left, c.day, c.start, c.end, c.noEnd), c.spans) << c.what;
}

TEST_F(SlotPrograms, OutputChartOrderAndColours)
{
    // 1 plain, 2 NoEnd OFF, 3 NoEnd ON, 4 threshold 1 with a technical input,
    // 5 both twilight bits (keeps the colour before it), 6 bank 25-48.
    for (int p = 1; p <= 6; ++p) {
        const RecordView r = OutputProgram(p);
        r.Set(slot::Days, 0x7F);
        r.Write(slot::InUse, true);
        WriteSlotStart(r, 1, 0);
        WriteSlotEnd(r, 2, 0);
        WriteBit24(r.At(outputprogram::kOutputs), static_cast<unsigned>(p), true);
    }
    OutputProgram(2).Set(outputprogram::NoEndProcessing, 1);
    OutputProgram(2).Set(outputprogram::StateOff, 1);
    OutputProgram(3).Set(outputprogram::NoEndProcessing, 1);
    OutputProgram(4).Set(outputprogram::TwilightCondition, 1);
    OutputProgram(4).Set(outputprogram::TechnicalInputCondition, 7);
    OutputProgram(5).Set(outputprogram::TwilightCondition, 3);
    OutputProgram(6).Set(outputprogram::OutputBank, 1);
    OutputProgram(7).Set(outputprogram::NoEndProcessing, 1); // not in use
    // Programs with NoEnd processing come first, ON ones (3 and 7) before OFF ones (2), and the
    // rest follow in number order. InUse plays no part in the order, since program 7 is listed.
    EXPECT_EQ(OutputDrawingOrder(), (std::vector<int>{3, 7, 2, 1, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    const std::vector<ChartBar> bars = OutputChartBars(false, 0);
    std::vector<int> rows;
    for (const ChartBar& b : bars)
        if (b.day == 0)
            rows.push_back(b.row);
    // On Monday the rows follow that drawing order among programs in use. Program 6 is missing
    // because it uses bank 25-48.
    EXPECT_EQ(rows, (std::vector<int>{3, 2, 1, 4, 5}));
    const auto colourOfRow = [&](int row) {
        for (const ChartBar& b : bars)
            if (b.row == row)
                return b.colour;
        // A colour no row uses, so a missing row fails the comparison.
        return ChartColour{1, 2, 3};
    };
    EXPECT_EQ(colourOfRow(3), kChartLime);
    EXPECT_EQ(colourOfRow(2), kChartWhite);
    EXPECT_EQ(colourOfRow(4), (ChartColour{128, 64, 0}));
    EXPECT_EQ(colourOfRow(5), (ChartColour{128, 64, 0}));
    for (const ChartBar& b : bars) {
        if (b.row == 2 || b.row == 3) {
            // NoEnd rows run to 993, the end of Sunday's column.
            EXPECT_EQ(b.right, 993);
        }
    }
    // Row 3 is drawn first, and rows are 16 pixels apart from 229, so its top is 229 + 32.
    EXPECT_EQ(bars.front().top, 229 + 16 * 2);
    // With true as the first argument only program 6 remains: one bar a day.
    EXPECT_EQ(OutputChartBars(true, 0).size(), 7u);
    EXPECT_EQ(OutputChartBars(false, 4).size(), 7u);
    EXPECT_TRUE(OutputChartBars(false, 6).empty());
}

TEST_F(SlotPrograms, ArmingChartGreenThenRed)
{
    const RecordView r = ArmingProgram(2);
    r.Set(slot::Days, 0x60);
    WriteSlotStart(r, 8, 0);
    WriteSlotEnd(r, 20, 0);
    r.Set(armingprogram::GroupsToDisarm, 0x01);
    r.Set(armingprogram::GroupsToArm, 0x04);
    // A program not in use draws nothing.
    EXPECT_TRUE(ArmingChartBars(0).empty());
    r.Write(slot::InUse, true);
    // Two days each give a lime bar on group 1's row for the disarming and a red bar on group 3's
    // row for the arming.
    const std::vector<ChartBar> bars = ArmingChartBars(0);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].row, 1);
    EXPECT_EQ(bars[0].colour, kChartLime);
    EXPECT_EQ(bars[0].top, 264);
    EXPECT_EQ(bars[1].row, 3);
    EXPECT_EQ(bars[1].colour, kChartRed);
    EXPECT_EQ(bars[1].top, 264 + 32);
    EXPECT_EQ(bars[2].day, 6);
    // Saturday's column plus 08:00 (45 pixels).
    EXPECT_EQ(bars[0].left, 48 + 5 * 135 + 45);
    EXPECT_TRUE(ArmingChartBars(3).empty());
}

TEST_F(SlotPrograms, WhoIsValidAndTheSentence)
{
    WriteNormalName(ConfigurationImage + UserNameOffset(12), platform::Utf8ToAnsi("Léa"));
    const auto program = [](int p, int bank, unsigned bit, unsigned days, int start, int end) {
        const RecordView r = UserValidityProgram(p);
        r.Set(slot::Days, days);
        r.Write(slot::InUse, true);
        r.Set(validityprogram::UserBank, static_cast<unsigned>(bank));
        WriteSlotStart(r, start / 60, start % 60);
        WriteSlotEnd(r, end / 60, end % 60);
        SetBit48(r.At(validityprogram::kUsers), bit);
    };
    const auto text = [](int u) { return platform::AnsiToUtf8(UserValidityText(u, UserValidityOf(u))); };
    // With no program naming user 12, the sentence says so.
    EXPECT_EQ(text(12), "Utilisateur 12 : Léa n'est validé par aucun programme.");
    // Bank 0 with bit 11 is user 12. Program 7 runs Monday to Friday 08:00-18:00, and program 3
    // runs Sunday 22:00 into Monday 06:00.
    program(7, 0, 11, 0x1F, 480, 1080);
    program(3, 0, 11, 0x40, 1320, 360);
    program(5, 0, 11, 0x01, 600, 600); // empty slot: not named
    program(9, 1, 11, 0x01, 0, 60);    // user 60
    const UserValidity v = UserValidityOf(12);
    EXPECT_EQ(v.programs, (std::vector<int>{3, 7}));
    // Programs are listed in ascending order, and with two of them the sentence uses the plural
    // form.
    EXPECT_EQ(text(12), "Utilisateur 12 : Léa est validé par les programmes : 3, 7.");
    // The first bar is program 3's Monday piece, 40 to 77, as in the validity case of the span
    // test.
    EXPECT_EQ(v.bars.front().left, 40);
    EXPECT_EQ(v.bars.front().right, 77);
    EXPECT_EQ(v.bars.front().top, 576);
    EXPECT_EQ(v.bars.front().bottom, 581);
    // Bank 1, bit 11 is user 60. It has no name, so the name slot is empty.
    EXPECT_EQ(text(60), "Utilisateur 60 :  est validé par le programme : 9.");
    UserValidityProgram(9).Write(slot::InUse, false);
    // Taking program 9 out of use removes user 60's only program.
    EXPECT_TRUE(UserValidityOf(60).programs.empty());

    UserRecord(12).Set(userrecord::SuperUser, 1);
    const UserValidity s = UserValidityOf(12);
    EXPECT_EQ(s.bars.back().left, 40);
    // A super-user gets a bar over the whole week, from 40 to 985, and the sentence changes to say
    // so.
    EXPECT_EQ(s.bars.back().right, 985);
    EXPECT_EQ(text(12), "Utilisateur 12 : Léa est toujours validé car il est défini en tant que SUPER-UTILISATEUR");
}

} // namespace

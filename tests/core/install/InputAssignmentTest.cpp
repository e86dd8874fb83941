// Assigning input functions: what each kind of line accepts, what an
// assignment and a removal write, the function that a line held given back
// when another replaces it, and the functions still free.
#include "core/install/InputAssignment.h"
#include "core/eib/EibInputBinding.h"
#include "core/image/ImageDefaults.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace core;

namespace {

class InputAssignment : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
    static bool Free(int c)
    {
        const auto f = FreeInputFunctions();
        return std::find(f.begin(), f.end(), c) != f.end();
    }
};

TEST_F(InputAssignment, EachKindOfLineAcceptsItsCodeClasses)
{
    struct Case {
        InputLine kind;
        int line;
        std::vector<int> accepted, refused;
    };
    const Case cases[] = {
        {InputLine::Analog, 0, {1, 32, 33, 64, 65, 73}, {0, 74, 116, 117}},
        {InputLine::Contact, 9, {1, 64, 74, 105, 106, 113, 114, 116}, {65, 73, 117}},
        {InputLine::RadioLoop, 4, {1, 32}, {33, 65, 74}},
        {InputLine::Oregon, 7, {33, 64, 65, 73}, {1, 32, 74}},
        {InputLine::Oregon, 8, {33, 64}, {65, 72, 73}},
        {InputLine::RadioTech, 0, {33, 48}, {49, 64, 1}},
    };
    for (const Case& c : cases) {
        for (int code : c.accepted)
            EXPECT_TRUE(InputFunctionAccepted(c.kind, c.line, code)) << int(c.kind) << "/" << code;
        for (int code : c.refused) {
            EXPECT_FALSE(AssignInputFunction(c.kind, c.line, code)) << int(c.kind) << "/" << code;
            for (std::size_t i = 0; i < kImageSize; ++i)
                ASSERT_EQ(ConfigurationImage[i], 0) << "a refusal wrote " << i;
        }
    }
}

TEST_F(InputAssignment, AssignmentsWriteTheirTableAndRecordBits)
{
    LoopRecord(3).Bytes()[0] = 0x45; // group 5, radio, tamper watch
    ASSERT_TRUE(AssignInputFunction(InputLine::Analog, 2, 3));
    EXPECT_EQ(AnalogInputByte(3), 3);
    EXPECT_EQ(LoopRecord(3).Bytes()[0], 0xB5);

    ASSERT_TRUE(AssignInputFunction(InputLine::Contact, 0, 74));
    EXPECT_EQ(ContactInputByte(1), 65);

    ASSERT_TRUE(AssignInputFunction(InputLine::Contact, 1, 40));
    EXPECT_EQ(TechInputRecord(8).Bytes()[0], 0x80);
    EXPECT_EQ(TechInputRecord(8).Bytes()[2], 0x00);

    ASSERT_TRUE(AssignInputFunction(InputLine::RadioLoop, 0, 9)); // goes to loop 9, whatever the line
    EXPECT_EQ(LoopRecord(9).Bytes()[0], 0xD0);

    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 11, 52)); // technical input 20, technical scale
    EXPECT_EQ(OregonChannel(12), 20);
    EXPECT_EQ(TechInputRecord(20).Bytes()[2], 0x90);
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 2, 53)); // temperature scale
    EXPECT_EQ(TechInputRecord(21).Bytes()[2], 0x10);
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 7, 72)); // a probe: no record
    EXPECT_EQ(OregonChannel(8), 40);

    ASSERT_TRUE(AssignInputFunction(InputLine::RadioTech, 5, 38));
    EXPECT_EQ(TechInputRecord(6).Bytes()[0], 0xC0);
    EXPECT_EQ(InputLineCode(InputLine::RadioTech, 5), 38);
}

TEST_F(InputAssignment, AnotherFunctionOnALineGivesBackTheOneItHeld)
{
    ASSERT_TRUE(AssignInputFunction(InputLine::Analog, 0, 7));
    ASSERT_TRUE(AssignInputFunction(InputLine::Analog, 0, 8));
    EXPECT_EQ(LoopRecord(7).Bytes()[0], 0x00) << "loop 7 is wired nowhere now";
    EXPECT_EQ(LoopRecord(8).Bytes()[0], 0xB0);
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 3, 50));
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 3, 70));
    EXPECT_EQ(TechInputRecord(18).Bytes()[0] & 0x80, 0);
    EXPECT_TRUE(Free(50));
}

TEST_F(InputAssignment, Removals)
{
    // An empty analog input: nothing else changes.
    ReleaseInputLine(InputLine::Analog, 4);
    for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_EQ(ConfigurationImage[i], 0);
    // A contact input: its fast-counter flag too.
    ConfigurationImage[kFastCounterFlags] = 0xFF;
    ASSERT_TRUE(AssignInputFunction(InputLine::Contact, 2, 5));
    ReleaseInputLine(InputLine::Contact, 2);
    EXPECT_EQ(ConfigurationImage[kFastCounterFlags], 0xFB);
    EXPECT_EQ(LoopRecord(5).Bytes()[0], 0x00);
    ReleaseInputLine(InputLine::Contact, 9); // inputs 9 and 10 have no flag
    EXPECT_EQ(ConfigurationImage[kFastCounterFlags], 0xFB);
    // A weather-sensor channel holding technical input 20, whatever the channel.
    OregonChannel(3) = 20;
    TechInputRecord(20).Bytes()[0] = 0x80;
    ReleaseInputLine(InputLine::Oregon, 2);
    EXPECT_EQ(OregonChannel(3), 0);
    EXPECT_EQ(TechInputRecord(20).Bytes()[0], 0x00);
    EXPECT_EQ(TechInputRecord(20).Bytes()[2], 0x80);

    ClearAllInputFunctions();
    EXPECT_EQ(ConfigurationImage[kFastCounterFlags], 0);
    EXPECT_EQ(TechInputRecord(1).Bytes()[2], 0x80);
}

TEST_F(InputAssignment, FunctionsUsedAnywhereAreNotFree)
{
    EXPECT_EQ(FreeInputFunctions().size(), 116u);
    ConfigurationImage[10715 + 3] = 122 + 4; // loop 5 from EIB/KNX
    ConfigurationImage[10715 + 4] = 154 + 6; // loop 7's tamper from EIB/KNX
    ConfigurationImage[10715 + 5] = 90;      // technical input 1
    ConfigurationImage[10715 + 6] = 187;     // tariff contact 2
    ConfigurationImage[10715 + 7] = 200;     // a scene: nothing
    LoopRecord(30).Set(loop::Radio, 1);
    OregonChannel(16) = 41;
    TechInputRecord(16).Set(techinput::Radio, 1);
    SetContactInputCode(1, 116);
    for (int c : {5, 7, 33, 115, 30, 73, 48, 116})
        EXPECT_FALSE(Free(c)) << c;
    EXPECT_EQ(FreeInputFunctions().size(), 116u - 8u);
}

// The inputs tab and the EIB/KNX page share the loop and technical-input
// records: removing wired and radio assignments releases only what no
// EIB/KNX variable still sets, and leaves an EIB-fed input's kind alone.
class InputsBesideEib : public InputAssignment {
protected:
    void SetUp() override
    {
        InputAssignment::SetUp();
        SetImageDefaults();
        StoreEibInput(1, {{0, 0, 1}, EibLoopStateCode(7), kEibBitType});         // loop 7's alarm
        StoreEibInput(2, {{0, 0, 2}, EibTechInputCode(5), kEibTemperatureType}); // technical input 5
    }
    static std::uint8_t Loop7() { return ConfigurationImage[1992]; }
};

TEST_F(InputsBesideEib, RemovingEveryAssignmentKeepsWhatTheVariablesSet)
{
    ASSERT_EQ(Loop7(), 0x80);
    ASSERT_EQ(ConfigurationImage[2899], 0x80);
    ASSERT_EQ(ConfigurationImage[2901], 0x30);
    ASSERT_TRUE(AssignInputFunction(InputLine::Contact, 0, 9)); // a wired loop beside them
    ClearAllInputFunctions();
    EXPECT_EQ(Loop7(), 0x80);
    EXPECT_EQ(ConfigurationImage[2899], 0x80);
    EXPECT_EQ(ConfigurationImage[2901], 0x30) << "an EIB temperature input stays one";
    EXPECT_EQ(LoopRecord(9).Bytes()[0], 0x00);
    EXPECT_EQ(EibInputCode(1), 128);
    EXPECT_EQ(EibInputCode(2), 94);
}

TEST_F(InputsBesideEib, RemovingOneAssignmentKeepsWhatTheVariablesSet)
{
    // Loop 7 also on analog input 1 (a file or an acquisition holds both).
    SetAnalogInputCode(1, 7);
    LoopRecord(7).Bytes()[0] = 0xB0;
    ReleaseInputLine(InputLine::Analog, 0);
    EXPECT_EQ(AnalogInputCode(1), 0);
    EXPECT_EQ(Loop7(), 0x80) << "variable 1 still binds the loop's alarm";

    // Technical input 5 also on a humidity channel (technical scale), then removed.
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 10, 37));
    ASSERT_EQ(ConfigurationImage[2901], 0xB0);
    ReleaseInputLine(InputLine::Oregon, 10);
    EXPECT_EQ(ConfigurationImage[2899], 0x80);
    EXPECT_EQ(ConfigurationImage[2901], 0x30) << "back to the kind variable 2 gives";

    // Loop 7's tamper bound too: a radio detector removed keeps both.
    StoreEibInput(3, {{0, 0, 3}, EibLoopTamperCode(7), kEibBitType});
    ASSERT_TRUE(AssignInputFunction(InputLine::RadioLoop, 6, 7));
    ReleaseInputLine(InputLine::RadioLoop, 6);
    EXPECT_EQ(Loop7(), 0x90);
}

TEST_F(InputsBesideEib, WithoutVariablesTheRemovalsClearAsBefore)
{
    DeleteEibInput(1);
    DeleteEibInput(2);
    SetAnalogInputCode(1, 7);
    LoopRecord(7).Bytes()[0] = 0xB0;
    ReleaseInputLine(InputLine::Analog, 0);
    EXPECT_EQ(Loop7(), 0x00);
    ASSERT_TRUE(AssignInputFunction(InputLine::Oregon, 10, 37));
    ClearAllInputFunctions();
    EXPECT_EQ(ConfigurationImage[2899], 0x00);
    EXPECT_EQ(ConfigurationImage[2901] & 0x80, 0x80);
}

} // namespace

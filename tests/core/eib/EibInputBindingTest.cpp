// Binding an EIB/KNX input variable: the marks it sets in the loop and
// technical-input records, and their release when the variable is freed or
// bound elsewhere, kept while another variable or a wired source sets them.
#include "core/eib/EibInputBinding.h"
#include "core/install/InputAssignment.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace core;

namespace {

class EibInputBinding : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
    static std::vector<std::uint8_t> Image() { return {ConfigurationImage, ConfigurationImage + kImageSize}; }
    static std::uint8_t Tech(int t, int byte) { return TechInputRecord(t).Bytes()[byte]; }
    static std::uint8_t Loop0(int l) { return LoopRecord(l).Bytes()[0]; }
};

TEST_F(EibInputBinding, ATechnicalInputTakesItsUsedBitAndHowItsValueArrives)
{
    TechInputRecord(11).Bytes()[2] = 0x25; // other bits of byte 2 stay
    const struct {
        int type;
        std::uint8_t byte2;
    } cases[] = {{3, 0xB5}, {6, 0x35}, {1, 0x25}, {8, 0xB5}, {2, 0xB5}};
    for (const auto& c : cases) {
        StoreEibInput(1, {{1, 1, 20}, 100, c.type});
        EXPECT_EQ(Tech(11, 0), 0x80) << c.type;
        EXPECT_EQ(Tech(11, 2), c.byte2) << c.type;
    }
    EXPECT_EQ(ConfigurationImage[10523], 0x09);
    EXPECT_EQ(ConfigurationImage[10524], 20);
    EXPECT_EQ(ConfigurationImage[10715], 100);
    EXPECT_EQ(ConfigurationImage[10811], 2);
}

TEST_F(EibInputBinding, LoopsTakeTheirUsedOrTamperWatchBit)
{
    LoopRecord(7).Bytes()[0] = 0x03; // group 3 stays
    StoreEibInput(5, {{0, 0, 1}, 160, 1});
    EXPECT_EQ(ConfigurationImage[1992], 0x13);
    StoreEibInput(6, {{0, 0, 2}, 128, 1});
    EXPECT_EQ(ConfigurationImage[1992], 0x93);
}

TEST_F(EibInputBinding, FreeingOrRebindingReleasesTheMarksNothingElseSets)
{
    LoopRecord(7).Bytes()[0] = 0x03;
    StoreEibInput(1, {{0, 0, 1}, 128, 1}); // loop 7 used
    StoreEibInput(2, {{0, 0, 2}, 160, 1}); // loop 7 tamper watch
    StoreEibInput(3, {{0, 0, 3}, 94, 6});  // technical input 5
    StoreEibInput(4, {{0, 0, 4}, 94, 6});  // the same technical input again
    ASSERT_EQ(Loop0(7), 0x93);

    DeleteEibInput(1);
    EXPECT_EQ(Loop0(7), 0x13) << "the used bit goes, the tamper watch stays";
    StoreEibInput(2, {{0, 0, 2}, 1, 1}); // rebound to a scenario
    EXPECT_EQ(Loop0(7), 0x03);
    EXPECT_EQ(ConfigurationImage[10715 + 1], 1);

    DeleteEibInput(3);
    EXPECT_EQ(Tech(5, 0), 0x80) << "variable 4 still feeds technical input 5";
    DeleteEibInput(4);
    EXPECT_EQ(Tech(5, 0), 0x00);
    EXPECT_EQ(Tech(5, 2), 0x10) << "how the value arrives is not a mark to release";
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(ReadEibInput(n).function, n == 2 ? 1 : 0);
}

TEST_F(EibInputBinding, AWiredSourceKeepsItsMarks)
{
    ASSERT_TRUE(AssignInputFunction(InputLine::Analog, 0, 7));   // loop 7: used, balanced, tamper watch
    ASSERT_TRUE(AssignInputFunction(InputLine::Contact, 0, 37)); // technical input 5
    const std::uint8_t loop = Loop0(7);
    StoreEibInput(1, {{0, 0, 1}, 128, 1});
    StoreEibInput(2, {{0, 0, 2}, 160, 1});
    StoreEibInput(3, {{0, 0, 3}, 94, 1});
    DeleteEibInput(1);
    DeleteEibInput(2);
    DeleteEibInput(3);
    EXPECT_EQ(Loop0(7), loop);
    EXPECT_EQ(Tech(5, 0), 0x80);
}

TEST_F(EibInputBinding, StoringTheSameFunctionAgainOrFreeingAFreeVariableChangesNoOtherByte)
{
    StoreEibInput(9, {{3, 2, 1}, 50, 2});
    const auto before = Image();
    StoreEibInput(9, {{3, 2, 1}, 50, 2});
    DeleteEibInput(10);
    EXPECT_EQ(Image(), before);
}

TEST_F(EibInputBinding, ALoopReceivedOverTheBusKeepsWhatTheLoopsTabSet)
{
    // The loops tab: loop 7 "Utilisé" with "Réception état boucle", then the binding.
    LoopRecord(7).Bytes()[0] = 0x80;
    ConfigurationImage[kLoopEibReceiveMask + 3] = 0x40;
    StoreEibInput(1, {{0, 0, 1}, 128, 1});
    StoreEibInput(2, {{0, 0, 2}, 160, 1});
    DeleteEibInput(1);
    DeleteEibInput(2);
    EXPECT_EQ(Loop0(7), 0x90) << "the tamper watch a variable set stays too: the loop's states arrive by the bus";

    // Without the reception the binding's marks go with it.
    ConfigurationImage[kLoopEibReceiveMask + 3] = 0x00;
    LoopRecord(7).Bytes()[0] = 0x80;
    StoreEibInput(1, {{0, 0, 1}, 128, 1});
    DeleteEibInput(1);
    EXPECT_EQ(Loop0(7), 0x00);
}

} // namespace

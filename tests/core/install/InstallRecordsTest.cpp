// The named records of the installation pages over the image: fields that
// keep their neighbours, the two readings of a name, the contact inputs'
// code shift, where each reaction lies, and the phone-app mode switch.
#include "core/install/AlarmReaction.h"
#include "core/install/GroupRecord.h"
#include "core/install/LoopRecord.h"
#include "core/install/NameRecord.h"
#include "core/install/PhysicalIO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

namespace {

class InstallRecords : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

TEST_F(InstallRecords, FieldsKeepTheOtherBitsOfTheirByte)
{
    // Loop records are 8 bytes apart from 1944, so loop 3 starts at 1944 + 8 * 2.
    const RecordView loop = LoopRecord(3);
    ASSERT_EQ(loop.Bytes(), ConfigurationImage + 1944 + 16);
    loop.Bytes()[0] = 0xF0;
    // Set keeps only the field's low four bits: 0x1B becomes 0xB, and merged with 0xF0 gives 0xFB.
    loop.Set(loop::Group, 0x1B); // cut to the field's four bits
    EXPECT_EQ(loop.Bytes()[0], 0xFB);
    loop.Set(loop::Group, 0);
    EXPECT_EQ(loop.Bytes()[0], 0xF0);
    // InUse is bit 7, so clearing it turns 0xF0 into 0x70 while TamperWatch still reads 1.
    loop.Write(loop::InUse, false);
    EXPECT_EQ(loop.Bytes()[0], 0x70);
    EXPECT_EQ(loop.Get(loop::TamperWatch), 1u);

    const RecordView group = GroupRecord(8);
    // Group records are 19 bytes apart from 2237, and numbering starts at 1.
    EXPECT_EQ(group.Bytes(), ConfigurationImage + 2237 + 7 * 19);
    group.Bytes()[2] = 0x80;
    // ExitDelay takes the low seven bits of byte 2. Writing 127 next to the preset bit 7 gives
    // 0xFF.
    group.Set(group::ExitDelay, 127);
    EXPECT_EQ(group.Bytes()[2], 0xFF);
    // Out-of-range numbers throw std::out_of_range instead of reaching other records: loop 33,
    // group 0 and strike time 9 are each refused.
    EXPECT_THROW(LoopRecord(33), std::out_of_range);
    EXPECT_THROW(GroupRecord(0), std::out_of_range);
    EXPECT_THROW(StrikeTime(9), std::out_of_range);
    EXPECT_EQ(&StrikeTime(3), ConfigurationImage + 1922);
    EXPECT_EQ(&GroupSirenTime(1), ConfigurationImage + 1930);
}

TEST_F(InstallRecords, ReactionsLieWhereTheirOwnersKeepThem)
{
    // Group 2 starts at 2237 + 19. Its on, off and timed masks lie 3 bytes apart at +7, +10 and
    // +13, and the response byte is at +16. Their bank bits are bits 7 and 6 of byte 0 and bit 7
    // of byte 1.
    const AlarmReaction g2 = GroupAlarmReaction(2);
    const std::uint16_t base = 2237 + 19;
    EXPECT_EQ(g2.Mask(OutputAction::On).mask, base + 7);
    EXPECT_EQ(g2.Mask(OutputAction::Off).mask, base + 10);
    EXPECT_EQ(g2.Mask(OutputAction::Timed).mask, base + 13);
    EXPECT_EQ(g2.response, base + 16);
    EXPECT_EQ(g2.Mask(OutputAction::On).bank.offset, base);
    EXPECT_EQ(g2.Mask(OutputAction::On).bank.bit, 7);
    EXPECT_EQ(g2.Mask(OutputAction::Off).bank.bit, 6);
    EXPECT_EQ(g2.Mask(OutputAction::Timed).bank.offset, base + 1);
    EXPECT_EQ(g2.Mask(OutputAction::Timed).bank.bit, 7);
    // In the upper bank, output 3 is numbered 3 + 24 = 27.
    EXPECT_EQ(BankOutput(3, true), 27);
}

TEST_F(InstallRecords, ContactInputsStoreHighCodesShifted)
{
    struct Case {
        int code;
        std::uint8_t stored;
    };
    // Contact codes 1 to 64 are stored as they are, and codes from 74 up are stored 9 lower (74 is
    // 65, 116 is 107). ContactInputCode adds the 9 back.
    for (const Case c : {Case{1, 1}, {64, 64}, {74, 65}, {114, 105}, {116, 107}}) {
        SetContactInputCode(1, c.code);
        EXPECT_EQ(ContactInputByte(1), c.stored) << c.code;
        EXPECT_EQ(ContactInputCode(1), c.code);
    }
    SetAnalogInputCode(8, 73);
    EXPECT_EQ(ConfigurationImage[2704], 73);
    // Relay outputs are 4 bytes per relay from 2723, so relay 2, output 1 is at 2723 + 4 + 1.
    // Relays stop at 8 and output indices at 3.
    EXPECT_EQ(&RelayOutput(2, 1), ConfigurationImage + 2723 + 5);
    EXPECT_THROW(RelayOutput(9, 0), std::out_of_range);
    EXPECT_THROW(RelayOutput(1, 4), std::out_of_range);
}

TEST_F(InstallRecords, NamesInBothReadings)
{
    std::uint8_t* r = ObjectNameRecord(NameList::Outputs2, 0);
    EXPECT_EQ(r, ConfigurationImage + 8009);
    // WriteNormalName keeps only 12 characters and zeros the 13th byte.
    WriteNormalName(r, "Portail garage X");
    EXPECT_EQ(std::memcmp(r, "Portail gara\0", 13), 0);
    EXPECT_EQ(NormalName(r), "Portail gara");
    // The same 12 characters read in phone-app mode: 9 and 3.
    EXPECT_EQ(PhoneAppName(r), "Portail g");
    EXPECT_EQ(AppCode(r), "ara");

    // WritePhoneAppName pads with spaces to 9 characters and leaves the app code alone.
    // WriteAppCode zero-fills the code bytes it does not use.
    WritePhoneAppName(r, "Abri");
    EXPECT_EQ(std::memcmp(r, "Abri     ara\0", 13), 0);
    WriteAppCode(r, "Z");
    EXPECT_EQ(std::memcmp(r, "Abri     Z\0\0\0", 13), 0);
    EXPECT_EQ(NormalName(r), "Abri     Z");
    // A record without any zero byte reads at most 12 characters.
    std::memset(r, 'x', 13);
    EXPECT_EQ(NormalName(r).size(), 12u);
    EXPECT_THROW(ObjectNameRecord(NameList::Groups, 8), std::out_of_range);
}

TEST_F(InstallRecords, PhoneAppModeSwitch)
{
    ConfigurationImage[6137] = 0x21;
    // Switching on sets bit 0 of byte 43 and raises byte 6137 from 0x21 to 0x31.
    SwitchPhoneAppMode(true);
    EXPECT_EQ(ConfigurationImage[43], 0x01);
    EXPECT_EQ(ConfigurationImage[6137], 0x31);
    for (bool version2 : {false, true}) {
        // The value 0x03 in byte 43 marks version 2. Only then does switching off clear the first
        // byte of the names of scenarios 33 to 48.
        ConfigurationImage[43] = version2 ? 0x03 : 0x01;
        for (int s = 33; s <= 48; ++s)
            ConfigurationImage[9205 + 13 * (s - 1)] = 'S';
        ConfigurationImage[9205 + 13 * 31] = 'T'; // scenario 32 is never touched
        SwitchPhoneAppMode(false);
        EXPECT_EQ(ConfigurationImage[43], 0x00);
        // Switching off leaves 0x2F in byte 6137 and zero in byte 43, whichever version was set.
        EXPECT_EQ(ConfigurationImage[6137], 0x2F);
        EXPECT_EQ(ConfigurationImage[9205 + 13 * 32], version2 ? 0 : 'S');
        EXPECT_EQ(ConfigurationImage[9205 + 13 * 47], version2 ? 0 : 'S');
        EXPECT_EQ(ConfigurationImage[9205 + 13 * 31], 'T');
    }
}

} // namespace

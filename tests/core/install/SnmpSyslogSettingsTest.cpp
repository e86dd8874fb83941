// The SNMP, Syslog and Talvrine settings over the image: where each field
// lies, what it keeps of its byte, and the inhibition times as shown.
#include "core/install/SnmpSyslogSettings.h"
#include "core/image/Bits.h"
#include "core/image/ValueFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

namespace {

class SnmpSyslogSettings : public ::testing::Test {
protected:
    // The whole image is zeroed before each test, so every offset check starts from a blank image.
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

TEST_F(SnmpSyslogSettings, InhibitionTimes)
{
    struct Case {
        std::uint8_t minutes;
        const char* shown;
    };
    // 0 has its own text. Any other count splits into hours and two-digit minutes, so 90 gives
    // 1h30 and 255 gives 4h15.
    const Case cases[] = {
        {0, "Jamais inhib\xE9"}, {1, "0h01"}, {5, "0h05"}, {59, "0h59"}, {60, "1h00"}, {90, "1h30"}, {255, "4h15"}};
    for (const Case& c : cases)
        EXPECT_EQ(InhibitionText(c.minutes), c.shown) << int(c.minutes);
}

TEST_F(SnmpSyslogSettings, ManagersFieldsAtTheirOffsets)
{
    // Manager addresses are 4 bytes apart from 6363, so manager 3 is at 6363 + 8. The inhibition
    // bytes are one per manager from 2211 to 2218. Both accept only 1-8.
    EXPECT_EQ(SnmpManagerAddress(1), 6363);
    EXPECT_EQ(SnmpManagerAddress(3), 6371);
    EXPECT_EQ(SnmpManagerAddress(8), 6391);
    SnmpInhibitionMinutes(4) = 90;
    EXPECT_EQ(ConfigurationImage[2214], 90);
    EXPECT_EQ(&SnmpInhibitionMinutes(8), ConfigurationImage + 2218);
    EXPECT_THROW(SnmpManagerAddress(0), std::out_of_range);
    EXPECT_THROW(SnmpInhibitionMinutes(9), std::out_of_range);
    // The five-digit code is stored as packed BCD in three bytes with a leading zero nibble, so
    // "12345" becomes 01 23 45 at 2208-2210.
    SetSnmpAccessCode(ParseCode5("12345"));
    EXPECT_EQ(ConfigurationImage[2208], 0x01);
    EXPECT_EQ(ConfigurationImage[2209], 0x23);
    EXPECT_EQ(ConfigurationImage[2210], 0x45);
    EXPECT_EQ(FormatCode5(SnmpAccessCode()), "12345");
}

TEST_F(SnmpSyslogSettings, FacilityKeepsTheSendingBit)
{
    // The facility takes the low bits and bit 7 is kept. 5 over 0x80 gives 0x85, and 0 over 0x7F
    // clears all seven low bits.
    ConfigurationImage[kSyslogControl] = 0x80;
    SetSyslogFacility(5);
    EXPECT_EQ(ConfigurationImage[kSyslogControl], 0x85);
    ConfigurationImage[kSyslogControl] = 0x7F; // a file's stray facility
    SetSyslogFacility(0);
    EXPECT_EQ(ConfigurationImage[kSyslogControl], 0x00);
    // Starting from a zero byte, values outside 0-7 leave the byte at zero.
    for (int stray : {-1, 8, 127}) {
        SetSyslogFacility(stray);
        EXPECT_EQ(ConfigurationImage[kSyslogControl], 0x00) << stray;
    }
    // The enabling flag is bit 7 of byte 41.
    EXPECT_TRUE((WriteImageBit(kSyslogEnabled, true), ConfigurationImage[41] == 0x80));
}

TEST_F(SnmpSyslogSettings, CommunitiesStayInTheirTenBytes)
{
    // The read community occupies bytes 44-53. A read stops at the field's end when no terminator
    // is found. A write keeps nine characters and a terminator at byte 53, so byte 54 is
    // untouched.
    std::memset(ConfigurationImage + 44, 'a', 10); // no zero: a file's field read whole
    ConfigurationImage[54] = 'b';
    EXPECT_EQ(ImageText(kSnmpReadCommunity), "aaaaaaaaaa");
    SetImageText(kSnmpReadCommunity, "abcdefghijkl");
    EXPECT_EQ(ImageText(kSnmpReadCommunity), "abcdefghi");
    EXPECT_EQ(ConfigurationImage[53], 0);
    EXPECT_EQ(ConfigurationImage[54], 'b');
}

} // namespace

// The call cycles, the answering record and the controller's network
// settings over the image: where each field lies, what it keeps of its
// neighbours, and texts that never leave their fields.
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/TelephoneSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

using namespace core;

namespace {

class TelephoneRecords : public ::testing::Test {
protected:
    // The image is zeroed before each test, so neighbouring bytes can be checked for zero or a
    // planted value.
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

TEST_F(TelephoneRecords, CycleFieldsAtTheirOffsets)
{
    // Cycle records are 56 bytes from 1280, so cycle 4 starts at 1448.
    const RecordView c4 = CallCycleRecord(4);
    ASSERT_EQ(c4.Bytes(), ConfigurationImage + 1280 + 3 * 56);
    c4.Set(callcycle::Mode(3), 2);
    c4.Write(callcycle::Acknowledge(3), true);
    c4.Write(callcycle::ListenIn(4), true);
    c4.Write(callcycle::NumberModifiable(4), true);
    c4.Write(callcycle::RecipientModifiable(2), true);
    c4.Write(callcycle::OnGroupsOnly, true);
    SetCallNumber(4, 2, ParsePhoneNumber("12"));
    // Number 2 fills bytes 18-25 as 16 nibbles. "12" is right-aligned in byte 25, and the leading
    // nibbles are 0xF filler, shown as dots.
    EXPECT_EQ(c4.Bytes()[38], 0x90);
    EXPECT_EQ(c4.Bytes()[50], 0x40);
    EXPECT_EQ(c4.Bytes()[0], 0xA8);
    EXPECT_EQ(c4.Bytes()[25], 0x12);
    EXPECT_EQ(c4.Bytes()[18], 0xFF);
    EXPECT_EQ(FormatPhoneNumber(CallNumber(4, 2)), "..............12");
    // There are cycles 1-4, numbers 1-4 and recipients 1-2 per cycle.
    EXPECT_THROW(CallCycleRecord(5), std::out_of_range);
    EXPECT_THROW(CallNumber(1, 5), std::out_of_range);
    EXPECT_THROW(EmailRecipient(1, 3), std::out_of_range);
}

TEST_F(TelephoneRecords, RecipientsAndTheirValidBits)
{
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c :
         {Case{"a@bcd", false}, Case{"a@bcde", true}, Case{"abcdefgh", false}, Case{"", false}, Case{"@@@@@@", true}}) {
        // A valid address is written first, so each case also shows the valid bit being cleared.
        // In these cases the bit is set only for texts of at least six characters that contain
        // '@'.
        SetEmailRecipient(2, 2, "start@example.fr");
        SetEmailRecipient(2, 2, c.text);
        EXPECT_EQ(EmailRecipient(2, 2), c.text);
        EXPECT_EQ(CallCycleRecord(2).Test(callcycle::RecipientValid(2)), c.valid) << c.text;
        EXPECT_FALSE(CallCycleRecord(2).Test(callcycle::RecipientValid(1)));
    }
    // 63 characters at most; the field's 65th byte is never written.
    ConfigurationImage[10003 + 130 + 64] = 0x5A;
    SetEmailRecipient(2, 1, std::string(70, 'm') + "@x");
    EXPECT_EQ(EmailRecipient(2, 1), std::string(63, 'm'));
    EXPECT_EQ(ConfigurationImage[10003 + 130 + 63], 0);
    EXPECT_EQ(ConfigurationImage[10003 + 130 + 64], 0x5A);
    EXPECT_EQ(EmailRecipient(2, 2), "@@@@@@"); // the neighbour stays
}

TEST_F(TelephoneRecords, AnsweringCodesAndNetwork)
{
    const RecordView a = AnsweringRecord();
    // Setting the modem model to 2 changes 0x9F to 0xDF, so only bit 6 changes among the byte's
    // bits. The ring count takes byte 1504.
    ConfigurationImage[1505] = 0x9F;
    a.Set(answering::ModemModel, 2);
    a.Set(answering::RingsAuthorised, 15);
    EXPECT_EQ(ConfigurationImage[1505], 0xDF);
    EXPECT_EQ(ConfigurationImage[1504], 0x0F);
    // The code is stored as packed BCD with a leading zero nibble, 09 87 65, at 6062-6064.
    SetRemoteAccessCode(ParseCode5("98765"));
    EXPECT_EQ(ConfigurationImage[6062], 0x09);
    EXPECT_EQ(ConfigurationImage[6064], 0x65);

    // The port is big-endian: 587 is 0x024B, stored at 11918-11919.
    SetImagePort(kSmtpPort, 587);
    EXPECT_EQ(ConfigurationImage[11918], 0x02);
    EXPECT_EQ(ConfigurationImage[11919], 0x4B);
    EXPECT_EQ(ImagePort(kSmtpPort), 587);
    ConfigurationImage[9863] = 1;
    EXPECT_FALSE(AutomaticAddressing());
    SetAutomaticAddressing();
    EXPECT_TRUE(AutomaticAddressing());
    // The password field is the 29 bytes from 11889 up to the port. A write keeps 28 characters
    // and a terminator, so the port byte at 11918 survives.
    std::memset(ConfigurationImage + 11889, 'p', 29);
    EXPECT_EQ(ImageText(kSmtpPassword).size(), 29u); // a field without terminator is read to its end
    SetImageText(kSmtpPassword, std::string(40, 'q'));
    EXPECT_EQ(ImageText(kSmtpPassword), std::string(28, 'q'));
    EXPECT_EQ(ConfigurationImage[11918], 0x02);
}

} // namespace

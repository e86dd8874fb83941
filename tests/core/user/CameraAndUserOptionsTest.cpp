// The cameras' records and logins, the local access code and the user's
// voice and buzzer options over the image: where each field lies, which
// bits of the shared option bytes each one moves, and logins that never
// leave their nine characters.
#include "core/image/ImageRegions.h"
#include "core/image/ValueFormat.h"
#include "core/supervision/Cameras.h"
#include "core/user/CameraRecord.h"
#include "core/user/UserOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

using namespace core;

namespace {

// Clearing the whole image before each test means every offset check sees only what that test
// wrote.
class CameraAndUserOptions : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ConfigurationImage, 0, kImageSize); }
};

TEST_F(CameraAndUserOptions, CameraFieldsAtTheirOffsets)
{
    // Camera 5's record begins at image offset 1270, and the byte checks below cover its ten
    // bytes.
    const RecordView r = CameraRecord(5);
    ASSERT_EQ(r.Bytes(), ConfigurationImage + 1270);
    r.Set(camera::Model, camera::kPtzModel);
    EXPECT_TRUE(CameraIsPtz(ConfigurationImage, 5));
    r.Set(camera::Brand, 2); // a brand the list does not know: byte 0 is no longer 1
    EXPECT_EQ(r.Bytes()[0], 0x21);
    EXPECT_FALSE(CameraIsPtz(ConfigurationImage, 5));
    r.Set(camera::Model, camera::kFixedModel);
    // Switching to the fixed model turns 0x21 into 0x20: only the model bit changes and the brand
    // bits stay.
    EXPECT_EQ(r.Bytes()[0], 0x20);

    EXPECT_FALSE(CameraConfigured(ConfigurationImage, 5));
    r.Bytes()[camera::kAddress + 1] = 5; // 0.5.0.0: configured
    EXPECT_TRUE(CameraConfigured(ConfigurationImage, 5));
    // Ports are stored high byte first: 8080 is 0x1F90 in bytes 5 and 6, and 65535 is FF FF in
    // bytes 7 and 8. Output 48 is 0x30 in byte 9.
    SetCameraPort(5, camera::kLanPort, 8080);
    SetCameraPort(5, camera::kRemotePort, 65535);
    r.Bytes()[camera::kOutput] = 48;
    EXPECT_EQ(std::memcmp(ConfigurationImage + 1270, "\x20\x00\x05\x00\x00\x1F\x90\xFF\xFF\x30", 10), 0);
    EXPECT_EQ(CameraPort(r.Bytes(), camera::kLanPort), 8080);
    EXPECT_EQ(CameraPort(r.Bytes(), camera::kRemotePort), 65535);
    // Clearing the address zeroes only byte 2, where the 5 was; ports and output keep their bytes.
    ClearCameraAddress(5);
    EXPECT_FALSE(CameraConfigured(r.Bytes()));
    EXPECT_EQ(std::memcmp(ConfigurationImage + 1270, "\x20\x00\x00\x00\x00\x1F\x90\xFF\xFF\x30", 10), 0);
    // Bytes 1269 and 1280 lie outside the ten record bytes that were written, and they must stay
    // zero.
    EXPECT_EQ(ConfigurationImage[1269], 0);
    EXPECT_EQ(ConfigurationImage[1280], 0);
    // Index 6 and index -1 both throw std::out_of_range.
    EXPECT_THROW(CameraRecord(6), std::out_of_range);
    EXPECT_THROW(CameraRecordIn(ConfigurationImage, -1), std::out_of_range);
}

TEST_F(CameraAndUserOptions, LoginsKeepNineCharactersInTheirFields)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The cases are an empty login, a short one, exactly nine characters, and a longer one that is
    // cut to nine.
    for (const Case& c :
         {Case{"", ""}, Case{"admin", "admin"}, Case{"123456789", "123456789"}, Case{"1234567890abc", "123456789"}}) {
        for (int index : {0, 5}) {
            // Filling with 0xAA makes any byte the setters leave alone visible. The 120 bytes are
            // six cameras of 20 bytes each.
            std::memset(ConfigurationImage + kCameraCredentials, 0xAA, 120);
            ConfigurationImage[12288] = 0x5C; // the drawing stream begins right after camera 6
            SetCameraUser(index, c.typed);
            SetCameraPassword(index, c.typed);
            // Each camera's 20 bytes hold the user in the first ten and the password in the next
            // ten. Both are zero-padded, so even a nine-character login leaves the tenth byte
            // zero.
            const std::uint8_t* f = ConfigurationImage + kCameraCredentials + 20 * std::size_t(index);
            for (std::size_t k = 0; k < 20; ++k)
                EXPECT_EQ(f[k], k % 10 < std::strlen(c.stored) ? std::uint8_t(c.stored[k % 10]) : 0) << k;
            const CameraLogin login = ReadCameraLogin(ConfigurationImage, index);
            EXPECT_EQ(login.user, c.stored);
            EXPECT_EQ(login.password, c.stored);
            EXPECT_EQ(ConfigurationImage[12288], 0x5C);
            EXPECT_EQ(f[index == 0 ? 20 : -1], 0xAA); // the neighbour's field is untouched
        }
    }
}

TEST_F(CameraAndUserOptions, LocalCodeAndOptionBits)
{
    // The five digits are packed one per nibble after a leading zero nibble: "90817" becomes 0x09,
    // 0x08, 0x17.
    SetLocalAccessCode(ParseCode5("90817"));
    EXPECT_EQ(std::memcmp(ConfigurationImage + 6134, "\x09\x08\x17", 3), 0);
    EXPECT_EQ(FormatCode5(LocalAccessCode()), "90817");
    // The code takes exactly three bytes, so the byte after it stays zero.
    EXPECT_EQ(ConfigurationImage[6137], 0);

    // Each option moves one bit, which the user's pages own in its shared byte.
    struct Row {
        ImageBit bit;
        std::uint16_t offset;
        std::uint8_t mask;
    };
    for (const Row& r :
         {Row{kVoiceAlarmsAtDisarm, 6042, 0x04}, Row{kVoiceFaultyAtArming, 6042, 0x08},
          Row{kVoiceCodeInvitation, 6042, 0x20}, Row{kBuzzerRadioRemote, 6042, 0x40}, Row{kBuzzerBadge, 6042, 0x80},
          Row{kBuzzerX10Radio, 6042, 0x02}, Row{kBuzzerKeyPress, 6040, 0x02}}) {
        // Each option is tried from 0x00 while writing true and from 0xFF while writing false.
        // Either way only its mask bit flips, and the other shared byte keeps its start value.
        for (std::uint8_t start : {std::uint8_t(0x00), std::uint8_t(0xFF)}) {
            ConfigurationImage[6040] = ConfigurationImage[6042] = start;
            WriteImageBit(r.bit, start == 0);
            EXPECT_EQ(ConfigurationImage[r.offset], start ^ r.mask) << r.offset << " " << int(r.mask);
            EXPECT_EQ(ConfigurationImage[r.offset == 6040 ? 6042 : 6040], start);
            // The user-programming owner must hold the option's bit in that byte.
            EXPECT_EQ(OwnedBits(r.offset, ImageOwner::UserProgramming) & r.mask, r.mask);
        }
    }
}

} // namespace

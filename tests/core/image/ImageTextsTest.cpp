// Texts held in the image: read to their first zero and never past their
// field, written within it with their terminator.
#include "core/image/ImageTexts.h"
#include "core/image/ConfigurationImage.h"
#include "core/session/UserRights.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

TEST(ImageTexts, AreReadAndWrittenWithinTheirFields)
{
    std::memset(ConfigurationImage, 'x', kImageSize);
    // Fields without a terminator end with the field.
    EXPECT_EQ(SystemName(), std::string(kSystemNameSize, 'x'));
    EXPECT_EQ(UserName(9), std::string(kNameSize, 'x'));
    EXPECT_EQ(FirmwareText(), "") << "unknown unless it starts with V";
    ConfigurationImage[0] = 'v';
    EXPECT_EQ(FirmwareText(), "v" + std::string(kFirmwareTextSize - 1, 'x'));

    // Writing keeps at most size - 1 characters, zero-fills the field and
    // leaves its neighbours.
    SetSystemName(std::string(40, 'S'));
    EXPECT_EQ(SystemName(), std::string(30, 'S'));
    EXPECT_EQ(ConfigurationImage[kSystemNameOffset + 30], 0);
    EXPECT_EQ(ConfigurationImage[kSystemNameOffset + 31], 'x');
    EXPECT_EQ(ConfigurationImage[kSystemNameOffset - 1], 'x');
    SetUserName(2, "Technicien du site");
    EXPECT_EQ(UserName(2), "Technicien d");
    SetSystemName("Villa");
    EXPECT_EQ(SystemName(), "Villa");
    for (std::size_t i = 5; i < kSystemNameSize; ++i)
        EXPECT_EQ(ConfigurationImage[kSystemNameOffset + i], 0) << i;

    // A field that would run past the image is a fault of the caller.
    EXPECT_THROW(ImageText(kImageSize - 4, 5), std::out_of_range);
    EXPECT_THROW(SetImageText(kImageSize, 1, "a"), std::out_of_range);
    EXPECT_EQ(ImageText(kImageSize - 4, 4), "xxxx");
}

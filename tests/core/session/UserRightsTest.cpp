// Users and rights: which record an entered code takes, the no-code case,
// the factory code, and what the rights in force show.
#include "core/session/UserRights.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace core;

namespace {

// Before each test the whole image is zeroed, the image defaults are laid down and the rights in
// force are cleared, so the no-code record holds whatever SetImageDefaults writes.
struct RightsFixture : ::testing::Test {
    void SetUp() override
    {
        std::memset(ConfigurationImage, 0, kImageSize);
        SetImageDefaults();
        CurrentRights = {};
    }
    // Writes user u's five-digit code into 3 bytes at kUserCodesOffset + 3u, copies the 7 rights
    // bytes into the user's record, and copies the name into a 13-byte field. strncpy pads a
    // shorter name with zeros but leaves a 13-character name unterminated.
    static void SetUser(int u, std::array<std::uint8_t, 5> digits, std::array<std::uint8_t, 7> rights,
                        const char* name = "")
    {
        AccessCode::FromDigits(digits).Write(ConfigurationImage + kUserCodesOffset + 3 * std::size_t(u));
        std::memcpy(RightsRecord(u), rights.data(), 7);
        std::strncpy(reinterpret_cast<char*>(ConfigurationImage + kUserNamesOffset + 13 * std::size_t(u)), name, 13);
    }
};

} // namespace

TEST_F(RightsFixture, DefaultNoCodeRecordGrantsEverythingButRightBAndSupervisionAtStart)
{
    const std::uint8_t* r = RightsRecord(kNoCodeRow);
    EXPECT_EQ(std::vector<std::uint8_t>(r, r + 7),
              (std::vector<std::uint8_t>{0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    CurrentRights.RightB = 0x12;
    CurrentRights.Supervision1 = 0x34;
    FirstSelectionFlags = 3;
    // LoadDefaultRights copies byte 0 (0xC0) whole into RightA, leaves RightB and Supervision1 as
    // they were, and resets FirstSelectionFlags to 0.
    LoadDefaultRights();
    EXPECT_EQ(CurrentRights.RightA, 0xC0) << "byte 0 taken whole";
    EXPECT_EQ(CurrentRights.RightB, 0x12) << "kept";
    EXPECT_EQ(CurrentRights.Supervision1, 0x34) << "kept";
    EXPECT_EQ(CurrentRights.Installation[1], 0xFF);
    EXPECT_EQ(FirstSelectionFlags, 0);
}

TEST_F(RightsFixture, EnteredCodesChooseTheirRecord)
{
    SetUser(0, {1, 1, 1, 1, 1}, {0x80, 0x00, 0x08, 0x00, 0x00, 0x01, 0x00}, "Alice");
    SetUser(3, {2, 2, 2, 2, 2}, {0x40, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}, "Bob");
    SetUser(6, {2, 2, 2, 2, 2}, {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}, "Carl");
    SetUser(8, {0, 0, 0, 0, 0}, {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F}, "Zero");
    struct Case {
        std::array<std::uint8_t, 5> code;
        RightsHolder holder;
        int user;
        std::uint8_t installationLow;
    };
    // Users 3 and 6 share 22222, and the later user, 6, wins. 00000 and unknown codes both give
    // the no-code holder with user -1.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, RightsHolder::User, 0, 0x08},
        {{2, 2, 2, 2, 2}, RightsHolder::User, 6, 0x02},    // shared code: the later user
        {{0, 0, 0, 0, 0}, RightsHolder::NoCode, -1, 0xFF}, // 00000 is no code, even when a user holds it
        {{9, 9, 9, 9, 9}, RightsHolder::NoCode, -1, 0xFF}, // unknown: silently the no-code rights
    };
    for (const Case& c : cases) {
        const RightsChoice choice = ChooseUserRights(AccessCode::FromDigits(c.code));
        EXPECT_EQ(choice.holder, c.holder);
        EXPECT_EQ(choice.user, c.user);
        // Installation[1] comes from rights byte 2: 0x08 for user 0, 0x02 for user 6, and 0xFF
        // from the default no-code record.
        EXPECT_EQ(CurrentRights.Installation[1], c.installationLow);
        EXPECT_EQ(FactoryCodeInForce, 0);
    }
    ChooseUserRights(AccessCode::FromDigits({1, 1, 1, 1, 1}));
    EXPECT_EQ(CurrentRights.RightA, 0x80);
    // From the same byte 0x80 of user 0, RightA gets 0x80 and RightB gets 0x00. The factory case
    // below gives 0x80 and 0x40.
    EXPECT_EQ(CurrentRights.RightB, 0x00) << "byte 0 split into rights A and B";
    EXPECT_EQ(UserName(0), "Alice");
}

TEST_F(RightsFixture, FactoryCodeGivesEveryRightAndComesFromTheSetting)
{
    const RightsChoice choice = ChooseUserRights(kDefaultFactoryCode);
    EXPECT_EQ(choice.holder, RightsHolder::Factory);
    EXPECT_EQ(FactoryCodeInForce, 1);
    EXPECT_EQ(CurrentRights.RightA, 0x80);
    EXPECT_EQ(CurrentRights.RightB, 0x40);
    EXPECT_EQ(CurrentRights.Supervision2, 0xFF);

    ::setenv("VELTRIX_FACTORY_CODE", "13579", 1);
    EXPECT_EQ(FactoryCode(), AccessCode::FromDigits({1, 3, 5, 7, 9}));
    EXPECT_EQ(ChooseUserRights(kDefaultFactoryCode).holder, RightsHolder::NoCode);
    // A value that is too short, not all digits, all zeros or empty is ignored, and the default
    // factory code stays.
    for (const char* bad : {"1357", "1357a", "00000", ""}) {
        ::setenv("VELTRIX_FACTORY_CODE", bad, 1);
        EXPECT_EQ(FactoryCode(), kDefaultFactoryCode) << bad;
    }
    ::unsetenv("VELTRIX_FACTORY_CODE");
}

TEST_F(RightsFixture, PagesShownByTheRights)
{
    // Installation bytes {0x80, 0x01} show pages 0 and 15 but not page 1 or page 16. The
    // utilisation byte 0x05 shows pages 0 and 2 but not page 1.
    CurrentRights = {0, 0, {0x80, 0x01}, 0x02, 0x05, 0x00, 0x00};
    EXPECT_TRUE(InstallationPageVisible(0));
    EXPECT_TRUE(InstallationPageVisible(15));
    EXPECT_FALSE(InstallationPageVisible(1));
    EXPECT_FALSE(InstallationPageVisible(16));
    EXPECT_TRUE(UtilisationPageVisible(0));
    EXPECT_TRUE(UtilisationPageVisible(2));
    EXPECT_FALSE(UtilisationPageVisible(1));
    // Page 8 needs at least one supervision byte to be nonzero, and setting Supervision1 alone is
    // enough.
    EXPECT_FALSE(UtilisationPageVisible(8)) << "both supervision bytes zero";
    EXPECT_TRUE(UtilisationPageVisible(9));
    EXPECT_TRUE(UtilisationPageVisible(10));
    EXPECT_FALSE(UtilisationPageVisible(11));
    CurrentRights.Supervision1 = 0x01; // byte 5 only
    EXPECT_TRUE(UtilisationPageVisible(8));

    // The first-selection scan reads the screens byte as pages 8-15; the
    // fallback only takes pages with a tab.
    CurrentRights = {};
    CurrentRights.Screens = 0x04;
    // Screens 0x04 makes bit 10 the first set bit, yet page 10 has no tab. So the visible-page
    // fallback finds nothing, while the set is still allowed.
    EXPECT_EQ(FirstUtilisationBit(), 10);
    EXPECT_FALSE(UtilisationPageVisible(10));
    EXPECT_EQ(FirstVisibleUtilisationPage(), -1);
    EXPECT_TRUE(UtilisationSetAllowed()) << "the radio button follows the bytes, not the tabs";
    CurrentRights = {};
    // With all rights zero there is no installation set and no first installation bit.
    EXPECT_FALSE(InstallationSetAllowed());
    EXPECT_EQ(FirstInstallationBit(), -1);
}

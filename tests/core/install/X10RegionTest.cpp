// The X10 region of the image: where its records lie, the address and level
// texts, and the command lines that read output codes as commands only
// for the time of the call.
#include "core/install/X10Region.h"
#include "core/install/FunctionLabels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace core;

namespace {

TEST(X10Region, RecordsAndTexts)
{
    std::memset(ConfigurationImage, 0, kImageSize);
    EXPECT_EQ(&X10InputAddress(0), ConfigurationImage + 2528);
    EXPECT_EQ(&X10InputAddress(63), ConfigurationImage + 2591);
    EXPECT_EQ(&X10BankHouseByte(1), ConfigurationImage + 2592);
    EXPECT_EQ(X10CustomCommand(32).Bytes(), ConfigurationImage + 2601 + 93);
    EXPECT_THROW(X10InputAddress(64), std::out_of_range);
    EXPECT_THROW(X10BankHouseByte(0), std::out_of_range);
    EXPECT_THROW(X10CustomCommand(33), std::out_of_range);

    const struct {
        std::uint8_t address;
        const char* text;
    } addresses[] = {{0x00, "M-13"}, {0x66, "A-1"}, {0xCC, "P-16"}, {0x6C, "A-16"}, {0xE0, "B-13"}};
    for (const auto& a : addresses)
        EXPECT_EQ(X10AddressText(a.address), a.text) << int(a.address);
    EXPECT_EQ(X10LevelText(0), "0%");
    EXPECT_EQ(X10LevelText(7), "46%");
    EXPECT_EQ(X10LevelText(15), "100%");

    const RecordView c = X10CustomCommand(2);
    c.Bytes()[1] = 0x1F;
    c.Set(x10::Order, x10::DimOnly);
    EXPECT_EQ(c.Bytes()[1], 0xFF);
    c.Set(x10::Level, 0);
    EXPECT_EQ(c.Bytes()[1], 0xF0);
}

TEST(X10Region, CommandLinesReadCodesAsCommands)
{
    std::memset(ConfigurationImage, 0, kImageSize);
    std::memcpy(ConfigurationImage + 9205, "Soir", 5);
    X10CustomCommand(1).Bytes()[0] = 0x80; // no object, state bit set
    X10CustomCommand(2).Bytes()[0] = 0x80 | 82;
    EXPECT_EQ(X10CommandLine(1), "Commande 1 : Libre");
    const platform::AnsiString scenario = X10CommandLine(2);
    EXPECT_EQ(ScenarioNamingMode, 0);
    ScenarioNamingMode = 1;
    const platform::AnsiString expected = "Commande 2 : " + FormatOutputFunction(82);
    ScenarioNamingMode = 0;
    EXPECT_EQ(scenario, expected);
    EXPECT_NE(scenario, "Commande 2 : " + FormatOutputFunction(82)); // an output reads otherwise
    EXPECT_NE(scenario.find("Soir"), platform::AnsiString::npos);
}

} // namespace

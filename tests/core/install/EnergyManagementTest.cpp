// The energy fields over the image: each field at its byte and bits,
// keeping its neighbours, and the texts the energy page shows.
#include "core/install/EnergyManagement.h"
#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/install/NameRecord.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace core;

namespace {

class EnergyManagement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image is filled with ones so that a field write shows exactly which bits it cleared,
        // and that the bits around the field stay set.
        std::memset(ConfigurationImage, 0xFF, kImageSize);
        std::memset(DisplayNames, 0, kDisplayNamesSize);
    }
    // Writes `value` into `field` of `r` over a byte of all ones and returns the byte.
    static std::uint8_t Written(const RecordView& r, BitField f, unsigned value)
    {
        r.Set(f, value);
        return r.Bytes()[f.byte];
    }
};

TEST_F(EnergyManagement, FieldsLieAtTheirBytesAndKeepTheOtherBits)
{
    struct Case {
        const char* what;
        RecordView record;
        BitField field;
        unsigned value;
        std::size_t offset;
        std::uint8_t byte;
    };
    // Each expected byte is the field value merged into 0xFF. For example, relay output 5 gives
    // 0xC5, so the low six bits hold the value. Calibre 60 (0x3C) gives 0xBC, a seven-bit field.
    // Unseizing 0 gives 0xBF, which clears bit 6 only.
    const Case cases[] = {
        {"relay output", HeatingRelayRecord(), heatingrelay::Output, 5, 2757, 0xC5},
        {"tariff kind", TariffRecord(), tariff::Kind, 0, 3633, 0xFC},
        {"tariff water heaters", TariffRecord(), tariff::WaterHeaters, 2, 3647, 0xF2},
        {"frost temperature", FrostRecord(), frost::Temperature, 98, 3648, 98},
        {"frost water heaters", FrostRecord(), frost::WaterHeaters, 1, 3649, 0xF1},
        {"curve", ValveRecord(), valve::Curve, 3, 3659, 0xF3},
        {"unseizing", ValveRecord(), valve::Unseize, 0, 3659, 0xBF},
        {"limiter", ValveRecord(), valve::FlowLimit, 185, 3660, 185},
        {"cooling time", SheddingRecord(), shedding::CoolingMinutes, 5, 4253, 0xC5},
        {"calibre", SheddingRecord(), shedding::Calibre, 60, 4254, 0xBC},
        {"shedding water heaters", SheddingRecord(), shedding::WaterHeaters, 8, 4255, 0xF8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset per case, because cases sharing a byte (curve and unseizing both at 3659) would
        // otherwise see the previous write.
        std::memset(ConfigurationImage, 0xFF, kImageSize);
        EXPECT_EQ(Written(c.record, c.field, c.value), c.byte);
        // The offset check pins each record's base in the image as well as the field's byte within
        // the record.
        EXPECT_EQ(c.record.Bytes() + c.field.byte, ConfigurationImage + c.offset);
    }
    EXPECT_EQ(TariffRecord().At(tariff::kAbsenceZones), ConfigurationImage + 3646);
    EXPECT_EQ(ValveRecord().At(valve::kUnseizeZones), ConfigurationImage + 3661);
    EXPECT_EQ(HeatingRelayRecord().At(heatingrelay::kZones), ConfigurationImage + 2756);
}

TEST_F(EnergyManagement, ShedOutputThirtySevenIsBitFourOf4257)
{
    // A zeroed image makes the single written bit the whole byte value.
    std::memset(ConfigurationImage, 0, kImageSize);
    // The 48-bit map holds output 1 in bit 0 of its last byte, 4261, and counts backwards from
    // there. Output 37 is index 36, which is four bytes back (4257) at bit 36 % 8 = 4.
    WriteBit48(SheddingRecord().At(shedding::kOutputs), 37, true);
    EXPECT_EQ(ConfigurationImage[4257], 0x10);
    WriteBit48(SheddingRecord().At(shedding::kOutputs), 1, true);
    EXPECT_EQ(ConfigurationImage[4261], 0x01);
}

TEST_F(EnergyManagement, MasksAndBankBitsOfTheTariffAndFrostGroups)
{
    EXPECT_EQ(kTariffActions[0].mask, 3634);
    EXPECT_EQ(kTariffActions[2].bank.bit, 5);
    EXPECT_EQ(kTariffAndOutputs.bank.bit, 4);
    EXPECT_EQ(kFrostActions[1].mask, 3653);
    EXPECT_EQ(kFrostActions[0].bank.offset, 3649);
    EXPECT_EQ(kValveZoneFlag.offset, 3659);
    EXPECT_EQ(kValveZoneFlag.bit, 7);
}

TEST_F(EnergyManagement, TextsOfThePage)
{
    struct Case {
        platform::AnsiString shown;
        const char* expected;
    };
    // Output 12 gets a name so the info text shows it in brackets.
    WriteNormalName(DisplayNames + kOutputNames.offset + kNameSize * 11, "Chaudiere");
    // Frost temperature is stored in tenths of a degree offset by 98. So 168 gives (168 - 98) / 10
    // = +7,0, and 0 gives -9,8. Curves 1 to 7 have their own picture; any other value shows the
    // bare axes.
    const Case cases[] = {
        {CalibreText(0), "Non"},
        {CalibreText(60), "60 A"},
        {CalibreText(127), "127 A"},
        {RelayOutputText(0), "Non"},
        {RelayOutputText(12), "12"},
        {RelayOutputText(63), "63"}, // as stored, beyond the bar
        {RelayOutputInfo(0), "Sorties chauffages ON -> sortie universelle : aucunne"},
        {RelayOutputInfo(12), "Sorties chauffages ON -> sortie universelle 12 [Chaudiere]"},
        {FrostTemperatureText(98), "+0,0 \xB0"},
        {FrostTemperatureText(0), "-9,8 \xB0"},
        {FrostTemperatureText(255), "+15,7 \xB0"},
        {FrostTemperatureText(168), "+7,0 \xB0"},
        {CurvePictureName(1), "IMG_ENERGIE_COURBE_1"},
        {CurvePictureName(7), "IMG_ENERGIE_COURBE_7"},
        {CurvePictureName(0), kCurveAxesPicture},
        {CurvePictureName(8), kCurveAxesPicture},
        {CurvePictureName(15), kCurveAxesPicture},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

TEST_F(EnergyManagement, LimiterLineOnTheCurveScale)
{
    // The values fit 10 + (207 - flow) / 2 in integer arithmetic. For example, 50 gives 10 + 157 /
    // 2 = 88, and 186 gives 10 + 21 / 2 = 20.
    EXPECT_EQ(LimiterLineY(207), 10);
    EXPECT_EQ(LimiterLineY(50), 88);
    EXPECT_EQ(LimiterLineY(185), 21);
    EXPECT_EQ(LimiterLineY(186), 20); // the division truncates
}

} // namespace

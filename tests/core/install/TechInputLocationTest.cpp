// Where a technical input is fed from and what that makes of its threshold,
// found from the image alone: one case per location, the order of the
// search, and the bytes a scroll position or a dry-contact preset stores.
#include "core/install/TechInputLocation.h"
#include "core/image/ImageDefaults.h"
#include "core/install/TechInputRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace core;
using K = TechInputLocationKind;

namespace {

// All cases wire input 7. Its code in the input tables is 32 + 7, and in the EIB table it is 89 +
// 7.
constexpr int kInput = 7;
// Records are 18 bytes from 2827, so the seventh starts at 2827 + 6 * 18.
constexpr std::size_t kRecord = 2827 + 6 * 18;

class TechInputLocations : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(ConfigurationImage, 0, kImageSize);
        SetImageDefaults(); // byte 2 = 0x20: temperature scale
    }
    // OnEib writes the input's code into the variable's slot of the table at 10715 and the data
    // type into the parallel table at 10811, both counted from variable 1. Variable 12 uses bytes
    // 10726 and 10822.
    static void OnEib(int variable, int dataType)
    {
        ConfigurationImage[10715 + variable - 1] = static_cast<std::uint8_t>(89 + kInput);
        ConfigurationImage[10811 + variable - 1] = static_cast<std::uint8_t>(dataType);
    }
};

TEST_F(TechInputLocations, EachLocationAndWhatItMakesOfTheThreshold)
{
    struct Case {
        const char* name;
        std::function<void()> wire;
        K kind;
        const char* type;
        int number;
        bool technical;
        bool techniqueOffered;
        bool temperatureOffered;
        ThresholdEdit edit;
        int scrollMax;
        std::uint16_t threshold; // bytes 0-1 of the record
        const char* text;
        const char* hint;
    };
    // These helpers build wiring steps: one points Oregon channel c at the input, the other puts
    // the input on EIB variable 12 with a given data type.
    const auto channel = [](int c) { return [c] { OregonChannel(c) = kInput; }; };
    const auto eib = [](int type) { return [type] { OnEib(12, type); }; };
    const char* temperature = "Seuil température de -35° à +66,9°C";
    const char* technique = "Seuil technique de 0 à 100%";
    using E = ThresholdEdit;
    // Each case gives a wiring, then the expected kind, type text, number, flags, edit mode, bar
    // range, and the threshold texts for the value set in bytes 0-1. For example, channel 8
    // reports THGR-T number 5 and channel 9 reports THGR-H number 1. On the temperature scale 354
    // reads +0,0 and 1023 reads +66,9. The wind scale gives 1023 as 368,2 km/h, and 10 as 3,6.
    const Case cases[] = {
        {"none", [] {}, K::None, "Entrée non affectée", 0, true, true, false, E::PresetsOnly, 1023, 512, "50,0 %",
         technique},
        {"contact", [] { SetContactInputCode(10, 32 + kInput); }, K::Contact, "Entrée Tout ou Rien UC", 10, true, true,
         false, E::PresetsOnly, 1023, 0, "0,0 %", technique},
        {"analog, temperature", [] { SetAnalogInputCode(2, 32 + kInput); }, K::Analog, "Entrée Analogique UC", 2, false,
         true, true, E::Scrolled, 1023, 354, "+0,0 °", temperature},
        {"analog, technique",
         [] {
             SetAnalogInputCode(2, 32 + kInput);
             // On an analog input this bit switches the threshold from the temperature texts to
             // the technique texts, while both scales stay offered.
             TechInputRecord(kInput).Write(techinput::TechnicalScale, true);
         },
         K::Analog, "Entrée Analogique UC", 2, true, true, true, E::Scrolled, 1023, 1023, "100,0 %", technique},
        {"radio detector", [] { TechInputRecord(kInput).Write(techinput::Radio, true); }, K::Radio,
         "Entrée Radio KESTO", 0, true, true, false, E::None, 1023, 0, "", ""},
        {"THR", channel(3), K::OregonThr, "Oregon THR", 3, false, false, true, E::Scrolled, 1023, 1023, "+66,9 °",
         temperature},
        {"THGR-T", channel(8), K::OregonThgrT, "Oregon THGR-T", 5, false, false, true, E::Scrolled, 1023, 0, "-35,4 °",
         temperature},
        {"THGR-H", channel(9), K::OregonThgrH, "Oregon THGR-H", 1, true, true, false, E::Scrolled, 100, 0x0346, "70%",
         technique},
        {"UV", channel(14), K::Uv, "Sonde U-V", 1, true, true, false, E::Scrolled, 25, 13, "13",
         "Seuil d'UV de 0 à 25"},
        {"anemometer 1", channel(15), K::Anemometer1, "Anémomètre Seuil 1", 1, true, true, false, E::Scrolled, 1023,
         1023, "368,2 km/h", "Seuil de l'anémomètre de 0 à 368,2 km/H"},
        {"anemometer 2", channel(16), K::Anemometer2, "Anémomètre Seuil 2", 1, true, true, false, E::Scrolled, 1023,
         100, "36,0 km/h", "Seuil de l'anémomètre de 0 à 368,2 km/H"},
        {"EIB 1 bit over a contact",
         [] {
             SetContactInputCode(1, 32 + kInput);
             OnEib(12, 1);
         },
         K::EibBit, "Entrée EIB", 12, true, true, false, E::Fixed, 1023, 0, "", ""},
        {"EIB 1 bit over an analog input",
         [] {
             SetAnalogInputCode(1, 32 + kInput);
             OnEib(12, 1);
         },
         K::EibBit, "Entrée EIB", 12, false, true, true, E::Fixed, 1023, 0, "", ""},
        {"EIB 0-255", eib(2), K::Eib255, "Entrée EIB", 12, true, true, false, E::Scrolled, 255, 0x03FF, "255",
         "Seuil de 0 à 255"},
        {"EIB 0-100 %", eib(3), K::Eib100, "Entrée EIB", 12, true, true, false, E::Scrolled, 100, 42, "42%", technique},
        {"EIB 0-1023 (8 bits)", eib(4), K::Eib1023, "Entrée EIB", 12, true, true, false, E::Scrolled, 1023, 0x0203,
         "515", "Seuil de 0 à 1023"},
        {"EIB 0-1023 (16 bits)", eib(5), K::Eib1023, "Entrée EIB", 12, true, true, false, E::Scrolled, 1023, 7, "7",
         "Seuil de 0 à 1023"},
        {"EIB temperature", eib(6), K::EibTemperature, "Entrée EIB", 12, false, false, true, E::Scrolled, 1023, 404,
         "+5,0 °", temperature},
        {"EIB light level", eib(7), K::EibOther, "Entrée EIB", 12, true, true, false, E::Scrolled, 1023, 1023,
         "100,0 %", technique},
        {"EIB wind", eib(8), K::EibWind, "Entrée EIB", 12, true, true, false, E::Scrolled, 1023, 10, "3,6 km/h",
         "Seuil de 0 à 368,2 km/H"},
        {"EIB unknown type", eib(0), K::EibOther, "Entrée EIB", 12, true, true, false, E::Scrolled, 1023, 0, "0,0 %",
         technique},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is called again so that each case starts from a fresh default image and not from
        // the previous case's wiring.
        SetUp();
        c.wire();
        const RecordView r = TechInputRecord(kInput);
        // The threshold's top two bits go into bits 0-1 of byte 0 and the low byte into byte 1,
        // keeping byte 0's other bits. Eight-bit kinds read byte 1 alone, so 0x0346 shows as 70%
        // and 0x03FF as 255.
        r.Bytes()[0] = static_cast<std::uint8_t>((r.Bytes()[0] & 0xFC) | c.threshold >> 8);
        r.Bytes()[1] = static_cast<std::uint8_t>(c.threshold);
        const std::uint8_t before[18] = {};
        // A copy of the record is kept so that, after the location and texts are computed, the
        // bytes can be compared.
        std::memcpy(const_cast<std::uint8_t*>(before), r.Bytes(), 18);

        const TechInputPlace p = TechInputLocation(kInput);
        EXPECT_EQ(p.Kind(), c.kind);
        EXPECT_STREQ(p.row->type, c.type);
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.technicalScale, c.technical);
        EXPECT_EQ(p.techniqueOffered, c.techniqueOffered);
        EXPECT_EQ(p.temperatureOffered, c.temperatureOffered);
        EXPECT_EQ(p.row->edit, c.edit);
        EXPECT_EQ(p.row->scrollMax, c.scrollMax);
        // The expected texts are UTF-8 literals, and the texts produced are converted from ANSI
        // before the comparison.
        EXPECT_EQ(platform::AnsiToUtf8(ThresholdText(p, r)), c.text);
        EXPECT_EQ(platform::AnsiToUtf8(ThresholdHint(p)), c.hint);
        // Finding the location reads only.
        EXPECT_EQ(std::memcmp(before, r.Bytes(), 18), 0);
    }
}

TEST_F(TechInputLocations, TheOrderOfTheSearch)
{
    // Channel 5 and analog input 5: the channel first.
    OregonChannel(5) = kInput;
    // The wirings pile up without a reset, so each assertion shows that the newer wiring outranks
    // the older one.
    SetAnalogInputCode(5, 32 + kInput);
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::OregonThgrT);
    // Analog input 4 comes before channel 5.
    SetAnalogInputCode(4, 32 + kInput);
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::Analog);
    EXPECT_EQ(TechInputLocation(kInput).number, 4);
    // A contact input (index 9-18) after channels 1-8.
    SetUp();
    SetContactInputCode(1, 32 + kInput);
    OregonChannel(10) = kInput;
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::Contact);
    SetUp();
    SetContactInputCode(2, 32 + kInput);
    OregonChannel(9) = kInput;
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::OregonThgrH);
    // A radio detector over any wiring; the first EIB/KNX variable over all.
    TechInputRecord(kInput).Write(techinput::Radio, true);
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::Radio);
    // Variable 40 is wired before 30, yet 30 is reported, so the lower variable number wins and
    // not the later write.
    OnEib(40, 2);
    OnEib(30, 3);
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::Eib100);
    EXPECT_EQ(TechInputLocation(kInput).number, 30);
    // Another input's codes do not count.
    SetUp();
    // These codes name input 8 and input 6, which differ from the input searched for.
    SetAnalogInputCode(1, 32 + kInput + 1);
    OregonChannel(1) = kInput - 1;
    EXPECT_EQ(TechInputLocation(kInput).Kind(), K::None);
}

TEST_F(TechInputLocations, ScrollPositionsAndPresetsStoreTheThresholdWithTheScaleShown)
{
    struct Case {
        const char* name;
        std::function<void()> wire;
        int position; // scrolled to
        std::uint8_t byte0, byte1, byte2;
        bool normallyClosed; // then the preset
        std::uint8_t preset0, preset1, preset2;
    };
    // Every record starts with byte 0 = 0x93 (bits 8-9 set, in use, "ET"),
    // byte 1 = 0x11, byte 2 = 0x20 (alarm, temperature scale).
    const Case cases[] = {
        {"THGR-H at the top", [] { OregonChannel(11) = kInput; }, 0, 0x90, 100, 0xA0, false, 0x90, 50, 0xA0},
        {"UV", [] { OregonChannel(14) = kInput; }, 20, 0x90, 5, 0xA0, true, 0x90, 13, 0xE0},
        {"THR", [] { OregonChannel(1) = kInput; }, 669, 0x91, 0x62, 0x20, true, 0x92, 0x00, 0x60},
        {"anemometer", [] { OregonChannel(15) = kInput; }, 1023, 0x90, 0, 0xA0, true, 0x92, 0x00, 0xE0},
        {"analog keeps its scale", [] { SetAnalogInputCode(8, 32 + kInput); }, 1, 0x93, 0xFE, 0x20, false, 0x92, 0x00,
         0x20},
        {"contact", [] { SetContactInputCode(5, 32 + kInput); }, 0, 0x93, 0xFF, 0xA0, true, 0x92, 0x00, 0xE0},
        {"EIB 0-255", [] { OnEib(1, 2); }, 55, 0x90, 200, 0xA0, false, 0x90, 128, 0xA0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.wire();
        const RecordView r = TechInputRecord(kInput);
        r.Bytes()[0] = 0x93;
        r.Bytes()[1] = 0x11;
        // The location is found after the wiring and the record bytes are set, because the stored
        // bytes depend on its kind.
        const TechInputPlace p = TechInputLocation(kInput);
        // Across the cases, the stored value is the bar's maximum minus the position. THR at 669
        // stores 1023 - 669 = 354 (0x162), UV at 20 stores 5, and EIB 0-255 at 55 stores 200.
        // Eight-bit kinds clear bits 8-9 of byte 0 (0x93 to 0x90). Every kind here except THR and
        // the analog input sets bit 7 of byte 2 (0x20 to 0xA0).
        StoreThresholdPosition(p, r, c.position);
        EXPECT_EQ(r.Bytes()[0], c.byte0);
        EXPECT_EQ(r.Bytes()[1], c.byte1);
        EXPECT_EQ(r.Bytes()[2], c.byte2);
        EXPECT_EQ(ThresholdPosition(p, r), c.position);
        // The preset stores the middle of the range rounded up: 50 of 100, 13 of 25, 128 of 255,
        // or 512 as 0x92 0x00. In these cases, bit 6 of byte 2 is set only when normallyClosed is
        // true.
        StoreDryContactPreset(p, r, c.normallyClosed);
        EXPECT_EQ(r.Bytes()[0], c.preset0);
        EXPECT_EQ(r.Bytes()[1], c.preset1);
        EXPECT_EQ(r.Bytes()[2], c.preset2);
    }
    // A position beyond the bar's range stores its end; a value beyond the
    // maximum shows the bar at the top.
    SetUp();
    OregonChannel(9) = kInput;
    const RecordView r = TechInputRecord(kInput);
    const TechInputPlace p = TechInputLocation(kInput);
    // Channel 9 is THGR-H, with a bar of 0-100. Position -4 is clamped to 0, which stores 100 - 0
    // = 100.
    StoreThresholdPosition(p, r, -4);
    EXPECT_EQ(ConfigurationImage[kRecord + 1], 100);
    // 250 exceeds the 100 maximum. The bar clamps to position 0, and the text still shows the
    // stored value.
    ConfigurationImage[kRecord + 1] = 250;
    EXPECT_EQ(ThresholdPosition(p, r), 0);
    EXPECT_EQ(platform::AnsiToUtf8(ThresholdText(p, r)), "250%");
}

TEST_F(TechInputLocations, EveryKindHasOneRow)
{
    // The row table is indexed by kind, so the row found for each kind must carry that same kind,
    // and the table holds exactly one row per kind up to the last.
    for (int k = 0; k <= static_cast<int>(K::EibOther); ++k)
        EXPECT_EQ(static_cast<int>(LocationRow(static_cast<K>(k)).kind), k);
    EXPECT_EQ(TechInputLocationRows().size(), static_cast<std::size_t>(K::EibOther) + 1);
}

} // namespace

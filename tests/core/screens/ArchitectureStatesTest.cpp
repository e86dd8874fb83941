// The live State and Value of the architecture objects, from sample status
// pages and images held by the tests.
#include "../supervision/DecoderSample.h"

#include "core/image/EibRegion.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/X10Region.h"
#include "core/screens/ArchitectureStates.h"
#include "core/session/ShellState.h"
#include "core/supervision/InputWiring.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/SupervisionRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace core;
using dectest::Sample;
using T = DrawingObjectType;

// Markers that no refresh would produce. A case that expects kOldState or kOldValue asserts that
// the refresh left that field untouched.
constexpr std::uint8_t kOldState = 0x55;
constexpr float kOldValue = 7.5f;

// An object whose state and value still hold old markers, to see what a refresh writes.
TObjet StaleObject(T type, int logic)
{
    TObjet o;
    o.Type = std::uint8_t(type);
    o.Logic = std::uint8_t(logic);
    o.State = kOldState;
    o.Value = kOldValue;
    return o;
}

// Sets the bit for a 1-based item in a 4-byte field whose last byte holds items 1 to 8. Item 9
// lands in byte 2, bit 0; item 32 lands in byte 0, bit 7.
void SetBit32(std::uint8_t* field, int item)
{
    field[3 - (item - 1) / 8] |= std::uint8_t(1 << ((item - 1) % 8));
}

// Zone z's high and low byte on page 1.
void SetZone(Sample& s, int z, std::uint8_t high, std::uint8_t low)
{
    // Zone z takes two bytes at 2*(z-1), so zone 2 uses bytes 2 and 3.
    s.pages.Page1[2 * (z - 1)] = high;
    s.pages.Page1[2 * (z - 1) + 1] = low;
}

void SetSeason(Sample& s, int season)
{
    // The season sits in bits 2 and 3 of page 1, byte 16, and the other bits are kept. Season 3
    // sets 0x0C.
    s.pages.Page1[16] = std::uint8_t((s.pages.Page1[16] & ~0x0C) | season << 2);
}

void SetTechWord(Sample& s, int t, std::uint8_t high, std::uint8_t low)
{
    // Technical inputs 1 to 16 use page 2 and later ones use page 3, each as a word at
    // 2*((t-1)%16). For example, t=20 lands in page 3, bytes 6 and 7.
    std::uint8_t* page = t <= 16 ? s.pages.Page2 : s.pages.Page3;
    page[2 * ((t - 1) % 16)] = high;
    page[2 * ((t - 1) % 16) + 1] = low;
}

TEST(ArchitectureStates, EachPageFeedsItsTypesInOrder)
{
    using V = std::vector<int>;
    const auto fed = [](int kind) {
        const auto types = TypesFedByPage(kind);
        return V(types.begin(), types.end());
    };
    // Each kind gives the types it refreshes, in order. Kind 3 feeds the same types as kind 2, and
    // kinds outside 1 to 5 feed none.
    EXPECT_EQ(fed(1), (V{14, 10, 19, 20, 21}));
    EXPECT_EQ(fed(2), (V{7, 8, 9, 10, 11, 15}));
    EXPECT_EQ(fed(3), fed(2));
    EXPECT_EQ(fed(4), (V{1, 2, 3, 5, 6, 23, 16}));
    EXPECT_EQ(fed(5), (V{13, 12, 17, 18, 22, 24}));
    for (int kind : {0, 6, -1, 255})
        EXPECT_TRUE(fed(kind).empty()) << kind;
    // Of the two kinds checked here, only page 5 asks for the pictures to be rebuilt.
    EXPECT_TRUE(PageRebuildsPictures(5));
    EXPECT_FALSE(PageRebuildsPictures(4));
}

// The types whose Value a refresh writes. A case without an expected value checks Value stays
// kOldValue only for the other types.
bool CarriesValue(T type)
{
    return type == T::TemperatureProbe || type == T::Anemometer || type == T::UvProbe || type == T::TwilightProbe;
}

struct StateCase {
    const char* what;
    T type;
    int logic;
    std::function<void(Sample&)> set;
    std::uint8_t state; // kOldState: left as it was
    // When empty, Value is left unchecked for value-carrying types and must remain kOldValue for
    // all others.
    std::optional<float> value = std::nullopt;
};

TEST(ArchitectureStates, EveryTypeFromSamplePages)
{
    // Gives outputs 5 and 6 the kinds 3 and 4. The cases below treat them as the up half and the
    // down half of one shutter pair.
    const auto shutterPair = [](Sample& s) {
        s.Img(kOutputKindBase + 5) = 3; // outputs 5 and 6: pair 1
        s.Img(kOutputKindBase + 6) = 4;
    };
    const StateCase table[] = {
        // Groups on the shapes.
        {"group 3 armed", T::Rectangle, 3, [](Sample& s) { s.pages.Page4[25] = 0x04; }, 1},
        {"group 2 not armed", T::Line, 2, [](Sample& s) { s.pages.Page4[25] = 0xFD; }, 0},
        {"shape without group", T::Ellipse, 0, [](Sample& s) { s.pages.Page4[25] = 0xFF; }, kOldState},
        {"group 9", T::Rectangle, 9, [](Sample& s) { s.pages.Page4[25] = 0xFF; }, kOldState},
        // Loops.
        {"loop 1 open", T::VolumetricDetector, 1, [](Sample& s) { SetBit32(s.pages.Page4 + 8, 1); }, 1},
        {"loop 9 ejected, tamper open", T::PerimeterDetector, 9,
         [](Sample& s) {
             // Bits for loop 9 in the two fields at offsets 12 and 16 of page 4 combine into state
             // 6.
             SetBit32(s.pages.Page4 + 12, 9);
             SetBit32(s.pages.Page4 + 16, 9);
         },
         6},
        {"loop 32 tamper shorted", T::VolumetricDetector, 32, [](Sample& s) { SetBit32(s.pages.Page4 + 20, 32); }, 4},
        {"loop 2 shorted, its state over EIB/KNX", T::VolumetricDetector, 2,
         [](Sample& s) {
             SetBit32(s.pages.Page4 + 20, 2);
             // The EIB/KNX receive mask bit for loop 2 makes its state read 0 even though its
             // short bit is set.
             SetBit32(s.image.data() + kLoopEibReceiveMask, 2);
         },
         0},
        {"loop 33", T::VolumetricDetector, 33, [](Sample& s) { s.pages.Page4[8] = 0xFF; }, kOldState},
        // Zone and outdoor probes: tenths of a degree.
        {"zone 2 presence, high threshold, 14.6", T::TemperatureProbe, 2,
         [](Sample& s) {
             SetSeason(s, 1);
             // The temperature is a nine-bit count formed from the high byte's lowest bit and the
             // low byte, less 354, in tenths. Here 0x1F4 (500) gives 146. In the cases below,
             // 0x162 (354) gives 0 and a count of 0 gives -354.
             SetZone(s, 2, 0x80 | 0x10 | 0x01, 0xF4);
         },
         9, 146.0f},
        {"zone 1 comfort, low threshold", T::TemperatureProbe, 1, [](Sample& s) { SetZone(s, 1, 0xE1, 0x62); }, 14,
         0.0f},
        {"zone 1 without level", T::TemperatureProbe, 1, [](Sample& s) { SetZone(s, 1, 0x30, 0); }, 3, -354.0f},
        {"frost-free", T::TemperatureProbe, 3,
         [](Sample& s) {
             SetSeason(s, 3);
             SetZone(s, 3, 0xF1, 0x62);
         },
         0, 0.0f},
        {"zone 8 under the three-way valve reads 440 higher", T::TemperatureProbe, 8,
         [](Sample& s) {
             // With the valve flag set, zone 8 reads 440 higher: a count of 100 gives 100-354+440
             // = 186, against -254 without the flag.
             s.Img(kValveZoneFlag.offset) |= 0x80;
             SetZone(s, 8, 0x40, 100);
         },
         4, 186.0f},
        {"zone 8 without the valve", T::TemperatureProbe, 8, [](Sample& s) { SetZone(s, 8, 0x40, 100); }, 4, -254.0f},
        {"outdoor, both thresholds", T::TemperatureProbe, 9,
         [](Sample& s) {
             // The outdoor probe takes its count from bytes 16 and 17: 0x190 (400) gives 46, by
             // the same rule as the zones.
             s.pages.Page1[16] = 0x30 | 0x01;
             s.pages.Page1[17] = 0x90;
         },
         2, 46.0f},
        {"outdoor, high threshold", T::TemperatureProbe, 9, [](Sample& s) { s.pages.Page1[16] = 0x10; }, 1, -354.0f},
        {"technical input 3 through the probe", T::TemperatureProbe, 0x83,
         [](Sample& s) {
             // Channel 2 names input 3, and a logic of 0x83 reads it as a technical input. The
             // count 500 is shown as 14.6 in degrees, not tenths, and the state is the temperature
             // kind plus 1.
             s.Img(kOregonChannels + 1) = 3;
             SetTechWord(s, 3, 0x81, 0xF4);
         },
         TechTemperature + 1, 14.6f},
        {"probe 10", T::TemperatureProbe, 10, [](Sample& s) { SetZone(s, 1, 0xC0, 0); }, kOldState, kOldValue},
        {"probe 0x80 + 33", T::TemperatureProbe, 0x80 + 33, [](Sample& s) { SetZone(s, 1, 0xC0, 0); }, kOldState,
         kOldValue},
        // Weather.
        {"anemometer", T::Anemometer, 0,
         [](Sample& s) {
             s.pages.WindDirection = 45;
             s.pages.WindSpeed = 530;
         },
         45, 530.0f},
        {"UV, its channel's input active", T::UvProbe, 0,
         [](Sample& s) {
             // The UV probe follows channel 14. Its state depends on whether input 5's word has
             // the 0x80 bit, and its value comes from the Uv field.
             s.Img(kOregonChannels + 13) = 5;
             SetTechWord(s, 5, 0x80, 0);
             s.pages.Uv = 7;
         },
         3, 7.0f},
        {"UV, its channel's input quiet", T::UvProbe, 0, [](Sample& s) { s.Img(kOregonChannels + 13) = 5; }, 2, 0.0f},
        {"UV without channel", T::UvProbe, 0, [](Sample& s) { s.pages.Page2[0] = 0x80; }, 2},
        {"UV on a channel code past 32", T::UvProbe, 0,
         [](Sample& s) {
             // A channel code of 40 is past the 32 technical inputs, so the probe reads as quiet
             // even though every page 3 word carries 0x80.
             s.Img(kOregonChannels + 13) = 40;
             std::fill(std::begin(s.pages.Page3), std::end(s.pages.Page3), std::uint8_t{0x80});
         },
         2},
        {"twilight, both thresholds, half dark", T::TwilightProbe, 0,
         [](Sample& s) {
             s.pages.Page1[16] = 0xC0;
             // Byte 30 of page 1 gives the twilight percentage: 128 reads 50 and 255 reads 100.
             s.pages.Page1[30] = 128;
         },
         3, 50.0f},
        {"twilight, threshold 2", T::TwilightProbe, 0,
         [](Sample& s) {
             s.pages.Page1[16] = 0x40;
             s.pages.Page1[30] = 255;
         },
         2, 100.0f},
        // Outputs.
        {"socket on output 1, forced on", T::Socket, 1, [](Sample& s) { s.SetOutput(1, 3); }, 3},
        {"light on output 48, forced off", T::Light, 48, [](Sample& s) { s.SetOutput(48, 2); }, 2},
        {"other output 47 among others", T::OtherOutput, 47,
         [](Sample& s) {
             // Output 48 is set as well, to show that output 47's own state is read and not a
             // neighbour's.
             s.SetOutput(48, 3);
             s.SetOutput(47, 1);
         },
         1},
        {"output 49", T::Socket, 49, [](Sample& s) { s.SetOutput(48, 3); }, kOldState},
        {"output link 0x80 + 1", T::Light, 0x81, [](Sample& s) { s.SetOutput(1, 3); }, kOldState},
        // Heating and cooling by season.
        {"heating zone 3 in winter: on, shed, anti-waste", T::Heating, 3,
         [](Sample& s) {
             // In winter, the zone bits 0x0C and the shedding bit in byte 29 combine into state 7.
             // In summer the same zone reads 0 for heating.
             SetSeason(s, 1);
             SetZone(s, 3, 0x0C, 0);
             s.pages.Page1[29] = 0x04;
         },
         7},
        {"heating in summer", T::Heating, 3,
         [](Sample& s) {
             SetSeason(s, 2);
             SetZone(s, 3, 0x0C, 0);
         },
         0},
        {"cooling in summer", T::AirConditioning, 3,
         [](Sample& s) {
             SetSeason(s, 2);
             SetZone(s, 3, 0x08, 0);
         },
         1},
        {"cooling out of summer", T::AirConditioning, 3, [](Sample& s) { SetZone(s, 3, 0x0C, 0); }, 0},
        {"heating on output 5", T::Heating, 0x85, [](Sample& s) { SetZone(s, 5, 0x0C, 0); }, kOldState},
        // Water heaters.
        {"heater 1 shed", T::WaterHeater, 1, [](Sample& s) { s.pages.Page1[18] = 0x80; }, 2},
        {"heater 4 derogated", T::WaterHeater, 4, [](Sample& s) { s.pages.Page1[18] = 0x03; }, 4},
        {"heater 2 on", T::WaterHeater, 2, [](Sample& s) { s.pages.Page1[18] = 0x10; }, 1},
        {"heater 5", T::WaterHeater, 5, [](Sample& s) { s.pages.Page1[18] = 0xFF; }, kOldState},
        // Shutters.
        {"X10/KNX shutter takes the output's state", T::Shutter, 5,
         [](Sample& s) {
             // Kind 2 makes the shutter take its output's state directly, with no pairing.
             s.Img(kOutputKindBase + 5) = 2;
             s.SetOutput(5, 2);
         },
         2},
        {"up half on", T::Shutter, 5,
         [&](Sample& s) {
             shutterPair(s);
             s.SetOutput(5, 1);
         },
         1},
        {"both halves on", T::Shutter, 5,
         [&](Sample& s) {
             shutterPair(s);
             s.SetOutput(5, 1);
             // With both halves on, the state reads 0, the same as the down half alone.
             s.SetOutput(6, 3);
         },
         0},
        {"down half on", T::Shutter, 5,
         [&](Sample& s) {
             shutterPair(s);
             s.SetOutput(6, 1);
         },
         0},
        {"both halves off", T::Shutter, 5, shutterPair, kOldState},
        {"an up half without partner shows its own state", T::Shutter, 9,
         [](Sample& s) {
             s.Img(kOutputKindBase + 9) = 5;
             s.SetOutput(9, 1);
             s.SetOutput(10, 1);
         },
         1},
        {"a shutter on a down half shows nothing", T::Shutter, 6,
         [&](Sample& s) {
             shutterPair(s);
             // Output 7 is another pair's up half, so output 6 stays a down half and its shutter
             // is left unchanged.
             s.Img(kOutputKindBase + 7) = 5; // the next pair's up half
             s.SetOutput(6, 1);
             s.SetOutput(7, 1);
         },
         kOldState},
        {"a shutter on an on/off output shows nothing", T::Shutter, 2, [](Sample& s) { s.SetOutput(2, 3); }, kOldState},
        {"shutter without output", T::Shutter, 0, [](Sample& s) { s.SetOutput(1, 3); }, kOldState},
        // Doors.
        {"strike 2 open", T::Door, 2, [](Sample& s) { s.pages.Page4[26] = 0x02; }, 1},
        {"strike 8 closed", T::Door, 8, [](Sample& s) { s.pages.Page4[26] = 0x7F; }, 0},
        {"door on output 3", T::Door, 0x83, [](Sample& s) { s.pages.Page4[26] = 0xFF; }, kOldState},
        // No live data.
        {"text", T::TextLabel, 1, [](Sample& s) { s.pages.Page4[25] = 0xFF; }, kOldState, kOldValue},
        {"webcam", T::Webcam, 1, [](Sample& s) { s.pages.Page4[25] = 0xFF; }, kOldState, kOldValue},
    };
    for (const StateCase& c : table) {
        Sample s;
        c.set(s);
        TObjet o = StaleObject(c.type, c.logic);
        // One-object span, so each case refreshes only its own object; the first argument is the
        // object's type byte.
        RefreshObjectStates(o.Type, std::span(&o, 1), s.Source());
        EXPECT_EQ(o.State, c.state) << c.what;
        if (c.value) {
            EXPECT_FLOAT_EQ(o.Value, *c.value) << c.what;
        } else if (!CarriesValue(c.type)) {
            EXPECT_EQ(o.Value, kOldValue) << c.what;
        }
    }
}

TEST(ArchitectureStates, OnlyTheFirstScenarioObjectShowsTheLaunch)
{
    Sample s;
    // Byte 1 of page 4 holds the launched scenario number.
    s.pages.Page4[1] = 5;
    TObjet objects[] = {StaleObject(T::Scenario, 3), StaleObject(T::Scenario, 5), StaleObject(T::Scenario, 60),
                        StaleObject(T::Scenario, 5)};
    RefreshObjectStates(TypeIndex(T::Scenario), objects, s.Source());
    // Only the first object with number 5 gets 1. The later duplicate and the object before it get
    // 0, and 60 matches no scenario, so that object is untouched.
    EXPECT_EQ(objects[0].State, 0);
    EXPECT_EQ(objects[1].State, 1);
    EXPECT_EQ(objects[2].State, kOldState); // no scenario 60
    EXPECT_EQ(objects[3].State, 0);
    // The refresh does not clear the byte, so refreshing the same page shows the launch again
    // until a page with 0 arrives.
    EXPECT_EQ(s.pages.Page4[1], 5); // as received: the next page shows it again
    RefreshObjectStates(TypeIndex(T::Scenario), objects, s.Source());
    EXPECT_EQ(objects[1].State, 1);
    s.pages.Page4[1] = 0;
    RefreshObjectStates(TypeIndex(T::Scenario), objects, s.Source());
    EXPECT_EQ(objects[1].State, 0);
}

struct ReadingCase {
    const char* what;
    // SetTechWord writes 0x81 0xF4 for every case: the 0x80 bit marks the input active and the
    // rest is the count 500.
    std::function<void(Sample&)> wire; // for technical input 7, raw 0x1F4 (500), active
    std::uint8_t kind;
    float value;
};

TEST(ArchitectureStates, TechnicalInputsTakeTheKindOfTheFirstTableThatNamesThem)
{
    constexpr int t = 7;
    // Byte access into technical input t's own record in the image.
    const auto record = [](Sample& s, int byte) -> std::uint8_t& {
        return s.Img(TechInputRecordOffset(t) + std::size_t(byte));
    };
    // Makes EIB/KNX variable k point to input t with the given data type.
    const auto eib = [](int k, int type) {
        return [k, type](Sample& s) {
            s.Img(kEibInputFunctions + std::size_t(k)) = std::uint8_t(EibTechInputCode(t));
            s.Img(kEibInputDataTypes + std::size_t(k)) = std::uint8_t(type);
        };
    };
    // The kind comes from the first table that names input t: wired inputs, then weather channels,
    // then EIB/KNX. An input named nowhere keeps the raw 500 with no kind.
    const ReadingCase table[] = {
        {"nowhere", [](Sample&) {}, TechNoValue, 500.0f},
        {"analog input 3, temperature scale", [](Sample& s) { s.Img(kCentralInputs + 2) = 32 + t; }, TechTemperature,
         14.6f},
        {"analog input 8, technical scale",
         [&](Sample& s) {
             // The 0x80 bit in record byte 2 switches analog input 8 to the technical scale:
             // 500*100/1023 percent.
             s.Img(kCentralInputs + 7) = 32 + t;
             record(s, 2) = 0x80;
         },
         TechPercentage, 500.0f * 100.0f / 1023.0f},
        {"analog radio input, also on EIB/KNX",
         [&](Sample& s) {
             // With the radio bit in record byte 0 and the EIB/KNX entry, the input has no kind
             // and reads 0.
             s.Img(kCentralInputs) = 32 + t;
             record(s, 0) = 0x40;
             eib(0, 6)(s);
         },
         TechNoValue, 0.0f},
        {"contact input 1", [](Sample& s) { s.Img(kCentralInputs + 8) = 32 + t; }, TechNoValue, 500.0f},
        {"channel 8", [](Sample& s) { s.Img(kOregonChannels + 7) = t; }, TechTemperature, 14.6f},
        {"channel 9", [](Sample& s) { s.Img(kOregonChannels + 8) = t; }, TechPercentage, 500.0f},
        {"channel 13", [](Sample& s) { s.Img(kOregonChannels + 12) = t; }, TechPercentage, 500.0f},
        {"channel 14", [](Sample& s) { s.Img(kOregonChannels + 13) = t; }, TechPlainValue, 500.0f},
        {"channel 15", [](Sample& s) { s.Img(kOregonChannels + 14) = t; }, TechSpeed, 500.0f},
        {"EIB/KNX type 1", eib(4, 1), TechNoValue, 500.0f},
        {"EIB/KNX type 2", eib(4, 2), TechPlainValue, 500.0f},
        {"EIB/KNX type 4", eib(4, 4), TechPlainValue, 500.0f},
        {"EIB/KNX type 5", eib(4, 5), TechPlainValue, 500.0f},
        {"EIB/KNX type 3", eib(4, 3), TechPercentage, 500.0f},
        {"EIB/KNX type 7", eib(4, 7), TechPercentage, 500.0f},
        {"EIB/KNX type 6", eib(95, 6), TechTemperature, 14.6f},
        {"EIB/KNX type 8", eib(4, 8), TechSpeed, 500.0f},
        {"EIB/KNX type 9", eib(4, 9), TechNoValue, 500.0f},
        {"the first EIB/KNX variable decides",
         [&](Sample& s) {
             eib(4, 8)(s);
             // Variable 4 comes before variable 9, so its speed type decides even though type 6
             // would give a temperature.
             eib(9, 6)(s);
         },
         TechSpeed, 500.0f},
        {"X10 powerline, on channel 1",
         [](Sample& s) {
             // An X10 input bit keeps the kind empty, but channel 1 still supplies the temperature
             // value 14.6.
             SetBit32(s.image.data() + kX10PowerlineInputs, t);
             s.Img(kOregonChannels) = t;
         },
         TechNoValue, 14.6f},
        {"X10 radio, on channel 1",
         [](Sample& s) {
             SetBit32(s.image.data() + kX10RadioInputs, t);
             s.Img(kOregonChannels) = t;
         },
         TechNoValue, 14.6f},
    };
    for (const ReadingCase& c : table) {
        Sample s;
        SetTechWord(s, t, 0x81, 0xF4);
        c.wire(s);
        const TechInputReading r = ReadTechInput(s.Source(), t);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_FLOAT_EQ(r.value, c.value) << c.what;
        EXPECT_TRUE(r.active) << c.what;
        // The plan's objects carry the same.
        TObjet o = StaleObject(T::GasDetector, t);
        RefreshObjectStates(o.Type, std::span(&o, 1), s.Source());
        EXPECT_EQ(o.State, c.kind + 1) << c.what;
    }
    Sample quiet;
    quiet.Img(kOregonChannels) = 20;
    // Without the 0x80 bit the input is inactive, yet its State still reports the temperature kind
    // from channel 1.
    SetTechWord(quiet, 20, 0x01, 0x62);
    const TechInputReading r = ReadTechInput(quiet.Source(), 20);
    EXPECT_FALSE(r.active);
    EXPECT_EQ(r.State(), TechTemperature);
}

// The supervision's tabs look at the weather channels beside each wired
// input and let a radio record name the input; the plans read the wired
// inputs, then the channels, then EIB/KNX, whatever the record says.
TEST(ArchitectureStates, WhereThePlansOrderDiffersFromTheSupervisions)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> wire;
        std::uint8_t planKind;
        // Channel numbers are 1-based here, while kOregonChannels + n is channel n+1.
        int supervisionChannel; // the weather channel the supervision shows; 0 none
        bool supervisionRadio;
    };
    constexpr int t = 4;
    const Case table[] = {
        {"contact input 10 and channel 1",
         [](Sample& s) {
             // Offset 17 is contact input 10. The plan stops at the wired contact, while the
             // supervision shows channel 1.
             s.Img(kCentralInputs + 17) = 32 + t;
             s.Img(kOregonChannels) = t;
         },
         TechNoValue, 1, false},
        {"channel 2 with the radio bit",
         [](Sample& s) {
             s.Img(kOregonChannels + 1) = t;
             // The radio bit in record byte 0 makes the supervision name the input "Radio KESTO".
             // The plan ignores that bit and reads channel 2 as a temperature.
             s.Img(TechInputRecordOffset(t)) = 0x40;
         },
         TechTemperature, 2, true},
        {"the same wiring read alike: analog input 1",
         [](Sample& s) {
             s.Img(kCentralInputs) = 32 + t;
             s.Img(kOregonChannels + 5) = t;
         },
         TechTemperature, 0, false},
    };
    for (const Case& c : table) {
        Sample s;
        c.wire(s);
        EXPECT_EQ(ReadTechInput(s.Source(), t).kind, c.planKind) << c.what;
        const TechInputSource src = FindTechInputSource(s.Source(), t);
        EXPECT_EQ(src.oregonChannel, c.supervisionChannel) << c.what;
        EXPECT_EQ(src.text == "Radio KESTO", c.supervisionRadio) << c.what;
    }
}

// The plans' group toggles arm or disarm from the armed groups, which the
// engine keeps at every page 4 whatever is on view.
TEST(ArchitectureStates, TheGroupStateFollowsEveryPage4)
{
    // The supervision record and DisplayMode are globals, so both are reset or saved and restored
    // around the test.
    ResetSupervisionRecord();
    const int mode = DisplayMode;
    std::uint8_t page[32] = {};
    for (int m : {0, 8, 9, 10}) {
        DisplayMode = m;
        // A different value for each mode (0x11, 0x99, 0xAA, 0xBB) shows that each store takes the
        // new group state.
        page[25] = std::uint8_t(0x11 * (m + 1));
        StoreStatusPage(4, page, {});
        EXPECT_EQ(Supervision.CommandBlock.GroupState, page[25]) << m;
        // GroupState still matches after storing a page 5 from the same buffer.
        StoreStatusPage(5, page, {});
        EXPECT_EQ(Supervision.CommandBlock.GroupState, page[25]) << m;
    }
    // Byte 1 of page 4, the scenario byte, is kept in the stored status pages as received.
    page[1] = 7;
    StoreStatusPage(4, page, {});
    EXPECT_EQ(Supervision.StatusPages.Page4[1], 7);
    DisplayMode = mode;
    ResetSupervisionRecord();
}

} // namespace

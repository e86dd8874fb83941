/*
 * Computes the live State and Value of plan objects from the controller's status pages and the
 * configuration image. TypesFedByPage tells the caller which types a page refresh concerns.
 * RefreshObjectStates then dispatches each object by its Type to a helper that reads its Logic
 * number and the page bits. Technical inputs go through ReadTechInput. FindReading looks up the
 * input in the wired, weather-channel and EIB tables to pick the value's kind and conversion, then
 * adds the active bit.
 */
#include "core/screens/ArchitectureStates.h"

#include "core/image/Bits.h"
#include "core/image/EibRegion.h"
#include "core/install/GroupRecord.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/X10Region.h"
#include "core/supervision/InputWiring.h"

#include <array>

namespace core {
// The helpers' own namespace keeps their names apart from the other files
// of the folder, which a unity build compiles together.
namespace archstates {
namespace {

using T = DrawingObjectType;

// The type numbers each status page feeds, in refresh order. Pages 2 and 3 share one list.
constexpr int kTypesPage1[] = {14, 10, 19, 20, 21};
constexpr int kTypesPages23[] = {7, 8, 9, 10, 11, 15};
constexpr int kTypesPage4[] = {1, 2, 3, 5, 6, 23, 16};
constexpr int kTypesPage5[] = {13, 12, 17, 18, 22, 24};

// Status page 1.
constexpr int kSeasonByte = 16; // bits 2-3 season, 4-5 outdoor thresholds, 6-7 twilight thresholds
constexpr int kHotWaterByte = 18;
constexpr int kZonesShedByte = 29;
constexpr int kTwilightLevelByte = 30;
constexpr int kSummer = 2;
constexpr int kFrostFree = 3;
// Status page 4.
constexpr int kScenarioByte = 1;
constexpr int kLoopsOpen = 8, kLoopsEjected = 12, kTamperOpen = 16, kTamperShorted = 20;
constexpr int kGroupsArmed = 25;
constexpr int kStrikesOpen = 26;
// The weather channel whose input carries the UV probe's alarm.
constexpr int kUvChannel = 14;

constexpr int kZones = 8;
constexpr int kOutdoorProbe = 9;
constexpr int kWaterHeaters = 4;
constexpr int kOutputs = 48;
constexpr int kOutputLink = 0x80; // Logic 0x80 + n: universal output n, + t: technical input t

// Bits 2-3 of the season byte. The value 2 is summer and 3 is frost-free.
int Season(const StatusSource& s)
{
    return (s.pages.Page1[kSeasonByte] >> 2) & 3;
}

bool PageBit(const std::uint8_t* page, int byte, int bit)
{
    return TestBit8(page + byte, unsigned(bit));
}

// A raw code of kZeroCelsius + 215 gives 21.5 degrees.
float Celsius(int raw)
{
    return float(raw - TemperatureCode::kZeroCelsius) * 0.1f;
}

// The kind of a technical input fed by the central unit's wired input
// `position` (0-17): analog inputs first, then contact inputs.
TechInputReading WiredReading(const StatusSource& s, int t, int position, int raw)
{
    TechInputReading r{TechNoValue, float(raw)};
    // Contact inputs, the positions from kAnalogInputs on, keep the raw value with no kind.
    if (position >= kAnalogInputs)
        return r;
    const std::uint8_t* record = s.image + TechInputRecordOffset(t);
    if (ReadField(record, techinput::Radio)) // a radio input carries no value
        return {TechNoValue, 0.0f};
    // The raw range 0-1023 maps to 0-100: a raw value of 512 gives about 50.05.
    if (ReadField(record, techinput::TechnicalScale))
        return {TechPercentage, float(raw) * 100.0f / 1023.0f};
    return {TechTemperature, Celsius(raw)};
}

TechInputReading OregonReading(int channel, int raw)
{
    // Channels up to kOregonProbeChannels are temperatures. The following ones up to 13 are
    // percentages, and those after kUvChannel are speeds.
    if (channel <= kOregonProbeChannels)
        return {TechTemperature, Celsius(raw)};
    if (channel <= 13)
        return {TechPercentage, float(raw)};
    if (channel == kUvChannel)
        return {TechPlainValue, float(raw)};
    return {TechSpeed, float(raw)};
}

TechInputReading EibReading(int dataType, int raw)
{
    switch (dataType) {
    case 2:
    case 4:
    case 5: return {TechPlainValue, float(raw)};
    case 3:
    case 7: return {TechPercentage, float(raw)};
    case 6: return {TechTemperature, Celsius(raw)};
    case 8: return {TechSpeed, float(raw)};
    default: return {TechNoValue, float(raw)};
    }
}

// The first table whose entry names the input wins. A wired input found in the central table is
// never looked up among the weather channels or EIB variables.
TechInputReading FindReading(const StatusSource& s, int t, int raw)
{
    for (int i = 0; i < kCentralInputCount; ++i)
        if (s.Image(kCentralInputs + std::size_t(i)) == kTechInputCodeBase + t)
            return WiredReading(s, t, i, raw);
    for (int c = 1; c <= kOregonChannelCount; ++c)
        if (s.Image(kOregonChannels + std::size_t(c - 1)) == t)
            return OregonReading(c, raw);
    for (int k = 0; k < kEibInputVariables; ++k)
        if (s.Image(kEibInputFunctions + std::size_t(k)) == EibTechInputCode(t))
            return EibReading(s.Image(kEibInputDataTypes + std::size_t(k)), raw);
    return {TechNoValue, float(raw)};
}

bool InRange(int v, int first, int last)
{
    return v >= first && v <= last;
}

bool TechInputActive(const StatusSource& s, int t)
{
    // Out-of-range input numbers, including 0 from an empty weather slot, count as inactive
    // without reading a live word.
    return InRange(t, 1, kTechInputCount) && TechInputLiveWord(s, t).Threshold();
}

void ApplyTechInput(TObjet& o, const StatusSource& s, int t)
{
    const TechInputReading r = ReadTechInput(s, t);
    o.State = r.State();
    o.Value = r.value;
}

void Zone(TObjet& o, const StatusSource& s, int z)
{
    // Each zone has two bytes on page 1, and the first one is read. Zone 3 reads byte 4.
    const std::uint8_t h = s.pages.Page1[2 * (z - 1)];
    o.Value = float(ZoneTemperature(s, z).Tenths());
    // In frost-free season zones show state 0 but still carry their temperature.
    if (Season(s) == kFrostFree) {
        o.State = 0;
        return;
    }
    static constexpr std::uint8_t kOccupancy[] = {0, 4, 8, 12}; // none, absence, presence, comfort
    // For h = 0x90, the top bits 2 select presence (8), and 0x10 adds 1, giving state 9.
    o.State = std::uint8_t(kOccupancy[h >> 6] + (h & 0x10 ? 1 : 0) + (h & 0x20 ? 2 : 0));
}

void Outdoor(TObjet& o, const StatusSource& s)
{
    const std::uint8_t b = s.pages.Page1[kSeasonByte];
    // 0x20 wins over 0x10: a byte with both bits set gives state 2.
    o.State = b & 0x20 ? 2 : b & 0x10 ? 1 : 0;
    o.Value = float(OutdoorTemperature(s).Tenths());
}

void TemperatureProbe(TObjet& o, const StatusSource& s)
{
    // Logic 1-8 is a zone and 9 is the outdoor probe. kOutputLink + t is technical input t. Any
    // other Logic leaves the object unchanged.
    if (InRange(o.Logic, 1, kZones))
        Zone(o, s, o.Logic);
    else if (o.Logic == kOutdoorProbe)
        Outdoor(o, s);
    else if (InRange(o.Logic, kOutputLink + 1, kOutputLink + kTechInputCount))
        ApplyTechInput(o, s, o.Logic - kOutputLink);
}

void Climate(TObjet& o, const StatusSource& s, bool cooling)
{
    const int z = o.Logic;
    if (!InRange(z, 1, kZones))
        return;
    o.State = 0;
    // State stays 0 unless the object's mode matches the season: only cooling objects show in
    // summer, and only heating objects in any other season.
    if ((Season(s) == kSummer) != cooling)
        return;
    const std::uint8_t h = s.pages.Page1[2 * (z - 1)];
    // 0x08 adds 1, the zone's shed bit adds 2, and 0x04 adds 4.
    o.State =
        std::uint8_t((h & 0x08 ? 1 : 0) + (PageBit(s.pages.Page1, kZonesShedByte, z - 1) ? 2 : 0) + (h & 0x04 ? 4 : 0));
}

void WaterHeater(TObjet& o, const StatusSource& s)
{
    const int w = o.Logic;
    if (!InRange(w, 1, kWaterHeaters))
        return;
    static constexpr std::uint8_t kStates[] = {0, 1, 2, 4}; // off, on, shed, derogated
    // Heater 1 reads bits 6-7 and heater 2 reads bits 4-5. A field value of 3 gives state 4.
    o.State = kStates[(s.pages.Page1[kHotWaterByte] >> (6 - 2 * (w - 1))) & 3];
}

void Loop(TObjet& o, const StatusSource& s)
{
    const int l = o.Logic;
    if (!InRange(l, 1, kLoopCount))
        return;
    const std::uint8_t* p4 = s.pages.Page4;
    const unsigned bit = unsigned(l - 1);
    // Loop l uses bit l - 1 of 32-bit words. An open tamper always counts; a shorted tamper counts
    // only when the loop's bit in kLoopEibReceiveMask is clear.
    const bool tamper = TestBit32(p4 + kTamperOpen, bit) ||
                        (TestBit32(p4 + kTamperShorted, bit) && !TestBit32(s.image + kLoopEibReceiveMask, bit));
    o.State = std::uint8_t((TestBit32(p4 + kLoopsOpen, bit) ? 1 : 0) + (TestBit32(p4 + kLoopsEjected, bit) ? 2 : 0) +
                           (tamper ? 4 : 0));
}

// Only a shutter on one output driven by X10 or KNX, or on the up half of a
// pair, follows its outputs: a down half would show, and drive, the next pair.
void Shutter(TObjet& o, const StatusSource& s)
{
    const int n = o.Logic;
    if (!InRange(n, 1, kOutputs))
        return;
    const unsigned kind = core::OutputKind(s.image, n);
    if (kind == kSingleShutterKind) {
        o.State = std::uint8_t(OutputState(s, n));
        return;
    }
    if (!IsUpHalf(kind))
        return;
    // The up output sets 1 and an active partner resets it to 0. With neither active, the previous
    // State is kept.
    if (OutputState(s, n) != 0)
        o.State = 1;
    const int partner = ShutterPartner(s.image, n);
    if (partner != 0 && OutputState(s, partner) != 0)
        o.State = 0;
}

void ObjectState(TObjet& o, const StatusSource& s)
{
    const std::uint8_t* p4 = s.pages.Page4;
    switch (T(o.Type)) {
    case T::Rectangle:
    case T::Ellipse:
    case T::Line:
        if (InRange(o.Logic, 1, kGroupCount))
            o.State = PageBit(p4, kGroupsArmed, o.Logic - 1);
        return;
    case T::VolumetricDetector:
    case T::PerimeterDetector: Loop(o, s); return;
    case T::GasDetector:
    case T::FireDetector:
    case T::FloodDetector:
    case T::HumidityProbe:
    case T::OtherInput:
        if (InRange(o.Logic, 1, kTechInputCount))
            ApplyTechInput(o, s, o.Logic);
        return;
    case T::TemperatureProbe: TemperatureProbe(o, s); return;
    case T::Anemometer:
        o.State = s.pages.WindDirection;
        o.Value = float(s.pages.WindSpeed);
        return;
    case T::UvProbe: {
        // The image slot of weather channel 14 holds the technical input number whose alarm the UV
        // probe shows: 3 when active, 2 otherwise.
        const int a = s.Image(kOregonChannels + kUvChannel - 1);
        o.State = TechInputActive(s, a) ? 3 : 2;
        o.Value = float(s.pages.Uv);
        return;
    }
    case T::TwilightProbe: {
        const std::uint8_t b = s.pages.Page1[kSeasonByte];
        o.State = std::uint8_t((b & 0x80 ? 1 : 0) + (b & 0x40 ? 2 : 0));
        // A level byte of 128 gives 128 × 100 / 255 = 50, in integer division.
        o.Value = float(s.pages.Page1[kTwilightLevelByte] * 100 / 255);
        return;
    }
    case T::Socket:
    case T::Light:
    case T::OtherOutput:
        if (InRange(o.Logic, 1, kOutputs))
            o.State = std::uint8_t(OutputState(s, o.Logic));
        return;
    case T::Heating: Climate(o, s, false); return;
    case T::AirConditioning: Climate(o, s, true); return;
    case T::WaterHeater: WaterHeater(o, s); return;
    case T::Shutter: Shutter(o, s); return;
    case T::Door:
        if (InRange(o.Logic, 1, kGroupCount))
            o.State = PageBit(p4, kStrikesOpen, o.Logic - 1);
        return;
    default: return; // no live data
    }
}

} // namespace
} // namespace archstates

// Kinds outside 1-5 return an empty span, so the caller refreshes nothing.
std::span<const int> TypesFedByPage(int kind)
{
    using namespace archstates;
    switch (kind) {
    case 1: return kTypesPage1;
    case 2:
    case 3: return kTypesPages23;
    case 4: return kTypesPage4;
    case 5: return kTypesPage5;
    default: return {};
    }
}

TechInputReading ReadTechInput(const StatusSource& s, int t)
{
    using namespace archstates;
    const TechInputWord word = TechInputLiveWord(s, t);
    TechInputReading r = FindReading(s, t, word.Value());
    // An input commanded by powerline or radio X10 loses its value kind but keeps its value and
    // its active bit.
    if (TestBit32(s.image + kX10PowerlineInputs, unsigned(t - 1)) ||
        TestBit32(s.image + kX10RadioInputs, unsigned(t - 1)))
        r.kind = TechNoValue;
    r.active = word.Threshold();
    return r;
}

void RefreshObjectStates(int type, std::span<TObjet> objects, const StatusSource& s)
{
    using namespace archstates;
    // Scenario objects with Logic outside 1-kScenarioMax are left untouched. Of several objects
    // linked to the launched scenario, only the first gets 1.
    if (type == TypeIndex(T::Scenario)) {
        // The controller keeps reporting the scenario; one object shows it.
        const int launched = s.pages.Page4[kScenarioByte];
        bool shown = false;
        for (TObjet& o : objects) {
            if (!InRange(o.Logic, 1, kScenarioMax))
                continue;
            o.State = !shown && o.Logic == launched ? 1 : 0;
            shown = shown || o.State == 1;
        }
        return;
    }
    for (TObjet& o : objects)
        ObjectState(o, s);
}

} // namespace core

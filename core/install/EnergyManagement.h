#pragma once
// Energy management as the controller carries it out: load shedding above a
// current threshold, the minimum time of the cooling outputs, the electricity
// tariff contacts, the frost mode, the three-way valve that takes the place
// of zone 8 (its regulation curve, flow limiter and weekly unseizing), and
// one universal output that follows the zones' heating outputs (a boiler, a
// circulator). Every field is a byte or a few bits of the image; bits the
// controller reserves are never set here.

#include "core/image/RecordView.h"
#include "core/install/AlarmReaction.h"
#include "platform/sys/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// Bytes 2756-2757.
RecordView HeatingRelayRecord();
namespace heatingrelay {
inline constexpr std::size_t kZones = 0;   // bit z - 1: zone z's heating output drives the relay output
inline constexpr BitField Output{1, 0, 6}; // universal output 1-48, 0 none; bits 6-7 kept as they are
inline constexpr unsigned kMaxOutput = 48;
} // namespace heatingrelay

// Bytes 3633-3647: the tariff contacts.
enum class TariffKind : std::uint8_t { None = 0, Night = 1, Ejp = 2, Tempo = 3 };
RecordView TariffRecord();
namespace tariff {
inline constexpr BitField Kind{0, 0, 2};          // TariffKind; bits 2-3 reserved
inline constexpr std::size_t kAbsenceZones = 13;  // bit z - 1: zone z in absence while the tariff is present
inline constexpr BitField WaterHeaters{14, 0, 4}; // driven by the tariff contacts; bits 4-7 reserved
} // namespace tariff
// Contact 1's reaction (ON, OFF, timed) and the outputs allowed to run only
// while the tariff is present, each with its bank bit in the tariff byte.
inline constexpr std::array<OutputMaskAt, 3> kTariffActions{{{3634, {3633, 7}}, {3637, {3633, 6}}, {3640, {3633, 5}}}};
inline constexpr OutputMaskAt kTariffAndOutputs{3643, {3633, 4}};

// Bytes 3648-3658: the frost mode.
RecordView FrostRecord();
namespace frost {
inline constexpr BitField Temperature{0, 0, 8};  // TemperatureCode minus 256: -9,8 to +15,7 degrees
inline constexpr BitField WaterHeaters{1, 0, 4}; // cut in frost mode; bit 4 reserved
} // namespace frost
inline constexpr std::array<OutputMaskAt, 3> kFrostActions{{{3650, {3649, 7}}, {3653, {3649, 6}}, {3656, {3649, 5}}}};

// Bytes 3659-3661: the three-way valve.
inline constexpr ImageBit kValveZoneFlag{3659, 7}; // zone 8 drives the valve, everywhere in the program
RecordView ValveRecord();
namespace valve {
inline constexpr BitField Curve{0, 0, 4}; // 1-7; bits 4-5 reserved
inline constexpr BitField Unseize{0, 6, 1};
inline constexpr BitField FlowLimit{1, 0, 8};   // 50-207 as the page sets it
inline constexpr std::size_t kUnseizeZones = 2; // bits 0-6: zones 1-7 forced at each unseizing; bit 7 reserved
inline constexpr unsigned kFirstCurve = 1;
inline constexpr unsigned kLastCurve = 7;
inline constexpr int kLowestLimit = 50;
inline constexpr int kHighestLimit = 207;
} // namespace valve

// Bytes 4253-4261: cooling and load shedding.
RecordView SheddingRecord();
namespace shedding {
inline constexpr BitField CoolingMinutes{0, 0, 6}; // 1-63; bits 6-7 kept as they are
inline constexpr BitField Calibre{1, 0, 7};        // amperes, 0 no shedding; bit 7 reserved
inline constexpr BitField WaterHeaters{2, 0, 4};   // bits 4-7 reserved
inline constexpr std::size_t kOutputs = 3;         // 48-bit ItemBitmap, bit n - 1 = output n
inline constexpr std::size_t kOutputsSize = 6;
} // namespace shedding

// ---- Texts of the energy page.

// "Non" for no shedding, else the amperes: "60 A".
platform::AnsiString CalibreText(unsigned amperes);
// "Non" for none, else the output's number as stored.
platform::AnsiString RelayOutputText(unsigned output);
// What the relay output does, for the information line: the output's number
// and name, or ": aucunne" for none.
platform::AnsiString RelayOutputInfo(unsigned output);
// The frost temperature of a stored byte: 98 gives "+0,0 °".
platform::AnsiString FrostTemperatureText(std::uint8_t stored);

// The regulation curve's picture: 160 x 110 pixels, the flow temperature
// from 90 degrees at y 10 down to 20 degrees at y 88, against the outdoor
// temperature from -30 to +20 degrees.
inline constexpr int kCurvePictureWidth = 160;
inline constexpr int kCurvePictureHeight = 110;
inline constexpr int kLimiterLineLeft = 10;
inline constexpr int kLimiterLineRight = 140;
// The picture's resource for a stored curve number; a number without a curve
// gets the bare axes.
platform::AnsiString CurvePictureName(unsigned curve);
inline constexpr const char* kCurveAxesPicture = "IMG_ENERGIE_COURBE_AXES";
// Height of the limiter's line in the picture: 207 at the top (y 10), 50 at
// y 88.
int LimiterLineY(int limit);

} // namespace core

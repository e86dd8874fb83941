#pragma once
// The declared electrical powers of the loads the controller runs: the
// heating and cooling output of each zone and each water heater. A
// PowerValue is 2 bytes, big-endian, 13 bits in units of 10 W: bits 0-4 of
// the first byte are its high part; bits 5-7 of that byte are not part of
// the value, never written by the editor and ignored by every reader. The
// statistics turn running hours into energy with them.

#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

enum class PowerLoad : std::uint8_t { Heating, Cooling, WaterHeater };

inline constexpr std::size_t kHeatingPowers = 14008;     // zone z at + 2(z - 1)
inline constexpr std::size_t kCoolingPowers = 14024;     // zone z at + 2(z - 1)
inline constexpr std::size_t kWaterHeaterPowers = 14040; // heater w at + 2(w - 1)
inline constexpr std::size_t kPowerValueSize = 2;
inline constexpr int kPowerZones = 8;
inline constexpr int kPowerWaterHeaters = 4;
inline constexpr unsigned kPowerValueStepW = 10;
inline constexpr unsigned kPowerEditorMax = 5000; // 50000 W, the top of the editor's bar

// How many loads of a kind carry a power.
constexpr int PowerLoadCount(PowerLoad load)
{
    return load == PowerLoad::WaterHeater ? kPowerWaterHeaters : kPowerZones;
}
// The image offset of the power of load i (1-based); i outside the kind's
// count throws std::out_of_range.
std::size_t PowerValueOffset(PowerLoad load, int i);

// The 13-bit value at p, in units of 10 W.
unsigned ReadPowerValue(const std::uint8_t* p);
// Stores v (cut to 13 bits) and keeps bits 5-7 of the first byte.
void WritePowerValue(std::uint8_t* p, unsigned v);

// The text of a power in units of 10 W: up to 10000 W in watts ("2500W",
// "0W"), above in kilowatts with two decimals ("12.50kW", "16.08kW"), from
// the whole number so that no digit is lost to rounding.
platform::AnsiString FormatPowerText(unsigned v);

} // namespace core

/*
 * Locates, reads, writes and formats the 13-bit declared powers. PowerValueOffset picks the table
 * by load kind, and the read and write helpers then work on the two bytes found there.
 */
#include "core/image/PowerValue.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {
constexpr unsigned kHighBits = 0x1F; // bits 0-4 of the first byte
constexpr unsigned kWattsShownWhole = 10000;
} // namespace

std::size_t PowerValueOffset(PowerLoad load, int i)
{
    if (i < 1 || i > PowerLoadCount(load))
        throw std::out_of_range("power of load " + std::to_string(i));
    const std::size_t first = load == PowerLoad::Heating   ? kHeatingPowers
                              : load == PowerLoad::Cooling ? kCoolingPowers
                                                           : kWaterHeaterPowers;
    return first + kPowerValueSize * static_cast<std::size_t>(i - 1);
}

unsigned ReadPowerValue(const std::uint8_t* p)
{
    // Bytes 0xE1 0x2C give 0x12C = 300, that is 3000 W; bits 5-7 of 0xE1 are masked off.
    return (p[0] & kHighBits) << 8 | p[1];
}

void WritePowerValue(std::uint8_t* p, unsigned v)
{
    p[0] = static_cast<std::uint8_t>((p[0] & ~kHighBits) | ((v >> 8) & kHighBits));
    p[1] = static_cast<std::uint8_t>(v & 0xFF);
}

platform::AnsiString FormatPowerText(unsigned v)
{
    const unsigned watts = v * kPowerValueStepW;
    if (watts <= kWattsShownWhole)
        return std::to_string(watts) + "W";
    // Example: 16080 W gives 16 and 80 / 10 = 8, which is written with a leading zero as
    // "16.08kW".
    const unsigned hundredths = (watts % 1000) / 10;
    return std::to_string(watts / 1000) + "." + (hundredths < 10 ? "0" : "") + std::to_string(hundredths) + "kW";
}

} // namespace core

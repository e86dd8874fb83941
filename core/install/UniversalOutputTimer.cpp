/*
 * Gives each universal output's timer byte and its seconds-or-minutes unit bit in the image, and
 * formats a timer value in its unit.
 */
#include "core/install/UniversalOutputTimer.h"

#include "core/image/Bits.h"
#include "core/image/ValueFormat.h"

#include <stdexcept>
#include <string>

namespace core {

namespace {

unsigned OutputIndex(int n)
{
    if (n < 1 || n > kUniversalOutputCount)
        throw std::out_of_range("universal output " + std::to_string(n));
    // Maps outputs 1-48 to indexes 0-47 into the timer bytes and the unit bitmap, and throws for
    // any other number.
    return static_cast<unsigned>(n - 1);
}

std::uint8_t* Units()
{
    return ImageField(ImageAt{kOutputTimerUnits}, kOutputTimerUnitsSize);
}

} // namespace

std::uint8_t& OutputTimer(int n)
{
    return *ImageField(ImageAt{kOutputTimers + OutputIndex(n)}, 1);
}

bool OutputTimerInMinutes(int n)
{
    return TestBit48(Units(), OutputIndex(n));
}

void SetOutputTimerInMinutes(int n, bool minutes)
{
    WriteBit48(Units(), OutputIndex(n) + 1, minutes);
}

platform::AnsiString FormatOutputTimer(unsigned v, bool minutes)
{
    // Only the low 16 bits reach the formatter.
    const auto value = static_cast<std::uint16_t>(v);
    return minutes ? FormatHourMinute(value) : FormatMinutesSeconds(value);
}

} // namespace core

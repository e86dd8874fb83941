/*
 * Turns a stored clock-calibration value into its signed seconds text.
 */
#include "core/install/ClockCalibration.h"

#include <string>

namespace core {

namespace {
constexpr unsigned kAddBit = 0x10;
constexpr unsigned kSeconds = 0x0F;
} // namespace

platform::AnsiString FormatClockCorrection(unsigned v)
{
    v &= kClockCorrection.Mask();
    // Bit 4 chooses adding. 20 gives "+ 4s" and 3 gives "- 12s".
    if (v & kAddBit)
        return "+ " + std::to_string(v & kSeconds) + "s";
    return "- " + std::to_string(kSeconds - (v & kSeconds)) + "s";
}

} // namespace core

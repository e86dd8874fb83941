#pragma once
// The universal outputs' own timers: one byte each (0 makes an ON for the
// timer permanent) and a 48-bit ItemBitmap of their units, bit n - 1 set
// when output n's timer counts minutes, clear for seconds.

#include "core/Bits.h"

#include <cstddef>

namespace core {

inline constexpr std::size_t kUniversalOutputTimers = 3531; // output n at + n - 1
inline constexpr std::size_t kUniversalOutputTimerUnits = 3579;

// Whether output n's (1-48) timer counts minutes.
inline bool TimerInMinutes(int n)
{
    return TestBit48(ImageAt{kUniversalOutputTimerUnits}, static_cast<unsigned>(n - 1));
}

} // namespace core

#pragma once
// The universal outputs' own timers: the duration every timed ON of the
// configuration refers to (a timed mask of a reaction, a loop, a group, a
// threshold or a scenario switches an output on for its own timer), each a
// value 0-255 counted in seconds or in minutes. A timer of 0 makes such an
// ON permanent until the reverse order.

#include "core/image/RecordView.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr int kUniversalOutputCount = 48;
inline constexpr std::size_t kOutputTimers = 3531; // output n at + (n - 1)
// 48-bit ItemBitmap: bit n - 1 set, output n's timer counts minutes; clear, seconds.
inline constexpr std::size_t kOutputTimerUnits = 3579;
inline constexpr std::size_t kOutputTimerUnitsSize = 6;
// Set: an 'Auto ON' from the supervisors (this program, the controller's web
// server, the phone applications, SNMP managers) starts the output's timer;
// clear: it is a permanent ON. The other bits of this option byte belong to
// other pages.
inline constexpr ImageBit kSupervisorTimedAction{6040, 5};

// Output n's (1-48) timer byte and unit; n outside 1-48 throws std::out_of_range.
std::uint8_t& OutputTimer(int n);
bool OutputTimerInMinutes(int n);
void SetOutputTimerInMinutes(int n, bool minutes);

// A timer value in its unit: minutes as hours and minutes ("1H30", "0H05",
// "4H15"), seconds as minutes and seconds (1'  30").
platform::AnsiString FormatOutputTimer(unsigned v, bool minutes);

} // namespace core

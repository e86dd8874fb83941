#pragma once
// Resets of the running-hour statistics and of the pulse counters: the copy
// in the image is zeroed at once, and the controller is told through the
// next general command.

namespace core {

enum class StatisticsKind { WaterHeater = 0, Heating = 1, Cooling = 2, Output = 3 };

// Item k (0-based: heaters 0-3, zones 0-7, outputs 0-47): its reset bit,
// its day and night counters zeroed, the general command posted. False,
// and nothing changed, for an item outside its kind.
bool ResetStatistics(StatisticsKind kind, int k);
// The pulse counter of technical input t + 1 (t 0-7).
bool ResetPulseCounter(int t);

} // namespace core

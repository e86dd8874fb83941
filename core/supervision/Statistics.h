#pragma once
// The statistics tab's panels: running hours of the heated and cooled
// zones, the water heaters and the universal outputs, by day and night
// tariff, shown in hours or, times each load's declared power, in kWh. The
// resets are StatisticsResets.h's.

#include "core/image/PowerValue.h"
#include "core/supervision/ControlView.h"
#include "core/supervision/StatusSource.h"

namespace core {

inline constexpr std::size_t kHeatingHoursDay = 14048;
inline constexpr std::size_t kCoolingHoursDay = 14064;
inline constexpr std::size_t kHeaterHoursDay = 14080;
inline constexpr std::size_t kOutputHoursDay = 14088;
inline constexpr std::size_t kNightHoursOffset = 136; // night counter after its day counter

// The first output of the four output rows shown: 1, 13, 25 or 37.
ControlViews ShowStatisticsCaptions(const StatusSource& s, int firstOutput);
ControlViews ShowOutputStatisticsCaptions(const StatusSource& s, int firstOutput);
// kwh: the energy view; the outputs have no declared power and are shown in
// hours whatever the view.
ControlViews ShowStatistics(const StatusSource& s, bool kwh, int firstOutput);
ControlViews ShowOutputStatistics(const StatusSource& s, int firstOutput);

} // namespace core

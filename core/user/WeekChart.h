#pragma once
// The week charts of the program pages: seven day columns of 135 pixels,
// a time of t minutes placed t x 135 / 1440 pixels into its day (rounded up
// when the remainder exceeds 720), and the bars of the heating chart, one
// strip per zone, computed from the image in the form's pixels.

#include "core/user/DayCycle.h"

#include <cstdint>
#include <vector>

namespace core {

inline constexpr int kChartDayWidth = 135;
inline constexpr int kMinutesPerDay = 1440;

// The column of day d (0 Monday .. 6 Sunday): [left, left + 135).
struct ChartGeometry {
    int left; // of Monday's column
    int top;  // of the first strip
    int rowStep;
    int barHeight;
    constexpr int DayLeft(int day) const { return left + kChartDayWidth * day; }
    constexpr int DayRight(int day) const { return DayLeft(day + 1); }
    constexpr int RowTop(int row) const { return top + rowStep * row; }
};
// Pixels from a day's left edge for a span of minutes.
int ChartSpan(int minutes);

struct ChartColour {
    std::uint8_t r, g, b;
    friend bool operator==(ChartColour, ChartColour) = default;
};
ChartColour SlotModeColour(DaySlotMode mode);

// One bar of the heating chart: right and bottom exclusive.
struct ChartBar {
    int row; // 1-based: the zone, output or group of the strip
    int day; // 0-6
    int left, top, right, bottom;
    ChartColour colour;
};

// The heating chart's geometry in the day-cycle page's pixels, inside the
// frame from (18, 408) to (1002, 558).
inline constexpr ChartGeometry kHeatingChart{56, 432, 16, 5};
struct ChartFrame {
    int left, top, right, bottom;
};
inline constexpr ChartFrame kHeatingChartFrame{18, 408, 1002, 558};

// Every bar of zones 1..zones, zone by zone and day by day, read from the
// zones' weekly programs and the day cycles as their pickers show them. A
// slot mode without colour (3) and a cycle nibble of 11-15 keep the colour
// of the bar drawn before; the walk starts in the absence colour.
std::vector<ChartBar> HeatingChartBars(int zones);

} // namespace core

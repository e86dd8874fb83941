#pragma once
// The week charts of the slot programs (core/user/SlotProgram.h), computed from
// the image in each page's pixels: the universal-output chart (a strip per
// output of one bank), the arming chart (a strip per group) and the band of
// one access-control user's validity, with the sentence that names the
// programs validating him.
//
// A slot on day d starts at the day's column plus the span of its start.
// Without an end (NoEndProcessing) it runs to the end of Sunday; an end
// equal to its start draws nothing; a later end stops the bar at most 2
// pixels short of the column's end; an earlier end carries the bar into
// the next day, and past Sunday a piece wraps to the start of Monday.

#include "core/user/WeekChart.h"
#include "platform/sys/Cp1252.h"

#include <vector>

namespace core {

inline constexpr ChartGeometry kOutputChart{48, 229, 16, 5};
inline constexpr ChartFrame kOutputChartFrame{14, 200, 994, 608};
inline constexpr int kOutputChartRows = 24;
inline constexpr ChartGeometry kArmingChart{48, 264, 16, 5};
inline constexpr ChartFrame kArmingChartFrame{14, 232, 994, 390};
inline constexpr int kArmingChartRows = 8;
inline constexpr ChartGeometry kValidityChart{40, 576, 0, 5};
inline constexpr ChartFrame kValidityChartFrame{40, 544, 986, 592};

inline constexpr ChartColour kChartWhite{255, 255, 255};
inline constexpr ChartColour kChartLime{0, 255, 0};
inline constexpr ChartColour kChartRed{255, 0, 0};

// The white strips a chart paints under its bars: one across the week for
// each of its rows; the validity band's seven day cells apart.
std::vector<ChartBar> ChartRowStrips(const ChartGeometry& g, int rows);
std::vector<ChartBar> ValidityDayCells();

// A bar's left and right (exclusive) edges.
struct ChartSpanX {
    int left, right;
    friend bool operator==(ChartSpanX, ChartSpanX) = default;
};
// The pieces a slot draws for day d (0 Monday) on a chart whose Monday
// column starts at chartLeft; start and end in minutes of the day.
std::vector<ChartSpanX> SlotSpans(int chartLeft, int day, int start, int end, bool noEnd);

// The order the output chart draws programs in: NoEndProcessing with the
// outputs ON, then NoEndProcessing with them OFF, then the others, each by
// number; later bars paint over earlier ones.
std::vector<int> OutputDrawingOrder();
// The colour of an output program's bars, given the colour of the one drawn
// before it (both twilight bits set keep it).
ChartColour OutputProgramColour(int p, ChartColour before);
// The bars of the programs in use on outputs of `upperBank`, program
// `shown` only (1-16) or all of them (0); row r = output r of the bank.
std::vector<ChartBar> OutputChartBars(bool upperBank, int shown);
// Green in the rows of the groups a program disarms, then red in those it
// arms; programs 1-16 in order.
std::vector<ChartBar> ArmingChartBars(int shown);

// When user u (1-96) is valid: the bars of the validity band and the
// programs that validate him, each once and by number.
struct UserValidity {
    bool superUser = false;
    std::vector<int> programs;
    std::vector<ChartBar> bars;
};
UserValidity UserValidityOf(int u);
// "Utilisateur u : name" and how he is valid.
platform::AnsiString UserValidityText(int u, const UserValidity& v);

} // namespace core

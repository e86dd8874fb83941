/*
 * Turns the slot programs stored in the image into chart rectangles in page pixels. SlotSpans
 * makes the horizontal pieces of one day's slot. ForEachSlotDay calls it for each weekday a
 * program selects, or for all seven. The output, arming and validity builders then add one bar per
 * piece in each row that the program's bitmask selects. Output programs are taken in
 * OutputDrawingOrder, and a program's colour may carry over from the one drawn before it.
 * UserValidityText turns the result of UserValidityOf into the sentence shown under the validity
 * band.
 */
#include "core/user/SlotCharts.h"

#include "core/image/Bits.h"
#include "core/user/SlotProgram.h"
#include "core/user/UserRecord.h"
#include "core/user/ZoneWeekProgram.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace core {

namespace {

// A bar reaches 3 pixels past its end, and a slot's end at most 133 pixels
// into its day.
constexpr int kSlotBarReach = 3;
// With the bar reach added, a same-day bar's right edge is at most column + kChartDayWidth + 1.
constexpr int kSlotLastEndPixel = kChartDayWidth - 2;
// Added to a chart's left, this gives the right end of Sunday.
constexpr int kSlotWeekWidth = kChartDayWidth * kWeekDays;

void AddSlotBars(std::vector<ChartBar>& bars, const ChartGeometry& g, int row, int day,
                 const std::vector<ChartSpanX>& spans, ChartColour colour)
{
    // RowTop counts rows from 0, while the charts number them from 1.
    const int top = g.RowTop(row - 1);
    for (const ChartSpanX& s : spans)
        bars.push_back({row, day, s.left, top, s.right, top + g.barHeight, colour});
}

// Each day of the program's slot, with the pieces it draws.
template <class F>
void ForEachSlotDay(const RecordView& program, int chartLeft, bool noEnd, bool everyDay, F&& f)
{
    // Read once per program, already held within picker range.
    const int start = SlotStart(program);
    const int end = SlotEnd(program);
    // Bit d of byte 0 is day d, with Monday at bit 0. everyDay ignores these bits.
    for (int d = 0; d < kWeekDays; ++d)
        if (everyDay || TestBit8(program.Bytes(), static_cast<unsigned>(d)))
            f(d, SlotSpans(chartLeft, d, start, end, noEnd));
}

} // namespace

std::vector<ChartBar> ChartRowStrips(const ChartGeometry& g, int rows)
{
    std::vector<ChartBar> strips;
    for (int r = 1; r <= rows; ++r) {
        const int top = g.RowTop(r - 1);
        // Each strip is recorded as day 0 and spans the whole week from the chart's left.
        strips.push_back({r, 0, g.left, top, g.left + kSlotWeekWidth, top + g.barHeight, kChartWhite});
    }
    return strips;
}

std::vector<ChartBar> ValidityDayCells()
{
    const ChartGeometry& g = kValidityChart;
    std::vector<ChartBar> cells;
    for (int d = 0; d < kWeekDays; ++d)
        cells.push_back({1, d, g.DayLeft(d) + 1, g.top, g.DayRight(d), g.top + g.barHeight, kChartWhite});
    return cells;
}

std::vector<ChartSpanX> SlotSpans(int chartLeft, int day, int start, int end, bool noEnd)
{
    const int column = chartLeft + kChartDayWidth * day;
    const int weekEnd = chartLeft + kSlotWeekWidth;
    const int x1 = column + ChartSpan(start);
    // Without an end, the day gives a single piece to the end of Sunday, whatever the day.
    if (noEnd)
        return {{x1, weekEnd}};
    if (end == start)
        return {};
    const int e = ChartSpan(end);
    if (end > start)
        return {{x1, column + std::min(e, kSlotLastEndPixel) + kSlotBarReach}};
    // An earlier end lies on the next day, so its pixel is counted from the next column.
    const int x2 = column + kChartDayWidth + e;
    const int lastEnd = weekEnd - kSlotBarReach;
    // The part past lastEnd wraps to Monday: x2 ten pixels past lastEnd gives a ten-pixel piece at
    // chartLeft, plus the piece from x1 to the end of the week.
    if (x2 > lastEnd)
        return {{chartLeft, chartLeft + x2 - lastEnd}, {x1, weekEnd}};
    return {{x1, x2 + kSlotBarReach}};
}

std::vector<int> OutputDrawingOrder()
{
    std::vector<int> order(kSlotPrograms);
    std::iota(order.begin(), order.end(), 1);
    const auto noEnd = [](int p) { return OutputProgram(p).Test(outputprogram::NoEndProcessing); };
    const auto off = [](int p) { return OutputProgram(p).Test(outputprogram::StateOff); };
    // Moves the NoEndProcessing programs to the front, keeping their number order.
    const auto others = std::stable_partition(order.begin(), order.end(), noEnd);
    // Within that front part only, programs with StateOff clear go first: programs 3 (no end, off)
    // and 5 (no end, on) order as 5, 3, then the rest.
    std::stable_partition(order.begin(), others, [&](int p) { return !off(p); });
    return order;
}

ChartColour OutputProgramColour(int p, ChartColour before)
{
    const RecordView r = OutputProgram(p);
    ChartColour c = before;
    // A stored 3 has both twilight bits set and matches no case, so the colour given stays.
    switch (r.Get(outputprogram::TwilightCondition)) {
    case 0: c = kChartLime; break;
    case 1: c = {0, 255, 255}; break;
    case 2: c = {0, 0, 255}; break;
    default: break;
    }
    // Checked after twilight, so a technical-input condition overrides the twilight colour. White
    // in turn overrides both.
    if (r.Get(outputprogram::TechnicalInputCondition) != 0)
        c = {128, 64, 0};
    if (r.Test(outputprogram::NoEndProcessing) && r.Test(outputprogram::StateOff))
        c = kChartWhite;
    return c;
}

std::vector<ChartBar> OutputChartBars(bool upperBank, int shown)
{
    std::vector<ChartBar> bars;
    // Carried across iterations and updated only for programs that pass the filter. A program
    // whose colour keeps `before` takes the previous drawn program's colour, or lime if it is
    // drawn first.
    ChartColour colour = kChartLime;
    for (int p : OutputDrawingOrder()) {
        const RecordView r = OutputProgram(p);
        if (!r.Test(slot::InUse) || r.Test(outputprogram::OutputBank) != upperBank || (shown != 0 && shown != p))
            continue;
        colour = OutputProgramColour(p, colour);
        const std::uint8_t* outputs = r.At(outputprogram::kOutputs);
        ForEachSlotDay(r, kOutputChart.left, r.Test(outputprogram::NoEndProcessing), false,
                       [&](int d, const std::vector<ChartSpanX>& spans) {
                           for (int row = 1; row <= kOutputChartRows; ++row)
                               if (TestBit24(outputs, static_cast<unsigned>(row - 1)))
                                   AddSlotBars(bars, kOutputChart, row, d, spans, colour);
                       });
    }
    return bars;
}

std::vector<ChartBar> ArmingChartBars(int shown)
{
    std::vector<ChartBar> bars;
    for (int p = 1; p <= kSlotPrograms; ++p) {
        const RecordView r = ArmingProgram(p);
        if (!r.Test(slot::InUse) || (shown != 0 && shown != p))
            continue;
        ForEachSlotDay(r, kArmingChart.left, r.Test(armingprogram::NoEndProcessing), false,
                       [&](int d, const std::vector<ChartSpanX>& spans) {
                           // Disarm bars are added before arm bars, so a group both disarmed and
                           // armed gets its red bars later in the list.
                           for (const auto& [field, colour] : {std::pair{armingprogram::GroupsToDisarm, kChartLime},
                                                               std::pair{armingprogram::GroupsToArm, kChartRed}})
                               for (int g = 1; g <= kArmingChartRows; ++g)
                                   if (r.Get(field) & (1u << (g - 1)))
                                       AddSlotBars(bars, kArmingChart, g, d, spans, colour);
                       });
    }
    return bars;
}

UserValidity UserValidityOf(int u)
{
    UserValidity v;
    v.superUser = IsSuperUser(u);
    const unsigned bank = static_cast<unsigned>(UserBank(u));
    // User 50 gives bank 1, bit 1.
    const unsigned bit = static_cast<unsigned>((u - 1) % kUsersPerBank);
    for (int p = 1; p <= kSlotPrograms; ++p) {
        const RecordView r = UserValidityProgram(p);
        if (!r.Test(slot::InUse) || r.Get(validityprogram::UserBank) != bank ||
            !TestBit48(r.At(validityprogram::kUsers), bit))
            continue;
        bool listed = false;
        // A super user's programs draw on all seven days. A program is listed only if some day
        // gave a piece, so one whose start equals its end is not listed.
        ForEachSlotDay(r, kValidityChart.left, false, v.superUser, [&](int d, const std::vector<ChartSpanX>& spans) {
            listed = listed || !spans.empty();
            AddSlotBars(v.bars, kValidityChart, 1, d, spans, kChartLime);
        });
        if (listed)
            v.programs.push_back(p);
    }
    // A super user also gets a lime bar across the whole week, recorded as day 0.
    if (v.superUser) {
        const int weekEnd = kValidityChart.left + kSlotWeekWidth;
        v.bars.push_back({1, 0, kValidityChart.left, kValidityChart.top, weekEnd,
                          kValidityChart.top + kValidityChart.barHeight, kChartLime});
    }
    return v;
}

platform::AnsiString UserValidityText(int u, const UserValidity& v)
{
    // Both fixed parts are built in UTF-8 and converted, and the already ANSI name goes between
    // them.
    std::string text = "Utilisateur " + std::to_string(u) + " : ";
    std::string tail;
    if (v.superUser)
        tail = " est toujours validé car il est défini en tant que SUPER-UTILISATEUR";
    else if (v.programs.empty())
        tail = " n'est validé par aucun programme.";
    else {
        tail = v.programs.size() == 1 ? " est validé par le programme : " : " est validé par les programmes : ";
        for (std::size_t i = 0; i < v.programs.size(); ++i)
            tail += std::to_string(v.programs[i]) + (i + 1 < v.programs.size() ? ", " : ".");
    }
    return platform::Utf8ToAnsi(text.c_str()) + AccessUserName(u) + platform::Utf8ToAnsi(tail.c_str());
}

} // namespace core

#pragma once
// The week chart of the program pages: a black frame and coloured bars,
// one strip per row and seven day columns. The bars come computed, in the
// page's own pixels, from the pure chart functions of core; the control
// only places and paints them, with a silver outline.
#include "core/WeekChart.h"
#include "platform/controls/GraphicControl.h"
#include "platform/rtti/Published.h"

#include <vector>

namespace util {

class TWeekChart : public platform::TGraphicControl {
    V_CLASS(TWeekChart, platform::TGraphicControl)
public:
    explicit TWeekChart(platform::TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TWeekChart>& p);

    // The bars in the page's pixels (the control's parent's client area);
    // the chart repaints.
    void SetBars(std::vector<core::ChartBar> bars);
    const std::vector<core::ChartBar>& Bars() const { return bars_; }

protected:
    void Paint() override;

private:
    std::vector<core::ChartBar> bars_;
};

platform::TColor ChartColor(core::ChartColour c);

} // namespace util

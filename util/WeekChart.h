#pragma once
// The week chart of the program pages: a black frame and coloured bars,
// one strip per row and seven day columns. The bars come computed, in the
// page's own pixels, from the pure chart functions of core; the control
// only places and paints them, with a silver outline, over white strips
// and under the day separators when the page gives them.
#include "core/user/WeekChart.h"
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
    // The strips painted white under the bars, in the page's pixels.
    void SetStrips(std::vector<core::ChartBar> strips);
    // Lines between the seven day columns, Monday's column from mondayLeft.
    void SetDaySeparators(int mondayLeft);
    // Bars filled without the silver outline.
    void SetOutlined(bool on) { outlined_ = on; }

protected:
    void Paint() override;

private:
    std::vector<core::ChartBar> bars_;
    std::vector<core::ChartBar> strips_;
    int separatorsFrom_ = 0; // none while 0
    bool outlined_ = true;
};

platform::TColor ChartColor(core::ChartColour c);

} // namespace util

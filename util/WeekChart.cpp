#include "util/WeekChart.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"

namespace util {

using namespace platform;

TColor ChartColor(core::ChartColour c)
{
    return TColor(c.r | c.g << 8 | c.b << 16);
}

TWeekChart::TWeekChart(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TWeekChart::DefinePublished(TPublisher<TWeekChart>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Visible", "Tag", "OnMouseMove"});
}

void TWeekChart::SetBars(std::vector<core::ChartBar> bars)
{
    bars_ = std::move(bars);
    Invalidate();
}

void TWeekChart::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clBlack);
    c->FrameRect({0, 0, Width(), Height()});
    c->Pen()->SetColor(clSilver);
    for (const core::ChartBar& b : bars_) {
        c->Brush()->SetColor(ChartColor(b.colour));
        c->Rectangle(b.left - Left(), b.top - Top(), b.right - Left(), b.bottom - Top());
    }
}

} // namespace util

#include "util/WeekChart.h"

#include "core/user/ZoneWeekProgram.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"

namespace util {

using namespace platform;

// Packs the components one byte apart with red lowest, so r 0x12, g 0x34, b 0x56 give the colour
// value 0x563412.
TColor ChartColor(core::ChartColour c)
{
    // Each setter replaces its data and calls Invalidate, so the next Paint draws the new state;
    // Paint draws frame, strips, bars, then separators, each layer over the last.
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

void TWeekChart::SetStrips(std::vector<core::ChartBar> strips)
{
    strips_ = std::move(strips);
    Invalidate();
}

void TWeekChart::SetDaySeparators(int mondayLeft)
{
    separatorsFrom_ = mondayLeft;
    Invalidate();
}

void TWeekChart::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clBlack);
    // FrameRect draws its border with the brush colour, which is why the brush is set black first.
    c->FrameRect({0, 0, Width(), Height()});
    c->Brush()->SetColor(clWhite);
    for (const core::ChartBar& s : strips_)
        c->FillRect({s.left - Left(), s.top - Top(), s.right - Left(), s.bottom - Top()});
    c->Pen()->SetColor(clSilver);
    for (const core::ChartBar& b : bars_) {
        c->Brush()->SetColor(ChartColor(b.colour));
        const TRect r{b.left - Left(), b.top - Top(), b.right - Left(), b.bottom - Top()};
        // Rectangle fills with the brush and outlines with the silver pen; FillRect draws no
        // outline.
        if (outlined_)
            c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        else
            c->FillRect(r);
    }
    // Zero is the value that means no separators, so passing 0 to SetDaySeparators turns them off.
    if (separatorsFrom_ == 0)
        return;
    c->Pen()->SetColor(clGray);
    for (int d = 1; d < core::kWeekDays; ++d) {
        // For d from 1 to kWeekDays - 1, a line goes at the start of day d's column, so no line is
        // drawn before the first column or after the last.
        const int x = separatorsFrom_ + core::kChartDayWidth * d - Left();
        c->MoveTo(x, 1);
        c->LineTo(x, Height() - 1);
    }
}

} // namespace util

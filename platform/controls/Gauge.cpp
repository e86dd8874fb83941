/*
 * Every property setter stores its value and repaints only on a change. The limit setters keep
 * MinValue, MaxValue and Progress in order, except while loading, when Loaded repairs them once.
 * Paint draws the chosen kind from the fraction done and hands the filled bar rectangle to
 * PaintText, which writes the percentage in two colours.
 */
#include "platform/controls/Gauge.h"

#include "platform/controls/ControlProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void DefineGaugeTypes()
{
    static bool done = false;
    // Registration runs once, with the standard control types named first.
    if (done)
        return;
    done = true;
    DefineStdControlTypes();
    DefineEnum<TGaugeKind>("TGaugeKind", {"gkText", "gkHorizontalBar", "gkVerticalBar", "gkPie", "gkNeedle"});
}

TGauge::TGauge(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // csFramed and csOpaque are added to the inherited style rather than replacing it.
    controlStyle_ = controlStyle_ + TControlStyle{csFramed, csOpaque};
    SetBounds(0, 0, 100, 100);
}

void TGauge::Changed()
{
    Invalidate();
}

void TGauge::SetKind(TGaugeKind v)
{
    if (kind_ == v)
        return;
    kind_ = v;
    Changed();
}

void TGauge::SetBorderStyle(TBorderStyle v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    Changed();
}

void TGauge::SetForeColor(TColor v)
{
    if (foreColor_ == v)
        return;
    foreColor_ = v;
    Changed();
}

void TGauge::SetBackColor(TColor v)
{
    if (backColor_ == v)
        return;
    backColor_ = v;
    Changed();
}

void TGauge::SetShowText(bool v)
{
    if (showText_ == v)
        return;
    showText_ = v;
    Changed();
}

void TGauge::SetMinValue(int v)
{
    if (v == minValue_)
        return;
    minValue_ = v;
    // While loading the limits arrive one by one: keep what is read.
    if (!IsLoading()) {
        // For example, MinValue 150 with MaxValue 100 makes both 150 and pulls Progress up to 150.
        maxValue_ = std::max(maxValue_, minValue_);
        progress_ = std::clamp(progress_, minValue_, maxValue_);
    }
    Changed();
}

void TGauge::SetMaxValue(int v)
{
    if (v == maxValue_)
        return;
    maxValue_ = v;
    if (!IsLoading()) {
        minValue_ = std::min(minValue_, maxValue_);
        progress_ = std::clamp(progress_, minValue_, maxValue_);
    }
    Changed();
}

void TGauge::SetProgress(int v)
{
    if (!IsLoading())
        v = std::clamp(v, minValue_, std::max(minValue_, maxValue_));
    if (v == progress_)
        return;
    progress_ = v;
    Changed();
}

void TGauge::Loaded()
{
    TGraphicControl::Loaded();
    // The limits and the progress were read as they came.
    maxValue_ = std::max(maxValue_, minValue_);
    progress_ = std::clamp(progress_, minValue_, maxValue_);
}

int TGauge::PercentDone() const
{
    // The difference is taken in 64 bits so extreme limits cannot overflow. The result is
    // truncated: limits 0 and 3 with Progress 2 give 66.
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    if (range <= 0)
        return 0;
    return static_cast<int>((static_cast<long long>(progress_) - minValue_) * 100 / range);
}

void TGauge::PaintText(TCanvas* c, const TRect& r, const TRect& filled)
{
    AnsiString text = std::to_string(PercentDone()) + "%";
    c->SetFont(Font());
    TSize size = c->TextExtent(text);
    // Both text passes below use this same origin, so they line up exactly.
    int x = r.Left + (r.Width() - size.cx) / 2;
    int y = r.Top + (r.Height() - size.cy) / 2;
    c->Brush()->SetStyle(bsClear);
    // The text shows on both parts: in the font's colour over the empty
    // part, in the background colour over the filled one.
    c->TextRect(r, x, y, text);
    TRect over;
    // Only the part of the text over the bar is drawn again, in the background colour.
    if (IntersectRect(over, filled, r)) {
        c->Font()->SetColor(backColor_);
        c->TextRect(over, x, y, text);
    }
}

void TGauge::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    if (borderStyle_ == bsSingle) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBlack);
        c->FrameRect(r);
        // The single border takes one pixel off each side before the gauge itself is drawn.
        InflateRect(r, -1, -1);
    }
    if (IsRectEmpty(r))
        return;
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    // The fraction done lies in 0..1 while Progress is within the limits, and is 0 for an empty
    // range.
    const double done = range > 0 ? static_cast<double>(progress_ - static_cast<long long>(minValue_)) / range : 0.0;
    c->Brush()->SetStyle(bsSolid);
    // Pie and needle shapes are painted in BackColor over the control's Color, while bars and text
    // use BackColor as the whole background.
    c->Brush()->SetColor(kind_ == gkPie || kind_ == gkNeedle ? Color() : backColor_);
    c->FillRect(r);
    TRect filled = Rect(0, 0, 0, 0);
    switch (kind_) {
    case gkText: break;
    // The bar length is truncated: 98 pixels at 0.5 done fill 49.
    case gkHorizontalBar: filled = Rect(r.Left, r.Top, r.Left + static_cast<int>(r.Width() * done), r.Bottom); break;
    case gkVerticalBar: filled = Rect(r.Left, r.Bottom - static_cast<int>(r.Height() * done), r.Right, r.Bottom); break;
    case gkPie: {
        // Filled clockwise from twelve o'clock.
        c->Pen()->SetColor(clBlack);
        c->Brush()->SetColor(backColor_);
        c->Ellipse(r);
        c->Brush()->SetColor(foreColor_);
        // A complete gauge is filled as a whole ellipse.
        if (done >= 1.0) {
            c->Ellipse(r);
        } else if (done > 0.0) {
            // This is the slice edge's angle, counterclockwise from three o'clock. At 0.25 done it
            // is 0 and points right, so the slice covers the top-right quarter.
            const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * done;
            const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
            const int xs = cx + static_cast<int>(std::lround(r.Width() * std::cos(a)));
            const int ys = cy - static_cast<int>(std::lround(r.Height() * std::sin(a)));
            // The pie runs counterclockwise from the done angle back to twelve o'clock, which is
            // the clockwise share measured from twelve.
            c->Pie(r.Left, r.Top, r.Right, r.Bottom, xs, ys, cx, r.Top);
        }
        break;
    }
    case gkNeedle: {
        // A half dial with the needle sweeping from left to right.
        c->Pen()->SetColor(clBlack);
        c->Brush()->SetColor(backColor_);
        // The dial's rectangle is about twice r's height, so the upper half of its ellipse fills r
        // and its centre sits on r's bottom row.
        TRect dial = Rect(r.Left, r.Top, r.Right, r.Bottom + r.Height() - 1);
        c->Pie(dial.Left, dial.Top, dial.Right, dial.Bottom, dial.Right, r.Bottom - 1, dial.Left, r.Bottom - 1);
        // At 0 done the needle points left, at 0.5 straight up and at 1 right.
        const double a = std::numbers::pi * (1.0 - done);
        const int cx = (r.Left + r.Right) / 2, cy = r.Bottom - 1;
        c->Pen()->SetColor(foreColor_);
        c->MoveTo(cx, cy);
        c->LineTo(cx + static_cast<int>(std::lround((r.Width() / 2 - 1) * std::cos(a))),
                  cy - static_cast<int>(std::lround((r.Height() - 1) * std::sin(a))));
        break;
    }
    }
    // Only the bars set filled. The pie and needle leave it empty, so PaintText then draws in one
    // colour.
    if (!IsRectEmpty(filled)) {
        c->Brush()->SetColor(foreColor_);
        c->FillRect(filled);
    }
    if (showText_)
        PaintText(c, r, filled);
}

void TGauge::DefinePublished(TPublisher<TGauge>& p)
{
    // TGaugeKind must be named before the Kind property is published.
    DefineGaugeTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors"});
    // The published defaults match the member initializers.
    p.Color("BackColor", &TGauge::BackColor, &TGauge::SetBackColor, clWhite);
    p.Enum("BorderStyle", &TGauge::BorderStyle, &TGauge::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Color", "Constraints", "Enabled"});
    p.Color("ForeColor", &TGauge::ForeColor, &TGauge::SetForeColor, clBlack);
    PublishInherited(p, {"Font"});
    p.Enum("Kind", &TGauge::Kind, &TGauge::SetKind, gkHorizontalBar);
    p.Int("MinValue", &TGauge::MinValue, &TGauge::SetMinValue, 0);
    p.Int("MaxValue", &TGauge::MaxValue, &TGauge::SetMaxValue, 100);
    PublishInherited(p, {"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Int("Progress", &TGauge::Progress, &TGauge::SetProgress, 0);
    PublishInherited(p, {"ShowHint"});
    p.Bool("ShowText", &TGauge::ShowText, &TGauge::SetShowText, true);
    PublishInherited(p, {"Visible", "Hint", "Cursor", "DragCursor", "DragKind", "DragMode", "Tag", "OnClick",
                         "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                         "OnMouseUp", "OnStartDrag"});
}

} // namespace platform

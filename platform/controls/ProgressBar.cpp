/*
 * Keeps a progress bar's Min, Max and Position and paints the filled share as one rectangle or as
 * spaced blocks. Outside loading, each setter clamps Position into [Min, max(Min, Max)] and then
 * invalidates. While loading, values arrive one by one, so clamping is left out. StepIt and StepBy
 * add a step, wrap once past Max, and go through SetPosition's clamp. Paint turns Position into
 * pixels with 64-bit arithmetic.
 */
#include "platform/controls/ProgressBar.h"

#include "platform/controls/ControlProperties.h"

#include <algorithm>

namespace platform {

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    // Unlike the panel it neither accepts child controls nor shows a caption.
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csOpaque};
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // Adds a static edge around the bar. Paint also leaves a one-pixel face-coloured margin inside
    // it.
    Params.ExStyle |= WS_EX_STATICEDGE;
}

void TProgressBar::SetMin(int v)
{
    if (v == min_)
        return;
    min_ = v;
    if (!IsLoading())
        position_ = std::clamp(position_, min_, std::max(min_, max_));
    Invalidate();
}

void TProgressBar::SetMax(int v)
{
    if (v == max_)
        return;
    max_ = v;
    if (!IsLoading())
        position_ = std::clamp(position_, min_, std::max(min_, max_));
    Invalidate();
}

void TProgressBar::SetPosition(int v)
{
    // The same clamp as SetMin and SetMax. During loading, a Position read before its Min or Max
    // is kept as read.
    if (!IsLoading())
        v = std::clamp(v, min_, std::max(min_, max_));
    SetLook(position_, v);
}

void TProgressBar::SetSmooth(bool v)
{
    SetLook(smooth_, v);
}

void TProgressBar::SetOrientation(TProgressBarOrientation v)
{
    if (v == orientation_)
        return;
    orientation_ = v;
    // Swaps width and height, so the 150 by 16 default becomes 16 by 150 when vertical. While
    // loading, the stored bounds are kept as they are.
    if (!IsLoading())
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TProgressBar::StepBy(int Delta)
{
    int p = position_ + Delta;
    // Wraps only once. Example: range 0 to 100, position 95, delta 10 gives 105, then 5. A delta
    // of 250 gives 345, then 245, which SetPosition clamps to 100. Negative deltas are not wrapped
    // and clamp to Min.
    if (p > max_)
        p = min_ + (p - max_);
    SetPosition(p);
}

void TProgressBar::StepIt()
{
    StepBy(step_);
}

void TProgressBar::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    InflateRect(r, -1, -1);
    int range = max_ - min_;
    // An empty or inverted range draws only the face. This also avoids dividing by zero below.
    if (range <= 0 || IsRectEmpty(r))
        return;
    bool horz = orientation_ == pbHorizontal;
    int length = horz ? r.Width() : r.Height();
    // The 64-bit product cannot overflow for large ranges. Example: length 148 and Position 25 in
    // 0 to 100 gives 148 * 25 / 100 = 37 pixels.
    int filled = static_cast<int>(static_cast<long long>(length) * (position_ - min_) / range);
    c->Brush()->SetColor(barColor_ == clDefault ? clHighlight : barColor_);
    if (smooth_) {
        c->FillRect(horz ? Rect(r.Left, r.Top, r.Left + filled, r.Bottom)
                         : Rect(r.Left, r.Bottom - filled, r.Right, r.Bottom));
        return;
    }
    // Blocks two thirds as long as the bar is thick, two pixels apart; the
    // last one shows only when reached.
    int block = std::max((horz ? r.Height() : r.Width()) * 2 / 3, 2);
    for (int at = 0; at < filled && at < length; at += block + 2) {
        // end is capped at length so the last block stays inside the bar.
        int end = std::min(at + block, length);
        if (horz)
            c->FillRect(Rect(r.Left + at, r.Top, r.Left + end, r.Bottom));
        else
            c->FillRect(Rect(r.Left, r.Bottom - end, r.Right, r.Bottom - at));
    }
}

void TProgressBar::DefinePublished(TPublisher<TProgressBar>& p)
{
    // Registers the orientation names before the Orientation property uses them.
    DefineEnum<TProgressBarOrientation>("TProgressBarOrientation", {"pbHorizontal", "pbVertical"});
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors"});
    p.Color("BarColor", &TProgressBar::BarColor, &TProgressBar::SetBarColor, clDefault);
    p.Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0);
    PublishInherited(
        p, {"Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Hint", "Cursor", "HelpContext", "Tag"});
    p.Int("Min", &TProgressBar::Min, &TProgressBar::SetMin, 0);
    p.Int("Max", &TProgressBar::Max, &TProgressBar::SetMax, 100);
    p.Enum("Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation, pbHorizontal);
    PublishInherited(p, {"ParentShowHint", "PopupMenu"});
    p.Int("Position", &TProgressBar::Position, &TProgressBar::SetPosition, 0);
    p.Bool("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth, false);
    p.Int("Step", &TProgressBar::Step, &TProgressBar::SetStep, 10);
    PublishInherited(p, {"ShowHint", "TabOrder", "TabStop", "Visible", "OnContextPopup", "OnDragDrop", "OnDragOver",
                         "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                         "OnStartDock", "OnStartDrag"});
}

} // namespace platform

#pragma once
// TGauge: a window-less meter that shows Progress between MinValue and
// MaxValue as a bar (across or upward), a pie, a needle or only as text,
// in ForeColor over BackColor, with the percentage done written in the
// middle when ShowText is set. It raises no events of its own.

#include "platform/controls/GraphicControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtti/Published.h"

namespace platform {

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

class TGauge : public TGraphicControl {
    V_CLASS(TGauge, TGraphicControl)
public:
    explicit TGauge(TComponent* AOwner);
    static void DefinePublished(TPublisher<TGauge>& p);

    TGaugeKind Kind() const { return kind_; }
    void SetKind(TGaugeKind v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor v);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor v);
    bool ShowText() const { return showText_; }
    void SetShowText(bool v);
    // The limits keep MinValue <= MaxValue: a minimum above the maximum
    // raises the maximum to it, a maximum below the minimum lowers the
    // minimum. Progress stays within them.
    int MinValue() const { return minValue_; }
    void SetMinValue(int v);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v);
    int Progress() const { return progress_; }
    void SetProgress(int v);
    void AddProgress(int Value) { SetProgress(progress_ + Value); }
    // Whole percent of the way from MinValue to MaxValue (0 when they are
    // equal).
    int PercentDone() const;
    void Loaded() override;

protected:
    void Paint() override;

private:
    void Changed();
    void PaintText(TCanvas* c, const TRect& r, const TRect& filled);

    TGaugeKind kind_ = gkHorizontalBar;
    TBorderStyle borderStyle_ = bsSingle;
    TColor foreColor_ = clBlack;
    TColor backColor_ = clWhite;
    bool showText_ = true;
    int minValue_ = 0, maxValue_ = 100, progress_ = 0;
};

// Names TGaugeKind for the streaming.
void DefineGaugeTypes();

} // namespace platform

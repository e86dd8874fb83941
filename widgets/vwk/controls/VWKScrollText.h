#pragma once
// The scrolling text: a window-less control that moves a list of lines
// through its area on a timer, upward or downward like film credits (each
// line on its own row) or sideways like a ticker (all lines on one row).
// "<b>" and "</b>" in a line switch bold on and off. Each frame is composed
// off-screen over a plain, transparent or effect-processed background.

#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKTimer.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/controls/VWKGraphicControl.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/support/VwkclassTypes.h"

#include <memory>
#include <utility>
#include <vector>

namespace widgets {

enum class TVWKScrollDirection : std::uint8_t { sdBottomToTop, sdLeftToRight, sdRightToLeft, sdTopToBottom };
using enum TVWKScrollDirection;
enum class TVWKScrollStyle : std::uint8_t { ssLoop, ssLoopReverse, ssOnce };
using enum TVWKScrollStyle;
enum class TVWKScrollMode : std::uint8_t { smMarquee, smTicker };
using enum TVWKScrollMode;

// The pieces of a line between its bold markers, each with its boldness;
// Bold carries the state in from the line before and out to the next.
std::vector<std::pair<AnsiString, bool>> VWKScrollTextPieces(const AnsiString& Line, bool& Bold);

class TVWKScrollText : public TVWKGraphicControl {
    V_CLASS(TVWKScrollText, TVWKGraphicControl)
public:
    explicit TVWKScrollText(TComponent* AOwner);
    ~TVWKScrollText() override;
    static void DefinePublished(platform::TPublisher<TVWKScrollText>& p);

    platform::TStrings* Lines() const { return lines_.get(); }
    void SetLines(platform::TStrings* Value) { lines_->Assign(Value); }
    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    void SetFont3D(TVWK3DCaption* Value) { font3D_->Assign(Value); }
    platform::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(platform::TAlignment Value);
    TVWKScrollDirection Direction() const { return direction_; }
    void SetDirection(TVWKScrollDirection Value);
    TVWKTimerInterval Interval() const { return interval_; }
    void SetInterval(TVWKTimerInterval Value);
    int Steps() const { return steps_; }
    // 0 or less is ignored.
    void SetSteps(int Value);
    TVWKScrollStyle ScrollStyle() const { return scrollStyle_; }
    void SetScrollStyle(TVWKScrollStyle Value);
    TVWKScrollMode ScrollMode() const { return scrollMode_; }
    void SetScrollMode(TVWKScrollMode Value);
    TVWKTimerMode TimerMode() const { return timerMode_; }
    void SetTimerMode(TVWKTimerMode Value);
    TThreadPriority ThreadPriority() const { return priority_; }
    void SetThreadPriority(TThreadPriority Value) { priority_ = Value; }
    // Index 0 MakeVisible, 1 Scroll, 2 Transparent.
    bool GetBool(int Index) const;
    void SetBool(int Index, bool Value);

    // Starts at the first step.
    void Execute() { ExecuteEnh(0); }
    void ExecuteEnh(int Start);
    void Stop();
    // Runs the other way from where it is.
    void Reverse();
    // Every line and a blank after each.
    AnsiString GetAsTickerText() const;

    int Step() const { return step_; }
    int LineHeight() const { return lineHeight_; }
    int TotalHeight() const { return totalHeight_; }
    int WidestWidth() const { return widest_; }
    // Where the text starts in the inner area at a step.
    platform::TPoint TextOrigin(int Step) const;
    TVWKTimer* NormalTimer() const { return timer_.get(); }
    TVWKHiTimer* HiTimer() const { return hiTimer_; }

    platform::TNotifyEvent OnStart;
    platform::TNotifyEvent OnScroll;
    platform::TNotifyEvent OnStop;

    void Invalidate() override;
    bool GetEmpty() override { return lines_->Count() == 0; }
    void GetChange(TObject* Sender) override;
    void BackUpdate() override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void BoundsChange(TVWKBoundsChangeStates State) override;

private:
    void CalculateDimensions();
    void PaintImage();
    void TimerTick(TObject* Sender);
    void ActivateTimer();
    void FreeTimer();
    void EnableTimer(bool On);
    void DrawRow(platform::TCanvas* Canvas, const AnsiString& Text, const platform::TRect& Row, bool Align, bool& Bold);

    std::unique_ptr<platform::TStringList> lines_;
    std::unique_ptr<TVWK3DCaption> font3D_;
    platform::TAlignment alignment_ = platform::taCenter;
    TVWKScrollDirection direction_ = sdBottomToTop;
    TVWKTimerInterval interval_ = 100;
    int steps_ = 100;
    TVWKScrollStyle scrollStyle_ = ssLoop;
    TVWKScrollMode scrollMode_ = smMarquee;
    TVWKTimerMode timerMode_ = tmNormal;
    TThreadPriority priority_ = tpNormal;
    bool makeVisible_ = true;
    bool scroll_ = false;
    bool transparent_ = false;
    int step_ = 0;
    std::unique_ptr<TVWKTimer> timer_;
    TVWKHiTimer* hiTimer_ = nullptr; // a component the control owns
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int lineHeight_ = 0;
    int totalHeight_ = 0;
    int widest_ = 0;
    std::unique_ptr<platform::TBitmap> background_;
    bool refreshBackground_ = true;
    bool painting_ = false;
};

} // namespace widgets

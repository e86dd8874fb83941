#pragma once
// TProgressBar: a bar of blocks (or a smooth bar) filled in proportion to
// Position between Min and Max, in BarColor (clDefault: the highlight
// colour). It raises no events of its own.

#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"

namespace platform {

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TCustomControl {
    V_CLASS(TProgressBar, TCustomControl)
public:
    explicit TProgressBar(TComponent* AOwner);
    static void DefinePublished(TPublisher<TProgressBar>& p);

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v);
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor v) { SetLook(barColor_, v); }
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation v);
    // Moves by Step (by Delta), wrapping to Min past Max as the bar does.
    void StepIt();
    void StepBy(int Delta);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    bool smooth_ = false;
    TColor barColor_ = clDefault;
    TProgressBarOrientation orientation_ = pbHorizontal;
};

} // namespace platform

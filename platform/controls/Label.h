#pragma once
// TLabel: a window-less caption. It sizes itself to its text while AutoSize
// holds, draws it with the alignment and layout asked for, underlines the
// accelerator and gives the focus to FocusControl when the accelerator is
// typed.

#include "platform/controls/GraphicControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtti/Published.h"

namespace platform {

class TCustomLabel : public TGraphicControl {
    V_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    bool Transparent() const { return !controlStyle_.Contains(csOpaque); }
    void SetTransparent(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* v);

    void Dispatch(TMessage& Message) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void Paint() override;
    void AdjustSize() override { AdjustBounds(); }
    // Fits the bounds to the text (AutoSize), keeping the side the
    // alignment holds.
    void AdjustBounds();
    unsigned TextFormat() const;

private:
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool showAccelChar_ = true;
    bool wordWrap_ = false;
    TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
    V_CLASS(TLabel, TCustomLabel)
public:
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
    static void DefinePublished(TPublisher<TLabel>& p);
};

} // namespace platform

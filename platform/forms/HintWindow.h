#pragma once
// The application's hint window: a small top-level popup in the info colours
// that shows the short part of a control's Hint (the text before "|") below
// the mouse. The application decides when it shows and hides (HintPause,
// HintShortPause, HintHidePause).

#include "platform/controls/CustomControl.h"
#include "platform/gdi/Region.h"
#include "platform/host/HostWindow.h"
#include "platform/host/PopupHost.h"

namespace platform {

class THintWindow : public TCustomControl {
    V_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* AOwner);
    ~THintWindow() override;

    // Shows the text with its top-left at a screen point.
    void ActivateHint(TPoint ScreenPos, const AnsiString& Text);
    // Shows the text in a rectangle of the screen (CalcHintRect's, moved).
    virtual void ActivateHint(TRect Rect, const AnsiString& Text);
    // Hides the window.
    virtual void ReleaseHandle();
    bool Showing() const;
    // The size the text needs.
    virtual TRect CalcHintRect(const AnsiString& Text);
    THostWindow* Host() const { return popup_.Host(); }
    // Shows the window and puts it at its bounds, top-most and without
    // taking the focus.
    void ShowPopup() { popup_.Show(); }
    // The window's shape, in its own coordinates; outside it the desktop
    // shows. Empty: the whole rectangle.
    void SetShape(const TRegion& Shape) { popup_.SetMask(Shape.Q()); }
    TRegion Shape() const { return TRegion(popup_.Mask()); }

protected:
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;

private:
    TPopupHost popup_{this};
};

// The part of a hint shown in the hint window ("short|long": "short").
AnsiString GetShortHint(const AnsiString& Hint);
AnsiString GetLongHint(const AnsiString& Hint);

} // namespace platform

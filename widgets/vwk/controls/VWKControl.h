#pragma once
// Root of the library's window-less controls: mouse enter and exit events,
// the bounds-change notification, the visual-style switch, an update
// counter that turns a batch of changes into one repaint, and the default
// answers by which a control without a window obtains the picture under it.

#include "platform/controls/ControlProperties.h"
#include "platform/controls/GraphicControl.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/base/intfVWKThemes.h"

namespace widgets {

using TVWKBoundsChangeEvent = platform::TEvent<TObject*, TVWKBoundsChangeStates>;

class TVWKControl : public platform::TGraphicControl, public IVWKThemes, public IVWKBackground {
    V_CLASS(TVWKControl, platform::TGraphicControl)
public:
    explicit TVWKControl(TComponent* AOwner);
    ~TVWKControl() override;

    TVWKAboutVar About;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    TVWKBoundsChangeEvent OnBoundsChange;

    // IVWKThemes. Descendants that draw with the visual style set CtlXP in
    // their constructors.
    bool GetCtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    bool ControlSupportsXP() override { return false; }
    bool CtlXP() const { return ctlXP_; }
    // ControlSupportsXP, the application's visual-style switch and CtlXP.
    bool UseXP();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    void BeginUpdate() { ++updateCount_; }
    // No lower bound: an unbalanced EndUpdate leaves the counter negative.
    void EndUpdate(bool Notify);
    bool IsUpdating() const { return updateCount_ > 0; }

    // The handler every owned settings object reports to: repaints unless
    // updating, loading, reading or being destroyed.
    virtual void GetChange(TObject* Sender);
    // True while the control has nothing of its own to show.
    virtual bool GetEmpty() { return true; }

    // IVWKBackground: the parent chain's background; a window-less control
    // has no children to share it with.
    platform::TBitmap* BackBitmap() override;
    bool BackBitmapCheck() override;
    // Copies the matching part of the background bitmap into Dest; true
    // also when there is none.
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;
    bool isTransparentSet() override { return false; }
    platform::TPoint BackMapPoint(const platform::TPoint& P) override;
    HPALETTE BackBitmapPalette() override { return nullptr; }
    void BackUpdate() override {}
    platform::TControl* BackControl(int) override { return nullptr; }
    int BackControlCount() override { return 0; }

    void Dispatch(platform::TMessage& Message) override;

protected:
    // Repaints a control that can draw the visual style.
    virtual void DoThemeChanged();
    virtual void BoundsChange(TVWKBoundsChangeStates State);
    // Raise OnMouseEnter / OnMouseExit while enabled.
    virtual void MouseEnter();
    virtual void MouseExit();

    // Whether the control is loading, reading or being destroyed.
    bool InLoadingState() const;
    bool IsDesigning() const { return ComponentState().Contains(platform::csDesigning); }
    // The design-time outline of the control's bounds.
    void DrawDashedFrame();
    // The client rectangle in the control's colour.
    void FillControl();
    // Paints on the parent's window now, with no erase, and gives the
    // window context back.
    void PaintDirect();
    // csOpaque on or off: an opaque control covers its whole rectangle, so
    // its parent paints nothing under it.
    void SetOpaque(bool Opaque);

private:
    bool ctlXP_ = false;
    int updateCount_ = 0;
};

// Publishes the properties the library's control roots implement, under
// their names and defaults, in the order given: "About", "CtlXP" (default
// True: only the classes that draw the visual style publish it),
// "OnMouseEnter", "OnMouseExit".
void PublishControlRoot(platform::TPublisher<TVWKControl>& p, std::initializer_list<const char*> names);
template <class T>
void PublishControlRoot(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKControl> root = p.template Base<TVWKControl>();
    PublishControlRoot(root, names);
}

} // namespace widgets

#pragma once
// The library's scrolling container: the platform's scroll box framed by a
// library bevel in the non-client area (or, in the bevel's bmWindows mode,
// by the window's own sunken client edge or plain border), transparent
// over the background of its parent chain and repainted then only every
// Delta-th scroll message, OnScroll when a scroll message moved a bar, a
// full or frame-only repaint on resizing, and the windows of children out
// of view given back (SaveResources).
//
// The visual style is never drawn on this desktop: CtlXP is stored and
// streamed, and every themed path draws its unthemed form.

#include "platform/controls/ControlCanvas.h"
#include "platform/controls/ScrollBox.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/graphics/VWKBevel.h"

#include <cstdint>
#include <memory>

namespace widgets {

// The scroll box's border: a bevel in bmWindows mode whose frame the
// window draws.
class TVWKScrollBoxBevel : public TVWKBevel {
    V_CLASS(TVWKScrollBoxBevel, TVWKBevel)
public:
    TVWKScrollBoxBevel();
    static void DefinePublished(platform::TPublisher<TVWKScrollBoxBevel>& p);
};

class TVWKCustomScrollBox : public platform::TScrollBox, public IVWKBackground {
    V_CLASS(TVWKCustomScrollBox, platform::TScrollBox)
public:
    explicit TVWKCustomScrollBox(platform::TComponent* AOwner);
    ~TVWKCustomScrollBox() override;
    static void DefinePublished(platform::TPublisher<TVWKCustomScrollBox>& p);

    TVWKAboutVar About;
    TVWKScrollBoxBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(TVWKBevel* Value);
    bool CtlXP() const { return ctlXP_; }
    void SetCtlXP(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool FullRepaint() const { return fullRepaint_; }
    void SetFullRepaint(bool Value) { fullRepaint_ = Value; }
    // A transparent box repaints its content on every Delta-th scroll
    // message; 0 is ignored.
    std::uint8_t Delta() const { return delta_; }
    void SetDelta(std::uint8_t Value);
    bool SaveResources() const { return saveResources_; }
    void SetSaveResources(bool Value);
    // Always bsNone: the bevel is the border.
    platform::TBorderStyle GetBorderStyle() const { return platform::bsNone; }

    platform::TNotifyEvent OnScroll;
    // Raised at the end of Paint; not published.
    platform::TNotifyEvent OnPaint;

    bool ScrollBarsVisible() const;
    bool CheckOptimized() { return transparent_ && BackBitmapCheck(); }
    bool UseXP();
    virtual bool ControlSupportsXP() { return true; }
    virtual bool IsXPPartiallyTransparent() { return true; }
    bool XPSupportsTransparency();
    platform::TRect BeveledRect() const { return ClientRect(); }
    // The windows of children in view made, of those out of view freed.
    void DestroyHandleForInvisibleControls();
    virtual void GetChange(TObject* Sender);

    // IVWKBackground.
    platform::TBitmap* BackBitmap() override { return VWKBackBitmap(this); }
    bool BackBitmapCheck() override { return VWKBackBitmapCheck(this); }
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;
    bool isTransparentSet() override { return transparent_; }
    platform::TPoint BackMapPoint(const platform::TPoint& P) override;
    HPALETTE BackBitmapPalette() override { return VWKBackBitmapPalette(this); }
    void BackUpdate() override;
    platform::TControl* BackControl(int Index) override { return Controls(Index); }
    int BackControlCount() override { return ControlCount(); }

    // The bevel's room around the client area (the platform's form of
    // WM_NCCALCSIZE).
    platform::TRect NonClientMargins() const override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void CreateParams(platform::TCreateParams& Params) override;
    void PaintNonClient(platform::HDC DC) override;
    void PaintWindow(platform::HDC DC) override;
    virtual void Paint();
    virtual void DoThemeChanged();
    platform::TCanvas* Canvas() { return &canvas_; }

private:
    void PaintBevel(platform::HDC DC);
    void Scrolled(platform::TMessage& Message, platform::TControlScrollBar* Bar, bool Vertical);
    bool Quiet() const;

    std::unique_ptr<TVWKScrollBoxBevel> bevel_;
    platform::TControlCanvas canvas_;
    bool ctlXP_ = true;
    bool transparent_ = false;
    bool fullRepaint_ = false;
    std::uint8_t delta_ = 1;
    std::uint8_t scrollCount_ = 0;
    bool saveResources_ = false;
    bool painted_ = false;
};

} // namespace widgets

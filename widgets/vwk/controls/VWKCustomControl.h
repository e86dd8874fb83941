#pragma once
// Root of the library's windowed controls: transparency over the parent's
// background, a flat border that lights up while the control is focused or
// hot (painted on the window's device context over the border), the face
// controller hook, an image-list reference, the background effect BackFX,
// focus events raised after the focus change has completed (posted to the
// control's own window), moving and sizing by the user at run time through
// the window's hit test, and an update counter.
//
// The visual style is never drawn on this desktop: CtlXP is stored and
// streamed, and every themed path draws its unthemed form.

#include "platform/controls/ControlProperties.h"
#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/base/intfVWKControlPosSize.h"
#include "widgets/vwk/base/intfVWKFaceController.h"
#include "widgets/vwk/base/intfVWKThemes.h"
#include "widgets/vwk/controls/VWKImageListReference.h"
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"
#include "widgets/vwk/graphics/VWKFaceController.h"

#include <memory>

namespace widgets {

class TVWK3DCaption;
class TVWKFillObject;
class TVWKBevel;

class TVWKCustomControl : public platform::TCustomControl,
                          public IVWKThemes,
                          public IVWKFaceController,
                          public IVWKBackground,
                          public IVWKControlPosSize {
    V_CLASS(TVWKCustomControl, platform::TCustomControl)
public:
    // 100 x 40, no tab stop.
    explicit TVWKCustomControl(TComponent* AOwner);
    ~TVWKCustomControl() override;

    TVWKAboutVar About;
    // Raised from messages posted by the focus change, so after every
    // handler of the change itself (OnEnter, OnExit) has run.
    TNotifyEvent OnAfterEnter;
    TNotifyEvent OnAfterExit;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    // ---- Published by the descendants
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    TVWKCustomImageList* ImageList() const { return images_.List(); }
    void SetImageList(TVWKCustomImageList* Value);
    int ImageIndex() const { return images_.ImageIndex(); }
    int ListIndex() const { return images_.ListIndex(); }
    // Index 0 ImageIndex, 1 ListIndex; negative and unchanged values are
    // ignored.
    void SetIndex(int Index, int Value);
    TVWKFaceController* FaceController() const { return faceController_; }
    void SetFaceController(TVWKFaceController* Value);
    TVWKBitmapEffectObject* BackFX() const { return backFX_.get(); }
    void SetBackFXObject(TVWKBitmapEffectObject* Value) { backFX_->Assign(Value); }
    bool ShowGrip() const { return showGrip_; }
    void SetShowGrip(bool Value);
    bool PassBackFX() const { return passBackFX_; }
    void SetPassBackFX(bool Value);

    // IVWKThemes: stored and streamed; the visual style itself is never
    // drawn here.
    bool GetCtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    bool ControlSupportsXP() override { return false; }
    bool CtlXP() const { return ctlXP_; }
    // ControlSupportsXP, the application's visual-style switches and the
    // border's CtlXP.
    bool UseXP();
    bool XPSupportsTransparency();
    virtual bool IsXPPartiallyTransparent() { return true; }
    // The theme class, part and state a themed border would be drawn
    // with: an edit's border, disabled before read-only, before the mouse
    // above, before focused.
    virtual void GetXPBevelParams(AnsiString& ClassName, int& Part, int& State);

    // IVWKControlPosSize.
    bool get_AllowMoving() override { return allowMoving_; }
    void set_AllowMoving(const bool Value) override { allowMoving_ = Value; }
    bool get_AllowSizing() override { return allowSizing_; }
    void set_AllowSizing(const bool Value) override { allowSizing_ = Value; }
    bool get_ControlLocked() override { return controlLocked_; }
    void set_ControlLocked(const bool Value) override { controlLocked_ = Value; }
    platform::TRect GetMoveRect() override { return ClientRect(); }
    void set_OnMove(const platform::TNotifyEvent& Value) override { onMove_ = Value; }
    platform::TNotifyEvent get_OnMove() override { return onMove_; }
    // The area in which a press sizes from the bottom-right corner (with
    // ShowGrip).
    virtual platform::TRect GetSizeRect() { return ClientRect(); }
    // A sizing or moving hit brings the window to the top (default true).
    bool BringToFrontOnHit = true;
    // Width of the sizing frame of the hit test.
    std::uint8_t GripWidth = 4;

    // IVWKFaceController: the state a face controller reads.
    bool fcGetFocused() override { return Focused(); }
    bool fcGetMouseAbove() override { return mouseAbove_; }
    bool fcGetTransparent() override { return transparent_; }
    bool fcGetBackCtlXP() override { return ctlXP_; }
    bool fcGetBorderCtlXP() override { return ctlXP_; }
    bool fcGetBorderCtl3D() override { return Ctl3D(); }
    bool fcGetEnabled() override { return Enabled(); }
    platform::TColor fcGetBackColor() override { return Color(); }

    // The control's own value unless the face controller supplies one.
    virtual platform::TFont* GetFont();
    virtual TVWK3DCaption* GetFont3D();
    virtual bool GetTransparent();
    virtual bool GetBackCtlXP();
    virtual platform::TColor GetBackColor();
    virtual TVWKFillObject* GetFillObject();
    virtual TVWKBitmapEffectObject* GetBackFX();
    virtual bool GetBorderCtlXP();
    virtual bool GetBorderCtl3D();
    virtual TVWKBevel* GetBevel();

    // IVWKBackground.
    platform::TBitmap* BackBitmap() override;
    bool BackBitmapCheck() override { return VWKBackBitmapCheck(this); }
    // Draws nothing here; the panels hand their children the background.
    bool BackDrawArea(platform::TCanvas*, const platform::TRect&, const platform::TPoint&, platform::WORD) override
    {
        return false;
    }
    bool isTransparentSet() override { return transparent_; }
    platform::TPoint BackMapPoint(const platform::TPoint& P) override { return P; }
    HPALETTE BackBitmapPalette() override { return VWKBackBitmapPalette(this); }
    void BackUpdate() override;
    platform::TControl* BackControl(int Index) override { return Controls(Index); }
    int BackControlCount() override { return ControlCount(); }

    // The handler every owned settings object reports to.
    virtual void GetChange(TObject* Sender);
    virtual void GetIMLChange(TObject* Sender) { GetChange(Sender); }
    virtual bool GetEmpty() { return true; }
    virtual bool GetReadOnly() { return false; }
    // Whether the control paints its background from a background bitmap.
    virtual bool CheckOptimized() { return GetTransparent() && BackBitmapCheck(); }

    void BeginUpdate() { ++updateCount_; }
    // Never below 0; at 0 with Notify, GetChange(nullptr).
    virtual void EndUpdate(bool Notify);
    bool IsUpdating() const { return updateCount_ > 0; }

    bool MouseAbove() const { return mouseAbove_; }
    void ForceMouseAbove() { mouseAbove_ = true; }
    void ForceMouseNotAbove() { mouseAbove_ = false; }
    // The entered flag: set by DoEnter, cleared by DoExit.
    bool Entered() const { return entered_; }
    void SetBoolean(bool Value);
    bool Moving() const { return moving_; }
    // The control's bounds on the parent's window, invalidated with erasing.
    void InvalidateFrame();

    bool IMLEmpty() const { return images_.Empty(); }
    // Stored rule of ImageList.
    bool HasControl() const { return images_.HasControl(); }
    bool CheckCont() const { return images_.Global(); }
    platform::TRect GetScreenRect(const platform::TRect& R) const;

    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void CreateParams(platform::TCreateParams& Params) override;
    void Paint() override;
    void DoEnter() override;
    void DoExit() override;

    virtual void DoThemeChanged();
    virtual void DoMove() { onMove_(this); }
    virtual void DoForwardBackFX() {}
    virtual void DoFlatChanged() {}
    virtual void FillControl();
    virtual void MouseEnter();
    virtual void MouseExit();
    // The focused or hot look of a flat control's border, and its resting
    // look; both paint on the window's device context over the border.
    virtual void RestoreBorderFront();
    virtual void RestoreBorderBack();
    // Refills R of the client area with the background.
    void RepBack(const platform::TRect& R);
    void DrawDashedFrame();
    // The item's picture of the image list into Bitmap.
    void GetImageItem(platform::TBitmap* Bitmap) const { images_.GetItem(Bitmap); }

    bool InLoadingState() const;
    // The edit border's state; ReadOnlyLook allows the read-only one.
    int EditBorderState(bool ReadOnlyLook);
    bool IsDesigning() const { return ComponentState().Contains(platform::csDesigning); }

private:
    void LinkChanged(TObject* Sender) { GetIMLChange(Sender); }
    void HitTest(platform::TMessage& Message);
    void ApplyFaceHot(bool Hot);
    void BringToTop();
    // Draws on the window's device context; nothing without a window.
    template <class F>
    void OnWindowDC(F&& Draw);

    TVWKImageListReference images_;
    std::unique_ptr<TVWKBitmapEffectObject> backFX_;
    TVWKFaceController* faceController_ = nullptr;
    platform::TNotifyEvent onMove_;
    bool flat_ = false;
    bool transparent_ = false;
    bool ctlXP_ = true;
    bool showGrip_ = false;
    bool passBackFX_ = false;
    bool allowMoving_ = false;
    bool allowSizing_ = false;
    bool controlLocked_ = false;
    bool mouseAbove_ = false;
    bool entered_ = false;
    bool faceHot_ = false;
    bool moving_ = false;
    int updateCount_ = 0;
};

// Publishes what the windowed root implements, under the names and
// defaults its descendants use, in the order given: "About", "Flat",
// "Transparent", "ImageList" (stored when a list of the form), "ImageIndex",
// "ListIndex", "FaceController", "BackFX", "CtlXP" (default True),
// "ShowGrip", "Color" (clBtnFace, stored unless ParentColor), "ParentColor"
// (False), "OnAfterEnter", "OnAfterExit", "OnMouseEnter", "OnMouseExit";
// any other name goes to the platform's inherited properties.
void PublishCustomControl(platform::TPublisher<TVWKCustomControl>& p, std::initializer_list<const char*> names);
template <class T>
void PublishCustomControl(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKCustomControl> root = p.template Base<TVWKCustomControl>();
    PublishCustomControl(root, names);
}

} // namespace widgets

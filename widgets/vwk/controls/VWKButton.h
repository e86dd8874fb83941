/*
 * Declares the library's customizable owner-drawn push button and the subclass that publishes it.
 * TVWKCustomButton keeps the look of its last paint in a few flags: state, hover, default look and
 * open menu. Its glyph comes either from its own glyph engine or from an image-list reference.
 * Auto-repeat is handed to a TVWKRepeatClicks member that calls back into RepeatTick, and the
 * background interface forwards to the library's VWKBack helpers with the button itself. Layout
 * and caption-effect objects are owned by the button, and their setters copy values in rather than
 * replacing the objects.
 */
#pragma once
// The library's push button: a platform push button in its owner-drawn
// style, whose face, glyph and caption the library draws in one of its
// button styles, with a hover look, an optional drop-down menu and
// auto-repeat. Focus, keys, Default, Cancel and ModalResult stay the
// platform button's. TVWKButton publishes the drop-down properties.

#include "platform/controls/Button.h"
#include "platform/controls/Menus.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/base/intfVWKThemes.h"
#include "widgets/vwk/controls/VWKImageListReference.h"
#include "widgets/vwk/controls/VWKRepeatClicks.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

namespace widgets {

// The older style property's values: their ordinals are button styles.
enum class TVWKNormalButtonStyle : std::uint8_t { nbsAutoDetect, nbsWin31, nbsWin40 };
using enum TVWKNormalButtonStyle;

// Combines the platform button with the theme and background interfaces, so one object serves as
// the control, the theme client and the background source for its own drawing.
class TVWKCustomButton : public platform::TButton, public IVWKThemes, public IVWKBackground {
    V_CLASS(TVWKCustomButton, platform::TButton)
public:
    explicit TVWKCustomButton(TComponent* AOwner);
    ~TVWKCustomButton() override;

    TVWKAboutVar About;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    TNotifyEvent OnDropDown;

    // The state of the last paint.
    TVWKButtonState GetState() const { return state_; }
    // Hover and the other look flags are read-only here; they hold what the last paint used, not
    // the live mouse or focus state.
    bool MouseInside() const { return mouseInside_; }
    bool DefaultLook() const { return defaultLook_; }
    bool MenuOpen() const { return menuOpen_; }

    // IVWKThemes.
    bool GetCtlXP() override { return ctlXP_; }
    void SetCtlXP(bool Value) override;
    bool ControlSupportsXP() override { return true; }
    bool CtlXP() const { return ctlXP_; }
    bool UseXP();

    TVWKUserButtonStyle ButtonStyle() const { return style_; }
    // The extended style is the single store for the button style; the older enum setter only
    // converts its ordinal and calls this one.
    void SetExtStyle(TVWKUserButtonStyle Value);
    // The older style property: its ordinal goes on to SetExtStyle.
    void SetStyle(TVWKNormalButtonStyle Value) { SetExtStyle(TVWKUserButtonStyle(Value)); }
    TVWKButtonLayout* ButtonLayout() const { return buttonLayout_.get(); }
    // The owned layout object is kept and Value's settings are assigned into it, so the caller
    // keeps ownership of Value and may pass a temporary.
    void SetButtonLayout(TVWKButtonLayout* Value) { buttonLayout_->Assign(Value); }
    TVWKFxCaption* FontFX() const { return fontFX_.get(); }
    void SetFontFX(TVWKFxCaption* Value) { fontFX_->Assign(Value); }

    // The glyph engine's bitmap itself: loading it or drawing on it
    // changes the glyph and repaints.
    platform::TBitmap* GetGlyph() const { return glyph_->Glyph(); }
    void SetGlyph(platform::TBitmap* Value);
    TVWKNumGlyphs NumGlyphs() const { return glyph_->NumGlyphs(); }
    void SetNumGlyphs(TVWKNumGlyphs Value);
    TVWKGlyphKind GlyphKind() const { return glyphKind_; }
    void SetGlyphKind(TVWKGlyphKind Kind);
    // Stored rule of Glyph.
    bool GlyphStored() const { return !images_.List() || glyphKind_ != gkCustom; }

    TVWKCustomImageList* ImageList() const { return images_.List(); }
    void SetImageList(TVWKCustomImageList* Value);
    int ImageIndex() const { return images_.ImageIndex(); }
    int ListIndex() const { return images_.ListIndex(); }
    void SetIndex(int Index, int Value);
    // The image list is written only when the reference reports that it holds a list control.
    bool ImageListStored() const { return images_.HasControl(); }

    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool Value) { hideHint_ = Value; }
    bool UseCaption() const { return useCaption_; }
    void SetUseCaption(bool Value) { SetLook(useCaption_, Value); }
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool Value) { SetLook(multiLine_, Value); }
    bool RepeatedClick() const { return repeat_.RepeatedClick(); }
    // The repeat settings live in repeat_ and not in this class, so these accessors only forward
    // the values.
    void SetRepeatedClick(bool Value) { repeat_.SetRepeatedClick(Value); }
    std::uint16_t RepeatingInterval() const { return repeat_.Interval(); }
    void SetRepeatingInterval(std::uint16_t Value) { repeat_.SetInterval(Value); }
    std::uint16_t RepeatingDelay() const { return repeat_.Delay(); }
    void SetRepeatingDelay(std::uint16_t Value) { repeat_.SetDelay(Value); }
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }
    // The timer belongs to repeat_; callers must not keep it beyond the button's life.
    TVWKTimer* RepeatTimer() const { return repeat_.Timer(); }

    platform::TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(platform::TPopupMenu* Value);
    int DropDownIndent() const { return dropDownIndent_; }
    void SetDropDownIndent(int Value) { dropDownIndent_ = Value; }
    bool DropDownRight() const { return dropDownRight_; }
    void SetDropDownRight(bool Value) { dropDownRight_ = Value; }
    // Opens the drop-down menu (modal), the button shown pushed meanwhile.
    void DropDown();

    // Caption when UseCaption, else empty.
    AnsiString GetCaption() const;

    // IVWKBackground.
    platform::TBitmap* BackBitmap() override { return VWKBackBitmap(this); }
    bool BackBitmapCheck() override { return VWKBackBitmapCheck(this); }
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;
    bool isTransparentSet() override;
    platform::TPoint BackMapPoint(const platform::TPoint& P) override { return VWKBackMapPoint(this, P); }
    HPALETTE BackBitmapPalette() override { return VWKBackBitmapPalette(this); }
    // A background change only invalidates, so the repaint comes later through the normal paint
    // path.
    void BackUpdate() override { Invalidate(); }
    // The button reports no child controls to the background machinery, so only its own area is
    // considered.
    platform::TControl* BackControl(int) override { return nullptr; }
    int BackControlCount() override { return 0; }

    void Click() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(platform::TMessage& Message) override;
    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

protected:
    // The themed class name follows style_, so changing the style changes which themed class is
    // used.
    virtual const char* GetXPThemedClassName() { return VWKXPThemedClassName(style_); }
    virtual void DoThemeChanged();
    virtual void BoundsChange(TVWKBoundsChangeStates) {}
    // The glyph of the state and the caption in Rect.
    virtual void DrawCaptionAndGlyph(platform::TCanvas* Canvas, const TRect& Rect, unsigned Flags);
    virtual void DrawItem(const platform::TDrawItemStruct& DrawItemStruct);
    virtual void DoRepeatedClick();
    void ActionChange(TObject* Sender, bool CheckDefaults) override;

    void CreateParams(platform::TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void SetButtonStyle(bool ADefault) override;
    void VisibleChanging() override;

private:
    void GetChange(TObject* Sender);
    void GetIMLChange(TObject* Sender);
    void RepeatTick(TObject* Sender);
    // Invalidate for a transparent look, an immediate repaint otherwise.
    void RepaintLook();
    // Clears the cached theme handle to 0, the same value it starts with.
    void ReopenTheme() { themeHandle_ = 0; }

    std::unique_ptr<platform::TCanvas> canvas_;
    std::unique_ptr<TVWKGlyph> glyph_;
    std::unique_ptr<TVWKButtonLayout> buttonLayout_;
    std::unique_ptr<TVWKFxCaption> fontFX_;
    TVWKImageListReference images_;
    // The repeat helper is built with RepeatTick bound to this button, so each of its ticks lands
    // in RepeatTick.
    TVWKRepeatClicks repeat_{TNotifyEvent(this, &TVWKCustomButton::RepeatTick)};

    // Starts up, with no hover, no default look and no open menu, until the first paint sets
    // these.
    TVWKButtonState state_ = bsUp;
    bool mouseInside_ = false;
    bool defaultLook_ = false;
    bool menuOpen_ = false;
    TVWKGlyphKind glyphKind_ = gkCustom;
    // 0 means no theme handle is cached; ReopenTheme puts it back to this value.
    unsigned themeHandle_ = 0;
    bool ctlXP_ = true;
    // The default style is ubsWin40; hints start hidden and the caption starts in use.
    TVWKUserButtonStyle style_ = ubsWin40;
    bool hideHint_ = true;
    bool useCaption_ = true;
    bool multiLine_ = false;
    bool useGlobalTimer_ = false;
    // A non-owning pointer to the menu; the button never deletes it.
    platform::TPopupMenu* dropDownMenu_ = nullptr;
    int dropDownIndent_ = 0;
    bool dropDownRight_ = false;
};

// Adds only the publishing hook; all behaviour is TVWKCustomButton's, and its constructors are
// reused as they are.
class TVWKButton : public TVWKCustomButton {
    V_CLASS(TVWKButton, TVWKCustomButton)
public:
    using TVWKCustomButton::TVWKCustomButton;
    static void DefinePublished(platform::TPublisher<TVWKButton>& p);
};

} // namespace widgets

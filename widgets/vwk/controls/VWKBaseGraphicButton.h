#pragma once
// The window-less button root: the state machine of press, hover and
// release, radio-style groups (GroupIndex, Pressed, AllowAllUp), the hover
// check on a timer, auto-repeat clicks, the drop-down menu (the whole
// button or its split arrow part), the accelerator, the glyph with a
// picture per state, and the caption. Every click comes from its own
// mouse-up, accelerator and repeat logic, never from the control root's.

#include "platform/controls/Menus.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/controls/VWKBaseControl.h"
#include "widgets/vwk/controls/VWKRepeatClicks.h"
#include "widgets/vwk/graphics/VWKButtonLayout.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKGlyph.h"

#include <cstdint>
#include <memory>

namespace widgets {

using platform::TColor;
using platform::TRect;

// The states that show a button pressed in: caption and glyph move with
// the face.
constexpr bool VWKContentPressed(TVWKButtonState s)
{
    return s == bsOptionSet || s == bsDown || s == bsDropDownOpen;
}

// 0..5 pictures side by side in a glyph.
using TVWKNumGlyphs = std::uint8_t;

class TVWKBaseGraphicButton : public TVWKBaseControl {
    V_CLASS(TVWKBaseGraphicButton, TVWKBaseControl)
public:
    explicit TVWKBaseGraphicButton(TComponent* AOwner);
    ~TVWKBaseGraphicButton() override;

    TVWKButtonState ButtonState() const { return state_; }
    TVWKButtonState PreviousState() const { return previousState_; }
    bool GetMouseOver() const { return state_ == bsMouseOver; }
    bool GetDroppedState() const { return state_ == bsDropDownOpen; }
    // Whether the button is split into a main part and an arrow part: a
    // menu is assigned and DropDownCombo is set.
    bool SplitActive() const { return splitActive_; }

    // The glyph engine's bitmap itself: drawing into it or loading it
    // changes the glyph and repaints.
    platform::TBitmap* GetGlyph() const { return glyph_->Glyph(); }
    // Copies Value; an assigned image list is dropped first.
    void SetGlyph(platform::TBitmap* Value);
    TVWKNumGlyphs NumGlyphs() const { return glyph_->NumGlyphs(); }
    void SetNumGlyphs(TVWKNumGlyphs Value);
    TVWKGlyph* GlyphEngine() const { return glyph_.get(); }
    TVWKButtonLayout* ButtonLayout() const { return buttonLayout_.get(); }
    void SetButtonLayout(TVWKButtonLayout* Value) { buttonLayout_->Assign(Value); }
    TVWKFxCaption* FontFX() const { return fontFX_.get(); }
    void SetFontFX(TVWKFxCaption* Value) { fontFX_->Assign(Value); }
    // Caption when UseCaption, else empty.
    AnsiString GetCaption() const;

    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool Value) { hideHint_ = Value; }
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }
    TColor EnterColor() const { return enterColor_; }
    void SetEnterColor(TColor Value) { SetLook(enterColor_, Value); }
    bool EnterColorChange() const { return enterColorChange_; }
    void SetEnterColorChange(bool Value) { SetLook(enterColorChange_, Value); }
    bool RepeatedClick() const { return repeat_.RepeatedClick(); }
    void SetRepeatedClick(bool Value) { repeat_.SetRepeatedClick(Value); }
    std::uint16_t RepeatingInterval() const { return repeat_.Interval(); }
    void SetRepeatingInterval(std::uint16_t Value) { repeat_.SetInterval(Value); }
    std::uint16_t RepeatingDelay() const { return repeat_.Delay(); }
    void SetRepeatingDelay(std::uint16_t Value) { repeat_.SetDelay(Value); }
    bool UseCaption() const { return useCaption_; }
    void SetUseCaption(bool Value) { SetLook(useCaption_, Value); }
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool Value) { SetLook(multiLine_, Value); }

    // Groups: pressing one member releases the others; with AllowAllUp the
    // pressed member may be released by its own click.
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    bool Pressed() const { return pressed_; }
    void SetPressed(bool Value);

    platform::TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(platform::TPopupMenu* Value);
    int DropDownIndent() const { return dropDownIndent_; }
    void SetDropDownIndent(int Value) { SetLook(dropDownIndent_, Value); }
    bool DropDownRight() const { return dropDownRight_; }
    void SetDropDownRight(bool Value) { SetLook(dropDownRight_, Value); }
    // Turning it on widens the button by DropDownComboWidth, off narrows
    // it, unless loading (a streamed Width already holds the arrow part).
    bool DropDownCombo() const { return dropDownCombo_; }
    void SetDropDownCombo(bool Value);
    int DropDownComboWidth() const { return dropDownComboWidth_; }
    void SetDropDownComboWidth(int Value);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool AllowTransparency() const { return allowTransparency_; }
    void SetAllowTransparency(bool Value) { allowTransparency_ = Value; }
    bool AllowMouseOver() const { return allowMouseOver_; }
    void SetAllowMouseOver(bool Value) { allowMouseOver_ = Value; }

    // Fired before the drop-down menu opens.
    TNotifyEvent OnDropDown;

    // Opens the drop-down menu (modal) and returns once it closed.
    void DropDown();
    // The rectangle caption and glyph need.
    void GetNeededSizeRect(TRect& Rect);

    // The timers live only while needed (tests look at them).
    TVWKTimer* HoverTimer() const { return hoverTimer_.get(); }
    TVWKTimer* RepeatTimer() const { return repeat_.Timer(); }

    bool isTransparentSet() override { return transparent_; }
    bool CheckOptimized() override { return BackBitmapCheck(); }
    void GetIMLChange(TObject* Sender) override;
    void Click() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void Dispatch(platform::TMessage& Message) override;

    // Whether Glyph is written to a form (descendants decide).
    virtual bool IsCustom() { return true; }

protected:
    // Whether an action's picture becomes the glyph.
    virtual bool ActionChangeable() { return true; }
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    virtual bool IsHotOptionsetMode() { return false; }
    virtual bool IsHotState() { return glyph_->Style() == gsExplorer; }
    virtual bool RepaintOnMouse() { return false; }
    virtual bool RestoreBack() { return false; }
    virtual void DoRepeatedClick();
    // The glyph of the state and the caption in Rect.
    virtual void DrawGlyphAndText(platform::TCanvas* Canvas, const TRect& Rect);
    virtual bool ShapeButtonColorChange() { return false; }
    virtual bool IsMultimediaButton() { return false; }
    // Whether (X, Y) hits the button; descendants test their shape.
    virtual bool VerifyTransparency(int X, int Y);
    // The hover timer's check that the mouse is still over the button.
    virtual void VerifyMouseOver(TObject* Sender);

    void MouseEnter() override;
    void MouseExit() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

    // The one place where the state moves (see the .cpp for the rules).
    void StateChange(TVWKButtonState NewState, bool Force);
    // The arrow part of a split button.
    TRect ArrowPartRect() const;
    // The control's or FontFX's change: keeps the font able to turn.
    void FontChanged(TObject* Sender);
    void RecomputeSplit();
    // Paints on the parent's window now, with no erase (nothing while
    // hidden or before the parent's window exists).
    void PaintNow();
    // The text flags of the reading order.
    unsigned BiDiFlags() const;

private:
    // Moves the state outside StateChange; a hover that ends stops its
    // timer.
    void SetStateDirect(TVWKButtonState State);
    bool InsideRect(int X, int Y, bool RightExclusive) const;
    // The cursor over the button, by the hover check's rule.
    bool CursorInside();
    // Whether an inactive MDI application ignores state changes now.
    bool StateFrozen() const;
    void InformGroup();
    void ButtonPressed(platform::TMessage& Message);
    void DialogChar(platform::TMessage& Message);
    void RepeatTick(TObject* Sender);
    void FreeTimer(std::unique_ptr<TVWKTimer>& Timer);
    std::unique_ptr<TVWKTimer> MakeTimer(std::uint16_t Interval, void (TVWKBaseGraphicButton::*Handler)(TObject*));
    void FontFXChanged(TObject* Sender) { FontChanged(Sender); }

    TVWKButtonState state_ = bsUp;
    TVWKButtonState previousState_ = bsUp;
    bool mouseIsDown_ = false;
    bool recheckAfterClick_ = false;
    bool splitActive_ = false;
    std::unique_ptr<TVWKTimer> hoverTimer_;
    TVWKRepeatClicks repeat_{TNotifyEvent(this, &TVWKBaseGraphicButton::RepeatTick)};
    std::unique_ptr<TVWKGlyph> glyph_;
    std::unique_ptr<TVWKButtonLayout> buttonLayout_;
    std::unique_ptr<TVWKFxCaption> fontFX_;

    bool hideHint_ = true;
    bool useGlobalTimer_ = false;
    TColor enterColor_ = platform::clCaptionText;
    bool enterColorChange_ = false;
    bool useCaption_ = true;
    bool multiLine_ = false;
    bool allowAllUp_ = false;
    int groupIndex_ = 0;
    bool pressed_ = false;
    platform::TPopupMenu* dropDownMenu_ = nullptr;
    int dropDownIndent_ = 0;
    bool dropDownRight_ = false;
    bool dropDownCombo_ = false;
    int dropDownComboWidth_ = 12;
    bool transparent_ = false;
    bool allowTransparency_ = true;
    bool allowMouseOver_ = false;
};

} // namespace widgets

/*
 * Implements a window-less button whose look follows a state machine of up, hover, down, option
 * set, drop-down open and the two disabled states. The mouse handlers, the accelerator in
 * DialogChar and DropDown all move the state through StateChange, which decides whether a change
 * repaints and starts or frees the hover timer. SetStateDirect moves the state with no repaint
 * decision. Group members coordinate by broadcasting CM_BUTTONPRESSED to the parent's controls,
 * and each sibling's ButtonPressed releases itself. Auto-repeat runs through repeat_, whose ticks
 * call RepeatTick, and MouseUp fires Click only when repeat is off.
 */
#include "widgets/vwk/controls/VWKBaseGraphicButton.h"

#include "widgets/vwk/controls/VWKActionGlyph.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/controls/StdControlTypes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/gdi/DrawText.h"
#include "platform/win/CursorPosition.h"
#include "platform/win/Window.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

namespace {

// MouseUp uses this to keep a disabled state instead of restoring up or hover.
bool Disabled(TVWKButtonState s)
{
    return s == bsDisabledUp || s == bsDisabledDown;
}

// True for a move between x and y in either direction, so Between(bsMouseOver, bsUp, bsUp,
// bsMouseOver) is true.
bool Between(TVWKButtonState a, TVWKButtonState b, TVWKButtonState x, TVWKButtonState y)
{
    return (a == x && b == y) || (a == y && b == x);
}

} // namespace

TVWKBaseGraphicButton::TVWKBaseGraphicButton(TComponent* AOwner)
    : TVWKBaseControl(AOwner), glyph_(std::make_unique<TVWKGlyph>()),
      buttonLayout_(std::make_unique<TVWKButtonLayout>()), fontFX_(std::make_unique<TVWKFxCaption>())
{
    TControlStyle s = ControlStyle();
    // csCaptureMouse lets MouseMove and MouseUp receive coordinates outside the bounds, which
    // InsideRect and VerifyTransparency then test.
    s << csCaptureMouse << csOpaque << csDoubleClicks;
    s >> csSetCaption;
    SetControlStyle(s);
    // FX caption changes go through FontChanged so that an angle is checked against the font,
    // while glyph and layout changes go straight to GetChange.
    fontFX_->OnChange = TNotifyEvent(this, &TVWKBaseGraphicButton::FontFXChanged);
    glyph_->OnChange = TNotifyEvent(this, &TVWKBaseGraphicButton::GetChange);
    buttonLayout_->OnChange = TNotifyEvent(this, &TVWKBaseGraphicButton::GetChange);
    SetBounds(Left(), Top(), 25, 25);
}

TVWKBaseGraphicButton::~TVWKBaseGraphicButton()
{
    // Clearing the owned objects' change handlers means their later notifications reach no method
    // of this button.
    BeforeDestruction();
    FreeTimer(hoverTimer_);
    repeat_.Stop();
    buttonLayout_->OnChange.Clear();
    fontFX_->OnChange.Clear();
    glyph_->OnChange.Clear();
}

// ---------------------------------------------------------------- properties

void TVWKBaseGraphicButton::SetGlyph(TBitmap* Value)
{
    // A glyph set in code replaces the image list, but during loading a streamed image list stays.
    if (!IsLoading() && ImageList())
        SetImageList(nullptr);
    glyph_->SetGlyph(Value);
    Invalidate();
}

void TVWKBaseGraphicButton::SetNumGlyphs(TVWKNumGlyphs Value)
{
    if (Value == glyph_->NumGlyphs())
        return;
    glyph_->SetNumGlyphs(Value);
    Invalidate();
}

AnsiString TVWKBaseGraphicButton::GetCaption() const
{
    // Both drawing and GetNeededSizeRect take the caption from here, so a hidden caption is
    // neither painted nor measured.
    return useCaption_ ? Caption() : AnsiString();
}

void TVWKBaseGraphicButton::SetTransparent(bool Value)
{
    if (transparent_ == Value)
        return;
    SetOpaque(!Value);
    transparent_ = Value;
    Invalidate();
}

void TVWKBaseGraphicButton::SetDropDownMenu(TPopupMenu* Value)
{
    if (dropDownMenu_ == Value)
        return;
    // The menu is registered for free notification so that Notification can drop the pointer, and
    // the old menu is unregistered first.
    if (dropDownMenu_)
        dropDownMenu_->RemoveFreeNotification(this);
    dropDownMenu_ = Value;
    if (Value)
        Value->FreeNotification(this);
    RecomputeSplit();
    // The split, and with it the arrow part, exists only while DropDownCombo is set.
    if (dropDownCombo_)
        Invalidate();
}

void TVWKBaseGraphicButton::SetDropDownCombo(bool Value)
{
    if (dropDownCombo_ == Value)
        return;
    dropDownCombo_ = Value;
    // The width grows or shrinks by the arrow part, so Width 25 with the default 12 becomes 37,
    // and turning the combo off again gives 25.
    if (!IsLoading())
        SetWidth(Width() + (Value ? dropDownComboWidth_ : -dropDownComboWidth_));
    RecomputeSplit();
    Invalidate();
}

void TVWKBaseGraphicButton::SetDropDownComboWidth(int Value)
{
    if (dropDownComboWidth_ == Value)
        return;
    // With the combo on, Width 37 and width 12, a new width of 20 gives grow 8 and Width 45.
    const int grow = Value - dropDownComboWidth_;
    dropDownComboWidth_ = Value;
    if (dropDownCombo_ && !IsLoading())
        SetWidth(Width() + grow);
    RecomputeSplit();
    Invalidate();
}

void TVWKBaseGraphicButton::RecomputeSplit()
{
    splitActive_ = dropDownMenu_ && dropDownCombo_;
}

TRect TVWKBaseGraphicButton::ArrowPartRect() const
{
    const TRect r = ClientRect();
    // The arrow part is the rightmost DropDownComboWidth pixels, so with Width 37 and 12 it starts
    // at X 25.
    return Rect(r.Right - dropDownComboWidth_, r.Top, r.Right, r.Bottom);
}

// ---------------------------------------------------------------- groups

void TVWKBaseGraphicButton::SetPressed(bool Value)
{
    // Only group members can stay pressed.
    if (groupIndex_ == 0)
        Value = false;
    // A latched member of an exclusive group is released only by another.
    if (Value == pressed_ || (pressed_ && !allowAllUp_))
        return;
    pressed_ = Value;
    if (Value) {
        // Only a press is broadcast, so the other members release, and a release informs nobody.
        SetStateDirect(bsOptionSet);
        Invalidate();
        InformGroup();
    } else {
        SetStateDirect(bsUp);
        Invalidate();
    }
}

void TVWKBaseGraphicButton::SetGroupIndex(int Value)
{
    SetNotifying(groupIndex_, Value, [this] { InformGroup(); });
}

void TVWKBaseGraphicButton::SetAllowAllUp(bool Value)
{
    // The broadcast lets the other members under the same parent take this AllowAllUp, because
    // ButtonPressed copies it from the sender.
    SetNotifying(allowAllUp_, Value, [this] { InformGroup(); });
}

void TVWKBaseGraphicButton::InformGroup()
{
    if (groupIndex_ == 0 || !Parent())
        return;
    // WParam carries the group index and LParam the sender, which ButtonPressed casts back to a
    // button.
    TMessage m{CM_BUTTONPRESSED, WPARAM(groupIndex_), reinterpret_cast<LPARAM>(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(m);
}

void TVWKBaseGraphicButton::ButtonPressed(TMessage& Message)
{
    auto* sender = dynamic_cast<TVWKBaseGraphicButton*>(reinterpret_cast<TObject*>(Message.LParam));
    if (int(Message.WParam) != groupIndex_ || !sender || sender == this)
        return;
    // pressed_ is cleared directly because SetPressed refuses to release a latched member when
    // AllowAllUp is off, and it would also broadcast again.
    if (sender->pressed_ && pressed_) {
        pressed_ = false;
        SetStateDirect(state_ == bsMouseOver && IsHotState() ? bsMouseOver : bsUp);
        Invalidate();
    }
    // This keeps AllowAllUp the same across the group whenever any member broadcasts.
    allowAllUp_ = sender->allowAllUp_;
}

// ---------------------------------------------------------------- state

bool TVWKBaseGraphicButton::StateFrozen() const
{
    // The buttons of an MDI application do not follow the mouse while
    // another program is active.
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || (form->FormStyle() != fsMDIChild && form->FormStyle() != fsMDIForm))
        return false;
    auto* top = dynamic_cast<TForm*>(form->RootParent());
    // A form with no root form also counts as inactive.
    return !top || !top->Active();
}

void TVWKBaseGraphicButton::SetStateDirect(TVWKButtonState State)
{
    // The hover timer only serves a hover, so leaving bsMouseOver frees it.
    if (state_ == bsMouseOver && State != bsMouseOver)
        FreeTimer(hoverTimer_);
    state_ = State;
}

void TVWKBaseGraphicButton::StateChange(TVWKButtonState NewState, bool Force)
{
    if (StateFrozen()) {
        // While frozen, only the hover request from MouseUp's after-click check passes, and it
        // becomes up.
        if (NewState != bsMouseOver || !recheckAfterClick_)
            return;
        NewState = bsUp;
    }
    // Force repaints an unchanged state, which MouseEnter and MouseExit use for a hot option-set
    // button.
    if (NewState == state_ && !Force)
        return;
    bool repaint = true;
    // Up to hover and back repaint only when something looks different: the Explorer style, three
    // or more pictures, the enter color or a descendant's own rule.
    if (Between(state_, NewState, bsUp, bsMouseOver))
        repaint = glyph_->Style() == gsExplorer || RepaintOnMouse() || NumGlyphs() >= 3 ||
                  (allowMouseOver_ && enterColorChange_) || IsMultimediaButton() || ShapeButtonColorChange();
    if (NumGlyphs() < 3 && Between(state_, NewState, bsMouseOver, bsOptionSet))
        repaint = false;
    const TVWKButtonState old = state_;
    // This records where MouseExit returns. Hover entered from option set returns to option set.
    // Hover entered from down or up returns to up.
    previousState_ = NewState == bsMouseOver && old != bsOptionSet ? bsUp : old;
    state_ = NewState;
    if (repaint && Visible()) {
        // An opaque or optimized button paints at once, while a transparent one is invalidated so
        // that the parent first redraws what lies under it.
        if (!transparent_ || CheckOptimized())
            PaintNow();
        else
            Invalidate();
    }
    if (allowMouseOver_) {
        if (old == bsMouseOver && NewState != bsMouseOver)
            FreeTimer(hoverTimer_);
        // While hovering and not pressed, VerifyMouseOver runs every 100 ms. The null test keeps a
        // second timer from being made.
        if (NewState == bsMouseOver && !pressed_ && !hoverTimer_)
            hoverTimer_ = MakeTimer(100, &TVWKBaseGraphicButton::VerifyMouseOver);
    }
}

void TVWKBaseGraphicButton::PaintNow()
{
    if (!Visible() || !Parent() || !Parent()->HandleAllocated())
        return;
    PaintDirect();
}

// ---------------------------------------------------------------- timers

std::unique_ptr<TVWKTimer> TVWKBaseGraphicButton::MakeTimer(std::uint16_t Interval,
                                                            void (TVWKBaseGraphicButton::*Handler)(TObject*))
{
    // The timer runs on the global timer when UseGlobalTimer is set.
    return std::make_unique<TVWKTimer>(Interval, TNotifyEvent(this, Handler), true, useGlobalTimer_);
}

void TVWKBaseGraphicButton::FreeTimer(std::unique_ptr<TVWKTimer>& Timer)
{
    if (!Timer)
        return;
    Timer->SetEnabled(false);
    Timer->OnTimer.Clear();
    // The pointer is reset to null, which StateChange tests to see whether a hover timer exists.
    Timer.reset();
}

void TVWKBaseGraphicButton::DoRepeatedClick()
{
    repeat_.Continue();
    Click();
}

void TVWKBaseGraphicButton::RepeatTick(TObject*)
{
    // Paused while the pointer is off the held button.
    if (state_ == bsDown)
        DoRepeatedClick();
}

// ---------------------------------------------------------------- hit tests

bool TVWKBaseGraphicButton::InsideRect(int X, int Y, bool RightExclusive) const
{
    const int w = ClientWidth();
    // The right edge counts only when RightExclusive is false, and the bottom edge always counts.
    // With width 25, X 25 is inside for MouseMove but outside for MouseUp and CursorInside.
    return X >= 0 && (RightExclusive ? X < w : X <= w) && Y >= 0 && Y <= ClientHeight();
}

bool TVWKBaseGraphicButton::VerifyTransparency(int X, int Y)
{
    // The base shape is the full bounds, inclusive on the right and bottom edges.
    return X >= 0 && X <= Width() && Y >= 0 && Y <= Height();
}

bool TVWKBaseGraphicButton::CursorInside()
{
    TPoint p;
    // ScreenToClient needs a parent, so without one the cursor counts as outside.
    if (!GetCursorPos(p) || !Parent())
        return false;
    p = ScreenToClient(p);
    return allowTransparency_ ? VerifyTransparency(p.X, p.Y) : InsideRect(p.X, p.Y, true);
}

void TVWKBaseGraphicButton::VerifyMouseOver(TObject*)
{
    // Ends a hover whose leave notification never came.
    if (Enabled() && !pressed_ && !CursorInside())
        StateChange(bsUp, false);
}

// ---------------------------------------------------------------- mouse

void TVWKBaseGraphicButton::MouseEnter()
{
    // With AllowTransparency, hover comes from MouseMove's shape test instead, so entry is
    // ignored, even by the base class.
    if (allowTransparency_)
        return;
    TVWKBaseControl::MouseEnter();
    if (IsDesigning() || !allowMouseOver_ || !Enabled())
        return;
    if (state_ == bsUp)
        StateChange(bsMouseOver, false);
    else if (state_ == bsOptionSet && IsHotOptionsetMode())
        StateChange(bsOptionSet, true);
}

void TVWKBaseGraphicButton::MouseExit()
{
    TVWKBaseControl::MouseExit();
    if (!IsDesigning()) {
        // previousState_ is up or option set, as StateChange recorded it.
        if (state_ == bsMouseOver)
            StateChange(previousState_, false);
        else if (state_ == bsOptionSet && IsHotOptionsetMode())
            StateChange(bsOptionSet, true);
    }
    if (hideHint_ && Application)
        Application->CancelHint();
}

void TVWKBaseGraphicButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKBaseControl::MouseDown(Button, Shift, X, Y);
    // A press outside the shape is ignored after the base class has seen it.
    if (allowTransparency_ && !VerifyTransparency(X, Y))
        return;
    if (Button != mbLeft || !Enabled())
        return;
    TVWKButtonState next = state_;
    // The returns below run apply once and then leave.
    auto apply = [&] { StateChange(next, false); };
    if (dropDownMenu_) {
        // A press while the drop-down state remains ends in hover instead of opening the menu
        // again.
        if (state_ == bsDropDownOpen) {
            next = bsMouseOver;
            return apply();
        }
        // Without a split the whole button opens the menu. With one, only the arrow part does, so
        // with Width 37 that means X ≥ 25.
        if (!splitActive_ || X >= ArrowPartRect().Left) {
            DropDown();
            return apply();
        }
    }
    // Only a press that opens no menu is tracked, and MouseMove and MouseUp act on it.
    mouseIsDown_ = true;
    // A group member hovered from option set goes back to option set instead of down.
    if (previousState_ == bsOptionSet && state_ == bsMouseOver && groupIndex_ != 0) {
        next = bsOptionSet;
    } else if (!pressed_) {
        next = bsDown;
        // In repeat mode the first click fires on the press itself, and MouseUp then fires none.
        if (repeat_.RepeatedClick()) {
            DoRepeatedClick();
            repeat_.Start(useGlobalTimer_);
        }
    }
    apply();
}

void TVWKBaseGraphicButton::MouseMove(TShiftState Shift, int X, int Y)
{
    if (state_ == bsDropDownOpen)
        return;
    TVWKBaseControl::MouseMove(Shift, X, Y);
    if (!Enabled())
        return;
    TVWKButtonState next = state_;
    bool inside;
    if (allowTransparency_) {
        inside = VerifyTransparency(X, Y);
        // An option-set group member keeps its state under the pointer, and a hover left outside
        // the shape returns to the state it came from.
        if (inside && allowMouseOver_ && !(groupIndex_ != 0 && state_ == bsOptionSet))
            next = bsMouseOver;
        else if (state_ == bsMouseOver)
            next = previousState_;
    } else {
        inside = InsideRect(X, Y, false);
    }
    // While held, the button is down or option set inside. Outside, it goes up unless it is a
    // group member in a state other than down.
    if (mouseIsDown_) {
        if (inside)
            next = pressed_ ? bsOptionSet : bsDown;
        else if (groupIndex_ == 0 || state_ == bsDown)
            next = bsUp;
    }
    StateChange(next, false);
    // OnMouseEnter fires on each move inside while the state is not hover, then up is promoted to
    // hover.
    if (inside && state_ != bsMouseOver) {
        if (Enabled())
            OnMouseEnter(this);
        if (state_ == bsUp && allowMouseOver_)
            StateChange(bsMouseOver, false);
    }
}

void TVWKBaseGraphicButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (state_ == bsDropDownOpen)
        return;
    TVWKBaseControl::MouseUp(Button, Shift, X, Y);
    // Releases without a tracked press are ignored, as after a press that opened the menu.
    if (!mouseIsDown_)
        return;
    mouseIsDown_ = false;
    if (repeat_.RepeatedClick())
        repeat_.Stop();
    const bool inside = allowTransparency_ ? VerifyTransparency(X, Y) : InsideRect(X, Y, true);
    // Disabled states are kept, and any other state restores to up by default.
    TVWKButtonState restore = Disabled(state_) ? state_ : bsUp;
    bool toggled = false;
    if (groupIndex_ != 0) {
        if (inside) {
            // Clicking the latched member of an exclusive group does nothing.
            if (state_ == bsOptionSet && !allowAllUp_)
                return;
            // SetPressed sets option set or up itself, and toggled then tells the code below to
            // leave that state alone when hover is off.
            SetPressed(!pressed_);
            if (allowMouseOver_)
                restore = pressed_ ? state_ : bsUp;
            else
                toggled = true;
        } else if (pressed_) {
            // A pressed member released outside returns to option set.
            restore = bsOptionSet;
        }
    } else if (inside && allowMouseOver_ && !Disabled(state_)) {
        restore = bsMouseOver;
    }
    if (!inside) {
        StateChange(restore, false);
        return;
    }
    // With fewer than three pictures, and not the Explorer style, the face is restored before the
    // click. Otherwise the restore waits for the check below.
    if (NumGlyphs() < 3 && glyph_->Style() != gsExplorer && !toggled)
        StateChange(restore, false);
    // Repeat mode has already clicked on the press and on each tick.
    if (!repeat_.RepeatedClick())
        Click();
    // The click handler may have moved or covered the button: look again
    // where the pointer is.
    if (NumGlyphs() > 2 || IsHotState()) {
        const bool still = CursorInside();
        if (!toggled && !Disabled(state_)) {
            if (still) {
                // This flag lets the hover request through StateFrozen, which turns it into up.
                recheckAfterClick_ = true;
                // With restore up and the pointer still over the button, the state becomes hover.
                StateChange(restore == bsUp ? bsMouseOver : restore, false);
                recheckAfterClick_ = false;
            } else {
                StateChange(restore, false);
            }
        }
    }
}

void TVWKBaseGraphicButton::Click()
{
    // An assigned action is not run by a click.
    OnClick(this);
}

// ---------------------------------------------------------------- drop-down

void TVWKBaseGraphicButton::DropDown()
{
    if (!dropDownMenu_ || state_ == bsDropDownOpen)
        return;
    // The state changes before OnDropDown, so handlers see GetDroppedState true.
    StateChange(bsDropDownOpen, false);
    OnDropDown(this);
    // DropDownRight opens at the right edge, DropDownIndent down from the top. Otherwise it opens
    // at the bottom, DropDownIndent in from the left, so a 25×25 button with indent 0 opens at
    // client (0, 25).
    const TPoint at =
        dropDownRight_ ? ClientToScreen({Width(), dropDownIndent_}) : ClientToScreen({dropDownIndent_, Height()});
    // OnDropDown may have removed the menu.
    if (dropDownMenu_)
        dropDownMenu_->Popup(at.X, at.Y);
    // The clicks that closed the menu are not the button's.
    RemovePostedMessages(0, WM_MOUSEFIRST, WM_MOUSELAST);
    // Sending WM_CANCELMODE tells the window holding the capture to end its mouse mode.
    if (HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE);
    // Popup returns once the menu has closed, so the open state ends here.
    StateChange(bsMouseOver, false);
}

// ---------------------------------------------------------------- glyph and text

void TVWKBaseGraphicButton::ActionChange(TObject* Sender, bool CheckDefaults)
{
    TVWKBaseControl::ActionChange(Sender, CheckDefaults);
    if (!ActionChangeable())
        return;
    TBitmap image;
    const TVWKActionGlyph got = VWKActionGlyph(Sender, &image);
    // Any result other than Keep copies the image into the glyph, going straight to the glyph so
    // the image list stays.
    if (got == TVWKActionGlyph::Keep)
        return;
    glyph_->SetGlyph(&image);
    Invalidate();
}

void TVWKBaseGraphicButton::GetIMLChange(TObject*)
{
    // An empty image list gives an empty glyph.
    if (IMLEmpty()) {
        TBitmap none;
        glyph_->SetGlyph(&none);
    } else {
        TBitmap item;
        GetImageItem(&item);
        glyph_->SetGlyph(&item);
    }
    Invalidate();
}

unsigned TVWKBaseGraphicButton::BiDiFlags() const
{
    return BiDiMode() == bdRightToLeft ? unsigned(DT_RTLREADING) : 0u;
}

void TVWKBaseGraphicButton::DrawGlyphAndText(TCanvas* Canvas, const TRect& Rect)
{
    Canvas->SetFont(Font());
    const bool active = state_ == bsMouseOver || state_ == bsOptionSet || state_ == bsDown || state_ == bsDragOver ||
                        state_ == bsDropDownOpen;
    // The enter color applies only in the active states and only with both AllowMouseOver and
    // EnterColorChange.
    if (active && allowMouseOver_ && enterColorChange_)
        Canvas->Font()->SetColor(enterColor_);
    const TVWKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
    glyph_->DrawButtonGlyphAndText(Canvas, GetCaption(), fontFX_.get(), Rect, state_, buttonLayout_.get(), multiLine_,
                                   true, true, styles, BiDiFlags());
}

void TVWKBaseGraphicButton::GetNeededSizeRect(TRect& Rect)
{
    TBitmap measure;
    // dtCalculate on a 1×1 bitmap's canvas measures without a window and paints nothing visible.
    measure.SetSize(1, 1);
    TCanvas* c = measure.Canvas();
    c->SetFont(Font());
    Rect = glyph_
               ->DrawButtonGlyphAndText(c, GetCaption(), fontFX_.get(), ClientRect(), state_, buttonLayout_.get(),
                                        multiLine_, true, transparent_, {dtCalculate}, BiDiFlags())
               .BoundsRect;
}

void TVWKBaseGraphicButton::FontChanged(TObject* Sender)
{
    // The platform itself clears ParentFont when the control's own font
    // changes.
    if (IsLoading())
        return;
    // A turned caption needs a TrueType font.
    if (fontFX_->Angle() != 0 && !VWKIsTrueTypeFont(Font())) {
        // Only TrueType fonts turn: a font that cannot takes the angle
        // back, an angle that needs one gets Arial (whose own change
        // repaints).
        if (Sender == Font()) {
            fontFX_->SetAngle(0);
        } else {
            Font()->SetName("Arial");
            return;
        }
    }
    GetChange(Sender);
}

// ---------------------------------------------------------------- messages

void TVWKBaseGraphicButton::DialogChar(TMessage& Message)
{
    TCMDialogKey m(Message);
    // Anything that is not this button's usable accelerator goes to the base class.
    if (!IsAccel(static_cast<char>(m.CharCode), Caption()) || !Enabled() || !Visible() || !Parent() ||
        !Parent()->Enabled() || !Parent()->Showing()) {
        TVWKBaseControl::Dispatch(Message);
        return;
    }
    // The accelerator closes an open menu to hover, or opens it.
    if (dropDownMenu_) {
        if (state_ == bsDropDownOpen)
            StateChange(bsMouseOver, false);
        else
            DropDown();
    } else if (groupIndex_ != 0) {
        if (!(pressed_ && !allowAllUp_)) {
            SetPressed(!pressed_);
            // Without AllowMouseOver a group accelerator only toggles Pressed and fires no click.
            if (allowMouseOver_) {
                if (pressed_) {
                    StateChange(bsOptionSet, false);
                    Click();
                } else {
                    StateChange(bsUp, false);
                }
            }
        }
    } else {
        Click();
    }
    // Result 1 marks the character as handled.
    Message.Result = 1;
}

void TVWKBaseGraphicButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_BUTTONPRESSED: ButtonPressed(Message); return;
    case CM_DIALOGCHAR: DialogChar(Message); return;
    case CM_ENABLEDCHANGED:
        TVWKBaseControl::Dispatch(Message);
        // The pressed flag decides between the up-like and down-like state for both enabled and
        // disabled.
        if (Enabled())
            SetStateDirect(pressed_ ? bsOptionSet : bsUp);
        else
            SetStateDirect(pressed_ ? bsDisabledDown : bsDisabledUp);
        Invalidate();
        return;
    // Font() as sender selects FontChanged's branch that resets the angle.
    case CM_FONTCHANGED: FontChanged(Font()); return;
    case CM_TEXTCHANGED:
        // Also a transparent button repaints through invalidation: painted
        // over itself at once it would keep the old caption under the new.
        Invalidate();
        return;
    case WM_LBUTTONDBLCLK:
        TVWKBaseControl::Dispatch(Message);
        // A double click raises DblClick only on a pressed button, and only group members can be
        // pressed.
        if (pressed_)
            DblClick();
        return;
    default: TVWKBaseControl::Dispatch(Message);
    }
}

void TVWKBaseGraphicButton::Loaded()
{
    TVWKBaseControl::Loaded();
    // The streamed menu and combo flag take effect together.
    RecomputeSplit();
}

void TVWKBaseGraphicButton::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseControl::Notification(AComponent, Operation);
    // Going through the setter also unregisters the menu and clears the split.
    if (Operation == opRemove && AComponent && AComponent == dropDownMenu_)
        SetDropDownMenu(nullptr);
}

} // namespace widgets

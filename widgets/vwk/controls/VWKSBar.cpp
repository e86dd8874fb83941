/*
 * Builds the scroll bar from a thumb panel and two spin-button arrows on a bevelled track, and
 * keeps Min ≤ Position ≤ Max through SetInteger. Each value or look change made through SetInteger
 * or the other setters in this file ends in SetButtons, which places the arrows, sizes and
 * positions the thumb from Position, and shows the checker caret as the focus cue. User input
 * arrives three ways: arrow clicks (DoInc/DoDec), track presses that page and repeat on a timer,
 * and thumb drags routed from the thumb's events into the bar's own MouseMove. All of it reaches
 * OnScroll through Report or ExecuteEvent, which push any position the handler writes back through
 * the setter.
 */
#include "widgets/vwk/controls/VWKSBar.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <cmath>

namespace widgets {

using namespace platform;

namespace {

int Round(double v)
{
    // nearbyint follows the current rounding mode; under the default, halves go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

} // namespace

// ---------------------------------------------------------------- thumb

TVWKScrollBarThumb::TVWKScrollBarThumb(TComponent* AOwner, TVWKScrollBar* Bar) : TVWKCustomPanelFill(AOwner), bar_(Bar)
{
    // Nothing can be dropped into the thumb, and without a tab stop Tab moves past it to the bar.
    SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
    Bevel()->SetMode(bmStandard);
    Bevel()->SetStyle(lsRaised);
    SetTabStop(false);
    FillObject()->SetFillStyle(sfBitmap);
}

void TVWKScrollBarThumb::MouseEnter()
{
    TVWKCustomPanelFill::MouseEnter();
    // Repaint so drawing that depends on the pointer being over the thumb is redone.
    Invalidate();
}

void TVWKScrollBarThumb::MouseExit()
{
    TVWKCustomPanelFill::MouseExit();
    Invalidate();
}

void TVWKScrollBarThumb::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The bar takes focus first, so the caret cue appears on the bar rather than the thumb.
    bar_->TakeFocus();
    // Set before the base call, so anything it reaches already sees Pressed() true.
    pressed_ = true;
    Invalidate();
    TVWKCustomPanelFill::MouseDown(Button, Shift, X, Y);
}

void TVWKScrollBarThumb::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKCustomPanelFill::MouseUp(Button, Shift, X, Y);
    pressed_ = false;
    Invalidate();
    // Releasing the thumb ends a drag with scEndScroll then scPosition, but only when OnScroll is
    // assigned.
    bar_->ExecuteEvent(scPosition);
}

void TVWKScrollBarThumb::CreateGripBmp(bool Vertical)
{
    // The grip starts as a thumb-sized bitmap filled with the thumb's own colour.
    TBitmap grip;
    grip.SetSize(Width(), Height());
    TCanvas* c = grip.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(Rect(0, 0, Width(), Height()));
    // The themed grip would be the theme's thumb button; the desktop here
    // has no visual styles (XPThemesAvailable), so every thumb gets the
    // classic one: five grey grooves across a 12-pixel band, tiled along
    // the thumb.
    c->FillRect(Vertical ? Rect(0, 0, Width() - 2, 12) : Rect(0, 0, 12, Height() - 2));
    c->Pen()->SetColor(TColor(0x808080));
    // at takes 1, 3, 5, 7 and 9, so each groove is one pixel with a gap of thumb colour between it
    // and the next.
    for (int at = 1; at <= 9; at += 2) {
        if (Vertical) {
            c->MoveTo(1, at);
            c->LineTo(Width() - 1, at);
        } else {
            c->MoveTo(at, 1);
            c->LineTo(at, Height() - 1);
        }
    }
    FillObject()->SetBitmap(&grip);
    FillObject()->SetTileMode(tmTile);
    // Tiling repeats the 12-pixel band along the whole length of the thumb.
    FillObject()->SetFillStyle(sfBitmap);
}

void TVWKScrollBarThumb::Dispatch(TMessage& Message)
{
    // The thumb never keeps the focus: the bar has it.
    if (Message.Msg == WM_SETFOCUS) {
        bar_->TakeFocus();
        // Returning here keeps WM_SETFOCUS away from the thumb's base handling.
        return;
    }
    TVWKCustomPanelFill::Dispatch(Message);
}

// ---------------------------------------------------------------- bar

TVWKScrollBar::TVWKScrollBar(TComponent* AOwner)
    : TVWKCustomBevelPanel(AOwner), back_(std::make_unique<TVWKFillObject>()),
      thumbBevel_(std::make_unique<TVWKBevel>()), checker_(std::make_unique<TBitmap>())
{
    // Nothing can be dropped onto the bar's track.
    SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls});
    SetTabStop(true);
    // Edits to Back go through BackChanged to GetChange, the same path SetBackStyle uses.
    back_->OnChange = TNotifyEvent(this, &TVWKScrollBar::BackChanged);
    back_->SetFillStyle(sfBrushBitmap);
    // A fine checker of white and the bar's colour: the default track.
    checker_->SetPixelFormat(pf24bit);
    // An 8×8 pattern; (x + y) % 2 alternates every pixel, both along a row and down a column.
    checker_->SetSize(8, 8);
    // ColorToRGB turns a system colour into a concrete RGB value the pixels can hold; the checker
    // is built once, from the colour at construction.
    const TColor own = ColorToRGB(Color());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker_->Canvas()->SetPixel(x, y, (x + y) % 2 == 0 ? clWhite : own);
    // The bar owns both arrows; SetButtons later gives them bounds, direction and click handlers.
    first_ = new TVWKSpinButton(this);
    second_ = new TVWKSpinButton(this);
    for (TVWKSpinButton* s : {first_, second_}) {
        s->SetParent(this);
        s->SetStyle(seSpinScrollBar);
        s->SetCtlXP(CtlXP());
    }
    // The thumb gets the bar twice: as owner, and as the bar it calls back for focus and
    // scPosition.
    thumb_ = new TVWKScrollBarThumb(this, this);
    thumb_->SetParent(this);
    // The thumb's mouse events drive dragging in the bar, in bar coordinates.
    thumb_->OnMouseDown = TMouseEvent(this, &TVWKScrollBar::DoThumbMouseDown);
    thumb_->OnMouseUp = TMouseEvent(this, &TVWKScrollBar::DoThumbMouseUp);
    thumb_->OnMouseMove = TMouseMoveEvent(this, &TVWKScrollBar::DoThumbMouseMove);
    // The caret lives on the thumb; this first size is replaced in SetButtons by the thumb's size
    // minus 3.
    caret_ = std::make_unique<TVWKCaret>(thumb_);
    caret_->SetWord(0, std::uint16_t(Width()));
    caret_->SetWord(1, std::uint16_t(Height()));
    TBitmap copy;
    copy.Assign(checker_.get());
    caret_->SetBitmap(&copy);
    caret_->SetStyle(csBitmap);
    caret_->SetCaretBmpMode(cbTile);
    Bevel()->SetMode(bmStandard);
    Bevel()->SetStyle(lsSingleLowered);
    // 16 pixels suits the default horizontal kind.
    SetHeight(16);
    thumbBevel_->SetBevelStyleOuter(bvRaised);
    // Thumb bevel edits take the same change path as Back edits.
    thumbBevel_->OnChange = TNotifyEvent(this, &TVWKScrollBar::BackChanged);
    // First layout, now that the arrows, thumb and caret all exist.
    SetButtons();
}

TVWKScrollBar::~TVWKScrollBar()
{
    // The caret draws on the thumb, a child component that freeing the
    // components destroys: the caret goes first, while its window exists.
    caret_.reset();
    // The repeat timer is stopped and freed so no RepeatTick reaches a bar being destroyed.
    BeforeDestruction();
    FreeRepeat();
    // Cleared so changes to the owned bevel and fill no longer call back into the bar.
    thumbBevel_->OnChange.Clear();
    back_->OnChange.Clear();
}

// ---------------------------------------------------------------- values

int TVWKScrollBar::GetInteger(int Index) const
{
    // An unknown index reads as 0.
    switch (Index) {
    case 0: return max_;
    case 1: return min_;
    case 2: return position_;
    case 3: return buttonWidth_;
    case 4: return thumbLength_;
    case 5: return barWidth_;
    default: return 0;
    }
}

void TVWKScrollBar::SetInteger(int Index, int Value)
{
    switch (Index) {
    case 0:
        // Max below Min is raised to Min; e.g. Min 0, Max 100, Position 80, setting Max 50 gives
        // Max 50 and pulls Position to 50.
        if (Value == max_)
            return;
        max_ = std::max(Value, min_);
        if (position_ > max_)
            SetInteger(2, max_);
        break;
    case 1:
        if (Value == min_)
            return;
        // Min above Max is lowered to Max, and a Position below the new Min rises to it.
        min_ = std::min(Value, max_);
        if (position_ < min_)
            SetInteger(2, min_);
        break;
    case 2:
        if (Value == position_)
            return;
        // Clamped into range: with Min 0 and Max 100, a value of 150 stores 100 and −5 stores 0.
        position_ = std::max(std::min(Value, max_), min_);
        break;
    case 3:
        if (Value == buttonWidth_)
            return;
        buttonWidth_ = Value;
        break;
    case 4:
        // In auto mode SetButtons computes the length from the track, so a written length is
        // ignored.
        if (Value == thumbLength_ || thumbMode_ == TVWKThumbMode::tmAuto)
            return;
        thumbLength_ = Value;
        break;
    case 5:
        if (Value == barWidth_)
            return;
        // Zero or less means the system's scroll-bar thickness; only the cross-axis size changes:
        // Width for vertical, Height for horizontal.
        barWidth_ = Value;
        if (kind_ == skVertical)
            SetWidth(Value > 0 ? Value : GetSystemMetrics(SM_CXVSCROLL));
        else
            SetHeight(Value > 0 ? Value : GetSystemMetrics(SM_CYHSCROLL));
        break;
    // An unknown index changes nothing and does not relay out.
    default: return;
    }
    // Every accepted change relays out; the recursive Position call for Max or Min lays out once
    // more here.
    SetButtons();
}

void TVWKScrollBar::SetBackStyle(TVWKBackStyle Value)
{
    if (Value == backStyle_)
        return;
    backStyle_ = Value;
    // Goes through the same change path as an edit of Back.
    GetChange(nullptr);
}

void TVWKScrollBar::SetThumbColor(TColor Value)
{
    if (Value == thumbColor_)
        return;
    thumbColor_ = Value;
    SetButtons();
}

void TVWKScrollBar::SetThumbBevel(TVWKBevel* Value)
{
    // The bar keeps its own bevel object; Value is assigned into it and the pointer is not stored.
    thumbBevel_->Assign(Value);
    SetButtons();
}

void TVWKScrollBar::SetKind(TVWKScrollBarKind Value)
{
    if (Value == kind_)
        return;
    kind_ = Value;
    SetButtons();
}

void TVWKScrollBar::SetCanBeFocused(bool Value)
{
    canBeFocused_ = Value;
    // With false, TakeFocus and WM_SETFOCUS both do nothing, and neither the bar nor the thumb is
    // a tab stop.
    thumb_->SetTabStop(Value);
    SetTabStop(Value);
}

// ---------------------------------------------------------------- layout

void TVWKScrollBar::SetButtons()
{
    // Re-entry guard: calls made while a layout is running, or before the thumb and caret exist,
    // return at once.
    if (IsUpdating() || !thumb_ || !caret_)
        return;
    BeginUpdate();
    // The caret is hidden while the thumb moves and is shown again at the end if the bar has
    // focus.
    if (Parent() && Focused())
        caret_->Disable();
    // The thumb's look is copied from the bar's properties on each layout, so setters such as
    // SetThumbFlat only take effect here.
    thumb_->BeginUpdate();
    thumb_->SetFlat(thumbFlat_);
    thumb_->SetBevel(thumbBevel_.get());
    thumb_->SetColor(thumbColor_);
    thumb_->SetCursor(thumbCursor_);
    thumb_->EndUpdate(false);

    // Everything is placed inside the bevel; B is the length of each arrow along the bar.
    const TRect I = BeveledRect();
    const int B = buttonWidth_;
    if (kind_ == skVertical) {
        // Vertical arrows span the full width with B − 1 pixels of height at each end; e.g. inner
        // height 100 and B 16 leaves a track of 68.
        first_->SetBounds(I.Left, I.Top + 1, I.Width(), B - 1);
        first_->SetBtns({sbUp});
        first_->OnUpClick = TNotifyEvent(this, &TVWKScrollBar::DoDec);
        second_->SetBounds(I.Left, I.Bottom - B + 1, I.Width(), B - 1);
        second_->SetBtns({sbDown});
        second_->OnDownClick = TNotifyEvent(this, &TVWKScrollBar::DoInc);
        track_ = I.Height() - 2 * B;
    } else {
        // Horizontal arrows are B wide at the left and right ends; the track is the inner width
        // minus both.
        first_->SetBounds(I.Left, I.Top, B, I.Height() + 1);
        first_->SetBtns({sbLeft});
        first_->OnLeftClick = TNotifyEvent(this, &TVWKScrollBar::DoDec);
        second_->SetBounds(I.Right - B, I.Top, B, I.Height() + 1);
        second_->SetBtns({sbRight});
        second_->OnRightClick = TNotifyEvent(this, &TVWKScrollBar::DoInc);
        track_ = I.Width() - 2 * B;
    }
    // Auto length shrinks as the range grows, with a floor of 8: track 68 over 0..100 gives 8,
    // over 0..20 gives 48.
    if (thumbMode_ == TVWKThumbMode::tmAuto)
        thumbLength_ = std::max(track_ - (max_ - min_), 8);
    // q is the distance the thumb can travel; a thumb that fills the track would make it 0, so it
    // becomes 1 to avoid dividing by zero.
    int q = track_ - thumbLength_;
    if (q == 0)
        q = 1;
    // k is units per pixel. E.g. 0..100, track 68, thumb 16: q = 52, k ≈ 1.923, and Position 50
    // gives o = 26 pixels past the first arrow.
    double k = min_ < max_ ? double(max_ - min_) / q : 1;
    if (k == 0)
        k = 1;
    const int o = Round((position_ - min_) / k);
    if (kind_ == skVertical)
        thumb_->SetBounds(I.Left, I.Top + B + o, I.Width(), thumbLength_);
    else
        thumb_->SetBounds(I.Left + B + o, I.Top, thumbLength_, I.Height());
    // Read back after SetBounds, so the caret follows the size the thumb actually got.
    const int tw = thumb_->Width();
    const int th = thumb_->Height();
    // Thumbs of 2 pixels or less get a zero-size caret instead of a negative one.
    caret_->SetWord(0, std::uint16_t(tw > 2 ? tw - 3 : 0));
    caret_->SetWord(1, std::uint16_t(th > 2 ? th - 3 : 0));
    // The checker caret blinking over the thumb is the bar's focus cue.
    if (Focused() && !hideFocus_) {
        caret_->BuildCaret();
        caret_->Enable();
        caret_->SetCaretPos(1, 1);
    }
    // Ends the update that began at the top of this method.
    EndUpdate(false);
}

// ---------------------------------------------------------------- painting

TVWKFillObject* TVWKScrollBar::GetFillObject()
{
    // An inherited fill object, when there is one, takes precedence over Back.
    TVWKFillObject* f = TVWKCustomBevelPanel::GetFillObject();
    return f ? f : back_.get();
}

void TVWKScrollBar::Paint()
{
    // Nothing is drawn while an update runs; the layout is not settled.
    if (IsUpdating())
        return;
    FillControl();
    // The bevel is drawn on the full client rect; the track is filled only inside it.
    GetBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
    const TRect inner = BeveledRect();
    TVWKFillObject* fill = GetFillObject();
    if (fill->Style() != sfNone && !Transparent()) {
        // A user back style, or a fill other than Back, is drawn as it is; only the default Back
        // gets the checker.
        if (backStyle_ == TVWKBackStyle::bsUser || fill != back_.get()) {
            fill->FillCanvas(Canvas(), inner, Color());
        } else {
            // The default track: the checker as a brush, the fill's own
            // settings put back after.
            back_->OnChange.Clear();
            // OnChange has just been cleared, so these temporary edits never reach BackChanged;
            // the fill style is saved to be restored after drawing.
            const TVWKFillStyle style = back_->Style();
            back_->SetBitmap(checker_.get());
            back_->SetFillStyle(sfBrushBitmap);
            back_->FillCanvas(Canvas(), inner, Color());
            back_->SetFillStyle(style);
            TBitmap none;
            // An empty bitmap replaces the checker, so Back does not keep it between paints.
            back_->SetBitmap(&none);
            back_->OnChange = TNotifyEvent(this, &TVWKScrollBar::BackChanged);
        }
    }
    // Each paint also relays out the arrows and thumb.
    SetButtons();
}

// ---------------------------------------------------------------- events

void TVWKScrollBar::Report(TScrollCode Code)
{
    // pos is a copy the handler may change; the clamp then happens in SetInteger, e.g. 500 on a
    // 0..100 bar becomes 100.
    int pos = position_;
    OnScroll(this, Code, pos);
    // A position the handler writes is kept between Min and Max and the
    // thumb follows it.
    if (pos != position_)
        SetInteger(2, pos);
}

void TVWKScrollBar::ExecuteEvent(TScrollCode Code)
{
    // With no handler nothing is sent, including the scEndScroll.
    if (!OnScroll)
        return;
    Report(scEndScroll);
    Report(Code);
}

void TVWKScrollBar::ReportEnds()
{
    // Both checks run, so on a bar where Min equals Max both scTop and scBottom are sent.
    if (position_ == min_)
        ExecuteEvent(scTop);
    if (position_ == max_)
        ExecuteEvent(scBottom);
}

void TVWKScrollBar::TakeFocus()
{
    // Only a focusable bar that lacks focus and can take it calls SetFocus.
    if (canBeFocused_ && !Focused() && CanFocus())
        SetFocus();
}

void TVWKScrollBar::DoInc(TObject*)
{
    TakeFocus();
    // At Max no step is taken and nothing is reported; otherwise the step is clamped and reported
    // with scLineUp.
    if (position_ == max_)
        return;
    SetInteger(2, position_ + smallChange_);
    ExecuteEvent(scLineUp);
}

void TVWKScrollBar::DoDec(TObject*)
{
    TakeFocus();
    if (position_ == min_)
        return;
    SetInteger(2, position_ - smallChange_);
    ExecuteEvent(scLineDown);
}

// Disables the timer and drops its handler before freeing it, so no tick arrives afterwards.
void TVWKScrollBar::FreeRepeat()
{
    if (!repeat_)
        return;
    repeat_->SetEnabled(false);
    repeat_->OnTimer.Clear();
    repeat_.reset();
}

void TVWKScrollBar::RepeatTick(TObject*)
{
    // Each tick replays a left press at the last pointer position, so paging continues while the
    // button stays down.
    MouseDown(mbLeft, {}, last_.X, last_.Y);
}

void TVWKScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The base MouseDown runs first, then the bar's own paging.
    TakeFocus();
    TVWKCustomBevelPanel::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft) {
        // One 100 ms timer per press; repeated ticks reuse it instead of making more.
        if (!repeat_)
            repeat_ =
                std::make_unique<TVWKTimer>(100, TNotifyEvent(this, &TVWKScrollBar::RepeatTick), true, useGlobalTimer_);
        const bool vertical = kind_ == skVertical;
        const int p = vertical ? Y : X;
        const int from = vertical ? thumb_->Top() : thumb_->Left();
        const int to = from + (vertical ? thumb_->Height() : thumb_->Width());
        // Before the thumb pages toward Min and reports scPageDown; after it pages toward Max with
        // scPageUp. A point exactly on a thumb edge pages neither way.
        if (p < from) {
            SetInteger(2, position_ - largeChange_);
            ExecuteEvent(scPageDown);
        } else if (p > to) {
            SetInteger(2, position_ + largeChange_);
            ExecuteEvent(scPageUp);
        }
        // The thumb reached the pointer: paging ends.
        const int nowFrom = vertical ? thumb_->Top() : thumb_->Left();
        // The span is measured again after the move; when the thumb now covers the pointer, the
        // repeats stop.
        const int nowTo = nowFrom + (vertical ? thumb_->Height() : thumb_->Width());
        if (p > nowFrom && p < nowTo)
            FreeRepeat();
    }
    ReportEnds();
}

void TVWKScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TVWKCustomBevelPanel::MouseUp(Button, Shift, X, Y);
    // Releasing the button always stops paging.
    FreeRepeat();
}

void TVWKScrollBar::MouseMove(TShiftState Shift, int X, int Y)
{
    TVWKCustomBevelPanel::MouseMove(Shift, X, Y);
    // Stored before the drag check, since RepeatTick replays presses here even when no drag runs.
    last_ = {X, Y};
    if (!Shift.Contains(ssLeft) || !dragging_)
        return;
    const bool vertical = kind_ == skVertical;
    const int p = vertical ? Y : X;
    const int d = vertical ? dragPoint_.Y : dragPoint_.X;
    // Only motion along the bar's axis moves the position; motion across it still reports scTrack.
    if (p != d) {
        const int n = std::abs(d - p);
        // Pixels moved times units per pixel: range 100 over a 52-pixel travel and a 5-pixel move
        // gives 9.6, rounded to 10. A thumb as long as the track steps 1 per move.
        const int step = thumbLength_ == track_ ? 1 : Round(double(max_ - min_) / (track_ - thumbLength_) * n);
        SetInteger(2, p < d ? position_ - step : position_ + step);
    }
    Report(scTrack);
    // The drag point moves each time, so the next step counts only the new motion.
    dragPoint_ = {X, Y};
    ReportEnds();
}

void TVWKScrollBar::DoThumbMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y)
{
    // Dragging starts only with the left button and only when AllowMousePos is set.
    if (Button == mbLeft && allowMousePos_) {
        dragging_ = true;
        // The press is stored in bar coordinates by adding the thumb's offset, matching what
        // MouseMove receives.
        dragPoint_ = {X + thumb_->Left(), Y + thumb_->Top()};
    }
}

void TVWKScrollBar::DoThumbMouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    // Thumb coordinates are converted to bar coordinates and handled by the bar's MouseMove, which
    // does the dragging.
    MouseMove(Shift, X + thumb_->Left(), Y + thumb_->Top());
}

// Only a left release ends the drag; other buttons leave it running.
void TVWKScrollBar::DoThumbMouseUp(TObject*, TMouseButton Button, TShiftState, int, int)
{
    if (Button == mbLeft)
        dragging_ = false;
}

void TVWKScrollBar::KeyDown(WORD& Key, TShiftState Shift)
{
    // The base handler runs first; only the keys below move the position.
    TVWKCustomBevelPanel::KeyDown(Key, Shift);
    switch (Key) {
    // Page Up moves toward Min and reports scPageDown; Page Down moves toward Max with scPageUp.
    case VK_PRIOR:
        SetInteger(2, position_ - largeChange_);
        Report(scPageDown);
        break;
    case VK_NEXT:
        SetInteger(2, position_ + largeChange_);
        Report(scPageUp);
        break;
    // The arrow keys act as the arrow buttons whatever the bar's kind: left and up step down,
    // right and down step up.
    case VK_LEFT:
    case VK_UP: DoDec(); break;
    case VK_RIGHT:
    case VK_DOWN: DoInc(); break;
    // Other keys return before the end checks.
    default: return;
    }
    ReportEnds();
}

void TVWKScrollBar::MouseExit()
{
    TVWKCustomBevelPanel::MouseExit();
    // The leave is passed on to both arrows, which are children of the bar.
    first_->MouseLeave();
    second_->MouseLeave();
}

void TVWKScrollBar::Loaded()
{
    TVWKCustomBevelPanel::Loaded();
    // After loading, the thumb's flat setting is applied and the bar laid out, since the setters
    // called while loading do not relay out.
    thumb_->SetFlat(thumbFlat_);
    SetButtons();
}

void TVWKScrollBar::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        TVWKCustomBevelPanel::Dispatch(Message);
        // OR-ed onto the base's answer so arrow and character keys reach KeyDown instead of dialog
        // navigation.
        Message.Result |= 0x81; // the arrows and the characters
        return;
    case WM_SETFOCUS:
        // While loading, or when the bar may not be focused, the message is swallowed and the base
        // never sees it.
        if (IsLoading() || !canBeFocused_)
            return;
        TVWKCustomBevelPanel::Dispatch(Message);
        // The relayout runs after the base handler, so Focused() is true and the caret is built
        // and shown.
        SetButtons();
        return;
    case WM_KILLFOCUS:
        // The caret is destroyed before the base handles the focus loss.
        if (caret_)
            caret_->DestroyCaret();
        TVWKCustomBevelPanel::Dispatch(Message);
        return;
    case CM_ENABLEDCHANGED:
        TVWKCustomBevelPanel::Dispatch(Message);
        // A disabled bar hides its thumb and disables both arrows.
        thumb_->SetVisible(Enabled());
        first_->SetEnabled(Enabled());
        second_->SetEnabled(Enabled());
        return;
    default: TVWKCustomBevelPanel::Dispatch(Message);
    }
}

// ---------------------------------------------------------------- publishing

void VWKDefineScrollBarEnums()
{
    // A function-local static runs the lambda only once, however many classes publish. The names
    // are listed in the enums' declaration order.
    static const bool named = [] {
        DefineEnum<TVWKScrollBarKind>("TVWKScrollBarKind", {"skVertical", "skHorizontal"});
        DefineEnum<TVWKThumbMode>("TVWKThumbMode", {"tmFixed", "tmAuto"});
        DefineEnum<TVWKBackStyle>("TVWKBackStyle", {"bsDefault", "bsUser"});
        return true;
    }();
    (void)named;
}

void TVWKScrollBar::DefinePublished(TPublisher<TVWKScrollBar>& p)
{
    // The enumeration names are registered before properties that use them are published.
    VWKDefineScrollBarEnums();
    using T = TVWKScrollBar;
    // Position and size are taken from the inherited publishing.
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    // The indexed entries all go through SetInteger, so streamed values are clamped and relaid out
    // exactly as values set from code are.
    p.Bool("HideFocus", &T::HideFocus, &T::SetHideFocus, false)
        .Int("Max", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 100)
        .Int("Min", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 0)
        .Int("Position", IndexGet(&T::GetInteger, 2), IndexSet(&T::SetInteger, 2), 0)
        .Int("SmallChange", &T::SmallChange, &T::SetSmallChange, 1)
        .Int("LargeChange", &T::LargeChange, &T::SetLargeChange, 10)
        .Int("ThumbLength", IndexGet(&T::GetInteger, 4), IndexSet(&T::SetInteger, 4), 16)
        .Int("BarWidth", IndexGet(&T::GetInteger, 5), IndexSet(&T::SetInteger, 5), 16)
        .Enum("BackStyle", &T::BackStyle, &T::SetBackStyle, TVWKBackStyle::bsDefault)
        .Enum("ThumbMode", &T::ThumbMode, &T::SetThumbMode, TVWKThumbMode::tmFixed)
        .Bool("ThumbFlat", &T::ThumbFlat, &T::SetThumbFlat, false)
        .Color("ThumbColor", &T::ThumbColor, &T::SetThumbColor, clBtnFace)
        .Object("ThumbBevel", &T::ThumbBevel, &T::SetThumbBevel)
        .Int("ThumbCursor", &T::ThumbCursor, &T::SetThumbCursor, 0, "TCursor")
        .Enum("Kind", &T::Kind, &T::SetKind, skHorizontal)
        .Int("ButtonWidth", IndexGet(&T::GetInteger, 3), IndexSet(&T::SetInteger, 3), 16)
        .Object("Back", &T::Back, &T::SetBack)
        .Bool("AllowMousePos", &T::AllowMousePos, &T::SetAllowMousePos, true)
        .Bool("UseGlobalTimer", &T::UseGlobalTimer, &T::SetUseGlobalTimer, false);
    PublishBevelPanel(p, {"About", "Align", "Bevel", "Color", "Flat", "Hint", "ParentColor", "TabOrder"});
    // Published on its own with a default of true, matching the constructor's SetTabStop(true).
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
    PublishBevelPanel(
        p, {"Ctl3D",       "CtlXP",       "ParentCtl3D",  "Transparent",    "Enabled",     "Cursor",      "DragCursor",
            "DragMode",    "HelpContext", "ShowHint",     "ParentShowHint", "PopupMenu",   "Visible",     "Anchors",
            "Constraints", "DragKind",    "BiDiMode",     "ParentBiDiMode", "OnEnter",     "OnExit",      "OnKeyDown",
            "OnKeyUp",     "OnKeyPress",  "OnMouseWheel", "OnMouseEnter",   "OnMouseExit", "OnEndDrag",   "OnDragOver",
            "OnStartDrag", "OnDragDrop",  "OnAfterEnter", "OnAfterExit",    "OnMouseMove", "OnMouseDown", "OnMouseUp",
            "OnEndDock",   "OnStartDock"});
    // OnScroll is published last, after the inherited panel events.
    p.Event("OnScroll", &T::OnScroll);
}

} // namespace widgets

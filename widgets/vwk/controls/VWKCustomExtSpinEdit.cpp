/*
 * Turns a masked edit into a whole-number spin field. The owned spin button, the Up, Down, Page Up
 * and Page Down keys and the wheel all go through StepBy, which reads the number the text shows,
 * moves it by Step or LargeStep within the bounds and puts the caret back. Stepping changes only
 * the text. The committed value is set by Commit or, on losing focus, by CommitOnExit, and both
 * clamp to MinValue .. MaxValue, the masked edit's doubles at indexes 1 and 2.
 */
#include "widgets/vwk/controls/VWKCustomExtSpinEdit.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <limits>

namespace widgets {

using namespace platform;

namespace {

// The nearest whole number (halves to the even neighbour), or the whole
// part, kept within the 64-bit range.
std::int64_t Whole(double X, bool Truncate)
{
    // NaN has no whole part and maps to 0.
    if (std::isnan(X))
        return 0;
    // Whole(2.5, false) gives 2 and Whole(-3.7, true) gives -3.
    const double r = Truncate ? std::trunc(X) : std::nearbyint(X);
    // Values beyond about 9.2e18 are pinned to the ends of the 64-bit range instead of being
    // converted, since converting a double outside that range to int64 is undefined behaviour.
    if (r >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

} // namespace

TVWKCustomExtSpinEdit::TVWKCustomExtSpinEdit(TComponent* AOwner)
    : TVWKCustomMaskEdit(AOwner), spinButton_(std::make_unique<TVWKSpinButton>(this))
{
    TVWKSpinButton* b = spinButton_.get();
    b->SetCtlXP(GetCtlXP());
    b->SetParent(this);
    b->SetColor(clBtnFace);
    b->SetBtns({sbUp, sbDown});
    b->SetStyle(seSpinEdit);
    // Up and Left both increase, and Down and Right both decrease, whatever set of buttons is
    // shown.
    b->OnUpClick = TNotifyEvent(this, &TVWKCustomExtSpinEdit::DoInc);
    b->OnDownClick = TNotifyEvent(this, &TVWKCustomExtSpinEdit::DoDec);
    b->OnLeftClick = TNotifyEvent(this, &TVWKCustomExtSpinEdit::DoInc);
    b->OnRightClick = TNotifyEvent(this, &TVWKCustomExtSpinEdit::DoDec);
    b->SetCursor(crArrow);
    SetMaskType(meInteger);
    // Index 1 is MinValue (0) and index 2 is MaxValue (100).
    SetDouble(1, 0.0);
    SetDouble(2, 100.0);
    TUpdateScope<TVWKCustomExtSpinEdit, bool> quiet(*this, false);
    SetValue(0.0);
}

TVWKCustomExtSpinEdit::~TVWKCustomExtSpinEdit()
{
    // The spin button goes first, while the edit it reports to is whole.
    spinButton_.reset();
}

void TVWKCustomExtSpinEdit::DefinePublished(TPublisher<TVWKCustomExtSpinEdit>& p)
{
    PublishSpinEdit(p, {"Interval", "SpinBtnWidth", "SpinBtnColor", "SpinBtnHotColor", "SpinBtnDiag", "Step",
                        "EditorEnabled", "ReadOnly", "OnSpinBtnUpClick", "OnSpinBtnDownClick"});
}

// ---------------------------------------------------------------- properties

void TVWKCustomExtSpinEdit::SetSpinInteger(int Index, int Value)
{
    // Only index 0 (SpinBtnWidth) is handled, and an unchanged width skips the relayout.
    if (Index != 0 || Value == spinBtnWidth_)
        return;
    spinBtnWidth_ = Value;
    SetupRects();
    GetChange(this);
}

void TVWKCustomExtSpinEdit::SetSpinColor(int Index, TColor Value)
{
    if (Index == 0)
        spinButton_->SetColor(Value);
    else if (Index == 1)
        spinButton_->SetHotColor(Value);
}

// ---------------------------------------------------------------- values

AnsiString TVWKCustomExtSpinEdit::Format(double X)
{
    // The value is truncated, not rounded: 3.9 shows as "3" and -3.9 as "-3".
    return IntToStr(Whole(X, true)) + Suffix();
}

double TVWKCustomExtSpinEdit::ShownValue(bool& Readable)
{
    // Cleared before AsInteger so that a DoValidationError raised during the conversion is seen
    // here.
    validationFailed_ = false;
    const double v = AsInteger();
    // An empty text counts as unreadable even when the conversion reports no error.
    Readable = !validationFailed_ && !GetPureText().empty();
    return v;
}

void TVWKCustomExtSpinEdit::DoValidationError()
{
    validationFailed_ = true;
    TVWKCustomMaskEdit::DoValidationError();
}

namespace {

// Above MaxValue becomes MaxValue, then below MinValue becomes MinValue.
double Clamped(double X, double Min, double Max)
{
    if (X > Max)
        X = Max;
    // With MinValue above MaxValue the minimum wins: Min 10, Max 5 and X 7 give 5, then 10.
    if (X < Min)
        X = Min;
    return X;
}

} // namespace

void TVWKCustomExtSpinEdit::Commit(double X)
{
    // Also an equal value is shown when the text shows something else
    // (steps move the text, not the committed value).
    const double v = Clamped(X, MinValue(), MaxValue());
    // Example, range 0 .. 100: Commit(150) stores and shows 100.
    if (v == committed_ && GetText() == Format(v))
        return;
    committed_ = v;
    pSetText(Format(v));
}

void TVWKCustomExtSpinEdit::CommitOnExit()
{
    bool readable = false;
    const double x = ShownValue(readable);
    // Example, range 0 .. 100: a text of "150" reads as 150 and clamps to 100, and since x differs
    // from v the text becomes "100".
    const double v = Clamped(x, MinValue(), MaxValue());
    // A field left empty, unreadable or out of range shows the number it
    // holds; a readable number in range stays as typed ("031").
    if (v != committed_ || x != v || !readable) {
        committed_ = v;
        pSetText(Format(v));
    }
}

void TVWKCustomExtSpinEdit::PutCaretBack(int Start)
{
    // The old position is restored only when it still fits the new text. With "100" stepped down
    // to "99" (length 2), Start 3 is kept and Start 4 is not.
    if (GetLength() + 1 >= Start)
        SetCursorPos(Start);
}

void TVWKCustomExtSpinEdit::Increment(double Delta)
{
    StepBy(Delta, true);
}

void TVWKCustomExtSpinEdit::Decrement(double Delta)
{
    StepBy(Delta, false);
}

void TVWKCustomExtSpinEdit::StepBy(double Delta, bool Up)
{
    if (ReadOnly())
        return;
    // Taken before SetValue replaces the text, so the caret can return to where it was.
    const int start = SelLength() > 0 ? SelStart() : CursorPos();
    // A number outside the range is not corrected first: leaving the field
    // does that.
    const double v = AsInteger();
    if (Up) {
        // Up rounds v + Delta, then caps at the truncated MaxValue: v 98, Delta 5 and MaxValue 100
        // give 103, then 100.
        const std::int64_t n = Whole(v + Delta, false), max = Whole(MaxValue(), true);
        SetValue(double(n >= max ? max : n));
    } else {
        const std::int64_t min = Whole(MinValue(), true);
        // Down compares before rounding and falls back to the truncated MinValue: v 2, Delta 5 and
        // MinValue 0 give -3, which is not above 0, so the result is 0.
        SetValue(v - Delta > double(min) ? double(Whole(v - Delta, false)) : double(min));
    }
    PutCaretBack(start);
}

// ---------------------------------------------------------------- input

void TVWKCustomExtSpinEdit::DoInc(TObject*)
{
    // The edit takes focus, so a later focus loss commits the stepped text. A hidden or
    // unfocusable edit is stepped without it.
    if (Showing() && CanFocus())
        SetFocus();
    Increment(step_);
    // The event fires after the step, so handlers see the new text.
    OnSpinBtnUpClick(this);
}

void TVWKCustomExtSpinEdit::DoDec(TObject*)
{
    if (Showing() && CanFocus())
        SetFocus();
    Decrement(step_);
    OnSpinBtnDownClick(this);
}

void TVWKCustomExtSpinEdit::GetCommandKey(WORD& Key, TShiftState Shift)
{
    switch (Key) {
    // These four keys are consumed here and never reach the masked edit.
    case VK_PRIOR: Increment(largeStep_); return;
    case VK_NEXT: Decrement(largeStep_); return;
    case VK_UP: Increment(step_); return;
    case VK_DOWN: Decrement(step_); return;
    default: TVWKCustomMaskEdit::GetCommandKey(Key, Shift);
    }
}

bool TVWKCustomExtSpinEdit::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    // The base handler runs first. The step happens regardless of its result, and the wheel is
    // always reported as handled.
    TVWKCustomMaskEdit::DoMouseWheelUp(Shift, MousePos);
    Increment(step_);
    return true;
}

bool TVWKCustomExtSpinEdit::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    TVWKCustomMaskEdit::DoMouseWheelDown(Shift, MousePos);
    Decrement(step_);
    return true;
}

bool TVWKCustomExtSpinEdit::AllowedOperation(const AnsiString& Text)
{
    // With EditorEnabled false every edit of the text is refused, whatever the masked edit allows.
    return TVWKCustomMaskEdit::AllowedOperation(Text) && editorEnabled_;
}

void TVWKCustomExtSpinEdit::MouseMove(TShiftState Shift, int X, int Y)
{
    TVWKCustomMaskEdit::MouseMove(Shift, X, Y);
    // Over the text, the spin button loses its hot look. The null check covers the time the button
    // is being freed.
    if (spinButton_)
        spinButton_->MouseLeave();
}

void TVWKCustomExtSpinEdit::MouseExit()
{
    TVWKCustomMaskEdit::MouseExit();
    if (spinButton_)
        spinButton_->MouseLeave();
}

// ---------------------------------------------------------------- window

void TVWKCustomExtSpinEdit::ModifyPaintRect()
{
    TVWKCustomMaskEdit::ModifyPaintRect();
    // While the spin button is being freed the text keeps its width.
    if (!spinButton_)
        return;
    // -1, or any width below 0, makes a square as high as the text area.
    const int w = spinBtnWidth_ < 0 ? paintRect_.Bottom - paintRect_.Top : spinBtnWidth_;
    // Example: a text area from 2 to 20 gives an 18-wide button. The text loses 18 pixels and the
    // button starts one pixel past the new right edge.
    paintRect_.Right -= w;
    spinButton_->SetBounds(paintRect_.Right + 1, paintRect_.Top, w, paintRect_.Bottom - paintRect_.Top);
}

void TVWKCustomExtSpinEdit::DoThemeChanged()
{
    // The button takes the new XP state before the edit handles the theme change.
    if (spinButton_)
        spinButton_->SetCtlXP(GetCtlXP());
    TVWKCustomMaskEdit::DoThemeChanged();
}

void TVWKCustomExtSpinEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
        // The base handles the change first, then the button follows the edit's Enabled.
        TVWKCustomMaskEdit::Dispatch(Message);
        if (spinButton_)
            spinButton_->SetEnabled(Enabled());
        return;
    case WM_KILLFOCUS:
        // The base processes the focus loss before the typed text is committed.
        TVWKCustomMaskEdit::Dispatch(Message);
        // A form that closes reads nothing from its fields any more.
        if (!ComponentState().Contains(csDestroying))
            CommitOnExit();
        return;
    default: TVWKCustomMaskEdit::Dispatch(Message);
    }
}

void TVWKCustomExtSpinEdit::Loaded()
{
    TVWKCustomMaskEdit::Loaded();
    // After streaming, the kind is forced back to integer and MinValue loses its fraction (2.7
    // becomes 2). MaxValue is truncated only where StepBy uses it.
    SetMaskType(meInteger);
    SetDouble(1, std::trunc(MinValue()));
}

void PublishSpinEdit(platform::TPublisher<TVWKCustomExtSpinEdit>& p, std::initializer_list<const char*> names)
{
    using platform::IndexSet;
    using platform::SameText;
    using S = TVWKCustomExtSpinEdit;
    for (const char* n : names) {
        // Names compare case-insensitively, and each known name is published with its getter,
        // setter and default. Every other name, such as ReadOnly from DefinePublished, is handed
        // to PublishMaskEdit one at a time.
        if (SameText(n, "Interval"))
            p.Int(n, &S::Interval, &S::SetInterval, 100);
        else if (SameText(n, "SpinBtnWidth"))
            p.Int(n, &S::SpinBtnWidth, IndexSet(&S::SetSpinInteger, 0), -1);
        else if (SameText(n, "SpinBtnColor"))
            p.Color(n, &S::SpinBtnColor, IndexSet(&S::SetSpinColor, 0), platform::clBtnFace);
        else if (SameText(n, "SpinBtnHotColor"))
            p.Color(n, &S::SpinBtnHotColor, IndexSet(&S::SetSpinColor, 1), platform::TColor(0x808000));
        else if (SameText(n, "SpinBtnDiag"))
            p.Bool(n, &S::SpinBtnDiag, &S::SetSpinBtnDiag, true);
        else if (SameText(n, "Step"))
            p.Float(n, &S::Step, &S::SetStep, 1.0);
        else if (SameText(n, "EditorEnabled"))
            p.Bool(n, &S::EditorEnabled, &S::SetEditorEnabled, true);
        else if (SameText(n, "OnSpinBtnUpClick"))
            p.Event(n, &S::OnSpinBtnUpClick);
        else if (SameText(n, "OnSpinBtnDownClick"))
            p.Event(n, &S::OnSpinBtnDownClick);
        else
            PublishMaskEdit(p, {n});
    }
}

} // namespace widgets

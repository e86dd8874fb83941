/*
 * Implements an edit that draws its own single line of text. displayText_ mirrors the text buffer,
 * masked by PasswordChar, and is rebuilt on every ChangedText. DrawText paints it with the 3D
 * caption's offsets and the selection highlight. The custom buttons sit to the right of the paint
 * rectangle: ModifyPaintRect narrows that rectangle and SetBorders places the buttons. The caret's
 * x comes from measuring text prefixes minus ScrollOffset; SetCaret first scrolls and redraws,
 * then places the caret. A linked auto-complete component, tracked by free notification, completes
 * text and learns new text on Enter or focus loss.
 */
#include "widgets/vwk/controls/VWKCustomEdit.h"

#include "platform/gdi/DrawText.h"
#include "platform/stream/Filer.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/controls/VWKEditAutoComplete.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// The horizontal shift of the selection highlight and the extra width, per 3D caption style.
struct Offsets3D {
    int dx = 0; // selection offset
    int e = 0;  // extra selection width
};

Offsets3D SelectionOffsets(const TVWK3DCaption* f)
{
    const int l = f->LightDepth(), s = f->ShadowDepth();
    switch (f->Style()) {
    // For example, tdSunken with LightDepth 2 leaves the highlight unshifted but 2 pixels wider
    // and lower.
    case tdSunken: return {0, l};
    case tdRaised: return {l, 0};
    case tdSunkenShadow: return {s, l};
    case tdRaisedShadow:
    case tdExtrudeEnh: return {l, s};
    case tdExtrude: return {s, 0};
    default: return {};
    }
}

bool LeftExtrude(const TVWK3DCaption* f)
{
    // True only for extruded styles whose orientation points to the left.
    return (f->Style() == tdExtrude || f->Style() == tdExtrudeEnh) &&
           (f->Orientation() == toBottomLeft || f->Orientation() == toTopLeft);
}

} // namespace

TVWKCustomEdit::TVWKCustomEdit(TComponent* AOwner)
    : TVWKBaseEdit(AOwner), customButtons_(std::make_unique<TVWKSpecialButtons>(this, true))
{
    SelectAllGoesToEnd = true;
}

TVWKCustomEdit::~TVWKCustomEdit()
{
    // The custom buttons are the edit's components: they go with their items,
    // before the edit frees the components it owns.
    customButtons_->OnChange.Clear();
    // The buttons are freed before BeforeDestruction runs.
    customButtons_.reset();
    BeforeDestruction();
}

// ---------------------------------------------------------------- properties

void TVWKCustomEdit::SetAutoSize(bool Value)
{
    if (Value == autoSize_)
        return;
    autoSize_ = Value;
    // CorrectBounds also resets the canvas font, even when auto size is off.
    CorrectBounds();
}

void TVWKCustomEdit::SetPasswordChar(char Value)
{
    passwordChar_ = Value;
    // Re-renders even when the character is unchanged.
    ChangedText(1);
}

void TVWKCustomEdit::SetCustomButtonWidth(int Value)
{
    if (Value == customButtonWidth_)
        return;
    customButtonWidth_ = Value;
    // WM_SIZE makes the layout recompute the buttons; this is skipped while there is no parent.
    if (Parent())
        Perform(WM_SIZE, 0, 0);
}

void TVWKCustomEdit::SetCustomButtonStyle(TVWKUserButtonStyle Value)
{
    if (Value == customButtonsStyle_)
        return;
    customButtonsStyle_ = Value;
    if (!EditLoading() && !IsUpdating())
        Perform(WM_SIZE, 0, 0);
}

void TVWKCustomEdit::SetCustomButtonParentCtlXP(bool Value)
{
    if (Value == customButtonParentCtlXP_)
        return;
    customButtonParentCtlXP_ = Value;
    // Turning it on copies the current CtlXP to every button; turning it off leaves the buttons as
    // they are.
    if (Value)
        SetCustomButtonsXPMode(CtlXP());
}

void TVWKCustomEdit::SetCustomButtonsXPMode(bool Flag)
{
    for (int i = 0; i < customButtons_->Count(); ++i)
        customButtons_->GetItem(i)->SetCtlXP(Flag);
}

void TVWKCustomEdit::BtnClick(int Index)
{
    // Out-of-range indices are ignored.
    if (Index >= 0 && Index < customButtons_->Count())
        customButtons_->GetItem(Index)->DoClick();
}

void TVWKCustomEdit::SpecialButtonsChanged()
{
    if (!EditLoading())
        SetupRects();
}

void TVWKCustomEdit::DefineProperties(TFiler* Filer)
{
    TVWKBaseEdit::DefineProperties(Filer);
    // An older form's extended button style of the custom buttons.
    Filer->DefineProperty(
        "CustomButtonStyle",
        [this](TReader* r) {
            // The style is read into a copy and stored back. The theme flag applies to the first
            // button only, and to none when there are no buttons.
            TVWKUserButtonStyle style = customButtonsStyle_;
            bool themed = false;
            VWKButtonReadExtStyle(r, style, themed);
            customButtonsStyle_ = style;
            if (customButtons_->Count() > 0 && customButtons_->GetItem(0)->CtlXP() != themed)
                customButtons_->GetItem(0)->SetCtlXP(themed);
        },
        nullptr, false);
}

void TVWKCustomEdit::Loaded()
{
    TVWKBaseEdit::Loaded();
    // The display text is rebuilt from the streamed buffer before the height is corrected.
    CreateSpecialText(displayText_);
    CorrectBounds();
}

void TVWKCustomEdit::DoThemeChanged()
{
    TVWKBaseEdit::DoThemeChanged();
    if (customButtonParentCtlXP_)
        SetCustomButtonsXPMode(CtlXP());
}

// ---------------------------------------------------------------- geometry

void TVWKCustomEdit::ModifyPaintRect()
{
    // For example, 2 buttons of 16 pixels shrink Right by 33: the buttons plus a 1-pixel gap.
    paintRect_.Right -= customButtons_->Count() * customButtonWidth_ + 1;
    SetBorders();
}

void TVWKCustomEdit::SetBorders()
{
    // With a Windows bevel and no visual style, the buttons start at the window's top; otherwise
    // they start at the paint rectangle's top.
    const int top = GetBevel()->Mode() == bmWindows && !UseXP() ? 0 : paintRect_.Top;
    for (int i = 0; i < customButtons_->Count(); ++i) {
        TVWKSpeedButton* b = customButtons_->ButtonOf(i);
        if (!b)
            continue;
        b->SetStyle(customButtonsStyle_);
        // Button i starts at Right + 1 + i × width, so for i = 1 with width 16 it starts 17 pixels
        // past Right.
        b->SetBounds(paintRect_.Right + 1 + i * customButtonWidth_, top, customButtonWidth_,
                     paintRect_.Bottom - paintRect_.Top);
    }
}

void TVWKCustomEdit::CorrectBounds()
{
    Canvas()->SetFont(GetFont());
    if (!autoSize_)
        return;
    const int row = RowHeight("Qp") * 5 / 4;
    // For example, a row height of 16 gives 20; a Windows bevel makes that 25, any other bevel 20
    // + 2 × Extent.
    const int h = GetBevel()->Mode() == bmWindows ? row + 5 : row + 2 * GetBevel()->Extent();
    // The width never shrinks, and it is at least the buttons plus 30 pixels.
    const int w = std::max(Width(), customButtons_->Count() * customButtonWidth_ + 30);
    SetBounds(Left(), Top(), w, h);
}

// ---------------------------------------------------------------- text

void TVWKCustomEdit::CreateSpecialText(AnsiString& Text)
{
    const AnsiString& t = TextBuffer();
    // Masking keeps the text's length, so caret and selection measurements still line up with the
    // buffer; '\0' means no mask.
    Text = passwordChar_ != '\0' ? AnsiString(t.size(), passwordChar_) : t;
}

void TVWKCustomEdit::ChangedText(int At)
{
    CreateSpecialText(displayText_);
    TVWKBaseEdit::ChangedText(At);
}

void TVWKCustomEdit::SetNewText()
{
    SetSelLength(0);
    ChangedText(1);
    if (Focused())
        SetCaret();
}

void TVWKCustomEdit::GetCommandKey(WORD& Key, TShiftState Shift)
{
    // On one line, Up and Down act as Left and Right.
    if (Key == VK_UP)
        Key = VK_LEFT;
    else if (Key == VK_DOWN)
        Key = VK_RIGHT;
    // Enter is noted before the inherited call, which may change Key.
    const bool enter = Key == VK_RETURN;
    TVWKBaseEdit::GetCommandKey(Key, Shift);
    if (enter)
        OfferToLearn(int(aaControlReturn));
}

// ---------------------------------------------------------------- auto-complete

void TVWKCustomEdit::SetAutoComplete(TVWKEditAutoComplete* Value)
{
    if (autoComplete_ == Value)
        return;
    if (autoComplete_)
        autoComplete_->RemoveFreeNotification(this);
    autoComplete_ = Value;
    if (autoComplete_)
        autoComplete_->FreeNotification(this);
}

void TVWKCustomEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseEdit::Notification(AComponent, Operation);
    // Clears the pointer when the linked component is freed, so no dangling reference remains.
    if (Operation == opRemove && AComponent == autoComplete_)
        autoComplete_ = nullptr;
}

bool TVWKCustomEdit::BackOneMore()
{
    return autoComplete_ && autoComplete_->Enabled() && autoComplete_->Mode().Contains(amText);
}

void TVWKCustomEdit::FinishedSetSelText()
{
    if (autoComplete_)
        autoComplete_->AutoCompleteText(this, GetText());
}

void TVWKCustomEdit::OfferToLearn(int Occasion)
{
    // Text is added only on occasions the component lists in AddUnknownOn.
    if (autoComplete_ && autoComplete_->AddUnknownOn().Contains(TVWKAutoCompleteAddOn(Occasion)))
        autoComplete_->Add(this, GetText());
}

// ---------------------------------------------------------------- drawing

void TVWKCustomEdit::SetupCanvas(TCanvas* Canvas)
{
    Canvas->SetFont(GetFont());
    // Tracing becomes the extra spacing between characters, so measuring and drawing both use it.
    SetTextCharacterExtra(Canvas->Handle(), Font3D()->Tracing());
}

int TVWKCustomEdit::MeasureWidth(TCanvas* Canvas, const AnsiString& Text)
{
    return Text.empty() ? 0 : Canvas->TextWidth(Text);
}

int TVWKCustomEdit::TextOrigin(int TextWidth) const
{
    switch (Alignment()) {
    case taRightJustify: return textRect_.Right - TextWidth;
    // For example, with textRect 10..110 and text 40 wide, right alignment starts at 70 and
    // centring at 40.
    case taCenter: return textRect_.Left + (textRect_.Right - textRect_.Left - TextWidth) / 2;
    default: return textRect_.Left;
    }
}

int TVWKCustomEdit::EmptyCaretX() const
{
    switch (Alignment()) {
    case taRightJustify: return textRect_.Right;
    case taCenter: return textRect_.Left + (textRect_.Right - textRect_.Left) / 2;
    default: return textRect_.Left;
    }
}

void TVWKCustomEdit::DrawText(int)
{
    if (Busy() || !HandleAllocated())
        return;
    // The caret is hidden while drawing; the guard re-enables it on every exit, but only if it was
    // shown before.
    const bool shown = Caret()->Shown();
    Caret()->Disable();
    struct ShowAgain {
        TVWKCaret* caret;
        bool shown;
        ~ShowAgain()
        {
            if (shown)
                caret->Enable();
        }
    } again{Caret(), shown};

    TCanvas* c = DrawCanvas();
    SetupCanvas(c);
    RepaintBack(paintRect_);
    DrawSpecialTextBackground(c, paintRect_);
    const int saved = SaveDC(c->Handle());
    TRect r = textRect_;
    // Clipping is needed only when scrolled, since the text then starts left of the text
    // rectangle.
    if (ScrollOffset != 0) {
        IntersectClipRect(c->Handle(), r.Left, r.Top, r.Right, r.Bottom);
        r.Left -= ScrollOffset;
    }
    SetTextCharacterExtra(c->Handle(), Font3D()->Tracing());
    const AnsiString& text = displayText_;
    if (Alignment() != taLeftJustify)
        r.Left = TextOrigin(MeasureWidth(c, text));

    const bool showSel = SelLength() > 0 && !SelectionHidden() && !text.empty();
    const Offsets3D o = SelectionOffsets(Font3D());
    int x0 = 0, x1 = 0;
    if (showSel) {
        // SelStart is 1-based. For "abcdef" with SelStart 3 and SelLength 2, x0 is the width of
        // "ab" and x1 the width of "abcd", capped at r.Right.
        x0 = r.Left + MeasureWidth(c, text.substr(0, std::size_t(SelStart() - 1)));
        x1 = std::min(r.Right, r.Left + MeasureWidth(c, text.substr(0, std::size_t(SelStart() + SelLength() - 1))));
        int sx0 = x0 + o.dx, sx1 = x1 + o.dx;
        // An enhanced extrusion toward the left shifts the highlight by both offsets.
        if (Font3D()->Style() == tdExtrudeEnh && LeftExtrude(Font3D())) {
            sx0 = x0 + o.dx + o.e;
            sx1 = x1 + o.dx + o.e;
        }
        const int bottom = std::min(textRect_.Bottom, r.Top + RowHeight(text) + o.dx + o.e);
        c->Pen()->SetColor(HighlightBack());
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(HighlightBack());
        c->FillRect(Rect(sx0, r.Top, sx1, bottom));
    }
    const TVWKDrawTextStyles style = Enabled() ? TVWKDrawTextStyles{dtEnabled} : TVWKDrawTextStyles{dtDisabled};
    c->Brush()->SetStyle(bsClear);
    // The whole text is drawn first, then the selected part is drawn again on top in the highlight
    // color.
    VWKDrawTextExt(c, text, Font3D(), r, DT_SINGLELINE | DT_NOPREFIX, style, nullptr);
    if (showSel) {
        c->SetFont(GetFont());
        c->Font()->SetColor(HighlightText());
        SetTextCharacterExtra(c->Handle(), Font3D()->Tracing());
        c->Brush()->SetStyle(bsClear);
        VWKDrawTextExt(c, text.substr(std::size_t(SelStart() - 1), std::size_t(SelLength())), Font3D(),
                       Rect(x0, r.Top, x1 + o.dx + o.e, r.Bottom), DT_SINGLELINE | DT_NOPREFIX, style, nullptr);
    }
    RestoreDC(c->Handle(), saved);
    FlushBackBuffer();
}

int TVWKCustomEdit::CaretOffset() const
{
    const TVWK3DCaption* f = Font3D();
    switch (f->Style()) {
    case tdSunken:
    case tdSunkenShadow: return f->ShadowDepth();
    case tdRaised:
    case tdRaisedShadow: return f->LightDepth();
    default: return 0;
    }
}

int TVWKCustomEdit::CaretX(TCanvas* Canvas, bool EmptyAtOrigin)
{
    const AnsiString& text = displayText_;
    // The origin includes the 3D offset; the -1 is balanced by the +1 in SetCaret.
    const int o = TextOrigin(MeasureWidth(Canvas, text)) + CaretOffset() - 1;
    int x;
    if (!text.empty())
        x = o + MeasureWidth(Canvas, text.substr(0, std::size_t(CursorPos() - 1))) - ScrollOffset;
    else
        x = EmptyAtOrigin ? o : EmptyCaretX();
    if (LeftExtrude(Font3D()))
        x += Font3D()->ShadowDepth();
    return x;
}

void TVWKCustomEdit::SetCaret()
{
    if (!HandleAllocated() || !Focused() || !Caret()->Shown())
        return;
    TCanvas* c = Canvas();
    SetupCanvas(c);
    int x = CaretX(c, false);
    // Scrolls so the caret comes back inside. For example, with textRect 10..110 and x = 130,
    // ScrollOffset grows by 130 - 110 + 10 + 2 = 32.
    if (x > textRect_.Right) {
        ScrollOffset += x - textRect_.Right + textRect_.Left + 2;
        DrawText(-1);
    } else if (x < textRect_.Left && ScrollOffset != 0) {
        // Never below 0. For example, offset 40, x = -5 and Left 10 give 40 - 17 = 23.
        ScrollOffset = std::max(0, ScrollOffset - (std::abs(x) + textRect_.Left + 2));
        DrawText(-1);
    }
    SetupCanvas(c);
    // Measured again with the new ScrollOffset before the caret is placed.
    x = CaretX(c, true);
    SetVWKCaretPos(x + 1, textRect_.Top);
}

int TVWKCustomEdit::CalcMousePos(TPoint P)
{
    TCanvas* c = Canvas();
    SetupCanvas(c);
    const AnsiString& text = displayText_;
    const int origin = TextOrigin(MeasureWidth(c, text));
    const int n = int(text.size());
    // Returns the 1-based position before the first character whose midpoint is at or right of
    // P.X. For "ab" with 10-pixel characters at origin 0, P.X = 12 gives 2.
    for (int i = 1; i <= n; ++i) {
        const int right = origin + MeasureWidth(c, text.substr(0, std::size_t(i))) - ScrollOffset;
        const int half = MeasureWidth(c, text.substr(std::size_t(i - 1), 1)) / 2;
        if (right - half >= P.X)
            return i;
    }
    // A point past every midpoint puts the caret after the last character.
    return n + 1;
}

void TVWKCustomEdit::Paint()
{
    if (Busy())
        return;
    TVWKBaseEdit::Paint();
    DrawText(-1);
}

void TVWKCustomEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Only the low byte of WParam is used as the character.
    case EM_GETPASSWORDCHAR: Message.Result = static_cast<unsigned char>(passwordChar_); return;
    case EM_SETPASSWORDCHAR: SetPasswordChar(static_cast<char>(Message.WParam & 0xFF)); return;
    case CM_FONTCHANGED:
        TVWKBaseEdit::Dispatch(Message);
        CorrectBounds();
        return;
    case CM_VWKBEVELCHANGED:
        TVWKBaseEdit::Dispatch(Message);
        CorrectBounds();
        return;
    case WM_KILLFOCUS:
        TVWKBaseEdit::Dispatch(Message);
        // The text is offered to the auto-complete after the inherited focus loss has run.
        OfferToLearn(int(aaControlExit));
        return;
    default: TVWKBaseEdit::Dispatch(Message); return;
    }
}

} // namespace widgets

/*
 * Draws a caption in a window-less control and fits the control's size to the text. TextFormat
 * turns alignment, word wrap and the accelerator setting into DrawText flags. Paint and
 * AdjustBounds share those flags, so measuring and drawing lay the text out alike. AdjustBounds
 * reruns after word-wrap, accelerator, text and font changes and after loading. Dispatch turns a
 * matching accelerator key into focusing FocusControl. That control is watched through free
 * notification, and the pointer is cleared when it is removed.
 */
#include "platform/controls/Label.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/TextMeasure.h"
#include "platform/controls/WinControl.h"
#include "platform/gdi/CaptionText.h"
#include "platform/gdi/DrawText.h"

namespace platform {

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // New labels carry csOpaque, so Transparent starts false.
    controlStyle_ = controlStyle_ + TControlStyle{csOpaque, csReplicatable};
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
}

void TCustomLabel::SetAlignment(TAlignment v)
{
    SetLook(alignment_, v);
}

void TCustomLabel::SetLayout(TTextLayout v)
{
    SetLook(layout_, v);
}

void TCustomLabel::SetShowAccelChar(bool v)
{
    if (showAccelChar_ == v)
        return;
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool v)
{
    // Transparency has no field of its own; it is only the absence of csOpaque.
    if (Transparent() == v)
        return;
    if (v)
        controlStyle_ >> csOpaque;
    else
        controlStyle_ << csOpaque;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool v)
{
    if (wordWrap_ == v)
        return;
    wordWrap_ = v;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* v)
{
    if (focusControl_ == v)
        return;
    // The old control's free notification is removed first, so it stops notifying a label that no
    // longer refers to it.
    if (focusControl_)
        focusControl_->RemoveFreeNotification(this);
    focusControl_ = v;
    if (v)
        v->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    // Clears the pointer when the focus control goes, so Dispatch never calls into a freed
    // control.
    if (Operation == opRemove && AComponent == focusControl_)
        focusControl_ = nullptr;
}

unsigned TCustomLabel::TextFormat() const
{
    // Indexed by the TAlignment value, so its order must follow that enum's order.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    unsigned f = DT_EXPANDTABS | kAlign[alignment_];
    if (wordWrap_)
        f |= DT_WORDBREAK;
    if (!showAccelChar_)
        f |= DT_NOPREFIX;
    return f;
}

void TCustomLabel::Paint()
{
    TCanvas* c = Canvas();
    // A transparent label leaves its background to whatever lies beneath.
    if (!Transparent()) {
        c->Brush()->SetColor(Color());
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(ClientRect());
    }
    c->Brush()->SetStyle(bsClear);
    c->SetFont(Font());
    AnsiString text = Caption();
    unsigned format = TextFormat();
    TRect r = ClientRect();
    // The text block is placed vertically by measuring it first.
    if (layout_ != tlTop) {
        TRect calc = r;
        // An empty caption is measured as one space to get a line's height. Example: a 40-pixel
        // client with a 15-pixel text block moves down (40-15)/2 = 12 pixels under tlCenter, and
        // 25 under tlBottom.
        DrawText(c->Handle(), text.empty() ? AnsiString(" ") : text, calc, format | DT_CALCRECT);
        int dy = layout_ == tlBottom ? r.Height() - calc.Height() : (r.Height() - calc.Height()) / 2;
        r.Top += dy;
    }
    DrawCaptionText(c, text, r, format, Enabled());
}

void TCustomLabel::AdjustBounds()
{
    if (IsLoading() || !AutoSize())
        return;
    TRect r = ClientRect();
    AnsiString text = Caption();
    // An empty caption, or a lone '&' shown as an accelerator marker, is measured as one space so
    // the label keeps one line's height.
    if (text.empty() || (showAccelChar_ && text.size() == 1 && text[0] == '&'))
        text = " ";
    MeasureText(Font(), text, r, TextFormat() | DT_CALCRECT);
    int left = Left();
    // Right-justified labels keep their right edge. Example: a 100-wide label at left 10 whose
    // text measures 60 moves to left 50.
    if (alignment_ == taRightJustify)
        left += Width() - r.Width();
    SetBounds(left, Top(), r.Width(), r.Height());
}

void TCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    // Fitting was skipped while loading, so it runs once loading ends.
    AdjustBounds();
}

void TCustomLabel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // The inherited handling runs first, so the new text or font is in place before measuring.
        TGraphicControl::Dispatch(Message);
        AdjustBounds();
        Invalidate();
        return;
    case CM_DIALOGCHAR:
        // Focus moves only when the label is enabled, shows accelerators, the key matches its
        // caption and the target can take focus. Result 1 marks the key as handled.
        if (focusControl_ && Enabled() && showAccelChar_ && IsAccel(static_cast<char>(Message.WParam), Caption()) &&
            focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            Message.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TGraphicControl::Dispatch(Message);
}

void TLabel::DefinePublished(TPublisher<TLabel>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "BiDiMode"});
    p.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, taLeftJustify);
    p.Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize, true);
    PublishInherited(p, {"Caption", "Color", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled"});
    p.Component("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    PublishInherited(p, {"Font"});
    p.Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, tlTop);
    PublishInherited(p, {"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                         "Hint", "Cursor", "Tag"});
    p.Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true);
    p.Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
    PublishInherited(p, {"Visible"});
    p.Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                         "OnMouseUp", "OnStartDrag", "OnContextPopup"});
}

} // namespace platform

/*
 * Implements the push button on top of TButtonControl's mouse and keyboard handling. Focus changes
 * arrive as CM_FOCUSCHANGED and go to FocusChanged, which keeps active_ up to date and repaints
 * through SetButtonStyle. SetDefault reruns the same test against the form's current
 * ActiveControl. Dispatch answers the dialog messages that decide what Enter, Esc and the
 * accelerator do. Paint draws the face itself through PaintButtonFace, which calls PaintContent
 * for whatever lies inside the edges, unless the window is owner-drawn.
 */
#include "platform/controls/Button.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/ParentFormActions.h"
#include "platform/gdi/CaptionText.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"
#include "platform/win/VirtualKeys.h"

namespace platform {

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::SetDefault(bool Value)
{
    if (default_ == Value)
        return;
    default_ = Value;
    // Whether it is the active button now depends on where the focus is.
    TWinControl* root = GetParentForm(this);
    FocusChanged(root ? root->ActiveControl() : nullptr);
}

void TButton::FocusChanged(TControl* FocusedControl)
{
    // Focus on this button makes it active, focus on another TButton makes it inactive, and focus
    // on any other control or on none (a null pointer fails the cast) leaves default_ to decide;
    // an unchanged result skips the repaint.
    const bool active = dynamic_cast<TButton*>(FocusedControl) ? FocusedControl == this : default_;
    if (active == active_)
        return;
    active_ = active;
    SetButtonStyle(active);
}

void TButton::SetButtonStyle(bool)
{
    Invalidate();
}

UINT TButton::ItemState() const
{
    UINT state = 0;
    // A look pushed by BM_SETSTATE counts as selected just like a real press, so owner-drawn
    // classes see both the same way.
    if (Pressed() || pushedLook_)
        state |= ODS_SELECTED;
    if (Focused())
        state |= ODS_FOCUS;
    if (!Enabled())
        state |= ODS_DISABLED;
    return state;
}

bool TButton::InFocusedForm() const
{
    const TControl* focused = FindControl(GetFocus());
    // When the focused window belongs to no control found here, the keys are not kept from this
    // button.
    return !focused || ParentFormOf(focused) == ParentFormOf(this);
}

void TButton::Click()
{
    // The form's ModalResult is set before the base Click raises OnClick, so the handler already
    // sees it.
    SetParentFormModalResult(this, modalResult_);
    TButtonControl::Click();
}

unsigned TButton::FaceState() const
{
    return DFCS_BUTTONPUSH;
}

void TButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // The dialog code follows active_, not default_, so only the button that Enter runs now claims
    // to be the default push button.
    case WM_GETDLGCODE: Message.Result = DLGC_BUTTON | (active_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON); return;
    case BM_SETSTATE: SetLook(pushedLook_, Message.WParam != 0); return;
    case BM_GETSTATE:
        Message.Result = (Pressed() || pushedLook_ ? BST_PUSHED : 0) | (Focused() ? BST_FOCUS : 0);
        return;
    case CM_FOCUSCHANGED:
        // LParam is the newly focused control; the base class still handles the message
        // afterwards.
        FocusChanged(reinterpret_cast<TControl*>(Message.LParam));
        TButtonControl::Dispatch(Message);
        return;
    case CM_DIALOGKEY: {
        TCMDialogKey m(Message);
        const WORD key = m.CharCode;
        // Enter counts only while active and Esc only for a Cancel button; any shift key held
        // leaves the key alone, and CanFocus keeps disabled or hidden buttons out; Result 1 marks
        // the key as used.
        if (((key == VK_RETURN && active_) || (key == VK_ESCAPE && cancel_)) &&
            KeyDataToShiftState(m.KeyData).Empty() && CanFocus() && InFocusedForm()) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    }
    case CM_DIALOGCHAR: {
        // The accelerator clicks without moving the focus.
        TCMDialogKey m(Message);
        if (IsAccel(static_cast<char>(m.CharCode), Caption()) && CanFocus() && InFocusedForm()) {
            Click();
            Message.Result = 1;
            return;
        }
        // Not ours: the check-box handling of the root must not see it.
        TCustomControl::Dispatch(Message);
        return;
    }
    default: break;
    }
    TButtonControl::Dispatch(Message);
}

void TButton::DrawButtonText(TCanvas* Canvas, const AnsiString& Text, TRect Area, unsigned Format)
{
    // A clear brush lets the caption draw over the face already filled, without a background box.
    Canvas->Brush()->SetStyle(bsClear);
    DrawCaptionText(Canvas, Text, Area, Format, Enabled());
}

void TButton::PaintContent(TCanvas* Canvas, const TRect& Content)
{
    DrawButtonText(Canvas, Caption(), Content, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TButton::PaintButtonFace(TCanvas* Canvas)
{
    TRect r = ClientRect();
    const bool down = Pressed();
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(r);
    // The one-pixel outline shrinks r, so the edges drawn next sit inside it; on a 75 by 25
    // client, r becomes (1,1,74,24).
    if (active_ || Focused()) {
        Canvas->Brush()->SetColor(clWindowFrame);
        Canvas->FrameRect(r);
        InflateRect(r, -1, -1);
    }
    if (down) {
        // A pressed button shows a flat shadow frame, not sunken edges.
        Canvas->Brush()->SetColor(clBtnShadow);
        Canvas->FrameRect(r);
        InflateRect(r, -1, -1);
    } else {
        unsigned state = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
        if (!Enabled())
            state |= DFCS_INACTIVE;
        DrawFrameControl(Canvas->Handle(), r, DFC_BUTTON, state);
    }
    // The content is inset from the client rectangle, not from r, so the caption stays put when
    // the outline appears: 75 by 25 gives (2,2,73,23), and pressed (3,3,74,24).
    TRect content = ClientRect();
    InflateRect(content, -2, -2);
    if (down)
        OffsetRect(content, 1, 1);
    Canvas->SetFont(Font());
    PaintContent(Canvas, content);
    if (Focused()) {
        TRect f = ClientRect();
        // The focus rectangle sits 4 pixels in from every edge, inside the frame and edges.
        InflateRect(f, -4, -4);
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clBtnFace);
        Canvas->Font()->SetColor(clWindowText);
        Canvas->DrawFocusRect(f);
    }
}

void TButton::Paint()
{
    if (!OwnerDrawn()) {
        PaintButtonFace(Canvas());
        return;
    }
    // Owner-drawn: the item state, window, DC and client rectangle go to CN_DRAWITEM through
    // Perform, and the button paints nothing itself.
    TDrawItemStruct item;
    item.itemState = ItemState();
    item.hwndItem = Handle();
    item.hDC = Canvas()->Handle();
    item.rcItem = ClientRect();
    Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void TButton::DefinePublished(TPublisher<TButton>& p)
{
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Action", "Anchors", "BiDiMode"});
    // The defaults given here (false, false, 0 and true for TabStop) match the field initialisers
    // and the constructor.
    p.Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
    PublishInherited(p, {"Caption", "Constraints"});
    p.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
    PublishInherited(p, {"DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0, "TModalResult");
    PublishInherited(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor",
                         "HelpContext", "Tag", "TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                         "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                         "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

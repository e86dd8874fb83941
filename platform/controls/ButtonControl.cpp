/*
 * Implements the input handling and the painting shared by the drawn check and radio controls: a
 * box drawn with DrawFrameControl at one side of the client area and the caption beside it.
 * Dispatch turns mouse and Space input into the pressed look (pressed_) and into UserClick, which
 * derived classes define. A mouse press clicks only when released over the control. A Space press
 * clicks only when Space goes up after going down here. Paint gets the box kind from FaceState and
 * adds the pushed and inactive flags.
 */
#include "platform/controls/ButtonControl.h"

#include "platform/gdi/CaptionText.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"

namespace platform {

namespace {
constexpr int kBoxSize = 13;
constexpr int kTextGap = 4;
} // namespace

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The click comes from our own handling of the release, not from the
    // control roots' click events; a double click is a second click.
    controlStyle_ = TControlStyle{csSetCaption, csReplicatable};
}

void TButtonControl::SetAlignment(TAlignment v)
{
    SetLook(alignment_, v);
}

void TButtonControl::SetWordWrap(bool v)
{
    SetLook(wordWrap_, v);
}

TRect TButtonControl::BoxRect() const
{
    TRect c = ClientRect();
    // The box is centred vertically, and taLeftJustify puts it at the right edge: a 100 by 17
    // client gives top 2 and left 87, otherwise left 0.
    int top = (c.Height() - kBoxSize) / 2;
    int left = alignment_ == taLeftJustify ? c.Width() - kBoxSize : 0;
    return Bounds(left, top, kBoxSize, kBoxSize);
}

TRect TButtonControl::TextRect() const
{
    TRect c = ClientRect();
    // The caption gets the width not used by the box and the gap: 0 to 83 on a 100-wide client
    // with taLeftJustify, else 17 to 100.
    if (alignment_ == taLeftJustify)
        return Rect(0, 0, c.Width() - kBoxSize - kTextGap, c.Height());
    return Rect(kBoxSize + kTextGap, 0, c.Width(), c.Height());
}

void TButtonControl::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    TRect box = BoxRect();
    unsigned state = FaceState();
    if (pressed_)
        state |= DFCS_PUSHED;
    if (!Enabled())
        state |= DFCS_INACTIVE;
    DrawFrameControl(c->Handle(), box, DFC_BUTTON, state);

    AnsiString text = Caption();
    c->SetFont(Font());
    c->Brush()->SetStyle(bsClear);
    TRect area = TextRect();
    unsigned format = (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | DT_EXPANDTABS;
    TRect t = area;
    // An empty caption is measured as one space, so t still has one line's height for the
    // centring; e.g. area height 17 and text 13 give dy 2.
    DrawText(c->Handle(), text.empty() ? AnsiString(" ") : text, t, format | DT_CALCRECT);
    int dy = (area.Height() - t.Height()) / 2;
    OffsetRect(t, 0, dy);
    if (alignment_ == taLeftJustify)
        OffsetRect(t, area.Right - t.Right, 0);
    DrawCaptionText(c, text, t, format, Enabled());
    // The focus rectangle is drawn only when there is a caption; it is grown by one pixel and kept
    // inside the client area.
    if (Focused() && !text.empty()) {
        InflateRect(t, 1, 1);
        IntersectRect(t, t, ClientRect());
        c->Brush()->SetStyle(bsSolid);
        c->DrawFocusRect(t);
    }
}

void TButtonControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // ClickBegins runs before the focus moves here; the capture makes sure the release arrives
        // even outside, and a double click acts as another press.
        ClickBegins();
        if (CanFocus() && !Focused())
            SetFocus();
        SetMouseCapture(true);
        mouseDown_ = pressed_ = true;
        Invalidate();
        TCustomControl::Dispatch(Message);
        return;
    case WM_MOUSEMOVE:
        // Held down, the face follows the mouse: pressed over it only.
        if (mouseDown_) {
            const bool inside = PtInRect(ClientRect(), {LParamX(Message.LParam), LParamY(Message.LParam)});
            if (inside != pressed_) {
                pressed_ = inside;
                Invalidate();
            }
        }
        break;
    case WM_LBUTTONUP: {
        // A click needs a press that began here and a release inside the client rectangle; the
        // state is cleared before UserClick, so the handler sees the control unpressed.
        bool wasPressed = mouseDown_;
        mouseDown_ = pressed_ = false;
        SetMouseCapture(false);
        TPoint p{LParamX(Message.LParam), LParamY(Message.LParam)};
        Invalidate();
        if (wasPressed && PtInRect(ClientRect(), p))
            UserClick();
        TCustomControl::Dispatch(Message);
        return;
    }
    case WM_KEYDOWN:
        TCustomControl::Dispatch(Message);
        // spaceDown_ ignores repeated key-downs while Space is held, so ClickBegins runs once per
        // press.
        if (Message.WParam == VK_SPACE && !spaceDown_) {
            ClickBegins();
            spaceDown_ = pressed_ = true;
            Invalidate();
        }
        return;
    case WM_KEYUP:
        TCustomControl::Dispatch(Message);
        if (Message.WParam == VK_SPACE && spaceDown_) {
            spaceDown_ = pressed_ = false;
            Invalidate();
            UserClick();
        }
        return;
    case WM_KILLFOCUS:
        // Losing the focus drops any press held by the mouse or Space, so a later release or
        // key-up gives no click.
        spaceDown_ = pressed_ = mouseDown_ = false;
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case WM_SETFOCUS:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case CM_DIALOGCHAR:
        if (IsAccel(static_cast<char>(Message.WParam), Caption()) && CanFocus()) {
            ClickBegins();
            SetFocus();
            // The click happens only if the focus really arrived; the character counts as used
            // either way.
            if (Focused())
                UserClick();
            Message.Result = 1;
            return;
        }
        break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

} // namespace platform

/*
 * Shrinks the client area below the caption line and inside the frame. Paint draws the frame half
 * a text line down with the caption set over it. Dispatch handles the caption's accelerator and
 * repaints or realigns on text and font changes.
 */
#include "platform/controls/GroupBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/controls/TextMeasure.h"
#include "platform/gdi/CaptionText.h"
#include "platform/gdi/DrawText.h"

namespace platform {

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The style is replaced, not added to, and csAcceptsControls lets the box hold children.
    controlStyle_ =
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable};
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect)
{
    TCustomControl::AdjustClientRect(Rect);
    // Children start below one line of the font, then one pixel inside the frame, or two with
    // Ctl3D.
    Rect.Top += FontLineHeight(Font());
    InflateRect(Rect, -1, -1);
    if (Ctl3D())
        InflateRect(Rect, -1, -1);
}

void TCustomGroupBox::Paint()
{
    TCanvas* c = Canvas();
    c->SetFont(Font());
    int h = c->TextHeight("0");
    // The frame's top runs through the middle of the caption's line.
    TRect r = Rect(0, h / 2 - 1, Width(), Height());
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    // The etched line: a light frame one pixel down and right under a dark
    // one a pixel smaller.
    if (Ctl3D()) {
        // For a 185 x 105 box, the highlight frame spans (1, h/2) to (185, 105) and the shadow
        // frame spans (0, h/2-1) to (184, 104).
        ++r.Left;
        ++r.Top;
        c->Brush()->SetColor(clBtnHighlight);
        c->FrameRect(r);
        OffsetRect(r, -1, -1);
        c->Brush()->SetColor(clBtnShadow);
    } else {
        c->Brush()->SetColor(clWindowFrame);
    }
    c->FrameRect(r);
    AnsiString text = Caption();
    if (text.empty())
        return;
    TRect t = Rect(8, 0, 0, h);
    // DT_CALCRECT only measures, setting t's right and bottom to fit the text that starts at x 8.
    DrawText(c->Handle(), text, t, DT_SINGLELINE | DT_CALCRECT);
    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    // Opaque output in the face colour blanks the frame line behind the caption.
    SetBkMode(c->Handle(), OPAQUE);
    SetBkColor(c->Handle(), ColorToRGB(Color()));
    if (!Enabled()) {
        // When disabled, the background is filled first and the brush cleared, so the caption
        // draws with no background of its own.
        c->FillRect(t);
        c->Brush()->SetStyle(bsClear);
    }
    DrawCaptionText(c, text, t, DT_SINGLELINE, Enabled());
}

void TCustomGroupBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        // The accelerator moves the focus to the first child, and Result 1 marks the character as
        // used.
        if (IsAccel(static_cast<char>(Message.WParam), Caption()) && CanFocus()) {
            SelectFirst();
            Message.Result = 1;
            return;
        }
        break;
    case CM_TEXTCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        // The client rectangle depends on the font's line height, so the children are realigned.
        Realign();
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TGroupBox::DefinePublished(TPublisher<TGroupBox>& p)
{
    PublishInherited(p, {"Left",           "Top",         "Width",       "Height",
                         "Align",          "Anchors",     "BiDiMode",    "Caption",
                         "Color",          "Constraints", "Ctl3D",       "DragCursor",
                         "DragKind",       "DragMode",    "Enabled",     "Font",
                         "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
                         "ParentShowHint", "PopupMenu",   "ShowHint",    "Hint",
                         "Cursor",         "HelpContext", "Tag",         "TabOrder",
                         "TabStop",        "Visible",     "OnClick",     "OnContextPopup",
                         "OnDblClick",     "OnDragDrop",  "OnDragOver",  "OnEndDock",
                         "OnEndDrag",      "OnEnter",     "OnExit",      "OnMouseDown",
                         "OnMouseMove",    "OnMouseUp",   "OnStartDock", "OnStartDrag"});
}

} // namespace platform

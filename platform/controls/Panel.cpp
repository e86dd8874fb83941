/*
 * Draws and lays out a panel: an optional outer and inner bevel, a solid fill in the control's
 * colour and a one-line caption. Changing a bevel cut or the bevel width realigns the children and
 * repaints, because AdjustClientRect shrinks the client area by one bevel width for each bevel
 * that is drawn. Changing the border style recreates the window, since CreateParams is what adds
 * the border. Paint draws the outer bevel, then the inner one, then the fill and caption, passing
 * the same rectangle variable through each step.
 */
#include "platform/controls/Panel.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/Frame3D.h"
#include "platform/gdi/CaptionText.h"
#include "platform/gdi/DrawText.h"

namespace platform {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    // csAcceptsControls lets other controls become its children. csOpaque fits Paint, which fills
    // the whole rectangle left inside the bevels.
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                  csOpaque,          csDoubleClicks, csReplicatable};
    // Default size is 185 by 41 pixels.
    SetBounds(0, 0, 185, 41);
    // The panel uses its own clBtnFace colour, not the parent's. This matches the published
    // defaults below, ParentColor false and Color clBtnFace.
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment v)
{
    SetLook(alignment_, v);
}

void TCustomPanel::BevelsChanged()
{
    // The client rectangle depends on the bevels, so aligned children must be placed again inside
    // the new inset. Invalidate then redraws the bevels themselves.
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut v)
{
    if (bevelInner_ == v)
        return;
    bevelInner_ = v;
    BevelsChanged();
}

void TCustomPanel::SetBevelOuter(TBevelCut v)
{
    if (bevelOuter_ == v)
        return;
    bevelOuter_ = v;
    BevelsChanged();
}

void TCustomPanel::SetBevelWidth(int v)
{
    // Widths below 1 are ignored: SetBevelWidth(0) keeps the old width. A bevel is removed with
    // bvNone, not with a zero width.
    if (bevelWidth_ == v || v < 1)
        return;
    bevelWidth_ = v;
    BevelsChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    // The border is set in CreateParams, so it takes effect only when the window is created again.
    RecreateWnd();
}

void TCustomPanel::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    AddBorderStyle(Params, borderStyle_);
}

void TCustomPanel::AdjustClientRect(TRect& Rect)
{
    TCustomControl::AdjustClientRect(Rect);
    // Example: outer bvRaised, inner bvLowered and width 2 give an inset of 4. The rectangle the
    // base returned then loses 4 pixels on every side.
    int inset = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    InflateRect(Rect, -inset, -inset);
}

void TCustomPanel::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    TColor top, bottom;
    if (bevelOuter_ != bvNone) {
        // top and bottom are filled again for each bevel, from that bevel's own cut.
        BevelColors(bevelOuter_, Color(), top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    if (bevelInner_ != bvNone) {
        BevelColors(bevelInner_, Color(), top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    // The fill covers r as it stands after the bevel calls, so it is drawn after them.
    c->FillRect(r);
    AnsiString text = Caption();
    // With an empty caption the fill is all there is to draw.
    if (text.empty())
        return;
    // The table is indexed by alignment_, so its order must follow the TAlignment enumerators.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    // A clear brush draws the text without painting a box over the fill.
    c->Brush()->SetStyle(bsClear);
    c->SetFont(Font());
    unsigned format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | kAlign[alignment_];
    // Enabled() is passed so the caption can be drawn differently for a disabled panel.
    DrawCaptionText(c, text, r, format, Enabled());
}

void TCustomPanel::Dispatch(TMessage& Message)
{
    // The base handles the message first. The caption is drawn only by Paint, so a change of text
    // or font needs a repaint.
    TCustomControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED)
        Invalidate();
}

// Properties are published in alphabetical order, mixing this class's own with inherited ones. The
// defaults given here equal the field initialisers and the constructor's settings.
void TPanel::DefinePublished(TPublisher<TPanel>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align"});
    p.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, taCenter);
    PublishInherited(p, {"Anchors", "AutoSize"});
    p.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, bvNone);
    p.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, bvRaised);
    p.Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1);
    PublishInherited(p, {"BiDiMode"});
    p.Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0);
    p.Enum("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, bsNone);
    PublishInherited(p, {"Caption"});
    // Color is stored only when ParentColor is off; otherwise the colour comes from the parent.
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace).Stored([](TControl* c) {
        return !c->ParentColor();
    });
    PublishInherited(p, {"Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Bool("FullRepaint", &TPanel::FullRepaint, &TPanel::SetFullRepaint, true);
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentBiDiMode", "ParentCtl3D", "ParentFont", "ParentShowHint",
                         "PopupMenu",      "ShowHint",    "Hint",       "Cursor",
                         "HelpContext",    "Tag",         "TabOrder",   "TabStop",
                         "Visible",        "OnCanResize", "OnClick",    "OnConstrainedResize",
                         "OnContextPopup", "OnDblClick",  "OnDragDrop", "OnDragOver",
                         "OnEndDock",      "OnEndDrag",   "OnEnter",    "OnExit",
                         "OnMouseDown",    "OnMouseMove", "OnMouseUp",  "OnResize",
                         "OnStartDock",    "OnStartDrag"});
}

} // namespace platform

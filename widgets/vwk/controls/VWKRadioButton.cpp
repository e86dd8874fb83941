/*
 * Runs a radio button that keeps at most one checked among the TVWKRadioButtons sharing its
 * parent. Checking one clears the others through the same setter and fires Click, except while
 * loading. Focusing the button, whether by entering it or by its accelerator, checks it. The glyph
 * cell to draw comes from the checked, enabled, pressed, flat and hover states, and the first four
 * cells map to the frame-control radio flags.
 */
#include "widgets/vwk/controls/VWKRadioButton.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/FrameControl.h"

namespace widgets {

using namespace platform;

TVWKRadioButton::TVWKRadioButton(TComponent* AOwner) : TVWKButtonControl(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csDoubleClicks});
    // Flag 1 is published below as GlyphTransparent, with a default of true.
    SetBool(1, true);
}

bool TVWKRadioButton::isSibling(const TControl* Control) const
{
    // Any other TVWKRadioButton under the same parent counts as a sibling. There is no separate
    // group.
    return Control != this && dynamic_cast<const TVWKRadioButton*>(Control) != nullptr;
}

void TVWKRadioButton::SetChecked(bool Value)
{
    // The early return ends the recursion. A sibling that is already unchecked does nothing.
    if (checked_ == Value)
        return;
    checked_ = Value;
    if (Value) {
        if (TWinControl* p = Parent())
            for (int i = 0; i < p->ControlCount(); ++i)
                if (isSibling(p->Controls(i)))
                    static_cast<TVWKRadioButton*>(p->Controls(i))->SetChecked(false);
        // Click fires only for a change to checked, and not while the component is loading.
        if (!suppressClick_ && !IsLoading())
            Click();
    } else if (CanFocus() && Focused()) {
        // The focus goes to the window, so that a later click enters the
        // button again, which checks it.
        if (TWinControl* form = GetParentForm(this))
            form->SetActiveControl(nullptr);
    }
    DrawGlyph(nullptr);
}

int TVWKRadioButton::GlyphNumber()
{
    // Bit 1 is checked and bit 0 is disabled. For example, a checked, enabled button gives 2.
    int n = 2 * (checked_ ? 1 : 0) + (Enabled() ? 0 : 1);
    bool pressed = false;
    if (MousePressed() && StripHasPressed()) {
        // A pressed button moves to the pressed cells: 8 further for flat buttons, 4 for others.
        n += Flat() ? 8 : 4;
        pressed = true;
    }
    // A flat button at rest uses the 4 to 7 cells. For example, a flat, checked, enabled button
    // that is idle gives 6, and one that is pressed gives 10.
    if (Flat() && !pressed && !GlyphMouseAbove() && !Focused())
        n += 4;
    return n;
}

unsigned TVWKRadioButton::StandardCellState(int Cell) const
{
    static constexpr unsigned kCells[4] = {DFCS_BUTTONRADIO, DFCS_BUTTONRADIO | DFCS_INACTIVE,
                                           DFCS_BUTTONRADIO | DFCS_CHECKED,
                                           DFCS_BUTTONRADIO | DFCS_CHECKED | DFCS_INACTIVE};
    // Cell must be 0 to 3. These cells follow the same layout as the low bits of GlyphNumber.
    return kCells[Cell];
}

void TVWKRadioButton::AdjustFocusRect(TRect& Rect) const
{
    // In text focus style, the rectangle widens 2 pixels to the left and 1 pixel up. The top is
    // then clamped so it never goes above 0.
    if (FocusStyle() == fcText) {
        Rect.Left -= 2;
        Rect.Top -= 1;
    }
    Rect.Top = std::max(Rect.Top, 0);
}

void TVWKRadioButton::DoEnter()
{
    TVWKButtonControl::DoEnter();
    // Entering the button by keyboard or mouse checks it, unless it cannot be modified.
    if (!checked_ && CanModify())
        SetChecked(true);
    Repaint();
}

void TVWKRadioButton::GetIMLChange(TObject* Sender)
{
    // The cached glyph is dropped so the next paint takes the image list's new picture.
    ReleaseGlyph();
    GetChange(Sender);
}

void TVWKRadioButton::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR) {
        // The caption's accelerator focuses the button, which checks it.
        if (IsAccel(static_cast<char>(Message.WParam), Caption()) && CanFocus()) {
            // Setting the focus runs DoEnter, which checks the button. A result of 1 marks the
            // character as handled, and the base dispatch is skipped.
            SetFocus();
            Message.Result = 1;
            return;
        }
    }
    TVWKButtonControl::Dispatch(Message);
}

void TVWKRadioButton::DefinePublished(TPublisher<TVWKRadioButton>& p)
{
    using T = TVWKRadioButton;
    PublishButtonControl(p, {"Left", "Top", "Width", "Height", "About", "Action", "Alignment", "Anchors", "AutoSize",
                             "BiDiMode", "Caption"});
    // Written whatever its value, unless it shows the action's.
    p.Bool("Checked", &T::GetChecked, &T::SetChecked).Stored(&T::IsCheckedStored);
    PublishButtonControl(p,
                         {"Color", "Constraints", "CtlXP", "Cursor", "DownGlyph", "DragCursor", "DragKind", "DragMode",
                          "Enabled", "Flat", "FocusColor", "FocusStyle", "Font", "Font3D", "GlyphFlat", "GlyphSize"});
    p.Bool("GlyphTransparent", IndexGet(&T::GetBool, 1), IndexSet(&T::SetBool, 1), true);
    PublishButtonControl(p, {"GlyphTransparentColor", "Hint", "HelpContext", "ImageIndex", "ImageList", "ListIndex",
                             "ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly",
                             "ShowHint", "TabOrder"});
    // Unlike most controls, this one is published with TabStop defaulting to false.
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false);
    PublishButtonControl(p, {"Tag",       "Transparent",    "UseBitmap",    "UseFocusColor", "Visible",
                             "OnClick",   "OnContextPopup", "OnDblClick",   "OnDragDrop",    "OnDragOver",
                             "OnEndDrag", "OnEnter",        "OnExit",       "OnKeyDown",     "OnKeyPress",
                             "OnKeyUp",   "OnMouseDown",    "OnMouseEnter", "OnMouseExit",   "OnMouseMove",
                             "OnMouseUp", "OnStartDrag"});
}

} // namespace widgets

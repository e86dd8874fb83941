/*
 * Implements the check box's three-state value. SetState stores the new state, repaints, and
 * raises Click when ClickAllowed agrees. Toggle and the user's click both step through After to
 * reach the next state. FaceState turns the state into the frame-control flags the button face is
 * drawn with. DefinePublished lists the streamed properties, writing State and only reading
 * Checked.
 */
#include "platform/controls/CheckBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/FrameControl.h"

namespace platform {

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCustomCheckBox::SetState(TCheckBoxState v)
{
    // Setting the current state again is a no-op, so neither a repaint nor a Click follows.
    if (state_ == v)
        return;
    state_ = v;
    Invalidate();
    if (ClickAllowed())
        Click();
}

TCheckBoxState TCustomCheckBox::After(TCheckBoxState s) const
{
    switch (s) {
    // Grayed enters the cycle only with AllowGrayed. Without it the box goes unchecked, checked,
    // unchecked; with it, unchecked, grayed, checked, unchecked.
    case cbUnchecked: return allowGrayed_ ? cbGrayed : cbChecked;
    case cbChecked: return cbUnchecked;
    case cbGrayed: return cbChecked;
    }
    // Reached only for a value outside the three enumerators.
    return cbChecked;
}

void TCustomCheckBox::Toggle()
{
    SetState(After(state_));
}

unsigned TCustomCheckBox::FaceState() const
{
    switch (state_) {
    case cbChecked: return DFCS_BUTTONCHECK | DFCS_CHECKED;
    // A grayed box is drawn as a checked three-state button, which sets it apart from a plain
    // checked one.
    case cbGrayed: return DFCS_BUTTON3STATE | DFCS_CHECKED;
    default: return DFCS_BUTTONCHECK;
    }
}

void TCustomCheckBox::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        // Answers the dialog-code query here without passing it on, so the dialog handles the
        // control as a button.
        Message.Result = DLGC_BUTTON;
        return;
    }
    TButtonControl::Dispatch(Message);
}

void TCheckBox::DefinePublished(TPublisher<TCheckBox>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Enum("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment, taRightJustify);
    p.Bool("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false);
    PublishInherited(p, {"Anchors", "BiDiMode", "Caption"});
    // The state is written as State; Checked is read from older descriptions.
    p.Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false).Stored(false);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
                         "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                         "ShowHint", "Hint", "Cursor", "HelpContext", "Tag"});
    p.Enum("State", &TCheckBox::State, &TCheckBox::SetState, cbUnchecked);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible"});
    p.Bool("WordWrap", &TCheckBox::WordWrap, &TCheckBox::SetWordWrap, false);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter",
                         "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                         "OnStartDock", "OnStartDrag"});
}

} // namespace platform

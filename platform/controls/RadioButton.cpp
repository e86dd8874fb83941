/*
 * A radio button whose state lives in checked_. Checking one clears every other checked
 * TRadioButton among the parent's WinControls by writing their fields directly, so those buttons
 * raise no click and do not recurse. The checked button becomes the tab stop and the cleared ones
 * lose theirs. A user click goes through UserClick, which can only check the button, never uncheck
 * it.
 */
#include "platform/controls/RadioButton.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/FrameControl.h"

namespace platform {

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool v)
{
    if (checked_ == v)
        return;
    checked_ = v;
    // The tab stop follows the check state, so tabbing reaches a group through its checked button.
    SetTabStop(v);
    Invalidate();
    if (v) {
        // Siblings are cleared before Click, so an OnClick handler already sees exactly one
        // checked button.
        TurnSiblingsOff();
        if (ClickAllowed())
            Click();
    }
}

void TRadioButton::TurnSiblingsOff()
{
    if (!Parent())
        return;
    for (TControl* c : Parent()->WinControls()) {
        auto* other = dynamic_cast<TRadioButton*>(c);
        if (!other || other == this || !other->checked_)
            continue;
        // The field is written directly instead of calling SetChecked(false), which keeps the
        // sibling from raising anything.
        other->checked_ = false;
        other->SetTabStop(false);
        other->Invalidate();
    }
}

unsigned TRadioButton::FaceState() const
{
    // Drawing flags for the face: a radio shape, marked checked when checked_ is set.
    return DFCS_BUTTONRADIO | (checked_ ? unsigned(DFCS_CHECKED) : 0u);
}

void TRadioButton::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        // The answer is given here without calling the base, so the control is treated as a radio
        // button in dialog navigation.
        Message.Result = DLGC_RADIOBUTTON;
        return;
    }
    TButtonControl::Dispatch(Message);
}

void TRadioButton::DefinePublished(TPublisher<TRadioButton>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Enum("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, taRightJustify);
    PublishInherited(p, {"Anchors", "BiDiMode", "Caption"});
    p.Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);
    PublishInherited(
        p, {"Color",    "Constraints",    "Ctl3D",       "DragCursor",  "DragKind",   "DragMode",       "Enabled",
            "Font",     "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
            "ShowHint", "Hint",           "Cursor",      "HelpContext", "Tag",        "TabOrder",       "TabStop",
            "Visible"});
    p.Bool("WordWrap", &TRadioButton::WordWrap, &TRadioButton::SetWordWrap, false);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

/*
 * A check box with three states, built on the button control. Every change goes through
 * StoreState, which repaints the glyph and, unless loading, raises OnChange. SetState also calls
 * the base Click for OnClick, while Click and the keys move the state on with Toggle. GlyphNumber
 * picks a cell in the glyph strip: one enabled/disabled pair per state, plus offsets for the
 * pressed and flat-idle sets. With no image list, StandardCellState gives the frame-control flags
 * for each cell.
 */
#include "widgets/vwk/controls/VWKCheckBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/FrameControl.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>

namespace widgets {

using namespace platform;

TVWKCustomCheckBox::TVWKCustomCheckBox(TComponent* AOwner) : TVWKButtonControl(AOwner)
{
    SetTabStop(true);
}

bool TVWKCustomCheckBox::StoreState(TCheckBoxState Value)
{
    // The answer tells SetState whether to raise OnClick.
    return SetNotifying(state_, Value, [this] {
        DrawGlyph(nullptr);
        if (!IsLoading())
            OnChange(this);
    });
}

void TVWKCustomCheckBox::SetState(TCheckBoxState Value)
{
    // Set in code, as a change by the user would: OnClick follows.
    if (StoreState(Value) && !IsLoading())
        TVWKButtonControl::Click();
}

void TVWKCustomCheckBox::SetChecked(bool Value)
{
    // Only a change in the checked state passes. Setting Checked to false on a grayed box leaves
    // it grayed.
    if (Value != (state_ == cbChecked))
        SetState(Value ? cbChecked : cbUnchecked);
}

void TVWKCustomCheckBox::Toggle()
{
    switch (state_) {
    // Example with AllowGrayed: unchecked, then grayed, then checked, then unchecked. Toggle
    // raises OnChange but not OnClick.
    case cbUnchecked: StoreState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: StoreState(cbUnchecked); break;
    case cbGrayed: StoreState(cbChecked); break;
    }
}

void TVWKCustomCheckBox::Click()
{
    // The base Click runs even when the box cannot be modified.
    if (CanModify())
        Toggle();
    TVWKButtonControl::Click();
}

void TVWKCustomCheckBox::SetNumGlyphs(std::uint8_t Value)
{
    // 0 becomes 1. A new count drops the cached glyph and runs the change handling again.
    SetNotifying(numGlyphs_, std::max<std::uint8_t>(Value, 1), [this] { GetIMLChange(nullptr); });
}

int TVWKCustomCheckBox::ImageListCells() const
{
    // Example: Flat and DownGlyph with 3 glyphs gives 3 × 2 × 3 = 18 cells; only one of the two
    // gives 12 cells.
    const int sets = Flat() && DownGlyph() ? 3 : Flat() != DownGlyph() ? 2 : 1;
    return numGlyphs_ * 2 * sets;
}

int TVWKCustomCheckBox::GlyphNumber()
{
    const int states = IMLEmpty() ? 3 : numGlyphs_;
    const TCheckBoxState s = ControlState().Contains(csPaintCopy) ? GetFieldState() : state_;
    // With no image list, all 3 states have cells. Example: a checked, disabled, flat box, neither
    // hovered nor focused, with no press: 2×1 + 1 + 6 = 9. With 2 glyphs, a grayed box is capped
    // at the checked pair.
    int n = 2 * std::min<int>(s, states - 1) + (Enabled() ? 0 : 1);
    if (MousePressed() && StripHasPressed())
        n += Flat() ? 12 : 6;
    if (Flat() && !GlyphMouseAbove() && !Focused())
        n += 6;
    return n;
}

unsigned TVWKCustomCheckBox::StandardCellState(int Cell) const
{
    // The cells go in pairs, enabled then disabled: unchecked, checked, and grayed drawn as a
    // checked three-state box.
    static constexpr unsigned kCells[6] = {
        DFCS_BUTTONCHECK,
        DFCS_BUTTONCHECK | DFCS_INACTIVE,
        DFCS_BUTTONCHECK | DFCS_CHECKED,
        DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
        DFCS_BUTTON3STATE | DFCS_CHECKED,
        DFCS_BUTTON3STATE | DFCS_CHECKED | DFCS_INACTIVE,
    };
    return kCells[Cell];
}

void TVWKCustomCheckBox::DoEnter()
{
    TVWKButtonControl::DoEnter();
    // GlyphNumber depends on Focused() for flat boxes, so the glyph is repainted as soon as the
    // focus arrives.
    Repaint();
}

void TVWKCustomCheckBox::GetIMLChange(TObject* Sender)
{
    // The cached glyph is released first, so the change handling works from the new list.
    ReleaseGlyph();
    GetChange(Sender);
}

void TVWKCustomCheckBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_KEYDOWN:
        TVWKButtonControl::Dispatch(Message);
        // The base handles the key first. Space then moves the state on only for a focused box
        // that may change.
        if (Message.WParam == VK_SPACE && CanModify() && Focused())
            Toggle();
        return;
    case CM_DIALOGCHAR:
        // The accelerator focuses the box and moves it on.
        if (IsAccel(static_cast<char>(Message.WParam), Caption()) && CanFocus()) {
            SetFocus();
            // The box moves on only if SetFocus really gave it the focus. Result 1 marks the
            // accelerator as handled.
            if (Focused())
                Toggle();
            Message.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TVWKButtonControl::Dispatch(Message);
}

void TVWKCheckBox::DefinePublished(TPublisher<TVWKCheckBox>& p)
{
    using T = TVWKCheckBox;
    DefineStdControlTypes();
    PublishButtonControl(p, {"Left", "Top", "Width", "Height", "About", "Action", "Alignment"});
    p.Bool("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed, false);
    PublishButtonControl(p, {"Anchors", "AutoSize", "BiDiMode", "Caption"});
    // Checked is not stored, because State holds the same value. The defaults match the field
    // initialisers.
    p.Bool("Checked", &T::GetChecked, &T::SetChecked, false).Stored(false);
    PublishButtonControl(p, {"Color", "Constraints", "CtlXP", "Cursor", "DownGlyph", "DragCursor", "DragKind",
                             "DragMode", "Enabled", "Flat", "FocusColor", "FocusStyle", "Font", "Font3D", "GlyphFlat"});
    p.Int("GlyphNumber", &T::GlyphNumberCount, &T::SetNumGlyphs, 3);
    PublishButtonControl(p, {"GlyphSize"});
    p.Bool("GlyphTransparent", IndexGet(&T::GetBool, 1), IndexSet(&T::SetBool, 1), false);
    PublishButtonControl(p, {"GlyphTransparentColor", "Hint", "HelpContext", "ImageIndex", "ImageList", "ListIndex",
                             "ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly",
                             "ShowHint"});
    p.Enum("State", &T::State, &T::SetState, cbUnchecked);
    PublishButtonControl(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishButtonControl(p, {"Tag", "Transparent", "UseBitmap", "UseFocusColor", "Visible"});
    p.Event("OnChange", &T::OnChange);
    PublishButtonControl(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                             "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseEnter",
                             "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

} // namespace widgets

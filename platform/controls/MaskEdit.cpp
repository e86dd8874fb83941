/*
 * Keeps a one-line edit's shown text fitted to a TEditMask, and routes typing, deletion, focus
 * changes and Escape through that mask. The window text holds the edit text with literals and
 * blank places. Text strips that format, SetText fills the mask, and SetEditText conforms text
 * that is already in edit form. Insertion and deletion build a complete new edit text and hand it
 * to UserReplace with a caret position. On entry the edit text is saved in enteredText_; on exit
 * ValidateEdit runs, and Escape later restores the saved text through DefaultHandler. Without a
 * mask, each override defers to TCustomEdit.
 */
#include "platform/controls/MaskEdit.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/win/VirtualKeys.h"

namespace platform {

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const AnsiString& v)
{
    if (v == mask_.Source())
        return;
    // Text is read under the old mask before the swap, so its stripped content can be refitted;
    // reading it after the swap would strip with the new mask.
    const AnsiString kept = Text();
    mask_ = TEditMask(v);
    // MaxLength changes only when the new mask actually masks, so clearing the mask leaves the old
    // limit in place.
    if (IsMasked())
        SetMaxLength(mask_.Length());
    SetText(kept);
}

void TCustomMaskEdit::SetEditText(const AnsiString& v)
{
    // Takes text already in edit form, with literals and blanks, and passes it through Conform
    // rather than Fill.
    TControl::SetText(IsMasked() ? mask_.Conform(v) : v);
}

AnsiString TCustomMaskEdit::Text() const
{
    return IsMasked() ? mask_.Strip(EditText()) : EditText();
}

void TCustomMaskEdit::SetText(const AnsiString& v)
{
    TControl::SetText(IsMasked() ? mask_.Fill(v) : v);
}

AnsiString TCustomMaskEdit::DisplayText() const
{
    // Masked text without a password character, and all unmasked text, is drawn as TCustomEdit
    // draws it.
    if (!IsMasked() || !PasswordChar())
        return TCustomEdit::DisplayText();
    // Only what was entered is hidden; literals and empty places stay visible.
    AnsiString s = EditText();
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        char& c = s[static_cast<std::size_t>(i)];
        if (!mask_.IsLiteral(i) && c != mask_.Blank())
            c = PasswordChar();
    }
    return s;
}

AnsiString TCustomMaskEdit::BlankRange(AnsiString t, int from, int to) const
{
    // Works on a copy: from is raised to 0 and to is cut at the text's end, and literal places are
    // never blanked.
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(t.size()); ++i)
        if (!mask_.IsLiteral(i))
            t[static_cast<std::size_t>(i)] = mask_.Blank();
    return t;
}

void TCustomMaskEdit::UserInsert(AnsiString s)
{
    if (!IsMasked()) {
        TCustomEdit::UserInsert(std::move(s));
        return;
    }
    // A read-only field drops the typed text without moving the caret.
    if (ReadOnly())
        return;
    AnsiString t = EditText();
    int pos = SelStart();
    if (SelLength() > 0)
        t = BlankRange(t, pos, pos + SelLength());
    for (char c : s) {
        // A literal typed where it stands steps over it.
        if (mask_.IsLiteral(pos) && mask_.Literal(pos) == c) {
            ++pos;
            continue;
        }
        int at = mask_.NextInput(pos);
        char a = mask_.Accept(at, c);
        // A refused character stops the insertion, and the rest of the string is dropped; places
        // already written stay written.
        if (!a)
            break;
        t[static_cast<std::size_t>(at)] = a;
        pos = mask_.NextInput(at + 1);
    }
    // The whole rebuilt text replaces the old one, and the caret goes to the next input place
    // after the last accepted character.
    UserReplace(t, pos);
}

void TCustomMaskEdit::UserDelete(bool forward)
{
    if (!IsMasked()) {
        TCustomEdit::UserDelete(forward);
        return;
    }
    if (ReadOnly())
        return;
    const AnsiString t = EditText();
    int from = SelStart();
    int to = SelStart() + SelLength();
    if (SelLength() == 0) {
        // Delete clears the input place at or after the caret; Backspace clears the one before it,
        // searching from from - 1.
        from = forward ? mask_.NextInput(from) : mask_.PrevInput(from - 1);
        if (from < 0 || from >= mask_.Length()) {
            // With no input place in that direction, the caret stays where it is and nothing
            // changes.
            Select(SelStart(), SelStart());
            return;
        }
        to = from + 1;
    }
    // Only blanks replace the range, so the text keeps its length, and the caret lands at the
    // start of the cleared range.
    UserReplace(BlankRange(t, from, to), from);
}

void TCustomMaskEdit::ValidateEdit()
{
    // An unmasked or unmodified field always passes, even when places are empty.
    if (!IsMasked() || !Modified())
        return;
    int missing = mask_.FirstMissing(EditText());
    if (missing < 0)
        return;
    Select(missing, missing);
    throw EDBEditError(SMaskEditErr);
}

void TCustomMaskEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_WANTSPECIALKEY:
        // Escape undoes the field's changes instead of closing the dialog.
        if (Message.WParam == VK_ESCAPE && IsMasked() && Modified()) {
            // Claiming Escape lets the key reach DefaultHandler, which restores the text.
            Message.Result = 1;
            return;
        }
        break;
    case CM_ENTER:
        // While the field takes the focus back after a failed exit, enteredText_ keeps the text
        // from the first entry, so Escape still restores it.
        if (!reentering_)
            enteredText_ = EditText();
        break;
    case CM_EXIT:
        // Only a field that can take the focus back is held to its mask.
        if (IsMasked() && !ComponentState().Contains(csDestroying) && CanFocus()) {
            try {
                ValidateEdit();
            } catch (const EDBEditError&) {
                // The field keeps the focus until its text is complete, and
                // Escape still gives back the text it had before.
                reentering_ = true;
                try {
                    SetFocus();
                } catch (...) {
                }
                reentering_ = false;
                int missing = mask_.FirstMissing(EditText());
                // The caret is placed again after SetFocus, so it ends on the first missing place.
                Select(missing, missing);
                // Rethrowing skips TCustomEdit::Dispatch, so the inherited exit handling does not
                // run.
                throw;
            }
        }
        break;
    default: break;
    }
    TCustomEdit::Dispatch(Message);
}

void TCustomMaskEdit::DefaultHandler(TMessage& Message)
{
    if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_ESCAPE && IsMasked() && Modified()) {
        SetEditText(enteredText_);
        // Clearing Modified makes a second Escape pass through, and lets ValidateEdit accept the
        // restored text on exit.
        SetModified(false);
        return;
    }
    TCustomEdit::DefaultHandler(Message);
}

void TMaskEdit::DefinePublished(TPublisher<TMaskEdit>& p)
{
    // Edit types are defined before any property refers to them; properties are registered in this
    // order, and EditMask and Text have no default.
    DefineEditTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Anchors"});
    p.Bool("AutoSelect", &TMaskEdit::AutoSelect, &TMaskEdit::SetAutoSelect, true);
    p.Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize, true);
    PublishInherited(p, {"BiDiMode"});
    p.Enum("BorderStyle", &TMaskEdit::BorderStyle, &TMaskEdit::SetBorderStyle, bsSingle);
    p.Enum("CharCase", &TMaskEdit::CharCase, &TMaskEdit::SetCharCase, ecNormal);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled"});
    p.Str("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
    PublishInherited(p, {"Font", "ImeMode", "ImeName"});
    p.Int("MaxLength", &TMaskEdit::MaxLength, &TMaskEdit::SetMaxLength, 0);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint"});
    p.Char("PasswordChar", &TMaskEdit::PasswordChar, &TMaskEdit::SetPasswordChar, '\0');
    PublishInherited(p, {"PopupMenu"});
    p.Bool("ReadOnly", &TMaskEdit::ReadOnly, &TMaskEdit::SetReadOnly, false);
    PublishInherited(p, {"ShowHint", "Hint", "Cursor", "HelpContext", "Tag", "TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Str("Text", &TMaskEdit::Text, &TMaskEdit::SetText);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &TMaskEdit::OnChange);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

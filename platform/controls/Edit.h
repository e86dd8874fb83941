#pragma once
// TEdit: a one-line text field drawn by us: caret, selection, the editing
// keys, the clipboard, MaxLength, ReadOnly and PasswordChar. Every change
// of the text (typed, pasted, deleted, or set in code to a new value)
// raises OnChange, except while the control is loading.

#include "platform/controls/CustomControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtti/Published.h"

#include <vector>

namespace platform {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TCustomControl {
    V_CLASS(TCustomEdit, TCustomControl)
public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;

    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase v);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    // Most characters the user may enter (0: no limit); code may set more.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v) { maxLength_ = v < 0 ? 0 : v; }
    bool OEMConvert() const { return oemConvert_; }
    void SetOEMConvert(bool v) { oemConvert_ = v; }
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    // Selection: 0-based start and length.
    int SelStart() const { return selStart_; }
    void SetSelStart(int v);
    int SelLength() const { return selLength_; }
    void SetSelLength(int v);
    AnsiString SelText() const;
    // Replaces the selection (as typing would, without MaxLength).
    void SetSelText(const AnsiString& v);
    void SelectAll();
    void ClearSelection();
    void Clear() { SetText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    virtual void Change();
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void DoEnter() override;
    void AdjustSize() override;

    // The text as drawn (PasswordChar applied).
    virtual AnsiString DisplayText() const;
    // Replaces the selection with typed or pasted text, cut to MaxLength.
    virtual void UserInsert(AnsiString s);
    // Backspace (backward) and Delete (forward): the selection, or the
    // character before or after the caret.
    virtual void UserDelete(bool forward);
    // The user's edit: the whole new text, the caret after it; raises
    // OnChange when the text changes and marks the edit Modified.
    void UserReplace(const AnsiString& text, int caret) { ReplaceText(text, caret, true); }
    // A new text that keeps the caret where given (text set in code puts it
    // at the start instead); Modified only for the user's edits.
    void ReplaceText(const AnsiString& text, int caret, bool byUser);
    // Caret position: where the selection's moving end is.
    int CaretIndex() const { return anchor_ == selStart_ ? selStart_ + selLength_ : selStart_; }
    int SelAnchor() const { return anchor_; }
    // The window text as edited (Text may differ in derived edits).
    AnsiString EditBuffer() const { return TControl::Text(); }
    // Whether the text change under way keeps the caret (a user's edit).
    bool KeepsCaret() const { return keepCaret_; }
    bool CaretMade() const { return caretMade_; }
    void Select(int anchor, int caret);

    // Layout hooks; the edit's own are those of one line scrolled sideways.
    virtual bool IsMultiLine() const { return false; }
    // Places the caret on screen and scrolls it into view.
    virtual void UpdateCaret();
    // The text position nearest to a client point.
    virtual int IndexAt(int x, int y);
    // Where a navigation key moves the caret (-1: not a navigation key).
    virtual int MoveTarget(WORD key, TShiftState shift, int caret);
    // A typed character (control characters included).
    virtual void CharEdit(char c);

private:
    int TextLeft() const { return 1 - scroll_; }
    void KeyDownEdit(WORD key, TShiftState shift);
    const std::vector<int>& Widths();

    bool autoSelect_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    TEditCharCase charCase_ = ecNormal;
    bool hideSelection_ = true;
    int maxLength_ = 0;
    bool oemConvert_ = false;
    char passwordChar_ = 0;
    bool readOnly_ = false;
    bool modified_ = false;
    int selStart_ = 0, selLength_ = 0;
    int anchor_ = 0;
    int scroll_ = 0;
    bool keepCaret_ = false;
    bool mouseSelecting_ = false;
    bool caretMade_ = false;
    std::vector<int> widths_;
    AnsiString widthsOf_;
    bool widthsValid_ = false;
};

class TEdit : public TCustomEdit {
    V_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static void DefinePublished(TPublisher<TEdit>& p);
};

// Names TEditCharCase for the streaming.
void DefineEditTypes();

} // namespace platform

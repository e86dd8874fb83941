#pragma once
// The text side of the edit engine: one line of single-byte text with the
// caret, the selection, the one editing primitive (SetSelText) that every
// change goes through, undo and redo, the key commands, word and paragraph
// moves, and search and replace. Positions are 1-based; the caret stands
// before the character at CursorPos. Carriage return and line feed stay
// together as a pair.
//
// The windowed edit (TVWKBaseEdit) derives from this and supplies what
// needs a window: drawing, the caret on screen, the update bracket, the
// loading state and the focus moves.

#include "platform/rtl/Events.h"
#include "platform/rtl/Object.h"
#include "platform/sys/Cp1252.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/base/VWKDynLIFOBuffer.h"
#include "widgets/vwk/support/VwkclassTypes.h"

#include <bitset>
#include <cstdint>

namespace widgets {

using platform::AnsiString;

// The word delimiters: a set of characters.
using TVWKDelimiters = std::bitset<256>;
using TVWKTextChangeEvent = platform::TEvent<platform::TObject*, int>;

enum class TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };
using enum TEditCharCase;
enum class TVWKSearchStart : std::uint8_t { stTop, stBottom, stCursor };
using enum TVWKSearchStart;
enum class TVWKSearchDirection : std::uint8_t { sdUp, sdDown };
using enum TVWKSearchDirection;

// The answer of the All button of the replace prompt.
inline constexpr int idVWKAll = 8;

// One step of the undo and redo stacks: what the edit removed and inserted
// where, and the caret before it.
struct TVWKUndoRecord {
    AnsiString NewText;
    AnsiString OldText;
    int Start = 1;
    int OldLength = 0;
    int NewLength = 0;
    int Caret = 1;
};

class TVWKEditCore {
public:
    TVWKEditCore();
    virtual ~TVWKEditCore();
    TVWKEditCore(const TVWKEditCore&) = delete;
    TVWKEditCore& operator=(const TVWKEditCore&) = delete;

    // ---- Text
    // A copy of the text; GetNewText runs afterwards.
    AnsiString GetText();
    // Replaces the text (cut to MaxLength) without undo, Modified or the
    // ReadOnly check; nothing happens when it is the same text.
    void pSetText(const AnsiString& Value);
    int GetLength() const { return int(text_.size()); }
    AnsiString GetSelText() const;
    // The one editing primitive: replaces the selection by NewText.
    void SetSelText(const AnsiString& NewText);
    void SetSelTextBuf(const char* Buffer);
    // Copies at most Size selected characters and a zero byte into Buffer
    // (Size + 1 bytes); the number copied.
    int GetSelTextBuf(char* Buffer, int Size);
    void Add(const AnsiString& Text) { pSetText(text_ + Text); }
    void Insert(int Position, const AnsiString& Text);
    void Replace(int Start, int Length, const AnsiString& Text);
    AnsiString Cut(int Start, int Length);
    AnsiString Copy(int Start, int Count) const;
    void Upper(int Start, int Count);
    void Lower(int Start, int Count);
    void SelectAll();
    void Clear();
    virtual void ClearSelection() { SetSelText(AnsiString()); }

    // ---- Caret and selection (clamped to the text)
    int CursorPos() const { return cursorPos_; }
    void SetCursorPos(int Value);
    int PrevCursorPos() const { return prevCursorPos_; }
    int SelStart() const { return selStart_; }
    void SetSelStart(int Value);
    int SelLength() const { return selLength_; }
    void SetSelLength(int Value);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int Value) { maxLength_ = Value < 0 ? 0 : Value; }
    bool Modified() const { return modified_; }
    void SetModified(bool Value);
    bool ReadOnly() const { return readOnly_; }
    bool OEMConvert() const { return oemConvert_; }
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase Value) { charCase_ = Value; }
    TVWKDelimiters Delimiters;

    // ---- Undo
    bool CanUndo() const { return canUndo_; }
    bool CanRedo() const { return canRedo_; }
    void Undo();
    void Redo();
    // Empties both stacks; the flags stay.
    void ClearUndo();
    // Empties the undo stack and clears CanUndo.
    void EmptyUndoBuffer();

    // ---- Word and paragraph moves
    void GotoParaStart();
    void GotoParaEnd();
    void GotoNextWord();
    void GotoPrevWord();
    void SelectLeftWord();
    void SelectRightWord();
    virtual void SelectCurrentWord();
    AnsiString GetCurrentWord() const;
    int CountWords() const;
    bool IsDelimiter(char C) const { return Delimiters.test(static_cast<unsigned char>(C)); }

    // ---- Search
    bool Search(const AnsiString& Text, TVWKSearchStart Start, bool CaseSensitive, bool WholeWord,
                TVWKSearchDirection Direction);
    bool SearchAndReplace(const AnsiString& Find, const AnsiString& ReplaceText, TVWKSearchStart Start,
                          bool CaseSensitive, bool WholeWord, TVWKSearchDirection Direction, bool Prompt,
                          bool ReplaceAll);

    // ---- Clipboard
    void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();

    // ---- Input
    // A typed character after the key-press handling: control characters
    // stop here; the rest is inserted in CharCase.
    void TypeChar(char Key);
    // The key commands; Key becomes 0 for the Ctrl letters it handles.
    virtual void GetCommandKey(platform::WORD& Key, platform::TShiftState Shift);

    // ---- Switches of the class
    // Selecting by mouse, double click and Shift, and dragging the selected
    // text (all allowed after construction).
    bool AllowSelect = true;
    bool AllowDragText = true;
    // SelectAll moves the caret to the end of the text first.
    bool SelectAllGoesToEnd = false;
    bool TabOnEnter = false;

    TNotifyEvent OnCursorPosChanged;
    TVWKTextChangeEvent OnTextChangedAt;
    TNotifyEvent OnChange;
    TNotifyEvent OnModified;

protected:
    // ---- What the window side supplies
    virtual platform::TObject* EditSender() = 0;
    virtual bool EditUpdating() { return false; }
    virtual bool EditLoading() { return false; }
    virtual void EditBeginUpdate() {}
    // Ends the bracket; with Repaint and no level left, DrawText(-1).
    virtual void EditEndUpdate(bool Repaint)
    {
        if (Repaint)
            DrawText(-1);
    }
    virtual void DrawText(int Position) { (void)Position; }
    virtual void SetCaret() {}
    // Enter with TabOnEnter: the focus moves to the next control.
    virtual void FocusNextControl() {}
    // A message box: its identifier of the answer.
    virtual int AskUser(const AnsiString& Caption, const AnsiString& Text, bool WithAll, unsigned Buttons);

    // ---- Hooks of the descendants
    virtual bool BackOneMore() { return false; }
    virtual void Change() { OnChange(EditSender()); }
    virtual void SetNewText() = 0;
    virtual void GetNewText() {}
    virtual void CursorPosChanged();
    virtual void ChangedText(int At);
    virtual void BeforeChangeText() {}
    virtual void FinishedSetSelText() {}
    // May empty Text to refuse the insertion.
    virtual void HandleInsertText(int Position, AnsiString& Text)
    {
        (void)Position;
        (void)Text;
    }
    virtual void HandleReplaceText(int Position, const AnsiString& Removed)
    {
        (void)Position;
        (void)Removed;
    }
    virtual bool AllowedOperation(const AnsiString& Text)
    {
        (void)Text;
        return !readOnly_;
    }
    virtual bool AllowCopyPaste() { return true; }
    // Turns Shift selection off (a held Shift is dropped from the edit mode).
    virtual bool ShiftSelectAllowed() { return AllowSelect; }

    void StoreReadOnly(bool Value) { readOnly_ = Value; }
    void StoreOEMConvert(bool Value) { oemConvert_ = Value; }
    // The stored text, for the descendants' display and drawing.
    const AnsiString& TextBuffer() const { return text_; }
    void ResetScroll() { ScrollOffset = 0; }

    int ScrollOffset = 0;
    // While a typed character goes in, or the selected text is dragged,
    // caret moves leave the selection alone; while the mouse selects, they
    // extend it without Shift.
    bool InsertingTyped = false;
    bool DraggingText = false;
    bool MouseSelecting = false;

private:
    bool SearchFrom(int P, const AnsiString& Text, bool CaseSensitive, bool WholeWord, TVWKSearchDirection Direction);
    void UpdateSelection();
    void Replay(TVWKDynLIFOBuffer& From);
    void PushUndo(const TVWKUndoRecord& R);
    void StepLeft(platform::TShiftState Shift);
    void StepRight(platform::TShiftState Shift);
    void BackspaceKey();
    void DeleteKey(platform::TShiftState Shift);
    int WordStart(int From) const;
    int WordEnd(int From) const;
    char At(int Position) const { return text_[std::size_t(Position - 1)]; }

    AnsiString text_;
    int cursorPos_ = 1;
    int prevCursorPos_ = 1;
    int selStart_ = 1;
    int selLength_ = 0;
    int maxLength_ = 0;
    bool modified_ = false;
    bool readOnly_ = false;
    bool oemConvert_ = false;
    TEditCharCase charCase_ = ecNormal;
    TVWKDynLIFOBuffer undo_;
    TVWKDynLIFOBuffer redo_;
    bool canUndo_ = true;
    bool canRedo_ = false;
    bool undoing_ = false;
    bool redoing_ = false;
};

// Whether the library's shared edit mode holds Item (insert mode when no
// library application exists).
bool VWKEditModeHas(TVWKEditMode Item);
void VWKEditModeSet(TVWKEditMode Item, bool On);

} // namespace widgets

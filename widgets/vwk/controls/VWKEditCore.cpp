/*
 * Text model of the library's edits: a byte string with a 1-based caret (cursorPos_, 1 to length +
 * 1) and a selection (selStart_, selLength_). Every edit goes through SetSelText, which widens
 * spans to whole CR LF pairs, applies MaxLength and OEM conversion, records an undo step and
 * raises change notifications. Undo and redo are two LIFO buffers of TVWKUndoRecord, replayed
 * through SetSelText with undoing_ or redoing_ set, so each replay pushes its inverse onto the
 * other buffer. Caret moves go through SetCursorPos, which works out the selection from the
 * previous and new caret under the shared Shift edit mode. Search, replace, clipboard and key
 * handling are built on these.
 */
#include "widgets/vwk/controls/VWKEditCore.h"

#include "platform/host/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sys/Cp850.h"
#include "platform/win/Clipboard.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// A CR LF pair is treated as one unit by the caret steps and by SetSelText.
constexpr char CR = '\r';
constexpr char LF = '\n';

// The library's English strings of the search prompts.
const char* const kSearchCaption = "Search";
const char* const kAtTop = "At top ... restart from bottom?";
const char* const kAtBottom = "At bottom ... restart from top?";
const char* const kReplace = "Replace";

// Installed as the destroy-item handler of both undo buffers, which hold records as untyped
// pointers.
void DisposeRecord(TObject*, void* Item)
{
    delete static_cast<TVWKUndoRecord*>(Item);
}

} // namespace

bool VWKEditModeHas(TVWKEditMode Item)
{
    // Without an application object there is nowhere to store modes: only emInsert reads as on,
    // and VWKEditModeSet does nothing.
    return VWKApplication ? VWKApplication->EditMode().Contains(Item) : Item == emInsert;
}

void VWKEditModeSet(TVWKEditMode Item, bool On)
{
    // SetEditMode is called only when the mode actually changes.
    if (!VWKApplication || VWKEditModeHas(Item) == On)
        return;
    TVWKEditModes m = VWKApplication->EditMode();
    if (On)
        m.Include(Item);
    else
        m.Exclude(Item);
    VWKApplication->SetEditMode(m);
}

TVWKEditCore::TVWKEditCore()
{
    // Space is the only delimiter by default. The set is indexed by the unsigned byte value, so
    // bytes above 127 index correctly.
    Delimiters.set(static_cast<unsigned char>(' '));
    undo_.OnDestroyItem = TVWKDestroyItemEvent(&DisposeRecord);
    redo_.OnDestroyItem = TVWKDestroyItemEvent(&DisposeRecord);
}

TVWKEditCore::~TVWKEditCore()
{
    undo_.Clear();
    redo_.Clear();
}

// ---- Text

AnsiString TVWKEditCore::GetText()
{
    // The text is copied before GetNewText runs, so the caller gets the text as it was at the
    // call.
    AnsiString t = text_;
    GetNewText();
    return t;
}

// Replaces the text without an undo step and without the CR LF and MaxLength rules of SetSelText,
// except for truncation. For example, with MaxLength 5, "abcdefg" becomes "abcde". The caret goes
// to 1 and the selection is cleared. An unchanged value raises nothing.
void TVWKEditCore::pSetText(const AnsiString& Value)
{
    if (Value == text_)
        return;
    text_ = maxLength_ > 0 && int(Value.size()) > maxLength_ ? Value.substr(0, std::size_t(maxLength_)) : Value;
    SetCursorPos(1);
    SetSelLength(0);
    SetNewText();
}

AnsiString TVWKEditCore::GetSelText() const
{
    return Copy(selStart_, selLength_);
}

// Start is 1-based; values below 1 are raised to 1, and Count is cut at the end of the text. With
// "hello": Copy(4, 10) gives "lo", Copy(0, 2) gives "he", and Copy(6, 1) gives an empty string.
AnsiString TVWKEditCore::Copy(int Start, int Count) const
{
    const int len = GetLength();
    if (Start < 1)
        Start = 1;
    if (Start > len || Count <= 0)
        return AnsiString();
    return text_.substr(std::size_t(Start - 1), std::size_t(std::min(Count, len - Start + 1)));
}

// During an undo the step goes to the redo buffer. Otherwise it goes to the undo buffer, and a
// fresh edit (not a redo replay) empties the redo buffer. A record the buffer refuses is deleted
// here; accepted records belong to the buffer.
void TVWKEditCore::PushUndo(const TVWKUndoRecord& R)
{
    auto* rec = new TVWKUndoRecord(R);
    if (undoing_) {
        if (!redo_.Put(rec))
            delete rec;
        canRedo_ = true;
        return;
    }
    if (!undo_.Put(rec))
        delete rec;
    canUndo_ = true;
    if (!redoing_) {
        redo_.Clear();
        canRedo_ = false;
    }
}

// Replaces the selection with NewText in this order: permission check, OEM round trip, clamping,
// CR LF widening, removal, MaxLength check, insertion, undo step, notifications, and finally the
// caret placed after the inserted text.
void TVWKEditCore::SetSelText(const AnsiString& NewText)
{
    if (!AllowedOperation(NewText))
        return;
    AnsiString insert = NewText;
    if (oemConvert_ && !insert.empty())
        insert = AnsiOemRoundTrip(insert);
    BeforeChangeText();
    const bool replaying = undoing_ || redoing_;
    const int len = GetLength();
    const int caretBefore = cursorPos_;
    // Example: with length 5, selStart_ 9 becomes 6 and selLength_ is then clamped to 0.
    selStart_ = std::clamp(selStart_, 1, len + 1);
    selLength_ = std::clamp(selLength_, 0, len + 1 - selStart_);
    const int at = selStart_;

    // A replayed step already covers whole line breaks and the exact span.
    if (!replaying) {
        // pairAt(p) is true when a CR stands at p and an LF at p + 1. In "ab\r\ncd", a selection
        // from 2 of length 2 ("b\r") grows to 3 bytes to take the LF. A selection starting at the
        // LF (4) moves back to 3. An empty selection at 4 also moves back to 3, so text is never
        // put between CR and LF.
        auto pairAt = [&](int p) { return p >= 1 && p < len && At(p) == CR && At(p + 1) == LF; };
        if (selLength_ > 0) {
            if (pairAt(selStart_ + selLength_ - 1))
                ++selLength_;
            if (pairAt(selStart_ - 1)) {
                --selStart_;
                ++selLength_;
            }
        } else {
            if (pairAt(selStart_ - 1))
                --selStart_;
            // In overwrite mode (emInsert off), typing replaces the next character, or both bytes
            // when the caret stands before a line break.
            if (!VWKEditModeHas(emInsert) && selStart_ <= len)
                selLength_ = pairAt(selStart_) ? 2 : 1;
        }
    }

    const AnsiString removed = text_.substr(std::size_t(selStart_ - 1), std::size_t(selLength_));
    // HandleReplaceText sees the span before it is removed, and HandleInsertText sees the text
    // before the MaxLength check; replays skip HandleInsertText.
    HandleReplaceText(selStart_, removed);
    text_.erase(std::size_t(selStart_ - 1), std::size_t(selLength_));
    selLength_ = 0;
    if (!replaying)
        HandleInsertText(selStart_, insert);
    // The whole insert is dropped if it does not fit; it is not cut. For example, with MaxLength
    // 10 and 8 characters left after removal, "abc" is not inserted, but the removal still
    // happens. Replays are exempt, so an undo restores the text exactly.
    if (!replaying && maxLength_ > 0 && GetLength() + int(insert.size()) > maxLength_)
        insert.clear();
    text_.insert(std::size_t(selStart_ - 1), insert);

    // The step records what was done, so that undoing it gives back the
    // text as it was.
    if (!removed.empty() || !insert.empty())
        PushUndo({insert, removed, selStart_, int(removed.size()), int(insert.size()), caretBefore});

    const int newCaret = selStart_ + int(insert.size());
    SetModified(true);
    ChangedText(at);
    SetCursorPos(newCaret);
    // The selection is collapsed inside an update bracket, and selStart_ is then aligned with the
    // new caret.
    EditBeginUpdate();
    SetSelLength(0);
    EditEndUpdate(true);
    selStart_ = cursorPos_;
    FinishedSetSelText();
}

void TVWKEditCore::SetSelTextBuf(const char* Buffer)
{
    SetSelText(Buffer ? AnsiString(Buffer) : AnsiString());
}

int TVWKEditCore::GetSelTextBuf(char* Buffer, int Size)
{
    // The copy takes up to Size bytes and the terminator goes after them, so the buffer needs Size
    // + 1 bytes.
    if (!Buffer || Size < 0)
        return 0;
    const AnsiString s = GetSelText();
    const int n = std::min(Size, int(s.size()));
    std::copy_n(s.data(), n, Buffer);
    Buffer[n] = '\0';
    return n;
}

void TVWKEditCore::Insert(int Position, const AnsiString& Text)
{
    SetSelLength(0);
    SetSelStart(Position);
    SetSelText(Text);
}

void TVWKEditCore::Replace(int Start, int Length, const AnsiString& Text)
{
    const int oldStart = selStart_, oldLength = selLength_;
    SetSelStart(Start);
    SetSelLength(Length);
    SetSelText(Text);
    // The caller's earlier selection is restored and clamped to the new length, so Upper and Lower
    // leave the selection as it was.
    selStart_ = std::clamp(oldStart, 1, GetLength() + 1);
    selLength_ = std::clamp(oldLength, 0, GetLength() + 1 - selStart_);
}

AnsiString TVWKEditCore::Cut(int Start, int Length)
{
    // The removed text is returned, and the removal is one undo step.
    SetSelStart(Start);
    SetSelLength(Length);
    const AnsiString s = GetSelText();
    SetSelText(AnsiString());
    return s;
}

void TVWKEditCore::Upper(int Start, int Count)
{
    // Goes through Replace, so the change can be undone.
    Replace(Start, Count, AnsiUpperCase(Copy(Start, Count)));
}

void TVWKEditCore::Lower(int Start, int Count)
{
    Replace(Start, Count, AnsiLowerCase(Copy(Start, Count)));
}

void TVWKEditCore::SelectAll()
{
    // The caret first moves to the end of the current paragraph (before its CR). The fields are
    // then set directly, bypassing UpdateSelection.
    if (SelectAllGoesToEnd)
        GotoParaEnd();
    selStart_ = 1;
    selLength_ = GetLength();
    DrawText(-1);
}

void TVWKEditCore::Clear()
{
    // Goes through SetSelText, so clearing can be undone.
    SelectAll();
    SetSelText(AnsiString());
}

// ---- Caret and selection

void TVWKEditCore::SetCursorPos(int Value)
{
    // The old caret is kept for UpdateSelection. With length 5, a value of 10 becomes 6.
    prevCursorPos_ = cursorPos_;
    cursorPos_ = std::clamp(Value, 1, GetLength() + 1);
    UpdateSelection();
    CursorPosChanged();
}

void TVWKEditCore::CursorPosChanged()
{
    SetCaret();
    OnCursorPosChanged(EditSender());
}

void TVWKEditCore::UpdateSelection()
{
    // Typed insertion and text dragging manage the selection themselves.
    if (InsertingTyped || DraggingText)
        return;
    if (!ShiftSelectAllowed())
        VWKEditModeSet(emShift, false);
    // Without Shift or mouse selection, the selection collapses onto the caret.
    if (!VWKEditModeHas(emShift) && !MouseSelecting) {
        selLength_ = 0;
        selStart_ = cursorPos_;
        return;
    }
    // P is the old caret, C the new one, and S and E the selection's ends. Examples: no selection,
    // caret 3 to 7 gives start 3, length 4. Then 7 to 5 (inside, P >= C) gives length 2, shrinking
    // from the right. With S 3, E 7 and P 3, a move to 9 flips the selection to start 7, length 2.
    // With P 7, a move to 1 gives start 1, length 2.
    const int P = prevCursorPos_, C = cursorPos_, S = selStart_, E = selStart_ + selLength_;
    if (selLength_ == 0) {
        selLength_ = std::abs(P - C);
        selStart_ = C < P ? C : P;
    } else if (S < C && C >= E) {
        if (S < P) {
            selLength_ = C - S;
        } else {
            selStart_ = E;
            selLength_ = C - E;
        }
    } else if (S < C && C < E) {
        if (P >= C) {
            selLength_ = C - S;
        } else {
            selStart_ = C;
            selLength_ = E - C;
        }
    } else if (S != P) {
        selStart_ = C;
        selLength_ = S - C;
    } else {
        selStart_ = C;
        selLength_ = E - C;
    }
}

void TVWKEditCore::SetSelStart(int Value)
{
    selStart_ = std::clamp(Value, 1, GetLength() + 1);
    // The length is trimmed to what fits after the new start: with length 5 and selLength_ 4,
    // SetSelStart(4) leaves 2. No redraw.
    selLength_ = std::min(selLength_, GetLength() + 1 - selStart_);
}

void TVWKEditCore::SetSelLength(int Value)
{
    Value = std::clamp(Value, 0, GetLength() + 1 - selStart_);
    if (Value == selLength_)
        return;
    selLength_ = Value;
    // A zero length also moves the start to the caret. An unchanged value neither redraws nor
    // moves the start.
    if (Value == 0)
        selStart_ = cursorPos_;
    DrawText(-1);
}

void TVWKEditCore::SetModified(bool Value)
{
    if (Value == modified_)
        return;
    modified_ = Value;
    // OnModified fires only on a real change.
    OnModified(EditSender());
}

void TVWKEditCore::ChangedText(int At)
{
    // While updating, nothing happens. While loading, the text is redrawn but no events fire.
    if (EditUpdating())
        return;
    DrawText(cursorPos_);
    if (EditLoading())
        return;
    OnTextChangedAt(EditSender(), At);
    Change();
}

// ---- Undo

void TVWKEditCore::Replay(TVWKDynLIFOBuffer& From)
{
    // Example: typing "x" at 4 recorded {inserted "x", removed "", start 4}. Undo selects 1 byte
    // at 4 and puts back "", and that SetSelText pushes the inverse step onto the redo buffer. The
    // caret returns to the saved one, and the restored text is selected. Get has taken the record
    // out of the buffer, so it is deleted here.
    auto* r = static_cast<TVWKUndoRecord*>(From.Get());
    if (!r)
        return;
    selStart_ = std::clamp(r->Start, 1, GetLength() + 1);
    selLength_ = std::clamp(r->NewLength, 0, GetLength() + 1 - selStart_);
    SetSelText(r->OldText.substr(0, std::size_t(r->OldLength)));
    SetCursorPos(r->Caret);
    selStart_ = std::clamp(r->Start, 1, GetLength() + 1);
    selLength_ = std::clamp(r->OldLength, 0, GetLength() + 1 - selStart_);
    DrawText(-1);
    delete r;
}

void TVWKEditCore::Undo()
{
    // A refused replay would lose the step: nothing is undone while the
    // text may not change.
    if (!canUndo_ || undo_.isEmpty() || !AllowedOperation(AnsiString()))
        return;
    undoing_ = true;
    Replay(undo_);
    undoing_ = false;
    // canUndo_ falls only when the buffer is empty, so further Undo calls do nothing.
    if (undo_.isEmpty())
        canUndo_ = false;
}

void TVWKEditCore::Redo()
{
    if (!canRedo_ || redo_.isEmpty() || !AllowedOperation(AnsiString()))
        return;
    redoing_ = true;
    Replay(redo_);
    redoing_ = false;
    if (redo_.isEmpty())
        canRedo_ = false;
}

void TVWKEditCore::ClearUndo()
{
    // The can-flags are left as they are, but Undo and Redo also test for empty buffers.
    undo_.Clear();
    redo_.Clear();
}

void TVWKEditCore::EmptyUndoBuffer()
{
    // The redo buffer is left untouched.
    undo_.Clear();
    canUndo_ = false;
}

// ---- Word and paragraph moves

void TVWKEditCore::GotoParaStart()
{
    int p = cursorPos_;
    // Stops just after an LF, at the start of the line.
    while (p > 1 && At(p - 1) != LF)
        --p;
    SetCursorPos(p);
}

void TVWKEditCore::GotoParaEnd()
{
    int p = cursorPos_;
    // Stops at a CR, so the caret lands before the line break, or at length + 1.
    while (p <= GetLength() && At(p) != CR)
        ++p;
    SetCursorPos(p);
}

void TVWKEditCore::GotoNextWord()
{
    const int len = GetLength();
    int p = cursorPos_;
    // One delimiter at the caret is skipped, then the word. In "ab cd", the caret goes from 1 to
    // 3, and from 3 to 6.
    if (p < len && IsDelimiter(At(p)))
        ++p;
    while (p <= len && !IsDelimiter(At(p)))
        ++p;
    SetCursorPos(p);
}

int TVWKEditCore::WordStart(int From) const
{
    int p = From;
    // In "ab cd", WordStart(5) is 4 and WordEnd(4) is 6; a delimiter at From gives From itself for
    // WordEnd.
    while (p > 1 && !IsDelimiter(At(p - 1)))
        --p;
    return p;
}

int TVWKEditCore::WordEnd(int From) const
{
    int p = From;
    while (p <= GetLength() && !IsDelimiter(At(p)))
        ++p;
    return p;
}

void TVWKEditCore::GotoPrevWord()
{
    // The caret is clamped to the last character, and one delimiter under it is stepped back over.
    // In "ab cd", caret 5 goes to 4, and caret 4 stays at 4.
    int p = std::min(cursorPos_, GetLength());
    if (p < 1)
        return;
    if (IsDelimiter(At(p)) && p > 1)
        --p;
    SetCursorPos(WordStart(p));
}

void TVWKEditCore::SelectRightWord()
{
    SetSelLength(0);
    const int end = WordEnd(cursorPos_);
    selStart_ = cursorPos_;
    // Runs from the caret to the end of the word; the length is 0 at a delimiter.
    selLength_ = end - cursorPos_;
    DrawText(-1);
}

void TVWKEditCore::SelectLeftWord()
{
    // The run of word characters that ends at the caret (none when a
    // delimiter stands before it).
    SetSelLength(0);
    const int start = WordStart(cursorPos_);
    selStart_ = start;
    selLength_ = cursorPos_ - start;
    DrawText(-1);
}

void TVWKEditCore::SelectCurrentWord()
{
    if (text_.empty())
        return;
    // Does not redraw. In "ab cd", caret 5 selects "cd" (4, 2). Caret 3, on the space, selects
    // "ab" (1, 2), since the run before it counts.
    const int start = WordStart(std::min(cursorPos_, GetLength()));
    const int end = WordEnd(cursorPos_);
    selStart_ = start;
    selLength_ = std::max(0, end - start);
}

AnsiString TVWKEditCore::GetCurrentWord() const
{
    if (text_.empty())
        return AnsiString();
    const int start = WordStart(std::min(cursorPos_, GetLength()));
    return Copy(start, WordEnd(cursorPos_) - start);
}

int TVWKEditCore::CountWords() const
{
    // Every run of word characters counts, the last one too.
    int n = 0;
    bool inWord = false;
    for (char c : text_) {
        const bool word = !IsDelimiter(c);
        if (word && !inWord)
            ++n;
        inWord = word;
    }
    return n;
}

// ---- Search

int TVWKEditCore::AskUser(const AnsiString& Caption, const AnsiString& Text, bool WithAll, unsigned Buttons)
{
    // With WithAll, an extra button returning idVWKAll is added. The pressed button's id is
    // returned.
    TMessageBoxRequest req = TMessageBoxRequest::Make(Text, Caption, Buttons | MB_ICONQUESTION);
    if (WithAll)
        req.Buttons.push_back({idVWKAll, "Tous"});
    return ShowMessageBox(req);
}

bool TVWKEditCore::Search(const AnsiString& Text, TVWKSearchStart Start, bool CaseSensitive, bool WholeWord,
                          TVWKSearchDirection Direction)
{
    const int len = GetLength();
    // Upwards, the start is clamped to the last character, since the caret may stand at length +
    // 1.
    int p = Start == stTop ? 1 : Start == stBottom ? len : cursorPos_;
    if (Direction == sdUp)
        p = std::min(p, len);
    return SearchFrom(p, Text, CaseSensitive, WholeWord, Direction);
}

bool TVWKEditCore::SearchFrom(int P, const AnsiString& Text, bool CaseSensitive, bool WholeWord,
                              TVWKSearchDirection Direction)
{
    // A window w of n characters is built one character at a time in the search direction and
    // compared with the sought text once full. On a mismatch, the character farthest from p is
    // dropped. Example, downwards in "xabc" for "ab" from 1: "x", then "xa" fails and becomes "a",
    // then "ab" gives first = 4 - 2 = 2, the caret at 4 and the selection (2, 2). Running off
    // either end asks to wrap, and the scan repeats for as long as the answer is yes.
    const int len = GetLength();
    if (len == 0 || Text.empty())
        return false;
    const AnsiString sought = CaseSensitive ? Text : AnsiUpperCase(Text);
    const int n = int(sought.size());
    const bool up = Direction == sdUp;
    int p = P;
    AnsiString w;
    // Positions outside the text count as word boundaries.
    auto boundary = [&](int pos) { return pos < 1 || pos > len || IsDelimiter(At(pos)); };
    for (;;) {
        if (p < 1 || p > len) {
            if (AskUser(kSearchCaption, up ? kAtTop : kAtBottom, false, MB_YESNO) != IDYES)
                return false;
            p = up ? len : 1;
            w.clear();
            continue;
        }
        // Without case sensitivity, each character is upper-cased on its own to match the
        // upper-cased sought text.
        const char c = CaseSensitive ? At(p) : AnsiUpperCase(AnsiString(1, At(p)))[0];
        if (up)
            w.insert(w.begin(), c);
        else
            w += c;
        p += up ? -1 : 1;
        if (int(w.size()) < n)
            continue;
        const int first = up ? p + 1 : p - n;
        if (w == sought && (!WholeWord || (boundary(first - 1) && boundary(first + n)))) {
            SetCursorPos(up ? std::max(1, first - 1) : first + n);
            selStart_ = first;
            selLength_ = n;
            DrawText(-1);
            return true;
        }
        if (up)
            w.pop_back();
        else
            w.erase(0, 1);
    }
}

bool TVWKEditCore::SearchAndReplace(const AnsiString& Find, const AnsiString& ReplaceText, TVWKSearchStart Start,
                                    bool CaseSensitive, bool WholeWord, TVWKSearchDirection Direction, bool Prompt,
                                    bool ReplaceAll)
{
    // Returns true when at least one match was replaced; Cancel returns false even after earlier
    // replacements. Only Yes replaces the current match, and All turns on ReplaceAll so the loop
    // goes on. The All button is offered only while ReplaceAll is off.
    bool result = false;
    bool found = Search(Find, Start, CaseSensitive, WholeWord, Direction);
    while (found) {
        const int matchStart = selStart_;
        bool replace = true;
        if (Prompt) {
            const int answer = AskUser(kSearchCaption, AnsiString(kReplace) + "?", !ReplaceAll, MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return false;
            if (answer == idVWKAll)
                ReplaceAll = true;
            replace = answer == IDYES;
        }
        if (replace) {
            SetSelText(ReplaceText);
            result = true;
        }
        if (!ReplaceAll)
            break;
        SetSelLength(0);
        // The next search starts past this match: before it upwards (so
        // that a replacement holding the sought text is not found again),
        // at the caret behind it downwards.
        found = SearchFrom(Direction == sdUp ? matchStart - 1 : cursorPos_, Find, CaseSensitive, WholeWord, Direction);
    }
    return result;
}

// ---- Clipboard

void TVWKEditCore::CopyToClipboard()
{
    // Needs AllowCopyPaste and a non-empty selection.
    if (AllowCopyPaste() && selLength_ > 0)
        ClipboardSetText(GetSelText());
}

void TVWKEditCore::CutToClipboard()
{
    if (!AllowCopyPaste() || selLength_ == 0)
        return;
    ClipboardSetText(GetSelText());
    // The removal goes through SetSelText, so it can be undone.
    SetSelText(AnsiString());
}

void TVWKEditCore::PasteFromClipboard()
{
    if (AllowCopyPaste() && ClipboardHasText())
        SetSelText(ClipboardGetText());
}

// ---- Input

void TVWKEditCore::TypeChar(char Key)
{
    // Control characters are ignored here; Enter and Backspace reach the text through
    // GetCommandKey.
    if (static_cast<unsigned char>(Key) < 32)
        return;
    AnsiString s(1, Key);
    if (charCase_ == ecUpperCase)
        s = AnsiUpperCase(s);
    else if (charCase_ == ecLowerCase)
        s = AnsiLowerCase(s);
    // The flag keeps UpdateSelection from touching the selection during the insert, and the guard
    // clears it even if SetSelText throws.
    InsertingTyped = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{InsertingTyped};
    SetSelText(s);
}

void TVWKEditCore::StepLeft(TShiftState Shift)
{
    if (cursorPos_ < 2) {
        if (!VWKEditModeHas(emShift))
            SetSelLength(0);
        return;
    }
    // Stepping over an LF skips the CR too: in "ab\r\ncd", caret 5 goes to 3, so the caret never
    // rests between them.
    SetCursorPos(cursorPos_ - (At(cursorPos_ - 1) == LF && cursorPos_ > 2 ? 2 : 1));
    if (Shift.Contains(ssCtrl))
        GotoPrevWord();
}

void TVWKEditCore::StepRight(TShiftState Shift)
{
    const int len = GetLength();
    if (cursorPos_ <= len && len > 0) {
        int p = cursorPos_ + 1;
        // Mirrors StepLeft: in "ab\r\ncd", caret 3 goes to 5.
        if (p <= len && At(p) == LF)
            ++p;
        SetCursorPos(p);
        if (Shift.Contains(ssCtrl))
            GotoNextWord();
    } else if (!VWKEditModeHas(emShift)) {
        SetSelLength(0);
    }
}

void TVWKEditCore::BackspaceKey()
{
    if (readOnly_ || selStart_ < 1)
        return;
    if (cursorPos_ == 1 && selStart_ == 1 && selLength_ == 0)
        return;
    // With no selection, the character before the caret is taken. With a selection and
    // BackOneMore, the span starts one before the caret and reaches at least the selection's end.
    // For example, selection 3 to 5 with the caret at 3 becomes 2 to 5. SetSelText then widens a
    // lone LF to its CR LF pair.
    if (selLength_ == 0 || BackOneMore()) {
        if (cursorPos_ < 2 && selLength_ == 0)
            return;
        const int end = selStart_ + selLength_;
        selStart_ = std::max(1, cursorPos_ - 1);
        selLength_ = std::max(end, cursorPos_) - selStart_;
    }
    SetSelText(AnsiString());
    // An emptied text also resets the scroll position.
    if (text_.empty())
        ResetScroll();
}

void TVWKEditCore::DeleteKey(TShiftState Shift)
{
    if (Shift.Contains(ssShift)) {
        CutToClipboard();
        return;
    }
    if (readOnly_ || text_.empty())
        return;
    // With no selection, the character at the caret is removed; SetSelText widens a CR to the
    // whole pair.
    if (selLength_ == 0) {
        // Nothing after the caret: nothing to delete, nothing to report.
        if (cursorPos_ > GetLength())
            return;
        selStart_ = cursorPos_;
        selLength_ = 1;
    }
    SetSelText(AnsiString());
}

void TVWKEditCore::GetCommandKey(WORD& Key, TShiftState Shift)
{
    // Ctrl+A, C, V and X set Key to 0 so the key counts as handled. Insert alone toggles the
    // shared insert mode. Enter moves focus only with TabOnEnter and without Ctrl. A change in
    // selection length is redrawn from the caret.
    const int oldLength = selLength_;
    const bool ctrl = Shift.Contains(ssCtrl), alt = Shift.Contains(ssAlt), shift = Shift.Contains(ssShift);
    switch (Key) {
    case VK_BACK: BackspaceKey(); break;
    case VK_RETURN:
        if (TabOnEnter && !ctrl)
            FocusNextControl();
        break;
    case VK_ESCAPE: SetSelLength(0); break;
    case VK_END: GotoParaEnd(); break;
    case VK_HOME:
        if (ctrl)
            SetCursorPos(1);
        else
            GotoParaStart();
        break;
    case VK_LEFT: StepLeft(Shift); break;
    case VK_RIGHT: StepRight(Shift); break;
    case VK_INSERT:
        if (shift)
            PasteFromClipboard();
        else if (ctrl)
            CopyToClipboard();
        else if (!alt)
            VWKEditModeSet(emInsert, !VWKEditModeHas(emInsert));
        break;
    case VK_DELETE: DeleteKey(Shift); break;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
        if (!ctrl)
            break;
        if (Key == 'A')
            SelectAll();
        else if (Key == 'C')
            CopyToClipboard();
        else if (Key == 'V')
            PasteFromClipboard();
        else
            CutToClipboard();
        Key = 0;
        break;
    default: break;
    }
    if (selLength_ != oldLength)
        DrawText(cursorPos_);
}

} // namespace widgets

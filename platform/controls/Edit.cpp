/*
 * Implements a single-line edit that keeps its own selection as start, length and anchor, and
 * draws the text itself from a cached table of prefix widths. DefaultHandler receives key,
 * character, mouse and clipboard messages and turns them into Select for caret moves or UserInsert
 * and UserDelete for edits. Those build the whole new text and pass it to ReplaceText, which
 * raises keepCaret_ around SetText. The CM_TEXTCHANGED branch of Dispatch raises OnChange and
 * leaves the caret alone when that flag is set; text set in code resets caret, selection, scroll
 * and Modified. IsMultiLine, IndexAt, MoveTarget, UpdateCaret and CharEdit are virtual so derived
 * edits can replace the one-line layout.
 */
#include "platform/controls/Edit.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/TextMeasure.h"
#include "platform/win/Caret.h"
#include "platform/win/Clipboard.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace platform {

// Registers the enum names only once; the static flag makes later calls from DefinePublished
// return at once.
void DefineEditTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineStdControlTypes();
    DefineEnum<TEditCharCase>("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
}

namespace {

// Each byte is cast to unsigned char first, because the cctype functions accept only unsigned char
// values or EOF.
AnsiString ApplyCase(AnsiString s, TEditCharCase c)
{
    if (c == ecNormal)
        return s;
    for (char& ch : s) {
        auto u = static_cast<unsigned char>(ch);
        ch = static_cast<char>(c == ecUpperCase ? std::toupper(u) : std::tolower(u));
    }
    return s;
}

// Anything but space, tab, CR or LF counts as part of a word for Ctrl+arrow jumps, so punctuation
// joins the word.
bool IsWordChar(char c)
{
    return c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// True when a CR LF pair starts at i. An index out of range, including a negative one from caret-2
// near the start, gives false.
bool IsLineBreakAt(const AnsiString& t, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) + 1 < t.size() && t[static_cast<std::size_t>(i)] == '\r' &&
           t[static_cast<std::size_t>(i) + 1] == '\n';
}

} // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetAutoSize(true);
}

TCustomEdit::~TCustomEdit()
{
    // Destroys the caret only while this window still owns it, since another control may have made
    // one since.
    if (caretMade_ && GetCaretOwner() == WindowHandle())
        DestroyCaret();
}

void TCustomEdit::SetBorderStyle(TBorderStyle v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    RecreateWnd();
    AdjustSize();
}

void TCustomEdit::SetCharCase(TEditCharCase v)
{
    if (charCase_ == v)
        return;
    charCase_ = v;
    // Recases the existing text at once through SetText, so the caret goes to the start and
    // OnChange fires when the text changed.
    SetText(ApplyCase(Text(), v));
}

void TCustomEdit::SetHideSelection(bool v)
{
    SetLook(hideSelection_, v);
}

void TCustomEdit::SetPasswordChar(char v)
{
    if (passwordChar_ == v)
        return;
    passwordChar_ = v;
    // The widths are measured on the displayed text, which the password character changes.
    widthsValid_ = false;
    Invalidate();
}

void TCustomEdit::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    AddBorderStyle(Params, borderStyle_);
}

void TCustomEdit::AdjustSize()
{
    if (!AutoSize() || IsLoading())
        return;
    // One font line plus the border, e.g. a 16-pixel line gives 24 with Ctl3D and 22 without; with
    // no border it stays 16.
    int h = FontLineHeight(Font());
    if (borderStyle_ == bsSingle)
        h += Ctl3D() ? 8 : 6;
    SetHeight(h);
}

AnsiString TCustomEdit::DisplayText() const
{
    AnsiString t = Text();
    // One mask character per byte keeps widths and caret positions in step with the real text.
    if (passwordChar_)
        return AnsiString(t.size(), passwordChar_);
    return t;
}

const std::vector<int>& TCustomEdit::Widths()
{
    AnsiString s = DisplayText();
    // The string comparison also catches text changes that did not clear widthsValid_.
    if (!widthsValid_ || s != widthsOf_) {
        widths_ = PrefixWidths(Font(), s);
        widthsOf_ = s;
        widthsValid_ = true;
    }
    return widths_;
}

void TCustomEdit::Change()
{
    if (!IsLoading())
        OnChange(this);
}

// Clamps both ends into 0..length and stores the range as start and length, keeping the anchor.
// E.g. Select(7, 2) on 5 characters gives anchor 5, start 2, length 3, caret 2.
void TCustomEdit::Select(int anchor, int caret)
{
    int len = static_cast<int>(Text().size());
    anchor = std::clamp(anchor, 0, len);
    caret = std::clamp(caret, 0, len);
    anchor_ = anchor;
    selStart_ = std::min(anchor, caret);
    selLength_ = std::abs(caret - anchor);
    UpdateCaret();
    Invalidate();
}

void TCustomEdit::SetSelStart(int v)
{
    Select(v, v);
}

void TCustomEdit::SetSelLength(int v)
{
    // A negative length becomes 0, and the anchor becomes the start.
    Select(selStart_, selStart_ + std::max(v, 0));
}

AnsiString TCustomEdit::SelText() const
{
    return Text().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TCustomEdit::SetSelText(const AnsiString& v)
{
    AnsiString t = Text();
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), v);
    // Goes through UserReplace, so Modified is set and the caret lands after the new text, but
    // ReadOnly and MaxLength are not checked.
    UserReplace(t, selStart_ + static_cast<int>(v.size()));
}

void TCustomEdit::SelectAll()
{
    Select(0, static_cast<int>(Text().size()));
}

void TCustomEdit::ClearSelection()
{
    if (selLength_ > 0)
        SetSelText("");
}

void TCustomEdit::CopyToClipboard()
{
    // Password text is never copied.
    if (selLength_ > 0 && !passwordChar_)
        ClipboardSetText(SelText());
}

void TCustomEdit::CutToClipboard()
{
    if (readOnly_ || passwordChar_)
        return;
    CopyToClipboard();
    UserDelete(true);
}

void TCustomEdit::PasteFromClipboard()
{
    if (!ClipboardHasText())
        return;
    AnsiString s = ClipboardGetText();
    if (IsMultiLine())
        s = AdjustLineBreaks(s);
    else // One line only: the paste stops at the first line end.
        s = s.substr(0, s.find_first_of("\r\n"));
    UserInsert(s);
}

void TCustomEdit::UserInsert(AnsiString s)
{
    if (readOnly_)
        return;
    s = ApplyCase(std::move(s), charCase_);
    AnsiString t = Text();
    if (maxLength_ > 0) {
        // Room counts what is left after the selection is replaced: with MaxLength 10, a text of 8
        // and 2 selected, room is 4, so a 6-character paste is cut to 4.
        int room = maxLength_ - (static_cast<int>(t.size()) - selLength_);
        if (room <= 0)
            return;
        if (static_cast<int>(s.size()) > room)
            s.resize(static_cast<std::size_t>(room));
    }
    // Nothing to insert and nothing to remove leaves the text untouched.
    if (s.empty() && selLength_ == 0)
        return;
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), s);
    UserReplace(t, selStart_ + static_cast<int>(s.size()));
}

void TCustomEdit::ReplaceText(const AnsiString& text, int caret, bool byUser)
{
    if (text != Text()) {
        // OnChange may throw: the flag must not outlive the change.
        struct KeepCaret {
            bool& flag;
            ~KeepCaret() { flag = false; }
        } mark{keepCaret_};
        // The raised flag tells the CM_TEXTCHANGED handler to keep the selection; Modified is set
        // first so OnChange already sees it.
        keepCaret_ = true;
        if (byUser)
            modified_ = true;
        SetText(text);
    }
    // Runs even when the text is unchanged, so a rejected or empty edit still moves the caret.
    Select(caret, caret);
}

void TCustomEdit::UserDelete(bool forward)
{
    if (readOnly_)
        return;
    if (selLength_ == 0) {
        const AnsiString t = Text();
        int len = static_cast<int>(t.size());
        // Delete at the end or Backspace at the start has nothing to remove.
        if (forward ? selStart_ >= len : selStart_ == 0)
            return;
        // A line break goes as one character.
        int n = IsLineBreakAt(t, forward ? selStart_ : selStart_ - 2) ? 2 : 1;
        // Backspace checks the pair that ends at the caret: in "ab" followed by CR LF with the
        // caret at 4, index 2 starts the pair and 2 characters go.
        if (!forward)
            selStart_ -= n;
        selLength_ = n;
    }
    // Deletion is an empty insert over the selection, so ReadOnly, the change and the caret are
    // handled in one place.
    UserInsert("");
}

// Rounds to the nearest boundary: position i-1 wins while x is left of the midpoint of boundaries
// i-1 and i. E.g. widths 0, 8, 16 and x 5 from the text left give 1; past the end gives the last
// position.
int TCustomEdit::IndexAt(int x, int)
{
    const auto& w = Widths();
    int tx = x - TextLeft();
    for (std::size_t i = 1; i < w.size(); ++i)
        if (tx < (w[i - 1] + w[i] + 1) / 2)
            return static_cast<int>(i - 1);
    return static_cast<int>(w.size() - 1);
}

void TCustomEdit::UpdateCaret()
{
    const auto& w = Widths();
    int x = w[static_cast<std::size_t>(std::clamp(CaretIndex(), 0, static_cast<int>(w.size() - 1)))];
    // Scrolls only when the caret leaves the view. Past the right edge the caret is pinned to it;
    // left of the view, scrolling jumps back to leave a third of the width before it. E.g. room
    // 100, scroll 0, caret x 130 gives scroll 30.
    int room = std::max(ClientWidth() - 3, 1);
    if (x - scroll_ > room)
        scroll_ = x - room;
    else if (x < scroll_)
        scroll_ = std::max(0, x - room / 3);
    if (caretMade_ && Focused())
        SetCaretPos(TextLeft() + x, 1);
}

void TCustomEdit::DoEnter()
{
    // Tabbing in selects the whole text; a click places the caret instead.
    if (autoSelect_ && !IsMultiLine() && !controlState_.Contains(csLButtonDown))
        SelectAll();
    TCustomControl::DoEnter();
}

int TCustomEdit::MoveTarget(WORD key, TShiftState shift, int caret)
{
    const AnsiString t = Text();
    int len = static_cast<int>(t.size());
    int to = caret;
    switch (key) {
    case VK_LEFT:
        // Without Shift, a selection collapses to its left end instead of moving one step.
        if (!shift.Contains(ssShift) && selLength_ > 0)
            to = selStart_;
        else if (shift.Contains(ssCtrl)) {
            // Ctrl skips the blanks backward, then the word before them, and lands at that word's
            // start.
            to = caret;
            while (to > 0 && !IsWordChar(t[static_cast<std::size_t>(to - 1)]))
                --to;
            while (to > 0 && IsWordChar(t[static_cast<std::size_t>(to - 1)]))
                --to;
        } else
            to = caret - (IsLineBreakAt(t, caret - 2) ? 2 : 1);
        break;
    case VK_RIGHT:
        if (!shift.Contains(ssShift) && selLength_ > 0)
            to = selStart_ + selLength_;
        else if (shift.Contains(ssCtrl)) {
            // Ctrl skips the rest of the current word, then the blanks, and lands at the next
            // word's start.
            to = caret;
            while (to < len && IsWordChar(t[static_cast<std::size_t>(to)]))
                ++to;
            while (to < len && !IsWordChar(t[static_cast<std::size_t>(to)]))
                ++to;
        } else
            to = caret + (IsLineBreakAt(t, caret) ? 2 : 1);
        break;
    case VK_HOME: to = 0; break;
    case VK_END: to = len; break;
    default: return -1;
    }
    return to;
}

void TCustomEdit::KeyDownEdit(WORD key, TShiftState shift)
{
    switch (key) {
    case VK_DELETE:
        // Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes.
        if (shift.Contains(ssShift))
            CutToClipboard();
        else
            UserDelete(true);
        return;
    case VK_INSERT:
        if (shift.Contains(ssCtrl))
            CopyToClipboard();
        else if (shift.Contains(ssShift))
            PasteFromClipboard();
        return;
    default: break;
    }
    int to = MoveTarget(key, shift, CaretIndex());
    if (to < 0)
        return;
    // Shift keeps the fixed end and moves the caret end: selection 2..5 with the caret at 5 and
    // Shift+Left gives Select(2, 4).
    if (shift.Contains(ssShift))
        Select(anchor_ == selStart_ ? selStart_ : selStart_ + selLength_, to);
    else
        Select(to, to);
}

void TCustomEdit::CharEdit(char c)
{
    // The control characters of Ctrl+A, Ctrl+C, Backspace, Ctrl+V and Ctrl+X; other codes below
    // 32, such as Tab, Enter or Esc, are dropped.
    switch (static_cast<unsigned char>(c)) {
    case 1: SelectAll(); return;
    case 3: CopyToClipboard(); return;
    case 8: UserDelete(false); return;
    case 22: PasteFromClipboard(); return;
    case 24: CutToClipboard(); return;
    default: break;
    }
    if (static_cast<unsigned char>(c) >= 32)
        UserInsert(AnsiString(1, c));
}

void TCustomEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
        // The base runs first, so the new text is in place before the widths are cleared and
        // OnChange runs.
        TCustomControl::Dispatch(Message);
        widthsValid_ = false;
        if (!keepCaret_) {
            // Text set in code: the caret goes to the start, nothing selected.
            modified_ = false;
            scroll_ = 0;
            Select(0, 0);
        }
        Invalidate();
        Change();
        return;
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        widthsValid_ = false;
        // A new font changes both the line height and the widths.
        AdjustSize();
        Invalidate();
        return;
    case CM_ENABLEDCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TCustomEdit::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    // Asks the dialog for arrow keys and characters so they reach the edit instead of moving
    // focus.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL; return;
    case WM_KEYDOWN: KeyDownEdit(static_cast<WORD>(Message.WParam), KeyboardShiftState()); return;
    case WM_CHAR: CharEdit(static_cast<char>(Message.WParam)); return;
    case WM_LBUTTONDOWN: {
        // Focus comes first because UpdateCaret places the caret only once WM_SETFOCUS has made
        // it.
        if (CanFocus() && !Focused())
            SetFocus();
        int at = IndexAt(LParamX(Message.LParam), LParamY(Message.LParam));
        if (KeysToShiftState(static_cast<int>(Message.WParam)).Contains(ssShift))
            Select(anchor_ == selStart_ ? selStart_ : selStart_ + selLength_, at);
        else
            Select(at, at);
        // Later moves stretch the selection from the anchor until the button is released or focus
        // is lost.
        mouseSelecting_ = true;
        return;
    }
    case WM_LBUTTONDBLCLK: SelectAll(); return;
    case WM_MOUSEMOVE:
        if (mouseSelecting_)
            Select(anchor_, IndexAt(LParamX(Message.LParam), LParamY(Message.LParam)));
        break;
    case WM_LBUTTONUP: mouseSelecting_ = false; break;
    case WM_SETFOCUS:
        TCustomControl::DefaultHandler(Message);
        // caretMade_ records whether creation succeeded; positioning and destroying the caret are
        // skipped when it failed.
        caretMade_ = CreateCaret(Handle(), 1, FontLineHeight(Font()));
        UpdateCaret();
        ShowCaret(Handle());
        Invalidate();
        return;
    case WM_KILLFOCUS:
        TCustomControl::DefaultHandler(Message);
        if (caretMade_ && GetCaretOwner() == WindowHandle())
            DestroyCaret();
        caretMade_ = false;
        mouseSelecting_ = false;
        Invalidate();
        return;
    case EM_GETSEL: {
        // The selection's bounds, as any edit control tells them: the window
        // that takes the focus from the edit and gives it back keeps them.
        const int to = selStart_ + selLength_;
        if (Message.WParam)
            *reinterpret_cast<DWORD*>(Message.WParam) = DWORD(selStart_);
        if (Message.LParam)
            *reinterpret_cast<DWORD*>(Message.LParam) = DWORD(to);
        // The result packs start and end into 16-bit halves, while the pointers receive the full
        // values.
        Message.Result = MakeLong(WORD(selStart_), WORD(to));
        return;
    }
    case EM_SETSEL: {
        // From the start to the end, the caret at the end; a start of -1
        // leaves the caret alone, 0 to -1 selects the whole text.
        const int from = int(static_cast<std::intptr_t>(Message.WParam));
        const int to = int(Message.LParam);
        if (from == -1)
            Select(CaretIndex(), CaretIndex());
        else
            Select(from, to < 0 ? int(Text().size()) : to);
        return;
    }
    case WM_COPY: CopyToClipboard(); return;
    case WM_CUT: CutToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR: ClearSelection(); return;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TCustomEdit::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->SetFont(Font());
    if (!Enabled())
        c->Font()->SetColor(clGrayText);
    AnsiString s = DisplayText();
    const auto& w = Widths();
    int x0 = TextLeft();
    c->Brush()->SetStyle(bsClear);
    c->TextOut(x0, 1, s);
    // The full text is drawn first; the selected part is then drawn again in highlight colours at
    // the same x over a filled box, kept aligned by the prefix widths.
    if (selLength_ > 0 && (Focused() || !hideSelection_)) {
        int a = w[static_cast<std::size_t>(selStart_)];
        int b = w[static_cast<std::size_t>(selStart_ + selLength_)];
        // The box is one "Wg" tall, a sample with both tall and descending letters.
        TRect sel = Rect(x0 + a, 1, x0 + b, 1 + c->TextHeight("Wg"));
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clHighlight);
        c->FillRect(sel);
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetColor(clHighlightText);
        c->TextOut(x0 + a, 1, s.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
    }
}

// Each p call's last argument is the streamed default, matching what the constructor sets:
// AutoSize and TabStop true, ParentColor false.
void TEdit::DefinePublished(TPublisher<TEdit>& p)
{
    DefineEditTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Anchors"});
    p.Bool("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect, true);
    p.Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize, true);
    PublishInherited(p, {"BiDiMode"});
    p.Enum("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle, bsSingle);
    p.Enum("CharCase", &TEdit::CharCase, &TEdit::SetCharCase, ecNormal);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Bool("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection, true);
    PublishInherited(p, {"ImeMode", "ImeName"});
    p.Int("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0);
    p.Bool("OEMConvert", &TEdit::OEMConvert, &TEdit::SetOEMConvert, false);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint"});
    p.Char("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar, '\0');
    PublishInherited(p, {"PopupMenu"});
    p.Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false);
    PublishInherited(p, {"ShowHint", "Hint", "Cursor", "HelpContext", "Tag", "TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Text", "Visible"});
    p.Event("OnChange", &TEdit::OnChange);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

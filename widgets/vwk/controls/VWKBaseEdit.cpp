/*
 * Builds the edit control's window behaviour on TVWKCustomBevelPanel. Dispatch routes window and
 * edit messages, while mouse, focus and key handlers drive the caret, the selection and the cursor
 * position. Painting goes through a back buffer that exists only while the edit has focus.
 * SetupRects derives nested inner, paint and text rectangles from the client area and the bevel.
 * Mouse selection runs on a timer that lives from button down to button up.
 */
#include "widgets/vwk/controls/VWKBaseEdit.h"

#include "platform/controls/Menus.h"
#include "platform/forms/Application.h"
#include "platform/win/Clipboard.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// The library's English captions of the edit menu.
const char* const kMenuUndo = "&Undo";
const char* const kMenuCut = "&Cut";
const char* const kMenuCopy = "&Copy";
const char* const kMenuPaste = "&Paste";
const char* const kMenuDelete = "&Delete";
const char* const kMenuSelectAll = "Select all";

// This is the interval of the selection timer created on a left-button press.
constexpr std::uint16_t kScrollTick = 200;

bool HasShadow(TVWKThreeDStyle s)
{
    // Shadow styles make a row taller by the shadow depth; see RowHeight.
    return s == tdSunkenShadow || s == tdRaisedShadow || s == tdShadow;
}

} // namespace

TVWKBaseEdit::TVWKBaseEdit(TComponent* AOwner)
    : TVWKCustomBevelPanel(AOwner), caret_(std::make_unique<TVWKCaret>(this)),
      font3D_(std::make_unique<TVWK3DCaption>()), highlightBack_(clHighlight), highlightText_(clHighlightText)
{
    // The edit neither hosts child controls nor sets its caption.
    TControlStyle style = ControlStyle();
    style.Exclude(csAcceptsControls);
    style.Exclude(csSetCaption);
    SetControlStyle(style);
    font3D_->OnChange = TNotifyEvent(this, &TVWKBaseEdit::GetFont3DChange);
    caret_->SetPos(0, 1);
    caret_->SetPos(1, 1);
    // The default height is 21 pixels, with the Windows bevel mode.
    SetBounds(Left(), Top(), Width(), 21);
    Bevel()->SetMode(bmWindows);
    SetCursor(crIBeam);
    SetColor(clWindow);
    SetTabStop(true);
}

TVWKBaseEdit::~TVWKBaseEdit()
{
    BeforeDestruction();
    // The timer is destroyed first, before the buffer and the caret.
    timer_.reset();
    backBuffer_.reset();
    caret_.reset();
    font3D_->OnChange.Clear();
}

void TVWKBaseEdit::DefinePublished(TPublisher<TVWKBaseEdit>& p)
{
    PublishBaseEdit(p, {"Left",
                        "Top",
                        "Width",
                        "Height",
                        "About",
                        "BackFX",
                        "FaceController",
                        "HighlightBack",
                        "HighlightText",
                        "Bevel",
                        "FocusOnMouseAbove",
                        "Caret",
                        "Color",
                        "Cursor",
                        "Ctl3D",
                        "CtlXP",
                        "DragCursor",
                        "DragMode",
                        "Enabled",
                        "Flat",
                        "Hint",
                        "ImageList",
                        "ImageIndex",
                        "ImeMode",
                        "ImeName",
                        "ListIndex",
                        "ParentColor",
                        "ParentCtl3D",
                        "ParentShowHint",
                        "PopupMenu",
                        "ShowHint",
                        "TabOrder",
                        "TabStop",
                        "Tag",
                        "Transparent",
                        "UseGlobalTimer",
                        "Visible",
                        "OnCursorPosChanged",
                        "OnTextChangedAt",
                        "OnChange",
                        "OnModified",
                        "OnContextPopup",
                        "OnClick",
                        "OnDblClick",
                        "OnDragDrop",
                        "OnDragOver",
                        "OnEndDrag",
                        "OnEnter",
                        "OnExit",
                        "OnKeyDown",
                        "OnKeyPress",
                        "OnKeyUp",
                        "OnMouseDown",
                        "OnMouseMove",
                        "OnMouseUp",
                        "OnStartDrag",
                        "OnAfterEnter",
                        "OnAfterExit",
                        "OnMouseEnter",
                        "OnMouseExit",
                        "OnMouseWheel",
                        "Anchors",
                        "Constraints",
                        "DragKind",
                        "BiDiMode",
                        "ParentBiDiMode",
                        "OnEndDock",
                        "OnStartDock"});
}

// ---------------------------------------------------------------- properties

void TVWKBaseEdit::SetFont3D(TVWK3DCaption* Value)
{
    font3D_->Assign(Value);
    // CM_FONTCHANGED makes Dispatch rebuild the caret height when the edit is focused.
    Perform(CM_FONTCHANGED, 0, 0);
}

void TVWKBaseEdit::GetFont3DChange(TObject* Sender)
{
    GetChange(Sender);
}

void TVWKBaseEdit::SetAlignment(TAlignment Value)
{
    if (Value == alignment_)
        return;
    alignment_ = Value;
    // Changing the alignment resets the horizontal scroll before the text is redrawn and the caret
    // placed.
    ScrollOffset = 0;
    DoAlignmentChange();
    DrawText(-1);
    SetCaret();
}

// The indices are the ones PublishBaseEdit passes (0, 1, 4, 5, 6), plus 2 for Modified. Index 3
// and any unknown index read false and are ignored by SetBoolean.
bool TVWKBaseEdit::GetBoolean(int Index) const
{
    switch (Index) {
    case 0: return hideSelection_;
    case 1: return ReadOnly();
    case 2: return Modified();
    case 4: return autoSelect_;
    case 5: return OEMConvert();
    case 6: return focusOnMouseAbove_;
    default: return false;
    }
}

void TVWKBaseEdit::SetBoolean(int Index, bool Value)
{
    switch (Index) {
    case 0: hideSelection_ = Value; break;
    case 1:
        StoreReadOnly(Value);
        // Only an edit drawn with the visual style repaints at once.
        if (UseXP())
            Invalidate();
        break;
    case 2: SetModified(Value); break;
    case 4: autoSelect_ = Value; break;
    case 5: StoreOEMConvert(Value); break;
    case 6: focusOnMouseAbove_ = Value; break;
    default: break;
    }
}

int TVWKBaseEdit::GetInteger(int Index) const
{
    // Indices 3, 4 and any unknown index read 0 and are ignored by SetInteger.
    switch (Index) {
    case 0: return MaxLength();
    case 1: return SelStart();
    case 2: return SelLength();
    case 5: return CursorPos();
    default: return 0;
    }
}

void TVWKBaseEdit::SetInteger(int Index, int Value)
{
    switch (Index) {
    case 0: SetMaxLength(Value); break;
    case 1: SetSelStart(Value); break;
    case 2: SetSelLength(Value); break;
    case 5: SetCursorPos(Value); break;
    default: break;
    }
}

// ---------------------------------------------------------------- geometry

bool TVWKBaseEdit::Busy()
{
    // A busy edit skips rectangle, buffer and paint work; Loaded and EndUpdate catch up
    // afterwards.
    return IsUpdating() || InLoadingState();
}

bool TVWKBaseEdit::EditLoading()
{
    return ComponentState().Contains(csLoading) || ComponentState().Contains(csReading);
}

void TVWKBaseEdit::ModifyInnerRect()
{
    const int e = GetBevel()->Extent();
    InflateRect(innerRect_, -e, -e);
}

void TVWKBaseEdit::SetupRects()
{
    if (Busy())
        return;
    // Each rectangle nests in the one before it. Inner is the client area shrunk by the bevel
    // extent, and paint is inner as changed by ModifyPaintRect. Text is paint shrunk by 1
    // horizontally and, unless eoNarrowHeight is set, by 1 vertically. For example, a 100×21
    // client with bevel extent 2 and no paint change gives inner (2,2,98,19) and text (3,3,97,18).
    innerRect_ = ClientRect();
    ModifyInnerRect();
    paintRect_ = innerRect_;
    ModifyPaintRect();
    textRect_ = paintRect_;
    const int dy = options_.Contains(eoNarrowHeight) ? 0 : 1;
    InflateRect(textRect_, -1, -dy);
    ModifyTextRect();
}

void TVWKBaseEdit::CreateBack()
{
    if (Busy())
        return;
    if (!backBuffer_)
        backBuffer_ = std::make_unique<TBitmap>();
    // Even a zero-sized client gets a 1×1 buffer. The whole buffer is repainted, then the
    // rectangles are recomputed.
    backBuffer_->SetSize(std::max(1, ClientWidth()), std::max(1, ClientHeight()));
    RepaintBack(ClientRect());
    SetupRects();
}

void TVWKBaseEdit::RepaintBack(const TRect& R)
{
    TCanvas* c = backBuffer_ ? backBuffer_->Canvas() : Canvas();
    // When the parent draws its background into the area, that drawing replaces the plain fill. If
    // the parent declines, the back colour is used.
    if (CheckOptimized()) {
        TPoint src{R.Left, R.Top};
        if (auto* bg = dynamic_cast<IVWKBackground*>(Parent()))
            if (bg->BackDrawArea(c, R, BackMapPoint(src), 0))
                return;
    }
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(GetBackColor());
    c->FillRect(R);
}

TCanvas* TVWKBaseEdit::DrawCanvas()
{
    // Drawing goes to the back buffer while it exists, that is, while the edit is focused, and
    // otherwise to the control's canvas.
    return backBuffer_ ? backBuffer_->Canvas() : Canvas();
}

void TVWKBaseEdit::FlushBackBuffer()
{
    // Only the paint rectangle is copied; the bevel outside it stays as painted on the control.
    if (backBuffer_ && HandleAllocated())
        Canvas()->CopyRect(paintRect_, backBuffer_->Canvas(), paintRect_);
}

int TVWKBaseEdit::RowHeight(const AnsiString& Text)
{
    // During an update no canvas is touched, and the height comes from the font alone. Otherwise
    // the canvas measures the text once the window handle exists.
    int h = IsUpdating() ? VWKGetFontHeight(GetFont()) : 0;
    if (!IsUpdating()) {
        TCanvas* c = Canvas();
        c->SetFont(GetFont());
        h = HandleAllocated() ? c->TextHeight(Text) : VWKGetFontHeight(GetFont());
    }
    if (HasShadow(font3D_->Style()))
        h += font3D_->ShadowDepth();
    return h;
}

int TVWKBaseEdit::RowWidth(const AnsiString& Text)
{
    TRect r = Rect(0, 0, textRect_.Right - textRect_.Left, textRect_.Bottom - textRect_.Top);
    TBitmap measure;
    // The text is measured on a scratch bitmap with the 3-D caption settings. r starts at the text
    // rectangle's size, and its computed width is returned.
    VWKDrawTextCalcExt(measure.Canvas(), Text, font3D_.get(), r, GetFont(), false, false, 0, 0);
    return r.Right - r.Left;
}

void TVWKBaseEdit::UpdateCaret()
{
    // The row height of the sample "Qp" is handed to the caret before it is rebuilt.
    caret_->SetWord(4, std::uint16_t(RowHeight("Qp")));
    caret_->BuildCaret();
}

void TVWKBaseEdit::SetVWKCaretPos(int X, int Y)
{
    switch (caret_->Style()) {
    // The under styles move the caret down. csUnder sits 3 pixels above the row's bottom, and
    // csUnderBlock ends its block 2 pixels above it. For example, a row of 16, a block height of 4
    // and Y 3 give 13.
    case csUnder: Y += RowHeight("Qp") - 3; break;
    case csUnderBlock: Y += RowHeight("Qp") - caret_->Height() - 2; break;
    default: break;
    }
    caret_->SetCaretPos(X, Y);
}

void TVWKBaseEdit::EndUpdate(bool Repaint)
{
    // The base never repaints here; the edit redraws its text itself, and only when the last
    // nested update ends.
    TVWKCustomBevelPanel::EndUpdate(false);
    if (Repaint && !IsUpdating())
        DrawText(-1);
}

void TVWKBaseEdit::Loaded()
{
    TVWKCustomBevelPanel::Loaded();
    // The rectangles were skipped while loading, so they are set up now.
    SetupRects();
    if (HandleAllocated())
        Invalidate();
}

// ---------------------------------------------------------------- painting

void TVWKBaseEdit::Paint()
{
    if (Busy())
        return;
    // The order matters: rectangles first, then the background, then the border. A flat, unfocused
    // edit outside design time gets its saved border back; any other edit gets the bevel. The
    // caret is placed last.
    SetupRects();
    FillControl();
    if (!Focused() && Flat() && !IsDesigning())
        RestoreBorderBack();
    else
        GetBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
    SetCaret();
}

// ---------------------------------------------------------------- focus

void TVWKBaseEdit::FocusGained(TMessage& Message)
{
    // The base handles the focus message first. Then the back buffer is built, since all drawing
    // while focused goes through it.
    TVWKCustomBevelPanel::Dispatch(Message);
    CreateBack();
    // A default-style caret takes its height from the font just set on the canvas.
    if (caret_->Style() == csDefault) {
        Canvas()->SetFont(GetFont());
        caret_->SetWord(4, std::uint16_t(RowHeight("Qp")));
    }
    caret_->BuildCaret();
    caret_->Enable();
    if (RedrawOnEnter())
        DrawText(-1);
    if (Flat())
        RestoreBorderFront();
    selectionHidden_ = false;
    // AutoSelect selects everything only when focus did not come from a click. LeftButtonDown sets
    // focusByClick_ around SetFocus, so a click keeps its own position.
    if (hideSelection_ || autoSelect_) {
        if (autoSelect_ && !focusByClick_)
            SelectAll();
        if (SelLength() > 0)
            DrawText(-1);
    }
    DrawText(-1);
    SetCaret();
}

void TVWKBaseEdit::FocusLost(TMessage& Message)
{
    // The selection is hidden and redrawn before the base handles the loss of focus.
    if (hideSelection_ && SelLength() > 0) {
        selectionHidden_ = true;
        DrawText(-1);
    }
    TVWKCustomBevelPanel::Dispatch(Message);
    if (RedrawOnExit())
        DrawText(-1);
    caret_->DestroyCaret();
    // Dropping the buffer sends later drawing to the control's canvas through DrawCanvas.
    backBuffer_.reset();
    // Shift, Ctrl and Alt stay with the keyboard, not with this edit.
    SyncEditMode({});
    DrawText(-1);
}

void TVWKBaseEdit::FocusNextControl()
{
    // The topmost parent gets WM_NEXTDLGCTL with zero parameters, which moves focus to the next
    // control.
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    if (top->HandleAllocated())
        SendMessage(top->Handle(), WM_NEXTDLGCTL, 0, 0);
}

// ---------------------------------------------------------------- keys

void TVWKBaseEdit::SyncEditMode(TShiftState Shift)
{
    VWKEditModeSet(emShift, Shift.Contains(ssShift));
    VWKEditModeSet(emCtrl, Shift.Contains(ssCtrl));
    VWKEditModeSet(emAlt, Shift.Contains(ssAlt));
}

void TVWKBaseEdit::KeyDown(WORD& Key, TShiftState Shift)
{
    TVWKCustomBevelPanel::KeyDown(Key, Shift);
    SyncEditMode(Shift);
    // Commands run only when the base left the key unconsumed (Key is still nonzero) and the edit
    // is enabled.
    if (Key != 0 && Enabled())
        GetCommandKey(Key, Shift);
}

void TVWKBaseEdit::KeyUp(WORD& Key, TShiftState Shift)
{
    TVWKCustomBevelPanel::KeyUp(Key, Shift);
    SyncEditMode(Shift);
}

// ---------------------------------------------------------------- mouse

void TVWKBaseEdit::LeftButtonDown(TMessage& Message)
{
    TVWKCustomBevelPanel::Dispatch(Message);
    if (!Enabled())
        return;
    buttonDown_ = true;
    mousePos_ = {LParamX(Message.LParam), LParamY(Message.LParam)};
    // A click on an unfocused edit focuses it first. The focus is marked as coming from a click,
    // so AutoSelect does not select everything.
    if (!Focused()) {
        focusByClick_ = true;
        SetFocus();
        focusByClick_ = false;
    }
    const int oldLength = SelLength();
    const int hit = CalcMousePos(mousePos_);
    // A press strictly inside the selection starts a text drag instead of a new selection. The
    // cursor shows crDrag until the button is released.
    if (AllowDragText && !DraggingText && SelLength() > 0 && SelStart() < hit && hit < SelStart() + SelLength()) {
        DraggingText = true;
        savedCursor_ = Cursor();
        SetCursor(crDrag);
    }
    MouseSelecting = false;
    SetCursorPos(hit);
    // The text is redrawn only when the press changed the selection length.
    if (SelLength() != oldLength)
        DrawText(CursorPos());
    // The timer lives while the button is held, and LeftButtonUp destroys it.
    if (!timer_)
        timer_ = std::make_unique<TVWKTimer>(kScrollTick, TNotifyEvent(this, &TVWKBaseEdit::TimerTick), true,
                                             useGlobalTimer_);
}

void TVWKBaseEdit::TimerTick(TObject*)
{
    // Each tick moves the cursor to the last mouse position, with MouseSelecting set while a
    // selection exists. Drags are left alone.
    if (!buttonDown_ || DraggingText)
        return;
    MouseSelecting = SelLength() > 0;
    SetCursorPos(CalcMousePos(mousePos_));
    MouseSelecting = false;
}

void TVWKBaseEdit::MouseMoved(TMessage& Message)
{
    TVWKCustomBevelPanel::Dispatch(Message);
    if (!Enabled())
        return;
    mousePos_ = {LParamX(Message.LParam), LParamY(Message.LParam)};
    // Exactly the left button, no other button or key.
    if (Message.WParam != MK_LBUTTON || !buttonDown_ || !AllowSelect)
        return;
    const int old = CursorPos();
    // During a drag MouseSelecting stays false, so the cursor marks the drop point and the
    // selection stays for LeftButtonUp.
    MouseSelecting = !DraggingText;
    SetCursorPos(CalcMousePos(mousePos_));
    MouseSelecting = false;
    if (CursorPos() != old)
        DrawText(CursorPos());
}

void TVWKBaseEdit::LeftButtonUp(TMessage& Message)
{
    TVWKCustomBevelPanel::Dispatch(Message);
    // Button up always ends the timer and the press; the rest applies only to a text drag.
    timer_.reset();
    buttonDown_ = false;
    if (!DraggingText)
        return;
    DraggingText = false;
    SetCursor(savedCursor_);
    int c = CursorPos();
    const int s = SelStart(), e = SelStart() + SelLength();
    // A drop inside the selection, ends included, cancels the move and leaves a plain cursor at
    // that point.
    if (c >= s && c <= e) {
        SetSelLength(0);
        SetSelStart(CursorPos());
        DrawText(-1);
        return;
    }
    AnsiString moved = GetSelText();
    // A trailing carriage return is left out of both the moved text and the selection.
    if (!moved.empty() && moved.back() == '\r') {
        moved.pop_back();
        SetSelLength(SelLength() - 1);
    }
    if (!AllowedOperation(moved))
        return;
    SetSelText(AnsiString());
    // Removing text that lay before the drop point shifts the drop point left by the moved length.
    // For example, a selection starting at 3 with 3 characters, dropped at 10, inserts at 7.
    if (c > s)
        c -= int(moved.size());
    // When the buffer character at index c-1 is a line feed, the drop point steps back one place.
    if (c > 1 && c <= GetLength() && TextBuffer()[std::size_t(c - 1)] == '\n')
        --c;
    Insert(c, moved);
    SetCursorPos(c);
}

void TVWKBaseEdit::DoubleClicked(TMessage& Message)
{
    TVWKCustomBevelPanel::Dispatch(Message);
    if (!Enabled() || !AllowSelect)
        return;
    // Selecting the word inside an update means the text is drawn once at the end.
    BeginUpdate();
    SelectCurrentWord();
    EndUpdate(false);
    DrawText(CursorPos());
}

// ---------------------------------------------------------------- edit menu

void TVWKBaseEdit::ContextMenu(TMessage& Message)
{
    if (!Enabled() || Message.Result != 0)
        return;
    TPoint screen{LParamX(Message.LParam), LParamY(Message.LParam)};
    // Coordinates (-1,-1) mean the menu was opened from the keyboard, and it then opens at the
    // control's top-left corner.
    const bool fromKeyboard = screen.X == -1 && screen.Y == -1;
    if (fromKeyboard)
        screen = ClientToScreen({0, 0});
    bool handled = false;
    DoContextPopup(ScreenToClient(screen), handled);
    // Result 1 marks the message as handled whatever follows. A message that arrives already
    // handled (Result nonzero) is ignored at the top.
    Message.Result = 1;
    if (handled || options_.Contains(eoSuppressDefaultMenu))
        return;
    // An assigned PopupMenu replaces the built-in edit menu.
    if (PopupMenu()) {
        ShowPopupMenu(screen);
        return;
    }
    ShowEditMenu(screen);
}

void TVWKBaseEdit::ShowEditMenu(TPoint Screen)
{
    auto menu = std::make_unique<TPopupMenu>(this);
    // Each item calls an edit method through a member pointer.
    auto add = [&](const char* caption, bool enabled, void (TVWKBaseEdit::*action)()) {
        auto* item = new TMenuItem(menu.get());
        item->SetCaption(caption);
        item->SetEnabled(enabled);
        // Separators get no action.
        if (action)
            item->OnClick = [this, action](TObject*) { (this->*action)(); };
        menu->Items()->Add(item);
    };
    const bool sel = SelLength() > 0;
    add(kMenuUndo, CanUndo(), &TVWKBaseEdit::Undo);
    add("-", true, nullptr);
    add(kMenuCut, sel && !ReadOnly(), &TVWKBaseEdit::CutToClipboard);
    add(kMenuCopy, sel, &TVWKBaseEdit::CopyToClipboard);
    add(kMenuPaste, ClipboardHasText() && !ReadOnly(), &TVWKBaseEdit::PasteFromClipboard);
    add(kMenuDelete, sel, &TVWKBaseEdit::ClearSelection);
    add("-", true, nullptr);
    add(kMenuSelectAll, GetLength() > 0, &TVWKBaseEdit::SelectAll);
    menu->SetPopupComponent(this);
    menu->Popup(Screen.X, Screen.Y);
    // The chosen item runs from the posted messages, before the menu goes.
    if (Application)
        Application->ProcessMessages();
}

// ---------------------------------------------------------------- messages

void TVWKBaseEdit::EditMessage(TMessage& Message)
{
    auto* wp = reinterpret_cast<void*>(Message.WParam);
    auto* lp = reinterpret_cast<void*>(Message.LParam);
    switch (Message.Msg) {
    case EM_GETSEL: {
        // Positions count from 1 here and from 0 in the message, hence the minus one. For example,
        // SelStart 3 with SelLength 2 gives 2 and 4.
        const int from = SelStart() - 1, to = SelStart() + SelLength() - 1;
        if (wp)
            *static_cast<DWORD*>(wp) = DWORD(from);
        if (lp)
            *static_cast<DWORD*>(lp) = DWORD(to);
        Message.Result = LRESULT(MakeLong(WORD(from), WORD(to)));
        return;
    }
    case EM_SETSEL: {
        // -1 in wParam removes the selection, and 0 with -1 selects everything. Otherwise the
        // cursor goes to wParam + 1 and the length runs to lParam.
        const int w = int(static_cast<std::intptr_t>(Message.WParam)), l = int(Message.LParam);
        if (w == -1) {
            SetSelLength(0);
        } else if (w == 0 && l == -1) {
            SelectAll();
        } else {
            SetCursorPos(w + 1);
            SetSelLength(l - SelStart() + 1);
        }
        return;
    }
    case EM_REPLACESEL:
        SetSelTextBuf(static_cast<const char*>(lp));
        // A zero wParam means the replacement cannot be undone, so the undo buffer is cleared.
        if (Message.WParam == 0)
            ClearUndo();
        return;
    case EM_GETLINE: {
        // The buffer's first word holds its size in characters.
        if (!lp)
            return;
        auto* buf = static_cast<char*>(lp);
        // The size is read little-endian from the first two bytes. At most that many characters
        // are copied, with no terminating zero, and the count is returned.
        const WORD size = WORD(static_cast<unsigned char>(buf[0]) | (static_cast<unsigned char>(buf[1]) << 8));
        const AnsiString& t = TextBuffer();
        const std::size_t n = std::min<std::size_t>(size, t.size());
        std::copy_n(t.data(), n, buf);
        Message.Result = LRESULT(n);
        return;
    }
    case EM_LINELENGTH: Message.Result = GetLength(); return;
    // The edit always reports exactly one line.
    case EM_GETLINECOUNT: Message.Result = 1; return;
    case EM_GETPASSWORDCHAR: Message.Result = 0; return;
    case EM_GETMODIFY: Message.Result = Modified() ? 1 : 0; return;
    case EM_SETMODIFY: SetModified(Message.WParam != 0); return;
    case EM_SETREADONLY:
        SetBoolean(1, Message.WParam != 0);
        Message.Result = 1;
        return;
    case EM_LIMITTEXT:
        SetMaxLength(int(Message.WParam));
        Message.Result = MaxLength();
        return;
    case EM_GETLIMITTEXT: Message.Result = MaxLength(); return;
    case EM_CANUNDO: Message.Result = CanUndo() ? 1 : 0; return;
    case EM_UNDO:
        Undo();
        Message.Result = CanUndo() ? 1 : 0;
        return;
    case EM_EMPTYUNDOBUFFER: EmptyUndoBuffer(); return;
    case EM_GETRECT:
        if (lp)
            *static_cast<TRect*>(lp) = textRect_;
        return;
    case EM_POSFROMCHAR:
        if (wp) {
            auto* pt = static_cast<TPoint*>(wp);
            // The x of the given character is the width of the text up to it, offset by the text
            // rectangle's left edge and the scroll. The y is always 0.
            pt->X = RowWidth(Copy(1, int(Message.LParam))) + textRect_.Left - ScrollOffset;
            pt->Y = 0;
        }
        return;
    case EM_CHARFROMPOS: {
        const int x = LParamX(Message.LParam), y = LParamY(Message.LParam);
        Message.Result = LRESULT(MakeLong(WORD(CalcMouseRow(x)), WORD(CalcMouseCol(y))));
        return;
    }
    default: Message.Result = 0; return;
    }
}

void TVWKBaseEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CHAR: {
        TWMKey key(Message);
        // A key-press handler that consumes the character stops it from being typed.
        if (DoKeyPress(key))
            return;
        if (Enabled())
            TypeChar(static_cast<char>(key.CharCode));
        return;
    }
    case WM_CUT: CutToClipboard(); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR: SetSelText(AnsiString()); return;
    case WM_SIZE:
        TVWKCustomBevelPanel::Dispatch(Message);
        // A resize rebuilds the back buffer when the edit is focused, and otherwise only the
        // rectangles.
        if (Focused())
            CreateBack();
        else
            SetupRects();
        return;
    // Erasing is reported as done, because Paint fills the whole control.
    case WM_ERASEBKGND: Message.Result = 1; return;
    case WM_LBUTTONDOWN: LeftButtonDown(Message); return;
    case WM_LBUTTONUP: LeftButtonUp(Message); return;
    case WM_LBUTTONDBLCLK: DoubleClicked(Message); return;
    case WM_MOUSEMOVE: MouseMoved(Message); return;
    case WM_CONTEXTMENU: ContextMenu(Message); return;
    case WM_GETDLGCODE:
        TVWKCustomBevelPanel::Dispatch(Message);
        // The edit asks the dialog for arrow keys and characters on top of the base's codes.
        Message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_SETFOCUS: FocusGained(Message); return;
    case WM_KILLFOCUS: FocusLost(Message); return;
    case WM_GETTEXTLENGTH: Message.Result = GetLength(); return;
    case CM_FONTCHANGED:
        TVWKCustomBevelPanel::Dispatch(Message);
        if (HandleAllocated() && Focused())
            UpdateCaret();
        return;
    case CM_ENABLEDCHANGED:
        TVWKCustomBevelPanel::Dispatch(Message);
        DrawText(-1);
        return;
    case CM_MOUSEENTER:
        TVWKCustomBevelPanel::Dispatch(Message);
        if (!IsDesigning() && focusOnMouseAbove_ && Enabled() && CanFocus())
            SetFocus();
        return;
    default: break;
    }
    // Any other message in the range EM_GETSEL..EM_CHARFROMPOS goes to EditMessage, which answers
    // 0 to the ones it does not handle. Everything else reaches the base.
    if (Message.Msg >= EM_GETSEL && Message.Msg <= EM_CHARFROMPOS) {
        EditMessage(Message);
        return;
    }
    TVWKCustomBevelPanel::Dispatch(Message);
}

void PublishBaseEdit(platform::TPublisher<TVWKBaseEdit>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using E = TVWKBaseEdit;
    using C = TVWKEditCore;
    // The enum types are registered before properties of those types are published.
    platform::DefineStdControlTypes();
    platform::DefineEnum<TEditCharCase>("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
    platform::DefineEnum<TVWKEditOption>("TVWKEditOption", {"eoNarrowHeight", "eoSuppressDefaultMenu"});
    // Boolean properties pass GetBoolean and SetBoolean the same indices those methods switch on.
    auto flag = [&](const char* n, int index, bool def) {
        p.Bool(n, platform::IndexGet(&E::GetBoolean, index), platform::IndexSet(&E::SetBoolean, index), def);
    };
    for (const char* n : names) {
        // Names are matched case-insensitively, and unknown names pass one at a time to
        // PublishBevelPanel. The defaults here (clWindow, crIBeam, TabStop true) match what the
        // constructor sets.
        if (SameText(n, "HighlightBack"))
            p.Color(n, &E::HighlightBack, &E::SetHighlightBack, platform::clHighlight);
        else if (SameText(n, "HighlightText"))
            p.Color(n, &E::HighlightText, &E::SetHighlightText, platform::clHighlightText);
        else if (SameText(n, "FocusOnMouseAbove"))
            flag(n, 6, false);
        else if (SameText(n, "HideSelection"))
            flag(n, 0, true);
        else if (SameText(n, "ReadOnly"))
            flag(n, 1, false);
        else if (SameText(n, "AutoSelect"))
            flag(n, 4, false);
        else if (SameText(n, "OEMConvert"))
            flag(n, 5, false);
        else if (SameText(n, "MaxLength"))
            p.Int(n, platform::IndexGet(&E::GetInteger, 0), platform::IndexSet(&E::SetInteger, 0), 0);
        else if (SameText(n, "Caret"))
            p.Object(n, &E::Caret, &E::SetCaretVal);
        else if (SameText(n, "Font3D"))
            p.Object(n, &E::Font3D, &E::SetFont3D);
        else if (SameText(n, "Color"))
            p.Color(n, &E::Color, &E::SetColor, platform::clWindow).Stored([](E* c) { return !c->ParentColor(); });
        else if (SameText(n, "Cursor"))
            p.Int(n, &E::Cursor, &E::SetCursor, platform::crIBeam, "TCursor");
        else if (SameText(n, "TabStop"))
            p.Bool(n, &E::TabStop, &E::SetTabStop, true);
        else if (SameText(n, "UseGlobalTimer"))
            p.Bool(n, &E::UseGlobalTimer, &E::SetUseGlobalTimer, false);
        else if (SameText(n, "CharCase"))
            p.Enum(n, &C::CharCase, &C::SetCharCase, ecNormal);
        else if (SameText(n, "Alignment"))
            p.Enum(n, &E::Alignment, &E::SetAlignment, platform::taLeftJustify);
        else if (SameText(n, "Options"))
            p.Set(n, &E::Options, &E::SetOptions, TVWKEditOptions{});
        else if (SameText(n, "TabOnEnter"))
            p.Bool(n, &E::TabOnEnterValue, &E::SetTabOnEnter, false);
        else if (SameText(n, "Text"))
            p.Str(n, &E::TextValue, &E::SetTextValue);
        else if (SameText(n, "OnCursorPosChanged"))
            p.Event(n, &C::OnCursorPosChanged);
        else if (SameText(n, "OnTextChangedAt"))
            p.Event(n, &C::OnTextChangedAt);
        else if (SameText(n, "OnChange"))
            p.Event(n, &C::OnChange);
        else if (SameText(n, "OnModified"))
            p.Event(n, &C::OnModified);
        else
            PublishBevelPanel(p, {n});
    }
}

} // namespace widgets

/*
 * Implements the combo box's field, item list and drop-down. Items live in an owned TStringList
 * whose changes re-check the chosen index, and ShowItemText pushes the chosen item's text into the
 * inherited edit field with quiet_ raised, so no OnChange fires. Keys and presses reach
 * KeyDownClosed, KeyDownDropped and the button hit test through Dispatch and DefaultHandler. User
 * choices go through UserSelect, which sends CBN_SELCHANGE back to Dispatch to raise Click then
 * Change. The dropped list is a TComboDropDown made on the first open and driven by SetDroppedDown
 * and CloseList; typing_ and quiet_ together decide whether a text change counts as the user's.
 */
#include "platform/controls/ComboBox.h"

#include "platform/controls/ComboDropDown.h"
#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>
#include <cctype>

namespace platform {

void DefineComboBoxTypes()
{
    // A function-local static guard, so the enum names are registered only once however often
    // combo boxes publish.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEditTypes();
    DefineEnum<TComboBoxStyle>("TComboBoxStyle",
                               {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
}

namespace {

int upper(char c)
{
    // The cast to unsigned char comes first because passing a negative char to toupper is
    // undefined.
    return std::toupper(static_cast<unsigned char>(c));
}

bool sameTextNoCase(const AnsiString& a, const AnsiString& b)
{
    // The length check runs first, so std::equal never reads past the end of b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

WPARAM notification(WORD code)
{
    // The code goes in the high word with a zero low word; Dispatch reads it back with (WParam >>
    // 16) & 0xFFFF.
    return static_cast<WPARAM>(MakeLong(0, code));
}

} // namespace

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomEdit(AOwner)
{
    // No automatic capture (a press that drops the list gives the mouse to
    // the list) and no click on a press: OnClick is the choice of an item.
    controlStyle_ = TControlStyle{csSetCaption, csDoubleClicks, csFixedHeight};
    items_ = std::make_unique<TStringList>();
    // The lambda captures this; items_ is owned by the control and dies with it, so the handler
    // never outlives the combo.
    items_->OnChange = [this](TObject* s) { ItemsChanged(s); };
    SetBounds(Left(), Top(), 145, Height());
}

TCustomComboBox::~TCustomComboBox()
{
    BeforeDestruction();
    // The list keeps a pointer back to this combo, so it is destroyed here while the combo's
    // members and bases are still whole.
    dropDown_.reset();
}

void TCustomComboBox::CreateParams(TCreateParams& Params)
{
    TCustomEdit::CreateParams(Params);
    // The button takes a scroll bar's width at the right of the frame.
    Params.Style |= WS_VSCROLL;
}

void TCustomComboBox::SetStyle(TComboBoxStyle v)
{
    if (style_ == v)
        return;
    style_ = v;
    // Moving to a list style outside loading replaces the field text with the chosen item's text,
    // or empty with no choice, while quiet_ is raised so no OnChange fires; while loading, Loaded
    // does this instead.
    if (ListStyle() && !IsLoading()) {
        ++quiet_;
        showingItem_ = true;
        ShowItemText();
        showingItem_ = false;
        --quiet_;
    }
    Invalidate();
}

void TCustomComboBox::SetItemHeight(int v)
{
    // Heights below 1 are ignored, which keeps the row height positive for Popup.
    if (v < 1 || v == itemHeight_)
        return;
    itemHeight_ = v;
    Invalidate();
}

void TCustomComboBox::SetSorted(bool v)
{
    if (v == items_->Sorted())
        return;
    // The chosen text and object are captured before resorting because the index will move.
    // Matching both means duplicate strings carrying different objects still find the right line;
    // among exact duplicates the first wins.
    const AnsiString chosen = itemIndex_ >= 0 ? items_->Strings(itemIndex_) : AnsiString();
    TObject* data = itemIndex_ >= 0 ? items_->Objects(itemIndex_) : nullptr;
    const bool had = itemIndex_ >= 0;
    items_->SetSorted(v);
    // The chosen item stays chosen where sorting put it.
    if (had) {
        for (int i = 0; i < items_->Count(); ++i)
            if (items_->Strings(i) == chosen && items_->Objects(i) == data) {
                itemIndex_ = i;
                break;
            }
    }
}

void TCustomComboBox::ItemsChanged(TObject*)
{
    // Only a chosen index that now lies past the end is dropped (and the field cleared); an index
    // still in range is kept even if the line at it changed.
    if (itemIndex_ >= items_->Count()) {
        itemIndex_ = -1;
        ShowItemText();
    }
    // An open list is handed the items again so it shows the change at once.
    if (dropped_)
        dropDown_->SetItems(items_.get());
    Invalidate();
}

void TCustomComboBox::Clear()
{
    items_->Clear();
    // SetItemIndex(-1) after clearing both drops the choice and empties the field.
    SetItemIndex(-1);
}

void TCustomComboBox::ShowItemText()
{
    // Returns early when the field already shows the text, so no text-change message goes out.
    // TScopeExit restores quiet_ and showingItem_ even if SetText throws; showingItem_ makes
    // TextChangedInCode skip this change.
    const AnsiString t = itemIndex_ >= 0 ? items_->Strings(itemIndex_) : AnsiString();
    if (t == Text())
        return;
    showingItem_ = true;
    ++quiet_;
    TScopeExit done([this] {
        --quiet_;
        showingItem_ = false;
    });
    SetText(t);
}

void TCustomComboBox::SetItemIndex(int v)
{
    // Any out-of-range index becomes -1 rather than failing: with three items, SetItemIndex(5)
    // clears the choice and the field.
    if (v < -1 || v >= items_->Count())
        v = -1;
    itemIndex_ = v;
    ShowItemText();
    if (dropped_)
        dropDown_->SetHighlight(v);
    Invalidate();
}

int TCustomComboBox::FindExact(const AnsiString& text) const
{
    // Case-insensitive; the first match wins among items that differ only in case.
    for (int i = 0; i < items_->Count(); ++i)
        if (sameTextNoCase(items_->Strings(i), text))
            return i;
    return -1;
}

int TCustomComboBox::NextStartingWith(char ch, int After) const
{
    const int count = items_->Count();
    // The search starts just after After and wraps, checking each item once, so repeated presses
    // of a letter cycle through its items. With "Apple", "Avocado", "Banana" and After 0, 'a'
    // gives 1; then with After 1, it tries 2, then 0, and returns 0. An After of -1 starts at item
    // 0. With no items the loop never runs, so no modulo by zero.
    for (int k = 1; k <= count; ++k) {
        const int i = (std::max(After, -1) + k) % count;
        const AnsiString s = items_->Strings(i);
        if (!s.empty() && upper(s[0]) == upper(ch))
            return i;
    }
    return -1;
}

void TCustomComboBox::TextChangedInCode()
{
    // Skips the combo's own ShowItemText writes and text streamed in while loading; Loaded settles
    // that text later.
    if (showingItem_ || IsLoading())
        return;
    if (Editable()) {
        // In the editable styles, text set in code chooses the item it equals, ignoring case, or
        // none; the field keeps the text as written.
        itemIndex_ = FindExact(Text());
        return;
    }
    // A list shows only its items: a text of one chooses it; any other
    // text is refused.
    const int i = FindExact(Text());
    // A text matching no item keeps the previous choice. With "Red" and "Green" and "Red" chosen,
    // SetText("blue") puts "Red" back, and SetText("GREEN") chooses 1 and rewrites the field as
    // "Green".
    if (i >= 0)
        itemIndex_ = i;
    const AnsiString shown = itemIndex_ >= 0 ? items_->Strings(itemIndex_) : AnsiString();
    if (shown != Text()) {
        showingItem_ = true;
        // showingItem_ makes the text change this write causes return at once from
        // TextChangedInCode instead of recursing.
        SetText(shown);
        showingItem_ = false;
    }
}

void TCustomComboBox::Loaded()
{
    TCustomEdit::Loaded();
    // The streamed Text picks the item. The list styles then replace the text with that item's
    // exact spelling, or empty when nothing matched.
    const int i = FindExact(Text());
    itemIndex_ = i;
    if (ListStyle()) {
        ++quiet_;
        ShowItemText();
        --quiet_;
    }
}

void TCustomComboBox::Change()
{
    // quiet_ counts the nested changes driven by code; OnChange is raised only when none is in
    // progress.
    if (quiet_ == 0)
        TCustomEdit::Change();
}

void TCustomComboBox::DropDown()
{
    OnDropDown(this);
}

void TCustomComboBox::MeasureItem(int Index, int& Height)
{
    // Only the variable style asks for heights; other styles leave Height as the caller passed it.
    if (style_ == csOwnerDrawVariable)
        OnMeasureItem(this, Index, Height);
}

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* c = Canvas();
    // Owner-drawn styles without an OnDrawItem handler fall through to the default drawing below.
    if ((style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    const bool selected = State.Contains(odSelected);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? clHighlight : Color());
    c->FillRect(Rect);
    // With no choice (Index -1), only the background and, when focused, the focus rectangle are
    // drawn.
    if (Index >= 0 && Index < items_->Count()) {
        c->Font()->SetColor(State.Contains(odDisabled) ? clGrayText : selected ? clHighlightText : Font()->Color());
        c->Brush()->SetStyle(bsClear);
        TRect t = Rect;
        t.Left += 2;
        DrawText(c->Handle(), items_->Strings(Index), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    }
    if (State.Contains(odFocused))
        c->DrawFocusRect(Rect);
}

void TCustomComboBox::Paint()
{
    // List styles draw the field through DrawItem with odComboBoxEdit, so owner-draw handlers
    // paint the field too. The field shows selected and focused only while focused and closed;
    // while the list is open, the highlight lives in the list.
    if (Editable()) {
        TCustomEdit::Paint();
        return;
    }
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->SetFont(Font());
    TRect r = ClientRect();
    InflateRect(r, -1, -1);
    TOwnerDrawState state{odComboBoxEdit};
    if (Focused() && !DroppedDown())
        state << odSelected << odFocused;
    if (!Enabled())
        state << odDisabled;
    DrawItem(itemIndex_, r, state);
}

TRect TCustomComboBox::ButtonRect() const
{
    // Window coordinates: the button starts where the right margin begins, is SM_CXVSCROLL wide,
    // and spans from the top margin to the bottom margin.
    const TRect m = NonClientMargins();
    const int right = Width() - m.Right;
    return Rect(right, m.Top, right + GetSystemMetrics(SM_CXVSCROLL), Height() - m.Bottom);
}

void TCustomComboBox::PaintNonClient(HDC DC)
{
    TCustomEdit::PaintNonClient(DC);
    unsigned state = DFCS_SCROLLCOMBOBOX;
    if (!Enabled())
        state |= DFCS_INACTIVE;
    // The button looks pushed only while a press on it opened the list; opening by keyboard leaves
    // it raised.
    if (buttonDown_ && DroppedDown())
        state |= DFCS_PUSHED | DFCS_FLAT;
    TRect button = ButtonRect();
    DrawFrameControl(DC, button, DFC_SCROLL, state);
}

void TCustomComboBox::UserInsert(AnsiString s)
{
    // The list styles refuse typed edits. typing_ marks the text change that follows as the
    // user's, and TScopeExit clears it even if the insert throws.
    if (!Editable())
        return;
    typing_ = true;
    TScopeExit done([this] { typing_ = false; });
    TCustomEdit::UserInsert(std::move(s));
}

void TCustomComboBox::UserDelete(bool forward)
{
    if (!Editable())
        return;
    typing_ = true;
    TScopeExit done([this] { typing_ = false; });
    TCustomEdit::UserDelete(forward);
}

void TCustomComboBox::UserSelect(int index)
{
    // An out-of-range index is ignored. CBN_SELCHANGE goes through Perform, so Dispatch raises
    // Click then Change and descendants can watch it.
    if (index < 0 || index >= items_->Count())
        return;
    SetItemIndex(index);
    if (Editable() && Focused())
        SelectAll();
    Perform(CN_COMMAND, notification(CBN_SELCHANGE));
}

void TCustomComboBox::SetDroppedDown(bool v)
{
    if (v == DroppedDown())
        return;
    if (!v) {
        CloseList(false);
        return;
    }
    // A hidden or disabled combo never opens, and OnDropDown is not raised for it.
    if (!Showing() || !Enabled())
        return;
    Perform(CN_COMMAND, notification(CBN_DROPDOWN));
    // The handler may have hidden, disabled or opened it.
    if (DroppedDown() || !Showing() || !Enabled())
        return;
    if (!dropDown_)
        dropDown_ = std::make_unique<TComboDropDown>(this);
    dropDown_->SetItems(items_.get());
    dropDown_->SetItemIndex(itemIndex_);
    const TRect wr = WindowRectInRoot();
    const TWinControl* root = RootParent();
    // At least one row even for an empty list, and at most DropDownCount: 20 items with a count of
    // 8 give 8 rows, 3 items give 3.
    const int rows = std::clamp(items_->Count(), 1, dropDownCount_);
    // The list is never narrower than the combo; a smaller or zero DroppedWidth is overridden.
    const int width = std::max(droppedWidth_, Width());
    dropped_ = true;
    int rowHeight = itemHeight_;
    if (style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable)
        MeasureItem(0, rowHeight);
    // The list goes below the combo in screen terms (root position plus the window rectangle in
    // the root). wr.Top is passed as the bottom edge Popup uses if the list must open above.
    dropDown_->Popup({root->Left() + wr.Left, root->Top() + wr.Bottom}, root->Top() + wr.Top, width, rows,
                     std::max(rowHeight, 1));
    InvalidateInRoot(VisibleRegionInRoot(false));
}

void TCustomComboBox::CloseList(bool Choose)
{
    if (!dropped_)
        return;
    const int chosen = dropDown_->Highlight();
    // dropped_ is cleared before CloseUp and CBN_CLOSEUP, so a re-entrant CloseList from either
    // returns at the check above.
    dropped_ = false;
    dropDown_->CloseUp();
    buttonDown_ = false;
    InvalidateInRoot(VisibleRegionInRoot(false));
    Perform(CN_COMMAND, notification(CBN_CLOSEUP));
    // The choice comes after CBN_CLOSEUP, so CloseUp runs before Click and Change. Without Choose,
    // or with nothing highlighted, no choice is made.
    if (Choose && chosen >= 0)
        UserSelect(chosen);
}

bool TCustomComboBox::KeyDownClosed(WORD key)
{
    const int count = items_->Count();
    // GetKeyState is negative while Alt is down.
    const bool alt = GetKeyState(VK_MENU) < 0;
    // F4 or Alt+arrow opens the list even when it has no items.
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        SetDroppedDown(true);
        return true;
    }
    if (count == 0)
        return false;
    // From no choice (-1), Up and Down both give 0. With 20 items, DropDownCount 8 and index 5,
    // PageUp gives max(5-7, 0) = 0 and PageDown gives min(5+7, 19) = 12.
    int i = itemIndex_;
    switch (key) {
    case VK_UP: i = std::max(i - 1, 0); break;
    case VK_DOWN: i = std::min(i + 1, count - 1); break;
    case VK_PRIOR: i = std::max(i - dropDownCount_ + 1, 0); break;
    case VK_NEXT: i = std::min(std::max(i, 0) + dropDownCount_ - 1, count - 1); break;
    // In the editable styles, Left, Right, Home and End are left to the field's caret; the list
    // styles use them to move the choice.
    case VK_LEFT:
        if (Editable())
            return false;
        i = std::max(i - 1, 0);
        break;
    case VK_RIGHT:
        if (Editable())
            return false;
        i = std::min(i + 1, count - 1);
        break;
    case VK_HOME:
        if (Editable())
            return false;
        i = 0;
        break;
    case VK_END:
        if (Editable())
            return false;
        i = count - 1;
        break;
    default: return false;
    }
    // The key counts as handled even when the choice does not move (Down on the last item), so it
    // goes no further.
    if (i != itemIndex_)
        UserSelect(i);
    return true;
}

bool TCustomComboBox::KeyDownDropped(WORD key)
{
    const int count = items_->Count();
    const bool alt = GetKeyState(VK_MENU) < 0;
    // Enter, F4 and Alt+arrow close the list with the highlighted item chosen; Escape closes it
    // without a choice.
    if (key == VK_RETURN || key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        CloseList(true);
        return true;
    }
    if (key == VK_ESCAPE) {
        CloseList(false);
        return true;
    }
    if (count == 0)
        return false;
    int i = dropDown_->Highlight();
    switch (key) {
    case VK_UP: i = std::max(i - 1, 0); break;
    case VK_DOWN: i = std::min(i + 1, count - 1); break;
    case VK_PRIOR: i = std::max(i - dropDownCount_ + 1, 0); break;
    case VK_NEXT: i = std::min(std::max(i, 0) + dropDownCount_ - 1, count - 1); break;
    // Left and Right are not handled while dropped; Home and End move the highlight only in the
    // list styles.
    case VK_HOME:
    case VK_END:
        if (Editable())
            return false;
        i = key == VK_HOME ? 0 : count - 1;
        break;
    default: return false;
    }
    // Only the highlight moves; the choice waits until the list closes with Choose.
    dropDown_->SetHighlight(i);
    return true;
}

void TCustomComboBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
        // Text set in code is counted quiet across the base dispatch, so any Change it reaches
        // stays silent; typed text is not, so it raises OnChange.
        if (!typing_)
            ++quiet_;
        {
            // Only a failed dispatch gives the count back here; on success
            // the branch below does.
            TScopeExit undo([this] {
                if (!typing_)
                    --quiet_;
            });
            TCustomEdit::Dispatch(Message);
            undo.Dismiss();
        }
        if (!typing_) {
            --quiet_;
            TextChangedInCode();
        } else {
            // Typing chooses the item equal to the text, or none. An open list highlights the
            // first item the text begins, ignoring case, or none for empty text: typing "pr" over
            // "Paris" and "Prague" highlights 1 while ItemIndex stays -1.
            itemIndex_ = FindExact(Text());
            if (dropped_) {
                int i = -1;
                const AnsiString t = Text();
                for (int k = 0; k < items_->Count() && i < 0 && !t.empty(); ++k)
                    if (sameTextNoCase(items_->Strings(k).substr(0, t.size()), t))
                        i = k;
                dropDown_->SetHighlight(i);
            }
        }
        return;
    case CN_COMMAND:
        switch ((Message.WParam >> 16) & 0xFFFF) {
        // A user choice raises Click then Change, the classic combo pair.
        case CBN_SELCHANGE:
            Click();
            Change();
            break;
        case CBN_DROPDOWN: DropDown(); break;
        case CBN_CLOSEUP: CloseUp(); break;
        case CBN_DBLCLK: DblClick(); break;
        default: break;
        }
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        TCustomEdit::Dispatch(Message);
        // The list took the mouse; the press's own handling must not keep it.
        if (dropped_ && !dropDown_->MouseCapture())
            dropDown_->SetMouseCapture(true);
        // The editable field hears its press only after the combo has handled it.
        if (Message.Msg == WM_LBUTTONDOWN && Editable())
            FieldMessage(Message);
        return;

    case WM_NCLBUTTONDOWN:
    // The non-client double click, formed by applying the client-area offset between WM_MOUSEMOVE
    // and WM_LBUTTONDBLCLK to WM_NCMOUSEMOVE.
    case WM_NCMOUSEMOVE + (WM_LBUTTONDBLCLK - WM_MOUSEMOVE): {
        const TPoint c = ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)});
        const TRect m = NonClientMargins();
        // The screen point is turned into client coordinates, then shifted by the margins into
        // ButtonRect's window coordinates. Presses elsewhere in the frame fall to the base
        // dispatch.
        if (!PtInRect(ButtonRect(), TPoint{c.X + m.Left, c.Y + m.Top}))
            break;
        if (CanFocus() && !Focused())
            SetFocus();
        // A press on the button toggles the list; buttonDown_ makes it draw pushed while the list
        // is open.
        if (DroppedDown()) {
            CloseList(false);
        } else {
            buttonDown_ = true;
            SetDroppedDown(true);
        }
        return;
    }
    case WM_KILLFOCUS:
    case WM_SETFOCUS:
        // Losing the focus closes the list without a choice before the base sees the message. The
        // repaint updates the highlight the list styles use to show the focus.
        if (Message.Msg == WM_KILLFOCUS)
            CloseList(false);
        TCustomEdit::Dispatch(Message);
        Invalidate();
        if (Editable())
            FieldMessage(Message);
        return;
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
        // A disabled or hidden combo closes its list, then repaints its area in the root.
        if (!Enabled() || !Visible())
            CloseList(false);
        TCustomEdit::Dispatch(Message);
        InvalidateInRoot(VisibleRegionInRoot(false));
        return;
    case CB_GETCURSEL: Message.Result = itemIndex_; return;
    case CB_SETCURSEL:
        // Returns the index after clamping, so an out-of-range request answers -1.
        SetItemIndex(static_cast<int>(Message.WParam));
        Message.Result = itemIndex_;
        return;
    case CB_SHOWDROPDOWN:
        SetDroppedDown(Message.WParam != 0);
        Message.Result = 1;
        return;
    case CB_GETDROPPEDSTATE: Message.Result = DroppedDown() ? 1 : 0; return;
    case CB_GETDROPPEDWIDTH: Message.Result = std::max(droppedWidth_, Width()); return;
    case CB_SETDROPPEDWIDTH:
        // Negative widths become 0, and the reported width is never less than the control's own
        // width.
        droppedWidth_ = std::max(static_cast<int>(Message.WParam), 0);
        Message.Result = std::max(droppedWidth_, Width());
        return;
    default: break;
    }
    TCustomEdit::Dispatch(Message);
}

void TCustomComboBox::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (Editable() ? DLGC_HASSETSEL : 0) |
                         (DroppedDown() ? DLGC_WANTALLKEYS : 0);
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const auto key = static_cast<WORD>(Message.WParam);
        // Keys the combo handles stop here. Others go to the edit only as WM_KEYDOWN in an
        // editable style; system keys and the list styles skip the edit's handling.
        if (dropped_ ? KeyDownDropped(key) : KeyDownClosed(key))
            return;
        if (Message.Msg == WM_KEYDOWN && Editable()) {
            TCustomEdit::DefaultHandler(Message);
            return;
        }
        TCustomControl::DefaultHandler(Message);
        return;
    }
    case WM_CHAR:
        if (ListStyle()) {
            const char ch = static_cast<char>(Message.WParam);
            // Control characters and an empty list are swallowed; in the list styles no character
            // reaches the edit.
            if (static_cast<unsigned char>(ch) < 32 || items_->Count() == 0)
                return;
            if (dropped_) {
                // While open, a letter moves only the highlight. When closed, it chooses the item
                // and notifies, but not when it lands on the current choice.
                const int i = NextStartingWith(ch, dropDown_->Highlight());
                if (i >= 0)
                    dropDown_->SetHighlight(i);
            } else {
                const int i = NextStartingWith(ch, itemIndex_);
                if (i >= 0 && i != itemIndex_)
                    UserSelect(i);
            }
            return;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (ListStyle()) {
            if (CanFocus() && !Focused())
                SetFocus();
            // In the list styles, a press anywhere in the field toggles the list.
            SetDroppedDown(!DroppedDown());
            return;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // Moves and releases are swallowed in the list styles, so the edit starts no text
        // selection there.
        if (ListStyle())
            return;
        break;
    case WM_MOUSEWHEEL:
        if (dropped_) {
            // Each WHEEL_DELTA of rotation scrolls three rows, and forward rotation moves the top
            // row up. A delta of 240 scrolls 6 rows, while a delta below WHEEL_DELTA divides to 0
            // and scrolls nothing.
            dropDown_->SetTopIndex(dropDown_->TopIndex() -
                                   static_cast<short>((Message.WParam >> 16) & 0xFFFF) / WHEEL_DELTA * 3);
            Message.Result = 1;
            return;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The list styles show the focus as a highlight, without a caret.
        if (ListStyle()) {
            TCustomControl::DefaultHandler(Message);
            return;
        }
        break;
    default: break;
    }
    TCustomEdit::DefaultHandler(Message);
}

void TComboBox::DefinePublished(TPublisher<TComboBox>& p)
{
    DefineComboBoxTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, csDropDown);
    PublishInherited(p, {"Anchors", "BiDiMode"});
    // The colour is written only when it is not taken from the parent.
    p.Color("Color", &TControl::Color, &TControl::SetColor, clWindow).Stored([](TControl* c) {
        return !c->ParentColor();
    });
    PublishInherited(p, {"Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode"});
    p.Int("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount, 8);
    PublishInherited(p, {"Enabled", "Font", "ImeMode", "ImeName"});
    // ItemHeight is always written; it has no default value.
    p.IntNoDefault("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, "Integer");
    p.Int("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength, 0);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor",
                         "HelpContext", "Tag"});
    p.Bool("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted, false);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Text", "Visible"});
    p.Event("OnChange", &TComboBox::OnChange);
    PublishInherited(p, {"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver"});
    p.Event("OnDrawItem", &TComboBox::OnDrawItem);
    p.Event("OnDropDown", &TComboBox::OnDropDown);
    PublishInherited(p, {"OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    p.Event("OnMeasureItem", &TComboBox::OnMeasureItem);
    PublishInherited(p, {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
    p.Object("Items", &TComboBox::Items, &TComboBox::SetItems);
}

} // namespace platform

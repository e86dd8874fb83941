/*
 * Implements the list box control, which draws and scrolls its own items. TListBoxStrings wraps
 * the item list so that each add, insert or delete first updates the per-item selection and height
 * vectors through ItemInserted and ItemDeleted, while a flag keeps ItemsChanged quiet. Only after
 * that does it run ItemsChanged and perform the list-box message. The geometry helpers derive
 * rows, columns and item rectangles from topIndex_, itemHeight_, heights_ and the two child scroll
 * bars, whose visibility shrinks the list area. After a change of size, items, columns or heights,
 * UpdateScrollBars and SetTopIndex run to re-clamp the top index, and DefaultHandler turns mouse,
 * key, wheel and list-box messages into calls to UserSelect, SetItemIndex, SetTopIndex and
 * SetScrolledX.
 */
#include "platform/controls/ListBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace platform {

// The items of a list box: each change is told to the control, as the
// list-box messages that a system list box would receive.
class TListBoxStrings : public TStringList {
    V_CLASS(TListBoxStrings, TStringList)
public:
    explicit TListBoxStrings(TCustomListBox* Box) : box_(Box) {}
    // Inside a change of one item, whose own note follows.
    bool Noting() const { return noting_; }
    // The count is compared because the inherited add may leave the list unchanged. In that case
    // no per-item note and no LB_ADDSTRING are sent, and the returned index is passed on as it is.
    int AddObject(const AnsiString& s, TObject* obj) override
    {
        const int before = Count();
        int i;
        {
            // While the guard lives, any change note reaching ItemsChanged returns at once, so
            // selected_ and heights_ are not reset before ItemInserted shifts them. The guard ends
            // with the block, so the ItemsChanged call in Noted does its full work.
            TNoting n(this);
            i = TStringList::AddObject(s, obj);
            if (Count() > before)
                box_->ItemInserted(i);
        }
        if (Count() > before)
            Noted(LB_ADDSTRING, WPARAM(i), 0);
        return i;
    }
    void Insert(int index, const AnsiString& s) override
    {
        {
            TNoting n(this);
            TStringList::Insert(index, s);
            box_->ItemInserted(index);
        }
        Noted(LB_INSERTSTRING, WPARAM(index), 0);
    }
    void Delete(int index) override
    {
        // The text is copied before the deletion, because LB_DELETESTRING hands its address in
        // LParam after the item is gone. The pointer is only valid during that Perform.
        AnsiString gone = Strings(index);
        {
            TNoting n(this);
            TStringList::Delete(index);
            box_->ItemDeleted(index);
        }
        Noted(LB_DELETESTRING, WPARAM(index), reinterpret_cast<LPARAM>(&gone));
    }
    void Clear() override
    {
        // LB_RESETCONTENT goes out before anything is emptied, and only when there were items. The
        // two vectors are emptied by hand, so they already match the empty list when the change is
        // handled.
        if (Count() > 0)
            box_->Perform(LB_RESETCONTENT);
        box_->selected_.clear();
        box_->heights_.clear();
        TStringList::Clear();
    }

private:
    // Sets noting_ for one scope and clears it in the destructor, so the flag is reset even when
    // the inherited call throws.
    struct TNoting {
        explicit TNoting(TListBoxStrings* s) : s_(s) { s_->noting_ = true; }
        ~TNoting() { s_->noting_ = false; }
        TListBoxStrings* s_;
    };
    // ItemsChanged runs first, so the bars and top index are current when handlers of the message
    // look at the control.
    void Noted(UINT Msg, WPARAM W, LPARAM L)
    {
        box_->ItemsChanged(this);
        box_->Perform(Msg, W, L);
    }
    TCustomListBox* box_;
    bool noting_ = false;
};

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csSetCaption, csDoubleClicks, csOpaque};
    items_ = std::make_unique<TListBoxStrings>(this);
    // Changes that skip the per-item overrides, such as sorting or Assign, reach the control
    // through this handler.
    items_->OnChange = [this](TObject* s) { ItemsChanged(s); };
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    // The bars have no owner: the unique_ptr members own them and they are parented to the list.
    // The vertical position counts items.
    scroll_ = std::make_unique<TScrollBar>(nullptr);
    scroll_->SetKind(sbVertical);
    scroll_->SetTabStop(false);
    scroll_->SetVisible(false);
    scroll_->OnScroll = [this](TObject*, TScrollCode, int& pos) { SetTopIndex(pos); };
    scroll_->SetParent(this);
    hscroll_ = std::make_unique<TScrollBar>(nullptr);
    hscroll_->SetTabStop(false);
    hscroll_->SetVisible(false);
    // In columns, the horizontal position is a column number, turned into that column's first
    // item. Otherwise it is a pixel offset.
    hscroll_->OnScroll = [this](TObject*, TScrollCode, int& pos) {
        if (MultiColumn())
            SetTopIndex(pos * ColumnRows());
        else
            SetScrolledX(pos);
    };
    hscroll_->SetParent(this);
}

TCustomListBox::~TCustomListBox()
{
    BeforeDestruction();
}

void TCustomListBox::SetBorderStyle(TBorderStyle v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    // The border is part of the window parameters (see CreateParams), so the window must be built
    // again.
    RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle v)
{
    if (style_ == v)
        return;
    style_ = v;
    // Going through ItemsChanged measures every item when switching to lbOwnerDrawVariable, if
    // heights_ does not already match the count.
    ItemsChanged(nullptr);
}

void TCustomListBox::SetColumns(int v)
{
    // Negative counts become 0, the single-column layout.
    v = std::max(v, 0);
    if (columns_ == v)
        return;
    columns_ = v;
    // Drops a width set by LB_SETCOLUMNWIDTH, and SetTopIndex below re-aligns the top index to a
    // column start.
    columnWidth_ = 0;
    UpdateScrollBars();
    SetTopIndex(topIndex_);
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool v)
{
    if (multiSelect_ == v)
        return;
    multiSelect_ = v;
    // Switching either way starts with nothing selected, sized to the current count.
    selected_.assign(std::size_t(items_->Count()), 0);
    Invalidate();
}

void TCustomListBox::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    AddBorderStyle(Params, borderStyle_);
    // Always requested, so CreateWnd finds the vertical bar allowed unless a descendant removes
    // the flag.
    Params.Style |= WS_VSCROLL;
}

void TCustomListBox::CreateWnd()
{
    TCustomControl::CreateWnd();
    // The bars live inside the client area: the style only allows them.
    vertAllowed_ = (WindowParams().Style & WS_VSCROLL) != 0;
    // Both flags are captured before the style change on the next line.
    horzAllowed_ = (WindowParams().Style & WS_HSCROLL) != 0;
    ChangeWindowStyle(0, WS_VSCROLL | WS_HSCROLL);
    UpdateScrollBars();
}

// ---------------------------------------------------------------- geometry

int TCustomListBox::HeightOf(int Index) const
{
    // Columns hold rows of one height.
    if (style_ == lbOwnerDrawVariable && !MultiColumn() && Index >= 0 && Index < int(heights_.size()))
        return std::max(heights_[std::size_t(Index)], 1);
    // Outside heights_, or in the fixed styles, the common height is used. The minimum of 1 keeps
    // the divisions elsewhere safe.
    return std::max(itemHeight_, 1);
}

int TCustomListBox::VisibleRows() const
{
    if (MultiColumn())
        return ColumnRows() * PageColumns();
    int rows = 0;
    // Counts whole items from the top whose bottoms fit. For example, with ListHeight 40 and items
    // of 13, bottoms of 13, 26 and 39 fit and 52 does not, giving 3 rows.
    for (int y = 0, i = topIndex_; i < items_->Count() && y + HeightOf(i) <= ListHeight(); ++i, ++rows)
        y += HeightOf(i);
    // When no item fits, the fixed styles estimate the rows from itemHeight_. The variable style
    // falls to the minimum of 1.
    if (rows == 0 && style_ != lbOwnerDrawVariable)
        rows = ListHeight() / std::max(itemHeight_, 1);
    return std::max(rows, 1);
}

int TCustomListBox::ListWidth() const
{
    // A visible vertical bar takes its width from the list.
    return ClientWidth() - (scroll_->Visible() ? scroll_->Width() : 0);
}

int TCustomListBox::ListHeight() const
{
    return ClientHeight() - (hscroll_->Visible() ? hscroll_->Height() : 0);
}

int TCustomListBox::ColumnRows() const
{
    return std::max(ListHeight() / std::max(itemHeight_, 1), 1);
}

int TCustomListBox::ColumnWidth() const
{
    // An explicit width wins. Otherwise the client width is shared out, for example 121 / 3 = 40
    // pixels per column.
    return std::max(columnWidth_ > 0 ? columnWidth_ : ClientWidth() / std::max(columns_, 1), 1);
}

int TCustomListBox::PageColumns() const
{
    return std::max(ListWidth() / ColumnWidth(), 1);
}

int TCustomListBox::ColumnCount() const
{
    const int rows = ColumnRows();
    // Rounds up: 10 items in columns of 3 rows fill 4 columns.
    return (items_->Count() + rows - 1) / rows;
}

void TCustomListBox::SetItemHeight(int v)
{
    // Heights below 1 and unchanged heights are ignored.
    if (v < 1 || v == itemHeight_)
        return;
    itemHeight_ = v;
    UpdateScrollBars();
    Invalidate();
}

void TCustomListBox::MeasureItem(int Index, int& Height)
{
    OnMeasureItem(this, Index, Height);
}

void TCustomListBox::ItemInserted(int Index)
{
    if (multiSelect_)
        selected_.insert(selected_.begin() + std::min<std::ptrdiff_t>(Index, std::ptrdiff_t(selected_.size())), 0);
    if (style_ == lbOwnerDrawVariable) {
        int h = itemHeight_;
        // The new item is measured starting from the common height.
        MeasureItem(Index, h);
        heights_.insert(heights_.begin() + std::min<std::ptrdiff_t>(Index, std::ptrdiff_t(heights_.size())), h);
    }
}

void TCustomListBox::ItemDeleted(int Index)
{
    // Both vectors are trimmed whenever they hold the index. The current item moves up when an
    // item above it goes (5 becomes 4 after deleting 2), and it is cleared when it is the one
    // deleted.
    if (Index < int(selected_.size()))
        selected_.erase(selected_.begin() + Index);
    if (Index < int(heights_.size()))
        heights_.erase(heights_.begin() + Index);
    if (itemIndex_ > Index)
        --itemIndex_;
    else if (itemIndex_ == Index)
        itemIndex_ = -1;
}

void TCustomListBox::ItemsChanged(TObject*)
{
    // The cast holds because the constructor always makes items_ a TListBoxStrings.
    if (static_cast<TListBoxStrings*>(items_.get())->Noting())
        return;
    const auto count = std::size_t(items_->Count());
    // Changes that bypassed the per-item notes (sorting, assignment)
    // start the selection and the heights again.
    if (multiSelect_ && selected_.size() != count)
        selected_.assign(count, 0);
    if (style_ == lbOwnerDrawVariable && heights_.size() != count) {
        heights_.assign(count, itemHeight_);
        for (std::size_t i = 0; i < count; ++i)
            MeasureItem(int(i), heights_[i]);
    }
    // A current item past the end of a shrunken list is cleared.
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    UpdateScrollBars();
    SetTopIndex(topIndex_);
    Invalidate();
}

void TCustomListBox::UpdateScrollBars()
{
    const int count = items_->Count();
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    const int h = GetSystemMetrics(SM_CYHSCROLL);
    if (MultiColumn()) {
        // One bar, sideways, over columns. The bar takes height from the
        // rows, which can only add columns: one second look settles it.
        scroll_->SetVisible(false);
        hscroll_->SetBounds(0, ClientHeight() - h, ClientWidth(), h);
        // Hidden first, so the test below measures rows over the full height. The page and
        // position that follow are read after the bar's visibility is settled.
        hscroll_->SetVisible(false);
        const bool allowed = vertAllowed_ || horzAllowed_;
        hscroll_->SetVisible(allowed && ColumnCount() > PageColumns());
        const int page = PageColumns();
        const int last = std::max(ColumnCount() - 1, 0);
        // The position is the top item's column, capped so that the last page is full. For
        // example, with 10 columns and a page of 3, it stops at 7.
        hscroll_->SetParams(std::min(topIndex_ / ColumnRows(), std::max(last - page + 1, 0)), 0, last);
        hscroll_->SetPageSize(page);
        hscroll_->SetLargeChange(page);
        // Columns never scroll by pixels.
        SetScrolledX(0);
        return;
    }
    // Judged against the vertical bar's visibility as it stands before this call.
    const bool needH = horzAllowed_ && horzExtent_ > ClientWidth() - (scroll_->Visible() ? w : 0);
    hscroll_->SetVisible(needH);
    // Rows and total height are counted with the horizontal bar's new visibility already applied
    // to ListHeight.
    int rows = VisibleRows();
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += HeightOf(i);
    const bool needV = vertAllowed_ && total > ListHeight();
    scroll_->SetBounds(ClientWidth() - w, 0, w, ListHeight());
    // The vertical bar works in items, capped at the index where the last rows just fill the page.
    scroll_->SetParams(std::min(topIndex_, std::max(count - rows, 0)), 0, std::max(count - 1, 0));
    scroll_->SetPageSize(rows);
    scroll_->SetLargeChange(rows);
    scroll_->SetVisible(needV);
    hscroll_->SetBounds(0, ClientHeight() - h, ListWidth(), h);
    // The horizontal bar works in pixels over the extent.
    hscroll_->SetParams(std::min(scrollX_, std::max(horzExtent_ - 1, 0)), 0, std::max(horzExtent_ - 1, 0));
    hscroll_->SetPageSize(std::max(ListWidth(), 1));
    hscroll_->SetLargeChange(std::max(ListWidth(), 1));
    if (!needH)
        SetScrolledX(0);
}

void TCustomListBox::SetScrolledX(int v)
{
    // Clamped so the extent's right edge can reach the list's right edge. For example, an extent
    // of 300 and a width of 100 allow 0 to 200. The offset is always 0 in columns or when the
    // window forbids the bar.
    v = horzAllowed_ && !MultiColumn() ? std::clamp(v, 0, std::max(horzExtent_ - ListWidth(), 0)) : 0;
    if (v == scrollX_)
        return;
    scrollX_ = v;
    hscroll_->SetPosition(v);
    Invalidate();
}

void TCustomListBox::SetItemIndex(int v)
{
    // Out-of-range values mean no item rather than an error. No notification is sent from here.
    if (v < -1 || v >= items_->Count())
        v = -1;
    if (v == itemIndex_)
        return;
    itemIndex_ = v;
    if (v >= 0)
        MakeVisible(v);
    Invalidate();
}

void TCustomListBox::SetTopIndex(int v)
{
    if (MultiColumn()) {
        // The first item of a column, up to where the last columns fill
        // the list.
        const int rows = ColumnRows();
        // Example: with 4 rows, 5 columns and 2 per page, the top is capped at 12. A request for 7
        // becomes 7 - 7 % 4 = 4.
        v = std::clamp(v, 0, std::max(ColumnCount() - PageColumns(), 0) * rows);
        v -= v % rows;
        if (v == topIndex_)
            return;
        topIndex_ = v;
        hscroll_->SetPosition(v / rows);
        Invalidate();
        return;
    }
    // The last page starts where the remaining items just fill the list.
    int most = items_->Count();
    // Walks back from the end while the items still fit. With 10 items of 13 and ListHeight 40,
    // the walk stops at 7, so the last page shows items 7 to 9.
    for (int y = 0; most > 0 && y + HeightOf(most - 1) <= ListHeight();)
        y += HeightOf(--most);
    v = std::clamp(v, 0, std::max(most, 0));
    if (v == topIndex_)
        return;
    topIndex_ = v;
    // The vertical bar follows in item units.
    scroll_->SetPosition(v);
    Invalidate();
}

void TCustomListBox::MakeVisible(int Index)
{
    if (Index < topIndex_) {
        // An item above the view becomes the top.
        SetTopIndex(Index);
        return;
    }
    if (MultiColumn()) {
        // Counts how many columns the item lies past the last whole visible one. With 4 rows, 2
        // page columns, top 0 and Index 13: 13 / 4 - 2 + 1 = 2, so the top moves to 8.
        const int beyond = (Index - topIndex_) / ColumnRows() - PageColumns() + 1;
        if (beyond > 0)
            SetTopIndex(topIndex_ + beyond * ColumnRows());
        return;
    }
    // Scroll until the item's bottom is in view.
    while (topIndex_ < Index && ItemRect(Index).Bottom > ListHeight()) {
        const int before = topIndex_;
        // Advances one item at a time. The loop stops when SetTopIndex is clamped and cannot move
        // on, which keeps it from running forever.
        SetTopIndex(topIndex_ + 1);
        if (topIndex_ == before)
            break;
    }
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const
{
    // Points left of, right of or above the list give -1 whatever Existing says.
    if (Pos.X < 0 || Pos.X >= ListWidth() || Pos.Y < 0)
        return -1;
    if (MultiColumn()) {
        const int row = Pos.Y / std::max(itemHeight_, 1);
        // The column comes from X and the row from Y. With height 13, 4 rows, width 40 and top 8,
        // point (90, 30) gives row 2 in column 2, so item 8 + 8 + 2 = 18.
        const int i = topIndex_ + Pos.X / ColumnWidth() * ColumnRows() + row;
        if (row < ColumnRows() && i < items_->Count())
            return i;
        // With Existing false, a point past the items gives Count, one past the last index.
        return Existing ? -1 : items_->Count();
    }
    int y = 0;
    for (int i = topIndex_; i < items_->Count(); ++i) {
        y += HeightOf(i);
        if (Pos.Y < y)
            return i;
    }
    return Existing ? -1 : items_->Count();
}

TRect TCustomListBox::ItemRect(int Index) const
{
    if (MultiColumn()) {
        const int rows = ColumnRows();
        const int from = Index - topIndex_;
        // Columns before the top one are to the left: round down.
        const int column = from >= 0 ? from / rows : -((rows - 1 - from) / rows);
        const int h = std::max(itemHeight_, 1);
        return Bounds(column * ColumnWidth(), (from - column * rows) * h, ColumnWidth(), h);
    }
    int y = 0;
    if (Index >= topIndex_)
        for (int i = topIndex_; i < Index; ++i)
            y += HeightOf(i);
    else
        for (int i = Index; i < topIndex_; ++i)
            y -= HeightOf(i);
    // Rows span at least the list's width, or the whole extent, shifted left by the sideways
    // offset.
    return Bounds(-scrollX_, y, std::max(ListWidth(), horzExtent_), HeightOf(Index));
}

// ---------------------------------------------------------------- selection

bool TCustomListBox::Selected(int Index) const
{
    if (Index < 0 || Index >= items_->Count())
        throw EStringListError(rtltext::SListIndexError, Index);
    if (!multiSelect_)
        return Index == itemIndex_;
    // Tolerates a selection vector shorter than the list.
    return Index < int(selected_.size()) && selected_[std::size_t(Index)];
}

void TCustomListBox::SetSelected(int Index, bool Value)
{
    if (Index < 0 || Index >= items_->Count())
        throw EStringListError(rtltext::SListIndexError, Index);
    if (!multiSelect_) {
        if (Value)
            SetItemIndex(Index);
        else if (Index == itemIndex_)
            SetItemIndex(-1);
        return;
    }
    // Grows the vector to the count before writing. An unchanged state causes no repaint.
    selected_.resize(std::size_t(items_->Count()), 0);
    if (bool(selected_[std::size_t(Index)]) == Value)
        return;
    selected_[std::size_t(Index)] = Value;
    Invalidate();
}

int TCustomListBox::SelCount() const
{
    if (!multiSelect_)
        return itemIndex_ >= 0 ? 1 : 0;
    // Counts entries equal to 1; stored true values are always 1.
    return int(std::count(selected_.begin(), selected_.end(), 1));
}

void TCustomListBox::SelectRange(int From, int To, bool Value)
{
    selected_.resize(std::size_t(items_->Count()), 0);
    // The bounds may come in either order, and indices outside the list are skipped.
    for (int i = std::min(From, To); i <= std::max(From, To); ++i)
        if (i >= 0 && i < int(selected_.size()))
            selected_[std::size_t(i)] = Value;
    Invalidate();
}

void TCustomListBox::Notify()
{
    // The notification goes out before Click, so watchers of LBN_SELCHANGE see the choice before
    // OnClick.
    Perform(CN_COMMAND, WPARAM(LBN_SELCHANGE) << 16);
    Click();
}

void TCustomListBox::UserSelect(int Index, TShiftState Shift)
{
    if (Index < 0 || Index >= items_->Count())
        return;
    if (multiSelect_) {
        // Plain MultiSelect toggles the item and moves the anchor there.
        if (!extendedSelect_) {
            SetSelected(Index, !Selected(Index));
            anchor_ = Index;
        } else if (Shift.Contains(ssShift) && anchor_ >= 0) {
            // Shift keeps the anchor, so repeated Shift choices stretch from the same origin.
            // Without Ctrl, the old selection is cleared first.
            if (!Shift.Contains(ssCtrl))
                SelectRange(0, items_->Count() - 1, false);
            SelectRange(anchor_, Index, true);
        } else if (Shift.Contains(ssCtrl)) {
            SetSelected(Index, !Selected(Index));
            anchor_ = Index;
        } else {
            // A plain choice leaves only this item selected.
            SelectRange(0, items_->Count() - 1, false);
            SetSelected(Index, true);
            anchor_ = Index;
        }
    }
    // In every mode the choice also becomes the current item.
    SetItemIndex(Index);
    MakeVisible(Index);
    Notify();
}

// ---------------------------------------------------------------- painting

TOwnerDrawState TCustomListBox::ItemState(int Index) const
{
    TOwnerDrawState state;
    if (Index >= 0 && Index < items_->Count() && Selected(Index))
        state << odSelected;
    if (!Enabled())
        state << odDisabled;
    // With no current item, the top item carries the focus mark.
    if (Focused() && (Index == itemIndex_ || (itemIndex_ < 0 && Index == topIndex_)))
        state << odFocused;
    return state;
}

void TCustomListBox::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    // The whole client area is cleared, including the space below the last item.
    c->FillRect(ClientRect());
    const int bottom = ListHeight();
    for (int i = topIndex_; i < items_->Count(); ++i) {
        const TRect r = ItemRect(i);
        // Drawing stops at the first item starting below the list, or, in columns, at the first
        // column starting beyond its width.
        if (r.Top >= bottom || r.Left >= ListWidth())
            break;
        // Font and brush are reset for each item, since OnDrawItem may leave the canvas changed.
        c->SetFont(Font());
        c->Brush()->SetColor(Color());
        c->Brush()->SetStyle(bsSolid);
        DrawItem(i, r, ItemState(i));
    }
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* c = Canvas();
    // The owner-drawn styles without a handler fall back to the standard drawing.
    if (style_ != lbStandard && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    const bool selected = State.Contains(odSelected);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? clHighlight : Color());
    c->FillRect(Rect);
    c->Font()->SetColor(State.Contains(odDisabled) ? clGrayText : selected ? clHighlightText : Font()->Color());
    // A clear brush keeps the text from painting over the fill.
    c->Brush()->SetStyle(bsClear);
    TRect t = Rect;
    t.Left += 2;
    if (Index >= 0 && Index < items_->Count())
        DrawText(c->Handle(), items_->Strings(Index), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    if (State.Contains(odFocused))
        c->DrawFocusRect(Rect);
}

// ---------------------------------------------------------------- messages

void TCustomListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE:
        // The inherited handling runs first, so the client size read below is the new one.
        TCustomControl::Dispatch(Message);
        // A new size shares the width out again.
        columnWidth_ = 0;
        UpdateScrollBars();
        SetTopIndex(topIndex_);
        return;
    case WM_SETFOCUS:
    // Focus, enabled state and font all change how items are drawn.
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TCustomListBox::DefaultHandler(TMessage& Message)
{
    auto point = [&] { return TPoint{LParamX(Message.LParam), LParamY(Message.LParam)}; };
    auto shift = [&] {
        TShiftState s;
        if (Message.WParam & MK_SHIFT)
            s << ssShift;
        if (Message.WParam & MK_CONTROL)
            s << ssCtrl;
        return s;
    };
    const int count = items_->Count();
    switch (Message.Msg) {
    // Asks the dialog to leave arrows and characters to the list.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case LB_SETSEL:
        // LParam -1: every item.
        if (multiSelect_) {
            // Ignored without MultiSelect.
            if (int(Message.LParam) == -1)
                SelectRange(0, count - 1, Message.WParam != 0);
            else if (Message.LParam >= 0 && int(Message.LParam) < count)
                SetSelected(int(Message.LParam), Message.WParam != 0);
        }
        return;
    // The unsigned comparison also rejects negative indices, so Selected never throws here.
    case LB_GETSEL: Message.Result = Message.WParam < WPARAM(count) && Selected(int(Message.WParam)) ? 1 : 0; return;
    case LB_GETSELCOUNT: Message.Result = SelCount(); return;
    case LB_GETTOPINDEX: Message.Result = topIndex_; return;
    case LB_SETTOPINDEX: SetTopIndex(int(Message.WParam)); return;
    case LB_GETITEMHEIGHT: Message.Result = HeightOf(int(Message.WParam)); return;
    case LB_SETITEMHEIGHT:
        // In the variable style, only existing items take a new height. The fixed styles change
        // the common height, minimum 1.
        if (style_ == lbOwnerDrawVariable && Message.WParam < heights_.size())
            heights_[Message.WParam] = std::max(int(Message.LParam), 1);
        else if (style_ != lbOwnerDrawVariable)
            SetItemHeight(int(Message.LParam));
        UpdateScrollBars();
        Invalidate();
        return;
    case LB_SETCOLUMNWIDTH:
        // Kept until the next WM_SIZE resets columnWidth_.
        columnWidth_ = std::max(int(Message.WParam), 1);
        UpdateScrollBars();
        SetTopIndex(topIndex_);
        Invalidate();
        return;
    case LB_GETHORIZONTALEXTENT: Message.Result = horzExtent_; return;
    case LB_SETHORIZONTALEXTENT:
        horzExtent_ = std::max(int(Message.WParam), 0);
        UpdateScrollBars();
        SetScrolledX(scrollX_);
        return;
    case WM_HSCROLL: {
        if (MultiColumn()) {
            // Low word: the scroll code; high word: the thumb position.
            ScrollColumns(int(Message.WParam & 0xFFFF), int((Message.WParam >> 16) & 0xFFFF));
            return;
        }
        // A line step is as many pixels as a vertical bar is wide.
        const int step = GetSystemMetrics(SM_CXVSCROLL);
        // The scroll codes: line, page, thumb, end.
        switch (int(Message.WParam & 0xFFFF)) {
        case 0: SetScrolledX(scrollX_ - step); break;
        case 1: SetScrolledX(scrollX_ + step); break;
        case 2: SetScrolledX(scrollX_ - ListWidth()); break;
        case 3: SetScrolledX(scrollX_ + ListWidth()); break;
        case 4:
        case 5: SetScrolledX(int((Message.WParam >> 16) & 0xFFFF)); break;
        case 6: SetScrolledX(0); break;
        // The end goes through the clamp in SetScrolledX.
        case 7: SetScrolledX(horzExtent_); break;
        default: break;
        }
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Focus is taken before any selection, so the item is drawn with its focus mark.
        if (CanFocus() && !Focused())
            SetFocus();
        const int i = ItemAtPos(point(), true);
        if (i >= 0) {
            if (multiSelect_) {
                UserSelect(i, shift());
            } else {
                SetItemIndex(i);
                // In single selection the mouse is captured and the choice is only told when the
                // button comes up. Multi-select tells at once through UserSelect.
                tracking_ = true;
                SetMouseCapture(true);
            }
        }
        // The list has no click events of its own: it tells a double click
        // itself, as the system list box does.
        if (Message.Msg == WM_LBUTTONDBLCLK)
            DblClick();
        return;
    }
    case WM_MOUSEMOVE:
        if (tracking_) {
            TPoint p = point();
            // The point is pulled into the list, so dragging outside still picks an edge item. In
            // columns, Y is kept within the last row.
            p.X = std::clamp(p.X, 0, std::max(ListWidth() - 1, 0));
            p.Y = std::max(p.Y, 0);
            if (MultiColumn())
                p.Y = std::min(p.Y, ColumnRows() * std::max(itemHeight_, 1) - 1);
            int i = ItemAtPos(p, true);
            if (i < 0)
                i = count - 1;
            SetItemIndex(i);
        }
        break;
    case WM_LBUTTONUP:
        if (tracking_) {
            tracking_ = false;
            SetMouseCapture(false);
            // The choice is made where the button comes up.
            if (itemIndex_ >= 0)
                Notify();
        }
        break;
    case WM_KEYDOWN: {
        // An empty list leaves the keys to the inherited handler.
        if (count == 0)
            break;
        int i = itemIndex_;
        switch (Message.WParam) {
        // From no current item (-1), both Up and Down land on 0.
        case VK_UP: i = std::max(i - 1, 0); break;
        // Sideways in columns: the same row of the next column.
        case VK_LEFT:
        case VK_RIGHT:
            if (!MultiColumn()) {
                TCustomControl::DefaultHandler(Message);
                return;
            }
            i = std::clamp(i + (Message.WParam == VK_LEFT ? -ColumnRows() : ColumnRows()), 0, count - 1);
            break;
        case VK_DOWN: i = std::min(i + 1, count - 1); break;
        case VK_HOME: i = 0; break;
        case VK_END: i = count - 1; break;
        // Moves a page less one. With 5 visible rows, item 10 goes to 6.
        case VK_PRIOR: i = std::max(i - VisibleRows() + 1, 0); break;
        case VK_NEXT: i = std::min(std::max(i, 0) + VisibleRows() - 1, count - 1); break;
        case VK_SPACE:
            if (multiSelect_ && itemIndex_ >= 0) {
                SetSelected(itemIndex_, !Selected(itemIndex_));
                Notify();
                return;
            }
            TCustomControl::DefaultHandler(Message);
            return;
        default: TCustomControl::DefaultHandler(Message); return;
        }
        // In extended multi-select, even an unchanged index goes through UserSelect, so the
        // selection is re-formed. Only Shift is read from the keyboard state; Ctrl is not passed.
        if (i != itemIndex_ || (multiSelect_ && extendedSelect_))
            UserSelect(i, GetKeyState(VK_SHIFT) < 0 ? TShiftState{ssShift} : TShiftState{});
        return;
    }
    case WM_CHAR: {
        // A letter goes to the next item that starts with it.
        const char ch = static_cast<char>(Message.WParam);
        // Control characters and space do no search.
        if (static_cast<unsigned char>(ch) <= 32)
            break;
        for (int k = 1; k <= count; ++k) {
            // Starts after the current item and wraps around. With 5 items and item 3 current, it
            // tries 4, 0, 1, 2 and then 3, and with no current item it starts at 0.
            const int i = (std::max(itemIndex_, -1) + k) % count;
            const AnsiString s = items_->Strings(i);
            if (!s.empty() &&
                std::toupper(static_cast<unsigned char>(s[0])) == std::toupper(static_cast<unsigned char>(ch))) {
                if (i != itemIndex_)
                    UserSelect(i, {});
                break;
            }
        }
        return;
    }
    case WM_MOUSEWHEEL:
        // The high word is the signed wheel delta, in notches of 120, moving 3 rows or one column
        // per notch. A delta of -240 moves the top down 6 items. Deltas under 120 round to 0.
        SetTopIndex(topIndex_ -
                    static_cast<short>((Message.WParam >> 16) & 0xFFFF) / 120 * (MultiColumn() ? ColumnRows() : 3));
        Message.Result = 1;
        return;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TCustomListBox::ScrollColumns(int Code, int Position)
{
    // The scroll codes: line, page, thumb, end.
    const int column = topIndex_ / ColumnRows();
    int to = column;
    switch (Code) {
    case 0: to = column - 1; break;
    case 1: to = column + 1; break;
    case 2: to = column - PageColumns(); break;
    case 3: to = column + PageColumns(); break;
    case 4:
    case 5: to = Position; break;
    case 6: to = 0; break;
    // Past the last column: SetTopIndex clamps this to the last full page.
    case 7: to = ColumnCount(); break;
    default: break;
    }
    // Negative targets become the first column.
    SetTopIndex(std::max(to, 0) * ColumnRows());
}

void DefineListBoxTypes()
{
    // A static local runs its initialiser once, so the enum is named only on the first call.
    static const bool named = [] {
        DefineEnum<TListBoxStyle>("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
        return true;
    }();
    (void)named;
}

void TListBox::DefinePublished(TPublisher<TListBox>& p)
{
    // The type names are registered before the enum properties are published.
    DefineStdControlTypes();
    DefineListBoxTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "BiDiMode"});
    // The defaults named for BorderStyle, ItemHeight, MultiSelect, Style, ParentColor and TabStop
    // match the members' initial values and the constructor's settings.
    p.Enum("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled"});
    p.Bool("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect, true);
    PublishInherited(p, {"Font", "ImeMode", "ImeName"});
    p.Bool("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight, false);
    p.Int("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 13);
    p.Object("Items", &TListBox::Items, &TListBox::SetItems);
    p.Bool("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect, false);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor",
                         "HelpContext", "Tag"});
    p.Bool("Sorted", &TListBox::Sorted, &TListBox::SetSorted, false);
    p.Enum("Style", &TListBox::Style, &TListBox::SetStyle, lbStandard);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDblClick"});
    p.Event("OnDrawItem", &TListBox::OnDrawItem);
    PublishInherited(p, {"OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                         "OnKeyPress", "OnKeyUp"});
    p.Event("OnMeasureItem", &TListBox::OnMeasureItem);
    PublishInherited(p, {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

#pragma once
// TListBox: a list drawn by us, with a vertical scroll bar when the items
// overflow and a horizontal one over a horizontal extent wider than the
// list. Items keep an object per line (item data). ItemIndex set in code
// raises nothing; the user's choice (mouse, keys) raises OnClick, after a
// CN_COMMAND notification LBN_SELCHANGE that descendants may watch.
//
// Styles: lbStandard draws the text; lbOwnerDrawFixed and
// lbOwnerDrawVariable let OnDrawItem draw each item, the variable one with
// heights that MeasureItem (OnMeasureItem) gives and LB_SETITEMHEIGHT
// changes. MultiSelect keeps a selection of its own beside the current
// item (ItemIndex): with ExtendedSelect a click selects one item, Ctrl
// adds or removes one and Shift a range; without it a click toggles.
//
// Columns above 0 lays the items out in columns of ClientWidth / Columns
// pixels (LB_SETCOLUMNWIDTH changes that until the next resize): they flow
// from top to bottom, then on to the next column, all of ItemHeight. The
// list then scrolls sideways by whole columns, with a horizontal bar when
// the window allows either bar, and the top index is always the first item
// of a column.
//
// The scroll bars sit inside the client area: WS_VSCROLL and WS_HSCROLL in
// the window's parameters only allow them (without WS_VSCROLL the list
// never shows its vertical bar). The items tell the control of their
// changes as LB_ADDSTRING and LB_INSERTSTRING (WParam: the new index),
// LB_DELETESTRING (WParam: the index, LParam: the deleted text, after the
// deletion) and LB_RESETCONTENT (before the list is emptied).

#include "platform/controls/CustomControl.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>
#include <vector>

namespace platform {

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
using TDrawItemEvent = TEvent<TWinControl*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TWinControl*, int, int&>;

// List-box messages the control answers or sends.
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_SETHORIZONTALEXTENT = 0x0194;
inline constexpr UINT LB_GETHORIZONTALEXTENT = 0x0193;
inline constexpr UINT LB_SETCOLUMNWIDTH = 0x0195;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
// Notification of a list box (high word of CN_COMMAND's WParam).
inline constexpr WORD LBN_SELCHANGE = 1;

class TCustomListBox : public TCustomControl {
    V_CLASS(TCustomListBox, TCustomControl)
public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* v) { items_->Assign(v); }
    // The current item (with MultiSelect, the one with the focus mark).
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int v);
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool v) { items_->SetSorted(v); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool v) { integralHeight_ = v; }
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle v);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool v) { extendedSelect_ = v; }
    // 0: one column of items.
    int Columns() const { return columns_; }
    void SetColumns(int v);
    // Whether the item is selected: with MultiSelect, in the selection;
    // otherwise the current item. An index outside the list raises the
    // list's index error.
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    int SelCount() const;
    // The width the items may take; beyond the list's width the horizontal
    // bar scrolls them (when the window allows it).
    int HorizontalExtent() const { return horzExtent_; }
    int ScrolledX() const { return scrollX_; }
    // The item under a client point; -1 outside the items.
    int ItemAtPos(TPoint Pos, bool Existing) const;
    TRect ItemRect(int Index) const;
    void Clear() { items_->Clear(); }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    // Draws one item in its rectangle on Canvas: OnDrawItem for the
    // owner-drawn styles, else the selection colours and the text, and the
    // focus rectangle when State holds odFocused.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    // The height of an item of lbOwnerDrawVariable (OnMeasureItem).
    virtual void MeasureItem(int Index, int& Height);
    // The state an item is drawn in now.
    TOwnerDrawState ItemState(int Index) const;

private:
    friend class TListBoxStrings;
    int HeightOf(int Index) const;
    // Rows from the top index that fit, at least one.
    int VisibleRows() const;
    int ListWidth() const;
    int ListHeight() const;
    // With Columns: the items per column, the column width, the columns
    // that fit whole (at least one) and the columns the items fill.
    bool MultiColumn() const { return columns_ > 0; }
    int ColumnRows() const;
    int ColumnWidth() const;
    int PageColumns() const;
    int ColumnCount() const;
    void ScrollColumns(int Code, int Position);
    void ItemsChanged(TObject*);
    void ItemInserted(int Index);
    void ItemDeleted(int Index);
    void UpdateScrollBars();
    void SetScrolledX(int v);
    // The user's choice of an item: selects it, shows it, tells.
    void UserSelect(int Index, TShiftState Shift);
    void SelectRange(int From, int To, bool Value);
    void Notify();
    void MakeVisible(int Index);

    std::unique_ptr<TStringList> items_;
    std::unique_ptr<TScrollBar> scroll_;
    std::unique_ptr<TScrollBar> hscroll_;
    std::vector<char> selected_;
    std::vector<int> heights_;
    TListBoxStyle style_ = lbStandard;
    int itemIndex_ = -1;
    int anchor_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
    int horzExtent_ = 0;
    int scrollX_ = 0;
    int columns_ = 0;
    // Given by LB_SETCOLUMNWIDTH until the next resize; 0: the share.
    int columnWidth_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    bool integralHeight_ = false;
    bool tracking_ = false;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool vertAllowed_ = true;
    bool horzAllowed_ = false;
};

class TListBox : public TCustomListBox {
    V_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static void DefinePublished(TPublisher<TListBox>& p);
};

// Names TListBoxStyle for the streaming.
void DefineListBoxTypes();

} // namespace platform

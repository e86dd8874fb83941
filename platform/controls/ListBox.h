#pragma once
// TListBox: a single-selection list drawn by us, with a vertical scroll bar
// when the items overflow. Items keep an object per line (item data).
// ItemIndex set in code raises nothing; the user's choice (mouse, keys)
// raises OnClick.

#include "platform/controls/CustomControl.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

class TCustomListBox : public TCustomControl {
    V_CLASS(TCustomListBox, TCustomControl)
public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* v) { items_->Assign(v); }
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
    // The item under a client point; -1 outside the items.
    int ItemAtPos(TPoint Pos, bool Existing) const;
    TRect ItemRect(int Index) const;
    void Clear() { items_->Clear(); }

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    // Draws one item in its rectangle on Canvas: the selection colours and
    // the text, and the focus rectangle when State holds odFocused.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

private:
    int VisibleRows() const;
    int ListWidth() const;
    void ItemsChanged(TObject*);
    void UpdateScrollBar();
    // The user's choice of an item: selects it, shows it, raises OnClick.
    void UserSelect(int index);
    void MakeVisible(int index);

    std::unique_ptr<TStringList> items_;
    std::unique_ptr<TScrollBar> scroll_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    bool integralHeight_ = false;
    bool tracking_ = false;
};

class TListBox : public TCustomListBox {
    V_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static void DefinePublished(TPublisher<TListBox>& p);
};

} // namespace platform

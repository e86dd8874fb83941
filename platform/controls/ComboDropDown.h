#pragma once
// The list that a combo box drops: a list box that is a top-level window
// of its own, shown without taking the focus (the combo box keeps it and
// steers the list with its keys), holding the mouse while it is open. The
// mouse highlights the item under it; a button let go over an item chooses
// it; a press outside the list closes it without a choice. Its scroll bar
// takes the presses that land on it and gives the mouse back afterwards.

#include "platform/controls/ListBox.h"
#include "platform/controls/PopupWindow.h"

#include <memory>

namespace platform {

class TCustomComboBox;

class TComboDropDown : public TCustomListBox {
    V_CLASS(TComboDropDown, TCustomListBox)
public:
    explicit TComboDropDown(TCustomComboBox* Combo);
    ~TComboDropDown() override;

    // Shows the list with its top-left corner at a screen point (or, when
    // the screen has no room below, with its bottom at AboveBottom), Rows
    // rows of RowHeight high, and takes the mouse.
    void Popup(TPoint ScreenPos, int AboveBottom, int Width, int Rows, int RowHeight);
    // Hides the list and lets the mouse go.
    void CloseUp();
    // The highlighted item (-1: none).
    int Highlight() const { return ItemIndex(); }
    void SetHighlight(int Index) { SetItemIndex(Index); }
    // The window the list floats in (null before it is first shown).
    IPopupWindow* Host() const { return popup_.get(); }

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

private:
    TScrollBar* Bar() const;
    // The mouse goes back to the list once the scroll bar lets it go.
    void WatchBar();

    TCustomComboBox* combo_;
    std::unique_ptr<IPopupWindow> popup_;
    bool barWatched_ = false;
};

} // namespace platform

#pragma once
// TComboBox: a field with a list that drops down under it. In the editable
// style (csDropDown) the field is our edit engine; in the list styles
// (csDropDownList and the owner-drawn ones) it shows the chosen item and
// a typed letter chooses the next item that starts with it. Items keep an
// object per line (item data), also through Sorted.
//
// Events follow the classic combo: ItemIndex or Text set in code raise
// nothing; the user's choice (a click in the dropped list, Enter on it,
// the arrow keys or a letter on the closed combo) raises OnClick then
// OnChange; typing in the editable field raises OnChange. OnDropDown comes
// before the list opens. The choices and the opening travel as CN_COMMAND
// notifications (CBN_SELCHANGE, CBN_DROPDOWN, CBN_CLOSEUP in the high word
// of WParam), which descendants may watch.
//
// The dropped list is a top-level window of its own that holds the mouse:
// a click outside it, Escape or the loss of the focus close it without a
// choice. It shows at most DropDownCount rows, with a scroll bar beyond.

#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

class TComboDropDown;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// Notification codes of a combo box (high word of CN_COMMAND's WParam).
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
// Combo-box messages the control answers.
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
inline constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;

class TCustomComboBox : public TCustomEdit {
    V_CLASS(TCustomComboBox, TCustomEdit)
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* v) { items_->Assign(v); }
    int ItemIndex() const { return itemIndex_; }
    // Chooses the item (-1: none) and shows its text; raises nothing.
    void SetItemIndex(int v);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle v);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int v) { dropDownCount_ = v < 1 ? 1 : v; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v);
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool v);
    bool DroppedDown() const { return dropped_; }
    // Opens the list (OnDropDown first) or closes it without a choice.
    void SetDroppedDown(bool v);
    // The dropped list window (null while closed).
    TComboDropDown* DropDownList() const { return dropped_ ? dropDown_.get() : nullptr; }
    void Clear();
    // Whether the field takes typing (csDropDown, csSimple).
    bool Editable() const { return style_ == csDropDown || style_ == csSimple; }

    TNotifyEvent OnDropDown;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Loaded() override;

protected:
    // OnChange, for the user's changes only.
    void Change() override;
    virtual void DropDown();
    virtual void CloseUp() {}
    // Draws an item on Canvas (the field's or, while it paints, the dropped
    // list's): OnDrawItem for the owner-drawn styles, else the selection
    // colours and the text. State holds odComboBoxEdit for the field.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void PaintNonClient(HDC DC) override;
    void UserInsert(AnsiString s) override;
    void UserDelete(bool forward) override;
    // What the editable field hears of its own: the focus coming and going
    // (WM_SETFOCUS, WM_KILLFOCUS) and a press of the left button in it
    // (WM_LBUTTONDOWN), each after the combo box handled it. Nothing by
    // default; the list styles have no field.
    virtual void FieldMessage(const TMessage& Message) {}

private:
    friend class TComboDropDown;
    bool ListStyle() const { return !Editable(); }
    void ItemsChanged(TObject*);
    // Shows the text of the chosen item (quietly).
    void ShowItemText();
    // The user's choice: the item, then CBN_SELCHANGE.
    void UserSelect(int index);
    // Closes the dropped list; with Choose, the highlighted item is chosen.
    void CloseList(bool Choose);
    // The item the next typed letter leads to, from After on (-1: none).
    int NextStartingWith(char ch, int After) const;
    int FindExact(const AnsiString& text) const;
    TRect ButtonRect() const;
    bool KeyDownClosed(WORD key);
    bool KeyDownDropped(WORD key);
    void TextChangedInCode();

    std::unique_ptr<TStringList> items_;
    // Made at the first drop and kept: the list may close from inside its
    // own message handling.
    std::unique_ptr<TComboDropDown> dropDown_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    int itemHeight_ = 13;
    int droppedWidth_ = 0;
    int quiet_ = 0;
    bool typing_ = false;
    bool showingItem_ = false;
    bool buttonDown_ = false;
    bool dropped_ = false;
};

class TComboBox : public TCustomComboBox {
    V_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    static void DefinePublished(TPublisher<TComboBox>& p);
};

// Names TComboBoxStyle for the streaming.
void DefineComboBoxTypes();

} // namespace platform

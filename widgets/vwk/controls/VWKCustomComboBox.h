#pragma once
// The library's combo box: the platform's combo box with a flat border that
// shows its sunken edge only under the mouse or with the focus, a search
// that completes the typed text after a pause, a section of the most
// recently used items at the top of the list, a fixed width of the dropped
// list, OnSelect, OnEditClick, and a control that takes the focus after a
// choice. TVWKComboBox only publishes; TVWKPrinterComboBox lists the
// printers.

#include "platform/controls/ComboBox.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/VwkclassTimer.h"

#include <memory>

namespace widgets {

using platform::AnsiString;
using platform::TNotifyEvent;
using platform::TObject;

class TVWKCustomComboBox : public platform::TCustomComboBox {
    V_CLASS(TVWKCustomComboBox, platform::TCustomComboBox)
public:
    explicit TVWKCustomComboBox(platform::TComponent* AOwner);
    ~TVWKCustomComboBox() override;

    // Shown by a designer only; never stored.
    TVWKAboutVar About;

    // Index 0 Flat, 1 MRUList.
    bool GetBoolean(int Index) const { return Index == 0 ? flat_ : mruList_; }
    void SetBoolean(int Index, bool Value);
    // Index 0 DropDownWidth, 1 MRUMax.
    int GetInteger(int Index) const { return Index == 0 ? dropDownWidth_ : mruMax_; }
    void SetInteger(int Index, int Value);
    bool Search() const { return search_; }
    // Searching needs a sorted list.
    void SetSearch(bool Value);
    int Interval() const { return interval_; }
    void SetInterval(int Value) { interval_ = Value; }
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }
    platform::TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(platform::TWinControl* Value);
    int MRUCount() const { return mruCount_; }
    bool isMRUItem(int Index) const { return Index < mruCount_; }
    // Whether the flat look shows now.
    bool FlatLook() const;
    void RepaintBorder();
    void ExitCtrl();
    bool UseXP() const { return false; }
    TVWKTimer* SearchTimer() const { return searchTimer_.get(); }

    TNotifyEvent OnSelect;
    TNotifyEvent OnEditClick;

    void Loaded() override;
    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    virtual void DoSelect() { OnSelect(this); }
    void FieldMessage(const platform::TMessage& Message) override;
    void DrawItem(int Index, const platform::TRect& Rect, platform::TOwnerDrawState State) override;
    void MeasureItem(int Index, int& Height) override;
    void PaintNonClient(platform::HDC DC) override;
    void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    // The choice of the list: MRU and the move of the focus.
    virtual void Selected();

private:
    void SearchTick(TObject* Sender);
    void FreeSearchTimer();
    // To FocusControl: at once on our own top-level window, else once the
    // messages waiting now are handled.
    void MoveFocus();

    bool flat_ = false;
    bool search_ = false;
    int interval_ = 1500;
    bool useGlobalTimer_ = false;
    platform::TWinControl* focusControl_ = nullptr;
    int dropDownWidth_ = 0;
    bool mruList_ = false;
    int mruMax_ = 5;
    int mruCount_ = 0;
    bool mouseOver_ = false;
    bool editFocus_ = false;
    bool keyNavigation_ = false;
    bool leaving_ = false;
    std::unique_ptr<TVWKTimer> searchTimer_;
};

class TVWKComboBox : public TVWKCustomComboBox {
    V_CLASS(TVWKComboBox, TVWKCustomComboBox)
public:
    using TVWKCustomComboBox::TVWKCustomComboBox;
    static void DefinePublished(platform::TPublisher<TVWKComboBox>& p);
};

} // namespace widgets

/*
 * Implements a combo box with a flat border, a most-recently-used section at the top of the list,
 * incremental search in a sorted list, and a focus hand-off to FocusControl. mouseOver_,
 * editFocus_, leaving_ and the focus state feed FlatLook, which PaintNonClient consults whenever
 * RepaintBorder invalidates the frame. Keystrokes restart a timer whose SearchTick completes the
 * text from the items. A selection change arrives as CN_COMMAND with CBN_SELCHANGE and runs
 * Selected, which copies the choice into the MRU section and may pass focus on. The MRU entries
 * are the first mruCount_ items.
 */
#include "widgets/vwk/controls/VWKCustomComboBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"
#include "platform/rtl/ComponentReference.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

// Posted to the combo box itself: the focus goes to FocusControl once the
// messages that wait now are handled.
constexpr UINT WM_VWKFOCUSLATER = WM_APP + 0x0B0;

} // namespace

TVWKCustomComboBox::TVWKCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
}

TVWKCustomComboBox::~TVWKCustomComboBox()
{
    BeforeDestruction();
    // The timer is stopped and the FocusControl link dropped, using the same path as the setter,
    // before the base destructor runs.
    FreeSearchTimer();
    SetFocusControl(nullptr);
}

// ---------------------------------------------------------------- settings

void TVWKCustomComboBox::SetBoolean(int Index, bool Value)
{
    // Index 0 is Flat; any other index is MRUList, published as index 1.
    if (Index == 0) {
        if (Value == flat_)
            return;
        flat_ = Value;
        RepaintBorder();
        return;
    }
    if (Value == mruList_)
        return;
    mruList_ = Value;
    if (!Value) {
        // Turning MRU off deletes the MRU entries from the top. The loop also stops on an empty
        // list, and the counter is forced to 0 afterwards either way.
        while (mruCount_ > 0 && Items()->Count() > 0) {
            Items()->Delete(0);
            --mruCount_;
        }
        mruCount_ = 0;
    } else {
        // Turning MRU on switches to owner-draw so DrawItem can draw the separator line.
        SetStyle(csOwnerDrawFixed);
    }
}

void TVWKCustomComboBox::SetInteger(int Index, int Value)
{
    // Index 0 is DropDownWidth; any other index is MRUMax.
    if (Index == 0) {
        if (Value == dropDownWidth_)
            return;
        dropDownWidth_ = Value;
        // Without a handle the width is only stored.
        if (HandleAllocated())
            PostMessage(Handle(), CB_SETDROPPEDWIDTH, WPARAM(Value));
        return;
    }
    if (Value == mruMax_)
        return;
    mruMax_ = Value;
    // Below 1 no entry stays; only entries of the list go.
    while (mruCount_ > std::max(mruMax_, 0) && mruCount_ <= Items()->Count()) {
        Items()->Delete(mruCount_ - 1);
        --mruCount_;
    }
}

void TVWKCustomComboBox::SetSearch(bool Value)
{
    if (Value == search_)
        return;
    search_ = Value;
    // Search needs a sorted list. Turning Search off does not turn Sorted off again.
    if (!Sorted())
        SetSorted(true);
}

void TVWKCustomComboBox::SetFocusControl(TWinControl* Value)
{
    ChangeReference(this, focusControl_, Value);
}

void TVWKCustomComboBox::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == focusControl_)
        focusControl_ = nullptr;
    TCustomComboBox::Notification(AComponent, Operation);
}

void TVWKCustomComboBox::Loaded()
{
    TCustomComboBox::Loaded();
    // The stored drop-down width is sent again once streaming has finished.
    if (HandleAllocated())
        PostMessage(Handle(), CB_SETDROPPEDWIDTH, WPARAM(dropDownWidth_));
}

// ---------------------------------------------------------------- border

bool TVWKCustomComboBox::FlatLook() const
{
    const bool designing = ComponentState().Contains(csDesigning);
    // The flat look shows only outside design time and when the control is neither hovered,
    // focused nor holding edit focus. It also always shows while leaving_ is set.
    return (!designing && flat_ && !mouseOver_ && !Focused() && !editFocus_) || (leaving_ && flat_);
}

void TVWKCustomComboBox::RepaintBorder()
{
    if (HandleAllocated())
        InvalidateFrame();
}

void TVWKCustomComboBox::PaintNonClient(HDC DC)
{
    TCustomComboBox::PaintNonClient(DC);
    // With the visual style in use, the base frame is left as it is.
    if (UseXP())
        return;
    TRect r = Rect(0, 0, Width(), Height());
    const TLogBrush face = SolidBrush(GetSysColor(COLOR_BTNFACE));
    if (FlatLook()) {
        // The sunken edge vanishes into the surroundings.
        FrameRect(DC, r, face);
        InflateRect(r, -1, -1);
        FrameRect(DC, r, face);
        InflateRect(r, -1, -1);
        FrameRect(DC, r, SolidBrush(GetSysColor(COLOR_WINDOW)));
        return;
    }
    // The non-flat frame overlays a window-frame ring shifted one pixel, a face ring, then a
    // sunken outer edge.
    FrameRect(DC, Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom), SolidBrush(GetSysColor(COLOR_WINDOWFRAME)));
    FrameRect(DC, Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1), face);
    DrawEdge(DC, r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void TVWKCustomComboBox::ExitCtrl()
{
    // The control counts as left only when neither the mouse nor the edit part holds it.
    if (!mouseOver_ && !editFocus_) {
        leaving_ = true;
        RepaintBorder();
    }
    if (search_)
        FreeSearchTimer();
}

void TVWKCustomComboBox::FieldMessage(const TMessage& Message)
{
    switch (Message.Msg) {
    // The messages here come from the edit part of the combo box.
    case WM_SETFOCUS: editFocus_ = true; break;
    case WM_KILLFOCUS: editFocus_ = false; break;
    case WM_LBUTTONDOWN: OnEditClick(this); break;
    default: break;
    }
}

// ---------------------------------------------------------------- search

void TVWKCustomComboBox::FreeSearchTimer()
{
    if (!searchTimer_)
        return;
    // The timer is disabled and its handler cleared before it is freed.
    searchTimer_->SetEnabled(false);
    searchTimer_->OnTimer.Clear();
    searchTimer_.reset();
}

void TVWKCustomComboBox::KeyDown(WORD& Key, TShiftState Shift)
{
    TCustomComboBox::KeyDown(Key, Shift);
    // Arrow and page keys are recorded so that Selected does not move focus while the user steps
    // through the list.
    keyNavigation_ = Key == VK_PRIOR || Key == VK_NEXT || (Key >= VK_LEFT && Key <= VK_DOWN);
    if (search_ && Sorted()) {
        // The timer is disabled here so the tick comes only after a pause in typing.
        if (searchTimer_)
            searchTimer_->SetEnabled(false);
        else
            searchTimer_ = std::make_unique<TVWKTimer>(
                std::uint16_t(interval_), TNotifyEvent(this, &TVWKCustomComboBox::SearchTick), false, useGlobalTimer_);
        // Codes above 31 (space and higher) restart the timer at the normal interval; lower
        // control codes do not.
        if (Key > 31) {
            searchTimer_->SetInterval(std::uint16_t(interval_));
            searchTimer_->SetEnabled(true);
        }
        if (Key == VK_BACK || Key == VK_DELETE) {
            // Rubbing out waits a second longer.
            searchTimer_->SetInterval(std::uint16_t(interval_ + 1000));
            searchTimer_->SetEnabled(true);
        }
    }
    if (Key == VK_RETURN && focusControl_) {
        MoveFocus();
        ExitCtrl();
    }
}

void TVWKCustomComboBox::SearchTick(TObject*)
{
    // If Sorted has been turned off meanwhile, the search is stopped.
    if (!Sorted()) {
        FreeSearchTimer();
        return;
    }
    const AnsiString text = Text();
    // An emptied field completes nothing.
    for (int i = 0; i < Items()->Count() && !text.empty(); ++i) {
        // The first item that starts with the typed text wins.
        if (Items()->Strings(i).compare(0, text.size(), text) != 0)
            continue;
        // Example: typing "ab" with the caret at 2 and a match "abcde" shows "abcde" with "cde"
        // selected, so further typing replaces the completion.
        const int s = SelStart();
        SetItemIndex(i);
        SetSelStart(s);
        SetSelLength(int(Text().size()) - s);
        break;
    }
    // The timer is freed after every tick, so each search is one-shot.
    FreeSearchTimer();
}

void TVWKCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A mouse choice is not key navigation, so the selection it makes may move focus on.
    keyNavigation_ = false;
    TCustomComboBox::MouseDown(Button, Shift, X, Y);
}

// ---------------------------------------------------------------- choice

void TVWKCustomComboBox::MoveFocus()
{
    if (!focusControl_)
        return;
    // A control under the same root parent gets focus at once. Otherwise the focus change is
    // posted and happens after the messages already queued.
    if (focusControl_->RootParent() == RootParent()) {
        if (focusControl_->CanFocus())
            focusControl_->SetFocus();
        return;
    }
    editFocus_ = false;
    PostMessage(Handle(), WM_VWKFOCUSLATER);
}

void TVWKCustomComboBox::Selected()
{
    DoSelect();
    const int sel = ItemIndex();
    // MRU updates need a maximum of at least 1 and a valid selection.
    if (mruList_ && mruMax_ >= 1 && sel >= 0 && sel < Items()->Count()) {
        const AnsiString text = Items()->Strings(sel);
        TObject* object = Items()->Objects(sel);
        int found = -1;
        // Only the MRU section is searched for an existing copy.
        for (int i = 0; i < mruCount_ && found < 0; ++i)
            if (Items()->Strings(i) == text)
                found = i;
        if (found >= 0) {
            SetItemIndex(found);
        } else {
            // When the section is full, the last MRU slot goes so the count stays the same. For
            // example, with mruMax_ 5 and five entries, item 4 is deleted before the insert.
            if (mruCount_ >= mruMax_)
                Items()->Delete(mruMax_ - 1);
            else
                ++mruCount_;
            // The chosen item stays in its place; a copy with the same object goes to the top.
            Items()->InsertObject(0, text, object);
            SetItemIndex(0);
        }
    }
    // Focus moves on only when the list is closed and the change did not come from the arrow or
    // page keys.
    if (!DroppedDown() && !keyNavigation_ && focusControl_) {
        MoveFocus();
        ExitCtrl();
    }
}

void TVWKCustomComboBox::MeasureItem(int Index, int& Height)
{
    // Every item is 4 pixels taller when MRU is on, leaving room for the lines at Bottom-3 and
    // Bottom-1.
    Height = ItemHeight() + (mruList_ ? 4 : 0);
}

void TVWKCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCustomComboBox::DrawItem(Index, Rect, State);
    // The line under the last recently used item, in the dropped list only.
    if (!DroppedDown() || !mruList_ || Index != mruCount_ - 1 || State.Contains(odComboBoxEdit))
        return;
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    for (int y : {Rect.Bottom - 3, Rect.Bottom - 1}) {
        c->MoveTo(Rect.Left, y);
        c->LineTo(Rect.Right, y);
    }
}

void TVWKCustomComboBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_COMMAND:
        TCustomComboBox::Dispatch(Message);
        // The high word of WParam carries the notification code.
        if (((Message.WParam >> 16) & 0xFFFF) == CBN_SELCHANGE)
            Selected();
        return;
    case CM_MOUSEENTER:
        TCustomComboBox::Dispatch(Message);
        mouseOver_ = true;
        leaving_ = false;
        // A hover repaints only a flat, unfocused control, since only that look changes.
        if (flat_ && !Focused())
            RepaintBorder();
        return;
    case CM_MOUSELEAVE:
        TCustomComboBox::Dispatch(Message);
        mouseOver_ = false;
        if (flat_ && !Focused() && !DroppedDown() && !editFocus_)
            RepaintBorder();
        return;
    case CM_ENTER:
        TCustomComboBox::Dispatch(Message);
        leaving_ = false;
        RepaintBorder();
        return;
    case CM_EXIT:
        TCustomComboBox::Dispatch(Message);
        ExitCtrl();
        return;
    case WM_VWKFOCUSLATER:
        // CanFocus is checked again, because FocusControl may have been removed, through
        // Notification, or changed since the message was posted.
        if (focusControl_ && focusControl_->CanFocus())
            focusControl_->SetFocus();
        return;
    default: TCustomComboBox::Dispatch(Message);
    }
}

// ---------------------------------------------------------------- publishing

void TVWKComboBox::DefinePublished(TPublisher<TVWKComboBox>& p)
{
    // The combo box types are registered before the Enum property that refers to them.
    DefineComboBoxTypes();
    using T = TVWKComboBox;
    // Properties are published in the order listed, with the inherited ones interleaved among the
    // new ones.
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Str(
         "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Stored(false);
    // Color is stored only when it does not come from the parent.
    p.Color("Color", &T::Color, &T::SetColor, clWindow).Stored([](T* c) { return !c->ParentColor(); });
    PublishInherited(p, {"Ctl3D", "Cursor", "DragCursor", "DragMode"});
    p.Int("DropDownCount", &T::DropDownCount, &T::SetDropDownCount, 8)
        .Int("DropDownWidth", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 0);
    PublishInherited(p, {"Enabled"});
    p.Bool("Flat", IndexGet(&T::GetBoolean, 0), IndexSet(&T::SetBoolean, 0), false)
        .Component("FocusControl", &T::FocusControl, &T::SetFocusControl);
    PublishInherited(p, {"Font", "HelpContext", "Hint", "ImeMode", "ImeName"});
    p.IntNoDefault("ItemHeight", &T::ItemHeight, &T::SetItemHeight, "Integer")
        .Object("Items", &T::Items, &T::SetItems)
        .Int("Interval", &T::Interval, &T::SetInterval, 1500)
        .Int("MaxLength", &T::MaxLength, &T::SetMaxLength, 0)
        .Bool("MRUList", IndexGet(&T::GetBoolean, 1), IndexSet(&T::SetBoolean, 1), false)
        .Int("MRUMax", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 5)
        .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
    p.Bool("Search", &T::Search, &T::SetSearch, false);
    PublishInherited(p, {"ShowHint"});
    p.Bool("Sorted", &T::Sorted, &T::SetSorted, false).Enum("Style", &T::Style, &T::SetStyle, csDropDown);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
    PublishInherited(p, {"Tag", "Text"});
    p.Bool("UseGlobalTimer", &T::UseGlobalTimer, &T::SetUseGlobalTimer, false);
    PublishInherited(p, {"Visible"});
    p.Event("OnChange", &T::OnChange);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    p.Event("OnDrawItem", &T::OnDrawItem).Event("OnDropDown", &T::OnDropDown).Event("OnEditClick", &T::OnEditClick);
    PublishInherited(p, {"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    p.Event("OnMeasureItem", &T::OnMeasureItem);
    PublishInherited(p, {"OnMouseDown", "OnMouseMove", "OnMouseUp"});
    p.Event("OnSelect", &T::OnSelect);
    PublishInherited(p, {"OnStartDrag", "Anchors", "Constraints", "DragKind", "BiDiMode", "ParentBiDiMode", "OnEndDock",
                         "OnStartDock"});
}

} // namespace widgets

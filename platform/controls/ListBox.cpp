#include "platform/controls/ListBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/SystemMetrics.h"

#include <algorithm>
#include <cctype>

namespace platform {

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csSetCaption, csDoubleClicks, csOpaque};
    items_ = std::make_unique<TStringList>();
    items_->OnChange = [this](TObject* s) { ItemsChanged(s); };
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    scroll_ = std::make_unique<TScrollBar>(nullptr);
    scroll_->SetKind(sbVertical);
    scroll_->SetTabStop(false);
    scroll_->SetVisible(false);
    scroll_->OnScroll = [this](TObject*, TScrollCode, int& pos) { SetTopIndex(pos); };
    scroll_->SetParent(this);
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
    RecreateWnd();
}

void TCustomListBox::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    AddBorderStyle(Params, borderStyle_);
}

int TCustomListBox::VisibleRows() const
{
    return std::max(ClientHeight() / std::max(itemHeight_, 1), 1);
}

int TCustomListBox::ListWidth() const
{
    return ClientWidth() - (scroll_->Visible() ? scroll_->Width() : 0);
}

void TCustomListBox::SetItemHeight(int v)
{
    if (v < 1 || v == itemHeight_)
        return;
    itemHeight_ = v;
    UpdateScrollBar();
    Invalidate();
}

void TCustomListBox::SetItemIndex(int v)
{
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
    int most = std::max(items_->Count() - VisibleRows(), 0);
    v = std::clamp(v, 0, most);
    if (v == topIndex_)
        return;
    topIndex_ = v;
    scroll_->SetPosition(v);
    Invalidate();
}

void TCustomListBox::MakeVisible(int index)
{
    if (index < topIndex_)
        SetTopIndex(index);
    else if (index >= topIndex_ + VisibleRows())
        SetTopIndex(index - VisibleRows() + 1);
}

void TCustomListBox::ItemsChanged(TObject*)
{
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    UpdateScrollBar();
    SetTopIndex(topIndex_);
    Invalidate();
}

void TCustomListBox::UpdateScrollBar()
{
    int rows = VisibleRows();
    int count = items_->Count();
    bool need = count > rows;
    int w = GetSystemMetrics(SM_CXVSCROLL);
    scroll_->SetBounds(ClientWidth() - w, 0, w, ClientHeight());
    scroll_->SetParams(std::min(topIndex_, std::max(count - rows, 0)), 0, std::max(count - 1, 0));
    scroll_->SetPageSize(rows);
    scroll_->SetLargeChange(rows);
    scroll_->SetVisible(need);
}

int TCustomListBox::ItemAtPos(TPoint Pos, bool Existing) const
{
    if (Pos.X < 0 || Pos.X >= ListWidth() || Pos.Y < 0)
        return -1;
    int i = topIndex_ + Pos.Y / itemHeight_;
    if (i < items_->Count())
        return i;
    return Existing ? -1 : items_->Count();
}

TRect TCustomListBox::ItemRect(int Index) const
{
    return Bounds(0, (Index - topIndex_) * itemHeight_, ListWidth(), itemHeight_);
}

void TCustomListBox::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->SetFont(Font());
    int last = std::min(items_->Count(), topIndex_ + VisibleRows() + 1);
    for (int i = topIndex_; i < last; ++i) {
        TOwnerDrawState state;
        if (i == itemIndex_)
            state << odSelected;
        if (!Enabled())
            state << odDisabled;
        if (Focused() && (i == itemIndex_ || (itemIndex_ < 0 && i == topIndex_)))
            state << odFocused;
        c->SetFont(Font());
        DrawItem(i, ItemRect(i), state);
    }
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* c = Canvas();
    const bool selected = State.Contains(odSelected);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? clHighlight : Color());
    c->FillRect(Rect);
    c->Font()->SetColor(State.Contains(odDisabled) ? clGrayText : selected ? clHighlightText : Font()->Color());
    c->Brush()->SetStyle(bsClear);
    TRect t = Rect;
    t.Left += 2;
    DrawText(c->Handle(), items_->Strings(Index), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    if (State.Contains(odFocused))
        c->DrawFocusRect(Rect);
}

void TCustomListBox::UserSelect(int index)
{
    if (index < 0 || index >= items_->Count())
        return;
    SetItemIndex(index);
    Click();
}

void TCustomListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE:
        TCustomControl::Dispatch(Message);
        UpdateScrollBar();
        SetTopIndex(topIndex_);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
        TCustomControl::Dispatch(Message);
        Invalidate();
        return;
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
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (CanFocus() && !Focused())
            SetFocus();
        int i = ItemAtPos(point(), true);
        if (i >= 0) {
            SetItemIndex(i);
            tracking_ = true;
            SetMouseCapture(true);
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
            p.X = std::clamp(p.X, 0, std::max(ListWidth() - 1, 0));
            p.Y = std::max(p.Y, 0);
            int i = ItemAtPos(p, true);
            if (i < 0)
                i = items_->Count() - 1;
            SetItemIndex(i);
        }
        break;
    case WM_LBUTTONUP:
        if (tracking_) {
            tracking_ = false;
            SetMouseCapture(false);
            // The choice is made where the button comes up.
            if (itemIndex_ >= 0)
                Click();
        }
        break;
    case WM_KEYDOWN: {
        int count = items_->Count();
        if (count == 0)
            break;
        int i = itemIndex_;
        switch (Message.WParam) {
        case VK_UP: i = std::max(i - 1, 0); break;
        case VK_DOWN: i = std::min(i + 1, count - 1); break;
        case VK_HOME: i = 0; break;
        case VK_END: i = count - 1; break;
        case VK_PRIOR: i = std::max(i - VisibleRows() + 1, 0); break;
        case VK_NEXT: i = std::min(std::max(i, 0) + VisibleRows() - 1, count - 1); break;
        default: TCustomControl::DefaultHandler(Message); return;
        }
        if (i != itemIndex_)
            UserSelect(i);
        return;
    }
    case WM_CHAR: {
        // A letter goes to the next item that starts with it.
        char ch = static_cast<char>(Message.WParam);
        if (static_cast<unsigned char>(ch) < 32)
            break;
        int count = items_->Count();
        for (int k = 1; k <= count; ++k) {
            int i = (std::max(itemIndex_, -1) + k) % count;
            const AnsiString s = items_->Strings(i);
            if (!s.empty() &&
                std::toupper(static_cast<unsigned char>(s[0])) == std::toupper(static_cast<unsigned char>(ch))) {
                if (i != itemIndex_)
                    UserSelect(i);
                break;
            }
        }
        return;
    }
    case WM_MOUSEWHEEL:
        SetTopIndex(topIndex_ - static_cast<short>((Message.WParam >> 16) & 0xFFFF) / 120 * 3);
        Message.Result = 1;
        return;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

void TListBox::DefinePublished(TPublisher<TListBox>& p)
{
    DefineStdControlTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors", "BiDiMode"});
    p.Enum("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
                         "ImeMode", "ImeName"});
    p.Bool("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight, false);
    p.Int("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 13);
    p.Object("Items", &TListBox::Items, &TListBox::SetItems);
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor",
                         "HelpContext", "Tag"});
    p.Bool("Sorted", &TListBox::Sorted, &TListBox::SetSorted, false);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                         "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform

/*
 * Implements the combo's drop-down as an ownerless list box, shown in a popup window and holding
 * mouse capture while open. Popup sizes and places it, and CloseUp hides it. Each way out (a press
 * outside, WM_CLOSE, WM_CANCELMODE, a release on an item) goes back to the combo's CloseList,
 * which decides whether a choice is made. Items are painted by the combo's DrawItem on this list's
 * device context.
 */
#include "platform/controls/ComboDropDown.h"

#include "platform/controls/ComboBox.h"
#include "platform/gdi/DcGuards.h"
#include "platform/win/Screens.h"

namespace platform {

TComboDropDown::TComboDropDown(TCustomComboBox* Combo) : TCustomListBox(nullptr), combo_(Combo)
{
    SetVisible(false);
    SetTabStop(false);
    // A plain one-pixel frame.
    SetCtl3D(false);
    SetParentFont(false);
}

TComboDropDown::~TComboDropDown()
{
    BeforeDestruction();
    if (MouseCapture())
        SetMouseCapture(false);
}

TScrollBar* TComboDropDown::Bar() const
{
    // The first scroll-bar child, or null when the list has none.
    for (TControl* c : WinControls())
        if (auto* bar = dynamic_cast<TScrollBar*>(c))
            return bar;
    return nullptr;
}

void TComboDropDown::WatchBar()
{
    TScrollBar* bar = Bar();
    // The handler is chained only once, however many times the list pops up.
    if (!bar || barWatched_)
        return;
    barWatched_ = true;
    TScrollEvent before = bar->OnScroll;
    bar->OnScroll = [this, before](TObject* sender, TScrollCode code, int& pos) {
        before(sender, code, pos);
        // A press on the bar gives up capture (see DefaultHandler), so the list takes it back when
        // scrolling ends, if no window holds it.
        if (code == scEndScroll && !GetCapture())
            SetMouseCapture(true);
    };
}

void TComboDropDown::Popup(TPoint ScreenPos, int AboveBottom, int Width, int Rows, int RowHeight)
{
    Font()->Assign(combo_->Font());
    SetColor(combo_->Color());
    SetItemHeight(RowHeight);
    // Two extra pixels cover the one-pixel frame at top and bottom: 8 rows of 13 give 106.
    const int height = ItemHeight() * Rows + 2;
    int top = ScreenPos.Y;
    TRect room;
    // The list flips above the combo only when it would pass the work area's bottom and fits
    // above; otherwise it stays below.
    if (WorkAreaAt(ScreenPos, room) && top + height > room.Bottom && AboveBottom - height >= room.Top)
        top = AboveBottom - height;
    SetBounds(ScreenPos.X, top, Width, height);
    WatchBar();
    if (!popup_)
        popup_ = MakePopupWindow(this);
    if (popup_)
        popup_->Show();
    else
        SetVisible(true);
    SetMouseCapture(true);
}

void TComboDropDown::CloseUp()
{
    if (MouseCapture())
        SetMouseCapture(false);
    SetVisible(false);
    if (popup_)
        popup_->Hide();
}

void TComboDropDown::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    // The combo box draws its items, on the list's canvas.
    TCanvas* own = combo_->Canvas();
    // The combo's canvas borrows this list's DC for the scope's duration, and the font is copied
    // so items draw in the list's font.
    HDC dc = Canvas()->Handle();
    own->Font()->Assign(Canvas()->Font());
    TCanvasHandleScope lend(own, dc);
    combo_->DrawItem(Index, Rect, State);
}

void TComboDropDown::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CLOSE:
    // A system close or cancel closes the list without a choice.
    case WM_CANCELMODE: combo_->CloseList(false); return;
    default: break;
    }
    TCustomListBox::Dispatch(Message);
}

void TComboDropDown::DefaultHandler(TMessage& Message)
{
    const TPoint p{LParamX(Message.LParam), LParamY(Message.LParam)};
    switch (Message.Msg) {
    case WM_MOUSEMOVE: {
        // Hovering over an item moves the highlight; outside the client area nothing changes.
        const int i = PtInRect(ClientRect(), p) ? ItemAtPos(p, true) : -1;
        if (i >= 0)
            SetItemIndex(i);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Capture delivers presses outside the list too; those close it without a choice.
        if (!PtInRect(ClientRect(), p)) {
            combo_->CloseList(false);
            return;
        }
        TScrollBar* bar = Bar();
        if (bar && bar->Visible() && PtInRect(bar->BoundsRect(), p)) {
            // The bar holds the mouse while it is pressed.
            SetMouseCapture(false);
            SendMessage(bar->Handle(), Message.Msg, Message.WParam, PointToLParam(p.X - bar->Left(), p.Y - bar->Top()));
            return;
        }
        const int i = ItemAtPos(p, true);
        if (i >= 0)
            SetItemIndex(i);
        return;
    }
    case WM_LBUTTONUP: {
        if (!PtInRect(ClientRect(), p))
            return;
        if (ItemAtPos(p, true) >= 0) {
            SetItemIndex(ItemAtPos(p, true));
            // A release on an item chooses it and closes the list; a release over empty space
            // keeps it open.
            combo_->CloseList(true);
        }
        return;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (!PtInRect(ClientRect(), p))
            combo_->CloseList(false);
        return;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CHAR:
    // Swallowed so the list box's own key and button handling never runs while the combo drives
    // the list.
    case WM_KEYDOWN: return;
    default: break;
    }
    TCustomListBox::DefaultHandler(Message);
}

} // namespace platform

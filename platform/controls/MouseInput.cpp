/*
 * Turns the mouse events a host reports for a top-level window into window messages. One
 * process-wide record holds the buttons held, the control found under the mouse and the root it
 * was found in. Each button or move call updates that record and mirrors modifiers and buttons
 * into the key state. It then passes the point through CursorMovedTo and picks the capture window
 * or the deepest window at the point. After a hit test it sends a client or non-client message,
 * then finds the control under the point again to send CM_MOUSELEAVE/CM_MOUSEENTER and set the
 * cursor. Wheel turns go to the focused window of the same root instead.
 */
#include "platform/controls/MouseInput.h"

#include "platform/controls/WinControl.h"
#include "platform/win/CursorPosition.h"
#include "platform/win/WindowRegion.h"

namespace platform {
namespace {

// The button flags stay true from MouseButtonDown to MouseButtonUp; mouseControl and mouseRoot are
// raw pointers that ForgetMouseControl clears when a control goes away.
struct MouseState {
    TControl* mouseControl = nullptr;
    TWinControl* mouseRoot = nullptr;
    TPoint lastPoint;
    bool left = false, right = false, middle = false;
};

// A function-local static, so every root window shares this one state, created on first use.
MouseState& mouseState()
{
    static MouseState s;
    return s;
}

// Set before each message, so handlers that read the key state during it see these modifiers and
// the buttons held.
void applyKeysAndButtons(TShiftState shift)
{
    SetKeyState(VK_SHIFT, shift.Contains(ssShift));
    SetKeyState(VK_CONTROL, shift.Contains(ssCtrl));
    SetKeyState(VK_MENU, shift.Contains(ssAlt));
    auto& s = mouseState();
    SetKeyState(VK_LBUTTON, s.left);
    SetKeyState(VK_RBUTTON, s.right);
    SetKeyState(VK_MBUTTON, s.middle);
}

// Alt has no MK_ flag and reaches handlers only through the key state; left button held with Ctrl
// gives MK_LBUTTON | MK_CONTROL.
int mouseKeys(TShiftState shift)
{
    auto& s = mouseState();
    int k = 0;
    if (s.left)
        k |= MK_LBUTTON;
    if (s.right)
        k |= MK_RBUTTON;
    if (s.middle)
        k |= MK_MBUTTON;
    if (shift.Contains(ssShift))
        k |= MK_SHIFT;
    if (shift.Contains(ssCtrl))
        k |= MK_CONTROL;
    return k;
}

// Takes the root's Left/Top as its screen position: root at (100, 50) and point (10, 20) give
// (110, 70).
TPoint rootToScreen(TWinControl* root, TPoint p)
{
    return {root->Left() + p.X, root->Top() + p.Y};
}

// The first Cursor other than crDefault up the parent chain wins, so a child without its own
// cursor shows its container's.
TCursor cursorOf(TControl* c)
{
    for (; c; c = c->Parent())
        if (c->Cursor() != crDefault)
            return c->Cursor();
    return crDefault;
}

void showCursor()
{
    auto& s = mouseState();
    // Nothing is shown until a root has been reported; a root without a surface keeps its cursor.
    if (!s.mouseRoot)
        return;
    if (IWindowSurface* surface = s.mouseRoot->Surface())
        surface->SetSurfaceCursor(cursorOf(s.mouseControl));
}

// Tells the control under the mouse that it is; while a control holds the
// capture, only it is told, when the mouse leaves and re-enters it.
void updateMouseControl(TWinControl* root, TControl* now)
{
    auto& s = mouseState();
    // A control being designed is never reported as under the mouse.
    if (now && now->ComponentState().Contains(csDesigning))
        now = nullptr;
    s.mouseRoot = root;
    if (now != s.mouseControl) {
        TControl* capture = GetCaptureControl();
        TControl* old = s.mouseControl;
        // Set before the handlers run, so a handler that calls MouseControl sees the new control.
        s.mouseControl = now;
        // While a control holds the capture, only it gets leave or enter, so it alone learns that
        // the mouse left it and came back.
        if (old && (!capture || old == capture))
            old->Perform(CM_MOUSELEAVE);
        // The re-check of mouseControl skips the enter when the CM_MOUSELEAVE handler changed the
        // mouse control through a nested call.
        if (now && now == s.mouseControl && (!capture || now == capture))
            now->Perform(CM_MOUSEENTER);
    }
    showCursor();
}

void deliver(TWinControl* root, UINT msg, TPoint p, TShiftState shift, WPARAM extraHigh = 0)
{
    applyKeysAndButtons(shift);
    // A cursor kept in a rectangle stops at its edge.
    const TPoint screen = CursorMovedTo(rootToScreen(root, p));
    // Back to root coordinates, so the hit tests below use the clamped point.
    p = {screen.X - root->Left(), screen.Y - root->Top()};
    // The capture window takes every message wherever the point is; without one, the deepest
    // window at the point does.
    TWinControl* target = FindControl(GetCapture());
    const bool captured = target != nullptr;
    if (!target)
        target = WindowAtPoint(root, p);
    if (target) {
        const HWND wnd = target->Handle();
        if (msg == WM_MOUSEWHEEL) {
            // The wheel message carries the screen point, with extraHigh in the high word of
            // WPARAM.
            SendMessage(wnd, msg, static_cast<WPARAM>(mouseKeys(shift)) | (extraHigh << 16),
                        PointToLParam(screen.X, screen.Y));
        } else {
            // A captured window counts as hit in its client area. For any other hit code, the
            // message becomes its WM_NC* twin at the same offset: WM_LBUTTONDOWN, one past
            // WM_MOUSEMOVE, becomes WM_NCLBUTTONDOWN, one past WM_NCMOUSEMOVE.
            LRESULT hit = captured ? HTCLIENT : SendMessage(wnd, WM_NCHITTEST, 0, PointToLParam(screen.X, screen.Y));
            if (hit == HTCLIENT) {
                TPoint c = target->ScreenToClient(screen);
                SendMessage(wnd, msg, static_cast<WPARAM>(mouseKeys(shift)), PointToLParam(c.X, c.Y));
            } else {
                SendMessage(wnd, WM_NCMOUSEMOVE + (msg - WM_MOUSEMOVE), static_cast<WPARAM>(hit),
                            PointToLParam(screen.X, screen.Y));
            }
        }
    }
    mouseState().lastPoint = p;
    // Looked up after the message, disabled controls included, so controls that a handler moved or
    // hid are taken into account.
    updateMouseControl(root, ControlAtPoint(root, p, true));
}

} // namespace

// Descends from the root, converting the point to each window's client coordinates. A point on a
// window's non-client part stays with that window. Otherwise the last child in WinControls that
// qualifies and whose bounds and window region hold the point becomes the next level. The search
// stops when no child holds the point.
TWinControl* WindowAtPoint(TWinControl* Root, TPoint P)
{
    if (!Root || !Root->Visible() || !Root->Enabled() || !Root->HandleAllocated())
        return nullptr;
    if (!PtInRect(Rect(0, 0, Root->Width(), Root->Height()), P))
        return nullptr;
    TWinControl* w = Root;
    const TPoint screen = rootToScreen(Root, P);
    for (;;) {
        TPoint c = w->ScreenToClient(screen);
        if (!PtInRect(w->ClientRect(), c))
            return w;
        TWinControl* next = nullptr;
        const auto& kids = w->WinControls();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            auto* k = static_cast<TWinControl*>(*it);
            // Outside a child's region the point belongs to what lies below.
            if (k->Visible() && k->Enabled() && k->HandleAllocated() && PtInRect(k->BoundsRect(), c) &&
                WindowRegionHolds(k->WindowHandle(), c.X - k->Left(), c.Y - k->Top())) {
                next = k;
                break;
            }
        }
        if (!next)
            return w;
        w = next;
    }
}

TControl* ControlAtPoint(TWinControl* Root, TPoint P, bool AllowDisabled)
{
    TWinControl* w = WindowAtPoint(Root, P);
    if (!w)
        return nullptr;
    TPoint c = w->ScreenToClient(rootToScreen(Root, P));
    // The window itself is returned when no window-less child holds the point.
    if (TControl* g = w->ControlAtPos(c, AllowDisabled))
        return g;
    return w;
}

void MouseButtonDown(TWinControl* Root, TPoint P, TMouseButton Button, TShiftState Shift, bool DoubleClick)
{
    auto& s = mouseState();
    UINT msg = WM_LBUTTONDOWN;
    switch (Button) {
    case mbLeft:
        // Each button flag is set before deliver, so the message's MK_ flags and the key state
        // include the button just pressed.
        s.left = true;
        msg = DoubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        break;
    case mbRight:
        s.right = true;
        msg = DoubleClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
        break;
    case mbMiddle:
        s.middle = true;
        msg = DoubleClick ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
        break;
    }
    deliver(Root, msg, P, Shift);
}

void MouseButtonUp(TWinControl* Root, TPoint P, TMouseButton Button, TShiftState Shift)
{
    auto& s = mouseState();
    UINT msg = WM_LBUTTONUP;
    switch (Button) {
    case mbLeft:
        // Cleared before deliver, so the up message no longer reports the button as held.
        s.left = false;
        msg = WM_LBUTTONUP;
        break;
    case mbRight:
        s.right = false;
        msg = WM_RBUTTONUP;
        break;
    case mbMiddle:
        s.middle = false;
        msg = WM_MBUTTONUP;
        break;
    }
    deliver(Root, msg, P, Shift);
}

void MouseMoveTo(TWinControl* Root, TPoint P, TShiftState Shift)
{
    deliver(Root, WM_MOUSEMOVE, P, Shift);
}

void MouseWheelTurn(TWinControl* Root, TPoint P, int Delta, TShiftState Shift)
{
    // Unlike deliver, the wheel does not pass the point through CursorMovedTo or update the
    // control under the mouse.
    applyKeysAndButtons(Shift);
    TWinControl* target = FindControl(GetFocus());
    if (!target || target->RootParent() != Root)
        target = Root && Root->HandleAllocated() ? Root : nullptr;
    if (!target)
        return;
    const TPoint screen = rootToScreen(Root, P);
    // Delta is cut to 16 bits: -120 becomes 0xFF88 in the high word.
    WPARAM wp = static_cast<WPARAM>(mouseKeys(Shift) & 0xFFFF) |
                (static_cast<WPARAM>(static_cast<WORD>(static_cast<std::int16_t>(Delta))) << 16);
    SendMessage(target->Handle(), WM_MOUSEWHEEL, wp, PointToLParam(screen.X, screen.Y));
}

void MouseLeftWindow(TWinControl* Root)
{
    // Only the root last reported (or no root yet) loses its mouse control, so leaving one window
    // leaves another's state alone; the leave still follows the capture rule.
    if (mouseState().mouseRoot == Root || mouseState().mouseRoot == nullptr)
        updateMouseControl(Root, nullptr);
}

TControl* MouseControl()
{
    return mouseState().mouseControl;
}

// Drops the pointers without sending CM_MOUSELEAVE.
void ForgetMouseControl(TControl* Control)
{
    auto& s = mouseState();
    if (s.mouseControl == Control)
        s.mouseControl = nullptr;
    if (static_cast<TControl*>(s.mouseRoot) == Control)
        s.mouseRoot = nullptr;
}

void UpdateMouseCursor()
{
    showCursor();
}

void ResetMouseInput()
{
    auto& s = mouseState();
    // Clears the key state too, so the next event starts with no buttons or modifiers held.
    s = MouseState{};
    ClearKeyState();
}

} // namespace platform

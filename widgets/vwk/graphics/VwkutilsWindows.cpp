/*
 * Helpers that place, centre and wait on windows by turning a window handle into its framework
 * control through FindWindowTarget. Screen and desktop sizes come from the global Screen and read
 * as 0 when it is absent, so the placing routines then pull windows back to the origin. Each mover
 * keeps the window's own width and height. The menu, previous-instance and explode routines touch
 * no window.
 */
#include "widgets/vwk/graphics/VwkutilsWindows.h"

#include "platform/controls/WinControl.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/sys/MessageWait.h"
#include "platform/win/Window.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <algorithm>
#include <memory>

namespace widgets {

using namespace platform;

void VWKInvalidateRect(HWND Wnd, const TRect* Rect, bool Erase)
{
    // A handle without a framework control, or whose control is not windowed, is ignored silently.
    if (auto* control = dynamic_cast<TWinControl*>(FindWindowTarget(Wnd)))
        control->InvalidateRect(Rect, Erase);
}

bool VWKIsChild(TControl* Control, TControl* Ancestor)
{
    // Walks up the Parent chain, so the Control itself counts as its own child.
    for (TControl* c = Control; c; c = c->Parent())
        if (c == Ancestor)
            return true;
    return false;
}

void VWKWait(unsigned Milliseconds)
{
    if (Milliseconds == 0)
        return;
    // The end time is fixed once, so the time spent pumping messages counts against the wait.
    const Millis end = Clock::Now() + Milliseconds;
    auto terminating = [] { return Application && Application->Terminated(); };
    // Short rounds, so that the end is not overshot by much; each round
    // handles what is waiting and then pauses until the next timer at most.
    while (!terminating() && Clock::Now() <= end)
        PumpMessagesAndWait(std::min<Millis>(10, end - Clock::Now() + 1));
}

int VWKShowModal(TClass FormClass, TComponent* Owner)
{
    // The unique_ptr frees the new component on every way out, so a class that makes no TForm is
    // freed too and yields mrNone.
    std::unique_ptr<TComponent> made(NewFormInstance(FormClass, Owner));
    auto* form = dynamic_cast<TForm*>(made.get());
    return form ? form->ShowModal() : mrNone;
}

namespace {

int screenWidth()
{
    return Screen ? Screen->Width() : 0;
}

int screenHeight()
{
    return Screen ? Screen->Height() : 0;
}

TWinControl* windowControl(HWND Wnd)
{
    return Wnd ? dynamic_cast<TWinControl*>(FindWindowTarget(Wnd)) : nullptr;
}

void moveWindow(TWinControl* Window, int X, int Y)
{
    Window->SetBounds(X, Y, Window->Width(), Window->Height());
}

} // namespace

int VWKCenterChild(TForm* Parent, TForm* Child, bool ShowModally)
{
    if (!Parent || !Child)
        return 0;
    // Setting poDefault before SetBounds, so the form's own positioning does not override the
    // computed place.
    Child->SetPosition(poDefault);
    const int w = Child->Width();
    const int h = Child->Height();
    // Example: parent at 100 with width 400 and child width 200 gives 100 + 100 = 200. With a
    // 1024-wide screen and a child ending past it, x becomes 1024 - 200 = 824.
    int x = Parent->Left() + (Parent->Width() - w) / 2;
    if (x + w > screenWidth())
        x = screenWidth() - w;
    // This check runs after the right-edge one, so a child wider than the screen ends at 0 rather
    // than negative.
    if (x < 0)
        x = 0;
    int y = Parent->Top() + (Parent->Height() - h) / 2;
    if (y + h > screenHeight())
        y = screenHeight() - h;
    if (y < 0)
        y = 0;
    Child->SetBounds(x, y, w, h);
    return ShowModally ? Child->ShowModal() : 0;
}

void VWKCenterForm(TForm* Form)
{
    if (Form)
        Form->SetBounds((screenWidth() - Form->Width()) / 2, (screenHeight() - Form->Height()) / 2, Form->Width(),
                        Form->Height());
}

void VWKCenterChildWindow(HWND ParentWnd, HWND ChildWnd, bool)
{
    TWinControl* child = windowControl(ChildWnd);
    if (!child)
        return;
    // A parent that is no window counts as an empty rectangle at the origin.
    const TRect p = windowControl(ParentWnd) ? windowControl(ParentWnd)->BoundsRect() : TRect{};
    const int w = child->Width();
    const int h = child->Height();
    // Unlike VWKCenterChild, x is not raised to 0, so a child wider than the screen may start left
    // of it.
    int x = p.Left + (p.Width() - w) / 2;
    if (x + w > screenWidth())
        x = screenWidth() - w;
    int y = p.Top + (p.Height() - h) / 2;
    if (y + h > screenHeight())
        y = screenHeight() - h;
    if (y < 0)
        y = 0;
    moveWindow(child, x, y);
}

void VWKCenterWindow(HWND Wnd, int VerticalDivisor)
{
    TWinControl* window = windowControl(Wnd);
    if (!window)
        return;
    const int sw = screenWidth();
    const int sh = screenHeight();
    const int w = window->Width();
    const int h = window->Height();
    const int divisor = std::max(VerticalDivisor, 0) + 2;
    // The min keeps the right edge on screen, and the outer max wins for a window wider than the
    // screen, placing it at 0.
    const int x = std::max(0, std::min((sw - w) / 2, sw - w));
    // Example: screen height 768 and window 168 leave 600. Divisor 2 puts it at 300, and divisor 3
    // at 200.
    const int y = std::max(0, std::min((sh - h) / divisor, sh - h));
    moveWindow(window, x, y);
}

void VWKPositionWindow(HWND Wnd, const TRect& Target, TVWKDlgPosition Position, bool)
{
    TWinControl* window = windowControl(Wnd);
    if (!window)
        return;
    const int w = window->Width();
    const int h = window->Height();
    const TRect& t = Target;
    // The centres are truncated halves of the free space, which may be negative when the window is
    // larger than Target.
    const int centreX = t.Left + (t.Width() - w) / 2;
    const int centreY = t.Top + (t.Height() - h) / 2;
    int x = t.Left;
    int y = t.Top;
    switch (Position) {
    case bpCustom:
    case bpTopLeft: break;
    case bpTopCenter: x = centreX; break;
    case bpTopRight: x = t.Right - w; break;
    case bpCenterLeft: y = centreY; break;
    case bpCenter:
        x = centreX;
        y = centreY;
        break;
    case bpCenterRight:
        x = t.Right - w;
        y = centreY;
        break;
    case bpBottomLeft: y = t.Bottom - h; break;
    case bpBottomCenter:
        x = centreX;
        y = t.Bottom - h;
        break;
    case bpBottomRight:
        x = t.Right - w;
        y = t.Bottom - h;
        break;
    }
    // Clamping is against the desktop, not the primary screen. Without Screen both limits are 0,
    // and the max calls below put the window at the origin.
    const int dh = Screen ? Screen->DesktopHeight() : 0;
    const int dw = Screen ? Screen->DesktopWidth() : 0;
    if (y + h > dh)
        y = dh - h;
    if (x + w > dw)
        x = dw - w;
    moveWindow(window, std::max(x, 0), std::max(y, 0));
}

TRect VWKDlgGetTargetRect(TVWKDlgPosRel PosRel)
{
    if (PosRel == brScreenWorkArea && Screen) {
        const QRect a = Screen->WorkAreaRect();
        // Converts the work area's position and size into left, top, right and bottom edges.
        return TRect{a.x(), a.y(), a.x() + a.width(), a.y() + a.height()};
    }
    if (PosRel == brMainForm && Application && Application->MainForm())
        return Application->MainForm()->BoundsRect();
    if (PosRel == brActiveWindow && Screen && Screen->ActiveForm())
        return Screen->ActiveForm()->BoundsRect();
    // This is also the fallback when the requested form or work area is not available.
    return TRect{0, 0, screenWidth(), screenHeight()};
}

// No window of ours has a menu handle of the program's own (0).
void VWKCheckFormSysMenu(TForm* Form, TVWKSysMenuEntries Entries)
{
    // Form only decides whether the call is made. Its window is not passed on, only the 0 menu
    // handle.
    if (Form)
        VWKCheckSystemMenu(Entries, 0, false);
}

void VWKCheckApplicationSysMenu(TVWKSysMenuEntries Entries)
{
    VWKCheckSystemMenu(Entries, 0, true);
}

bool VWKActivatePrevInstance()
{
    return false;
}

namespace {

int explodeDelay()
{
    // Without the application object the delay is 3.
    return VWKApplication ? VWKApplication->ExplodeDelay : 3;
}

} // namespace

void VWKExplodeFormExt(TForm*, int, int, int, int) {}

void VWKExplodeForm(TForm* Form)
{
    // Passes X -1, Y 0 and 40 steps, with the application's delay.
    VWKExplodeFormExt(Form, -1, 0, 40, explodeDelay());
}

void VWKExplodeFormExt2(TForm*, int, int, int, int, int, int, bool) {}

void VWKExplodeForm2(TForm* Form)
{
    VWKExplodeFormExt2(Form, -1, 0, 40, 20, 10, explodeDelay(), true);
}

} // namespace widgets

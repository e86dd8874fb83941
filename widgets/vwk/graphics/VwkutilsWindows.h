#pragma once
// Routines for windows and the controls in them: invalidating an area of a
// window, whether a control lies inside another, a wait that keeps the
// program's messages flowing, showing a form class modally, centring and
// placing forms and windows, trimming window menus, and the explode effect
// of a form.
//
// Window positions are those of the window in its parent: for a top-level
// form, the screen. Moving a window keeps its size.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Object.h"
#include "platform/win/Messages.h"
#include "widgets/vwk/support/VwkclassTypes.h"
#include "widgets/vwk/support/VwkprocsShell.h"

namespace platform {
class TComponent;
class TControl;
class TForm;
} // namespace platform

namespace widgets {

// Marks Rect (null: the whole client area) of the window for painting.
void VWKInvalidateRect(platform::HWND Wnd, const platform::TRect* Rect, bool Erase);
// True when Ancestor is Control itself or one of its parents; false for a
// nil Control.
bool VWKIsChild(platform::TControl* Control, platform::TControl* Ancestor);
// Runs the message loop (timers, paint, input) for Milliseconds or until
// the application is terminating; nothing at all for 0.
void VWKWait(unsigned Milliseconds);

// Makes a form of FormClass owned by Owner, shows it modally, frees it
// (also when an exception passes) and answers its modal result.
int VWKShowModal(platform::TClass FormClass, platform::TComponent* Owner);

// Centres Child over Parent, kept on the screen (never left of or above
// it); Child's Position becomes poDefault. With ShowModally, shows it
// modally and answers the modal result; else 0. 0 for a nil form.
int VWKCenterChild(platform::TForm* Parent, platform::TForm* Child, bool ShowModally);
// Centres Form on the screen, without limits.
void VWKCenterForm(platform::TForm* Form);
// Centres the window ChildWnd over ParentWnd, moved back when it would end
// beyond the screen's right or bottom edge, never above the screen (it may
// start left of it). Flag has no effect.
void VWKCenterChildWindow(platform::HWND ParentWnd, platform::HWND ChildWnd, bool Flag);
// Centres Wnd across the screen; vertically it leaves the free height
// divided by VerticalDivisor + 2 above it (0: centred, 1: a third). Kept
// on the screen. A negative divisor counts as 0.
void VWKCenterWindow(platform::HWND Wnd, int VerticalDivisor);
// Places Wnd at Position within Target, then moves it back onto the
// desktop (right and bottom edges first, then never negative). Flag has no
// effect.
void VWKPositionWindow(platform::HWND Wnd, const platform::TRect& Target, TVWKDlgPosition Position, bool Flag);
// The rectangle a dialog position refers to: the work area, the main
// form, the active form, or else the whole screen.
platform::TRect VWKDlgGetTargetRect(TVWKDlgPosRel PosRel);

// Trims the window menu of Form (normal layout) or of the application's
// window (dialog layout) to Entries. The window manager keeps the menus of
// our windows, out of the program's reach, so they stay as they are.
void VWKCheckFormSysMenu(platform::TForm* Form, TVWKSysMenuEntries Entries);
void VWKCheckApplicationSysMenu(TVWKSysMenuEntries Entries);

// Brings the copy of the program that ran first to the front; true when it
// was reached. The instance mark says only that another copy runs, not how
// to reach it, so the answer is always false.
bool VWKActivatePrevInstance();

// The "explode" effects draw growing frames on the desktop; the desktop is
// not ours to draw on, so they show nothing and leave the form as it is.
void VWKExplodeFormExt(platform::TForm* Form, int X, int Y, int Steps, int Delay);
void VWKExplodeForm(platform::TForm* Form);
void VWKExplodeFormExt2(platform::TForm* Form, int X, int Y, int Steps, int StartWidth, int StartHeight, int Delay,
                        bool Approach);
void VWKExplodeForm2(platform::TForm* Form);

} // namespace widgets

#pragma once
// Mouse input of a top-level window, as the host (or a test) reports it,
// turned into messages: the window under the point receives the message
// (the capture window whatever the point), a window-less child under the
// point takes it from its parent's window procedure, the control under the
// mouse is told CM_MOUSEENTER and CM_MOUSELEAVE, and the cursor follows
// the control. Points are in the top-level window's coordinates (its
// top-left corner is (0, 0)); Shift gives the keyboard modifiers (Shift,
// Ctrl, Alt); the buttons held are tracked here.

#include "platform/controls/Control.h"

namespace platform {

void MouseButtonDown(TWinControl* Root, TPoint P, TMouseButton Button, TShiftState Shift, bool DoubleClick = false);
void MouseButtonUp(TWinControl* Root, TPoint P, TMouseButton Button, TShiftState Shift);
void MouseMoveTo(TWinControl* Root, TPoint P, TShiftState Shift);
// Delta: WHEEL_DELTA per notch, positive away from the user. The message
// goes to the window with the focus, as on Windows.
void MouseWheelTurn(TWinControl* Root, TPoint P, int Delta, TShiftState Shift);
// The mouse left the top-level window.
void MouseLeftWindow(TWinControl* Root);

// The window that takes mouse input at a point: the deepest visible and
// enabled window whose rectangle holds it (null when the root itself does
// not).
TWinControl* WindowAtPoint(TWinControl* Root, TPoint P);
// The control under a point: the window there, or the window-less child of
// it that holds the point (disabled ones too when AllowDisabled).
TControl* ControlAtPoint(TWinControl* Root, TPoint P, bool AllowDisabled);

// The control the mouse is over, as last told with CM_MOUSEENTER.
TControl* MouseControl();
// Called when a control goes away.
void ForgetMouseControl(TControl* Control);
// Shows the cursor of the control under the mouse again (after a change of
// a Cursor property).
void UpdateMouseCursor();
// Forgets the buttons held and the control under the mouse (tests).
void ResetMouseInput();

} // namespace platform

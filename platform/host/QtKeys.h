#pragma once
// Qt's key codes to virtual keys, and the characters a key press types.

#include "platform/sys/Cp1252.h"
#include "platform/win/Messages.h"

#include <Qt>

class QKeyEvent;

namespace platform {

// The virtual key of a Qt key (0 when it has none). Keys of the numeric
// keypad become the VK_NUMPAD codes when keypad is true.
WORD QtKeyToVirtualKey(int qtKey, bool keypad);

// The CP1252 bytes a key event types (WM_CHAR codes): the event's text, or
// for keys whose text Qt leaves empty the control codes Windows
// platform types (Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl+letter
// 1..26). Characters CP1252 lacks are left out.
AnsiString KeyEventChars(const QKeyEvent& event);

} // namespace platform

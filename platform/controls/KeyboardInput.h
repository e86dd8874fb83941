#pragma once
// Keyboard input of a top-level window turned into messages, in the order
// of the Windows message loop: the window with the focus (or the
// top-level window when none has it) first gets the key as CN_KEYDOWN,
// where dialog keys (Tab, arrows, Enter, Escape) may be taken by the form;
// only a key not taken there arrives as WM_KEYDOWN and types its
// characters (CN_CHAR, then WM_CHAR). Alt combinations and F10 travel as
// the WM_SYS* messages.

#include "platform/controls/Control.h"

#include <functional>

namespace platform {

// Chars: the CP1252 bytes the key types (see KeyEventChars).
void KeyPressed(TWinControl* Root, WORD Key, TShiftState Shift, const AnsiString& Chars, bool AutoRepeat = false);
void KeyReleased(TWinControl* Root, WORD Key, TShiftState Shift);
// Types one character without a key (input methods, tests).
void CharTyped(TWinControl* Root, char Char, TShiftState Shift = {});

// The window that receives keys: the focused one in Root, else Root.
TWinControl* KeyTarget(TWinControl* Root);

// Told of every key pressed, before it reaches any control or shortcut
// (the application object tells its window's hooks).
void SetKeyDownHook(std::function<void(TWinControl* Target, WORD Key, TShiftState Shift)> hook);

// Looked at before a key reaches any control (menu shortcuts); true when
// it took the key.
void SetShortCutHook(std::function<bool(TWinControl* Target, WORD Key, TShiftState Shift)> hook);

} // namespace platform

/*
 * Simulates key events against a root window. Each entry point first sets the modifier and key
 * states, then picks the target with KeyTarget and sends messages through sendKey, CN_ form first.
 * KeyPressed runs the key-down hook and picks the target again. It then lets the shortcut hook
 * take the key, and types Chars only if the CN_ key-down went unanswered. Both hooks live in
 * function-local statics that SetKeyDownHook and SetShortCutHook replace.
 */
#include "platform/controls/KeyboardInput.h"

#include "platform/controls/WinControl.h"

namespace platform {
namespace {

std::function<bool(TWinControl*, WORD, TShiftState)>& shortCutHook()
{
    static std::function<bool(TWinControl*, WORD, TShiftState)> h;
    return h;
}

std::function<void(TWinControl*, WORD, TShiftState)>& keyDownHook()
{
    static std::function<void(TWinControl*, WORD, TShiftState)> h;
    return h;
}

void applyModifiers(TShiftState shift)
{
    // Each modifier is set both ways, so one held by an earlier call is released when Shift no
    // longer contains it.
    SetKeyState(VK_SHIFT, shift.Contains(ssShift));
    SetKeyState(VK_CONTROL, shift.Contains(ssCtrl));
    SetKeyState(VK_MENU, shift.Contains(ssAlt));
}

// Alt without Ctrl (Ctrl+Alt is AltGr, which types) and F10 are system keys.
bool isSystemKey(WORD key, TShiftState shift)
{
    return (shift.Contains(ssAlt) && !shift.Contains(ssCtrl)) || key == VK_F10;
}

LPARAM keyData(TShiftState shift, bool repeat, bool up)
{
    // The repeat count in the low word is 1; bit 30 marks a key already down, and bit 31 a
    // release.
    std::uint32_t d = 1;
    if (shift.Contains(ssAlt))
        d |= static_cast<std::uint32_t>(KF_ALTDOWN_MASK);
    if (repeat || up)
        d |= 0x40000000u;
    if (up)
        d |= 0x80000000u;
    // Through int32_t, the set high bit is sign-extended when LPARAM is wider than 32 bits.
    return static_cast<LPARAM>(static_cast<std::int32_t>(d));
}

// The loop's order: CN_ form first; the plain message only when not taken.
bool sendKey(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // A nonzero reply means the CN_ handler took the key, and the plain message is not sent.
    if (SendMessage(wnd, CN_BASE + msg, wp, lp) != 0)
        return false;
    SendMessage(wnd, msg, wp, lp);
    return true;
}

void typeChars(HWND wnd, const AnsiString& chars, TShiftState shift, bool sys, LPARAM lp)
{
    for (char c : chars) {
        // A character's handler may destroy the window; the remaining characters are then dropped.
        if (!IsWindow(wnd))
            return;
        sendKey(wnd, sys ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(c), lp);
    }
}

} // namespace

TWinControl* KeyTarget(TWinControl* Root)
{
    // The focused control counts only when it lies under Root. Otherwise keys go to Root, or
    // nowhere if Root has no handle.
    TWinControl* target = FindControl(GetFocus());
    if (target && target->RootParent() == Root)
        return target;
    return Root && Root->HandleAllocated() ? Root : nullptr;
}

void KeyPressed(TWinControl* Root, WORD Key, TShiftState Shift, const AnsiString& Chars, bool AutoRepeat)
{
    applyModifiers(Shift);
    // The key is marked down before any message, so handlers reading key state see it pressed.
    SetKeyState(Key, true);
    TWinControl* target = KeyTarget(Root);
    if (!target)
        return;
    if (keyDownHook()) {
        keyDownHook()(target, Key, Shift);
        // What the hook ran may have moved the focus or freed the control.
        target = KeyTarget(Root);
        if (!target)
            return;
    }
    // A shortcut taken here sends no message at all.
    if (shortCutHook() && shortCutHook()(target, Key, Shift))
        return;
    const bool sys = isSystemKey(Key, Shift);
    const LPARAM lp = keyData(Shift, AutoRepeat, false);
    const HWND wnd = target->Handle();
    // A key taken as a dialog key types nothing.
    if (!sendKey(wnd, sys ? WM_SYSKEYDOWN : WM_KEYDOWN, Key, lp))
        return;
    typeChars(wnd, Chars, Shift, sys, lp);
}

void KeyReleased(TWinControl* Root, WORD Key, TShiftState Shift)
{
    applyModifiers(Shift);
    SetKeyState(Key, false);
    TWinControl* target = KeyTarget(Root);
    if (!target)
        return;
    // Releasing Alt itself without Ctrl is a system key, whatever Shift says about ssAlt.
    const bool sys = isSystemKey(Key, Shift) || (Key == VK_MENU && !Shift.Contains(ssCtrl));
    sendKey(target->Handle(), sys ? WM_SYSKEYUP : WM_KEYUP, Key, keyData(Shift, false, true));
}

void CharTyped(TWinControl* Root, char Char, TShiftState Shift)
{
    applyModifiers(Shift);
    TWinControl* target = KeyTarget(Root);
    if (!target)
        return;
    // No key-down precedes it, and sys is false, so the character goes as CN_CHAR, then as WM_CHAR
    // if that was not taken.
    typeChars(target->Handle(), AnsiString(1, Char), Shift, false, keyData(Shift, false, false));
}

void SetKeyDownHook(std::function<void(TWinControl*, WORD, TShiftState)> hook)
{
    keyDownHook() = std::move(hook);
}

void SetShortCutHook(std::function<bool(TWinControl*, WORD, TShiftState)> hook)
{
    shortCutHook() = std::move(hook);
}

} // namespace platform

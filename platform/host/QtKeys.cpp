/*
 * Maps Qt key codes to Windows virtual keys and turns key events into the CP1252 bytes a character
 * message would carry. Letters, digits and function keys map by offset, as both code sets number
 * them in a row; the rest go through a fixed table, and keypad keys are tried first when the
 * caller says the key is on the keypad. Characters come from the event's text, with control codes
 * supplied where Qt gives none.
 */
#include "platform/host/QtKeys.h"

#include "platform/win/VirtualKeys.h"

#include <QKeyEvent>

#include <unordered_map>

namespace platform {
namespace {

const std::unordered_map<int, WORD>& keyTable()
{
    // A virtual key names a physical key, not a character, so the two characters of one key share
    // it: Semicolon and Colon both give VK_OEM_1.
    static const std::unordered_map<int, WORD> table = {
        {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_Tab, VK_TAB},
        {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Clear, VK_CLEAR},
        {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL},
        {Qt::Key_Alt, VK_MENU},
        {Qt::Key_AltGr, VK_MENU},
        {Qt::Key_Pause, VK_PAUSE},
        {Qt::Key_CapsLock, VK_CAPITAL},
        {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Space, VK_SPACE},
        {Qt::Key_PageUp, VK_PRIOR},
        {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_End, VK_END},
        {Qt::Key_Home, VK_HOME},
        {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Select, VK_SELECT},
        {Qt::Key_Print, VK_SNAPSHOT},
        {Qt::Key_Execute, VK_EXECUTE},
        {Qt::Key_Insert, VK_INSERT},
        {Qt::Key_Delete, VK_DELETE},
        {Qt::Key_Help, VK_HELP},
        {Qt::Key_Meta, VK_LWIN},
        {Qt::Key_Super_L, VK_LWIN},
        {Qt::Key_Super_R, VK_RWIN},
        {Qt::Key_Menu, VK_APPS},
        {Qt::Key_NumLock, VK_NUMLOCK},
        {Qt::Key_ScrollLock, VK_SCROLL},
        {Qt::Key_Semicolon, VK_OEM_1},
        {Qt::Key_Colon, VK_OEM_1},
        {Qt::Key_Equal, VK_OEM_PLUS},
        {Qt::Key_Plus, VK_OEM_PLUS},
        {Qt::Key_Comma, VK_OEM_COMMA},
        {Qt::Key_Less, VK_OEM_COMMA},
        {Qt::Key_Minus, VK_OEM_MINUS},
        {Qt::Key_Underscore, VK_OEM_MINUS},
        {Qt::Key_Period, VK_OEM_PERIOD},
        {Qt::Key_Greater, VK_OEM_PERIOD},
        {Qt::Key_Slash, VK_OEM_2},
        {Qt::Key_Question, VK_OEM_2},
        {Qt::Key_QuoteLeft, VK_OEM_3},
        {Qt::Key_AsciiTilde, VK_OEM_3},
        {Qt::Key_BracketLeft, VK_OEM_4},
        {Qt::Key_BraceLeft, VK_OEM_4},
        {Qt::Key_Backslash, VK_OEM_5},
        {Qt::Key_Bar, VK_OEM_5},
        {Qt::Key_BracketRight, VK_OEM_6},
        {Qt::Key_BraceRight, VK_OEM_6},
        {Qt::Key_Apostrophe, VK_OEM_7},
        {Qt::Key_QuoteDbl, VK_OEM_7},
    };
    return table;
}

// Keypad keys by the character they carry.
WORD keypadKey(int qtKey)
{
    // Keypad digits by offset: Qt::Key_7 gives VK_NUMPAD0 + 7.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<WORD>(VK_NUMPAD0 + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period:
    // Comma maps to VK_DECIMAL as well, so a keypad separator that types a comma is still the
    // decimal key.
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    // 0 lets the caller fall back to the ordinary mapping.
    default: return 0;
    }
}

} // namespace

WORD QtKeyToVirtualKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (WORD k = keypadKey(qtKey))
            return k;
    }
    // Letter codes match uppercase ASCII on both sides: Qt::Key_C gives 'C'.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<WORD>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<WORD>('0' + (qtKey - Qt::Key_0));
    // Qt::Key_F5 gives VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<WORD>(VK_F1 + (qtKey - Qt::Key_F1));
    auto it = keyTable().find(qtKey);
    // 0 for keys that have no virtual key.
    return it == keyTable().end() ? 0 : it->second;
}

AnsiString KeyEventChars(const QKeyEvent& event)
{
    AnsiString out;
    // Delete types nothing on Windows (X11 reports DEL).
    if (event.key() == Qt::Key_Delete)
        return out;
    const QString text = event.text();
    // Works per code point, so characters outside the 16-bit range come in whole; those without a
    // CP1252 byte are dropped.
    for (char32_t cp : text.toUcs4()) {
        unsigned char b = 0;
        if (UnicodeToAnsi(cp, b))
            out += static_cast<char>(b);
    }
    if (!out.empty())
        return out;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1B";
    default: break;
    }
    // Ctrl+letter with Alt not held gives the control code: Ctrl+C gives 1 + 2 = 3.
    if ((event.modifiers() & Qt::ControlModifier) && !(event.modifiers() & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return AnsiString(1, static_cast<char>(1 + (key - Qt::Key_A)));
    // Empty: the key types nothing.
    return out;
}

} // namespace platform

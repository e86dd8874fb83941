// Qt key events to virtual keys and typed CP1252 characters.
#include "platform/host/QtKeys.h"
#include "platform/win/VirtualKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace platform;

// Each row pairs a Qt key code and the keypad flag with the expected virtual key; 0 marks a key
// with none, as the Eacute row shows.
TEST(QtKeys, KeysMapToVirtualKeys)
{
    struct Case {
        int key;
        bool keypad;
        WORD vk;
    };
    // The keypad flag changes the result for the same key: Key_5 gives '5' off the keypad and
    // VK_NUMPAD0 + 5 on it, while Return and keypad Enter both give VK_RETURN.
    const Case cases[] = {
        {Qt::Key_A, false, 'A'},
        {Qt::Key_Z, false, 'Z'},
        {Qt::Key_5, false, '5'},
        {Qt::Key_5, true, VK_NUMPAD0 + 5},
        {Qt::Key_Plus, true, VK_ADD},
        {Qt::Key_Comma, true, VK_DECIMAL},
        {Qt::Key_F10, false, VK_F10},
        {Qt::Key_Return, false, VK_RETURN},
        {Qt::Key_Enter, true, VK_RETURN},
        {Qt::Key_Backtab, false, VK_TAB},
        {Qt::Key_Delete, false, VK_DELETE},
        {Qt::Key_PageDown, false, VK_NEXT},
        {Qt::Key_Alt, false, VK_MENU},
        {Qt::Key_Minus, false, VK_OEM_MINUS},
        {Qt::Key_Eacute, false, 0},
    };
    // The key code is streamed into the failure message so that a failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(QtKeyToVirtualKey(c.key, c.keypad), c.vk) << c.key;
}

// Expected results are CP1252 byte strings built from the event's text, key and modifiers.
TEST(QtKeys, TypedCharactersAreCp1252Bytes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        AnsiString chars;
    };
    // Rows with empty text depend on the key and modifiers alone: Ctrl+C yields byte 3 and Left
    // yields nothing; text outside CP1252 and the DEL text of the Delete key also yield an empty
    // string.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"), "\xE9"},
        {Qt::Key_E, Qt::NoModifier, QString::fromUtf8("€"), "\x80"},
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ą"), ""}, // not in CP1252
        {Qt::Key_Backspace, Qt::NoModifier, "", "\b"},
        {Qt::Key_Return, Qt::NoModifier, "", "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "", "\x1B"},
        {Qt::Key_C, Qt::ControlModifier, "", "\x03"},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)), ""},
        {Qt::Key_Left, Qt::NoModifier, "", ""},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(KeyEventChars(e), c.chars) << c.key;
    }
}

// Keys reach the focused control as OnKeyDown, OnKeyPress (CP1252 bytes)
// and OnKeyUp; a key set to 0 stops there; Alt combinations are system
// keys.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include <gtest/gtest.h>

using namespace testctl;
using KeyboardLog = std::vector<std::string>;

// Each Key call sends one press and release of a virtual key with its shift state and the bytes it
// produces, and the log records both the raw messages and the events.
TEST(Keyboard, KeyDownPressUpOnTheFocusedControl)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 100, 100);
    TBox* e = Make<TBox>(&root, &root, "e", 5, 5, 50, 20);
    e->SetTabStop(true);
    testkit::EventLog log;
    log.Watch(e);
    log.WatchMessages(e, {WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_SYSCHAR, WM_KEYUP, WM_SYSKEYUP});
    testkit::OffscreenWindow win(&root);
    e->SetFocus();
    log.Clear();

    // The key reported is the virtual key 'E', which is 69, and the character is the byte 0xC9,
    // which OnKeyPress logs as 201.
    win.Key('E', {ssShift}, "\xC9"); // É
    EXPECT_EQ(log.Entries(), (KeyboardLog{"e:WM_KEYDOWN", "e.OnKeyDown(69)", "e:WM_CHAR", "e.OnKeyPress(201)",
                                          "e:WM_KEYUP", "e.OnKeyUp(69)"}));

    TShiftState seen;
    e->OnKeyDown = [&](TObject*, WORD& k, TShiftState sh) {
        seen = sh;
        k = 0; // eaten: the default handling does not run, the character still comes
    };
    log.Clear();
    // With Ctrl held, 'A' produces character 1, and that still reaches OnKeyPress even though
    // OnKeyDown set the key to 0.
    win.Key('A', {ssCtrl}, "\x01");
    EXPECT_EQ(seen, (TShiftState{ssCtrl}));
    EXPECT_EQ(log.Only("e.OnKeyPress"), (KeyboardLog{"e.OnKeyPress(1)"}));

    log.Clear();
    win.Key('X', {ssAlt}, "x");
    EXPECT_EQ(seen, (TShiftState{ssAlt}));
    // With Alt held, the SYS messages are sent instead. The handler saw ssAlt, but the log holds
    // no OnKeyDown or OnKeyPress entry, only OnKeyUp.
    EXPECT_EQ(log.Entries(), (KeyboardLog{"e:WM_SYSKEYDOWN", "e:WM_SYSCHAR", "e:WM_SYSKEYUP", "e.OnKeyUp(88)"}));

    e->OnKeyPress = [](TObject*, char& ch) { ch = static_cast<char>(ch == 'a' ? 'b' : ch); };
    char last = 0;
    auto prev = e->WindowProc;
    // The new WindowProc calls the previous one first, so it reads WParam after OnKeyPress has
    // rewritten the character in the message.
    e->WindowProc = [&last, prev](TMessage& m) {
        prev(m);
        if (m.Msg == WM_CHAR)
            last = static_cast<char>(m.WParam);
    };
    win.Type("a");
    EXPECT_EQ(last, 'b') << "a handler may change the character it is given";
}

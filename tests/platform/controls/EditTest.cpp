// The one-line edit: OnChange on every change of the text (typed or set in
// code), the editing keys, the selection, MaxLength and the clipboard.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/Edit.h"
#include "platform/win/Clipboard.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// Each test gets a fresh root holding ed above other, with ed focused and watched by log, whose
// OnChange entry records the whole text.
struct EditFixture : ::testing::Test {
    TWinControl root{nullptr};
    TEdit* ed = nullptr;
    TEdit* other = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    testkit::EventLog log;

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 100);
        ed = Make<TEdit>(&root, &root, "ed", 10, 10, 150, 21);
        other = Make<TEdit>(&root, &root, "other", 10, 40, 150, 21);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        // Focused before watching, so its entry events never reach log.
        ed->SetFocus();
        log.Watch(ed);
        ed->OnChange = [this](TObject*) { log.Add("ed.OnChange(" + ed->Text() + ")"); };
    }
    // Runs before the members are destroyed, so the window goes while log and the edits still
    // exist; log, declared last, would otherwise be destroyed first.
    void TearDown() override { win.reset(); }
};

} // namespace

TEST_F(EditFixture, EventConventions)
{
    // Rows run in order on the same edit: "12" is set with the caret at the start, so typing '3'
    // gives "312".
    testkit::CheckEventConventions(
        log, {
                 {"Text set in code runs OnChange", [&] { ed->SetText("12"); }, {"ed.OnChange(12)"}},
                 {"the same Text runs nothing", [&] { ed->SetText("12"); }, {}},
                 {"typing runs OnChange after OnKeyPress",
                  [&] { win->Key('3', {}, "3"); },
                  {"ed.OnKeyDown(51)", "ed.OnKeyPress(51)", "ed.OnChange(312)", "ed.OnKeyUp(51)"}},
                 {"a key eaten by OnKeyPress changes nothing",
                  [&] {
                      // Zeroing the character discards it: the text stays "312" and no OnChange
                      // follows.
                      ed->OnKeyPress = [](TObject*, char& c) { c = 0; };
                      win->Type("x");
                      // Watched again so the later rows log OnKeyPress and OnChange as before.
                      log.Watch(ed);
                      ed->OnChange = [this](TObject*) { log.Add("ed.OnChange(" + ed->Text() + ")"); };
                  },
                  {}},
                 {"Backspace and Delete run OnChange",
                  [&] {
                      // End, then Backspace removes '2', giving "31"; Home, then Delete removes
                      // '3', giving "1". Keys without a character log only OnKeyDown and OnKeyUp.
                      win->Key(VK_END);
                      win->Key(VK_BACK, {}, "\b");
                      win->Key(VK_HOME);
                      win->Key(VK_DELETE);
                  },
                  {"ed.OnKeyDown(35)", "ed.OnKeyUp(35)", "ed.OnKeyDown(8)", "ed.OnKeyPress(8)", "ed.OnChange(31)",
                   "ed.OnKeyUp(8)", "ed.OnKeyDown(36)", "ed.OnKeyUp(36)", "ed.OnKeyDown(46)", "ed.OnChange(1)",
                   "ed.OnKeyUp(46)"}},
                 {"Backspace at the start runs no OnChange",
                  [&] { win->Key(VK_BACK, {}, "\b"); },
                  {"ed.OnKeyDown(8)", "ed.OnKeyPress(8)", "ed.OnKeyUp(8)"}},
                 {"a read-only edit ignores typing",
                  [&] {
                      // Only OnKeyPress(57) is expected: the key is offered, but the text stays
                      // "1".
                      ed->SetReadOnly(true);
                      win->Type("9");
                      ed->SetReadOnly(false);
                  },
                  {"ed.OnKeyPress(57)"}},
                 {"nothing while loading",
                  [&] {
                      ed->SetLoading(true);
                      ed->SetText("charg\xE9");
                      ed->SetLoading(false);
                  },
                  {}},
             });
}

TEST_F(EditFixture, MaxLengthLimitsTheUserNotTheCode)
{
    ed->SetMaxLength(4);
    win->Type("123456");
    EXPECT_EQ(ed->Text(), "1234");
    // MaxLength binds only keyboard input; SetText keeps all eight characters.
    ed->SetText("abcdefgh");
    EXPECT_EQ(ed->Text(), "abcdefgh") << "code may set a longer text";
    // Replacing a selection may use its room.
    ed->SetText("1234");
    // Selecting "23" in the full "1234" frees two places: 'x' gives "1x4", 'y' gives "1xy4", and
    // 'z' is refused.
    ed->SetSelStart(1);
    ed->SetSelLength(2);
    win->Type("xyz");
    EXPECT_EQ(ed->Text(), "1xy4");
    ClipboardSetText("ABCDEF\r\nsecond line");
    // Only two places are left after "12", so the paste keeps "AB".
    ed->SetText("12");
    win->Key(VK_END);
    ed->PasteFromClipboard();
    EXPECT_EQ(ed->Text(), "12AB") << "a paste is cut to MaxLength";
}

TEST_F(EditFixture, SelectionKeysAndClipboard)
{
    // "alarme zone 12" has 14 characters, so End puts the caret at 14.
    ed->SetText("alarme zone 12");
    EXPECT_EQ(ed->SelStart(), 0) << "Text set in code puts the caret at the start";
    win->Key(VK_END);
    EXPECT_EQ(ed->SelStart(), 14);
    win->Key(VK_LEFT, {ssShift});
    win->Key(VK_LEFT, {ssShift});
    EXPECT_EQ(ed->SelText(), "12");
    // Ctrl+Shift+Left extends the selection from 12 back to the word start at 7.
    win->Key(VK_LEFT, {ssCtrl, ssShift});
    EXPECT_EQ(ed->SelText(), "zone 12");
    win->Key('C', {ssCtrl}, "\x03");
    EXPECT_EQ(ClipboardGetText(), "zone 12");
    win->Type("Z");
    EXPECT_EQ(ed->Text(), "alarme Z");
    win->Key(VK_HOME);
    // Ctrl+Right from the start skips "alarme " to 7, where the copied "zone 12" goes in before
    // "Z".
    win->Key(VK_RIGHT, {ssCtrl});
    EXPECT_EQ(ed->SelStart(), 7);
    win->Key('V', {ssCtrl}, "\x16");
    EXPECT_EQ(ed->Text(), "alarme zone 12Z");
    EXPECT_TRUE(ed->Modified());

    // Tabbing in selects everything; a password edit copies nothing.
    other->SetText("secret");
    other->SetPasswordChar('*');
    win->Key(VK_TAB, {}, "\t");
    ASSERT_TRUE(other->Focused());
    EXPECT_EQ(other->SelText(), "secret");
    ClipboardSetText("before");
    other->CopyToClipboard();
    EXPECT_EQ(ClipboardGetText(), "before");
}

TEST_F(EditFixture, ClickPlacesTheCaretAndRenders)
{
    ed->SetText("0123456789");
    other->SetFocus();
    // x 140 lies past the ten characters, so the caret lands at 10.
    win->Click(ed, 140, 5);
    EXPECT_TRUE(ed->Focused());
    EXPECT_EQ(ed->SelLength(), 0) << "a click does not select all";
    EXPECT_EQ(ed->SelStart(), 10);
    win->Click(ed, 1, 5);
    EXPECT_EQ(ed->SelStart(), 0);
    EXPECT_EQ(ed->Height(), 21) << "sized to the form font";
    ed->SelectAll();
    QImage img = win->Render(true);
    testkit::SavePng(img, "edit.png");
    // Selected text is on the highlight colour.
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 2 + 2, 10 + 2 + 12), 0x0A246Au);
}

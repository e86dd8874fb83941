// The text side of the edit engine without a window: the Text writer's
// events, the editing primitive with overwrite, line breaks and MaxLength,
// undo and redo, the key commands, word moves, search and replace, and the
// clamping of positions given from outside.

#include "widgets/vwk/controls/VWKEditCore.h"
#include "platform/host/MessageBox.h"
#include "platform/win/Clipboard.h"
#include "testkit/gui/MessageBoxResponder.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// An edit engine with no window. Its four events append tags to Log in the order they fire.
// Positions are 1-based: 1 is before the first character and length plus 1 is after the last.
class TCoreEdit : public TVWKEditCore {
public:
    TCoreEdit()
    {
        OnCursorPosChanged = TNotifyEvent(this, &TCoreEdit::Caret);
        OnTextChangedAt = TVWKTextChangeEvent(this, &TCoreEdit::ChangedAt);
        OnChange = TNotifyEvent(this, &TCoreEdit::Changed);
        OnModified = TNotifyEvent(this, &TCoreEdit::ModifiedChanged);
    }
    std::string Log;
    // Returned by EditSender as the sender of the events.
    TObject sender;
    using TVWKEditCore::StoreOEMConvert;
    using TVWKEditCore::StoreReadOnly;

    // Sets the caret and the selection as a test needs them.
    void Select(int start, int length)
    {
        // Sets the caret, then the selection start and length; the selection runs right from
        // start, as Select(2, 2) on abc covers bc.
        SetCursorPos(start);
        SetSelStart(start);
        SetSelLength(length);
    }
    void Key(WORD key, TShiftState shift = {})
    {
        // The shift and control modes are set only around GetCommandKey and cleared after it, so a
        // later key starts with neither.
        VWKEditModeSet(emShift, shift.Contains(ssShift));
        VWKEditModeSet(emCtrl, shift.Contains(ssCtrl));
        GetCommandKey(key, shift);
        VWKEditModeSet(emShift, false);
        VWKEditModeSet(emCtrl, false);
    }
    void Type(const AnsiString& s)
    {
        for (char c : s)
            TypeChar(c);
    }

protected:
    TObject* EditSender() override { return &sender; }
    // Used when the whole text is set: the selection is dropped and the change is reported at
    // position 1, which the log shows as at1.
    void SetNewText() override
    {
        SetSelLength(0);
        ChangedText(1);
    }

private:
    void Caret(TObject*) { Log += "caret;"; }
    void ChangedAt(TObject*, int at) { Log += "at" + std::to_string(at) + ";"; }
    void Changed(TObject*) { Log += "change;"; }
    void ModifiedChanged(TObject*) { Log += "modified;"; }
};

// Insert mode is one shared setting, not one per edit. This sets it for a scope and turns insert
// mode back on when the scope ends, so later tests start in insert mode.
struct InsertMode {
    explicit InsertMode(bool on) { VWKEditModeSet(emInsert, on); }
    ~InsertMode() { VWKEditModeSet(emInsert, true); }
};

} // namespace

TEST(VWKEditCore, TextWriterFiresOnlyForADifferentText)
{
    TCoreEdit e;
    // A new text puts the caret at 1 and reports one change at 1, and it does not count as a
    // modification.
    e.pSetText("abc");
    EXPECT_EQ(e.Log, "caret;at1;change;");
    EXPECT_FALSE(e.Modified());
    e.Select(3, 1);
    e.Log.clear();
    // The same text fires no event and keeps the selection.
    e.pSetText("abc");
    EXPECT_EQ(e.Log, "");
    EXPECT_EQ(e.SelLength(), 1);
    e.pSetText("xyz");
    EXPECT_EQ(e.CursorPos(), 1);
    EXPECT_EQ(e.SelLength(), 0);
    EXPECT_FALSE(e.Modified());
    // MaxLength cuts a longer text to its first three characters, but read-only does not stop the
    // Text writer.
    e.SetMaxLength(3);
    e.pSetText("abcdef");
    EXPECT_EQ(e.GetText(), "abc");
    e.StoreReadOnly(true);
    e.pSetText("ro");
    EXPECT_EQ(e.GetText(), "ro");
}

TEST(VWKEditCore, TypingInsertsOverwritesAndKeepsLineBreaksWhole)
{
    struct Case {
        const char* name;
        const char* text;
        int caret, selLength;
        bool insert;
        const char* typed;
        const char* expected;
        int caretAfter;
    };
    // In a\r\nb position 2 is the CR, so overwriting there takes CR and LF as one character, and a
    // selection from 1 of length 2 ends on the CR and so takes the LF too.
    const Case cases[] = {
        {"append", "ab", 3, 0, true, "x", "abx", 4},
        {"insert in middle", "ab", 2, 0, true, "xy", "axyb", 4},
        {"selection replaced", "abcd", 2, 2, true, "x", "axd", 3},
        {"overwrite", "abc", 2, 0, false, "x", "axc", 3},
        {"overwrite at end appends", "ab", 3, 0, false, "x", "abx", 4},
        {"overwrite takes CR LF whole", "a\r\nb", 2, 0, false, "x", "axb", 3},
        {"selection ending in CR takes LF", "a\r\nb", 1, 2, true, "x", "xb", 2},
        {"control characters stop", "ab", 3, 0, true, "\t\b", "ab", 3},
    };
    for (const Case& c : cases) {
        // Each case gets its own edit, and the insert mode lasts for that case only.
        InsertMode mode(c.insert);
        TCoreEdit e;
        e.pSetText(c.text);
        e.Select(c.caret, c.selLength);
        e.Type(c.typed);
        EXPECT_EQ(e.GetText(), c.expected) << c.name;
        EXPECT_EQ(e.CursorPos(), c.caretAfter) << c.name;
        EXPECT_EQ(e.SelLength(), 0) << c.name;
    }
}

TEST(VWKEditCore, EditEventsAndMaxLength)
{
    TCoreEdit e;
    e.pSetText("abc");
    e.SetMaxLength(3);
    e.Select(4, 0);
    e.Log.clear();
    // With MaxLength 3 and three characters already there, the d is dropped, yet Modified is set
    // and the events fire as modified, change at 4, change, caret.
    e.Type("d");
    // Nothing fits, yet the edit counts as made.
    EXPECT_EQ(e.GetText(), "abc");
    EXPECT_TRUE(e.Modified());
    EXPECT_EQ(e.Log, "modified;at4;change;caret;");
    // A refused insertion still removes the selection it replaces.
    e.Select(1, 1);
    // Replacing the selected a with xy would give four characters, more than 3, so only the
    // removal of a happens; Undo restores it.
    e.SetSelText("xy");
    EXPECT_EQ(e.GetText(), "bc");
    e.Undo();
    EXPECT_EQ(e.GetText(), "abc");
}

TEST(VWKEditCore, UndoAndRedoReplayExactlyWhatWasDone)
{
    TCoreEdit e;
    e.pSetText("ab");
    e.Select(3, 0);
    EXPECT_TRUE(e.CanUndo()); // a new edit offers Undo ...
    e.Undo();                 // ... which changes nothing
    EXPECT_EQ(e.GetText(), "ab");

    // After x is typed at 3 and undone, the caret is back at 3, the undo stack is empty and the
    // step waits for Redo.
    e.Type("x");
    e.Undo();
    EXPECT_EQ(e.GetText(), "ab");
    EXPECT_EQ(e.CursorPos(), 3);
    EXPECT_FALSE(e.CanUndo());
    EXPECT_TRUE(e.CanRedo());
    e.Redo();
    EXPECT_EQ(e.GetText(), "abx");
    EXPECT_FALSE(e.CanRedo());
    EXPECT_TRUE(e.CanUndo());

    {
        // Overwrite widened the step: undo gives the overwritten characters
        // back, also when undone in overwrite mode.
        InsertMode over(false);
        // Overwriting at the CR replaces two characters with one; Undo gives both back even though
        // overwrite is still on, and Redo removes them again.
        e.pSetText("a\r\nb");
        e.ClearUndo();
        e.Select(2, 0);
        e.Type("x");
        EXPECT_EQ(e.GetText(), "axb");
        e.Undo();
        EXPECT_EQ(e.GetText(), "a\r\nb");
        e.Redo();
        EXPECT_EQ(e.GetText(), "axb");
    }

    // A new edit empties the redo stack; a read-only edit keeps its steps.
    e.Undo();
    e.Type("z");
    EXPECT_FALSE(e.CanRedo());
    // Read-only blocks Undo without dropping the step, so Undo works once read-only is off.
    e.StoreReadOnly(true);
    const AnsiString before = e.GetText();
    e.Undo();
    EXPECT_EQ(e.GetText(), before);
    e.StoreReadOnly(false);
    e.Undo();
    EXPECT_NE(e.GetText(), before);
}

TEST(VWKEditCore, KeyCommands)
{
    // The clipboard starts empty, so what it holds later comes from the copies below.
    ClipboardSetText("");
    TCoreEdit e;
    // In ab\r\ncd ef, a is at 1, the CR at 3, the LF at 4 and c at 5; the new text puts the caret
    // at 1.
    e.pSetText("ab\r\ncd ef");
    e.Key(VK_BACK); // at 1 without a selection: nothing
    EXPECT_EQ(e.GetText(), "ab\r\ncd ef");
    e.Key(VK_RIGHT);
    e.Key(VK_RIGHT);
    e.Key(VK_RIGHT); // over CR LF in one step
    EXPECT_EQ(e.CursorPos(), 5);
    e.Key(VK_LEFT);
    EXPECT_EQ(e.CursorPos(), 3);
    e.Key(VK_RIGHT);
    e.Key(VK_BACK); // removes the pair
    EXPECT_EQ(e.GetText(), "abcd ef");
    EXPECT_EQ(e.CursorPos(), 3);
    // Control+Right from 3 stops at 5, the end of abcd before the space.
    e.Key(VK_RIGHT, {ssCtrl});
    EXPECT_EQ(e.CursorPos(), 5);
    e.Key(VK_LEFT, {ssShift});
    e.Key(VK_LEFT, {ssShift});
    EXPECT_EQ(e.GetSelText(), "cd");
    // Control+C copies the selection cd; End then clears the selection, and Control+V pastes at
    // the end.
    e.Key('C', {ssCtrl});
    EXPECT_EQ(ClipboardGetText(), "cd");
    e.Key(VK_END);
    EXPECT_EQ(e.SelLength(), 0);
    e.Key('V', {ssCtrl});
    EXPECT_EQ(e.GetText(), "abcd efcd");
    e.Key(VK_HOME);
    e.Key(VK_DELETE);
    EXPECT_EQ(e.GetText(), "bcd efcd");
    e.Key(VK_END);
    e.Modified();
    e.Log.clear();
    e.Key(VK_DELETE); // nothing after the caret
    EXPECT_EQ(e.Log, "");
    WORD a = 'A';
    // GetCommandKey takes the key by reference and sets it to 0 once it handles Control+A, which
    // selects the whole text.
    e.GetCommandKey(a, {ssCtrl});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(e.GetSelText(), "bcd efcd");
    // Control+X cuts all of the text onto the clipboard.
    e.Key('X', {ssCtrl});
    EXPECT_EQ(e.GetText(), "");
    EXPECT_EQ(ClipboardGetText(), "bcd efcd");
    EXPECT_TRUE(VWKEditModeHas(emInsert));
    // Insert toggles the shared insert mode; the second press turns it back on for later tests.
    e.Key(VK_INSERT);
    EXPECT_FALSE(VWKEditModeHas(emInsert));
    e.Key(VK_INSERT);
    EXPECT_TRUE(VWKEditModeHas(emInsert));
    e.StoreReadOnly(true);
    // Shift+Insert pastes, but read-only keeps the text empty although the clipboard holds text.
    e.Key(VK_INSERT, {ssShift});
    EXPECT_EQ(e.GetText(), "");
}

TEST(VWKEditCore, WordsAndParagraphs)
{
    TCoreEdit e;
    // In one two  three, two runs from 5 to 7 and the two spaces sit at 8 and 9.
    e.pSetText("one two  three");
    e.SetCursorPos(6);
    EXPECT_EQ(e.GetCurrentWord(), "two");
    e.SelectCurrentWord();
    EXPECT_EQ(e.GetSelText(), "two");
    e.SetCursorPos(6);
    // From 6, the left word is the t before the caret and the right word is the wo after it.
    e.SelectLeftWord();
    EXPECT_EQ(e.GetSelText(), "t");
    e.SelectRightWord();
    EXPECT_EQ(e.GetSelText(), "wo");
    e.SetCursorPos(8); // on the delimiter
    e.SelectLeftWord();
    EXPECT_EQ(e.SelLength(), 3);
    // Between the two spaces no word touches the caret, so nothing is selected.
    e.SetCursorPos(9);
    e.SelectLeftWord();
    EXPECT_EQ(e.SelLength(), 0);
    EXPECT_EQ(e.CountWords(), 3); // the last word counts too
    e.SetCursorPos(1);
    // Word moves go from 1 to 4, just after one, then to 8, just after two, and back to 5, the
    // start of two.
    e.GotoNextWord();
    EXPECT_EQ(e.CursorPos(), 4);
    e.GotoNextWord();
    EXPECT_EQ(e.CursorPos(), 8);
    e.GotoPrevWord();
    EXPECT_EQ(e.CursorPos(), 5);
    // In ab\r\ncd the paragraph start seen from 6 is 5, after the LF, and the paragraph end seen
    // from 1 is 3, before the CR.
    e.pSetText("ab\r\ncd");
    e.SetCursorPos(6);
    e.GotoParaStart();
    EXPECT_EQ(e.CursorPos(), 5);
    e.SetCursorPos(1);
    e.GotoParaEnd();
    EXPECT_EQ(e.CursorPos(), 3);
}

TEST(VWKEditCore, SearchBothWaysWithTheWrapPrompts)
{
    // The responder answers message boxes from a queue of answers and records each box asked.
    testkit::MessageBoxResponder boxes;
    TCoreEdit e;
    // The arguments are the text, the starting point, case sensitivity, whole words and direction;
    // an empty edit finds nothing and asks nothing.
    EXPECT_FALSE(e.Search("a", stTop, true, false, sdDown)); // empty edit
    e.pSetText("ab");
    // A match found downward is selected with the caret after it, at 3; a match found upward
    // leaves the caret at its start, 1.
    EXPECT_TRUE(e.Search("b", stTop, true, false, sdDown));
    EXPECT_EQ(e.SelStart(), 2);
    EXPECT_EQ(e.SelLength(), 1);
    EXPECT_EQ(e.CursorPos(), 3);
    EXPECT_TRUE(e.Search("A", stBottom, false, false, sdUp));
    EXPECT_EQ(e.SelStart(), 1);
    EXPECT_EQ(e.CursorPos(), 1);
    // An empty search text fails without a prompt.
    EXPECT_FALSE(e.Search("", stTop, true, false, sdDown));
    EXPECT_TRUE(boxes.Asked().empty());

    boxes.Answer(IDNO);
    // A case-sensitive A is not in ab, so reaching the bottom asks whether to restart from the
    // top, and No ends the search with false.
    EXPECT_FALSE(e.Search("A", stTop, true, false, sdDown));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Caption, "Search");
    EXPECT_EQ(boxes.Last().Text, "At bottom ... restart from top?");

    e.pSetText("cat at bat");
    // From the end of cat at bat, the downward search wraps after a Yes and finds at, the only
    // whole word match, at 5.
    e.SetCursorPos(11);
    boxes.Answer(IDYES);
    EXPECT_TRUE(e.Search("at", stCursor, true, true, sdDown)); // whole word after the restart
    EXPECT_EQ(e.SelStart(), 5);
    EXPECT_EQ(boxes.Last().Text, "At bottom ... restart from top?");
    EXPECT_TRUE(e.Search("at", stCursor, true, true, sdUp)); // "cat" and "bat" are not whole words
    EXPECT_EQ(e.SelStart(), 5);
    EXPECT_EQ(e.CursorPos(), 4);
    // The one queued answer was used by the wrap prompt.
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
}

TEST(VWKEditCore, ReplaceAllEndsAlsoWhenTheReplacementHoldsTheText)
{
    testkit::MessageBoxResponder boxes;
    TCoreEdit e;
    e.pSetText("a-a");
    // Going up from the bottom and replacing all without prompts turns each a into aa; the added a
    // is not matched again, and at the top the search asks to restart from the bottom, where No
    // ends it.
    boxes.Answer(IDNO);
    EXPECT_TRUE(e.SearchAndReplace("a", "aa", stBottom, true, false, sdUp, false, true));
    EXPECT_EQ(e.GetText(), "aa-aa");
    EXPECT_EQ(boxes.Last().Text, "At top ... restart from bottom?");

    e.pSetText("x x x");
    boxes.Clear();
    // Four questions are asked: the first Replace? offers an All button, the later ones do not,
    // and the fourth is the wrap prompt; only the middle x is replaced.
    boxes.Answer(idVWKAll).Answer(IDYES).Answer(IDNO).Answer(IDNO);
    EXPECT_TRUE(e.SearchAndReplace("x", "y", stTop, true, false, sdDown, true, false));
    EXPECT_EQ(e.GetText(), "x y x");
    ASSERT_EQ(boxes.Asked().size(), 4u);
    EXPECT_EQ(boxes.Asked()[0].Text, "Replace?");
    EXPECT_TRUE(boxes.Asked()[0].HasButton(idVWKAll));
    EXPECT_FALSE(boxes.Asked()[1].HasButton(idVWKAll));
    EXPECT_EQ(boxes.Asked()[3].Text, "At bottom ... restart from top?");

    // Without All, the first match ends it; Cancel answers false.
    e.pSetText("x x");
    // Cancel at the first prompt stops with false and changes nothing.
    boxes.Answer(IDCANCEL);
    EXPECT_FALSE(e.SearchAndReplace("x", "y", stTop, true, false, sdDown, true, false));
    EXPECT_EQ(e.GetText(), "x x");
}

TEST(VWKEditCore, PositionsFromOutsideAreClampedToTheText)
{
    TCoreEdit e;
    e.pSetText("abc");
    // Positions are clamped: in abc, 100 becomes 4, after the last character, and from there no
    // character is left to select.
    e.SetSelStart(100);
    EXPECT_EQ(e.SelStart(), 4);
    e.SetSelLength(50);
    EXPECT_EQ(e.SelLength(), 0);
    // Insert past the end appends, and Replace from -3 over 100 characters covers the whole text.
    e.Insert(50, "x");
    EXPECT_EQ(e.GetText(), "abcx");
    e.Replace(-3, 100, "z");
    EXPECT_EQ(e.GetText(), "z");
    e.pSetText("abc");
    EXPECT_EQ(e.Cut(0, 99), "abc");
    EXPECT_EQ(e.GetText(), "");
    e.pSetText("abc");
    // Copy clamps the start to 1 and cuts the length at the end of the text; a start past the end
    // gives an empty string.
    EXPECT_EQ(e.Copy(-5, 3), "abc");
    EXPECT_EQ(e.Copy(2, 99), "bc");
    EXPECT_EQ(e.Copy(9, 1), "");
    e.Select(2, 2);
    // The buffer is filled with # so the test sees what is written: one character of the selected
    // bc and a terminating zero, with 1 returned.
    char buf[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(e.GetSelTextBuf(buf, 1), 1);
    EXPECT_EQ(std::string(buf, 2), std::string("b\0", 2));
    // A negative caret position goes to 1.
    e.SetCursorPos(-4);
    EXPECT_EQ(e.CursorPos(), 1);
}

TEST(VWKEditCore, CaseReadOnlyAndOemConversion)
{
    TCoreEdit e;
    // Upper-case mode converts each typed letter, including the byte above 127.
    e.SetCharCase(ecUpperCase);
    e.Type("a\xE9");
    EXPECT_EQ(e.GetText(), "A\xC9");
    e.SetCharCase(ecNormal);
    e.StoreOEMConvert(true);
    e.Type("\x80\xE7"); // the euro sign is not in the OEM page, c cedilla is
    EXPECT_EQ(e.GetText(), "A\xC9?\xE7");
    // Read-only refuses both typing and Backspace.
    e.StoreReadOnly(true);
    e.Type("z");
    e.Key(VK_BACK);
    EXPECT_EQ(e.GetText(), "A\xC9?\xE7");
}

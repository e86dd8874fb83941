// The plain edit on the engine: what the forms stream, the Text writer's
// events, typing, keys, the mouse and the edit menu through the offscreen
// window, the clipboard, the edit-control messages, password characters,
// alignment, scrolling, the hit test and the automatic height.

#include "widgets/vwk/controls/VWKEdit.h"
#include "platform/controls/ControlProperties.h"
#include "platform/forms/Application.h"
#include "platform/rtti/Published.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Caret.h"
#include "platform/win/Clipboard.h"
#include "platform/win/MessageIds.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// A host form whose published Edit field and EditChange handler let a streamed description bind
// its child edit and that edit's OnChange by name; it counts the changes it is told of.
class TEditWindow : public TWinControl {
    V_CLASS(TEditWindow, TWinControl)
public:
    explicit TEditWindow(TComponent* owner) : TWinControl(owner)
    {
        SetColor(clBtnFace);
        SetBounds(0, 0, 240, 120);
    }
    ~TEditWindow() override { BeforeDestruction(); }
    // Publishes the inherited geometry and colour plus the handler and the field, so
    // ReadComponentText can resolve "OnChange = EditChange" and "object Edit" against this class.
    static void DefinePublished(TPublisher<TEditWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        p.Handler("EditChange", &TEditWindow::EditChange).Field("Edit", &TEditWindow::Edit);
    }
    void EditChange(TObject*) { ++Changes; }
    TVWKEdit* Edit = nullptr;
    int Changes = 0;
};

// A window with one edit, shown and focused.
struct EditFixture : ::testing::Test {
    // The root has no owner and owns the edit, so the edit is freed with it; the offscreen window
    // is built after the edit is parented, and focus is set last, once there is a window to hold
    // it.
    EditFixture() : root(nullptr)
    {
        RegisterClasses<TEditWindow, TVWKEdit>();
        edit = new TVWKEdit(&root);
        edit->SetParent(&root);
        edit->SetBounds(10, 10, 120, 21);
        edit->OnChange = TNotifyEvent(this, &EditFixture::Changed);
        window = std::make_unique<testkit::OffscreenWindow>(&root);
        edit->SetFocus();
    }
    void Changed(TObject*) { ++changes; }
    // The x of the middle of character i (1-based) of the display text.
    int CharMiddle(int i)
    {
        TCanvas* c = edit->Canvas();
        c->SetFont(edit->Font());
        const AnsiString& t = edit->DisplayText();
        // The text's left edge is its aligned origin for the full width, moved left by the current
        // scroll; e.g. an origin of 2 and a 6-pixel first character give CharMiddle(1) = 2 + 0 + 3
        // = 5.
        const int left = edit->TextOrigin(c->TextWidth(t)) - edit->GetScrollOffset();
        return left + c->TextWidth(t.substr(0, std::size_t(i - 1))) + c->TextWidth(t.substr(std::size_t(i - 1), 1)) / 2;
    }
    TEditWindow root;
    TVWKEdit* edit;
    // Declared after root, so it is destroyed before the controls it shows.
    std::unique_ptr<testkit::OffscreenWindow> window;
    int changes = 0;
};

} // namespace

TEST(VWKEditStreaming, TheEibFieldsReadAndWriteTheirText)
{
    // Registration lets the reader create both classes from the names in the text.
    RegisterClasses<TEditWindow, TVWKEdit>();
    const AnsiString field = "object Window: TEditWindow\n"
                             "  Left = 0\n"
                             "  Top = 0\n"
                             "  Width = 240\n"
                             "  Height = 120\n"
                             "  Color = clBtnFace\n"
                             "  object Edit: TVWKEdit\n"
                             "    Left = 8\n"
                             "    Top = 8\n"
                             "    Width = 121\n"
                             "    Height = 21\n"
                             "    Bevel.Mode = bmWindows\n"
                             "    Caret.BlinkRate = 530\n"
                             "    Enabled = False\n"
                             "    TabOrder = 0\n"
                             "    OnChange = EditChange\n"
                             "    CustomButtons = <>\n"
                             "    MaxLength = 14\n"
                             "    PasswordChar = #0\n"
                             "  end\n"
                             "end\n";
    TEditWindow w(nullptr);
    ReadComponentText(field, &w);
    ASSERT_NE(w.Edit, nullptr);
    EXPECT_EQ(w.Edit->MaxLength(), 14);
    EXPECT_FALSE(w.Edit->Enabled());
    EXPECT_EQ(w.Edit->Caret()->BlinkRate(), 530);
    EXPECT_EQ(w.Changes, 0); // nothing is reported while loading
    // A text set after loading does report, once.
    w.Edit->pSetText("1/2/3");
    EXPECT_EQ(w.Changes, 1);
    // Clearing the text again keeps the written description free of a text line, as the source
    // text has none.
    w.Edit->pSetText("");
    // The form streams write an empty collection as nothing.
    AnsiString written = field;
    // 23 is the length of the erased line: four spaces, "CustomButtons = <>" (18 characters) and
    // the newline.
    written.erase(written.find("    CustomButtons = <>\n"), 23);
    EXPECT_EQ(WriteComponentText(&w), written);
}

TEST_F(EditFixture, TextWriterEventsAndMaxLength)
{
    int caretMoves = 0, at = 0;
    edit->OnCursorPosChanged = [&](TObject*) { ++caretMoves; };
    edit->OnTextChangedAt = [&](TObject*, int a) { at = a; };
    // Setting the whole text reports one change, one caret move and position 1 as the place of the
    // change.
    edit->pSetText("abc");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(caretMoves, 1);
    EXPECT_EQ(at, 1);
    // The same text again reports nothing, and a text set by code leaves Modified false.
    edit->pSetText("abc");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit->Modified());
    edit->SetMaxLength(3);
    // MaxLength keeps only the first three characters.
    edit->pSetText("abcdef");
    EXPECT_EQ(edit->GetText(), "abc");
    // Changing the password character redraws and reports a change.
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->DisplayText(), "***");
    EXPECT_EQ(changes, 3);
}

TEST_F(EditFixture, TypingAndKeysGoThroughTheWindow)
{
    // Each typed character is one change, so 11 characters give 11 changes and leave the 1-based
    // caret at 12, after the last one.
    window->Type("hello world");
    EXPECT_EQ(edit->GetText(), "hello world");
    EXPECT_EQ(edit->CursorPos(), 12);
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(changes, 11);
    // Ctrl+Shift+Left selects the word before the caret.
    window->Key(VK_LEFT, {ssShift, ssCtrl});
    EXPECT_EQ(edit->GetSelText(), "world");
    window->Key('C', {ssCtrl});
    EXPECT_EQ(ClipboardGetText(), "world");
    // Home drops the selection; the paste goes in at the start, putting the caret at 6, and
    // Backspace takes the "d" before it, leaving the caret at 5.
    window->Key(VK_HOME);
    EXPECT_EQ(edit->SelLength(), 0);
    window->Key('V', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "worldhello world");
    window->Key(VK_BACK);
    EXPECT_EQ(edit->GetText(), "worlhello world");
    window->Key(VK_UP); // Up is Left
    EXPECT_EQ(edit->CursorPos(), 4);
    // Down moves right again, from 4 back to 5.
    window->Key(VK_DOWN);
    EXPECT_EQ(edit->CursorPos(), 5);
    // "worlhello world" has 15 characters, all selected, so the typed "x" replaces them and Undo
    // brings them back.
    window->Key('A', {ssCtrl});
    EXPECT_EQ(edit->SelLength(), 15);
    window->Type("x");
    EXPECT_EQ(edit->GetText(), "x");
    edit->Undo();
    EXPECT_EQ(edit->GetText(), "worlhello world");
    // Shift is dropped with the key: a plain move no longer selects.
    window->Key(VK_RIGHT);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_FALSE(VWKApplication->EditMode().Contains(emShift));
}

TEST_F(EditFixture, CaretBlinksAtTheStreamedRateWhileFocused)
{
    // The platform's own rate is kept to check that it returns once the fixture's edit takes the
    // caret back.
    const UINT platformRate = GetCaretBlinkTime();
    TVWKEdit other(&root);
    other.SetParent(&root);
    other.SetBounds(10, 50, 120, 21);
    // The rate set on this control applies to the platform caret only while this control owns the
    // caret.
    other.Caret()->SetBlinkRate(250);
    other.SetFocus();
    EXPECT_EQ(GetCaretOwner(), other.Handle());
    EXPECT_EQ(GetCaretBlinkTime(), 250u);
    edit->SetFocus();
    EXPECT_EQ(GetCaretOwner(), edit->Handle());
    EXPECT_EQ(GetCaretBlinkTime(), platformRate);
    EXPECT_TRUE(CaretInfo().Visible);
    // The caret is one text row tall, as measured on "Qp".
    EXPECT_EQ(CaretInfo().Height, edit->RowHeight("Qp"));
}

TEST_F(EditFixture, MouseClicksDragsAndDoubleClicks)
{
    edit->pSetText("abc def");
    // Clicking just left of the middle of the first character puts the caret before it, just right
    // of the middle puts it after; x 115 lies past the 7-character text, so the caret goes to 8.
    window->Click(edit, CharMiddle(1) - 1, 8);
    EXPECT_EQ(edit->CursorPos(), 1);
    window->Click(edit, CharMiddle(1) + 1, 8);
    EXPECT_EQ(edit->CursorPos(), 2);
    window->Click(edit, 115, 8);
    EXPECT_EQ(edit->CursorPos(), 8);
    // Drag from before "b" to after "d" selects "bc d".
    window->MoveTo(edit, CharMiddle(2) - 1, 8);
    window->Press(edit, CharMiddle(2) - 1, 8);
    window->MoveTo(edit, CharMiddle(5) + 1, 8, {ssLeft});
    window->Release(edit, CharMiddle(5) + 1, 8);
    EXPECT_EQ(edit->GetSelText(), "bc d");
    // Dropping the selection behind "f" moves it there.
    window->MoveTo(edit, CharMiddle(3), 8);
    window->Press(edit, CharMiddle(3), 8);
    window->MoveTo(edit, 115, 8, {ssLeft});
    window->Release(edit, 115, 8);
    EXPECT_EQ(edit->GetText(), "aefbc d");
    // A double click on "e" selects the whole word it is in.
    window->DoubleClick(edit, CharMiddle(2), 8);
    EXPECT_EQ(edit->GetSelText(), "aefbc");
}

TEST_F(EditFixture, EditMenuShowsItsItemsAndRunsTheChoice)
{
    testkit::PopupMenuResponder popups;
    edit->pSetText("abc");
    ClipboardSetText("clip"); // Paste is offered only when the clipboard holds text
    // The choice is set before the menu opens, so the responder picks it as soon as the popup is
    // shown.
    popups.Choose("Select all");
    window->Click(edit, 20, 8, mbRight);
    // Pending messages are run so the chosen command takes effect before the checks.
    Application->ProcessMessages();
    ASSERT_EQ(popups.Shown().size(), 1u);
    // With nothing selected, Cut, Copy and Delete come bracketed, while Paste is plain because the
    // clipboard holds text.
    EXPECT_EQ(popups.Last().Lines(),
              (std::vector<std::string>{"&Undo", "-", "(&Cut)", "(&Copy)", "&Paste", "(&Delete)", "-", "Select all"}));
    EXPECT_EQ(edit->SelLength(), 3);
    // After Select all, Cut empties the edit and puts its text on the clipboard.
    popups.Choose("Cut");
    window->Click(edit, 20, 8, mbRight);
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_EQ(ClipboardGetText(), "abc");

    // Suppressed, or replaced by the control's own menu.
    edit->SetOptions({eoSuppressDefaultMenu});
    // No new popup is shown, so the count stays at two.
    window->Click(edit, 20, 8, mbRight);
    EXPECT_EQ(popups.Shown().size(), 2u);
}

TEST_F(EditFixture, EditControlMessages)
{
    edit->pSetText("abc");
    // A start of 0 and an end of -1 select everything; a start of -1 drops the selection.
    edit->Perform(EM_SETSEL, 0, -1);
    EXPECT_EQ(edit->SelLength(), 3);
    edit->Perform(EM_SETSEL, WPARAM(-1), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    edit->Perform(EM_SETSEL, 1, 3);
    EXPECT_EQ(edit->GetSelText(), "bc");
    DWORD from = 0, to = 0;
    // EM_GETSEL writes start and end through the two addresses and also returns them packed as low
    // and high word.
    edit->Perform(EM_GETSEL, WPARAM(&from), LPARAM(&to));
    EXPECT_EQ(from, 1u);
    EXPECT_EQ(to, 3u);
    EXPECT_EQ(edit->Perform(EM_GETSEL, 0, 0), MakeLong(1, 3)); // null addresses are skipped
    // The first two bytes give the buffer's room, 2 characters; EM_GETLINE copies "ab", returns 2
    // and adds no terminator, so the third byte keeps its "#".
    char line[8] = {2, 0, '#', '#', '#', '#', '#', '#'};
    EXPECT_EQ(edit->Perform(EM_GETLINE, 0, LPARAM(line)), 2);
    EXPECT_EQ(std::string(line, 3), "ab#");
    EXPECT_EQ(edit->Perform(EM_LINELENGTH, 0, 0), 3);
    EXPECT_EQ(edit->Perform(EM_GETLINECOUNT, 0, 0), 1);
    edit->Perform(EM_POSFROMCHAR, 0, 2); // no point: nothing written
    // With "bc" selected the replacement gives "aX"; a wParam of 1 makes it undoable, so
    // EM_CANUNDO answers 1 and EM_UNDO restores "abc".
    edit->Perform(EM_REPLACESEL, 1, LPARAM("X"));
    EXPECT_EQ(edit->GetText(), "aX");
    EXPECT_EQ(edit->Perform(EM_CANUNDO, 0, 0), 1);
    edit->Perform(EM_UNDO, 0, 0);
    EXPECT_EQ(edit->GetText(), "abc");
    // Read-only blocks typed characters.
    edit->Perform(EM_SETREADONLY, 1, 0);
    edit->Perform(WM_CHAR, 'z', 0);
    EXPECT_EQ(edit->GetText(), "abc");
    edit->Perform(EM_SETPASSWORDCHAR, '*', 0);
    EXPECT_EQ(edit->Perform(EM_GETPASSWORDCHAR, 0, 0), '*');
    EXPECT_EQ(edit->Perform(EM_LIMITTEXT, 5, 0), 5);
    TRect r;
    // EM_GETRECT writes the same rectangle the edit draws its text in.
    edit->Perform(EM_GETRECT, 0, LPARAM(&r));
    EXPECT_EQ(r, edit->TextRect());
}

TEST_F(EditFixture, PasswordCharHidesTheTextFromTheClipboard)
{
    ClipboardSetText("clip");
    edit->SetPasswordChar('*');
    edit->pSetText("abc");
    EXPECT_EQ(edit->DisplayText(), "***");
    edit->SelectAll();
    // With a password character set, neither copy nor cut reaches the clipboard, and cut removes
    // no text.
    window->Key('C', {ssCtrl});
    window->Key('X', {ssCtrl});
    EXPECT_EQ(ClipboardGetText(), "clip");
    EXPECT_EQ(edit->GetText(), "abc");
}

TEST_F(EditFixture, RightAlignmentScrollingAndAutoSize)
{
    // With an empty text, right alignment puts the caret at the text area's right edge.
    edit->SetAlignment(taRightJustify);
    int x = 0, y = 0;
    GetCaretPos(x, y);
    EXPECT_EQ(x, edit->TextRect().Right + 1 - 1);
    edit->SetAlignment(taLeftJustify);
    // 40 characters overflow the 120-pixel edit, so the text scrolls while the caret stays within
    // the text area.
    window->Type(AnsiString(40, 'w'));
    EXPECT_GT(edit->GetScrollOffset(), 0);
    GetCaretPos(x, y);
    EXPECT_LE(x, edit->TextRect().Right + 1);
    // Home scrolls back to the start, and emptying the text leaves no offset.
    window->Key(VK_HOME);
    EXPECT_EQ(edit->GetScrollOffset(), 0);
    window->Key('A', {ssCtrl});
    window->Key(VK_BACK);
    EXPECT_EQ(edit->GetScrollOffset(), 0);

    edit->Font()->SetName("MS Sans Serif");
    edit->Font()->SetHeight(-11);
    // Auto size derives the height from the row height: a 13-pixel row would give 13 * 5 / 4 = 16
    // in integer division, plus 5, so 21.
    edit->SetAutoSize(true);
    EXPECT_EQ(edit->Height(), edit->RowHeight("Qp") * 5 / 4 + 5);
}

TEST(VWKLabeledEditStreaming, TheLabelTravelsWithItsEditAndFollowsIt)
{
    RegisterClasses<TEditWindow, TVWKLabeledEdit>();
    TEditWindow w(nullptr);
    // The labelled edit owns its bound label, which is placed from the edit's bounds, label
    // position and spacing.
    auto* e = new TVWKLabeledEdit(&w);
    e->SetName("Nom");
    e->SetParent(&w);
    e->SetBounds(100, 40, 120, 21);
    TVWKBoundLabel* l = e->EditLabel();
    ASSERT_NE(l, nullptr);
    l->SetCaption("Nom :");
    e->SetLabelPosition(lpLeft);
    e->SetLabelSpacing(6);
    e->pSetText("Garage");
    const TRect placed = l->BoundsRect();
    // The edit's left is 100 and the spacing 6, so the label's right edge is 94.
    EXPECT_EQ(placed.Right, 94); // six pixels left of the edit
    const AnsiString written = WriteComponentText(&w);
    EXPECT_NE(written.find("LabelPosition = lpLeft"), AnsiString::npos);
    // The label is written as a nested sub-object of the edit, which is how its caption and place
    // come back on reading.
    EXPECT_NE(written.find("SubLabel = {"), AnsiString::npos);
    TEditWindow back(nullptr);
    ReadComponentText(written, &back);
    auto* read = dynamic_cast<TVWKLabeledEdit*>(back.FindComponent("Nom"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetText(), "Garage");
    EXPECT_EQ(read->EditLabel()->Caption(), "Nom :");
    EXPECT_EQ(read->EditLabel()->BoundsRect(), placed);
    // Writing the read form gives the same text, so the round trip loses nothing.
    EXPECT_EQ(WriteComponentText(&back), written);
    // Moving the edit 40 pixels down moves the label by the same amount.
    read->SetBounds(100, 80, 120, 21);
    EXPECT_EQ(read->EditLabel()->Top(), placed.Top + 40);
}

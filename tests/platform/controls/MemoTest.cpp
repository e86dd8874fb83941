// The memo: its lines as a view of a CR LF text, typing and moving over
// lines, a log kept in view as lines are appended, wrapping for display,
// and a memo read from a form description.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/Memo.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Clipboard.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// The fixture puts two memos in a 400 by 300 root shown in an offscreen window; OnChange pushes
// the memo's whole text, so tests can count changes and see the text each one left.
struct MemoFixture : ::testing::Test {
    TWinControl root{nullptr};
    TMemo* memo = nullptr;
    TMemo* other = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    std::vector<std::string> changes;

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 400, 300);
        memo = Make<TMemo>(&root, &root, "memo", 10, 10, 200, 100);
        other = Make<TMemo>(&root, &root, "other", 10, 150, 200, 100);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        memo->OnChange = [this](TObject*) { changes.push_back(memo->Text()); };
    }
    void TearDown() override { win.reset(); }
    // Reads the lines one by one through Strings, so the check goes through the line view rather
    // than the text.
    std::vector<std::string> LinesOf(TMemo* m)
    {
        std::vector<std::string> v;
        for (int i = 0; i < m->Lines()->Count(); ++i)
            v.push_back(m->Lines()->Strings(i));
        return v;
    }
};

} // namespace

// Each row sets a text, clears the recorded changes, edits through Lines and then checks the memo
// text, the lines and Lines' own Text, which must all agree.
TEST_F(MemoFixture, LinesAreAViewOfTheText)
{
    using Lines = std::vector<std::string>;
    struct Row {
        const char* name;
        const char* text;
        std::function<void(TStrings*)> edit;
        const char* after;
        Lines lines;
    };
    // A final CR LF ends a line without starting another, so Add after "a\r\nb" puts a break
    // before "c" and none after it, while Add after an ended line or to an empty memo ends the new
    // line with CR LF; deleting the last line of "a\r\nb" keeps the break that ended "a".
    const Row rows[] = {
        {"an empty memo has no line", "", [](TStrings*) {}, "", {}},
        {"a final line break makes no line", "a\r\nb\r\n", [](TStrings*) {}, "a\r\nb\r\n", {"a", "b"}},
        {"Add to an empty memo", "", [](TStrings* l) { l->Add("un"); }, "un\r\n", {"un"}},
        {"Add after an unended line", "a\r\nb", [](TStrings* l) { l->Add("c"); }, "a\r\nb\r\nc", {"a", "b", "c"}},
        {"Add after an ended line", "a\r\n", [](TStrings* l) { l->Add("c"); }, "a\r\nc\r\n", {"a", "c"}},
        {"Insert at the top", "a\r\nb", [](TStrings* l) { l->Insert(0, "z"); }, "z\r\na\r\nb", {"z", "a", "b"}},
        {"Delete the first line", "a\r\nb", [](TStrings* l) { l->Delete(0); }, "b", {"b"}},
        {"Delete the last line", "a\r\nb", [](TStrings* l) { l->Delete(1); }, "a\r\n", {"a"}},
        {"Put replaces one line", "a\r\nb\r\n", [](TStrings* l) { l->SetStrings(1, "x"); }, "a\r\nx\r\n", {"a", "x"}},
        {"Lines.Text takes any line end",
         "",
         [](TStrings* l) { l->SetText("1\n2\r3"); },
         "1\r\n2\r\n3",
         {"1", "2", "3"}},
        {"Clear empties", "a\r\nb", [](TStrings* l) { l->Clear(); }, "", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        memo->SetText(r.text);
        changes.clear();
        r.edit(memo->Lines());
        EXPECT_EQ(memo->Text(), r.after);
        EXPECT_EQ(LinesOf(memo), r.lines);
        EXPECT_EQ(memo->Lines()->Text(), r.after);
        // A row whose edit leaves the text as it was must fire no OnChange; any other row fires
        // exactly one.
        EXPECT_EQ(changes.size(), std::string(r.text) == r.after ? 0u : 1u) << "one OnChange per change";
    }
    // Index 5 is past the end of the memo, which the Clear row left with no line.
    EXPECT_THROW(memo->Lines()->Strings(5), EStringListError);
    EXPECT_FALSE(memo->Modified()) << "changes from code are not the user's";
}

TEST_F(MemoFixture, TypingAndMovingOverLines)
{
    memo->SetFocus();
    // Each key, the Enter included, gives one OnChange, four in all.
    win->Type("ab");
    win->Key(VK_RETURN, {}, "\r");
    win->Type("c");
    EXPECT_EQ(memo->Text(), "ab\r\nc");
    EXPECT_EQ(memo->SelStart(), 5) << "a line break counts two characters";
    EXPECT_EQ(memo->CaretPos(), (TPoint{1, 1}));
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_TRUE(memo->Modified());

    memo->SetText("abc\r\nde\r\nfghij");
    // Offset 3 is the end of "abc"; the next line starts at 5, after the two-character break.
    memo->SetSelStart(3);
    win->Key(VK_RIGHT);
    EXPECT_EQ(memo->SelStart(), 5) << "Right steps over the whole line break";
    win->Key(VK_LEFT);
    EXPECT_EQ(memo->SelStart(), 3);
    win->Key(VK_DOWN);
    // "de" has two characters, so column 3 is cut to 2.
    EXPECT_EQ(memo->CaretPos(), (TPoint{2, 1})) << "Down keeps the column as far as the line goes";
    win->Key(VK_DOWN);
    EXPECT_EQ(memo->CaretPos().Y, 2);
    win->Key(VK_HOME);
    EXPECT_EQ(memo->SelStart(), 9);
    win->Key(VK_END);
    EXPECT_EQ(memo->SelStart(), 14);
    win->Key(VK_HOME, {ssCtrl});
    EXPECT_EQ(memo->SelStart(), 0);
    win->Key(VK_END, {ssCtrl, ssShift});
    EXPECT_EQ(memo->SelLength(), 14);
    // Backspace after a line break joins the lines.
    memo->SetSelStart(5);
    // Backspace at the start of a line removes the whole CR LF and leaves the caret at the join,
    // offset 3.
    win->Key(VK_BACK, {}, "\b");
    EXPECT_EQ(memo->Text(), "abcde\r\nfghij");
    EXPECT_EQ(memo->SelStart(), 3);
    // Delete then removes 'd', the character after the caret.
    win->Key(VK_DELETE);
    EXPECT_EQ(memo->Text(), "abce\r\nfghij");
    // A paste keeps its lines, with CR LF line ends.
    ClipboardSetText("1\n2");
    memo->SetSelStart(0);
    memo->PasteFromClipboard();
    // The lone LF from the clipboard becomes CR LF, and the pasted text goes in before the old
    // text.
    EXPECT_EQ(memo->Text(), "1\r\n2abce\r\nfghij");
    // A click on the second line.
    win->Click(memo, 2, 1 + 13 + 6);
    EXPECT_EQ(memo->SelStart(), 3);
}

TEST_F(MemoFixture, ReturnsAndTabsFollowWantReturnsAndWantTabs)
{
    // Without WantTabs, Tab moves the focus to the other memo and inserts nothing.
    memo->SetFocus();
    win->Key(VK_TAB, {}, "\t");
    EXPECT_TRUE(other->Focused()) << "Tab moves on without WantTabs";
    memo->SetFocus();
    memo->SetWantTabs(true);
    win->Key(VK_TAB, {}, "\t");
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(memo->Text(), "\t");
    memo->SetWantReturns(false);
    // With WantReturns off a plain Enter adds nothing, while the Ctrl+Enter character, a lone LF,
    // is stored as CR LF.
    win->Key(VK_RETURN, {}, "\r");
    EXPECT_EQ(memo->Text(), "\t");
    win->Key(VK_RETURN, {ssCtrl}, "\n");
    EXPECT_EQ(memo->Text(), "\t\r\n") << "Ctrl+Enter still breaks the line";
    memo->SetReadOnly(true);
    win->Type("x");
    EXPECT_EQ(memo->Text(), "\t\r\n");
}

TEST_F(MemoFixture, AppendedLinesScrollIntoView)
{
    memo->SetScrollBars(ssVertical);
    const int visible = memo->VisibleLines();
    ASSERT_GT(visible, 3);
    // Each Add fires one OnChange and ends its line with CR LF, so the display has one more row
    // than Lines and the view is kept on the last one.
    for (int i = 1; i <= 20; ++i)
        memo->Lines()->Add("Le 12/03 \xE0 10:0" + std::to_string(i % 10) +
                           " : \xE9v\xE8"
                           "nement " +
                           std::to_string(i));
    EXPECT_EQ(changes.size(), 20u);
    EXPECT_EQ(memo->Lines()->Count(), 20);
    EXPECT_EQ(memo->DisplayLineCount(), 21) << "the empty line after the last break";
    // With rows numbered 0 to 20, a top line of 21 - visible puts the empty last row at the bottom
    // of the view.
    EXPECT_EQ(memo->TopLine(), 21 - visible) << "the end of the log is in view";
    EXPECT_EQ(memo->SelStart(), static_cast<int>(memo->Text().size()));
    QImage img = win->Render();
    testkit::SavePng(img, "memo-log.png");

    // The user's scrolling moves the view, not the caret.
    memo->SetFocus();
    // Ctrl+Home moves the caret to offset 0 and the view back to the top.
    win->Key(VK_HOME, {ssCtrl});
    EXPECT_EQ(memo->TopLine(), 0) << "the caret is kept in view";
    // One wheel step down, a delta of -120, scrolls three lines; the caret stays on row 0 although
    // that row leaves the view.
    win->Wheel(memo, 20, 20, -120);
    EXPECT_EQ(memo->TopLine(), 3);
    EXPECT_EQ(memo->SelStart(), 0);
    // A click in the bottom right corner of the client area lands on the vertical scroll bar's
    // down arrow, which scrolls one line.
    win->Click(memo, memo->ClientWidth() - 6, memo->ClientHeight() - 6);
    EXPECT_EQ(memo->TopLine(), 4) << "the scroll bar's down arrow";
    memo->SetFocus();
    // The caret goes from row 0 to row visible, which is still inside the view's rows 4 to 3 +
    // visible, so the top line stays.
    win->Key(VK_NEXT);
    EXPECT_EQ(memo->CaretPos().Y, visible) << "Page Down moves a page of lines";
    EXPECT_EQ(memo->TopLine(), 4) << "the new line was in view";
    // Row 2 * visible lies below that view, so the top line moves by a whole page.
    win->Key(VK_NEXT);
    EXPECT_EQ(memo->CaretPos().Y, 2 * visible);
    EXPECT_EQ(memo->TopLine(), 4 + visible) << "the view follows by a page";
    memo->SetText("seule ligne");
    EXPECT_EQ(memo->TopLine(), 0) << "a text set in code shows its start";
}

TEST_F(MemoFixture, WordWrapFoldsForDisplayOnly)
{
    // One long line with no break of its own, so any extra rows come from folding.
    const AnsiString text = "Surveillance des boucles et des groupes avec sir\xE8"
                            "nes et g\xE2"
                            "ches";
    memo->SetText(text + "\r\nfin");
    ASSERT_TRUE(memo->WordWrap());
    // DisplayLineCount counts folded rows, so it exceeds the two lines that Lines holds.
    const int wrapped = memo->DisplayLineCount();
    EXPECT_GT(wrapped, 2);
    EXPECT_EQ(memo->Lines()->Count(), 2) << "Lines keeps the lines as typed";
    EXPECT_EQ(memo->Lines()->Strings(0), text);
    // Each folded row starts at a word.
    for (int row = 1; row < wrapped - 1; ++row) {
        memo->SetFocus();
        win->Click(memo, 2, 1 + row * 13 + 6);
        int at = memo->SelStart();
        ASSERT_GT(at, 0);
        EXPECT_EQ(text[static_cast<std::size_t>(at - 1)], ' ') << "row " << row;
        EXPECT_NE(text[static_cast<std::size_t>(at)], ' ') << "row " << row;
    }
    // End stays on its folded row.
    win->Click(memo, 2, 1 + 6);
    win->Key(VK_END);
    const int end = memo->SelStart();
    EXPECT_EQ(text[static_cast<std::size_t>(end)], ' ');
    win->Key(VK_RIGHT);
    win->Key(VK_HOME);
    EXPECT_EQ(memo->SelStart(), end + 1) << "Home of the next row";
    QImage img = win->Render();
    testkit::SavePng(img, "memo-wrapped.png");

    // Unwrapped, the long line scrolls sideways with the caret.
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
    // Without wrapping the display goes back to one row per line.
    EXPECT_EQ(memo->DisplayLineCount(), 2);
    memo->SetFocus();
    memo->SetSelStart(0);
    win->Key(VK_END);
    EXPECT_EQ(memo->SelStart(), static_cast<int>(text.size()));
    testkit::SavePng(win->Render(true), "memo-unwrapped.png");
    win->Key(VK_DOWN);
    EXPECT_EQ(memo->CaretPos(), (TPoint{3, 1}));
}

namespace {

// Publishing Memo1Change lets the description's OnChange line find the handler by name; the
// handler only counts calls.
class TMemoForm : public TWinControl {
    V_CLASS(TMemoForm, TWinControl)
public:
    explicit TMemoForm(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }
    ~TMemoForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TMemoForm>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height"});
        p.Handler("Memo1Change", &TMemoForm::Memo1Change);
    }
    void Memo1Change(TObject*) { ++changes; }
    int changes = 0;
};

// Lines.Strings lists one quoted string per line, '' standing for an empty line and a doubled
// quote for a quote inside one; the text is also what the writer must give back.
const char* kMemoForm = R"(object Info: TMemoForm
  Left = 0
  Top = 0
  Width = 260
  Height = 120
  object Memo1: TMemo
    Left = 8
    Top = 8
    Width = 240
    Height = 100
    Color = clBtnFace
    Lines.Strings = (
      'Le port EIB/KNX de l''unit'#233' centrale (UC).'
      ''
      'Les adresses de groupe se d'#233'finissent avec les outils du bus.')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
    OnChange = Memo1Change
  end
end
)";

} // namespace

TEST(Memo, ReadFromAFormDescriptionAndWrittenBack)
{
    // Both classes are registered so the reader can resolve TMemoForm and TMemo from the
    // description.
    RegisterStdControlClasses();
    RegisterClasses<TMemoForm>();
    TMemoForm form(nullptr);
    ReadComponentText(kMemoForm, &form);
    EXPECT_EQ(form.changes, 0) << "nothing is notified while loading";
    auto* memo = dynamic_cast<TMemo*>(form.FindComponent("Memo1"));
    ASSERT_TRUE(memo);
    // The empty second string is kept as a line of its own.
    EXPECT_EQ(memo->Lines()->Count(), 3);
    EXPECT_EQ(memo->Lines()->Strings(1), "");
    EXPECT_EQ(memo->TopLine(), 0);
    testkit::OffscreenWindow win(&form);
    testkit::SavePng(win.Render(), "memo-form.png");
    EXPECT_EQ(WriteComponentText(&form), kMemoForm);
}

// The edit-mask language and the masked edit: parsing, filling and reading
// back the text, typing over places, blanks left by deletions, validation on
// exit and the code-entry field read from a form description.
#include "MaskEditFixture.h"
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Clipboard.h"

#include <gtest/gtest.h>

using namespace testctl;

// Each row checks how one mask string splits into its picture, the save-literals field and the
// blank character; an empty mask gives no places, saves literals and uses '_' as the blank, as
// does a mask with no third field.
TEST(EditMask, ParsesPicturesAndFields)
{
    struct Row {
        const char* mask;
        const char* empty;
        bool saveLiterals;
        char blank;
        const char* literals; // "L" at literal places, "r" required, "o" optional
    };
    // The case marks '>', '<' and '<>' and the '!' take no place, so ">LL<ll<>Cc" has six; a
    // backslash makes the next character a literal, and in "\\;LL_l" the literal '_' shows as a
    // space in the empty text.
    const Row rows[] = {
        {"99999;1;_", "_____", true, '_', "ooooo"},
        {"00000;0; ", "     ", false, ' ', "rrrrr"},
        {"!999.999.999;1;0", "000.000.000", true, '0', "oooLoooLooo"},
        {"(00) 00\\-00;0", "(__) __-__", false, '_', "LrrLLrrLrr"},
        {"\\;LL_l", ";__ _", true, '_', "LrrLo"},
        {">LL<ll<>Cc", "______", true, '_', "rrooro"},
        {"", "", true, '_', ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mask);
        TEditMask m(r.mask);
        EXPECT_EQ(m.EmptyText(), r.empty);
        EXPECT_EQ(m.SaveLiterals(), r.saveLiterals);
        EXPECT_EQ(m.Blank(), r.blank);
        EXPECT_EQ(m.IsMasked(), *r.mask != 0);
        std::string kinds;
        // IsLiteral is asked first, so a literal place reads 'L' whatever IsRequired says of it.
        for (int i = 0; i < m.Length(); ++i)
            kinds += m.IsLiteral(i) ? 'L' : m.IsRequired(i) ? 'r' : 'o';
        EXPECT_EQ(kinds, r.literals);
    }
    // What each place takes, and the case rules.
    TEditMask m(">L<l<>a#0C");
    EXPECT_EQ(m.Accept(0, 'e'), 'E');
    EXPECT_EQ(m.Accept(0, '\xE9'), '\xC9') << "accented letters are letters";
    EXPECT_EQ(m.Accept(0, '5'), '\0');
    // Place 1 follows '<', so an upper-case letter is lowered; place 2 follows '<>', which ends
    // the case change and keeps 'Q'.
    EXPECT_EQ(m.Accept(1, 'Q'), 'q');
    EXPECT_EQ(m.Accept(2, 'Q'), 'Q');
    EXPECT_EQ(m.Accept(2, '7'), '7');
    EXPECT_EQ(m.Accept(2, '-'), '\0');
    EXPECT_EQ(m.Accept(3, '-'), '-');
    EXPECT_EQ(m.Accept(3, 'x'), '\0');
    EXPECT_EQ(m.Accept(4, '+'), '\0');
    EXPECT_EQ(m.Accept(5, '%'), '%');
    EXPECT_EQ(m.Accept(6, '1'), '\0') << "nothing past the mask";
}

// Fill lays a text over the mask and Strip reads an edit text back; when literals are not saved
// the text holds only the input places, so "(00) 00-00;0;_" reads back six characters.
TEST(EditMask, FillsAndStripsText)
{
    struct Row {
        const char* mask;
        const char* text;
        const char* edit;
        const char* back;
    };
    // A refused character still uses up its place, as 'a' in "1a345678" leaves a blank at place 1,
    // and text past the last place is dropped; a place holding the blank character strips to a
    // space, so "000;1;0" fills "7" as "700" and strips it to "7  "; with '!' a short text fills
    // the last places, so "7" lands in the third.
    const Row rows[] = {
        {"99999;1;_", "     ", "_____", "     "},
        {"99999;1;_", "12", "12___", "12   "},
        {"99999;1;_", "1a345678", "1_345", "1 345"},
        {"000;1;0", "192", "192", "192"},
        {"000;1;0", "7", "700", "7  "},
        {"(00) 00-00;0;_", "0612", "(06) 12-__", "0612  "},
        {"(00) 00-00;0;_", "061234567", "(06) 12-34", "061234"},
        {"(00) 00-00;1;_", "(06) 12-34", "(06) 12-34", "(06) 12-34"},
        {"!999;0;_", "7", "__7", "  7"},
        {"LL;0", "ab", "ab", "ab"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.mask) + " <- '" + r.text + "'");
        TEditMask m(r.mask);
        AnsiString edit = m.Fill(r.text);
        EXPECT_EQ(edit, r.edit);
        EXPECT_EQ(m.Strip(edit), r.back);
    }
    // FirstMissing gives the index of the first required place still holding the blank, or -1 when
    // every required place is filled.
    TEditMask code("00000;1;_");
    EXPECT_EQ(code.FirstMissing("12_45"), 2);
    EXPECT_EQ(code.FirstMissing("12345"), -1);
    EXPECT_EQ(TEditMask("99;1;_").FirstMissing("__"), -1) << "optional places may stay empty";
}

// Each row passes a mask, a text and a caret to the fixture's Start, types keys and checks the
// edit text, the caret and the OnChange calls recorded; an accepted key gives one change, a
// refused one gives none and leaves the caret where it was.
TEST_F(MaskEditFixture, TypingFillsPlacesAndSkipsLiterals)
{
    struct Row {
        const char* mask;
        const char* text;
        int caret;
        const char* typed;
        const char* edit;
        int caretAfter;
        int changes;
    };
    // Typing overwrites rather than inserts ("12345" with the caret at 1 becomes "19345"), a full
    // field ignores further keys, and the caret steps past literals: in "000.000" with the caret
    // on the '.', "12" lands in places 4 and 5 and the caret ends at 6.
    const Row rows[] = {
        {"99999;1;_", "", 0, "12", "12___", 2, 2},
        {"99999;1;_", "", 0, "12345", "12345", 5, 5},
        {"99999;1;_", "12345", 5, "6", "12345", 5, 0},
        {"99999;1;_", "", 0, "1x2", "12___", 2, 2},
        {"99999;1;_", "12345", 1, "9", "19345", 2, 1},
        {"(00) 00-00;0;_", "", 0, "061234", "(06) 12-34", 10, 6},
        {"(00) 00-00;0;_", "", 0, "(0", "(0_) __-__", 2, 1},
        {"000.000;1;0", "", 3, "12", "000.120", 6, 2},
        {">LL;0", "", 0, "ab", "AB", 2, 2},
        {"LL;0", "", 0, "1", "__", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.mask) + " typing '" + r.typed + "'");
        Start(r.mask, r.text, r.caret);
        win->Type(r.typed);
        EXPECT_EQ(ed->EditText(), r.edit);
        EXPECT_EQ(ed->SelStart(), r.caretAfter);
        EXPECT_EQ(static_cast<int>(changes.size()), r.changes);
        EXPECT_EQ(ed->Modified(), r.changes > 0);
    }
    // A selection is blanked and the key typed at its start.
    Start("(00) 00-00;0;_", "06123456", 0);
    // The selection runs from offset 2 over "6) 12"; its input places are blanked and the '9' goes
    // to offset 2, all counted as one change.
    ed->SetSelStart(2);
    ed->SetSelLength(5);
    win->Type("9");
    EXPECT_EQ(ed->EditText(), "(09) __-34");
    EXPECT_EQ(changes.size(), 1u);
    // A read-only field takes nothing.
    ed->SetReadOnly(true);
    win->Type("1");
    EXPECT_EQ(ed->EditText(), "(09) __-34");
}

TEST_F(MaskEditFixture, DeletionsLeaveBlanks)
{
    // The caret starts at the end, offset 10, so Backspace blanks place 9.
    Start("(00) 00-00;0;_", "06123456", 10);
    win->Key(VK_BACK, {}, "\b");
    EXPECT_EQ(ed->EditText(), "(06) 12-3_");
    EXPECT_EQ(ed->SelStart(), 9);
    ed->SetSelStart(5);
    win->Key(VK_BACK, {}, "\b");
    EXPECT_EQ(ed->EditText(), "(0_) 12-3_") << "Backspace skips the literals before the caret";
    EXPECT_EQ(ed->SelStart(), 2);
    // Offset 3 holds ')', so Delete passes it and the space to blank offset 5.
    ed->SetSelStart(3);
    win->Key(VK_DELETE);
    EXPECT_EQ(ed->EditText(), "(0_) _2-3_") << "Delete blanks the next input place";
    // Text leaves out the literals and reads blanks as spaces: the places 0, _, _, 2, 3, _ give "0
    // 23 ".
    EXPECT_EQ(ed->Text(), "0  23 ");
    EXPECT_EQ(changes.size(), 3u);
    // Cut copies the selection and blanks it; paste types what fits.
    ed->SetText("06123456");
    // Offsets 5 and 6 hold "12".
    ed->SetSelStart(5);
    ed->SetSelLength(2);
    ed->CutToClipboard();
    EXPECT_EQ(ClipboardGetText(), "12");
    EXPECT_EQ(ed->EditText(), "(06) __-34");
    ClipboardSetText("7x8");
    // '7' fills offset 5, then 'x' is refused by the digit place and the '8' is never tried.
    ed->PasteFromClipboard();
    EXPECT_EQ(ed->EditText(), "(06) 7_-34") << "the paste stops at a refused character";
    // Nothing left to delete: no change.
    changes.clear();
    ed->SetSelStart(0);
    win->Key(VK_BACK, {}, "\b");
    EXPECT_TRUE(changes.empty());
}

TEST_F(MaskEditFixture, LeavingWithRequiredPlacesEmptyRaisesAndKeepsTheFocus)
{
    // Leaving is checked only once the field has been changed: the first move away succeeds on the
    // untouched field, the one after typing "12" throws EDBEditError.
    Start("00000;1;_", "", 0);
    other->SetFocus();
    EXPECT_TRUE(other->Focused()) << "an untouched field is not checked";
    ed->SetFocus();
    win->Type("12");
    try {
        other->SetFocus();
        FAIL() << "no error";
    } catch (const EDBEditError& e) {
        EXPECT_EQ(e.Message, "Valeur saisie incorrecte. Appuyez sur \xC9"
                             "chap pour abandonner les modifications");
    }
    EXPECT_TRUE(ed->Focused());
    // In "12___" place 2 is the first required place left blank.
    EXPECT_EQ(ed->SelStart(), 2) << "the caret goes to the missing place";
    EXPECT_THROW(ed->ValidateEdit(), EDBEditError);
    // Escape gives back the text the field had when entered.
    win->Key(VK_ESCAPE);
    // Escape also clears Modified, so the next exit is not checked, as the exit after it shows.
    EXPECT_EQ(ed->EditText(), "_____");
    EXPECT_FALSE(ed->Modified());
    EXPECT_NO_THROW(other->SetFocus());
    ed->SetFocus();
    win->Type("12345");
    EXPECT_NO_THROW(other->SetFocus());
    EXPECT_EQ(ed->Text(), "12345");
    // A field that cannot keep the focus lets it go.
    ed->SetFocus();
    // Backspace blanks place 4, leaving a required place empty, yet hiding the field gives up the
    // focus with no error.
    win->Key(VK_BACK, {}, "\b");
    EXPECT_NO_THROW(ed->SetVisible(false));
    EXPECT_FALSE(ed->Focused());
}

TEST_F(MaskEditFixture, WithoutAMaskItIsAPlainEdit)
{
    EXPECT_FALSE(ed->IsMasked());
    ed->SetText("abc");
    ed->SetFocus();
    ed->SetSelStart(3);
    win->Key(VK_BACK, {}, "\b");
    EXPECT_EQ(ed->Text(), "ab");
    // A mask set later keeps the text and limits the length.
    ed->SetEditMask(">LLL;1;*");
    EXPECT_TRUE(ed->IsMasked());
    EXPECT_EQ(ed->EditText(), "AB*");
    EXPECT_EQ(ed->MaxLength(), 3);
    ed->SetEditMask("");
    // Without the mask the blank third place reads back as a space.
    EXPECT_EQ(ed->Text(), "AB ");
}

namespace {

// Publishing Saisie_codeChange lets the description's OnChange line find the handler by name; the
// handler only counts calls.
class TCodeForm : public TWinControl {
    V_CLASS(TCodeForm, TWinControl)
public:
    explicit TCodeForm(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }
    ~TCodeForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TCodeForm>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height"});
        p.Handler("Saisie_codeChange", &TCodeForm::Saisie_codeChange);
    }
    void Saisie_codeChange(TObject*) { ++changes; }
    int changes = 0;
};

// This text is both read and compared with what WriteComponentText produces, so its properties
// must appear in the order and form that writing gives.
const char* kCodeForm = R"(object Code: TCodeForm
  Left = 0
  Top = 0
  Width = 200
  Height = 60
  object Saisie_code: TMaskEdit
    Left = 8
    Top = 8
    Width = 60
    Height = 21
    EditMask = '99999;1;_'
    MaxLength = 5
    PasswordChar = '#'
    TabOrder = 0
    Text = '     '
    OnChange = Saisie_codeChange
  end
end
)";

} // namespace

TEST(MaskEdit, CodeEntryFieldFromAFormDescription)
{
    // Both classes are registered before reading, so the class names in the description can be
    // resolved.
    RegisterStdControlClasses();
    RegisterClasses<TCodeForm>();
    TCodeForm form(nullptr);
    ReadComponentText(kCodeForm, &form);
    EXPECT_EQ(form.changes, 0) << "nothing is notified while loading";
    auto* code = dynamic_cast<TMaskEdit*>(form.FindComponent("Saisie_code"));
    ASSERT_TRUE(code);
    // The five spaces of Text come back as five blanks.
    EXPECT_EQ(code->EditText(), "_____");
    testkit::OffscreenWindow win(&form);
    code->SetFocus();
    code->SetSelStart(0);
    win.Type("12");
    EXPECT_EQ(code->Text(), "12   ");
    EXPECT_EQ(form.changes, 2) << "one change per typed digit";
    QImage img = win.Render(true);
    testkit::SavePng(img, "maskedit-code.png");
    win.Type("345");
    EXPECT_EQ(form.changes, 5);
    EXPECT_EQ(code->Text(), "12345");
    // SetText with the text the field already has fires no OnChange.
    code->SetText("12345");
    EXPECT_EQ(form.changes, 5) << "the same text set in code changes nothing";
    // Text is set back to five spaces so the written description matches the one read.
    code->SetText("     ");
    EXPECT_EQ(WriteComponentText(&form), kCodeForm);
}

// The spin edit as the EIB/KNX page places it: the form description read
// and written back, the text written and read through pSetText and
// GetText with OnChange, steps by the buttons (held, on the virtual clock),
// keys and wheel, the commit when the field is left, read-only and
// editor-less fields, and the layout of the spin button.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/stream/FormResources.h"
#include "platform/win/Clipboard.h"
#include "widgets/vwk/controls/VWKSpinEdit.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// Form root for the streaming tests: it publishes five of its own properties, binds the SpinChange
// handler and the four spin edit fields by name, and records every text that SpinChange reports.
class TSpinWindow : public TWinControl {
    V_CLASS(TSpinWindow, TWinControl)
public:
    explicit TSpinWindow(TComponent* owner) : TWinControl(owner)
    {
        // These are the same colour and bounds that the first streamed form states for Window.
        SetColor(clBtnFace);
        SetBounds(0, 0, 240, 120);
    }
    ~TSpinWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TSpinWindow>& p)
    {
        // Only these inherited properties are published, and the written-back form in the first
        // streaming test lists these five, in this order, for Window.
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        // The handler name lets a form's "OnChange = SpinChange" bind to the method below, and
        // each Field fills the matching pointer when an object of that name is read.
        p.Handler("SpinChange", &TSpinWindow::SpinChange)
            .Field("Main", &TSpinWindow::Main)
            .Field("Middle", &TSpinWindow::Middle)
            .Field("Sub", &TSpinWindow::Sub)
            .Field("Line", &TSpinWindow::Line);
    }
    // Appends the sender's text at each report; the cast needs the handler to be bound only to
    // TVWKSpinEdit objects, as in every form here.
    void SpinChange(TObject* Sender) { Changes.push_back(static_cast<TVWKSpinEdit*>(Sender)->GetText()); }
    TVWKSpinEdit* Main = nullptr;
    TVWKSpinEdit* Middle = nullptr;
    TVWKSpinEdit* Sub = nullptr;
    TVWKSpinEdit* Line = nullptr;
    // Holds the texts in the order the page's handler received them; the tests compare the whole
    // sequence.
    std::vector<AnsiString> Changes;
};

// A shown window with one spin edit (MaxValue 31) and a plain spin edit to
// move the focus to, on the virtual clock.
struct SpinFixture : ::testing::Test {
    // The handlers are hooked only after Add has set each range, so nothing Add does reaches
    // changes, ups or downs.
    SpinFixture()
    {
        // Registers both classes so that forms naming them can be read; each streaming test also
        // registers them itself.
        RegisterClasses<TSpinWindow, TVWKSpinEdit>();
        spin = Add(10, 31);
        other = Add(60, 100);
        spin->OnChange = [this](TObject*) { changes.push_back(spin->GetText()); };
        spin->OnSpinBtnUpClick = [this](TObject*) { ++ups; };
        spin->OnSpinBtnDownClick = [this](TObject*) { ++downs; };
        // The window is made after both edits are parented to root, and it is held in a unique_ptr
        // so that member order releases it before root.
        window = std::make_unique<testkit::OffscreenWindow>(&root);
        // Keys sent through window go to the focused control, so the fixture starts with spin
        // focused.
        spin->SetFocus();
    }
    // Creates an edit owned and parented by root at x 10, 60 wide and 21 high, with its top at the
    // given y; SetSpinValue(3, max) gives spin the MaxValue 31 that the tests clamp to.
    TVWKSpinEdit* Add(int top, int max)
    {
        auto* e = new TVWKSpinEdit(&root);
        e->SetParent(&root);
        e->SetBounds(10, top, 60, 21);
        e->SetSpinValue(3, max);
        return e;
    }
    // The middle of the upper and lower half of the spin button.
    void ClickSpin(bool up)
    {
        TVWKSpinButton* b = spin->SpinButton();
        // The point is the horizontal middle of the button, and vertically 2 pixels under its top
        // for the up half or 3 above its bottom for the down half; a 17-high button, for example,
        // gives top+2 or top+14.
        const int x = b->Left() + b->Width() / 2, y = b->Top() + (up ? 2 : b->Height() - 3);
        // Moving first puts the pointer over the button before Click presses and releases; both
        // calls use spin's coordinates.
        window->MoveTo(spin, x, y);
        window->Click(spin, x, y);
    }
    // The field is left by focusing other; the commit tests check what that does to spin.
    void Leave() { other->SetFocus(); }
    void Type(const AnsiString& text)
    {
        spin->SetFocus();
        // Selecting everything first makes the typed text replace the whole field instead of being
        // inserted at the caret; with an empty text the selection stays for a following Delete.
        spin->SelectAll();
        window->Type(text);
    }

    // Members are destroyed in reverse order: window goes before root and the edits root owns, and
    // the clock, declared first, outlives them all.
    testkit::VirtualClock clock;
    // Root has no owner; the fixture holds it by value and so ends its life.
    TSpinWindow root{nullptr};
    TVWKSpinEdit* spin = nullptr;
    TVWKSpinEdit* other = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> window;
    std::vector<AnsiString> changes;
    int ups = 0;
    int downs = 0;
};

} // namespace

// A bare edit with no owner or parent shows these defaults before any stream or window touches it.
TEST(VWKSpinEdit, NewEditShowsZeroWithinZeroToHundred)
{
    TVWKSpinEdit e(nullptr);
    EXPECT_EQ(e.GetText(), "0");
    EXPECT_EQ(e.MinValue(), 0.0);
    EXPECT_EQ(e.MaxValue(), 100.0);
    EXPECT_EQ(e.Value(), 0);
    EXPECT_EQ(e.MaskType(), meInteger);
    EXPECT_EQ(e.NumberType(), ntInteger);
    EXPECT_TRUE(e.AutoSize());
    EXPECT_TRUE(e.AutoSelect());
    EXPECT_EQ(e.Step(), 1.0);
    EXPECT_EQ(e.LargeStep(), 10.0);
    // A width of -1 is what the layout test below shows as a square button, as high as the text
    // area.
    EXPECT_EQ(e.SpinBtnWidth(), -1);
    EXPECT_EQ(e.SpinBtnHotColor(), TColor(0x808000));
    EXPECT_TRUE(e.SpinBtnDiag());
    EXPECT_EQ(e.Interval(), 100);
    // The ASSERT stops the test here, so the lines below never use a null button.
    ASSERT_NE(e.SpinButton(), nullptr);
    EXPECT_EQ(e.SpinButton()->Btns(), TVWKSpinButtons({sbUp, sbDown}));
    // The button is both a child and an owned component of the edit.
    EXPECT_EQ(e.SpinButton()->Parent(), &e);
    EXPECT_EQ(e.SpinButton()->Owner(), &e);
}

TEST(VWKSpinEditStreaming, TheEibFieldsReadAndWriteTheirText)
{
    // The classes must be registered before ReadComponentText can create TSpinWindow and
    // TVWKSpinEdit from the names in the form.
    RegisterClasses<TSpinWindow, TVWKSpinEdit>();
    // Every field of the page streams these; some are disabled, one starts
    // at 1, one takes three characters, one has a black hot arrow.
    const AnsiString form = "object Window: TSpinWindow\n"
                            "  Left = 0\n"
                            "  Top = 0\n"
                            "  Width = 240\n"
                            "  Height = 120\n"
                            "  Color = clBtnFace\n"
                            "  object Main: TVWKSpinEdit\n"
                            "    Left = 8\n"
                            "    Top = 8\n"
                            "    Width = 41\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    TabOrder = 0\n"
                            "    OnChange = SpinChange\n"
                            "    AutoSelect = True\n"
                            "    CustomButtons = <>\n"
                            "    MaxValue = 31\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "  object Middle: TVWKSpinEdit\n"
                            "    Left = 56\n"
                            "    Top = 8\n"
                            "    Width = 41\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    Enabled = False\n"
                            "    TabOrder = 1\n"
                            "    OnChange = SpinChange\n"
                            "    SpinBtnHotColor = clBlack\n"
                            "    AutoSelect = True\n"
                            "    CustomButtons = <>\n"
                            "    MaxValue = 7\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "  object Sub: TVWKSpinEdit\n"
                            "    Left = 104\n"
                            "    Top = 8\n"
                            "    Width = 49\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    TabOrder = 2\n"
                            "    OnChange = SpinChange\n"
                            "    AutoSelect = True\n"
                            "    CustomButtons = <>\n"
                            "    MaxLength = 3\n"
                            "    MaxValue = 255\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "  object Line: TVWKSpinEdit\n"
                            "    Left = 160\n"
                            "    Top = 8\n"
                            "    Width = 41\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    TabOrder = 3\n"
                            "    OnChange = SpinChange\n"
                            "    AutoSelect = True\n"
                            "    CustomButtons = <>\n"
                            "    MaxValue = 15\n"
                            "    Value = 1\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "end\n";
    // The form is read into this object, so the fields and the SpinChange handler are this
    // instance's.
    TSpinWindow w(nullptr);
    ReadComponentText(form, &w);
    // Line is the last object in the form, and the ASSERT stops the test before its pointer is
    // used if it was not bound.
    ASSERT_NE(w.Line, nullptr);
    EXPECT_TRUE(w.Changes.empty()) << "nothing is reported while loading";
    EXPECT_EQ(w.Main->MaxValue(), 31.0);
    EXPECT_EQ(w.Main->MinValue(), 0.0);
    EXPECT_EQ(w.Main->GetText(), "0");
    EXPECT_EQ(w.Main->Caret()->BlinkRate(), 530);
    EXPECT_EQ(w.Main->Bevel()->Mode(), bmWindows);
    EXPECT_FALSE(w.Middle->Enabled());
    // A disabled edit's spin button is expected to be disabled too, although the form has no
    // Enabled line for the button.
    EXPECT_FALSE(w.Middle->SpinButton()->Enabled());
    EXPECT_EQ(w.Middle->SpinBtnHotColor(), clBlack);
    EXPECT_EQ(w.Sub->MaxLength(), 3);
    // "Value = 1" in the form shows as the text 1, and the check above shows it was not reported.
    EXPECT_EQ(w.Line->GetText(), "1");
    EXPECT_EQ(w.Line->Value(), 1);

    // The page writes and reads the fields through their text.
    w.Main->pSetText("17");
    // The same text is set twice, and only the first call reports, so Changes gets a single 17.
    w.Main->pSetText("17");
    // Sub has MaxLength 3, so 2000 is cut to 200 and 200 is reported; 200 lies within Sub's
    // MaxValue of 255.
    w.Sub->pSetText("2000");
    EXPECT_EQ(w.Changes, (std::vector<AnsiString>{"17", "200"})) << "an equal text reports nothing; MaxLength cuts";
    EXPECT_EQ(w.Main->GetText(), "17");
    // Main and Sub go back to 0, the default, so no Value line is written for them and the written
    // form can match the one that was read.
    w.Main->pSetText("0");
    w.Sub->pSetText("0");

    // The expected output is the form itself with each CustomButtons line removed.
    AnsiString written = form;
    // The form streams write an empty collection as nothing.
    for (std::size_t at; (at = written.find("    CustomButtons = <>\n")) != AnsiString::npos;)
        written.erase(at, 23);
    // The removed line is 23 characters: four spaces, CustomButtons (13), " = " (3), <> (2) and
    // the newline; everything else must come back byte for byte, including the order of
    // properties.
    EXPECT_EQ(WriteComponentText(&w), written);
}

TEST(VWKSpinEditStreaming, KeystrokesReachThePageThroughOnChange)
{
    // A field of the page read from its description: typed digits reach the
    // page's handler one by one, a letter never does, and leaving the field
    // brings the number into the range.
    RegisterClasses<TSpinWindow, TVWKSpinEdit>();
    TSpinWindow w(nullptr);
    // Middle comes next in tab order and is where the focus goes when Main is left.
    ReadComponentText("object Window: TSpinWindow\n"
                      "  object Main: TVWKSpinEdit\n"
                      "    Left = 8\n"
                      "    Top = 8\n"
                      "    Width = 41\n"
                      "    Height = 21\n"
                      "    TabOrder = 0\n"
                      "    OnChange = SpinChange\n"
                      "    AutoSelect = True\n"
                      "    MaxValue = 31\n"
                      "  end\n"
                      "  object Middle: TVWKSpinEdit\n"
                      "    Left = 56\n"
                      "    Top = 8\n"
                      "    TabOrder = 1\n"
                      "  end\n"
                      "end\n",
                      &w);
    testkit::OffscreenWindow shown(&w);
    w.Main->SetFocus();
    // On focus, AutoSelect selects the whole text "0", which is one character, so the first typed
    // digit replaces it.
    EXPECT_EQ(w.Main->SelLength(), 1) << "AutoSelect";
    // 4 replaces the selected 0 and reports 4; a is refused and reports nothing; 5 makes 45 and
    // reports it, even though 45 is above MaxValue 31 while typing.
    shown.Type("4a5");
    EXPECT_EQ(w.Changes, (std::vector<AnsiString>{"4", "45"}));
    // Tab moves the focus to Middle by TabOrder; leaving Main commits 45 clamped to 31, and that
    // is reported as the last change.
    shown.Key(VK_TAB);
    EXPECT_TRUE(w.Middle->Focused());
    EXPECT_EQ(w.Changes.back(), "31");
    EXPECT_EQ(w.Main->Value(), 31);
}

TEST(VWKSpinEditStreaming, OlderBorderStyleBecomesTheBevel)
{
    RegisterClasses<TSpinWindow, TVWKSpinEdit>();
    struct Row {
        const char* Style;
        TVWKBevelMode Mode;
    };
    // Each row pairs an old BorderStyle with the bevel mode it must become.
    for (const Row& row : {Row{"bsSingle", bmWindows}, Row{"bsNone", bmStandard}}) {
        TSpinWindow w(nullptr);
        ReadComponentText(AnsiString("object Window: TSpinWindow\n  object Main: TVWKSpinEdit\n    BorderStyle = ") +
                              row.Style + "\n  end\nend\n",
                          &w);
        EXPECT_EQ(w.Main->Bevel()->Mode(), row.Mode) << row.Style;
        // bsNone also sets the standard style to lsNone.
        if (row.Mode == bmStandard) {
            EXPECT_EQ(w.Main->Bevel()->StandardStyle(), lsNone);
        }
        // The old property is only read: the written form has no BorderStyle in either case.
        EXPECT_EQ(WriteComponentText(&w).find("BorderStyle"), AnsiString::npos) << "never written";
    }
}

TEST_F(SpinFixture, ButtonsKeysAndWheelStepWithinTheRange)
{
    // Each row starts from a text, takes one action and shows the result.
    enum Action { UpClick, DownClick, UpKey, DownKey, PageUp, PageDown, WheelUp, WheelDown };
    struct Row {
        const char* From;
        Action Do;
        const char* Shows;
    };
    // Traces: 25 plus LargeStep 10 is 35, clamped to 31; 15 minus 10 is 5; an empty text counts as
    // 0, so up gives 1; -5 and 40 lie outside 0..31 yet step by one to -4 and 39 without being
    // clamped first.
    const Row rows[] = {
        {"30", UpClick, "31"}, {"31", UpClick, "31"},   {"0", DownClick, "0"}, {"0", DownKey, "0"},
        {"0", PageDown, "0"},  {"5", UpKey, "6"},       {"5", DownKey, "4"},   {"5", PageUp, "15"},
        {"25", PageUp, "31"},  {"15", PageDown, "5"},   {"5", WheelUp, "6"},   {"5", WheelDown, "4"},
        {"-5", UpKey, "-4"},   {"40", DownClick, "39"}, {"", UpKey, "1"},
    };
    for (const Row& row : rows) {
        // pSetText sets each row's starting text, so the rows do not depend on each other.
        spin->pSetText(row.From);
        spin->SetFocus();
        switch (row.Do) {
        case UpClick: ClickSpin(true); break;
        case DownClick: ClickSpin(false); break;
        case UpKey: window->Key(VK_UP); break;
        case DownKey: window->Key(VK_DOWN); break;
        case PageUp: window->Key(VK_PRIOR); break;
        case PageDown: window->Key(VK_NEXT); break;
        // One wheel notch of WHEEL_DELTA at a point inside the edit steps by Step 1, up for a
        // positive delta and down for a negative one.
        case WheelUp: window->Wheel(spin, 10, 10, WHEEL_DELTA); break;
        case WheelDown: window->Wheel(spin, 10, 10, -WHEEL_DELTA); break;
        }
        // The message names the failing row by its start text and its action number.
        EXPECT_EQ(spin->GetText(), row.Shows) << row.From << " action " << int(row.Do);
    }
}

TEST_F(SpinFixture, StepThatChangesNothingStillReportsTheClick)
{
    spin->pSetText("30");
    // This drops the report from setting 30, so only the reports from the clicks are counted.
    changes.clear();
    ClickSpin(true);
    // At 31, the MaxValue, the second click changes nothing and reports no change, but
    // OnSpinBtnUpClick still fires, which gives ups 2.
    ClickSpin(true);
    EXPECT_EQ(spin->GetText(), "31");
    EXPECT_EQ(changes, std::vector<AnsiString>{"31"}) << "the second click leaves the text as it was";
    EXPECT_EQ(ups, 2);
    ClickSpin(false);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(spin->GetText(), "30");
    // Clicking the spin button leaves the focus in the edit.
    EXPECT_TRUE(spin->Focused());
}

TEST_F(SpinFixture, LeavingTheFieldCommitsTheNumberWithinTheRange)
{
    // Typed text, the committed value before, what the field shows after
    // leaving it.
    struct Row {
        const char* Typed;
        int Committed;
        const char* Shows;
    };
    // Traces: 99 over 0 clamps to 31; 031 over 31 keeps its text because its number already equals
    // the committed 31; -5 over 0 rises to MinValue 0.
    const Row rows[] = {
        {"99", 0, "31"},
        {"99", 31, "31"},
        {"031", 31, "031"},
        {"12", 0, "12"},
        {"-5", 0, "0"},
        {"", 7, "0"},
        // A cleared field, or a lone "-", shows the number it holds also
        // when that number was committed already.
        {"", 0, "0"},
        {"-", 0, "0"},
        {"-", 5, "0"},
    };
    for (const Row& row : rows) {
        // SetIntValue sets the committed value as well, which the ASSERT confirms before typing.
        spin->SetIntValue(row.Committed);
        ASSERT_EQ(spin->CommittedValue(), row.Committed);
        Type(row.Typed);
        // An empty Typed sends no keys, which leaves the old text selected for the Delete below.
        if (!*row.Typed)
            window->Key(VK_DELETE);
        // Cleared after typing so that only the reports made by leaving are examined.
        changes.clear();
        Leave();
        EXPECT_EQ(spin->GetText(), row.Shows) << "typed '" << row.Typed << "' over " << row.Committed;
        // The value matches the shown number, for example 31 for the rows that typed 99.
        EXPECT_EQ(spin->Value(), StrToInt(row.Shows));
        // The page hears the number the field ends with.
        if (spin->GetText() != AnsiString(row.Typed)) {
            // Only rows whose text changed on leaving are checked, such as 99 becoming 31 or a
            // lone - becoming 0; 12 and 031 stay as typed.
            ASSERT_FALSE(changes.empty()) << row.Typed;
            EXPECT_EQ(changes.back(), row.Shows) << row.Typed;
        }
    }
    // Steps then leaving: the stepped number is committed.
    spin->SetIntValue(3);
    // Up from the committed 3 gives 4 before the field is left.
    spin->SetFocus();
    window->Key(VK_UP);
    Leave();
    // Leaving commits the stepped 4.
    EXPECT_EQ(spin->CommittedValue(), 4.0);
    // Above MinValue too.
    spin->SetSpinValue(2, 5);
    // After SetSpinValue(2, 5), a typed 2 ends as 5 on leaving, so the new bound is applied from
    // below.
    Type("2");
    Leave();
    EXPECT_EQ(spin->GetText(), "5");
}

TEST_F(SpinFixture, ValueWrittenInCodeAlwaysShows)
{
    spin->SetIntValue(7);
    EXPECT_EQ(spin->GetText(), "7");
    spin->SetFocus();
    // Up steps the code-set 7 to 8 without leaving the field.
    window->Key(VK_UP);
    EXPECT_EQ(spin->GetText(), "8");
    EXPECT_EQ(spin->Value(), 8);
    // Back to the committed value: the text follows although the value is
    // the same.
    spin->SetIntValue(7);
    // SetIntValue(7) while the committed value is already 7 still rewrites the text 8 back to 7.
    EXPECT_EQ(spin->GetText(), "7");
    EXPECT_EQ(spin->Value(), 7);
    spin->SetIntValue(1000);
    // 1000 set in code is clamped to MaxValue 31 as well.
    EXPECT_EQ(spin->GetText(), "31");
}

TEST_F(SpinFixture, ReadOnlyStepsNothingButReportsTheClicks)
{
    spin->pSetText("5");
    // After SetBoolean(1, true), the edit is read-only for the rest of this test.
    spin->SetBoolean(1, true);
    ClickSpin(true);
    ClickSpin(false);
    window->Key(VK_UP);
    window->Key(VK_PRIOR);
    window->Wheel(spin, 10, 10, WHEEL_DELTA);
    EXPECT_EQ(spin->GetText(), "5");
    // Each button click still fires its event, once up and once down; the up key, page up and the
    // wheel add nothing to ups.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(SpinFixture, EditorDisabledRefusesTypingAndPastingButSteps)
{
    spin->pSetText("5");
    // With the editor disabled, typed keys and Ctrl+V are refused, but the buttons still step.
    spin->SetEditorEnabled(false);
    Type("9");
    EXPECT_EQ(spin->GetText(), "5");
    // The clipboard holds 12 and the whole text is selected, so an accepted paste would show 12.
    ClipboardSetText("12");
    spin->SelectAll();
    window->Key('V', {ssCtrl});
    EXPECT_EQ(spin->GetText(), "5");
    ClickSpin(true);
    // The result is 5 plus Step 1.
    EXPECT_EQ(spin->GetText(), "6");
}

TEST_F(SpinFixture, HeldButtonStepsAtThePressThen300ThenEvery100)
{
    spin->pSetText("0");
    TVWKSpinButton* b = spin->SpinButton();
    // This is the same upper-half point that ClickSpin(true) uses.
    const int x = b->Left() + b->Width() / 2, y = b->Top() + 2;
    window->MoveTo(spin, x, y);
    // The button is pressed without a release: one step comes at once, then a repeat after 300 ms
    // and then every 100 ms, the Interval default, while it is held.
    window->Press(spin, x, y);
    EXPECT_EQ(spin->GetText(), "1");
    clock.Advance(299);
    EXPECT_EQ(spin->GetText(), "1");
    clock.Advance(1);
    // 300 ms after the press, the second step comes.
    EXPECT_EQ(spin->GetText(), "2");
    clock.Advance(100);
    EXPECT_EQ(spin->GetText(), "3");
    clock.Advance(200);
    // 200 ms more gives two repeats, from 3 to 5.
    EXPECT_EQ(spin->GetText(), "5");
    window->Release(spin, x, y);
    clock.Advance(500);
    // After the release the clock runs on, but no more steps come.
    EXPECT_EQ(spin->GetText(), "5");
}

TEST_F(SpinFixture, SpinButtonSitsInsideTheRightEdge)
{
    // A 21-pixel edit with the windows bevel: a square as high as the text
    // area, flush with its right end.
    spin->Bevel()->SetMode(bmWindows);
    TVWKSpinButton* b = spin->SpinButton();
    // PaintRect is the text area inside the bevel, and the button is laid out against it.
    const TRect area = spin->PaintRect();
    EXPECT_EQ(b->Height(), area.Bottom - area.Top);
    EXPECT_EQ(b->Width(), b->Height());
    EXPECT_EQ(b->Top(), area.Top);
    // The button starts one pixel to the right of the text area's Right.
    EXPECT_EQ(b->Left(), area.Right + 1);
    EXPECT_LE(b->Left() + b->Width(), spin->ClientWidth());
    // A width of its own; custom buttons stay at the edge and the spin
    // button moves left of them.
    spin->CustomButtons()->Add()->SetCaption("x");
    // SetSpinInteger(0, 12) gives the button a fixed width of 12 while the custom button "x"
    // exists.
    spin->SetSpinInteger(0, 12);
    EXPECT_EQ(b->Width(), 12);
    // The text area shrinks so that it still ends one pixel before the button.
    EXPECT_EQ(spin->PaintRect().Right + 1, b->Left());
    TVWKSpeedButton* custom = spin->CustomButtons()->ButtonOf(0);
    ASSERT_NE(custom, nullptr);
    // The spin button ends where the custom button begins.
    EXPECT_EQ(b->Left() + b->Width(), custom->Left());
    // A width below 0 from a stream is taken as -1.
    spin->SetSpinInteger(0, -5);
    // -5 behaves like -1, and the button is square again.
    EXPECT_EQ(b->Width(), b->Height());
}

TEST_F(SpinFixture, ButtonLosesItsHotLookOverTheTextAndFollowsEnabled)
{
    TVWKSpinButton* b = spin->SpinButton();
    // The point is 3 pixels in from the button's left and 2 under its top, so the pointer is over
    // the up half.
    window->MoveTo(spin, b->Left() + 3, b->Top() + 2);
    EXPECT_EQ(b->ButtonState(sbUp), bpsHot);
    // The point 5, 8 lies in the text area, so the up half loses its hot state.
    window->MoveTo(spin, 5, 8);
    EXPECT_EQ(b->ButtonState(sbUp), bpsNormal);
    spin->SetEnabled(false);
    EXPECT_FALSE(b->Enabled());
    // Disabling the edit disables the button and shows the up half as disabled.
    EXPECT_EQ(b->ButtonState(sbUp), bpsDisabled);
    spin->SetEnabled(true);
    // The edit is enabled again with the pointer still over the text, so the up half is normal,
    // not hot.
    EXPECT_EQ(b->ButtonState(sbUp), bpsNormal);
}

// The masked edit: numbers in a base, the typing and insertion filters per
// kind, re-formatting, the readers and their validation errors, the suffix,
// the character mask, dates and times, the focus checks, and what the
// EIB/KNX page streams.

#include "widgets/vwk/controls/VWKMaskEdit.h"
#include "platform/forms/Application.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtti/Published.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Clipboard.h"
#include "platform/win/MessageIds.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

class TMaskWindow : public TWinControl {
    V_CLASS(TMaskWindow, TWinControl)
public:
    explicit TMaskWindow(TComponent* owner) : TWinControl(owner)
    {
        SetColor(clBtnFace);
        SetBounds(0, 0, 240, 120);
    }
    ~TMaskWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TMaskWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        p.Handler("ValueChange", &TMaskWindow::ValueChange)
            .Field("ON_ScrollBar_Ind", &TMaskWindow::OnInd)
            .Field("Off_Unite_Ind", &TMaskWindow::OffUnit);
    }
    void ValueChange(TObject*) { ++Changes; }
    TVWKMaskEdit* OnInd = nullptr;
    TVWKMaskEdit* OffUnit = nullptr;
    int Changes = 0;
};

// A window with one masked edit and a second control to move the focus to,
// shown; the edit has the focus.
struct MaskFixture : ::testing::Test {
    MaskFixture() : root(nullptr)
    {
        RegisterClasses<TMaskWindow, TVWKMaskEdit>();
        VWKEditModeSet(emInsert, true);
        edit = new TVWKMaskEdit(&root);
        edit->SetParent(&root);
        edit->SetBounds(10, 10, 120, 21);
        other = new TVWKMaskEdit(&root);
        other->SetParent(&root);
        other->SetBounds(10, 50, 120, 21);
        edit->OnChange = [this](TObject*) { ++changes; };
        edit->OnValidationError = [this](TObject*) { ++errors; };
        edit->OnKeyPress = [this](TObject*, char& key) { pressed += key; };
        window = std::make_unique<testkit::OffscreenWindow>(&root);
        edit->SetFocus();
    }
    ~MaskFixture() override { VWKEditModeSet(emInsert, true); }
    // The edit of kind Kind showing Text with the caret at Caret.
    void Show(TVWKMaskType kind, const AnsiString& text, int caret)
    {
        edit->SetMaskType(kind);
        edit->pSetText(text);
        edit->SetCursorPos(caret);
        changes = errors = 0;
        pressed.clear();
    }
    void Leave()
    {
        other->SetFocus();
        Application->ProcessMessages();
    }
    TMaskWindow root;
    TVWKMaskEdit* edit;
    TVWKMaskEdit* other;
    std::unique_ptr<testkit::OffscreenWindow> window;
    int changes = 0;
    int errors = 0;
    AnsiString pressed;
};

} // namespace

TEST(VWKMaskEditNumbers, BasesReadAndWrite)
{
    EXPECT_EQ(VWKGetDecimalValue(16, "FF"), 255);
    EXPECT_EQ(VWKGetDecimalValue(16, "ff"), 255);
    EXPECT_EQ(VWKGetDecimalValue(2, "-101"), -5);
    EXPECT_EQ(VWKGetDecimalValue(36, "Z"), 35);
    EXPECT_EQ(VWKGetDecimalValue(10, "-42"), -42);
    EXPECT_THROW(VWKGetDecimalValue(10, "12a"), EConvertError);
    // Beyond 64 bits in any base: an error, never a wrapped value.
    EXPECT_THROW(VWKGetDecimalValue(16, "10000000000000000"), EConvertError);
    EXPECT_THROW(VWKGetDecimalValue(2, "1" + AnsiString(64, '0')), EConvertError);
    EXPECT_EQ(VWKGetDecimalValue(16, "7FFFFFFFFFFFFFFF"), INT64_MAX);
    EXPECT_EQ(VWKGetDecimalValue(16, AnsiString(40, '0') + "1"), 1);
    EXPECT_THROW(VWKGetDecimalValue(10, "99999999999999999999"), EConvertError);

    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, "12,25"), 12.25);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(2, "1,1"), 1.5);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, "-,5"), -0.5);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, "-0,25"), -0.25);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, "-"), 0.0);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, ""), 0.0);
    EXPECT_DOUBLE_EQ(VWKGetDecimalFloatValue(10, ",5"), 0.5);

    EXPECT_EQ(VWKGetBaseString(16, 255), "FF");
    EXPECT_EQ(VWKGetBaseString(2, -5), "-101");
    EXPECT_EQ(VWKGetBaseString(10, 0), "0");
    EXPECT_EQ(VWKGetBaseString(16, INT64_MIN), "-8000000000000000");
    EXPECT_DOUBLE_EQ(VWKIntPower(2, -2), 0.25);
    EXPECT_EQ(VWKClearTS("1\xA0"
                         "234,5"),
              "1234,5");
    EXPECT_EQ(convertVCLMask2VWKMask("!99/99/0000;1;_"), "\\!88\\/88\\/0000");
    EXPECT_EQ(convertVCLMask2VWKMask(">LL<ll<>L_#"), "AAaab\\ v");
}

TEST_F(MaskFixture, IntegerKindTypingAndReaders)
{
    edit->SetMaskType(meInteger);
    EXPECT_EQ(edit->GetText(), "0");
    Show(meInteger, "0", 1);
    window->Type("5");
    EXPECT_EQ(edit->GetText(), "50");
    edit->SetCursorPos(1);
    window->Type("-");
    EXPECT_EQ(edit->GetText(), "-50");
    window->Type("x"); // refused, still reported as a key press
    window->Type("-");
    EXPECT_EQ(edit->GetText(), "-50");
    EXPECT_EQ(pressed, "5-x-");
    edit->SetCursorPos(1);
    window->Type("7"); // never before the minus
    EXPECT_EQ(edit->GetText(), "-50");
    EXPECT_EQ(edit->AsInteger(), -50);

    Show(meInteger, "12a", 1); // the Text writer passes no filter
    EXPECT_EQ(edit->GetText(), "12a");
    EXPECT_EQ(edit->AsInteger(), 0);
    EXPECT_EQ(errors, 1);
    edit->SetCursorPos(4);
    window->Type("a");
    EXPECT_EQ(edit->GetText(), "12a");

    // Values beyond 32 bits give an error and 0, never a wrapped number.
    Show(meInteger, "4294967297", 1);
    EXPECT_EQ(edit->AsInteger(), 0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(edit->AsInt64(), 4294967297LL);
    Show(meInteger, "", 1);
    EXPECT_EQ(edit->AsInteger(), 0);
    EXPECT_EQ(errors, 0);

    edit->SetNumberBase(16);
    Show(meInteger, "", 1);
    window->Type("fF");
    EXPECT_EQ(edit->GetText(), "fF");
    EXPECT_EQ(edit->AsInteger(), 255);
    edit->SetNumberBase(99); // kept within the bases
    EXPECT_EQ(edit->NumberBase(), 36);
    edit->SetNumberBase(10);

    // Pasting: an optional leading minus and digits only.
    Show(meInteger, "12", 3);
    ClipboardSetText("3x");
    window->Key('V', {ssCtrl});
    ClipboardSetText("-4");
    window->Key('V', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "12-4");
    edit->SetCursorPos(1);
    window->Key('V', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "-412-4");
    edit->SetCursorPos(1);
    window->Key('V', {ssCtrl}); // one leading minus only
    EXPECT_EQ(edit->GetText(), "-412-4");

    // The edit menu's Paste goes through the same filter.
    testkit::PopupMenuResponder popups;
    Show(meInteger, "12", 3);
    popups.Choose("Paste");
    ClipboardSetText("3x");
    window->Click(edit, 20, 8, mbRight);
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetText(), "12");
    ClipboardSetText("34");
    popups.Choose("Paste");
    window->Click(edit, 20, 8, mbRight);
    Application->ProcessMessages();
    EXPECT_EQ(edit->GetText(), "1234");

    EXPECT_THROW(edit->AsFloat(), EVWKWrongDataType);
    edit->SetMaskType(meNone);
    try {
        edit->AsInteger();
        FAIL();
    } catch (const EVWKWrongDataType& e) {
        EXPECT_EQ(e.Message, "No integer entered");
    }
    EXPECT_THROW(edit->AsCardinal(), EVWKWrongDataType);
    EXPECT_THROW(edit->AsDate(), EVWKWrongDataType);
    EXPECT_THROW(edit->AsTime(), EVWKWrongDataType);
}

TEST_F(MaskFixture, SetValueByKind)
{
    struct Case {
        TVWKMaskType kind;
        int base;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {meInteger, 10, 3.7, "3"},
        {meInteger, 16, -255.9, "-FF"},
        {meWord, 10, -3.7, "3"},
        {meFloat, 10, 2.5, "2,5"},
        {meFloat, 2, 5.25, "101,11001"},
        {meFloatFixed, 10, 2.25, "2,2"},
        {meFloatNumber, 10, 1234.5,
         "1\xA0"
         "234,5"},
        {meCurrency, 10, 1234.5,
         "1\xA0"
         "234,50 \x80"},
        {meTime, 10, 0.5, "12:00:00"},
    };
    for (const Case& c : cases) {
        edit->SetMaskType(meNone);
        edit->SetNumberBase(c.base);
        edit->SetMaskType(c.kind);
        edit->SetValue(c.x);
        EXPECT_EQ(edit->GetText(), c.text) << int(c.kind) << " " << c.x;
    }
    edit->SetMaskType(meNone);
    edit->pSetText("kept");
    edit->SetValue(1);
    EXPECT_EQ(edit->GetText(), "kept");
}

TEST_F(MaskFixture, TypingFilterByKind)
{
    struct Case {
        TVWKMaskType kind;
        const char* text;
        int caret;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {meWord, "", 1, "-1a2", "12"},
        {meTime, "", 1, "1h2:3", "12:3"},
        {meNone, "", 1, "a-1,", "a-1,"},
        {meFloat, "", 1, "-,5", "-,5"},
        {meFloat, "-5", 1, ",", "-5"},
        {meFloat, "-5", 3, ",2", "-5,2"},
        {meFloat, "5", 1, "-", "-5"},
        {meFloat, "5", 2, "-", "5"},
        {meFloatNumber, "0,0", 1, "1234",
         "12\xA0"
         "340,0"},
    };
    for (const Case& c : cases) {
        Show(c.kind, c.text, c.caret);
        window->Type(c.typed);
        EXPECT_EQ(edit->GetText(), c.result) << int(c.kind) << " " << c.text << " " << c.typed;
        EXPECT_EQ(pressed, c.typed); // refused characters reach OnKeyPress too
    }
}

TEST_F(MaskFixture, FloatKindsKeepTheirForm)
{
    Show(meFloatFixed, "1,2", 4);
    window->Type("5");
    EXPECT_EQ(edit->GetText(), "1,2");
    edit->SetCursorPos(3);
    window->Type("7"); // a fraction digit typed over the one there
    EXPECT_EQ(edit->GetText(), "1,7");
    // A leading zero is dropped without losing the fraction digit.
    edit->SetCursorPos(1);
    window->Type("0");
    EXPECT_EQ(edit->GetText(), "1,7");
    edit->SetCursorPos(1);
    window->Type("-");
    EXPECT_EQ(edit->GetText(), "-1,7");
    EXPECT_DOUBLE_EQ(edit->AsFloat(), -1.7);
    window->Type(","); // the separator is not typed twice: the caret goes behind it
    EXPECT_EQ(edit->GetText(), "-1,7");
    EXPECT_EQ(edit->CursorPos(), 4);
    window->Key('A', {ssCtrl});
    window->Key(VK_DELETE);
    EXPECT_EQ(edit->GetText(), "0,0");
    edit->SetDecimals(3);
    EXPECT_EQ(edit->GetText(), "0,000");
    edit->SetDecimals(-4);
    EXPECT_EQ(edit->Decimals(), 0);
    edit->SetDecimals(1);

    Show(meFloatNumber, "1234,5", 7);
    edit->pSetText("12345,5");
    EXPECT_EQ(edit->GetText(), "12\xA0"
                               "345,5");
    EXPECT_DOUBLE_EQ(edit->AsFloat(), 12345.5);

    Show(meFloat, "1,5", 4);
    window->Type(",-x");
    EXPECT_EQ(edit->GetText(), "1,5");
    ClipboardSetText("2,5");
    window->Key('V', {ssCtrl}); // a second separator is refused
    EXPECT_EQ(edit->GetText(), "1,5");
}

TEST_F(MaskFixture, LoneMinusGoesWhenTheFocusLeaves)
{
    Show(meInteger, "", 1);
    window->Type("-");
    EXPECT_EQ(edit->GetText(), "-");
    Leave();
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_TRUE(other->Focused());
}

TEST_F(MaskFixture, SuffixStaysBehindTheNumber)
{
    Show(meInteger, "5", 2);
    edit->SetSuffix(" kg");
    EXPECT_EQ(edit->GetText(), "5 kg");
    EXPECT_EQ(edit->GetPureText(), "5");
    edit->SetCursorPos(2);
    window->Type("3");
    EXPECT_EQ(edit->GetText(), "53 kg");
    edit->SetCursorPos(5);
    window->Type("4"); // inside the suffix: dropped, not even a key press
    EXPECT_EQ(edit->GetText(), "53 kg");
    EXPECT_EQ(pressed, "3");
    EXPECT_EQ(edit->AsInteger(), 53);
    // Delete and Backspace never take a character of the suffix.
    edit->SetCursorPos(3);
    window->Key(VK_DELETE);
    EXPECT_EQ(edit->GetText(), "53 kg");
    edit->SetCursorPos(6);
    window->Key(VK_BACK);
    EXPECT_EQ(edit->GetText(), "53 kg");
    edit->SetCursorPos(3);
    window->Key(VK_BACK);
    EXPECT_EQ(edit->GetText(), "5 kg");
    window->Key('A', {ssCtrl});
    window->Key(VK_DELETE);
    EXPECT_EQ(edit->GetText(), " kg");
    // The clipboard acts only before the suffix.
    edit->pSetText("12 kg");
    edit->SetSelStart(2);
    edit->SetSelLength(3);
    window->Key('X', {ssCtrl});
    EXPECT_EQ(edit->GetText(), "12 kg");
    edit->ClearSelection(); // the edit menu's Delete
    EXPECT_EQ(edit->GetText(), "12 kg");
    edit->SetSuffix(" g");
    EXPECT_EQ(edit->GetText(), "12 g");
    // A text set without the suffix keeps all its digits.
    edit->pSetText("77");
    EXPECT_EQ(edit->GetPureText(), "77");
    EXPECT_EQ(edit->AsInteger(), 77);
    edit->SetMaskType(meDate);
    EXPECT_EQ(edit->GetSuffix(), "");
}

TEST_F(MaskFixture, CharacterMask)
{
    edit->SetMask("00\\-00");
    EXPECT_EQ(edit->GetText(), "__-__");
    edit->SetCursorPos(1);
    window->Type("a");
    EXPECT_EQ(edit->GetText(), "__-__");
    window->Type("12");
    EXPECT_EQ(edit->GetText(), "12-__");
    EXPECT_FALSE(VWKApplication->EditMode().Contains(emInsert));
    window->Key(VK_BACK);
    EXPECT_EQ(edit->GetText(), "1_-__");
    EXPECT_EQ(edit->CursorPos(), 2);
    edit->SetCursorPos(3);
    window->Key(VK_DELETE); // a literal keeps its character
    EXPECT_EQ(edit->GetText(), "1_-__");
    edit->SetSelStart(1);
    edit->SetSelLength(5);
    window->Key(VK_DELETE);
    EXPECT_EQ(edit->GetText(), "__-__");

    // A text the mask refuses leaves the one saved before the last edit.
    edit->pSetText("ab-cd");
    EXPECT_EQ(edit->GetText(), "1_-__");
    edit->pSetText("98-76");
    EXPECT_EQ(edit->GetText(), "98-76");
    // A new blank character takes the place of the old one; the digits stay.
    edit->pSetText("9_-7_");
    edit->SetBlankChar('*');
    EXPECT_EQ(edit->GetText(), "9*-7*");
    EXPECT_EQ(edit->literalChars(), "**-**");
    edit->SetBlankChar('_');

    struct Rule {
        const char* mask;
        const char* ok;
        const char* refused;
    };
    const Rule rules[] = {{"9", "5", "0"}, {"1", "1", "2"}, {"8", " ", "a"},    {"#", "+", "a"},
                          {"*", "-", "0"}, {"v", "-", "1"}, {"A", "\xC9", "e"}, {"a", "\xE9", "E"},
                          {"b", "x", "1"}, {"c", "7", "%"}, {"0x", "05", "0a"}, {"x", "", "a"}};
    for (const Rule& r : rules) {
        edit->SetMask(r.mask);
        EXPECT_TRUE(edit->checkText(r.ok)) << r.mask;
        EXPECT_FALSE(edit->checkText(r.refused)) << r.mask;
    }
    edit->SetMask("rr");
    EXPECT_FALSE(edit->RealCharAllowedAt(1, 'q'));
    edit->OnUserRule = [](TObject*, bool& ok, char c, int at) { ok = c == 'q' && at == 2; };
    EXPECT_FALSE(edit->RealCharAllowedAt(1, 'q'));
    EXPECT_TRUE(edit->RealCharAllowedAt(2, 'q'));
    EXPECT_FALSE(edit->checkText("__-"));
}

TEST_F(MaskFixture, RequiredMaskPositionBringsTheFocusBack)
{
    edit->SetMask("!00\\-00");
    EXPECT_EQ(edit->GetText(), "__-__");
    EXPECT_EQ(edit->NeededEntered("__-__"), 1);
    EXPECT_EQ(edit->NeededEntered("1_-__"), 0);
    Leave();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 1);
    window->Type("4");
    Leave();
    EXPECT_TRUE(other->Focused());

    // Two edits that both refuse their text: the first keeps the focus, the
    // focus does not pass to and fro.
    other->SetMask("!0");
    edit->SetFocus();
    edit->pSetText("__-__");
    other->SetFocus();
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
    EXPECT_TRUE(edit->Focused());
    other->SetMaskType(meNone);

    // Enter runs the same check where the form asks for it.
    edit->SetFocus();
    edit->pSetText("__-__");
    edit->SetForceMaskCheck(true);
    edit->SetCursorPos(4);
    window->Key(VK_RETURN, {}, "\r");
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelStart(), 1);
}

TEST(VWKMaskEditStreaming, TheEibIndicatorsReadAndWriteTheirText)
{
    RegisterClasses<TMaskWindow, TVWKMaskEdit>();
    const AnsiString form = "object Window: TMaskWindow\n"
                            "  Left = 0\n"
                            "  Top = 0\n"
                            "  Width = 240\n"
                            "  Height = 120\n"
                            "  Color = clBtnFace\n"
                            "  object ON_ScrollBar_Ind: TVWKMaskEdit\n"
                            "    Left = 8\n"
                            "    Top = 8\n"
                            "    Width = 41\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    TabOrder = 0\n"
                            "    OnChange = ValueChange\n"
                            "    Alignment = taRightJustify\n"
                            "    CurrencySettings.SystemDefaults = cmSystem\n"
                            "    CurrencySettings.PositiveFormatStr = '1,1 '#164\n"
                            "    CurrencySettings.NegativeFormatStr = '-1,1 '#164\n"
                            "    CurrencySettings.Symbol = #128\n"
                            "    MaskType = meInteger\n"
                            "    Text = '0'\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "  object Off_Unite_Ind: TVWKMaskEdit\n"
                            "    Left = 8\n"
                            "    Top = 40\n"
                            "    Width = 65\n"
                            "    Height = 21\n"
                            "    Bevel.Mode = bmWindows\n"
                            "    Caret.BlinkRate = 530\n"
                            "    TabOrder = 1\n"
                            "    CurrencySettings.SystemDefaults = cmSystem\n"
                            "    CurrencySettings.PositiveFormatStr = '1,1 '#164\n"
                            "    CurrencySettings.NegativeFormatStr = '-1,1 '#164\n"
                            "    CurrencySettings.Symbol = #128\n"
                            "    MaskType = meNone\n"
                            "    ReadOnly = True\n"
                            "    DateTime = 0\n"
                            "  end\n"
                            "end\n";
    TMaskWindow w(nullptr);
    ReadComponentText(form, &w);
    ASSERT_NE(w.OnInd, nullptr);
    ASSERT_NE(w.OffUnit, nullptr);
    EXPECT_EQ(w.Changes, 0); // nothing is reported while loading
    EXPECT_EQ(w.OnInd->MaskType(), meInteger);
    EXPECT_EQ(w.OnInd->Alignment(), taRightJustify);
    EXPECT_EQ(w.OnInd->GetText(), "0");
    EXPECT_TRUE(w.OffUnit->ReadOnly());
    // The locale's currency settings replace the streamed ones at the end
    // of loading, without a visible effect on the integers.
    EXPECT_EQ(w.OnInd->CurrencySettings()->Symbol(), FormatSettings().CurrencyString);
    w.OnInd->pSetText("128");
    EXPECT_EQ(w.Changes, 1);
    EXPECT_EQ(w.OnInd->AsInteger(), 128);
    w.OnInd->pSetText("0");
    EXPECT_EQ(WriteComponentText(&w), form);
}

TEST(VWKMaskEditStreaming, DatesAndNumbersTravelInTheirValue)
{
    RegisterClasses<TMaskWindow, TVWKMaskEdit>();
    TMaskWindow w(nullptr);
    auto* e = new TVWKMaskEdit(&w);
    e->SetName("Edit");
    e->SetParent(&w);
    e->SetMaskType(meFloat);
    e->SetSuffix(" kg");
    e->pSetText("2,5 kg");
    const AnsiString written = WriteComponentText(&w);
    EXPECT_NE(written.find("Text = '2,5 kg'"), AnsiString::npos);
    EXPECT_NE(written.find("DateTime = 2.5"), AnsiString::npos);
    e->SetMaskType(meDate);
    e->pSetText("05/03/2024");
    const AnsiString date = WriteComponentText(&w);
    EXPECT_EQ(date.find("Text ="), AnsiString::npos);
    EXPECT_NE(date.find("DateTime = " + IntToStr(std::int64_t(EncodeDate(2024, 3, 5)))), AnsiString::npos);
    TMaskWindow back(nullptr);
    ReadComponentText(date, &back);
    auto* read = dynamic_cast<TVWKMaskEdit*>(back.FindComponent("Edit"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetText(), "05/03/2024");
    EXPECT_EQ(WriteComponentText(&back), date);
}

TEST_F(MaskFixture, DateFieldsStepAndType)
{
    edit->SetMaskType(meDate);
    EXPECT_EQ(edit->GetText(), edit->DateSettings()->DateToStr(Date()));
    Show(meDate, "31/01/2024", 5);
    EXPECT_EQ(edit->SelStart(), 4); // a caret move selects the field
    EXPECT_EQ(edit->SelLength(), 2);
    window->Key(VK_UP); // 31 February does not exist
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(edit->GetText(), "31/01/2024");
    edit->SetCursorPos(1);
    window->Key(VK_UP);
    EXPECT_EQ(edit->GetText(), "01/02/2024");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);
    window->Key(VK_RIGHT);
    window->Key(VK_DOWN);
    EXPECT_EQ(edit->GetText(), "01/01/2024");
    EXPECT_EQ(edit->SelStart(), 4);
    window->Key(VK_RIGHT);
    EXPECT_EQ(edit->SelStart(), 7);
    EXPECT_EQ(edit->SelLength(), 4);
    window->Wheel(edit, 20, 8, 120);
    EXPECT_EQ(edit->GetText(), "01/01/2025");
    for (WORD key : {VK_HOME, VK_END, VK_BACK, VK_DELETE})
        window->Key(key);
    EXPECT_EQ(edit->GetText(), "01/01/2025");
    EXPECT_EQ(edit->CursorPos(), 7);
    window->Key(VK_LEFT);
    window->Key(VK_LEFT);
    EXPECT_EQ(edit->CursorPos(), 1);

    // Typing fills the field under the caret: a day, the separator to the
    // next field, a month, then a year of four keys.
    window->Type("3");
    EXPECT_EQ(edit->GetText(), "03/01/2025");
    window->Type("1");
    EXPECT_EQ(edit->GetText(), "31/01/2025");
    window->Type("/12");
    EXPECT_EQ(edit->GetText(), "31/12/2025");
    window->Key(VK_RIGHT);
    window->Type("20");
    EXPECT_EQ(edit->GetText(), "31/12/20"); // a year being typed stays as typed
    window->Type("26");
    EXPECT_EQ(edit->GetText(), "31/12/2026");
    EXPECT_EQ(edit->SelStart(), 7);
    EXPECT_EQ(edit->SelLength(), 4);
    window->Type("x");
    EXPECT_EQ(edit->GetText(), "31/12/2026");
    EXPECT_DOUBLE_EQ(edit->AsDate(), EncodeDate(2026, 12, 31));

    // A click puts the caret at the start of the field under the mouse.
    window->Click(edit, 115, 8);
    EXPECT_EQ(edit->CursorPos(), 7);
    edit->SetBoolean(1, true);
    window->Key(VK_UP);
    window->Type("1");
    EXPECT_EQ(edit->GetText(), "31/12/2026");
}

TEST_F(MaskFixture, DateMonthNamesAndFocusForms)
{
    edit->DateSettings()->SetFormat(dfCustom);
    edit->DateSettings()->SetFormatStr("d MMM yyyy");
    Show(meDate, "5 mars 2024", 1);
    Leave();
    edit->SetFocus(); // the fixed-width form while editing
    EXPECT_EQ(edit->GetText(), "5  mars  2024");
    edit->SetCursorPos(4);
    EXPECT_EQ(edit->SelLength(), 4);
    window->Type("1");
    EXPECT_EQ(edit->GetText(), "5  janv. 2024");
    window->Type("2");
    EXPECT_EQ(edit->GetText(), "5  d\xE9"
                               "c.  2024");
    Leave(); // the display form once left
    EXPECT_EQ(edit->GetText(), "5 d\xE9"
                               "c. 2024");

    // A text that is no date keeps the focus in the edit.
    edit->SetFocus();
    edit->pSetText("5 xyz 2024");
    errors = 0;
    Leave();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(MaskFixture, TimeKind)
{
    edit->SetMaskType(meTime);
    EXPECT_EQ(edit->GetText(), TimeToStr(Time()));
    Show(meTime, "", 1);
    EXPECT_DOUBLE_EQ(edit->AsTime(), 0.0);
    EXPECT_EQ(errors, 1);
    window->Type("1a2:30");
    EXPECT_EQ(edit->GetText(), "12:30");
    EXPECT_DOUBLE_EQ(edit->AsTime(), EncodeTime(12, 30, 0, 0));
    Leave();
    EXPECT_TRUE(other->Focused());
    edit->SetFocus();
    edit->pSetText("25:99");
    Leave();
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(MaskFixture, MoneyAmounts)
{
    Show(meCurrency, "", 1);
    EXPECT_EQ(edit->GetText(), "0,00 \x80");
    window->Type("5"); // in front of the amount there
    EXPECT_EQ(edit->GetText(), "50,00 \x80");
    window->Key('A', {ssCtrl});
    window->Type("1234");
    EXPECT_EQ(edit->GetText(), "1\xA0"
                               "234,00 \x80");
    EXPECT_DOUBLE_EQ(edit->AsCurrency(), 1234.0);
    EXPECT_EQ(edit->CursorPos(), 6); // behind the digits typed, past the group separator
    window->Type(",");               // the separator moves to the caret
    EXPECT_EQ(edit->GetText(), "1\xA0"
                               "234,00 \x80");
    edit->SetCursorPos(2);
    window->Type(",");
    EXPECT_EQ(edit->GetText(), "1,23 \x80");
    window->Type("x");
    EXPECT_EQ(edit->GetText(), "1,23 \x80");
    edit->SetValue(-2.5);
    EXPECT_EQ(edit->GetText(), "-2,50 \x80");
    EXPECT_DOUBLE_EQ(edit->AsCurrency(), -2.5);
}

TEST_F(MaskFixture, BoundsAndLoading)
{
    // A bound moved past the other takes it along; an equal value does nothing.
    EXPECT_EQ(edit->GetDouble(1), -1.0);
    EXPECT_EQ(edit->GetDouble(2), -1.0);
    edit->SetDouble(1, 5);
    EXPECT_EQ(edit->GetDouble(2), 5.0);
    edit->SetDouble(2, 3);
    EXPECT_EQ(edit->GetDouble(1), 3.0);
    edit->SetDouble(2, 10);
    EXPECT_EQ(edit->GetDouble(1), 3.0);

    // A decimal text streamed with a foreign separator takes the edit's own
    // when the mask is no number.
    struct Case {
        const char* mask;
        const char* text;
        const char* loaded;
    };
    const Case cases[] = {{"##.#", "1.5", "1,5"}, {"12", "1.5", "1.5"}, {"", "1.5", "1.5"}, {"x", "15.", "15."}};
    for (const Case& c : cases) {
        TVWKMaskEdit e(nullptr);
        e.SetMaskType(meFloat);
        e.SetMask(c.mask);
        e.pSetText(c.text);
        e.Loaded();
        EXPECT_EQ(e.GetText(), c.loaded) << c.mask;
    }
    TVWKMaskEdit masked(nullptr);
    masked.SetMask("00");
    masked.pSetText("12");
    masked.Loaded(); // a mask edit starts empty
    EXPECT_EQ(masked.GetText(), "__");
    masked.pSetText("ab"); // no edit before: the empty text
    EXPECT_EQ(masked.GetText(), "");
}

TEST(VWKLabeledMaskEdit, LabelKeepsItsPlaceAndTravelsInTheStream)
{
    RegisterClasses<TMaskWindow, TVWKLabeledMaskEdit>();
    TMaskWindow w(nullptr);
    auto* e = new TVWKLabeledMaskEdit(&w);
    e->SetName("Code");
    e->SetParent(&w);
    TVWKBoundLabel* l = e->EditLabel();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Parent(), &w);
    EXPECT_EQ(l->FocusControl(), e);
    e->SetBounds(100, 50, 80, 21);
    l->SetBool(0, false); // sizes of its own, not of its caption
    l->SetBounds(0, 0, 40, 13);
    struct Case {
        TLabelPosition position;
        bool sync;
        TRect bounds;
    };
    const Case cases[] = {
        {lpAbove, false, Rect(100, 34, 140, 47)}, {lpBelow, false, Rect(100, 74, 140, 87)},
        {lpLeft, false, Rect(57, 50, 97, 63)},    {lpRight, false, Rect(183, 50, 223, 63)},
        {lpAbove, true, Rect(100, 26, 180, 47)}, // keeps the height it took right  {lpLeft, true, Rect(17, 50, 97, 71)}, // keeps the width it took above
    };
    for (const Case& c : cases) {
        e->SetLabelSync(c.sync);
        e->SetLabelPosition(c.position);
        EXPECT_EQ(l->BoundsRect(), c.bounds) << int(c.position) << c.sync;
    }
    l->SetBool(0, true);
    e->SetLabelSync(true); // a label in step with the edit does not size itself
    EXPECT_FALSE(l->AutoSize());
    e->SetLabelSync(false);
    e->SetLabelPosition(lpAbove);
    l->SetBounds(0, 0, 40, 13);
    e->SetLabelSpacing(5);
    e->SetBounds(10, 50, 80, 21); // the label follows the edit
    EXPECT_EQ(l->BoundsRect(), Rect(10, 32, 50, 45));
    l->SetWidth(60); // the label's own size change places it again
    EXPECT_EQ(l->BoundsRect(), Rect(10, 32, 70, 45));

    // The label sizes itself to its caption again, as the forms have it.
    l->SetBool(0, true);
    l->SetCaption("Code d'acc\xE8s");
    const TRect placed = l->BoundsRect();
    EXPECT_EQ(placed.Bottom, 45);
    e->SetMaskType(meInteger);
    const AnsiString written = WriteComponentText(&w);
    EXPECT_NE(written.find("LabelSpacing = 5"), AnsiString::npos);
    EXPECT_NE(written.find("SubLabel = {"), AnsiString::npos);
    TMaskWindow back(nullptr);
    ReadComponentText(written, &back);
    auto* read = dynamic_cast<TVWKLabeledMaskEdit*>(back.FindComponent("Code"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->EditLabel()->Caption(), "Code d'acc\xE8s");
    EXPECT_EQ(read->EditLabel()->BoundsRect(), placed);
    EXPECT_EQ(WriteComponentText(&back), written);

    delete l; // a label freed elsewhere is forgotten
    EXPECT_EQ(e->EditLabel(), nullptr);
    e->SetBounds(0, 40, 80, 21);
}

TEST(VWKLabeledMaskEdit, FreedWithButtonsOfItsOwn)
{
    TMaskWindow w(nullptr);
    auto* e = new TVWKLabeledMaskEdit(&w);
    e->SetParent(&w);
    e->CustomButtons()->Add()->SetCaption("x");
    e->CustomButtons()->Add()->SetCaption("...");
    ASSERT_NE(e->CustomButtons()->ButtonOf(1), nullptr);
    delete e; // the buttons' items go while their buttons still exist
    EXPECT_EQ(w.ControlCount(), 0);
}

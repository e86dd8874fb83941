// The library's combo box: the search that completes the typed text after
// a pause, the MRU section, the flat border under the mouse and the focus,
// clicks into the field, the focus moved after a choice, the EIB/KNX
// page's description, and the printer combo box over a printer list of the
// test's own.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/StringsText.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Edit.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/FormResources.h"
#include "platform/sys/Printers.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"
#include "widgets/vwk/controls/VWKPrinterComboBox.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The rig puts a combo at (10, 10), 120 x 21, and a TEdit at (10, 60) that takes the focus away.
// clock is the first member, so it is built before the window and destroyed after it. The search
// tests drive the completion only through clock.Advance.
struct VWKComboBoxRig {
    VWKComboBoxRig()
    {
        win.SetBounds(0, 0, 220, 120);
        combo = new TVWKComboBox(&win);
        combo->SetParent(&win);
        combo->SetBounds(10, 10, 120, 21);
        next = new TEdit(&win);
        next->SetParent(&win);
        next->SetBounds(10, 60, 80, 21);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // The user's choice of an item, as the list reports it.
    void Choose(int index)
    {
        // Choose sets the index, then sends CBN_SELCHANGE as the list would. The notification code
        // goes in the high word of WPARAM, hence the shift by 16.
        combo->SetItemIndex(index);
        combo->Perform(CN_COMMAND, WPARAM(CBN_SELCHANGE) << 16);
    }
    // The items are joined with no separator, so "CABC" reads as one MRU entry C followed by the
    // list A, B, C.
    std::string Items() const { return testkit::Joined(combo->Items(), ""); }
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TVWKComboBox* combo;
    TEdit* next;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKComboBox, SearchCompletesAfterThePause)
{
    VWKComboBoxRig r;
    // Turning the search on makes the combo sorted, so the items are kept as Alpha, Beta, Betamax.
    r.combo->SetSearch(true);
    EXPECT_TRUE(r.combo->Sorted());
    for (const char* s : {"Betamax", "Alpha", "Beta"})
        r.combo->Items()->Add(s);
    r.combo->SetFocus();
    r.shown->Key('B', {}, "B");
    r.shown->Key('E', {}, "e");
    r.shown->Key('T', {}, "t");
    // The three keys leave "Bet". Nothing happens at 1400 ms; at 1500 ms the text becomes "Beta",
    // the first sorted item that starts with "Bet". The selection from 3, length 1, covers the
    // added "a", and the timer is freed once it has fired.
    r.clock.Advance(1400);
    EXPECT_EQ(r.combo->Text(), "Bet") << "not before the pause";
    r.clock.Advance(100);
    EXPECT_EQ(r.combo->Text(), "Beta");
    EXPECT_EQ(r.combo->SelStart(), 3);
    EXPECT_EQ(r.combo->SelLength(), 1);
    EXPECT_EQ(r.combo->SearchTimer(), nullptr);

    // End then backspace removes the selected "a" and leaves "Bet". After a deletion the
    // completion comes only at 2500 ms, not at 2400.
    r.shown->Key(VK_END);
    r.shown->Key(VK_BACK, {}, "\b");
    r.clock.Advance(2400);
    EXPECT_EQ(r.combo->Text(), "Bet") << "rubbing out waits 2.5 s";
    r.clock.Advance(100);
    EXPECT_EQ(r.combo->Text(), "Beta");

    // Leaving the field drops the pending completion.
    r.shown->Key(VK_BACK, {}, "\b");
    // Moving the focus to next before the wait ends frees the timer, so advancing 3000 ms leaves
    // "Bet".
    r.next->SetFocus();
    EXPECT_EQ(r.combo->SearchTimer(), nullptr);
    r.clock.Advance(3000);
    EXPECT_EQ(r.combo->Text(), "Bet");
}

TEST(VWKComboBox, MostRecentlyUsedSection)
{
    VWKComboBoxRig r;
    // The switch at flag 1 turns the section on and changes the style to owner-drawn fixed. The
    // integer at 1 is the limit, which the later comment calls MRUMax; here it is 2.
    r.combo->SetBoolean(1, true);
    EXPECT_EQ(r.combo->Style(), csOwnerDrawFixed);
    r.combo->SetInteger(1, 2);
    for (const char* s : {"A", "B", "C"})
        r.combo->Items()->Add(s);
    // Choosing C at index 2 puts a copy of C on top ("CABC"), and the selection moves to that copy
    // at index 0.
    r.Choose(2);
    EXPECT_EQ(r.Items(), "CABC");
    EXPECT_EQ(r.combo->ItemIndex(), 0);
    EXPECT_EQ(r.combo->MRUCount(), 1);
    r.Choose(0);
    EXPECT_EQ(r.Items(), "CABC") << "choosing the entry again adds nothing";
    // Index 3 is C in the list. A value that is already an entry is not added twice, and the
    // selection goes to the entry at 0.
    r.Choose(3);
    EXPECT_EQ(r.Items(), "CABC");
    EXPECT_EQ(r.combo->ItemIndex(), 0);
    // Index 2 is now B in the list, so B goes on top ("BCABC"). In "BCABC" index 2 is A, which
    // makes a third entry over the limit of 2, so C, the oldest, is dropped.
    r.Choose(2);
    EXPECT_EQ(r.Items(), "BCABC");
    r.Choose(2 + 0); // A, after the two entries
    EXPECT_EQ(r.Items(), "ABABC") << "the oldest entry makes room at MRUMax";
    EXPECT_EQ(r.combo->MRUCount(), 2);

    // Lowering MRUMax drops the last entries, never an item of the list.
    r.combo->SetInteger(1, 5);
    // With the limit at 5, index 4 in "ABABC" is C, giving "CABABC". Lowering the limit to 1 keeps
    // only the newest entry, C.
    r.Choose(4); // C
    EXPECT_EQ(r.Items(), "CABABC");
    r.combo->SetInteger(1, 1);
    EXPECT_EQ(r.Items(), "CABC");
    EXPECT_EQ(r.combo->MRUCount(), 1);
    // Below 1 no entry stays and none is added.
    r.combo->SetInteger(1, 0);
    EXPECT_EQ(r.Items(), "ABC");
    r.Choose(1);
    EXPECT_EQ(r.Items(), "ABC");
    r.combo->SetInteger(1, -1);
    EXPECT_EQ(r.Items(), "ABC");
    r.combo->SetBoolean(1, false);
    EXPECT_EQ(r.Items(), "ABC");
}

TEST(VWKComboBox, FlatBorderOnlyUnderTheMouseOrWithTheFocus)
{
    VWKComboBoxRig r;
    // Flag 0 turns the flat look on, as FlatLook shows in the steps below.
    r.combo->SetBoolean(0, true);
    const unsigned face = unsigned(ColorToRGB(clBtnFace)) & 0xFFFFFF;
    // The low and high bytes of the face colour are swapped into the byte order PixelRgb returns.
    // For example, 0xC8D0D4 becomes 0xD4D0C8.
    const unsigned faceRgb = ((face & 0xFF) << 16) | (face & 0xFF00) | ((face >> 16) & 0xFF);
    // The top and left edges of the outer ring: the button face when flat.
    auto flatRing = [&] {
        const QImage image = r.shown->Render();
        return testkit::PixelRgb(image, 10 + 20, 10) == faceRgb && testkit::PixelRgb(image, 10, 10 + 10) == faceRgb;
    };
    auto over = [&] { r.shown->MoveTo(r.combo, 20, 8); };
    auto away = [&] { r.shown->MoveTo(&r.win, 200, 100); };
    // The steps run in order, each starting from the state the previous one left. The combo looks
    // flat only when the pointer is away and the focus is elsewhere. With Flat off it is never
    // flat.
    const struct {
        const char* what;
        std::function<void()> act;
        bool flat;
    } steps[] = {
        {"the focus elsewhere", [&] { r.next->SetFocus(); }, true},
        {"the pointer over it", over, false},
        {"the pointer gone", away, true},
        {"the focus on it", [&] { r.combo->SetFocus(); }, false},
        {"focused, the pointer passing", [&] { over(), away(); }, false},
        {"the focus elsewhere again", [&] { r.next->SetFocus(); }, true},
        {"the pointer over it after the focus left", over, false},
        {"the pointer gone again", away, true},
        {"Flat switched off", [&] { r.combo->SetBoolean(0, false); }, false},
    };
    for (const auto& step : steps) {
        step.act();
        // Each step checks both the reported state and the painted ring.
        EXPECT_EQ(r.combo->FlatLook(), step.flat) << step.what;
        EXPECT_EQ(flatRing(), step.flat) << step.what;
    }
}

TEST(VWKComboBox, FieldClicksAndTheFocusAfterAChoice)
{
    VWKComboBoxRig r;
    int editClicks = 0;
    r.combo->OnEditClick = [&](TObject*) { ++editClicks; };
    // The focus control is where the focus goes after a choice made with the mouse.
    r.combo->SetFocusControl(r.next);
    for (const char* s : {"kWh", "W", "V"})
        r.combo->Items()->Add(s);
    // A click in the field counts one edit click and focuses the combo.
    r.shown->Click(r.combo, 20, 8);
    EXPECT_EQ(editClicks, 1);
    EXPECT_TRUE(r.combo->Focused());
    // The down arrow selects item 0 and is a keyboard choice, so the focus stays.
    r.shown->Key(VK_DOWN);
    EXPECT_EQ(r.combo->ItemIndex(), 0);
    EXPECT_TRUE(r.combo->Focused()) << "the arrow keys keep the focus";
    // A choice while the list is dropped down keeps the focus.
    r.combo->SetDroppedDown(true);
    r.Choose(2);
    EXPECT_TRUE(r.combo->Focused()) << "not while the list is dropped";
    r.combo->SetDroppedDown(false);
    r.shown->MoveTo(r.combo, 20, 8); // a mouse choice ends the key navigation
    r.shown->Click(r.combo, 20, 8);
    r.Choose(1);
    EXPECT_TRUE(r.next->Focused()) << "a choice with the mouse moves the focus on";
    // Deleting next clears the combo's FocusControl, so no pointer to the freed edit remains.
    delete r.next;
    EXPECT_EQ(r.combo->FocusControl(), nullptr);
}

TEST(VWKComboBox, PagesDescriptionReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKComboBox>();
    // In this text format the byte 0xE9 is written as #233 between two quoted runs, so the
    // property reads back as one text.
    const AnsiString text = "object TButtonWindow\n"
                            "  Left = 0\n"
                            "  Top = 0\n"
                            "  Width = 200\n"
                            "  Height = 100\n"
                            "  Color = clBtnFace\n"
                            "  object On_Unite: TVWKComboBox\n"
                            "    Left = 112\n"
                            "    Top = 8\n"
                            "    Width = 65\n"
                            "    Height = 21\n"
                            "    Color = clInfoBk\n"
                            "    Enabled = False\n"
                            "    ItemHeight = 13\n"
                            "    TabOrder = 0\n"
                            "    Text = 'Unit'#233'e'\n"
                            "  end\n"
                            "end\n";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* c = dynamic_cast<TVWKComboBox*>(win.FindComponent("On_Unite"));
    ASSERT_NE(c, nullptr);
    // The literal is split in two because "\xE9e" would read as a single hex escape.
    EXPECT_EQ(c->Text(), "Unit\xE9"
                         "e");
    EXPECT_FALSE(c->Enabled());
    // No Style line is given, and the combo keeps csDropDown.
    EXPECT_EQ(c->Style(), csDropDown);
    EXPECT_EQ(WriteComponentText(&win), text);

    // The page's own file holds the letter itself, which reads the same.
    AnsiString raw = text;
    // The six characters "'#233'" are replaced by the single byte 0xE9, giving one quoted run.
    // Writing it back must still give the #233 form.
    raw.replace(raw.find("'#233'"), 6, "\xE9");
    TButtonWindow again(nullptr);
    ReadComponentText(raw, &again);
    EXPECT_EQ(WriteComponentText(&again), text);

    // A designer's About line reads on both boxes and is never written.
    RegisterClasses<TVWKPrinterComboBox>();
    // Each class reads a minimal text with an About line, and the text written back must not
    // contain "About" at all.
    for (const char* cls : {"TVWKComboBox", "TVWKPrinterComboBox"}) {
        AnsiString about = "object TButtonWindow\n  object Box: " + AnsiString(cls) + "\n    About = 'x'\n  end\nend\n";
        TButtonWindow third(nullptr);
        ReadComponentText(about, &third);
        EXPECT_EQ(WriteComponentText(&third).find("About"), AnsiString::npos) << cls;
    }
}

TEST(VWKPrinterComboBox, ListsThePrintersAndMakesTheChoiceCurrent)
{
    // The printer query is replaced by three printers with Laser current. TScopeExit restores an
    // empty query when the test leaves its scope, even after a failed ASSERT.
    SetPrinterQuery([] { return TPrinterQuery{{"Laser", "Bureau", "PDF"}, "Laser"}; });
    TScopeExit back([] { SetPrinterQuery({}); });
    VWKComboBoxRig r;
    auto* p = new TVWKPrinterComboBox(&r.win);
    p->SetParent(&r.win);
    // These options are set before Init fills the list: the symbol shown, a choice made current,
    // and the list starting on the current printer.
    p->SetOptions({poDisplaySymbol, poActivatePrinter, poStartWithActive});
    p->Init();
    ASSERT_EQ(p->Items()->Count(), 3);
    // The sorted order is Bureau, Laser, PDF.
    EXPECT_EQ(p->Items()->Strings(0), "Bureau") << "sorted";
    EXPECT_EQ(p->Text(), "Laser") << "starts on the current printer";
    // Choosing index 2 makes PDF the current printer.
    p->SetItemIndex(2);
    p->Perform(CN_COMMAND, WPARAM(CBN_SELCHANGE) << 16);
    EXPECT_EQ(CurrentPrinter(), "PDF");
    // "bureau" finds Bureau at index 0 despite the case. A name that is not in the list clears the
    // selection to -1.
    p->SetSelectedPrinter("bureau");
    EXPECT_EQ(p->ItemIndex(), 0);
    p->SetSelectedPrinter("none");
    EXPECT_EQ(p->ItemIndex(), -1);
    // SetCurrentPrinter refuses a name the query does not list.
    EXPECT_FALSE(SetCurrentPrinter("elsewhere"));
}

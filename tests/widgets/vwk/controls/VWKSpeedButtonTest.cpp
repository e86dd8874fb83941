// The speed button as the forms place it: the state machine under the
// mouse, groups, accelerators, split and unsplit drop-downs, repeat clicks
// on the virtual clock, the hover check, glyph states, and the form
// description read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Button.h"
#include "platform/stream/FormResources.h"
#include "platform/win/CursorPosition.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A window with speed buttons on the virtual clock, shown offscreen.
struct VWKSpeedButtonRig {
    // Lays out the buttons in a row: button i spans window x 10+40i to 43+40i at y 10 to 30, so
    // the second starts at 50 with a 7 px gap after the first. Each button is named and captioned
    // "B1", "B2" and so on, and its click is logged as "<name>.OnClick". The offscreen window is
    // made and rendered once after every button has its parent.
    explicit VWKSpeedButtonRig(int buttons = 1)
    {
        for (int i = 0; i < buttons; ++i) {
            auto* b = new TVWKSpeedButton(&win);
            b->SetName("B" + std::to_string(i + 1));
            b->SetParent(&win);
            b->SetBounds(10 + 40 * i, 10, 33, 20);
            b->SetCaption("B" + std::to_string(i + 1));
            // The handler captures the rig and the button, so the log entry names the button that
            // fired.
            b->OnClick = [this, b](TObject*) { log.push_back(b->Name() + ".OnClick"); };
            // all holds raw pointers in creation order, so rig[i] is button i; the rig itself
            // never deletes them.
            all.push_back(b);
        }
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    TVWKSpeedButton* operator[](int i) const { return all[i]; }
    // Window point (195, 95) lies below every button, whose rows end at y 30, so the cursor leaves
    // any button it was over.
    void Away() { shown->MoveTo(&win, 195, 95); }
    // Counts only logged entries, so a test that replaces a button's OnClick sees zero here for
    // that button.
    int Clicks(const std::string& name) const { return int(std::count(log.begin(), log.end(), name + ".OnClick")); }

    // Members are built in declaration order and destroyed in reverse, so the clock outlives the
    // window and its buttons, and the offscreen view goes first.
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    std::vector<TVWKSpeedButton*> all;
    std::vector<std::string> log;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKSpeedButton, ConstructedAsTheFormsExpect)
{
    TVWKSpeedButton b(nullptr);
    EXPECT_EQ(b.Width(), 23);
    EXPECT_EQ(b.Height(), 22);
    EXPECT_TRUE(b.CtlXP());
    EXPECT_FALSE(b.UseXP()) << "visual styles are unavailable";
    EXPECT_EQ(b.ControlStyle(), (TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable}));
    EXPECT_EQ(b.ButtonStyle(), ubsWin40);
    EXPECT_TRUE(b.AllowMouseOver());
    EXPECT_FALSE(b.AllowTransparency());
    EXPECT_EQ(b.ButtonState(), bsUp);
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.RepeatingInterval(), 100);
    EXPECT_EQ(b.RepeatingDelay(), 500);
    EXPECT_EQ(b.EnterColor(), clCaptionText);
    EXPECT_EQ(b.DropDownComboWidth(), 12);
    EXPECT_EQ(b.HoverTimer(), nullptr);
    EXPECT_EQ(b.RepeatTimer(), nullptr);
    EXPECT_EQ(b.ThemeHandle(), 0u);
}

// Each row checks bsUp, bsMouseOver and bsDown against single mouse events, not against a
// composite click.
TEST(VWKSpeedButton, StateFollowsPressMoveAndRelease)
{
    // Each row runs its steps on a fresh button and checks the state after
    // every step, then the clicks.
    enum Step { In, Out, Press, PressOut, Release, ReleaseOut, Leave };
    struct Row {
        const char* Name;
        // Each pair is a mouse action and the state expected right after it; Clicks is the total
        // expected at the end of the row.
        std::vector<std::pair<Step, TVWKButtonState>> Steps;
        int Clicks;
    };
    const Row rows[] = {
        {"hover", {{In, bsMouseOver}, {Leave, bsUp}}, 0},
        {"click", {{In, bsMouseOver}, {Press, bsDown}, {Release, bsMouseOver}}, 1},
        {"out and back", {{In, bsMouseOver}, {Press, bsDown}, {Out, bsUp}, {In, bsDown}, {Release, bsMouseOver}}, 1},
        {"released outside", {{In, bsMouseOver}, {Press, bsDown}, {Out, bsUp}, {ReleaseOut, bsUp}}, 0},
        // The window holds the capture: the button sees nothing until the
        // release.
        {"press outside", {{PressOut, bsUp}, {In, bsUp}, {Release, bsUp}, {In, bsMouseOver}}, 0},
    };
    for (const Row& row : rows) {
        // A fresh rig per row, so no state or log carries from one row into the next.
        VWKSpeedButtonRig rig;
        TVWKSpeedButton* b = rig[0];
        int at = 0;
        for (auto [step, expected] : row.Steps) {
            switch (step) {
            case In: rig.shown->MoveTo(b, 5, 5); break;
            // x 60 in button coordinates is past the 33 px width; with one button the window has
            // nothing there.
            case Out: rig.shown->MoveTo(b, 60, 5); break;
            case Press: rig.shown->Press(b, 5, 5); break;
            // The move comes before the press so the press happens with the cursor already over
            // the window, not over the button.
            case PressOut:
                rig.shown->MoveTo(&rig.win, 195, 95);
                rig.shown->Press(&rig.win, 195, 95);
                break;
            case Release: rig.shown->Release(b, 5, 5); break;
            case ReleaseOut: rig.shown->Release(b, 60, 5); break;
            case Leave: rig.Away(); break;
            }
            EXPECT_EQ(b->ButtonState(), expected) << row.Name << " step " << at++;
        }
        // Only rows whose release lands on the button give a click; "released outside" and "press
        // outside" expect none.
        EXPECT_EQ(rig.Clicks("B1"), row.Clicks) << row.Name;
    }
}

TEST(VWKSpeedButton, DisabledButtonIgnoresTheMouseAndGivesNoClick)
{
    VWKSpeedButtonRig rig;
    TVWKSpeedButton* b = rig[0];
    b->SetEnabled(false);
    EXPECT_EQ(b->ButtonState(), bsDisabledUp);
    // A full click on a disabled button leaves its state at bsDisabledUp, and OnClick is not
    // called.
    rig.shown->Click(b, 5, 5);
    EXPECT_EQ(b->ButtonState(), bsDisabledUp);
    EXPECT_EQ(rig.Clicks("B1"), 0);
    b->SetEnabled(true);
    EXPECT_EQ(b->ButtonState(), bsUp);
}

TEST(VWKSpeedButton, GroupsLatchAndReleaseEachOther)
{
    VWKSpeedButtonRig rig(3);
    TVWKSpeedButton *a = rig[0], *b = rig[1], *c = rig[2];
    // GroupIndex is still 0 here, so the request is ignored and Pressed stays false.
    a->SetPressed(true);
    EXPECT_FALSE(a->Pressed()) << "an ungrouped button never latches";
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);

    rig.shown->Click(a, 5, 5);
    EXPECT_TRUE(a->Pressed());
    EXPECT_EQ(a->ButtonState(), bsOptionSet);
    // Latching b in group 1 drops a back to bsUp, and a's OnClick is not called when it is
    // released.
    rig.shown->Click(b, 5, 5);
    EXPECT_TRUE(b->Pressed());
    EXPECT_FALSE(a->Pressed());
    EXPECT_EQ(a->ButtonState(), bsUp);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"B1.OnClick", "B2.OnClick"})) << "the released one hears nothing";

    // Exclusive group: the latched one ignores its own click and refuses
    // to be released in code.
    rig.log.clear();
    // b is latched and its group does not allow all up, so this click neither unlatches it nor
    // logs a click.
    rig.shown->Click(b, 5, 5);
    EXPECT_TRUE(b->Pressed());
    EXPECT_TRUE(rig.log.empty());
    b->SetPressed(false);
    EXPECT_TRUE(b->Pressed());

    // AllowAllUp set on one member reaches the others of its group only.
    c->SetGroupIndex(2);
    // a and b share group 1, so b takes the flag; c was moved to group 2 and keeps false.
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->AllowAllUp());
    EXPECT_FALSE(c->AllowAllUp());
    rig.shown->Click(b, 5, 5);
    EXPECT_FALSE(b->Pressed());
    // The log was cleared before the refused click, so the single B2 entry comes from this click
    // that unlatched b.
    EXPECT_EQ(rig.Clicks("B2"), 1);
    b->SetPressed(true);
    b->SetPressed(false);
    EXPECT_FALSE(b->Pressed());

    // A press released outside keeps the latch.
    b->SetPressed(true);
    rig.shown->MoveTo(b, 5, 5);
    rig.shown->Press(b, 5, 5);
    rig.shown->MoveTo(b, 60, 5);
    rig.shown->Release(b, 60, 5);
    // The press moved off and released outside, which is not a click, so b keeps its latch and
    // shows bsOptionSet.
    EXPECT_EQ(b->ButtonState(), bsOptionSet);
    EXPECT_TRUE(b->Pressed());
}

TEST(VWKSpeedButton, AcceleratorsClickAndToggle)
{
    VWKSpeedButtonRig rig(2);
    // An ordinary button takes the focus, so the speed buttons are reached only through the
    // letters after & in their captions.
    auto* edit = new TButton(&rig.win);
    edit->SetParent(&rig.win);
    edit->SetBounds(10, 60, 40, 20);
    edit->SetCaption("x");
    edit->SetFocus();
    rig[0]->SetCaption("&Remise");
    rig[1]->SetCaption("&Tout");
    rig[1]->SetGroupIndex(3);
    rig[1]->SetAllowAllUp(true);

    // Arguments are the key, an empty shift state and the typed text; R matches "&Remise" on B1.
    rig.shown->Key('R', {}, "r");
    EXPECT_EQ(rig.Clicks("B1"), 1);
    // A grouped one toggles and clicks only when it becomes pressed.
    rig.shown->Key('T', {}, "t");
    EXPECT_TRUE(rig[1]->Pressed());
    EXPECT_EQ(rig[1]->ButtonState(), bsOptionSet);
    // The second T unlatches B2, which AllowAllUp permits, but logs no click, so B2's count stays
    // at 1.
    rig.shown->Key('T', {}, "t");
    EXPECT_FALSE(rig[1]->Pressed());
    EXPECT_EQ(rig[1]->ButtonState(), bsUp);
    EXPECT_EQ(rig.Clicks("B2"), 1);
    // Disabled or hidden: the accelerator does nothing.
    rig[0]->SetEnabled(false);
    rig.shown->Key('R', {}, "r");
    rig[0]->SetEnabled(true);
    rig[0]->SetVisible(false);
    rig.shown->Key('R', {}, "r");
    // Both presses of R were ignored, so the count is still the single click from the first R.
    EXPECT_EQ(rig.Clicks("B1"), 1);
}

TEST(VWKSpeedButton, RepeatClicksAtThePressThenDelayThenInterval)
{
    VWKSpeedButtonRig rig;
    TVWKSpeedButton* b = rig[0];
    b->SetRepeatedClick(true);
    std::vector<Millis> at;
    const Millis start = rig.clock.Now();
    // Replacing OnClick keeps these clicks out of the rig's log; at holds milliseconds since
    // start.
    b->OnClick = [&](TObject*) { at.push_back(rig.clock.Now() - start); };
    rig.shown->MoveTo(b, 5, 5);
    rig.shown->Press(b, 5, 5);
    ASSERT_NE(b->RepeatTimer(), nullptr);
    // After 650 ms the clicks come at the press (0), after the 500 ms delay (500) and one interval
    // later (600); the next would be at 700.
    rig.clock.Advance(650);
    EXPECT_EQ(at, (std::vector<Millis>{0, 500, 600}));
    // Off the button the clicks pause, back on they go on.
    rig.shown->MoveTo(b, 60, 5);
    // The clock runs from 650 to 950 with the cursor off the button, and no click is added.
    rig.clock.Advance(300);
    EXPECT_EQ(at.size(), 3u);
    rig.shown->MoveTo(b, 5, 5);
    // Back on the button, one more interval brings a fourth click.
    rig.clock.Advance(100);
    EXPECT_EQ(at.size(), 4u);
    rig.shown->Release(b, 5, 5);
    EXPECT_EQ(at.size(), 4u) << "the release adds no click";
    EXPECT_EQ(b->RepeatTimer(), nullptr);
    // A second of clock time after the release adds nothing, since the repeat timer is gone.
    rig.clock.Advance(1000);
    EXPECT_EQ(at.size(), 4u);
}

TEST(VWKSpeedButton, HoverEndsWhenTheMouseLeftUnnoticed)
{
    VWKSpeedButtonRig rig;
    TVWKSpeedButton* b = rig[0];
    rig.shown->MoveTo(b, 5, 5);
    EXPECT_EQ(b->ButtonState(), bsMouseOver);
    ASSERT_NE(b->HoverTimer(), nullptr);
    // The cursor goes elsewhere without a message reaching the window.
    SetCursorPos(500, 500);
    rig.clock.Advance(100);
    EXPECT_EQ(b->ButtonState(), bsUp);
    EXPECT_EQ(b->HoverTimer(), nullptr);
}

TEST(VWKSpeedButton, SplitAndUnsplitDropDowns)
{
    // The responder records each popup menu shown while it exists.
    testkit::PopupMenuResponder popups;
    VWKSpeedButtonRig rig(2);
    auto* menu = new TPopupMenu(&rig.win);
    auto* item = new TMenuItem(menu);
    item->SetCaption("Remise");
    menu->Items()->Add(item);
    TVWKSpeedButton *split = rig[0], *whole = rig[1];
    // The combo widens the first button to span 10 to 55, which would cover the second at 50, so
    // the second moves to 100.
    whole->SetLeft(100);
    int dropDowns = 0;
    split->OnDropDown = [&](TObject*) { ++dropDowns; };

    // Combo without a menu: one face, its width kept, a normal click.
    split->SetDropDownCombo(true);
    // 33 px plus the default arrow width of 12 gives 45.
    EXPECT_EQ(split->Width(), 45);
    EXPECT_FALSE(split->SplitActive());
    // x 40 falls in the arrow part from 33 to 45, yet without a menu the whole face clicks.
    rig.shown->Click(split, 40, 5);
    EXPECT_EQ(rig.Clicks("B1"), 1);

    split->SetDropDownMenu(menu);
    EXPECT_TRUE(split->SplitActive());
    // The main part clicks; the arrow part opens the menu below the button.
    rig.shown->Click(split, 5, 5);
    EXPECT_EQ(rig.Clicks("B1"), 2);
    EXPECT_TRUE(popups.Shown().empty());
    popups.Dismiss();
    // The same point now opens the menu and fires OnDropDown, with no click.
    rig.shown->Click(split, 40, 5);
    ASSERT_EQ(popups.Shown().size(), 1u);
    // (0, 20) is the button's left edge just below its 20 px height.
    EXPECT_EQ(popups.Last().Pos, split->ClientToScreen({0, 20}));
    EXPECT_EQ(dropDowns, 1);
    EXPECT_EQ(rig.Clicks("B1"), 2);
    // The cursor is still at (40, 5) after the menu closes, so the state returns to bsMouseOver.
    EXPECT_EQ(split->ButtonState(), bsMouseOver);

    // Unsplit with a menu: the whole button opens it, to the right when
    // asked, moved down by the indent.
    whole->SetDropDownMenu(menu);
    whole->SetDropDownRight(true);
    whole->SetDropDownIndent(3);
    popups.Choose("Remise");
    rig.shown->Click(whole, 5, 5);
    ASSERT_EQ(popups.Shown().size(), 2u);
    // To the right means x 33, the button's width; the indent of 3 gives y 3.
    EXPECT_EQ(popups.Last().Pos, whole->ClientToScreen({33, 3}));
    // Choosing the item closes the menu without a click on B2.
    EXPECT_EQ(rig.Clicks("B2"), 0);

    // Width of the arrow part at run time.
    split->SetDropDownComboWidth(20);
    // 33 plus the new arrow width of 20 gives 53.
    EXPECT_EQ(split->Width(), 53);
    // Freed elsewhere, the menu is forgotten.
    delete menu;
    // After the menu is deleted the button holds null and the split is no longer active.
    EXPECT_EQ(split->DropDownMenu(), nullptr);
    EXPECT_FALSE(split->SplitActive());
}

TEST(VWKSpeedButton, DisabledShowsTheSecondGlyphAndTheGlyphIsLive)
{
    VWKSpeedButtonRig rig;
    TVWKSpeedButton* b = rig[0];
    b->SetCaption("");
    // Two 8 px cells, red then blue, give a 16 px bitmap that the button reads as two glyphs.
    b->SetGlyph(testkit::CellStrip({clRed, clBlue}, 8).get());
    EXPECT_EQ(b->NumGlyphs(), 2);
    // (16, 10) is the middle of the 33 by 20 button, where the glyph sits when the caption is
    // empty.
    const TPoint mid = rig.shown->RootPoint(b, 16, 10);
    QImage img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0xFF0000u);
    b->SetEnabled(false);
    img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0x0000FFu);

    // Drawing into the bitmap GetGlyph gives changes the button.
    b->SetEnabled(true);
    // The bitmap returned is the one drawn from, so filling (2, 2) to (6, 6) covers the middle of
    // the first 8 px cell.
    TBitmap* live = b->GetGlyph();
    live->Canvas()->Brush()->SetColor(clLime);
    live->Canvas()->FillRect(Rect(2, 2, 6, 6));
    img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0x00FF00u);
}

TEST(VWKSpeedButton, EnterColorOnlyWithEnterColorChange)
{
    VWKSpeedButtonRig rig;
    TVWKSpeedButton* b = rig[0];
    b->SetCaption("WWW");
    b->Font()->SetColor(clBlack);
    b->SetEnterColor(clRed);
    // Hovers the button, counts red pixels in window x 10 to 42 and y 10 to 29, which are the
    // button's bounds, then moves the cursor away.
    auto redPixels = [&] {
        rig.shown->MoveTo(b, 5, 5);
        const QImage img = rig.shown->Render();
        int n = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 43; ++x)
                n += testkit::PixelRgb(img, x, y) == 0xFF0000u;
        rig.Away();
        return n;
    };
    // With EnterColorChange off, hovering leaves the caption in its font colour.
    EXPECT_EQ(redPixels(), 0);
    b->SetEnterColorChange(true);
    EXPECT_GT(redPixels(), 5);
}

TEST(VWKSpeedButton, ReadFromADescriptionAndWrittenBack)
{
    // Registering the classes lets the reader create objects from the type names in the text.
    RegisterClasses<TButtonWindow, TVWKSpeedButton, TPopupMenu>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Reset: TVWKSpeedButton
    Left = 8
    Top = 8
    Width = 45
    Height = 20
    Caption = 'Remise'
    ParentFont = False
    ButtonStyle = ubsFlat
    EnterColor = clRed
    EnterColorChange = True
    NumGlyphs = 2
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clTeal
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    DropDownCombo = True
  end
  object Off: TVWKSpeedButton
    Left = 60
    Top = 8
    Width = 25
    Height = 25
    Enabled = False
    Visible = False
    ButtonStyle = ubsExplorerColored
    GroupIndex = 4
    Pressed = True
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* reset = dynamic_cast<TVWKSpeedButton*>(win.FindComponent("Reset"));
    auto* off = dynamic_cast<TVWKSpeedButton*>(win.FindComponent("Off"));
    ASSERT_TRUE(reset && off);
    // The streamed 45 is kept as it stands; the 12 px arrow is not added again.
    EXPECT_EQ(reset->Width(), 45) << "a streamed width already holds the arrow part";
    // DropDownCombo is set but no menu is named, so the face is not split.
    EXPECT_FALSE(reset->SplitActive());
    EXPECT_EQ(reset->ButtonStyle(), ubsFlat);
    EXPECT_EQ(reset->NumGlyphs(), 2);
    EXPECT_EQ(reset->Font()->Color(), clTeal);
    EXPECT_TRUE(off->Transparent());
    EXPECT_TRUE(off->Pressed());
    // The written text must match the input byte for byte, so property order and defaults left
    // unwritten must agree.
    EXPECT_EQ(WriteComponentText(&win), text);

    // Older streams name the style "Style", themed ones turn CtlXP on.
    AnsiString old = text;
    // 21 is the length of "ButtonStyle = ubsFlat", which is swapped for the old property name and
    // value.
    old.replace(old.find("ButtonStyle = ubsFlat"), 21, "Style = ubsWinXPCombo");
    TButtonWindow back(nullptr);
    ReadComponentText(old, &back);
    auto* combo = dynamic_cast<TVWKSpeedButton*>(back.FindComponent("Reset"));
    // ubsWinXPCombo is read as ubsCombo with CtlXP turned on.
    EXPECT_EQ(combo->ButtonStyle(), ubsCombo);
    EXPECT_TRUE(combo->CtlXP());
    const AnsiString written = WriteComponentText(&back);
    EXPECT_NE(written.find("ButtonStyle = ubsCombo"), AnsiString::npos);
    // The leading space keeps "ButtonStyle = " from matching.
    EXPECT_EQ(written.find(" Style = "), AnsiString::npos) << "never written under the old name";
}

TEST(VWKSpeedButton, GlyphAndMenuRoundTrip)
{
    RegisterClasses<TButtonWindow, TVWKSpeedButton, TPopupMenu, TMenuItem>();
    TButtonWindow win(nullptr);
    auto* menu = new TPopupMenu(&win);
    menu->SetName("Menu");
    auto* b = new TVWKSpeedButton(&win);
    b->SetName("Learn");
    b->SetParent(&win);
    b->SetGlyph(testkit::CellStrip({clRed, clBlue}, 8).get());
    b->SetDropDownMenu(menu);
    const AnsiString text = WriteComponentText(&win);
    EXPECT_NE(text.find("Glyph.Data"), AnsiString::npos);
    EXPECT_NE(text.find("DropDownMenu = Menu"), AnsiString::npos);

    TButtonWindow back(nullptr);
    ReadComponentText(text, &back);
    auto* again = dynamic_cast<TVWKSpeedButton*>(back.FindComponent("Learn"));
    ASSERT_NE(again, nullptr);
    // The name Menu in the text is resolved to the menu read into back.
    EXPECT_EQ(again->DropDownMenu(), back.Menu);
    EXPECT_EQ(again->NumGlyphs(), 2);
    // 16 is the two 8 px cells of the strip.
    EXPECT_EQ(again->GetGlyph()->Width(), 16);
    EXPECT_EQ(WriteComponentText(&back), text);

    // A stock glyph kind stores no glyph.
    again->SetGlyphKind(gkEllipsis);
    // After a stock glyph kind is set, IsCustom reports false.
    EXPECT_FALSE(again->IsCustom());
}

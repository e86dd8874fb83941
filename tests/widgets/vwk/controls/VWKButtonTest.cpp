// The push button as the forms place it: closing a modal form with its
// ModalResult by mouse, Space and Enter, a drop-down menu instead, double
// clicks, repeat clicks ended by hiding, the owner-drawn paint with its
// item state, glyphs loaded through GetGlyph, and the form description.
#include "testkit/VirtualClock.h"
#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/ModalRun.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Edit.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/MouseInput.h"
#include "platform/forms/Form.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A dialog with an "OK" button (mrOk, Default) and an edit-like focus
// target; Run shows it modally and acts 10 ms in.
struct OkDialog {
    // Creates the "Autre" button and the edit before OK, so that Enter can be tested with the
    // focus away from OK.
    OkDialog()
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsDialog);
        form->SetBounds(100, 100, 240, 120);
        other = new TVWKButton(form.get());
        other->SetParent(form.get());
        other->SetBounds(8, 8, 75, 25);
        other->SetCaption("Autre");
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(100, 8, 100, 21);
        ok = new TVWKButton(form.get());
        ok->SetName("Ok");
        ok->SetParent(form.get());
        ok->SetBounds(8, 60, 75, 25);
        ok->SetCaption("OK");
        ok->SetModalResult(mrOk);
        // As the default button, OK runs when Enter is pressed in another control such as the
        // edit.
        ok->SetDefault(true);
        ok->OnClick = [this](TObject*) { ++clicks; };
        form->AfterConstruction();
    }
    int Run(const std::function<void()>& action)
    {
        // Resetting the count before each run means every row is counted on its own.
        clicks = 0;
        return testkit::RunModal(*form, action);
    }
    // Turns a point in the control's client area into coordinates relative to the form, which is
    // what the mouse input calls are given.
    TPoint At(TControl* c, int x, int y) const
    {
        const TPoint s = c->ClientToScreen({x, y});
        return {s.X - form->Left(), s.Y - form->Top()};
    }
    void Key(WORD key, const AnsiString& chars)
    {
        // Each key is pressed and then released, so the button sees a whole keystroke.
        KeyPressed(form.get(), key, {}, chars);
        KeyReleased(form.get(), key, {});
    }

    std::unique_ptr<TForm> form;
    TVWKButton* ok = nullptr;
    TVWKButton* other = nullptr;
    TEdit* edit = nullptr;
    int clicks = 0;
};

// A window with one button, shown offscreen on the virtual clock.
struct VWKButtonRig {
    VWKButtonRig()
    {
        button = new TVWKButton(&win);
        button->SetParent(&win);
        button->SetBounds(10, 10, 75, 25);
        button->SetCaption("Plus");
        button->OnClick = [this](TObject*) { ++clicks; };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        // One render first, so the button is on screen before any test moves or clicks.
        shown->Render();
    }
    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TVWKButton* button;
    int clicks = 0;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKButton, ConstructedOwnerDrawnAsTheFormsExpect)
{
    TButtonWindow win(nullptr);
    auto* b = new TVWKButton(&win);
    b->SetParent(&win);
    EXPECT_EQ(b->Width(), 75);
    EXPECT_EQ(b->Height(), 25);
    // A new button has CtlXP set and UseXP clear, with the ubsWin40 style.
    EXPECT_TRUE(b->CtlXP());
    EXPECT_FALSE(b->UseXP());
    EXPECT_EQ(b->ButtonStyle(), ubsWin40);
    EXPECT_TRUE(b->TabStop());
    EXPECT_EQ(b->GetState(), bsUp);
    win.HandleNeeded();
    // The window is created as an owner-drawn button, which is why it answers CN_MEASUREITEM.
    EXPECT_EQ(b->WindowParams().Style & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    TMeasureItemStruct m;
    // Measuring returns 1 and reports the button's own 75 x 25 size.
    EXPECT_EQ(b->Perform(CN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&m)), 1);
    EXPECT_EQ(m.itemWidth, 75u);
    EXPECT_EQ(m.itemHeight, 25u);
    // With -1 as the second argument, the image index takes the first value, 0.
    b->SetIndex(0, -1);
    EXPECT_EQ(b->ImageIndex(), 0);
}

TEST(VWKButton, OkClosesAModalFormByMouseSpaceAndEnter)
{
    testkit::VirtualClock clock;
    OkDialog d;
    struct Row {
        const char* Name;
        std::function<void()> Action;
    };
    const Row rows[] = {
        {"mouse",
         [&] {
             MouseMoveTo(d.form.get(), d.At(d.ok, 5, 5), {});
             MouseButtonDown(d.form.get(), d.At(d.ok, 5, 5), mbLeft, {});
             MouseButtonUp(d.form.get(), d.At(d.ok, 5, 5), mbLeft, {});
         }},
        {"space on the focused button",
         [&] {
             d.ok->SetFocus();
             d.Key(VK_SPACE, " ");
         }},
        {"enter runs the default button",
         [&] {
             d.edit->SetFocus();
             d.Key(VK_RETURN, "\r");
         }},
    };
    for (const Row& r : rows) {
        // Each way of pressing must close the form with mrOk after exactly one OnClick.
        EXPECT_EQ(d.Run(r.Action), mrOk) << r.Name;
        EXPECT_EQ(d.clicks, 1) << r.Name;
    }

    // With a drop-down menu the click opens it and the form stays open.
    testkit::PopupMenuResponder popups;
    auto* menu = new TPopupMenu(d.form.get());
    d.ok->SetDropDownMenu(menu);
    int dropDowns = 0;
    d.ok->OnDropDown = [&](TObject*) { ++dropDowns; };
    // The responder is told to dismiss the menu, so the run ends without the form being closed and
    // returns mrAbort.
    popups.Dismiss();
    EXPECT_EQ(d.Run(rows[0].Action), mrAbort);
    EXPECT_EQ(d.clicks, 1) << "OnClick still fires";
    EXPECT_EQ(dropDowns, 1);
    ASSERT_EQ(popups.Shown().size(), 1u);
    // The menu opens at the button's bottom-left corner: client point (0, 25), where 25 is the
    // button's height.
    EXPECT_EQ(popups.Last().Pos, d.ok->ClientToScreen({0, 25}));
    EXPECT_FALSE(d.ok->MenuOpen());
}

TEST(VWKButton, DoubleClickGivesTwoClicks)
{
    VWKButtonRig rig;
    rig.shown->DoubleClick(rig.button, 5, 5);
    // A double click counts as two clicks.
    EXPECT_EQ(rig.clicks, 2);
}

TEST(VWKButton, RepeatEndsWhenHidden)
{
    VWKButtonRig rig;
    TVWKButton* b = rig.button;
    b->SetRepeatedClick(true);
    rig.shown->MoveTo(b, 5, 5);
    EXPECT_TRUE(b->MouseInside());
    rig.shown->Press(b, 5, 5);
    // With repeat on, the press itself gives no click; only the timer does.
    EXPECT_EQ(rig.clicks, 0) << "no click at the press";
    rig.clock.Advance(600);
    // The first repeat comes at 500 ms and the next at 600 ms, so 600 ms gives two clicks.
    EXPECT_EQ(rig.clicks, 2) << "500 ms, then 100 ms";
    // Hiding the button drops its repeat timer and forgets the mouse, so the next 500 ms add no
    // click.
    b->SetVisible(false);
    EXPECT_EQ(b->RepeatTimer(), nullptr);
    EXPECT_FALSE(b->MouseInside());
    rig.clock.Advance(500);
    EXPECT_EQ(rig.clicks, 2);
    b->SetVisible(true);
    rig.shown->Render();
    EXPECT_EQ(b->GetState(), bsUp) << "up until the mouse comes over it";
}

TEST(VWKButton, PaintFollowsTheItemState)
{
    VWKButtonRig rig;
    TVWKButton* b = rig.button;
    rig.shown->MoveTo(b, 5, 5);
    rig.shown->Render();
    EXPECT_EQ(b->GetState(), bsMouseOver);
    // BM_SETSTATE with 1 gives the pushed look, and BM_GETSTATE then reports BST_PUSHED.
    b->Perform(BM_SETSTATE, 1);
    rig.shown->Render();
    EXPECT_EQ(b->GetState(), bsDown) << "the pushed look";
    EXPECT_NE(b->Perform(BM_GETSTATE) & BST_PUSHED, 0);
    // The pushed state is cleared before disabling, so the last check sees bsDisabledUp rather
    // than a pushed state.
    b->Perform(BM_SETSTATE, 0);
    b->SetEnabled(false);
    rig.shown->Render();
    EXPECT_EQ(b->GetState(), bsDisabledUp);
}

TEST(VWKButton, GlyphLoadedThroughGetGlyphRepaints)
{
    VWKButtonRig rig;
    TVWKButton* b = rig.button;
    // With no caption, the centre pixel belongs to the glyph or to the face.
    b->SetCaption("");
    // (37, 12) is the middle of the 75 x 25 button, turned into window coordinates.
    const TPoint mid = rig.shown->RootPoint(b, 37, 12);
    QImage img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0xD4D0C8u);
    // As the forms load a bitmap resource into the live glyph.
    b->GetGlyph()->Assign(testkit::CellStrip({clRed, clBlue}, 10).get());
    b->SetNumGlyphs(2);
    img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0xFF0000u);
    b->SetEnabled(false);
    img = rig.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, mid.X, mid.Y), 0x0000FFu) << "the second image when disabled";
}

TEST(VWKButton, ReadFromADescriptionAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKButton>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Ok: TVWKButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clTeal
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ModalResult = 1
    ParentFont = False
    Cursor = crHandPoint
    TabOrder = 0
    ButtonLayout.Spacing = 10
    Color = clSkyBlue
    ParentColor = False
  end
  object Help: TVWKButton
    Left = 100
    Top = 8
    Width = 25
    Height = 25
    Caption = '?'
    TabOrder = 1
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* ok = dynamic_cast<TVWKButton*>(win.FindComponent("Ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->ButtonLayout()->Spacing(), 10);
    EXPECT_EQ(ok->Cursor(), crHandPoint);
    // Reading and writing back must give the text unchanged, including the nested ButtonLayout and
    // Font lines.
    EXPECT_EQ(WriteComponentText(&win), text);

    // The style names of older streams.
    struct Row {
        const char* Line;
        TVWKUserButtonStyle Style;
        bool CtlXP;
    };
    // Older Style and ExtStyle names map onto the current styles. ubsWinXPTool also turns CtlXP
    // back on after CtlXP = False.
    const Row rows[] = {
        {"Style = nbsWin40", ubsDelphi, false},
        {"Style = nbsWin31", ubsWin40, false},
        {"ExtStyle = ubsWinXPTool", ubsExplorer, true},
        {"ExtStyle = ubsOffice", ubsOffice, false},
    };
    for (const Row& r : rows) {
        AnsiString old = text;
        // The older line goes into Help's block just before its caption, after an explicit CtlXP =
        // False.
        old.insert(old.find("    Caption = '?'"), AnsiString("    CtlXP = False\n    ") + r.Line + "\n");
        TButtonWindow back(nullptr);
        ReadComponentText(old, &back);
        auto* help = dynamic_cast<TVWKButton*>(back.FindComponent("Help"));
        EXPECT_EQ(help->ButtonStyle(), r.Style) << r.Line;
        EXPECT_EQ(help->CtlXP(), r.CtlXP) << r.Line;
    }
}

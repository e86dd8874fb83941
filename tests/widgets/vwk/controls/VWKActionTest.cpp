// The library's controls and their actions: a speed button takes the
// action's picture as glyph and keeps its own click (the handler the action
// gave it); a radio button's Checked follows the action without a click; a
// link label takes the action's values only in its custom mode; Action
// reads and writes back on the controls that publish it.
#include "testkit/gui/Bitmaps.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/ActionList.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKRadioButton.h"
#include "widgets/vwk/controls/VWKSimpleLabel.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Builds one window with an action list, an action that counts its runs and remembers its sender,
// and an image list of two 8 x 8 pictures, red then blue.
struct VWKActionRig {
    TButtonWindow win{nullptr};
    TActionList* list;
    TAction* action;
    TImageList* images;
    int runs = 0;
    TObject* sender = nullptr;

    VWKActionRig()
    {
        // Registration is needed so that the tests reading form text can create these classes by
        // name.
        RegisterStdControlClasses();
        RegisterClasses<TButtonWindow, TVWKSpeedButton, TVWKRadioButton, TVWKSimpleLabel>();
        list = new TActionList(&win);
        list->SetName("Actions");
        action = new TAction(&win);
        action->SetName("Marche");
        action->SetActionList(list);
        action->SetCaption("Marche");
        action->SetOnExecute([this](TObject* s) {
            ++runs;
            sender = s;
        });
        images = new TImageList(&win);
        images->SetName("Pictures");
        images->SetWidth(8);
        images->SetHeight(8);
        // The strip is two 8-pixel cells wide, so adding it to an 8 x 8 list gives images 0 (red)
        // and 1 (blue).
        auto strip = testkit::CellStrip({clRed, clBlue}, 8);
        images->Add(strip.get());
    }
    template <class T>
    T* Place(const char* name)
    {
        auto* c = new T(&win);
        c->SetName(name);
        // Every placed control gets the same bounds and is parented at once, so it can be painted
        // and written.
        c->SetBounds(4, 4, 60, 20);
        c->SetParent(&win);
        return c;
    }
};

} // namespace

TEST(VWKAction, SpeedButtonTakesTheActionsPictureAndClickHandler)
{
    VWKActionRig r;
    auto* btn = r.Place<TVWKSpeedButton>("Btn");
    r.action->SetImageIndex(1);
    btn->SetAction(r.action);
    EXPECT_EQ(btn->Caption(), "Marche");
    // The action list has no image list yet, so image index 1 gives no glyph.
    EXPECT_TRUE(btn->GetGlyph()->Empty()) << "the list has no images yet";

    // Giving the action list its images updates the button's glyph with no further call on the
    // button.
    r.list->SetImages(r.images);
    ASSERT_FALSE(btn->GetGlyph()->Empty());
    EXPECT_EQ(btn->GetGlyph()->Width(), 8);
    EXPECT_EQ(testkit::Px(*btn->GetGlyph(), 4, 4), COLORREF(clBlue)) << "image 1 of the action list";

    r.action->SetImageIndex(5);
    // There are only two images, so index 5 leaves the glyph empty.
    EXPECT_TRUE(btn->GetGlyph()->Empty()) << "an index beyond the list clears the glyph";

    // The button's click is its OnClick, which the action gave it.
    btn->Click();
    EXPECT_EQ(r.runs, 1);
    EXPECT_EQ(r.sender, btn);

    // Disabling the action disables the button, which is then drawn in its disabled up state.
    r.action->SetEnabled(false);
    EXPECT_FALSE(btn->Enabled());
    EXPECT_EQ(btn->ButtonState(), bsDisabledUp);
}

TEST(VWKAction, RadioCheckedFollowsTheActionWithoutAClick)
{
    VWKActionRig r;
    auto* hiver = r.Place<TVWKRadioButton>("Hiver");
    int clicks = 0;
    hiver->SetAction(r.action);
    // The handler is set after the action is attached, so any click the action's Checked raised
    // would be counted here.
    hiver->OnClick = [&](TObject*) { ++clicks; };
    r.action->SetChecked(true);
    EXPECT_TRUE(hiver->Checked());
    EXPECT_EQ(clicks, 0) << "checked by its action, the radio raises no click";
    // While Checked comes from the action, it is not stored; the form text names the action
    // instead.
    EXPECT_FALSE(hiver->IsCheckedStored());
    const std::string written = WriteComponentText(&r.win);
    EXPECT_NE(written.find("Action = Marche"), std::string::npos) << written;

    // Checked by hand (a click) it no longer shows the action's value.
    hiver->SetChecked(false);
    // After the control is changed by hand, its own Checked value is stored.
    EXPECT_TRUE(hiver->IsCheckedStored());
}

TEST(VWKAction, LinkLabelTakesTheActionOnlyInCustomMode)
{
    VWKActionRig r;
    auto* label = r.Place<TVWKSimpleLabel>("Lien");
    label->SetCaption("Site");
    // In jmInternet mode, attaching the action leaves the label's own caption as it is.
    label->SetJumpMode(jmInternet);
    label->SetAction(r.action);
    EXPECT_EQ(label->Caption(), "Site");
    // Once the mode is jmCustom, the next change to the action's caption reaches the label.
    label->SetJumpMode(jmCustom);
    r.action->SetCaption("Aide");
    EXPECT_EQ(label->Caption(), "Aide");
}

TEST(VWKAction, ActionReadsAndWritesBackOnTheLibrarysControls)
{
    // The rig is built only for the registrations its constructor makes; its window is not used.
    VWKActionRig registered;
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Actions: TActionList
    Left = 16
    Top = 8
    object Marche: TAction
      Caption = 'Marche'
      Checked = True
    end
  end
  object Btn: TVWKSpeedButton
    Left = 4
    Top = 4
    Width = 60
    Height = 20
    Action = Marche
  end
  object Lien: TVWKSimpleLabel
    Left = 4
    Top = 60
    Width = 22
    Height = 15
    Action = Marche
    Caption = 'Lien'
    Options = []
  end
  object Hiver: TVWKRadioButton
    Left = 4
    Top = 30
    Width = 80
    Height = 17
    Action = Marche
    Alignment.Alignment = agTopLeft
    Alignment.Spacing = 4
    TabOrder = 0
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* btn = dynamic_cast<TVWKSpeedButton*>(win.FindComponent("Btn"));
    auto* hiver = dynamic_cast<TVWKRadioButton*>(win.FindComponent("Hiver"));
    ASSERT_TRUE(btn && hiver);
    EXPECT_EQ(btn->Caption(), "Marche");
    EXPECT_TRUE(hiver->Checked());
    // The text must come back byte for byte. Checked stays on the action, and no control writes it
    // on its own.
    EXPECT_EQ(WriteComponentText(&win), text);
}

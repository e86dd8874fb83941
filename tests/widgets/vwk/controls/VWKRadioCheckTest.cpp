// Radio buttons and check boxes as the forms use them: radio buttons
// exclusive within their parent, checked and clicked by Tab, the mouse and
// their accelerator, ReadOnly ones only focused; the check box's cycle
// through grayed; sizing to the content; the form description.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Panel.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKCheckBox.h"
#include "widgets/vwk/controls/VWKRadioButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Controls on a panel are owned by the panel's owner, which is the window, so FindComponent on the
// window can find them. The caption is set before parenting, and bounds are in parent coordinates.
template <class T>
T* Place(TWinControl* parent, const char* name, const char* caption, int top)
{
    auto* c = new T(parent->Owner() ? parent->Owner() : parent);
    c->SetName(name);
    c->SetCaption(caption);
    c->SetBounds(8, top, 150, 17);
    c->SetParent(parent);
    return c;
}

// Two panels of radio buttons ("Hiver", "Ete" on the first, "Hors-gel" on
// the second) and a check box, with a focus target before them.
struct VWKRadioCheckRig {
    // Members are destroyed in reverse order, so the offscreen window goes first, before the log
    // and before the window it shows.
    TButtonWindow win{nullptr};
    TPanel* seasons;
    TPanel* other;
    TVWKRadioButton* hiver;
    TVWKRadioButton* ete;
    TVWKRadioButton* horsGel;
    TVWKCheckBox* box;
    TVWKCheckBox* start;
    testkit::EventLog log;
    std::unique_ptr<testkit::OffscreenWindow> shown;

    VWKRadioCheckRig()
    {
        win.SetBounds(0, 0, 400, 200);
        start = Place<TVWKCheckBox>(&win, "Start", "D\xE9part", 4);
        seasons = new TPanel(&win);
        seasons->SetBounds(0, 30, 200, 80);
        seasons->SetParent(&win);
        other = new TPanel(&win);
        other->SetBounds(200, 30, 200, 80);
        other->SetParent(&win);
        hiver = Place<TVWKRadioButton>(seasons, "Hiver", "&Hiver", 8);
        ete = Place<TVWKRadioButton>(seasons, "Ete", "&Et\xE9", 30);
        horsGel = Place<TVWKRadioButton>(other, "HorsGel", "Hors-&gel", 8);
        box = Place<TVWKCheckBox>(&win, "Box", "&Alarmes", 150);
        // Each handler captures its control by value and logs that control's name with ".OnClick".
        for (TControl* c : std::initializer_list<TControl*>{hiver, ete, horsGel})
            c->OnClick = [this, c](TObject*) { log.Add(std::string(c->Name()) + ".OnClick"); };
        box->OnClick = [this](TObject*) { log.Add("Box.OnClick"); };
        // OnChange logs the state as an integer; the check box test reads 0, 1 and 2 from it.
        box->OnChange = [this](TObject*) { log.Add("Box.OnChange(" + std::to_string(int(box->State())) + ")"); };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
};

// A window that binds handlers by name, as a form does.
class TSeasonWindow : public TButtonWindow {
    V_CLASS(TSeasonWindow, TButtonWindow)
public:
    using TButtonWindow::TButtonWindow;
    // The description's OnClick and OnChange values resolve to these names. Each handler only
    // counts calls, so the test can show that reading raises none.
    static void DefinePublished(TPublisher<TSeasonWindow>& p)
    {
        p.Handler("SeasonClick", &TSeasonWindow::SeasonClick).Handler("BoxChange", &TSeasonWindow::BoxChange);
    }
    void SeasonClick(TObject*) { ++Handled; }
    void BoxChange(TObject*) { ++Handled; }
    int Handled = 0;
};

} // namespace

TEST(VWKRadioButton, ExclusiveWithinItsParent)
{
    VWKRadioCheckRig rig;
    rig.hiver->SetChecked(true);
    rig.horsGel->SetChecked(true);
    // Setting Checked in code runs OnClick, as the second step shows, so the setup's entries are
    // cleared first.
    rig.log.Clear();
    testkit::CheckEventConventions(
        rig.log, {
                     {"a click on another button of the parent checks it, unchecks the first, one OnClick",
                      [&] { rig.shown->Click(rig.ete, 5, 8); },
                      {"Ete.OnClick"}},
                     {"Checked set in code runs OnClick", [&] { rig.hiver->SetChecked(true); }, {"Hiver.OnClick"}},
                     {"unchecking in code runs nothing", [&] { rig.hiver->SetChecked(false); }, {}},
                 });
    // Checking Hiver in code unchecked Ete, and the step after it unchecked Hiver, so neither
    // button on the first panel is checked now.
    EXPECT_FALSE(rig.ete->Checked());
    EXPECT_TRUE(rig.horsGel->Checked()) << "a button of another parent is not affected";
    rig.shown->Click(rig.ete, 5, 8);
    EXPECT_TRUE(rig.ete->Checked());
    EXPECT_FALSE(rig.hiver->Checked());
    EXPECT_TRUE(rig.horsGel->Checked());
}

TEST(VWKRadioButton, TabAndAcceleratorCheckAndClick)
{
    VWKRadioCheckRig rig;
    rig.hiver->SetTabStop(true);
    rig.ete->SetTabStop(true);
    // The focus starts on the check box, so the Tab below moves to Hiver.
    rig.start->SetFocus();
    rig.log.Clear();
    testkit::CheckEventConventions(
        rig.log, {
                     {"Tab onto an unchecked radio button checks and clicks it",
                      [&] { rig.shown->Key(VK_TAB, {}, "\t"); },
                      {"Hiver.OnClick"}},
                     {"its accelerator too", [&] { rig.shown->Key('E', {ssAlt}, "e"); }, {"Ete.OnClick"}},
                 });
    EXPECT_TRUE(rig.ete->Focused());
    EXPECT_TRUE(rig.ete->Checked());
    EXPECT_FALSE(rig.hiver->Checked());

    // A ReadOnly button is only focused.
    rig.hiver->SetReadOnly(true);
    rig.log.Clear();
    // Shift+Tab goes back from Ete to the ReadOnly Hiver.
    rig.shown->Key(VK_TAB, {ssShift}, "\t");
    EXPECT_TRUE(rig.hiver->Focused());
    EXPECT_FALSE(rig.hiver->Checked());
    EXPECT_TRUE(rig.ete->Checked());
    EXPECT_TRUE(rig.log.Entries().empty());
}

TEST(VWKCheckBox, GrayedCycleAndEvents)
{
    VWKRadioCheckRig rig;
    rig.box->SetAllowGrayed(true);
    // The logged states give the cycle: 0 to 2, then 2 to 1, then 1 to 0, so grayed comes between
    // unchecked and checked. OnChange is logged before OnClick, and Space raises only OnChange.
    testkit::CheckEventConventions(
        rig.log,
        {
            {"a click: unchecked to grayed",
             [&] { rig.shown->Click(rig.box, 5, 8); },
             {"Box.OnChange(2)", "Box.OnClick"}},
            {"grayed to checked", [&] { rig.shown->Click(rig.box, 5, 8); }, {"Box.OnChange(1)", "Box.OnClick"}},
            {"checked to unchecked", [&] { rig.shown->Click(rig.box, 5, 8); }, {"Box.OnChange(0)", "Box.OnClick"}},
            {"Space moves it on", [&] { rig.shown->Key(VK_SPACE, {}, " "); }, {"Box.OnChange(2)"}},
            {"Checked set in code", [&] { rig.box->SetChecked(true); }, {"Box.OnChange(1)", "Box.OnClick"}},
            {"the same value runs nothing", [&] { rig.box->SetChecked(true); }, {}},
        });
    // The state here is checked: Space had moved it to grayed, and SetChecked(true) then made it
    // checked.
    rig.box->SetReadOnly(true);
    rig.log.Clear();
    rig.shown->Click(rig.box, 5, 8);
    EXPECT_EQ(rig.box->State(), cbChecked) << "ReadOnly blocks the cycle";
    // OnClick is still raised while ReadOnly; only the state is held.
    EXPECT_EQ(rig.log.Entries(), (std::vector<std::string>{"Box.OnClick"}));
}

TEST(VWKButtonControl, AutoSizeKeepsTheAlignment)
{
    VWKRadioCheckRig rig;
    TVWKRadioButton* r = rig.hiver;
    r->Alignment()->SetAlignment(agCenter);
    r->SetBool(0, true);
    const int w = r->Width(), h = r->Height();
    // Place had given the button a width of 150.
    EXPECT_LT(w, 150) << "sized to glyph and caption";
    EXPECT_EQ(r->Alignment()->Alignment(), agCenter);
    r->Font()->SetSize(14);
    EXPECT_GT(r->Width(), w);
    EXPECT_GT(r->Height(), h);
    EXPECT_EQ(r->Alignment()->Alignment(), agCenter);
    const int w2 = r->Width();
    // The new caption is longer, yet the width stays the same.
    r->SetCaption("&Hiver rigoureux");
    EXPECT_EQ(r->Width(), w2) << "a caption change alone only repaints";
}

TEST(VWKRadioButton, ReadFromADescriptionAndWrittenBack)
{
    RegisterClasses<TSeasonWindow, TVWKRadioButton, TVWKCheckBox>();
    const char* text = R"(object Win: TSeasonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Hiver: TVWKRadioButton
    Left = 8
    Top = 8
    Width = 113
    Height = 17
    Alignment.Alignment = agTopLeft
    Alignment.Spacing = 4
    Caption = 'Hiver'
    Checked = True
    Cursor = crHandPoint
    FocusColor = clNavy
    TabOrder = 0
    OnClick = SeasonClick
  end
  object Ete: TVWKRadioButton
    Left = 8
    Top = 24
    Width = 113
    Height = 17
    Alignment.Alignment = agTopLeft
    Alignment.Spacing = 4
    Caption = 'Ete'
    Checked = False
    Cursor = crHandPoint
    FocusColor = clNavy
    TabOrder = 1
    OnClick = SeasonClick
  end
  object Box: TVWKCheckBox
    Left = 8
    Top = 40
    Width = 113
    Height = 17
    Alignment.Alignment = agCenterLeft
    Alignment.Spacing = 4
    AllowGrayed = True
    Caption = 'Alarmes'
    State = cbGrayed
    TabOrder = 2
    OnChange = BoxChange
    OnClick = SeasonClick
  end
end
)";
    TSeasonWindow win(nullptr);
    ReadComponentText(text, &win);
    // Checked = True and State = cbGrayed are both applied while reading, and neither raises
    // OnClick or OnChange.
    EXPECT_EQ(win.Handled, 0) << "nothing is raised while the description is read";
    auto* hiver = dynamic_cast<TVWKRadioButton*>(win.FindComponent("Hiver"));
    ASSERT_NE(hiver, nullptr);
    EXPECT_TRUE(hiver->Checked());
    EXPECT_EQ(hiver->FocusColor(), clNavy);
    EXPECT_EQ(hiver->Alignment()->Spacing(), 4);
    auto* box = dynamic_cast<TVWKCheckBox*>(win.FindComponent("Box"));
    EXPECT_EQ(box->State(), cbGrayed);
    // The window's description must come back unchanged, in the same order and with the same
    // properties.
    EXPECT_EQ(WriteComponentText(&win), text);
}

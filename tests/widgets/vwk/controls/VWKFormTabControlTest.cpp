// The form tab control: forms added with their tabs, shown one at a time as
// child windows filling the display area; OnChanging may refuse a change;
// Ctrl+Tab moves along the forms without wrapping; forms removed, moved
// and freed keep the form shown and its index right.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/CustomControl.h"
#include "platform/forms/Form.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKFormTabControl.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A box that takes the focus.
class TFocusBox : public TCustomControl {
    V_CLASS(TFocusBox, TCustomControl)
public:
    // SetTabStop(true) makes the box focusable, so the tests can tell a form whose active control
    // gets the focus back apart from a form that takes the focus itself.
    explicit TFocusBox(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
};

// The tab control sits at (10,10,380,280) in a 400 x 300 root, with three forms F1 to F3 captioned
// Un, Deux and Trois, each holding one focus box. No form is added to the tab control here, so
// each test chooses what to add and how.
struct VWKFormTabControlRig {
    TWinControl root{nullptr};
    TVWKFormTabControl* tc;
    TForm* forms[3];
    TFocusBox* boxes[3];
    testkit::EventLog log;
    // Written into OnChanging's flag on every change, so setting it true makes the control refuse
    // the change.
    bool cancel = false;
    // Declared last, so it is destroyed first, before root and the forms it renders.
    std::unique_ptr<testkit::OffscreenWindow> win;

    VWKFormTabControlRig()
    {
        root.SetName("root");
        root.SetBounds(0, 0, 400, 300);
        root.SetColor(clBtnFace);
        tc = new TVWKFormTabControl(&root);
        tc->SetName("tc");
        tc->SetBounds(10, 10, 380, 280);
        tc->SetParent(&root);
        const char* captions[] = {"Un", "Deux", "Trois"};
        for (int i = 0; i < 3; ++i) {
            auto* f = new TForm(&root);
            f->SetName(std::string("F") + std::to_string(i + 1));
            f->SetCaption(captions[i]);
            f->SetColor(clWindow);
            boxes[i] = new TFocusBox(f);
            boxes[i]->SetName(std::string("Box") + std::to_string(i + 1));
            boxes[i]->SetBounds(10, 10, 50, 20);
            boxes[i]->SetParent(f);
            f->AfterConstruction();
            forms[i] = f;
        }
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        tc->OnChanging = [this](TObject*, TForm* f, bool& c) {
            // A change with no target form logs nil.
            log.Add("OnChanging(" + (f ? std::string(f->Name()) : "nil") + ")");
            c = cancel;
        };
        tc->OnChange = [this](TObject*) { log.Add("OnChange(" + std::to_string(tc->GetFormIndex()) + ")"); };
    }
    // Which forms show.
    std::string Shown() const
    {
        std::string s;
        // One character per form in F1, F2, F3 order, so "100" means that only F1 is visible.
        for (TForm* f : forms)
            s += f->Visible() ? '1' : '0';
        return s;
    }
    void ClickTab(int i)
    {
        // Clicks 4 pixels inside the top-left corner of the rectangle the control reports for tab
        // i, so the click lands on that tab.
        TRect r = tc->TabRect(i);
        win->Click(tc, r.Left + 4, r.Top + 4);
    }
};

} // namespace

TEST(VWKFormTabControl, AddingShowingAndChoosing)
{
    VWKFormTabControlRig rig;
    TVWKFormTabControl* tc = rig.tc;
    // With no form listed the index is -1.
    EXPECT_EQ(tc->GetFormIndex(), -1);
    // Adding with true shows the form at once, so the log holds one OnChanging and one OnChange.
    // The adds that follow pass false.
    EXPECT_EQ(tc->AddFormExt(rig.forms[0], true), 0);
    EXPECT_EQ(rig.log.Entries(), (std::vector<std::string>{"OnChanging(F1)", "OnChange(0)"}));
    EXPECT_EQ(tc->AddFormExt(rig.forms[1], false), 1);
    EXPECT_EQ(tc->AddFormExt(rig.forms[2], false), 2);
    EXPECT_EQ(tc->AddFormExt(rig.forms[2], false), -1) << "a form is listed once";
    // A null form is refused with -1 in the same way.
    EXPECT_EQ(tc->AddFormExt(nullptr, true), -1);
    EXPECT_EQ(tc->TabCount(), 3);
    // Only F1 was added with true, so only F1 shows.
    EXPECT_EQ(rig.Shown(), "100");
    TForm* f1 = rig.forms[0];
    EXPECT_EQ(f1->Parent(), tc);
    EXPECT_TRUE(f1->Hosted());
    // A hosted form loses its border and every border icon.
    EXPECT_EQ(f1->BorderStyle(), bsNone);
    EXPECT_EQ(f1->BorderIcons(), TBorderIcons{});
    EXPECT_EQ(f1->BoundsRect(), tc->DisplayRect()) << "the form fills the display area";
    EXPECT_TRUE(f1->Focused()) << "a form without an active control takes the focus itself";
    // Index 3 is past the three forms, so the call gives null.
    EXPECT_EQ(tc->GetForms(3), nullptr);

    // Each case pairs an action with the log entries expected from it. An empty list means the
    // action must log nothing.
    testkit::CheckEventConventions(
        rig.log,
        {
            {"a click on a tab shows its form", [&] { rig.ClickTab(2); }, {"OnChanging(F3)", "OnChange(2)"}},
            {"OnChanging refuses: form and tab stay",
             [&] {
                 // cancel is set only around this click, so the cases after it run with changes
                 // allowed.
                 rig.cancel = true;
                 rig.ClickTab(1);
                 rig.cancel = false;
             },
             {"OnChanging(F2)"}},
            {"Ctrl+Tab on the last form does nothing", [&] { rig.win->Key(VK_TAB, {ssCtrl}); }, {}},
            {"Ctrl+Shift+Tab goes back",
             [&] {
                 // From F3 at index 2 back to F2 at index 1.
                 rig.win->Key(VK_TAB, {ssCtrl, ssShift});
             },
             {"OnChanging(F2)", "OnChange(1)"}},
            {"indexes outside the list are ignored",
             [&] {
                 // Index 3 is one past the end and -1 is before the start. Neither call logs
                 // anything.
                 tc->SetActiveFormIndex(3);
                 tc->SetActiveFormIndex(-1);
             },
             {}},
            {"the form already shown", [&] { tc->SetActiveForm(rig.forms[1]); }, {}},
            {"by caption", [&] { EXPECT_TRUE(tc->SetActiveFormByName("Un")); }, {"OnChanging(F1)", "OnChange(0)"}},
            {"no such caption", [&] { EXPECT_FALSE(tc->SetActiveFormByName("un")); }, {}},
        });
    // The caption case ended on F1, so F1 shows and tab 0 is selected.
    EXPECT_EQ(rig.Shown(), "100");
    EXPECT_EQ(tc->TabIndex(), 0);
    // The box is focused, the control moves to F3 and then back to F1. F1 must hand the focus back
    // to its box.
    rig.boxes[0]->SetFocus();
    tc->SetActiveFormIndex(2);
    tc->SetActiveFormIndex(0);
    EXPECT_TRUE(rig.boxes[0]->Focused()) << "back on a form, its active control has the focus again";
    // After the click F2 shows alone and tab 1 is selected.
    rig.ClickTab(1);
    EXPECT_EQ(rig.Shown(), "010");
    EXPECT_EQ(tc->TabIndex(), 1);
    // F3 is the last form, so the forward search gives null rather than F1.
    EXPECT_EQ(tc->FindNextForm(rig.forms[2], true), nullptr) << "no wrapping";
    // With no starting form the forward search begins at the first form.
    EXPECT_EQ(tc->FindNextForm(nullptr, true), rig.forms[0]);
    testkit::SavePng(rig.win->Render(), "vwk-formtabcontrol.png");
}

TEST(VWKFormTabControl, RemovingMovingAndFreeing)
{
    VWKFormTabControlRig rig;
    TVWKFormTabControl* tc = rig.tc;
    // All three forms are added without showing, then F2 at index 1 is shown. The log is cleared
    // so that the checks see only what removal logs.
    for (TForm* f : rig.forms)
        tc->AddFormExt(f, false);
    tc->SetActiveFormIndex(1);
    rig.log.Clear();

    // Removing a form that is not shown keeps the one shown, at its new index.
    tc->RemoveForm(rig.forms[0], false);
    // No other form is shown, so neither event fires. F2 moves from index 1 to 0 and the tab index
    // follows it.
    EXPECT_TRUE(rig.log.Entries().empty());
    EXPECT_EQ(tc->GetActiveForm(), rig.forms[1]);
    EXPECT_EQ(tc->GetFormIndex(), 0);
    EXPECT_EQ(tc->TabIndex(), 0);
    EXPECT_EQ(tc->TabCount(), 2);
    EXPECT_EQ(rig.Shown(), "010");
    // F1 is no longer listed, so this second removal leaves the count at two.
    tc->RemoveForm(rig.forms[0], false);
    EXPECT_EQ(tc->GetCount(), 2) << "a form not listed is ignored";

    // Moving: the form now at the place of the one shown shows.
    tc->AddFormExt(rig.forms[0], false); // F2 F3 F1
    tc->MoveForm(rig.forms[0], 0);       // F1 F2 F3
    EXPECT_EQ(tc->GetForms(0), rig.forms[0]);
    EXPECT_EQ(tc->GetActiveForm(), rig.forms[0]);
    EXPECT_EQ(rig.Shown(), "100");

    // Removing the form shown shows the one now at its place; freeing it.
    bool freed = false;
    // OnDestroy shows whether the true argument of RemoveForm really freed the form.
    rig.forms[0]->OnDestroy = [&](TObject*) { freed = true; };
    // F1 is shown at index 0. Once it is removed and freed, F2 takes index 0 and shows.
    tc->RemoveForm(rig.forms[0], true);
    EXPECT_TRUE(freed);
    EXPECT_EQ(tc->GetActiveForm(), rig.forms[1]);
    EXPECT_EQ(tc->TabIndex(), 0);
    EXPECT_TRUE(rig.forms[1]->Visible());

    // A form freed by others leaves with its tab.
    tc->SetActiveFormIndex(1);
    // F2 is deleted directly, not through RemoveForm. The control drops F2 and its tab, and F3
    // moves from index 1 to 0 and stays shown.
    delete rig.forms[1];
    EXPECT_EQ(tc->GetCount(), 1);
    EXPECT_EQ(tc->TabCount(), 1);
    EXPECT_EQ(tc->GetActiveForm(), rig.forms[2]);
    EXPECT_EQ(tc->GetFormIndex(), 0);
    // Freeing the last form empties the list and puts the index back to -1.
    delete rig.forms[2];
    EXPECT_EQ(tc->GetCount(), 0);
    EXPECT_EQ(tc->GetFormIndex(), -1);
}

TEST(VWKFormTabControl, FormMadeFromItsClass)
{
    VWKFormTabControlRig rig;
    // The class is registered before the control is asked to make a form of it.
    RegisterClass<TForm>();
    // The control makes a form of the given class with the caption given, shown because the flag
    // is true. With no form listed yet, it lands at index 0.
    const int i = rig.tc->AddFormClassExt(TForm::StaticClass(), true, "Quatre");
    ASSERT_EQ(i, 0);
    TForm* made = rig.tc->GetForms(0);
    // The made form is owned by the tab control, not by root.
    EXPECT_EQ(made->Owner(), rig.tc);
    EXPECT_EQ(made->Caption(), "Quatre");
    EXPECT_TRUE(made->Visible());
}

TEST(VWKFormTabControl, ReadFromADescriptionAndWrittenBack)
{
    // Both classes are registered so that ReadComponentText can create them from their names.
    RegisterClasses<widgetstest::TButtonWindow, TVWKFormTabControl>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Onglets: TVWKFormTabControl
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    Align = alClient
    HotTrack = True
    MultiLine = True
    OwnerDraw = True
    Style = tsFlatButtons
    TabHeight = 22
    TabPosition = tpBottom
    SaveResources = True
    TabOrder = 0
    UseResForms = True
  end
end
)";
    widgetstest::TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* tc = dynamic_cast<TVWKFormTabControl*>(win.FindComponent("Onglets"));
    ASSERT_NE(tc, nullptr);
    EXPECT_TRUE(tc->UseResForms());
    EXPECT_TRUE(tc->SaveResources());
    EXPECT_EQ(tc->Style(), tsFlatButtons);
    EXPECT_EQ(tc->TabHeight(), 22);
    // The written text must equal the input exactly, with every property, its order and its value
    // kept.
    EXPECT_EQ(WriteComponentText(&win), text);
}

// The form display: one form at a time (Execute frees the form shown
// before) or one out of a list; OnChanging may refuse; removing a form
// that is not shown keeps the one shown and its index right; a form placed
// by Position; a hooked form's messages seen by OnMessage first.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/forms/Form.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKFormDisplay.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Hosts one form display in a 400 by 300 window with three forms, F1 to F3, owned by the window;
// the display's events and the forms' activations are logged in order, and cancel is what
// OnChanging hands back.
struct VWKFormDisplayRig {
    TButtonWindow win{nullptr};
    TVWKFormDisplay* fd;
    TForm* forms[3];
    testkit::EventLog log;
    bool cancel = false;
    std::unique_ptr<testkit::OffscreenWindow> shown;

    VWKFormDisplayRig()
    {
        win.SetBounds(0, 0, 400, 300);
        fd = new TVWKFormDisplay(&win);
        fd->SetName("fd");
        fd->SetBounds(10, 10, 300, 200);
        fd->SetParent(&win);
        for (int i = 0; i < 3; ++i)
            forms[i] = Make(std::string("F") + std::to_string(i + 1));
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        fd->OnChanging = [this](TObject*, TForm* f, bool& c) {
            log.Add("OnChanging(" + (f ? std::string(f->Name()) : "nil") + ")");
            // Setting c to true refuses the change.
            c = cancel;
        };
        // OnChange logs the index as it is after the change.
        fd->OnChange = [this](TObject*) { log.Add("OnChange(" + std::to_string(fd->GetFormIndex()) + ")"); };
    }
    TForm* Make(const std::string& name)
    {
        auto* f = new TForm(&win);
        f->SetName(name);
        f->SetBounds(0, 0, 100, 50);
        f->OnActivate = [this, name](TObject*) { log.Add(name + ".OnActivate"); };
        f->OnDeactivate = [this, name](TObject*) { log.Add(name + ".OnDeactivate"); };
        // AfterConstruction is called by hand on each form made here.
        f->AfterConstruction();
        return f;
    }
    // One flag per form, '1' when visible, so "001" means only F3 is shown.
    std::string Shown() const
    {
        std::string s;
        for (TForm* f : forms)
            s += f->Visible() ? '1' : '0';
        return s;
    }
};

} // namespace

TEST(VWKFormDisplay, ListActivationAndRemoval)
{
    VWKFormDisplayRig rig;
    TVWKFormDisplay* fd = rig.fd;
    // Each step runs its action and must log exactly the listed entries, in that order.
    testkit::CheckEventConventions(rig.log,
                                   {
                                       {"added and shown",
                                        [&] { EXPECT_EQ(fd->AddFormExt(rig.forms[0], true), 0); },
                                        {"OnChanging(F1)", "F1.OnActivate", "OnChange(0)"}},
                                       {"added hidden",
                                        [&] {
                                            // Added hidden, the forms take the next indexes and
                                            // log nothing.
                                            EXPECT_EQ(fd->AddFormExt(rig.forms[1], false), 1);
                                            EXPECT_EQ(fd->AddFormExt(rig.forms[2], false), 2);
                                        },
                                        {}},
                                       {"another shown",
                                        [&] { fd->SetActiveFormIndex(2); },
                                        {"OnChanging(F3)", "F1.OnDeactivate", "F3.OnActivate", "OnChange(2)"}},
                                       {"OnChanging refuses",
                                        [&] {
                                            rig.cancel = true;
                                            fd->SetActiveFormIndex(1);
                                            rig.cancel = false;
                                        },
                                        {"OnChanging(F2)"}},
                                       {"indexes outside the list are ignored",
                                        [&] {
                                            // Index 3 is past the three forms and -1 is before
                                            // them, so neither changes anything.
                                            fd->SetActiveFormIndex(3);
                                            fd->SetActiveFormIndex(-1);
                                        },
                                        {}},
                                       {"removing a form not shown", [&] { fd->RemoveForm(rig.forms[0], false); }, {}},
                                   });
    EXPECT_EQ(fd->GetActiveForm(), rig.forms[2]) << "the form shown stays";
    // Removing F1 from index 0 moves F3 from index 2 to 1.
    EXPECT_EQ(fd->GetFormIndex(), 1) << "at its index in the smaller list";
    EXPECT_EQ(rig.Shown(), "001");
    EXPECT_TRUE(rig.forms[2]->Hosted());
    // Until Position is changed the shown form fills the display's bevelled area, takes focus and
    // is no tab stop.
    EXPECT_EQ(rig.forms[2]->BoundsRect(), fd->BeveledRect()) << "fdpClient fills the bevelled area";
    EXPECT_TRUE(rig.forms[2]->Focused());
    EXPECT_FALSE(rig.forms[2]->TabStop());

    // Placed by Position instead.
    fd->SetPosition(fdpCenter);
    rig.forms[2]->SetBounds(0, 0, 100, 50);
    fd->Realign();
    const TRect b = fd->BeveledRect();
    // fdpCenter keeps the form's size and centres it: in a bevelled area 280 wide starting at 2, a
    // 100-wide form would start at 2 + 90 = 92.
    EXPECT_EQ(rig.forms[2]->BoundsRect(),
              Bounds(b.Left + (b.Width() - 100) / 2, b.Top + (b.Height() - 50) / 2, 100, 50));

    // Removing the form shown leaves none shown.
    fd->RemoveForm(rig.forms[2], false);
    EXPECT_EQ(fd->GetFormIndex(), -1);
    EXPECT_FALSE(rig.forms[2]->Visible());
    EXPECT_EQ(fd->GetCount(), 1);
    fd->SetActiveFormIndex(0);
    EXPECT_EQ(fd->GetActiveForm(), rig.forms[1]);
    // Freeing a listed form takes it out of the list.
    delete rig.forms[1];
    EXPECT_EQ(fd->GetCount(), 0) << "a freed form leaves the list";
    EXPECT_EQ(fd->GetFormIndex(), -1);
}

TEST(VWKFormDisplay, ExecuteOneFormAtATime)
{
    VWKFormDisplayRig rig;
    TVWKFormDisplay* fd = rig.fd;
    // Execute with no form raises an Exception with this text.
    try {
        fd->Execute(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "TVWKFormDisplay: Form not instanced!");
    }
    bool firstFreed = false;
    // OnDestroy marks when the display frees the first form.
    rig.forms[0]->OnDestroy = [&](TObject*) { firstFreed = true; };
    fd->Execute(rig.forms[0]);
    EXPECT_EQ(fd->Form(), rig.forms[0]);
    EXPECT_EQ(fd->FormName(), "F1");
    EXPECT_TRUE(rig.forms[0]->Visible());
    EXPECT_EQ(rig.forms[0]->BoundsRect(), fd->BeveledRect());
    // Executing the form already shown keeps it.
    fd->Execute(rig.forms[0]);
    EXPECT_FALSE(firstFreed) << "the form already shown stays";
    // A second form replaces the first and frees it.
    fd->Execute(rig.forms[1]);
    EXPECT_TRUE(firstFreed) << "executing a second form frees the first";
    EXPECT_EQ(fd->FormName(), "F2");
    // Hide drops the form and its name.
    fd->Hide();
    EXPECT_EQ(fd->Form(), nullptr);
    EXPECT_EQ(fd->FormName(), "");
    EXPECT_FALSE(rig.forms[1]->Visible());
    // Setting a name looks the form up by that name; an empty name clears it.
    fd->SetFormName("F3");
    EXPECT_EQ(fd->Form(), rig.forms[2]) << "a form of the screen by its name";
    fd->SetFormName("");
    EXPECT_EQ(fd->Form(), nullptr);
}

TEST(VWKFormDisplay, HookedFormAndColour)
{
    VWKFormDisplayRig rig;
    TVWKFormDisplay* fd = rig.fd;
    // A message number that only this test sends, to check what the hook sees without a click.
    constexpr UINT kProbe = 0x0401;
    // With the hook on, OnMessage sees the shown form's messages before the form does; with
    // AssignColor the display's colour goes to the form.
    fd->SetHookWindowProc(true);
    fd->SetAssignColor(true);
    fd->SetColor(clTeal);
    std::vector<UINT> seen;
    fd->OnMessage = [&](TObject*, TMessage& m) {
        // Only the click and the probe are kept, so other messages do not count.
        if (m.Msg == WM_LBUTTONDOWN || m.Msg == kProbe)
            seen.push_back(m.Msg);
    };
    fd->AddFormExt(rig.forms[0], true);
    EXPECT_EQ(rig.forms[0]->Color(), clTeal);
    int downs = 0;
    rig.forms[0]->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    rig.shown->Click(rig.forms[0], 20, 20);
    EXPECT_EQ(seen.size(), 1u) << "OnMessage sees the form's messages";
    EXPECT_EQ(downs, 1) << "then the form handles them";
    // Showing F2 hides F1 and moves the hook to F2.
    fd->AddFormExt(rig.forms[1], true);
    seen.clear();
    rig.forms[0]->Perform(kProbe, 0, 0);
    EXPECT_TRUE(seen.empty()) << "the hidden form has its own procedure back";
    rig.shown->Click(rig.forms[1], 60, 30);
    EXPECT_EQ(seen.size(), 1u) << "the hook follows the form shown";
}

TEST(VWKFormDisplay, ReadFromADescriptionAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKFormDisplay>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Ecran: TVWKFormDisplay
    Left = 4
    Top = 4
    Width = 190
    Height = 90
    AssignColor = True
    Bevel.Mode = bmWindows
    FormName = 'Form_Photo'
    HookWindowProc = True
    Position = fdpCenter
    TabOrder = 0
    UseResForms = True
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* fd = dynamic_cast<TVWKFormDisplay*>(win.FindComponent("Ecran"));
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->Position(), fdpCenter);
    EXPECT_EQ(fd->FormName(), "Form_Photo");
    // FormName is only read here, so no form is executed.
    EXPECT_EQ(fd->Form(), nullptr) << "read, not executed";
    // The written text must equal the source exactly.
    EXPECT_EQ(WriteComponentText(&win), text);
}

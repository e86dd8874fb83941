// Actions and their clients: a control's caption, enabled state, hint and
// click follow its action as long as they show the action's value; a click
// runs the action; an action or action list that goes leaves its clients
// without a link; a description with an action list reads and writes back.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ActionList.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlActionLink.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControls.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TActionWindow : public TWinControl {
    V_CLASS(TActionWindow, TWinControl)
public:
    explicit TActionWindow(TComponent* owner) : TWinControl(owner) {}
    ~TActionWindow() override { BeforeDestruction(); }
    // The components that are no controls first, as a form writes them.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent())
                Proc(Components(i));
        TWinControl::GetChildren(Proc, Root);
    }
    static void DefinePublished(TPublisher<TActionWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height"});
        p.Handler("SaveExecute", &TActionWindow::SaveExecute)
            .Handler("OwnClick", &TActionWindow::OwnClick)
            .Field("Save", &TActionWindow::Save)
            .Field("Actions", &TActionWindow::Actions)
            .Field("SaveBtn", &TActionWindow::SaveBtn);
    }
    void SaveExecute(TObject* Sender)
    {
        ++executed;
        sender = Sender;
    }
    void OwnClick(TObject*) { ++own; }
    TAction* Save = nullptr;
    TActionList* Actions = nullptr;
    TButton* SaveBtn = nullptr;
    int executed = 0, own = 0;
    TObject* sender = nullptr;
};

const char* kText = R"(object Win: TActionWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 80
  object Actions: TActionList
    Left = 8
    Top = 8
    object Save: TAction
      Caption = 'Enregistrer'
      Hint = 'Enregistre la configuration'
      OnExecute = SaveExecute
    end
  end
  object SaveBtn: TButton
    Left = 8
    Top = 8
    Width = 100
    Height = 25
    Action = Save
    TabOrder = 0
  end
  object Other: TButton
    Left = 110
    Top = 8
    Width = 80
    Height = 25
    Action = Save
    Caption = 'Autre'
    TabOrder = 1
    OnClick = OwnClick
  end
end
)";

struct Rig {
    TActionWindow win{nullptr};
    TButton* other = nullptr;
    Rig()
    {
        RegisterStdControlClasses();
        RegisterClasses<TActionWindow>();
        ReadComponentText(kText, &win);
        other = dynamic_cast<TButton*>(win.FindComponent("Other"));
    }
};

} // namespace

TEST(Action, DescriptionReadsFollowsTheActionAndWritesBack)
{
    Rig r;
    ASSERT_TRUE(r.win.Save && r.win.SaveBtn && r.other);
    EXPECT_EQ(r.win.Save->ActionList(), r.win.Actions);
    EXPECT_EQ(r.win.SaveBtn->Action(), r.win.Save);
    EXPECT_EQ(r.win.SaveBtn->Caption(), "Enregistrer") << "an empty caption takes the action's while it is read";
    EXPECT_EQ(r.win.SaveBtn->Hint(), "Enregistre la configuration");
    EXPECT_EQ(r.other->Caption(), "Autre") << "a caption of the control's own stays while it is read";
    EXPECT_EQ(WriteComponentText(&r.win), kText) << "values shown from the action are not written";
}

TEST(Action, ClientsFollowEachChangeOfTheAction)
{
    Rig r;
    TButton* btn = r.win.SaveBtn;
    TAction* save = r.win.Save;
    save->SetHint("Sauve");
    save->SetEnabled(false);
    EXPECT_EQ(btn->Hint(), "Sauve");
    EXPECT_FALSE(btn->Enabled());
    EXPECT_FALSE(r.other->Enabled());
    EXPECT_FALSE(btn->IsEnabledStored()) << "it shows the action's value";
    save->SetCaption("Sauver");
    EXPECT_EQ(btn->Caption(), "Sauver");
    EXPECT_EQ(r.other->Caption(), "Sauver") << "a change of the action gives every client all its values";

    // A value set on the control itself is written, until the action
    // changes again.
    btn->SetCaption("Mien");
    EXPECT_TRUE(btn->IsCaptionStored());
    EXPECT_FALSE(btn->IsHintStored());
    save->SetEnabled(true);
    EXPECT_EQ(btn->Caption(), "Sauver");
    EXPECT_TRUE(btn->Enabled());
}

TEST(Action, AClickRunsTheActionUnlessTheControlHasItsOwnHandler)
{
    Rig r;
    r.win.SaveBtn->Click();
    EXPECT_EQ(r.win.executed, 1);
    EXPECT_EQ(r.win.sender, r.win.Save) << "the action's handler gets the action as sender";
    r.other->Click();
    EXPECT_EQ(r.win.own, 1) << "a handler of the control's own runs instead";
    EXPECT_EQ(r.win.executed, 1);

    r.win.Save->SetEnabled(false);
    r.win.Save->Execute();
    EXPECT_EQ(r.win.executed, 1) << "a disabled action does not run";

    // Mouse clicks on the shown button go the same way.
    r.win.Save->SetEnabled(true);
    testkit::OffscreenWindow shown(&r.win);
    shown.Click(r.win.SaveBtn, 10, 10);
    EXPECT_EQ(r.win.executed, 2);
}

TEST(Action, FreeingTheActionListLeavesNoLink)
{
    Rig r;
    TButton* btn = r.win.SaveBtn;
    ASSERT_NE(btn->ActionLink(), nullptr);
    delete r.win.Actions;
    EXPECT_EQ(r.win.Save, nullptr) << "the list frees its actions";
    EXPECT_EQ(btn->Action(), nullptr);
    EXPECT_EQ(btn->ActionLink(), nullptr);
    EXPECT_FALSE(btn->ControlStyle().Contains(csActionClient));
    EXPECT_EQ(r.other->Action(), nullptr);
    // The controls go on without the action: a click runs the handler they
    // hold (the form's method the action had given them), and they are
    // freed cleanly.
    btn->Click();
    r.other->Click();
    EXPECT_EQ(r.win.executed, 1);
    EXPECT_EQ(r.win.sender, btn);
    EXPECT_EQ(r.win.own, 1);
    delete btn;
}

TEST(Action, ALinkGoingFirstUnregistersFromItsAction)
{
    Rig r;
    TAction* save = r.win.Save;
    ASSERT_EQ(save->ClientCount(), 2);
    delete r.other;
    EXPECT_EQ(save->ClientCount(), 1);
    r.win.SaveBtn->SetAction(nullptr);
    EXPECT_EQ(save->ClientCount(), 0);
    save->SetCaption("Plus de client");
    EXPECT_EQ(r.win.SaveBtn->Caption(), "Enregistrer");
}

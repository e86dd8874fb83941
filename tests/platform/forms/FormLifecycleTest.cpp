// Forms and frames read from their descriptions: the order of creation
// events, the client size kept from the designed window size, and a frame
// placed inline with the form's changes to it.
#include "FormTestKit.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/GraphicControl.h"
#include "platform/forms/Application.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Timer.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// A function-local static, so every test shares one log. Tests clear it before the steps they
// measure.
std::vector<std::string>& FormLifecycleLog()
{
    static std::vector<std::string> log;
    return log;
}

class TTestLabel : public TGraphicControl {
    V_CLASS(TTestLabel, TGraphicControl)
public:
    explicit TTestLabel(TComponent* owner) : TGraphicControl(owner) {}
    static void DefinePublished(TPublisher<TTestLabel>& p)
    {
        // Makes the listed inherited properties, OnClick among them, settable from a description
        // such as the frame's Titre block.
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Caption", "OnClick"});
    }
};

class Tinfo : public TFrame {
    V_CLASS(Tinfo, TFrame)
public:
    explicit Tinfo(TComponent* owner) : TFrame(owner) {}
    // Binds the component named Titre in the frame's description to the Titre field.
    static void DefinePublished(TPublisher<Tinfo>& p) { p.Field("Titre", &Tinfo::Titre); }
    // Stays null until the reader creates the Titre component of the description.
    TTestLabel* Titre = nullptr;
};

class TForm_Essai : public TForm {
    V_CLASS(TForm_Essai, TForm)
public:
    explicit TForm_Essai(TComponent* owner) : TForm(owner) {}
    // Calls BeforeDestruction here so that OnDestroy runs while Info1 is still set. The test
    // expects "FormDestroy info=yes".
    ~TForm_Essai() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TForm_Essai>& p)
    {
        // Maps the handler names written in the description ("OnCreate = FormCreate") to member
        // functions. The Field entries bind component names to the pointers below.
        p.Handler("FormCreate", &TForm_Essai::FormCreate)
            .Handler("FormShow", &TForm_Essai::FormShow)
            .Handler("FormDestroy", &TForm_Essai::FormDestroy)
            .Handler("TitreClick", &TForm_Essai::TitreClick)
            .Field("Info1", &TForm_Essai::Info1)
            .Field("Timer1", &TForm_Essai::Timer1);
    }
    void FormCreate(TObject*)
    {
        // Logs whether Info1 is already bound when OnCreate fires. The test expects "yes": the
        // whole description, frame included, is read before OnCreate.
        FormLifecycleLog().push_back(std::string("FormCreate frame=") + (Info1 ? "yes" : "no"));
    }
    void FormShow(TObject*) { FormLifecycleLog().push_back("FormShow"); }
    void FormDestroy(TObject*)
    {
        FormLifecycleLog().push_back(std::string("FormDestroy info=") + (Info1 ? "yes" : "no"));
    }
    void TitreClick(TObject*) { FormLifecycleLog().push_back("TitreClick"); }
    Tinfo* Info1 = nullptr;
    TTimer* Timer1 = nullptr;
};

void registerClasses()
{
    RegisterFormClasses();
    RegisterClasses<TTestLabel, Tinfo, TForm_Essai>();
    // The frame's own description: 200 x 60, with a Titre label captioned 'Image'.
    RegisterFormText("Tinfo", "object info: Tinfo\n"
                              "  Left = 0\n  Top = 0\n  Width = 200\n  Height = 60\n"
                              "  object Titre: TTestLabel\n"
                              "    Left = 8\n    Top = 8\n    Width = 100\n    Height = 13\n"
                              "    Caption = 'Image'\n"
                              "  end\n"
                              "end\n");
    // "inline Info1: Tinfo" places the frame in the form. It reads Tinfo's own description first,
    // then applies the form's changes in the inherited block: Caption 'Fond' and OnClick bound to
    // the form's TitreClick.
    RegisterFormText("TForm_Essai", "object Form_Essai: TForm_Essai\n"
                                    "  Left = 192\n  Top = 107\n"
                                    "  Width = 400\n  Height = 300\n"
                                    "  BorderIcons = [biSystemMenu]\n"
                                    "  Caption = 'Essai'\n"
                                    "  Position = poScreenCenter\n"
                                    "  Visible = True\n"
                                    "  OldCreateOrder = False\n"
                                    "  PixelsPerInch = 96\n  TextHeight = 13\n"
                                    "  OnCreate = FormCreate\n"
                                    "  OnDestroy = FormDestroy\n"
                                    "  OnShow = FormShow\n"
                                    "  object Timer1: TTimer\n"
                                    "    Interval = 250\n"
                                    "  end\n"
                                    "  inline Info1: Tinfo\n"
                                    "    Left = 10\n    Top = 20\n"
                                    "    inherited Titre: TTestLabel\n"
                                    "      Caption = 'Fond'\n"
                                    "      OnClick = TitreClick\n"
                                    "    end\n"
                                    "  end\n"
                                    "end\n");
}

} // namespace

TEST(FormLifecycle, CreatedReadCreatedThenShown)
{
    registerClasses();
    FormLifecycleLog().clear();
    // NewForm reads the description. Because it sets Visible = True, OnShow follows OnCreate
    // without any Show call.
    auto* f = NewForm<TForm_Essai>(nullptr);
    EXPECT_EQ(FormLifecycleLog(), (std::vector<std::string>{"FormCreate frame=yes", "FormShow"}));
    EXPECT_TRUE(f->Visible());
    ASSERT_NE(f->Host(), nullptr);
    EXPECT_TRUE(f->Host()->isVisible());
    EXPECT_EQ(f->Host()->windowTitle().toStdString(), "Essai");
    // The designed window was 400 x 300 with its sizeable frame; the client
    // keeps its size.
    const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
    // The client size is the designed outer size less the frame metrics. For example, with
    // SM_CXFRAME 4 and SM_CYCAPTION 19 the client is 392 x 273.
    EXPECT_EQ(f->ClientWidth(), 400 - 2 * frame);
    EXPECT_EQ(f->ClientHeight(), 300 - caption - 2 * frame);
    // Centred horizontally: with a 1024-pixel screen and a 400-pixel form, Left is 312.
    EXPECT_EQ(f->Left(), (Screen->Width() - f->Width()) / 2) << "poScreenCenter";
    ASSERT_NE(f->Timer1, nullptr);
    EXPECT_EQ(f->Timer1->Interval(), 250u);
    // The new form is registered in Screen's list of forms.
    EXPECT_GE(Screen->IndexOf(f), 0);

    // The frame: its own description, then the form's changes.
    ASSERT_NE(f->Info1, nullptr);
    EXPECT_EQ(f->Info1->Parent(), f);
    // Left 10 comes from the form's inline block, while Width 200 comes from the frame's own
    // description.
    EXPECT_EQ(f->Info1->Left(), 10);
    EXPECT_EQ(f->Info1->Width(), 200);
    ASSERT_NE(f->Info1->Titre, nullptr);
    // Titre is owned by the frame, not by the form that holds the frame.
    EXPECT_EQ(f->Info1->Titre->Owner(), f->Info1);
    EXPECT_EQ(f->Info1->Titre->Caption(), "Fond");
    // The label's OnClick was bound, through the form's description, to a handler on the form.
    f->Info1->Titre->Click();
    EXPECT_EQ(FormLifecycleLog().back(), "TitreClick") << "the frame's control runs the form's handler";

    FormLifecycleLog().clear();
    const int count = Screen->FormCount();
    // The destructor runs OnDestroy exactly once and removes the form from Screen's list.
    delete f;
    EXPECT_EQ(FormLifecycleLog(), std::vector<std::string>{"FormDestroy info=yes"})
        << "OnDestroy still sees the fields";
    EXPECT_EQ(Screen->FormCount(), count - 1);
}

TEST(FormLifecycle, FrameMadeInCodeReadsItsDescription)
{
    registerClasses();
    TForm host(nullptr);
    // A frame made in code with NewForm also reads its registered description, taking the 'Image'
    // caption and width 200.
    auto* fr = NewForm<Tinfo>(&host);
    fr->SetParent(&host);
    ASSERT_NE(fr->Titre, nullptr);
    EXPECT_EQ(fr->Titre->Caption(), "Image");
    EXPECT_EQ(fr->Width(), 200);
}

TEST(FormLifecycle, WrittenBackAsItWasRead)
{
    registerClasses();
    auto* f = NewForm<TForm_Essai>(nullptr);
    const AnsiString text = WriteComponentText(f);
    EXPECT_NE(text.find("inline Info1: Tinfo"), AnsiString::npos) << text;
    EXPECT_NE(text.find("Caption = 'Fond'"), AnsiString::npos) << text;
    EXPECT_NE(text.find("object Timer1: TTimer"), AnsiString::npos) << text;
    // The Timer1 component, which is not a control, is written before the inline frame.
    EXPECT_LT(text.find("Timer1"), text.find("Info1")) << "components that are no controls first";
    delete f;
}

TEST(FormLifecycle, ApplicationCreateFormMakesTheMainForm)
{
    registerClasses();
    FormLifecycleLog().clear();
    TForm_Essai* form = nullptr;
    // CreateForm fills the pointer it is given; the form is owned by Application and becomes
    // MainForm.
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(form->Owner(), Application);
    // Closing the main form ends the program's loop.
    form->Close();
    EXPECT_TRUE(Application->Terminated());
    // Run is reached with Terminated already set; the test only completes if Run then returns.
    Application->Run();
    delete form;
    // Deleting the main form clears Application's MainForm.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

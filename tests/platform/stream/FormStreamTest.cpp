#include "TestClasses.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/FormResources.h"
#include "platform/stream/TextFormat.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace streamtest;

namespace {

// Every property kind, nested components, a forward reference (Buddy names
// a button read later), a non-visual component with its designer position,
// a hex block over several lines and a long text over several lines. The
// text is exactly what the writer produces: defaults and Hidden (never
// stored) are absent.
const char* kForm = R"(object Form1: TTestForm
  Left = 10
  Top = 20
  Caption = 'Fen'#234'tre d''essai'
  OnClick = FormClick
  object Timer1: TTestTimer
    Interval = 500
    Left = 8
    Top = 16
  end
  object Panel1: TTestControl
    Left = 0
    Top = 0
    Options = []
    Bevel.Mode = bmRaised
    Bevel.Color = clRed
    Buddy = Button1
    Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      2021222324252627}
    object Button1: TTestControl
      Left = 4
      Top = -5
      Caption =
        'Un texte assez long pour qu''il ne tienne pas sur une seule ligne' +
        ' de la description'
      Visible = False
      Options = [opOne, opThree]
      Ratio = 1.5
      Bevel.Width = 3
      Items.Strings = (
        'un'
        #233't'#233
        '')
      Columns = <
        item
          Caption = 'Nom'
        end
        item
          Width = 100
        end>
      OnClick = ButtonClick
      Data = {0102FF}
    end
  end
end
)";

const char* kFrame = R"(object Frame: TTestFrame
  Left = 0
  Top = 0
  Caption = 'Cadre'
  OnClick = FrameClick
  object Label1: TTestControl
    Left = 1
    Top = 2
    Caption = 'Libell'#233
    Buddy = Label2
  end
  object Label2: TTestControl
    Left = 3
    Top = 4
  end
end
)";

const char* kFormWithFrame = R"(object Form1: TTestForm
  Left = 0
  Top = 0
  inline Frame1: TTestFrame
    Left = 50
    Top = 60
    inherited Label1: TTestControl
      Caption = 'Autre'
      OnClick = ButtonClick
    end
  end
end
)";

class FormStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestClasses();
        RegisterFormText("TTestFrame", kFrame);
        Log().clear();
    }
    void TearDown() override { UnRegisterFormText("TTestFrame"); }

    static std::unique_ptr<TTestForm> Read(const char* text)
    {
        auto form = std::make_unique<TTestForm>(nullptr);
        ReadComponentText(text, form.get());
        return form;
    }
};

} // namespace

TEST_F(FormStream, ReadsEveryKindOfPropertyIntoTheTree)
{
    auto form = Read(kForm);
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Fen\xEAtre d'essai");
    ASSERT_EQ(form->ComponentCount(), 3); // every component is owned by the form
    ASSERT_NE(form->Button1, nullptr);    // fields follow the names
    ASSERT_NE(form->Timer1, nullptr);
    TTestControl* b = form->Button1;
    auto* panel = dynamic_cast<TTestControl*>(form->FindComponent("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(b->ParentControl(), panel);
    EXPECT_EQ(panel->ParentControl(), form.get());
    EXPECT_EQ(form->Timer1->Interval, 500);
    EXPECT_EQ(form->Timer1->DesignInfo(), (16 << 16) | 8);

    EXPECT_EQ(b->Top, -5);
    EXPECT_FALSE(b->Visible);
    EXPECT_EQ(b->Options, (TOptions{opOne, opThree}));
    EXPECT_TRUE(panel->Options.Empty());
    EXPECT_EQ(b->Ratio, 1.5);
    EXPECT_EQ(panel->Bevel()->Mode, bmRaised);
    EXPECT_EQ(panel->Bevel()->Color, 0xFF);
    EXPECT_EQ(b->Bevel()->Width, 3);
    EXPECT_EQ(b->Caption(), "Un texte assez long pour qu'il ne tienne pas sur une seule ligne de la description");
    ASSERT_EQ(b->Items()->Count(), 3);
    EXPECT_EQ(b->Items()->Strings(1), "\xE9t\xE9");
    ASSERT_EQ(b->Columns()->Count(), 2);
    EXPECT_EQ(b->Columns()->ItemAs<TTestColumn>(0)->Caption, "Nom");
    EXPECT_EQ(b->Columns()->ItemAs<TTestColumn>(0)->Width, 64);
    EXPECT_EQ(b->Columns()->ItemAs<TTestColumn>(1)->Width, 100);
    EXPECT_EQ(b->Data, AnsiString("\x01\x02\xFF", 3));
    EXPECT_EQ(panel->Data.size(), 40u);
    EXPECT_EQ(panel->Buddy(), b); // the forward reference was fixed up

    // Events are bound to the form's methods by name.
    b->OnClick(b);
    form->OnClick(form.get());
    EXPECT_EQ(Log().back(), "FormClick");
    EXPECT_EQ(Log()[Log().size() - 2], "ButtonClick Button1");
}

TEST_F(FormStream, WritesBackTheSameText)
{
    auto form = Read(kForm);
    EXPECT_EQ(WriteComponentText(form.get()), kForm);

    // Through the binary stream alone too, byte for byte.
    TMemoryStream first, second;
    ObjectTextToBinary(kForm, &first);
    WriteComponentToStream(form.get(), &second);
    EXPECT_EQ(first.DataString(), second.DataString());
}

TEST_F(FormStream, LoadedRunsOnceTheWholeTreeIsReadAndNothingIsNotifiedBefore)
{
    auto form = Read(kForm);
    // Root first, then reading order; every reference already resolved.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Form1", "Timer1", "Panel1 buddy=Button1", "Button1"}));
    for (int i = 0; i < form->ComponentCount(); ++i) {
        EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csLoading));
        EXPECT_FALSE(form->Components(i)->ComponentState().Contains(csReading));
    }
    EXPECT_EQ(form->Button1->changes, 0); // Caption was set while loading
    form->Button1->SetCaption("X");
    EXPECT_EQ(form->Button1->changes, 1);
}

TEST_F(FormStream, InlineFrameTakesItsOwnDescriptionThenTheFormsChanges)
{
    auto form = Read(kFormWithFrame);
    auto* frame = dynamic_cast<TTestFrame*>(form->FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ComponentState().Contains(csInline));
    EXPECT_EQ(frame->Left, 50);
    EXPECT_EQ(frame->Caption(), "Cadre");
    ASSERT_NE(frame->Label1, nullptr); // the frame's field, set by its own description
    EXPECT_EQ(frame->Label1->Owner(), frame);
    EXPECT_EQ(frame->Label1->Caption(), "Autre");
    EXPECT_EQ(frame->Label1->Buddy()->Name(), "Label2");
    // The frame's own events name the frame's methods, the form's changes
    // the form's.
    frame->OnClick(frame);
    frame->Label1->OnClick(frame->Label1);
    EXPECT_EQ(Log().back(), "ButtonClick Label1");
    EXPECT_EQ(Log()[Log().size() - 2], "FrameClick Frame1");
    // The frame loads completely inside its creation (still unnamed), then
    // the form's pass loads the frame and the changed label again.
    Log().resize(Log().size() - 2);
    const std::vector<std::string> expected{"",       "Label1 buddy=Label2", "Label2", "Form1",
                                            "Frame1", "Label1 buddy=Label2"};
    EXPECT_EQ(Log(), expected);

    // Written back, only the changes appear.
    EXPECT_EQ(WriteComponentText(form.get()), kFormWithFrame);
}

TEST_F(FormStream, ADescriptionInTheBinaryFormReadsAsItsText)
{
    // The frame's description registered as the converter's output: the
    // same tree, the same text written back; a later registration of
    // either kind replaces it.
    TMemoryStream bin;
    ObjectTextToBinary(kFrame, &bin);
    RegisterFormBinary("TTestFrame", bin.Memory(), static_cast<std::size_t>(bin.Size()));
    EXPECT_EQ(FindFormText("TTestFrame"), nullptr);
    EXPECT_TRUE(HasFormText(TTestFrame::StaticClass()));
    auto form = Read(kFormWithFrame);
    auto* frame = dynamic_cast<TTestFrame*>(form->FindComponent("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Cadre");
    EXPECT_EQ(frame->Label1->Buddy()->Name(), "Label2");
    EXPECT_EQ(WriteComponentText(form.get()), kFormWithFrame);

    AnsiString other = kFrame;
    other.replace(other.find("'Cadre'"), 7, "'Autre cadre'");
    RegisterFormText("TTestFrame", other);
    ASSERT_NE(FindFormText("TTestFrame"), nullptr);
    EXPECT_EQ(dynamic_cast<TTestFrame*>(Read(kFormWithFrame)->FindComponent("Frame1"))->Caption(), "Autre cadre");
    RegisterFormBinary("TTestFrame", bin.Memory(), static_cast<std::size_t>(bin.Size()));
    EXPECT_EQ(dynamic_cast<TTestFrame*>(Read(kFormWithFrame)->FindComponent("Frame1"))->Caption(), "Cadre");
}

TEST_F(FormStream, StrictAboutUnknownNames)
{
    // An empty message: only the class of the exception matters.
    auto expectRead = [](const char* text, const char* message) {
        TTestForm form(nullptr);
        try {
            ReadComponentText(text, &form);
            ADD_FAILURE() << text;
        } catch (const EReadError& e) {
            if (*message) {
                EXPECT_EQ(e.Message, message) << text;
            }
        }
        // Whatever was read stays, but nothing is left in the loading state.
        for (int i = 0; i < form.ComponentCount(); ++i)
            EXPECT_FALSE(form.Components(i)->ComponentState().Contains(csLoading));
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    };
    expectRead("object F: TTestForm\n  object B: TTestControl\n    Foo = 1\n  end\nend\n",
               "Erreur de lecture de B.Foo : La propri\xE9t\xE9 Foo n'existe pas");
    expectRead("object F: TTestForm\n  Bevel.Depth = 1\nend\n",
               "Erreur de lecture de F.Bevel.Depth : La propri\xE9t\xE9 Depth n'existe pas");
    expectRead("object F: TTestForm\n  Bevel.Mode = bmSunken\nend\n", "");
    expectRead("object F: TTestForm\n  Visible = 1\nend\n", "");
    expectRead("object F: TTestForm\n  Caption = 12\nend\n", "");
    expectRead("object F: TTestForm\n  Buddy = Nobody\nend\n", "");
    expectRead("object F: TTestForm\n  Hidden.X = 1\nend\n", "");
    expectRead("object F: TTestForm\n  object T: TTestTimer\n    Width = 1\n  end\nend\n", "");

    TTestForm form(nullptr);
    EXPECT_THROW(ReadComponentText("object F: TTestForm\n  object B: TNoSuchClass\n  end\nend\n", &form),
                 EClassNotFound);
    EXPECT_THROW(ReadComponentText("object F: TTestForm\n  OnClick = NoSuchHandler\nend\n", &form), EMethodNotFound);
    // A handler of the wrong kind of event is refused.
    EXPECT_THROW(ReadComponentText("object F: TTestForm\n  OnClick = ItemsKeyDown\nend\n", &form), EReadError);
    // A description of another class is not read into a form.
    EXPECT_THROW(ReadComponentText("object F: TTestTimer\nend\n", &form), EReadError);
}

TEST_F(FormStream, TextErrorsNameTheLine)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"object F: TTestForm\n  Caption = 'open\nend\n", 2},
        {"object F: TTestForm\n  Left 3\nend\n", 2},
        {"object F: TTestForm\n  Data = {0G}\nend\n", 2},
        {"object F: TTestForm\n  Data = {012}\nend\n", 2},
        {"object F: TTestForm\n  Left = 3\n", 3},
        {"object F: TTestForm\nend\nend\n", 3},
        {"object F: TTestForm\n  Items.Strings = (\n    'a'\n", 4},
        {"object F: TTestForm\n  Caption = #999\nend\n", 2},
    };
    for (const Case& c : cases) {
        TMemoryStream m;
        try {
            ObjectTextToBinary(c.text, &m);
            ADD_FAILURE() << c.text;
        } catch (const EParserError& e) {
            EXPECT_NE(e.Message.find("\xE0 la ligne " + std::to_string(c.line)), std::string::npos)
                << c.text << " -> " << e.Message;
        }
    }
}

TEST_F(FormStream, DamagedBinaryStreamsFailCleanly)
{
    TMemoryStream good;
    ObjectTextToBinary(kForm, &good);
    const AnsiString bytes = good.DataString();
    // Cut short at every length, and with each byte changed: an exception
    // each time the stream is not read whole, never a crash.
    for (size_t n = 0; n < bytes.size(); ++n) {
        TStringStream s(bytes.substr(0, n));
        EXPECT_THROW(ReadComponentFromStream(&s, nullptr), Exception) << n;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        AnsiString bad = bytes;
        bad[i] = static_cast<char>(bad[i] ^ 0x5A);
        TStringStream s(bad);
        try {
            delete ReadComponentFromStream(&s, nullptr);
        } catch (const Exception&) {
        }
    }
}

TEST_F(FormStream, ReferencesFollowFreeNotification)
{
    auto form = Read(kForm);
    auto* panel = dynamic_cast<TTestControl*>(form->FindComponent("Panel1"));
    delete form->Button1;
    EXPECT_EQ(form->Button1, nullptr); // the field is cleared
    EXPECT_EQ(panel->Buddy(), nullptr);
}

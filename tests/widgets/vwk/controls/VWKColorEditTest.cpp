// The browse and colour edits: the browse button's click runs the browse
// action then OnBrowse; the colour edit's text read as a colour (an empty
// or unknown one becomes "clRed"), the platform's colour dialog started on
// it and its choice written back by name, the events of a confirmed and a
// cancelled dialog, the colour bar beside or instead of the text, the
// state of a themed border, and the description read and written back.
#include "testkit/gui/MessageBoxResponder.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKColorEdit.h"
#include "widgets/vwk/controls/VWKEdit.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The rig builds a 300 x 120 window holding one colour edit at (10, 10), 160 x 22, and shows it
// offscreen. It sends the three browse events into log, so each test starts from a fresh edit.
struct VWKColorEditRig {
    VWKColorEditRig()
    {
        win.SetBounds(0, 0, 300, 120);
        edit = new TVWKColorEdit(&win);
        edit->SetName("Couleur");
        edit->SetParent(&win);
        edit->SetBounds(10, 10, 160, 22);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        // note builds one handler per event name. Each handler appends the name plus "(edit)" when
        // the edit itself is the sender, and "(dialog)" for any other sender, so the tests check
        // both the order of the events and who raised them.
        auto note = [this](const char* what) {
            return [this, what](TObject* sender) {
                log.push_back(std::string(what) + (sender == edit ? "(edit)" : "(dialog)"));
            };
        };
        edit->OnBrowse = note("OnBrowse");
        edit->OnDlgChange = note("OnDlgChange");
        edit->OnBeforeBrowse = note("OnBeforeBrowse");
    }
    // The browse button, clicked as the user would.
    void ClickBrowse()
    {
        // Button 0 of the custom buttons is the one the tests treat as browse. The click lands in
        // its centre through the offscreen window's mouse path. ASSERT_NE in a void helper returns
        // only from the helper, so a missing button fails the test but the caller goes on.
        TVWKSpeedButton* b = edit->CustomButtons()->ButtonOf(0);
        ASSERT_NE(b, nullptr);
        shown->Click(b, b->Width() / 2, b->Height() / 2);
    }
    // Members are built in this order and destroyed in reverse, so shown goes before win. edit is
    // only a pointer; the window passed as its owner holds it.
    TButtonWindow win{nullptr};
    TVWKColorEdit* edit = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    std::vector<std::string> log;
};

} // namespace

TEST(VWKColorEdit, TextReadAsAColourAndWrittenByName)
{
    VWKColorEditRig r;
    // The edit starts read-only, with an 18-pixel browse button and an empty text. The test
    // expects that empty text to read as clRed and to be rewritten as "clRed".
    EXPECT_TRUE(r.edit->ReadOnly()) << "typing does not change it";
    EXPECT_EQ(r.edit->CustomButtonWidth(), 18);
    EXPECT_EQ(r.edit->GetSelColor(), clRed);
    EXPECT_EQ(r.edit->GetText(), "clRed") << "an empty text becomes clRed";
    r.edit->SetColor(clNavy);
    EXPECT_EQ(r.edit->GetText(), "clNavy");
    // 0x123456 is a plain value with no colour constant. Only GetSelColor is checked for it, not
    // the text.
    r.edit->SetColor(TColor(0x123456));
    EXPECT_EQ(r.edit->GetSelColor(), TColor(0x123456));
    // pSetText puts a text that names no colour straight into the edit. The edit then reads clRed
    // and its text is rewritten to "clRed".
    r.edit->pSetText("pas une couleur");
    EXPECT_EQ(r.edit->GetSelColor(), clRed);
    EXPECT_EQ(r.edit->GetText(), "clRed");
}

TEST(VWKColorEdit, DialogStartsOnTheTextAndItsChoiceComesBack)
{
    VWKColorEditRig r;
    // Teal is set first so the test can see that the dialog opens on the edit's current colour.
    r.edit->SetColor(clTeal);
    testkit::MessageBoxResponder boxes;
    // The responder answers the next colour dialog with olive, as a user would by confirming that
    // choice.
    boxes.AnswerDialog(TDialogAnswer::ColorChosen(clOlive));
    r.ClickBrowse();
    ASSERT_EQ(boxes.Dialogs().size(), 1u);
    EXPECT_EQ(boxes.Dialogs()[0].Kind, TDialogKind::Color);
    EXPECT_EQ(boxes.Dialogs()[0].Color, clTeal);
    EXPECT_EQ(r.edit->GetText(), "clOlive");
    // For a confirmed dialog, OnBeforeBrowse and the first OnBrowse have the dialog as sender.
    // OnDlgChange from the edit falls between them, and a second OnBrowse from the edit comes
    // last.
    EXPECT_EQ(r.log, (std::vector<std::string>{"OnBeforeBrowse(dialog)", "OnDlgChange(edit)", "OnBrowse(dialog)",
                                               "OnBrowse(edit)"}));

    r.log.clear();
    // With the dialog cancelled the log loses only OnDlgChange. Both OnBrowse events still fire.
    boxes.CancelDialog();
    r.ClickBrowse();
    EXPECT_EQ(r.edit->GetText(), "clOlive") << "a cancelled dialog keeps the text";
    EXPECT_EQ(r.log, (std::vector<std::string>{"OnBeforeBrowse(dialog)", "OnBrowse(dialog)", "OnBrowse(edit)"}));
}

TEST(VWKColorEdit, ColourBarBesideOrInsteadOfTheText)
{
    VWKColorEditRig r;
    r.edit->SetColor(clLime);
    // plain is the text rectangle in the starting paint style, the reference for the two bar
    // layouts below.
    const TRect plain = r.edit->TextRect();
    r.edit->SetPaintStyle(ceTextColor);
    EXPECT_EQ(r.edit->TextRect().Right, plain.Right - 30) << "30 pixels narrower on the right";
    EXPECT_EQ(r.edit->TextRect().Left, plain.Left);
    r.edit->SetPaintStyle(ceColorText);
    EXPECT_EQ(r.edit->TextRect().Left, plain.Left + 30);

    struct Row {
        TVWKColorEditPaint style;
        bool left, middle, right;
    };
    // Each row says whether lime shows at three points on the middle row of the paint rectangle: 2
    // pixels in from the left, the centre, and 2 pixels in from the right. ceText shows no bar,
    // and ceColor covers all three points.
    for (const Row& row : {Row{ceText, false, false, false}, Row{ceTextColor, false, false, true},
                           Row{ceColorText, true, false, false}, Row{ceColor, true, true, true}}) {
        SCOPED_TRACE(int(row.style));
        r.edit->SetPaintStyle(row.style);
        const QImage image = r.shown->Render();
        const TRect p = r.edit->PaintRect();
        // RootPoint maps the edit's (0, 0) into the rendered image, so PaintRect's edit-local x
        // values are shifted by at.X. y is the vertical middle of the paint rectangle, for example
        // at.Y 10 with Top 3 and Bottom 19 gives y = 21.
        const TPoint at = r.shown->RootPoint(r.edit, 0, 0);
        const int y = at.Y + (p.Top + p.Bottom) / 2;
        auto lime = [&](int x) { return testkit::PixelRgb(image, at.X + x, y) == 0x00FF00u; };
        EXPECT_EQ(lime(p.Left + 2), row.left);
        EXPECT_EQ(lime((p.Left + p.Right) / 2), row.middle);
        EXPECT_EQ(lime(p.Right - 2), row.right);
    }
    // Changing the paint style four times leaves the edit read-only.
    EXPECT_TRUE(r.edit->ReadOnly());
}

TEST(VWKColorEdit, BorderStateNeverShowsReadOnly)
{
    VWKColorEditRig r;
    // plain is the reference edit for each border state. other exists only to take the focus when
    // a case wants the tested edit unfocused.
    auto* plain = new TVWKEdit(&r.win);
    plain->SetParent(&r.win);
    plain->SetBounds(10, 50, 160, 22);
    auto* other = new TVWKEdit(&r.win);
    other->SetParent(&r.win);
    other->SetBounds(10, 80, 160, 22);
    r.shown->Render();
    struct Case {
        const char* what;
        bool enabled, readOnly, above, focused;
        int plain, colour;
    };
    // The rows show the priority of the states. Disabled wins over all, then read-only for the
    // plain edit, then the mouse above it, then focus, then normal. The colour edit never reports
    // read-only and falls to hot or normal instead.
    const Case cases[] = {
        {"at rest", true, false, false, false, ETS_NORMAL, ETS_NORMAL},
        {"focused", true, false, false, true, ETS_FOCUSED, ETS_FOCUSED},
        {"the mouse above before focus", true, false, true, true, ETS_HOT, ETS_HOT},
        {"read-only before the mouse; the colour edit never shows it", true, true, true, true, ETS_READONLY, ETS_HOT},
        {"read-only at rest", true, true, false, false, ETS_READONLY, ETS_NORMAL},
        {"disabled before everything", false, true, true, false, ETS_DISABLED, ETS_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (TVWKCustomEdit* e : {static_cast<TVWKCustomEdit*>(plain), static_cast<TVWKCustomEdit*>(r.edit)}) {
            e->SetEnabled(c.enabled);
            // Both edits get the same inputs; flag 1 takes the case's readOnly value.
            e->SetBoolean(1, c.readOnly);
            if (c.above)
                e->ForceMouseAbove();
            else
                e->ForceMouseNotAbove();
            // Each case sets the focus one way or the other, so a focus left by the previous case
            // does not carry over. The ASSERT stops the case when the focus did not land as
            // wanted.
            if (c.focused)
                e->SetFocus();
            else
                other->SetFocus();
            ASSERT_EQ(e->Focused(), c.focused);
            AnsiString theme;
            int part = 0, state = 0;
            // Both classes must report the "EDIT" theme class and the edit-text part; only the
            // state differs between them.
            e->GetXPBevelParams(theme, part, state);
            EXPECT_EQ(theme, "EDIT");
            EXPECT_EQ(part, EP_EDITTEXT);
            EXPECT_EQ(state, e == plain ? c.plain : c.colour) << e->ClassName();
        }
    }
}

TEST(VWKColorEdit, ReadAndWrittenBack)
{
    // Both classes are registered so the reader can create them by the names in the text.
    RegisterClasses<TButtonWindow, TVWKColorEdit>();
    // The text is both the input and the expected output. After it is read, writing the window
    // back must give the same lines in the same order and spacing.
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Couleur: TVWKColorEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    Bevel.Mode = bmWindows
    Caret.BlinkRate = 530
    TabOrder = 0
    CustomButtonWidth = 18
    ColorBarWidth = 24
    PaintStyle = ceTextColor
    SelectedColor = clMaroon
    Text = 'clMaroon'
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* e = dynamic_cast<TVWKColorEdit*>(win.FindComponent("Couleur"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetSelColor(), clMaroon);
    EXPECT_EQ(e->ColorBarWidth(), 24);
    EXPECT_EQ(WriteComponentText(&win), text);
}

TEST(VWKColorEdit, LabelledOneCarriesItsLabel)
{
    TButtonWindow win(nullptr);
    // The labelled variant carries a label that it places on the edit's own parent window.
    auto* e = new TVWKLabeledColorEdit(&win);
    e->SetParent(&win);
    e->SetBounds(10, 40, 150, 22);
    ASSERT_NE(e->EditLabel(), nullptr);
    e->EditLabel()->SetCaption("Couleur du fond");
    EXPECT_EQ(e->EditLabel()->Parent(), &win);
    // With the edit's Top at 40, the label's bottom plus LabelSpacing lands exactly on 40.
    EXPECT_EQ(e->EditLabel()->Top() + e->EditLabel()->Height() + e->LabelSpacing(), 40) << "above by default";
    // Moving the edit to Top 60 moves the label by the same 20 pixels.
    e->SetBounds(10, 60, 150, 22);
    EXPECT_EQ(e->EditLabel()->Top() + e->EditLabel()->Height() + e->LabelSpacing(), 60) << "it follows the edit";
    // The labelled edit also starts on clRed.
    EXPECT_EQ(e->GetSelColor(), clRed);
}

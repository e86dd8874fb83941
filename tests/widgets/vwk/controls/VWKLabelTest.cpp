// The library's labels as the forms place them: auto-size around a turned
// caption, the accelerator that focuses FocusControl, blinking on the
// virtual clock, font smoothing, links handed to the desktop's opener, and
// the form description read and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Button.h"
#include "platform/host/ShellOpen.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKBoundLabel.h"
#include "widgets/vwk/controls/VWKLabel.h"
#include "widgets/vwk/controls/VWKSimpleLabel.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Pixels of a colour inside a control's rectangle of the rendered window.
int CountColour(const QImage& img, const TControl* c, unsigned rgb)
{
    // The control's Left and Top are used as image coordinates, so the count is right only for
    // controls placed directly on the rendered window.
    int n = 0;
    for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
        for (int x = c->Left(); x < c->Left() + c->Width(); ++x)
            if (testkit::PixelRgb(img, x, y) == rgb)
                ++n;
    return n;
}

// Every label made here gets the same place, (20,10), and the same font, Arial at height -13 in
// black, so sizes and ink can be compared. The caption is set last, so auto-size works from the
// final font.
TVWKLabel* Header(TWinControl* parent, const AnsiString& caption)
{
    auto* l = new TVWKLabel(parent);
    l->SetParent(parent);
    l->SetLeft(20);
    l->SetTop(10);
    l->Font()->SetName("Arial");
    l->Font()->SetHeight(-13);
    l->Font()->SetColor(clBlack);
    l->SetCaption(caption);
    return l;
}

} // namespace

TEST(VWKLabel, ConstructedAsTheFormsExpect)
{
    // A label with no owner shows the defaults the forms rely on.
    TVWKLabel l(nullptr);
    EXPECT_TRUE(l.AutoSize());
    EXPECT_TRUE(l.Transparent());
    EXPECT_TRUE(l.ShowAccelChar());
    EXPECT_EQ(l.Alignment(), agTopLeft);
    EXPECT_EQ(l.GetInteger(0), 700);
    EXPECT_EQ(l.GetInteger(1), 700);
    EXPECT_EQ(l.TwinkleColor(), clNone);
    EXPECT_TRUE(l.TwinkleShown());
    EXPECT_TRUE(l.GetEmpty()) << "transparent without a caption or a bevel";
    l.SetOptions({loPathEllipsis, loEditControl});
    EXPECT_EQ(l.GetOptionsFlag(), 0x4000 | 0x2000);
}

TEST(VWKLabel, AutoSizeAtAngle90TakesTheTurnedExtentFromItsCorner)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 200, 200);
    TVWKLabel* plain = Header(&win, "Gestion");
    TVWKLabel* turned = Header(&win, "Gestion");
    // The angle is set after the caption, so the size must be worked out again from the new angle.
    turned->FontFX()->SetAngle(90);
    // Text width and height in that font: the plain label is 2 larger each
    // way; turned, each half is taken whole (truncated) and the two swap.
    TBitmap b;
    b.Canvas()->SetFont(plain->Font());
    // Measured on a bitmap canvas with the plain label's font, which the turned label shares.
    const int tw = b.Canvas()->TextWidth("Gestion"), th = b.Canvas()->TextHeight("Gestion");
    EXPECT_EQ(plain->Width(), tw + 2);
    EXPECT_EQ(plain->Height(), th + 2);
    // th / 2 * 2 drops an odd pixel. For example, th 15 gives 14 and a width of 16, while the
    // plain label is then 17 high.
    EXPECT_EQ(turned->Width(), th / 2 * 2 + 2) << "the width comes from the text height";
    EXPECT_EQ(turned->Height(), tw / 2 * 2 + 2) << "the height from the text length";
    // The corner stays at (20,10), and the turned size grows right and down from it.
    EXPECT_EQ(turned->Left(), 20);
    EXPECT_EQ(turned->Top(), 10);
    // A longer caption grows it downwards only.
    turned->SetCaption("Gestion des droits");
    EXPECT_GT(turned->Height(), tw + 20);
    EXPECT_EQ(turned->Width(), th / 2 * 2 + 2);
    EXPECT_EQ(turned->Top(), 10);
    // The caption is drawn turned: its ink is taller than wide.
    testkit::OffscreenWindow shown(&win);
    // The plain label is hidden, so every black pixel belongs to the turned one.
    plain->SetVisible(false);
    const QImage img = shown.Render();
    int top = 1000, bottom = -1, left = 1000, right = -1;
    // The bounding box of pure black pixels over the whole window.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (testkit::PixelRgb(img, x, y) == 0) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    // The turned ink must be more than three times taller than it is wide, and must lie inside the
    // label's bounds.
    EXPECT_GT(bottom - top, 3 * (right - left));
    EXPECT_GE(left, turned->Left());
    EXPECT_LT(right, turned->Left() + turned->Width());
    EXPECT_GE(top, turned->Top());
    EXPECT_LT(bottom, turned->Top() + turned->Height());
    // Without AutoSize the bounds stay.
    turned->SetAutoSize(false);
    turned->SetCaption("G");
    EXPECT_GT(turned->Height(), tw + 20);
}

TEST(VWKLabel, AcceleratorFocusesTheFocusControl)
{
    TButtonWindow win(nullptr);
    auto* first = new TButton(&win);
    first->SetParent(&win);
    first->SetBounds(10, 60, 40, 20);
    auto* target = new TButton(&win);
    target->SetParent(&win);
    target->SetBounds(60, 60, 40, 20);
    TVWKLabel* l = Header(&win, "&Nom");
    l->SetFocusControl(target);
    testkit::OffscreenWindow shown(&win);
    // accel goes to SetBool(2, ...), the value the "ShowAccelChar off" row sets to false.
    struct Case {
        const char* name;
        bool accel, enabled;
        WORD key;
        bool focused;
    };
    const Case cases[] = {
        {"its letter", true, true, 'N', true},
        {"another letter", true, true, 'O', false},
        {"ShowAccelChar off", false, true, 'N', false},
        {"label disabled", true, false, 'N', false},
    };
    for (const Case& c : cases) {
        // The focus goes back to the other button before each case, so a focused target can only
        // come from the key.
        first->SetFocus();
        l->SetBool(2, c.accel);
        l->SetEnabled(c.enabled);
        // The typed text is the lower-case letter: 'N' + 32 gives 'n'.
        shown.Key(c.key, {ssAlt}, AnsiString(1, char(c.key + 32)));
        EXPECT_EQ(target->Focused(), c.focused) << c.name;
    }
    // A freed focus control is forgotten.
    delete target;
    EXPECT_EQ(l->FocusControl(), nullptr);
}

TEST(VWKLabel, BlinksOnTheVirtualClock)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    TVWKLabel* l = Header(&win, "Alarme");
    // A larger font gives enough black pixels for the count to pass 20.
    l->Font()->SetHeight(-20);
    l->SetInteger(0, 1000);
    l->SetInteger(1, 250);
    testkit::OffscreenWindow shown(&win);
    const auto ink = [&] { return CountColour(shown.Render(), l, 0x000000); };
    const int shownInk = ink();
    ASSERT_GT(shownInk, 20);

    l->SetBool(3, true);
    ASSERT_NE(l->TwinkleTimer(), nullptr);
    // Shown 1000 ms, hidden 250 ms, repeating.
    const std::pair<Millis, bool> phases[] = {{999, true}, {1, false}, {249, false}, {1, true},
                                              {999, true}, {1, false}, {250, true}};
    // The steps add up. 999 + 1 reaches 1000 and hides the caption. 249 + 1 more reaches 250
    // hidden and shows it. The last step of 250 completes a full hidden phase, so it shows again.
    for (auto [step, visible] : phases) {
        clock.Advance(step);
        EXPECT_EQ(l->TwinkleShown(), visible) << "after " << step;
    }
    // The caption showed at the end of the table, and 1000 ms more ends that shown phase.
    clock.Advance(1000);
    ASSERT_FALSE(l->TwinkleShown());
    EXPECT_EQ(ink(), 0) << "without TwinkleColor the hidden phase shows the background only";
    // With a TwinkleColor, the hidden phase draws the caption in red, pixel for pixel as many as
    // the black caption.
    l->SetTwinkleColor(clRed);
    EXPECT_EQ(CountColour(shown.Render(), l, 0xFF0000), shownInk) << "the caption in TwinkleColor";

    // Stopping shows the caption again and frees the timer.
    l->SetBool(3, false);
    EXPECT_EQ(l->TwinkleTimer(), nullptr);
    EXPECT_TRUE(l->TwinkleShown());
    EXPECT_EQ(ink(), shownInk);

    // Disabled when Twinkle is set: no blinking.
    l->SetEnabled(false);
    // Blinking is turned on while the label is disabled, and 3000 ms bring no hidden phase.
    l->SetBool(3, true);
    clock.Advance(3000);
    EXPECT_TRUE(l->TwinkleShown());
}

TEST(VWKLabel, ReadFromADescriptionAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKLabel>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object LabelAcces: TVWKLabel
    Left = 12
    Top = 4
    Width = 17
    Height = 58
    Bevel.EdgeStyle = etRaisedOuter
    Bevel.Mode = bmStandard
    Bevel.StandardStyle = lsNone
    FontFX.DisabledStyle = dsNone
    FontFX.Orientation = toBottomRight
    FontFX.Style = tdRaisedShadow
    FontFX.Angle = 90
    FontFX.PosX = 1
    FontFX.PosY = 55
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    Options = []
    ParentFont = False
    BiDiMode = bdRightToLeft
    ParentBiDiMode = False
    Caption = 'Acc'#232's'
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* l = dynamic_cast<TVWKLabel*>(win.FindComponent("LabelAcces"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->FontFX()->Angle(), 90);
    EXPECT_EQ(l->FontFX()->Style(), tdRaisedShadow);
    EXPECT_EQ(l->Bevel()->Mode(), bmStandard);
    EXPECT_EQ(l->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(l->Caption(), "Acc\xE8s");
    EXPECT_GT(l->Height(), l->Width()) << "sized to the turned caption once loaded";
    EXPECT_EQ(l->Left(), 12);
    EXPECT_EQ(l->Top(), 4);
    // What loading computed is what the form carries.
    const AnsiString written = WriteComponentText(&win);
    TButtonWindow again(nullptr);
    // A second load of the written text must write the same text, so the values loading computes
    // are stable.
    ReadComponentText(written, &again);
    EXPECT_EQ(WriteComponentText(&again), written);
    AnsiString expected = text;
    // Replaces the first match of from. Width, height and the two text positions are taken from
    // the loaded label; the rest must match the input as written.
    const auto swap = [&](const char* from, const AnsiString& to) {
        expected.replace(expected.find(from), std::strlen(from), to);
    };
    swap("Width = 17", "Width = " + std::to_string(l->Width()));
    swap("Height = 58", "Height = " + std::to_string(l->Height()));
    swap("PosX = 1", "PosX = " + std::to_string(l->FontFX()->PosX()));
    swap("PosY = 55", "PosY = " + std::to_string(l->FontFX()->PosY()));
    EXPECT_EQ(written, expected);
}

TEST(VWKSimpleLabel, FontSmoothingSurvivesFontChanges)
{
    TVWKSimpleLabel l(nullptr);
    EXPECT_EQ(l.Font()->Quality(), DEFAULT_QUALITY);
    l.SetFontSmoothing(true);
    EXPECT_EQ(l.Font()->Quality(), ANTIALIASED_QUALITY);
    l.Font()->SetName("Arial");
    TFont other;
    other.SetHeight(-20);
    // Assign replaces the whole font, yet the antialiased quality set by SetFontSmoothing stays.
    l.Font()->Assign(&other); // a parent's font arriving
    EXPECT_EQ(l.Font()->Quality(), ANTIALIASED_QUALITY);
    l.SetFontSmoothing(false);
    EXPECT_EQ(l.Font()->Quality(), DEFAULT_QUALITY);
}

TEST(VWKSimpleLabel, LinksGoToTheDesktopOpenerWhole)
{
    std::vector<AnsiString> opened;
    bool answer = true;
    // The test's opener records each link it receives and returns answer. The opener in place
    // before is kept for restoring.
    TLinkOpener previous = SetLinkOpener([&](const AnsiString& link) {
        opened.push_back(link);
        return answer;
    });
    // The destructor puts the previous opener back when the test ends, even after a failed ASSERT.
    struct Restore {
        TLinkOpener& p;
        ~Restore() { SetLinkOpener(std::move(p)); }
    } restore{previous};

    TButtonWindow win(nullptr);
    auto* l = new TVWKSimpleLabel(&win);
    l->SetParent(&win);
    l->SetBounds(10, 10, 120, 16);
    int clicks = 0;
    l->OnClick = [&](TObject*) { ++clicks; };
    l->SetCaption("support@example.com");
    // jmInternet gives the label link styling: blue, underlined, with the hand cursor.
    l->SetJumpMode(jmInternet);
    EXPECT_EQ(l->Font()->Color(), TColor(0xFF0000)) << "an unvisited link";
    EXPECT_TRUE(l->Font()->Style().Contains(fsUnderline));
    EXPECT_EQ(l->Cursor(), crHandPoint);
    testkit::OffscreenWindow shown(&win);
    // A click opens the caption. As a mail address, it is sent with mailto: in front.
    shown.Click(l, 5, 5);
    // A caption containing ;, $( and & reaches the opener unchanged.
    l->SetCaption("https://www.example.com/?a=1;b=$(id)&c");
    l->Execute();
    // Once Jump is set it is opened in place of the caption, with its blanks kept.
    l->SetJump("  http://www.example.com/aide  ");
    l->Execute();
    EXPECT_EQ(opened, (std::vector<AnsiString>{"mailto:support@example.com", "https://www.example.com/?a=1;b=$(id)&c",
                                               "  http://www.example.com/aide  "}));
    EXPECT_EQ(clicks, 0) << "a link click is not an OnClick";
    // The click and the two Execute calls count 3, and the link is marked visited.
    EXPECT_EQ(l->GetCounter(), 3);
    EXPECT_EQ(l->Font()->Color(), TColor(0x800080)) << "visited";

    // A target the desktop refuses turns it into a plain, disabled label;
    // the opener never sees what is not a web or mail link.
    l->SetJump("/usr/bin/xterm");
    l->Execute();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(l->JumpMode(), jmNone);
    EXPECT_FALSE(l->Enabled());

    // A plain label clicks.
    l->SetEnabled(true);
    // Enabled again as a plain label, Execute now fires OnClick.
    l->Execute();
    EXPECT_EQ(clicks, 1);
}

namespace {

// An owner that counts its bound label's change messages.
class TLabelOwner : public TButtonWindow {
    V_CLASS(TLabelOwner, TButtonWindow)
public:
    using TButtonWindow::TButtonWindow;
    // Counts each change message from the bound label, then lets the window handle it as usual.
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_VWKBOUNDLABELCHANGE)
            ++changes;
        TButtonWindow::Dispatch(Message);
    }
    int changes = 0;
};

} // namespace

TEST(VWKBoundLabel, NamedAfterItsOwnerAndTellsItWhenItsSizeIsSet)
{
    RegisterClasses<TVWKBoundLabel>();
    TLabelOwner owner(nullptr);
    owner.SetName("Edition");
    auto* l = new TVWKBoundLabel(&owner);
    l->SetParent(&owner);
    // The label takes a fixed name, and the owner's name becomes its caption.
    EXPECT_EQ(l->Name(), "SubLabel");
    EXPECT_EQ(l->Caption(), "Edition");
    EXPECT_EQ(l->Alignment(), agCenterLeft);
    owner.changes = 0;
    l->SetCaption("Nom du site de l'installation");
    // A long caption makes auto-size grow the label once, which sends one message.
    EXPECT_EQ(owner.changes, 1) << "the auto-size grew it";
    l->SetAutoSize(false);
    l->SetWidth(40);
    l->SetHeight(30);
    // Width and height set one after the other send a message each: 1 + 2 = 3.
    EXPECT_EQ(owner.changes, 3);
    // Its focus control is written only when it is not the owner.
    l->SetFocusControl(&owner);
    EXPECT_EQ(WriteComponentText(l).find("FocusControl"), AnsiString::npos);
}

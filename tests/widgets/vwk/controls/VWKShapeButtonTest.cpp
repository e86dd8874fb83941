// The shape button: face colours by state, the hit region that follows the
// shape with and without a shadow, the pressed look and offset, hover
// repaints, resizing, and the forms' circle buttons read from their
// description and written back.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKShapeButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Opens the hit test and counts paints.
class TProbe : public TVWKShapeButton {
    // TProbe makes the protected VerifyTransparency callable and counts Paint calls while still
    // drawing the button normally.
    V_CLASS(TProbe, TVWKShapeButton)
public:
    using TVWKCustomShapeButton::VerifyTransparency;
    using TVWKShapeButton::TVWKShapeButton;
    // Zeroed before an action, so any repaint that action causes shows as a nonzero count.
    int Paints = 0;

protected:
    void Paint() override
    {
        ++Paints;
        TVWKShapeButton::Paint();
    }
};

struct VWKShapeButtonRig {
    VWKShapeButtonRig()
    {
        win.SetColor(clWhite);
        b = new TProbe(&win);
        b->SetName("B");
        b->SetParent(&win);
        b->SetBounds(10, 10, 40, 30);
        b->Shape()->Shadow()->SetColor(clBlack);
        b->Colors()->SetColor(4, clRed);  // Up
        b->Colors()->SetColor(1, clLime); // Down
        b->Colors()->SetColor(0, clGray); // Disabled
        b->Colors()->SetColor(2, clRed);  // MouseOver
        // With no bevel, pixels near the face's corner show only the state colour.
        b->Shape()->Bevel()->SetWidth(0);
        b->OnClick = [this](TObject*) { ++clicks; };
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
    }
    // Pixel renders the window again on each call, so it reflects the latest state, measured from
    // the button's top-left corner at (10,10).
    unsigned Pixel(int x, int y) { return testkit::PixelRgb(shown->Render(), 10 + x, 10 + y); }

    testkit::VirtualClock clock;
    TButtonWindow win{nullptr};
    TProbe* b;
    int clicks = 0;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKShapeButton, ConstructedAsTheFormsExpect)
{
    TVWKShapeButton b(nullptr);
    EXPECT_EQ(b.ControlStyle(), (TControlStyle{csCaptureMouse, csDoubleClicks, csReplicatable}));
    EXPECT_TRUE(b.AllowMouseOver());
    EXPECT_TRUE(b.AllowTransparency());
    EXPECT_FALSE(b.Transparent());
    EXPECT_EQ(b.Shape()->Brush()->Color(), clBtnFace);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b.Colors()->GetColor(i), clBtnFace);
    EXPECT_EQ(b.Style(), sbsShadow);
    EXPECT_EQ(b.Mode(), sbmShapeFast);
    // The outline points are built in the constructor, before any bounds or shape are set.
    EXPECT_GT(b.Points()->Count(), 0) << "the outline exists from the start";
}

TEST(VWKShapeButton, FaceColourByState)
{
    TVWKShapeButton b(nullptr);
    const TColor colors[5] = {clGray, clLime, clYellow, clAqua, clRed}; // Disabled Down MouseOver OptionSet Up
    for (int i = 0; i < 5; ++i)
        b.Colors()->SetColor(i, colors[i]);
    // Both disabled states take the Disabled slot and an open drop-down shares the OptionSet slot,
    // so seven states map onto five colours.
    const std::pair<TVWKButtonState, TColor> rows[] = {
        {bsUp, clRed},         {bsDisabledUp, clGray},   {bsDisabledDown, clGray}, {bsMouseOver, clYellow},
        {bsOptionSet, clAqua}, {bsDropDownOpen, clAqua}, {bsDown, clLime},
    };
    for (auto [state, colour] : rows)
        EXPECT_EQ(b.StateColor(state), colour) << int(state);
}

TEST(VWKShapeButton, HitRegionFollowsTheShapeWhereItIsDrawn)
{
    struct Row {
        const char* name;
        TVWKShapeType shape;
        TVWKShapeButtonStyle style;
        TVWKShadowStyle shadow;
        std::vector<std::pair<TPoint, bool>> points;
    };
    // 40 x 30, shadow depth 6: the unpressed shape covers (0,0)-(34,24).
    const Row rows[] = {
        {"rectangle with shadow",
         stRectangle,
         sbsShadow,
         hssSolid,
         {{{0, 0}, true}, {{33, 23}, true}, {{34, 10}, false}, {{37, 27}, false}}},
        {"rectangle 3-D", stRectangle, sbs3D, hssSolid, {{{0, 0}, true}, {{39, 29}, true}, {{40, 10}, false}}},
        {"rectangle, shadow style none", stRectangle, sbsShadow, hssNone, {{{39, 29}, true}}},
        {"ellipse with shadow",
         stEllipse,
         sbsShadow,
         hssSolid,
         {{{17, 12}, true}, {{0, 0}, false}, {{33, 23}, false}, {{1, 12}, true}}},
        {"diamond 3-D", stDiamond, sbs3D, hssSolid, {{{20, 15}, true}, {{2, 2}, false}, {{37, 27}, false}}},
        {"round rectangle", stRoundRect, sbs3D, hssSolid, {{{20, 15}, true}, {{0, 0}, false}, {{20, 1}, true}}},
    };
    // With a 6-deep shadow the face shrinks to 34 x 24, so (34,10) and the shadow corner (37,27)
    // miss; in 3-D or with no shadow the whole 40 x 30 counts, and curved shapes also exclude the
    // bounding corners, such as (0,0) for the ellipse.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TProbe b(nullptr);
        b.SetBounds(0, 0, 40, 30);
        b.Shape()->SetShape(r.shape);
        b.SetStyle(r.style);
        b.Shape()->Shadow()->SetStyle(r.shadow);
        for (auto [p, inside] : r.points)
            EXPECT_EQ(b.VerifyTransparency(p.X, p.Y), inside) << p.X << "," << p.Y;
    }
}

TEST(VWKShapeButton, PressedShadowButtonMovesOntoItsShadowAndKeepsItsHitRegion)
{
    VWKShapeButtonRig r;
    r.b->Shape()->SetShape(stRectangle);
    EXPECT_EQ(r.Pixel(2, 2), 0xFF0000u) << "face at the top-left";
    EXPECT_EQ(r.Pixel(37, 27), 0x000000u) << "shadow down-right";
    // Up, the content is the 34 x 24 face inset by 1; down, it moves by the shadow depth 6, from
    // (1,1)-(33,23) to (7,7)-(39,29).
    EXPECT_EQ(r.b->ContentRect(bsUp), Rect(1, 1, 33, 23));
    EXPECT_EQ(r.b->ContentRect(bsDown), Rect(7, 7, 39, 29));

    // The mouse enters at (5,5) before the press, which lies inside the unpressed face, so the
    // press is taken.
    r.shown->MoveTo(r.b, 5, 5);
    r.shown->Press(r.b, 5, 5);
    EXPECT_EQ(r.b->ButtonState(), bsDown);
    EXPECT_EQ(r.Pixel(2, 2), 0xFFFFFFu) << "the parent shows where the face was";
    EXPECT_EQ(r.Pixel(37, 27), 0x00FF00u) << "the face in the down colour on the shadow's place";
    EXPECT_FALSE(r.b->VerifyTransparency(37, 27)) << "the hit region stays with the unpressed shape";
    r.shown->Release(r.b, 5, 5);
    EXPECT_EQ(r.clicks, 1);

    r.b->SetStyle(sbs3D);
    EXPECT_EQ(r.b->ContentRect(bsOptionSet), Rect(3, 3, 41, 31)) << "3-D content moves by 2";
}

TEST(VWKShapeButton, DisabledCircleOfTheFormsIgnoresPressesUntilEnabled)
{
    VWKShapeButtonRig r;
    // A 25 x 25 square ellipse with the rig's 6-deep shadow: (9,9) lies inside the circle, while
    // (0,0) is its bounding corner, outside.
    r.b->SetBounds(10, 10, 25, 25);
    r.b->Shape()->SetShape(stEllipse);
    r.b->Shape()->SetSquare(true);
    r.b->SetEnabled(false);
    r.shown->Render();
    // The rig's clGray for Disabled renders as 0x808080.
    EXPECT_EQ(r.Pixel(9, 9), 0x808080u) << "the disabled colour";
    // While disabled the click is dropped; after enabling, the same point counts exactly one
    // click.
    r.shown->Click(r.b, 9, 9);
    EXPECT_EQ(r.clicks, 0);
    r.b->SetEnabled(true);
    r.shown->Click(r.b, 9, 9);
    EXPECT_EQ(r.clicks, 1);
    r.shown->Click(r.b, 0, 0);
    EXPECT_EQ(r.clicks, 1) << "a press outside the circle changes nothing";
    EXPECT_NE(r.b->ButtonState(), bsDown);
}

TEST(VWKShapeButton, HoverRepaintsOnlyWhenTheHoverColourDiffers)
{
    VWKShapeButtonRig r;
    // The mouse starts far off the button so the next move is a real entry, and Paints is zeroed
    // after the render so only the hover's repaints count.
    r.shown->MoveTo(&r.win, 150, 80);
    r.shown->Render();
    r.b->Paints = 0;
    r.shown->MoveTo(r.b, 5, 5);
    r.shown->PaintNow();
    EXPECT_EQ(r.b->ButtonState(), bsMouseOver);
    EXPECT_EQ(r.b->Paints, 0) << "Up and MouseOver are both red";
    r.shown->MoveTo(&r.win, 150, 80);
    // With hover now yellow against red for up, entering must repaint, and the face pixel turns
    // yellow.
    r.b->Colors()->SetColor(2, clYellow);
    r.shown->Render();
    r.b->Paints = 0;
    r.shown->MoveTo(r.b, 5, 5);
    r.shown->PaintNow();
    EXPECT_GT(r.b->Paints, 0);
    EXPECT_EQ(r.Pixel(3, 3), 0xFFFF00u);
}

TEST(VWKShapeButton, ResizingRecomputesTheOutline)
{
    TProbe b(nullptr);
    b.SetStyle(sbs3D);
    b.Shape()->SetShape(stRectangle);
    b.SetBounds(0, 0, 40, 30);
    // At 40 x 30 the point (50,35) is outside; after growing to 60 x 40 the outline's second point
    // is the new corner (60,40) and the point is inside, so resizing rebuilds the outline.
    EXPECT_FALSE(b.VerifyTransparency(50, 35));
    b.SetBounds(0, 0, 60, 40);
    EXPECT_EQ(b.Points()->GetPoint(1), (TPoint{60, 40}));
    EXPECT_TRUE(b.VerifyTransparency(50, 35));
}

TEST(VWKShapeButton, FormsCircleReadAndWrittenBack)
{
    RegisterClasses<TButtonWindow, TVWKShapeButton>();
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object btn_del_entree: TVWKShapeButton
    Left = 8
    Top = 8
    Width = 25
    Height = 25
    Caption = 'X'
    Enabled = False
    ParentFont = False
    Colors.Disabled = clRed
    Colors.Down = clRed
    Colors.MouseOver = clRed
    Colors.OptionSet = clRed
    Colors.Up = clRed
    EnterColor = clBackground
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -13
    Font.Name = 'MS Serif'
    Font.Style = [fsBold]
    Shape.Brush.Color = clRed
    Shape.Shape = stEllipse
    Shape.Square = True
    ShapeFill.Gradient.Color = clRed
    AllowTransparency = True
    AllowMouseOver = True
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* b = dynamic_cast<TVWKShapeButton*>(win.FindComponent("btn_del_entree"));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Shape()->Shape(), stEllipse);
    EXPECT_TRUE(b->Shape()->Square());
    EXPECT_EQ(b->StateColor(bsDisabledUp), clRed);
    EXPECT_EQ(b->Font()->Name(), "MS Serif");
    EXPECT_EQ(b->Points()->GetPoint(0), (TPoint{6, 6})) << "the 25 x 25 circle beside its 6-pixel shadow";
    // Writing back must equal the input exactly, including all five colour slots, the font and the
    // shape settings in the order shown.
    EXPECT_EQ(WriteComponentText(&win), text);

    // Flags of older streams are read and dropped.
    AnsiString old = text;
    // find locates the indented AllowTransparency line, so the two older lines land just before
    // it, inside the button's object.
    old.insert(old.find("    AllowTransparency"), "    CaptionClip = True\n    MouseOver = False\n");
    TButtonWindow back(nullptr);
    ReadComponentText(old, &back);
    EXPECT_EQ(WriteComponentText(&back), text);
}

// The technical line as the naming tab places it: where the line and its
// signs land on a recording canvas, the shadow, clicks only on the drawn
// shape, arrows turning with the line type, its own pen, and the form
// description read and written back.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/gdi/CanvasRecorder.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKTechnicalLine.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Puts one line in a TButtonWindow at 20, 20 with the given size and a sign size of 8, records
// each call made on the line's canvas, and shows the window offscreen.
struct VWKTechnicalLineRig {
    VWKTechnicalLineRig(int w, int h)
    {
        line = new TVWKTechnicalLine(&win);
        line->SetParent(&win);
        line->SetBounds(20, 20, w, h);
        // A sign size of 8 instead of the default 40 lets the signs fit the small lines drawn
        // here.
        line->SetSignSize(8);
        // The recorder is set before the window is shown, so the first paint is recorded too.
        line->Canvas()->SetRecorder(&rec);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
    // The calls of one paint of the line.
    std::vector<TCanvasCall> Paint()
    {
        // Clearing first keeps only the calls of this render.
        rec.Clear();
        shown->Render();
        return rec.TopLevel();
    }
    TButtonWindow win{nullptr};
    TVWKTechnicalLine* line;
    TCanvasRecorder rec;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

// "LineTo(from to)" / "Polygon(x,y x,y ...)" / "Polyline(...)": the calls
// that draw lines and signs.
std::vector<std::string> Strokes(const std::vector<TCanvasCall>& calls)
{
    std::vector<std::string> out;
    for (const TCanvasCall& c : calls) {
        // Only calls that draw lines or signs are kept; all other call names are skipped.
        if (c.Name != "LineTo" && c.Name != "Polygon" && c.Name != "Polyline")
            continue;
        std::string s = c.Name + "(";
        for (size_t i = 0; i < c.Points.size(); ++i)
            s += (i ? " " : "") + std::to_string(c.Points[i].X) + "," + std::to_string(c.Points[i].Y);
        out.push_back(s + ")");
    }
    return out;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(VWKTechnicalLine, ConstructedAsTheFormsExpect)
{
    TVWKTechnicalLine l(nullptr);
    EXPECT_EQ(l.Width(), 130);
    EXPECT_EQ(l.Height(), 45);
    EXPECT_EQ(l.LineType(), lsStraightLeftToRight);
    EXPECT_EQ(l.LineStartSign(), leNothing);
    EXPECT_EQ(l.LineEndingsign(), leClosedArrowRight);
    EXPECT_EQ(l.SignPlaces(), spEnd);
    EXPECT_EQ(l.SignSize(), 40);
    EXPECT_EQ(l.ShadowDepth(), 6);
    EXPECT_EQ(l.ShadowColor(), clBtnShadow);
    EXPECT_EQ(l.FillColor(), clNone);
    EXPECT_TRUE(l.Transparent());
    EXPECT_FALSE(l.GetEmpty());
    // There is no hit region until ShapeOnly is on and the line has been painted, as the ShapeOnly
    // test shows.
    EXPECT_EQ(l.HitRegion(), nullptr);
}

TEST(VWKTechnicalLine, CoordinatesOfTheFormsLines)
{
    {
        VWKTechnicalLineRig rig(45, 15);
        // At 45 by 15 with sign size 8, the line at y 7 (half of 15, rounded down) runs from x 1
        // to 36, which is 8 short of x 44; the arrow spans x 36..44 and y 3..11.
        const auto calls = rig.Paint();
        EXPECT_EQ(Strokes(calls), (Strings{"LineTo(1,7 36,7)", "Polygon(36,3 44,7 36,11)"}))
            << "the line to x 36 at y 7, then the arrow";
        for (const TCanvasCall& c : calls) {
            if (c.Name == "Polygon") {
                EXPECT_EQ(c.BrushStyle, int(bsClear)) << "the arrow is not filled";
            }
        }
    }
    {
        VWKTechnicalLineRig rig(9, 76);
        rig.line->SetLineType(lsStraightTopToBottom);
        rig.line->SetSignPlaces(spNoWhere);
        rig.line->SetSignSize(10);
        EXPECT_EQ(Strokes(rig.Paint()), (Strings{"LineTo(4,1 4,75)"}));
    }
    {
        VWKTechnicalLineRig rig(45, 15);
        // With no signs, the line reaches x 44, one pixel inside the 45-pixel width.
        rig.line->SetSignPlaces(spNoWhere);
        EXPECT_EQ(Strokes(rig.Paint()), (Strings{"LineTo(1,7 44,7)"}));
    }
}

TEST(VWKTechnicalLine, ShadowFirstAndFillOnlyForClosedSigns)
{
    VWKTechnicalLineRig rig(60, 30);
    rig.line->SetShadowVisible(true);
    rig.line->SetFillColor(clYellow);
    rig.line->SetSignPlaces(spBoth);
    rig.line->SetLineStartSign(leOpenArrowLeft);
    // Each shadow shape is its shape moved by 6, the default ShadowDepth, in both x and y (15,14
    // against 9,8, for example), and it is drawn before that shape.
    const auto calls = rig.Paint();
    // W 58, H 28, D 6, S 14, y0 14, b 7, d 3: the start sign and its shadow
    // (an open arrow: never filled), the line and its shadow, the closed
    // end sign solid in its colour over a solid shadow.
    EXPECT_EQ(Strokes(calls),
              (Strings{"Polyline(15,14 7,18 15,22)", "Polyline(9,8 1,12 9,16)", "LineTo(15,18 51,18)",
                       "LineTo(9,12 45,12)", "Polygon(51,14 59,18 51,22)", "Polygon(45,8 53,12 45,16)"}));
    // Only polygons are collected, so the open arrows drawn with Polyline do not appear; the
    // shadow's fill comes first, then the sign's fill.
    std::vector<std::pair<COLORREF, int>> fills;
    for (const TCanvasCall& c : calls)
        if (c.Name == "Polygon")
            fills.push_back({c.BrushColor, c.BrushStyle});
    EXPECT_EQ(fills, (std::vector<std::pair<COLORREF, int>>{{ColorToRGB(clBtnShadow), int(bsSolid)},
                                                            {ColorToRGB(clYellow), int(bsSolid)}}));
}

TEST(VWKTechnicalLine, ShapeOnlyTakesClicksOnTheDrawnShapeOnly)
{
    VWKTechnicalLineRig rig(60, 30);
    int clicks = 0;
    rig.line->OnClick = [&](TObject*) { ++clicks; };
    // The point 10, 3 is inside the bounds but off the line at y 15 and its arrows.
    rig.shown->Click(rig.line, 10, 3);
    EXPECT_EQ(clicks, 1) << "the whole rectangle without ShapeOnly";
    rig.line->SetShapeOnly(true);
    // The hit region is built by painting, so the test paints before reading it.
    rig.Paint();
    ASSERT_NE(rig.line->HitRegion(), nullptr);
    EXPECT_TRUE(PtInRegion(rig.line->HitRegion(), 20, 15)) << "on the line";
    // The point 54, 15 falls inside the closed end arrow.
    EXPECT_TRUE(PtInRegion(rig.line->HitRegion(), 54, 15)) << "inside the closed arrow";
    EXPECT_FALSE(PtInRegion(rig.line->HitRegion(), 10, 3));
    rig.shown->Click(rig.line, 10, 3);
    EXPECT_EQ(clicks, 1) << "an empty part gives no click";
    // The point 20, 15 lies on the line and gives the second click.
    rig.shown->Click(rig.line, 20, 15);
    EXPECT_EQ(clicks, 2);
}

TEST(VWKTechnicalLine, ArrowsTurnWithTheLineTypeWhenArrowed)
{
    struct Case {
        TVWKTechnicalLineTypes type;
        TVWKLineEndings start, end;
    };
    const Case cases[] = {
        {lsStraightTopToBottom, leOpenArrowUp, leClosedArrowDown},
        {lsTopLeftEdge, leOpenArrowDown, leClosedArrowRight},
        {lsBottomLeftCurve, leOpenArrowRight, leClosedArrowUp},
        {lsTopRightEdge, leOpenArrowLeft, leClosedArrowDown},
        {lsBottomRightCurve, leOpenArrowUp, leClosedArrowLeft},
        {lsBottomLeftToTopRight, leOpenArrowLeft, leClosedArrowRight},
    };
    TVWKTechnicalLine l(nullptr);
    // Without Arrowed, a new line type leaves both signs as they are.
    l.SetLineStartSign(leOpenArrowLeft);
    l.SetLineType(lsStraightTopToBottom);
    EXPECT_EQ(l.LineEndingsign(), leClosedArrowRight) << "not Arrowed: signs stay";
    l.SetLineType(lsStraightLeftToRight);
    // Arrowed is turned on with the default line type, and each case below then sets its own type.
    l.SetArrowed(true);
    for (const Case& c : cases) {
        // Each new type turns the start and end arrows to that type's directions, keeping an open
        // start and a closed end.
        l.SetLineType(c.type);
        EXPECT_EQ(l.LineStartSign(), c.start) << int(c.type);
        EXPECT_EQ(l.LineEndingsign(), c.end) << int(c.type);
    }
    // leDiamond is not an arrow, so a change of type keeps it.
    l.SetLineEndingsign(leDiamond);
    l.SetLineType(lsTopLeftEdge);
    EXPECT_EQ(l.LineEndingsign(), leDiamond) << "other signs are not touched";
}

TEST(VWKTechnicalLine, OwnsItsOnePen)
{
    VWKTechnicalLineRig rig(45, 15);
    // The pointer to the line's own pen stays valid for the whole test.
    TPen* own = rig.line->LineSettings();
    {
        TPen other;
        other.SetColor(clFuchsia);
        other.SetWidth(3);
        // Only the values are copied; the returned pointer is still the line's own pen.
        rig.line->SetLineSettings(&other);
        EXPECT_EQ(rig.line->LineSettings(), own) << "copied into the line's own pen";
        EXPECT_EQ(own->Color(), clFuchsia);
        EXPECT_EQ(own->Width(), 3);
    } // the caller's pen goes; the line keeps drawing with its own
    // Painting still works and draws something after the caller's pen is gone.
    EXPECT_EQ(rig.Paint().empty(), false);
    // Setting the colour on the line's own pen is enough to get a repaint in lime.
    own->SetColor(clLime);
    rig.rec.Clear();
    rig.shown->PaintNow();
    EXPECT_FALSE(rig.rec.Named("LineTo").empty()) << "a change of its pen repaints";
    EXPECT_EQ(rig.rec.Named("LineTo").front().PenColor, ColorToRGB(clLime));
    // A sign that is not shown repaints nothing.
    rig.line->SetSignPlaces(spStart);
    // A paint first flushes the repaint caused by SignPlaces, so the cleared recorder sees only
    // what follows.
    rig.shown->PaintNow();
    rig.rec.Clear();
    rig.line->SetLineEndingsign(leCircle);
    // With only the start sign shown, changing the end sign draws nothing.
    rig.shown->PaintNow();
    EXPECT_TRUE(rig.rec.Calls().empty());
}

TEST(VWKTechnicalLine, ReadFromADescriptionAndWrittenBack)
{
    // Both classes must be registered before the form can be read.
    RegisterClasses<TButtonWindow, TVWKTechnicalLine>();
    const char* text = R"(object Win: TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Fleche: TVWKTechnicalLine
    Left = 8
    Top = 20
    Width = 45
    Height = 15
    Bevel.Mode = bmCustom
    LineStartSign = leClosedArrowLeft
    SignPlaces = spStart
    SignSize = 8
    LineSettings.Color = clFuchsia
    LineSettings.Style = psInsideFrame
  end
  object Trait: TVWKTechnicalLine
    Left = 60
    Top = 10
    Width = 9
    Height = 76
    Bevel.Mode = bmCustom
    LineType = lsStraightTopToBottom
    SignPlaces = spNoWhere
    SignSize = 10
    LineSettings.Color = clFuchsia
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    // FindComponent looks the lines up by name, and dynamic_cast gives null for a missing one,
    // which the ASSERT catches.
    auto* arrow = dynamic_cast<TVWKTechnicalLine*>(win.FindComponent("Fleche"));
    auto* bar = dynamic_cast<TVWKTechnicalLine*>(win.FindComponent("Trait"));
    ASSERT_TRUE(arrow && bar);
    EXPECT_EQ(arrow->LineStartSign(), leClosedArrowLeft);
    EXPECT_EQ(arrow->SignPlaces(), spStart);
    EXPECT_EQ(arrow->LineSettings()->Color(), clFuchsia);
    EXPECT_EQ(arrow->LineSettings()->Style(), psInsideFrame);
    EXPECT_EQ(bar->LineType(), lsStraightTopToBottom);
    EXPECT_EQ(bar->Bevel()->Mode(), bmCustom);
    // Written back, the text must equal the one that was read, so only these values differ from
    // the defaults and their order is kept.
    EXPECT_EQ(WriteComponentText(&win), text);
}

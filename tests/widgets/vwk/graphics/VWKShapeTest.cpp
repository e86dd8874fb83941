// The outline of every shape, the box with Square and shadow, teeth, and
// the point list.
#include "widgets/vwk/graphics/VWKShape.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace widgets;

namespace {

// Copies count points from index from into a vector so that a whole outline compares in one
// EXPECT_EQ; the range must lie inside the list, since GetPoint throws EListError past the end.
std::vector<TPoint> Points(const TVWKPointList& list, int from, int count)
{
    std::vector<TPoint> v;
    for (int i = from; i < from + count; ++i)
        v.push_back(list.GetPoint(i));
    return v;
}

std::vector<TPoint> All(const TVWKPointList& list)
{
    return Points(list, 0, list.Count());
}

// One expected case: the shape, its outer outline and the inner copy inset for the bevel, both of
// the shape's outer point count.
struct OutlineRow {
    TVWKShapeType Shape;
    std::vector<TPoint> Outer;
    std::vector<TPoint> Inner;
};

} // namespace

// 100 x 60, no shadow, a bevel of width 2: the inner copy moves by 1 on the
// left and top halves and by 0 on the right and bottom.
TEST(VWKShape, OutlinePerShape)
{
    // The rectangle starts at (10, 20) but the points start at 0, so outlines are relative to its
    // top-left corner; the round rectangle's third point, 19, is 33 percent of the shorter side 60
    // (19.8) kept as 19.
    const OutlineRow rows[] = {
        {stEllipse, {{0, 0}, {100, 60}}, {{1, 1}, {100, 60}}},
        {stRectangle, {{0, 0}, {100, 60}}, {{1, 1}, {100, 60}}},
        {stRoundRect, {{0, 0}, {100, 60}, {19, 19}}, {{1, 1}, {100, 60}, {19, 19}}},
        {stDirectUp, {{50, 0}, {100, 60}, {0, 60}}, {{50, 1}, {100, 60}, {1, 60}}},
        {stDirectRight, {{0, 0}, {100, 30}, {0, 60}}, {{1, 1}, {100, 30}, {1, 60}}},
        {stDirectDown, {{0, 0}, {100, 0}, {50, 60}}, {{1, 1}, {100, 1}, {50, 60}}},
        {stDirectLeft, {{100, 0}, {0, 30}, {100, 60}}, {{100, 1}, {1, 30}, {100, 60}}},
        {stDiamond, {{50, 0}, {100, 30}, {50, 60}, {0, 30}}, {{50, 1}, {100, 30}, {50, 60}, {1, 30}}},
        {stComb,
         {{50, 0}, {100, 12}, {100, 48}, {50, 60}, {0, 48}, {0, 12}},
         {{50, 1}, {100, 13}, {100, 48}, {50, 60}, {1, 48}, {1, 13}}},
        {stOctagon,
         {{29, 0}, {71, 0}, {100, 18}, {100, 42}, {71, 60}, {29, 60}, {0, 42}, {0, 18}},
         {{30, 1}, {71, 1}, {100, 19}, {100, 42}, {71, 60}, {30, 60}, {1, 42}, {1, 19}}},
        {stStar,
         {{50, 0}, {65, 23}, {100, 23}, {70, 36}, {85, 60}, {50, 45}, {15, 60}, {30, 36}, {0, 23}, {35, 23}},
         {{50, 1}, {65, 24}, {100, 24}, {70, 36}, {85, 60}, {50, 45}, {16, 60}, {31, 36}, {1, 24}, {36, 24}}},
    };
    TVWKSimpleBevel bevel;
    for (const OutlineRow& r : rows) {
        SCOPED_TRACE(int(r.Shape));
        TVWKPointList list;
        // The stray point must be gone afterwards: the calculation replaces the list's contents,
        // which is why the count is exactly 2 * n.
        list.AddPoint(7, 7);
        // The arguments are rectangle, shape, teeth, square flag, brush, corner size, bevel,
        // shadow and output list.
        VWKShapeCalc(Rect(10, 20, 110, 80), r.Shape, nullptr, false, nullptr, 33, &bevel, nullptr, &list);
        const int n = int(r.Outer.size());
        // The outer count is known without calculating and splits the list into its outer half and
        // its inner half.
        ASSERT_EQ(VWKShapeOuterCount(r.Shape), n);
        ASSERT_EQ(list.Count(), 2 * n);
        EXPECT_EQ(Points(list, 0, n), r.Outer);
        EXPECT_EQ(Points(list, n, n), r.Inner);
    }
}

TEST(VWKShape, BoxWithSquareShadowAndCorners)
{
    TVWKPointList list;
    // The square flag turns 100 x 60 into 60 x 60 centred across: (100 - 60) / 2 = 20, so x runs
    // 20..80.
    VWKShapeCalc(Rect(0, 0, 100, 60), stRectangle, nullptr, true, nullptr, 33, nullptr, nullptr, &list);
    EXPECT_EQ(Points(list, 0, 2), (std::vector<TPoint>{{20, 0}, {80, 60}}));

    // The shape gives up the shadow's depth at the right and bottom.
    TVWKShadow shadow;
    shadow.SetDepth(6);
    shadow.SetStyle(hssSolid);
    VWKShapeCalc(Rect(0, 0, 100, 60), stRectangle, nullptr, false, nullptr, 33, nullptr, &shadow, &list);
    EXPECT_EQ(Points(list, 0, 2), (std::vector<TPoint>{{6, 6}, {100, 60}}));
    // With style none the depth of 6 is still set but takes no room.
    shadow.SetStyle(hssNone);
    VWKShapeCalc(Rect(0, 0, 100, 60), stRectangle, nullptr, false, nullptr, 33, nullptr, &shadow, &list);
    EXPECT_EQ(Points(list, 0, 2), (std::vector<TPoint>{{0, 0}, {100, 60}}));

    // Corner size: none, and the shorter side.
    VWKShapeCalc(Rect(0, 0, 100, 60), stRoundRect, nullptr, false, nullptr, 0, nullptr, nullptr, &list);
    // Index 2 is the corner point, and a size of 0 gives none.
    EXPECT_EQ(list.GetPoint(2), (TPoint{0, 0}));
    VWKShapeCalc(Rect(0, 0, 100, 60), stRoundRect, nullptr, false, nullptr, 100, nullptr, nullptr, &list);
    // 100 is capped at the shorter side, 60, in both directions.
    EXPECT_EQ(list.GetPoint(2), (TPoint{60, 60}));
}

TEST(VWKShape, TeethReplaceTheOutline)
{
    TVWKTeeth teeth;
    teeth.SetCount(3);
    int changes = 0;
    // Counts OnChange calls so that the calculation can be shown to write Height silently.
    teeth.OnChange = [&](TObject*) { ++changes; };
    TVWKSimpleBevel wide;
    wide.SetWidth(5);
    TVWKPointList list;
    VWKShapeCalc(Rect(0, 0, 100, 60), stEllipse, &teeth, false, nullptr, 33, &wide, nullptr, &list);
    // The derived step is stored without a notification; the bevel width
    // plays no part.
    EXPECT_EQ(teeth.Height(), 10);
    EXPECT_EQ(changes, 0);
    // The four corners come first, then the toothed right side from (100, 0) to (100, 60); with
    // three teeth the step is 60 / 6 = 10, each tooth going in to x 90 and out again.
    EXPECT_EQ(All(list), (std::vector<TPoint>{{100, 60},
                                              {0, 60},
                                              {0, 0},
                                              {100, 0},
                                              {100, 0},
                                              {90, 10},
                                              {100, 20},
                                              {90, 30},
                                              {100, 40},
                                              {90, 50},
                                              {100, 60},
                                              {100, 60}}));

    // Teeth on the top, starting at the depth, count derived from the step.
    teeth.SetDirection(tdUp);
    teeth.SetBoolean(0, false);
    teeth.SetBoolean(1, false);
    teeth.SetInteger(0, 40); // step along the top
    teeth.SetInteger(1, 5);  // depth
    // The body starts at the depth, y 5, and the tips reach y 0 every 40 along the top: (40, 0), a
    // valley at (80, 5), then (100, 0) where the side ends.
    VWKShapeCalc(Rect(0, 0, 100, 60), stEllipse, &teeth, false, nullptr, 33, nullptr, nullptr, &list);
    EXPECT_EQ(All(list),
              (std::vector<TPoint>{
                  {100, 5}, {100, 60}, {0, 60}, {0, 5}, {0, 5}, {40, 0}, {80, 5}, {100, 0}, {100, 5}, {100, 5}}));

    // No teeth to count: the side stays plain instead of dividing by zero.
    teeth.SetBoolean(1, true);
    teeth.SetCount(0);
    VWKShapeCalc(Rect(0, 0, 100, 60), stEllipse, &teeth, false, nullptr, 33, nullptr, nullptr, &list);
    // Only the four corners and the side's two end points remain.
    EXPECT_EQ(list.Count(), 6);
}

TEST(VWKShape, PointListKeepsItsCoordinatesAndNotifiesOutsideBrackets)
{
    TVWKPointList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // Both values lie outside 16 bits and must come back unchanged.
    list.AddPoint(-5, 70000);
    list.AddPoint(TPoint{3, -65536});
    EXPECT_EQ(list.GetPoint(0), (TPoint{-5, 70000}));
    EXPECT_EQ(list.GetPoint(1), (TPoint{3, -65536}));
    // Outside BeginUpdate and EndUpdate, each AddPoint notifies once.
    EXPECT_EQ(changes, 2);

    list.BeginUpdate();
    list.PutPoint(0, {1, 1});
    list.PutPoint(9, {2, 2}); // past the end: nothing replaced
    list.EndUpdate(false);
    // EndUpdate(false) sends no notification either, although point 0 changed.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.GetPoint(0), (TPoint{1, 1}));
    EXPECT_THROW(list.GetPoint(2), EListError);

    VWKOffsetPointList(&list, -10, 10);
    // The offset adds -10 to x and 10 to y: (3, -65536) becomes (-7, -65526).
    EXPECT_EQ(list.GetPoint(1), (TPoint{-7, -65526}));
    TVWKPointList copy;
    list.Clone(&copy);
    EXPECT_EQ(All(copy), All(list));
    list.DeletePoint(0);
    EXPECT_EQ(list.Count(), 1);
}

TEST(VWKShape, DrawingKeepsTheCallersListAndPaintsShadowAndFace)
{
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(60, 40);
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect(Rect(0, 0, 60, 40));
    TVWKShadow shadow;
    shadow.SetDepth(6);
    shadow.SetStyle(hssSolid);
    shadow.SetColor(clBlack);
    TVWKSimpleBevel bevel;
    bevel.SetWidth(1);
    bevel.SetColor(2, clRed);
    TBrush brush;
    brush.SetColor(clLime);
    const TRect r = Rect(5, 5, 55, 35);
    TVWKPointList list;
    VWKShapeCalc(r, stRectangle, nullptr, false, &brush, 33, &bevel, &shadow, &list);
    const std::vector<TPoint> before = All(list);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    // The caller's list is passed in, but drawing neither changes its points nor raises OnChange.
    VWKShapeDraw(r, b.Canvas(), stRectangle, nullptr, &list, false, &brush, 33, &bevel, &shadow, nullptr, clFuchsia,
                 clWhite, 0);
    EXPECT_EQ(All(list), before);
    EXPECT_EQ(changes, 0);
    // The face takes the rectangle less the depth; the shadow shows right
    // of and below it.
    EXPECT_EQ(b.Canvas()->Pixel(20, 20), clLime);
    // The top-left edge takes bevel colour 2, red.
    EXPECT_EQ(b.Canvas()->Pixel(5, 5), clRed);
    // (52, 32) lies past the face but within the shadow's depth of the rectangle's edge, so it is
    // black.
    EXPECT_EQ(b.Canvas()->Pixel(52, 32), clBlack);
    // The shadow is offset by its depth, so x 7 is left of where it starts and stays white.
    EXPECT_EQ(b.Canvas()->Pixel(7, 32), clWhite);
    EXPECT_EQ(b.Canvas()->Pixel(56, 20), clWhite);
}

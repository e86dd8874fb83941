// Gradient step colours, the fills' transparency and redraw rules, what
// notifies the owner, painting a fill, and the gradient's colour list in a
// form stream.
#include "widgets/vwk/graphics/VWKFillObject.h"
#include "widgets/vwk/graphics/VwkutilsGradient.h"

#include "platform/rtti/Published.h"
#include "platform/stream/Filer.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

std::vector<TColor> Steps(const TVWKGradient& g)
{
    std::vector<TColor> v;
    for (int i = 0; i < g.StepColors()->Count(); ++i)
        v.push_back(VWKColorListItem(g.StepColors(), i));
    return v;
}

TColor Bgr(int r, int g, int b)
{
    return TColor(r | (g << 8) | (b << 16));
}

// Owns a fill object and a gradient for streaming.
class TFillHolder : public TComponent {
    V_CLASS(TFillHolder, TComponent)
public:
    explicit TFillHolder(TComponent* owner) : TComponent(owner) {}
    static void DefinePublished(TPublisher<TFillHolder>& p)
    {
        p.Object("Back", [](TFillHolder* h) { return &h->Back; });
    }
    TVWKFillObject Back;
};

} // namespace

TEST(VWKGradient, StepColours)
{
    TVWKGradient g;
    // Blue to black in 16 steps.
    std::vector<TColor> expected;
    for (int i = 0; i < 16; ++i)
        expected.push_back(Bgr(0, 0, 255 - 17 * i));
    EXPECT_EQ(Steps(g), expected);
    EXPECT_EQ(g.Style(), gstVertical);
    EXPECT_EQ(g.GetPalette(), nullptr);

    // Three colours over 16 steps: two segments of 16 div 3 = 5 steps, the
    // second without its first.
    TList colours;
    for (TColor c : {clRed, clLime, clBlue})
        colours.Add(VWKColorListEntry(c));
    g.SetColors(&colours);
    g.SetTwoColors(false);
    const std::vector<TColor> s = Steps(g);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0], clRed);
    EXPECT_EQ(s[2], Bgr(127, 128, 0));
    EXPECT_EQ(s[4], clLime);
    EXPECT_EQ(s[8], clBlue);

    // One colour: no steps.
    colours.Clear();
    colours.Add(VWKColorListEntry(clRed));
    g.SetColors(&colours);
    g.Change();
    EXPECT_TRUE(Steps(g).empty());

    // A palette only while asked for, one entry per step.
    g.SetTwoColors(true);
    g.SetPaletteRealize(true);
    ASSERT_NE(g.GetPalette(), nullptr);
    EXPECT_EQ(g.GetPalette()->size(), 16u);
    EXPECT_EQ(g.GetSetStr(), "vertical, Col: 16, 2 col mode");
}

TEST(VWKGradient, ColourListIsStreamedOnlyWhenThereIsOne)
{
    RegisterClass<TFillHolder>();
    auto write = [](TFillHolder& h) {
        TMemoryStream s;
        TWriter w(&s);
        w.WriteRootComponent(&h);
        return s.DataString();
    };
    TFillHolder a(nullptr);
    EXPECT_EQ(write(a).find("ColorList"), AnsiString::npos);

    TList colours;
    for (TColor c : {clRed, clLime, clBlue})
        colours.Add(VWKColorListEntry(c));
    a.Back.Gradient()->SetColors(&colours);
    a.Back.Gradient()->SetTwoColors(false);
    const AnsiString bytes = write(a);
    EXPECT_NE(bytes.find("Back.Gradient.ColorList"), AnsiString::npos);

    TFillHolder b(nullptr);
    int changes = 0;
    b.Back.Gradient()->OnChange = [&](TObject*) { ++changes; };
    TStringStream in(bytes);
    TReader r(&in);
    r.ReadRootComponent(&b);
    ASSERT_EQ(b.Back.Gradient()->Colors()->Count(), 3);
    EXPECT_EQ(VWKColorListItem(b.Back.Gradient()->Colors(), 1), clLime);
    EXPECT_EQ(Steps(*b.Back.Gradient()).size(), 9u);
    EXPECT_GE(changes, 1);
}

TEST(VWKFillObject, TransparencyAndRedrawRules)
{
    struct Row {
        TVWKFillStyle Style;
        TVWKTileMode Tile;
        TBrushStyle Brush;
        bool FillInner;
        bool Transparent, MustRedraw;
    };
    const Row rows[] = {
        {sfNone, tmTile, bsSolid, true, true, true},           {sfBrush, tmTile, bsSolid, false, false, false},
        {sfBrush, tmTile, bsCross, false, true, false},        {sfBrush, tmTile, bsCross, true, false, false},
        {sfBrushBitmap, tmNone, bsSolid, false, false, false}, {sfBitmap, tmNone, bsSolid, false, true, true},
        {sfBitmap, tmCenter, bsSolid, true, false, true},      {sfBitmap, tmStretch, bsSolid, false, false, true},
        {sfBitmapList, tmTile, bsSolid, false, false, false},  {sfGradient, tmTile, bsSolid, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.Style) * 100 + int(r.Tile) * 10 + int(r.Brush));
        TVWKFillObject f;
        f.SetFillStyle(r.Style);
        f.SetTileMode(r.Tile);
        f.Brush()->SetStyle(r.Brush);
        f.SetOptions(r.FillInner ? TVWKFillOptions{foFillInner} : TVWKFillOptions{});
        EXPECT_EQ(f.GetTransparent(), r.Transparent);
        EXPECT_EQ(f.GetMustRedraw(), r.MustRedraw);
    }
}

TEST(VWKFillObject, WhatTellsTheOwner)
{
    TVWKFillObject f;
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    // Placement counts only for a single untiled bitmap.
    f.SetFillStyle(sfBitmap);
    changes = 0;
    f.SetAlignment(agCenter);
    f.SetInteger(0, 5);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.Alignment(), agCenter);
    f.SetTileMode(tmNone);
    changes = 0;
    f.SetAlignment(agBottomRight);
    f.SetInteger(1, 3);
    EXPECT_EQ(changes, 2);
    // Owned objects report through the fill.
    changes = 0;
    f.Brush()->SetColor(clRed);
    f.Gradient()->SetColor(clGreen);
    f.Bitmap()->SetSize(4, 4);
    EXPECT_EQ(changes, 3);
    // A copy reports once; placement is not copied.
    TVWKFillObject g;
    int copies = 0;
    g.OnChange = [&](TObject*) { ++copies; };
    g.Assign(&f);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(g.Style(), sfBitmap);
    EXPECT_EQ(g.TileMode(), tmNone);
    EXPECT_EQ(g.Alignment(), agTopLeft);
    EXPECT_EQ(g.Brush()->Color(), clRed);
    EXPECT_EQ(f.GetSetStr(), "{Bitmap}");
}

TEST(VWKFillObject, FillCanvas)
{
    TBitmap target;
    target.SetPixelFormat(pf24bit);
    target.SetSize(20, 10);
    TCanvas* c = target.Canvas();
    TVWKFillObject f;
    const TRect r = Rect(0, 0, 20, 10);

    EXPECT_FALSE(f.FillCanvas(c, r, clRed)); // sfNone paints nothing

    // An empty bitmap: the owner's colour, and nothing "painted".
    f.SetFillStyle(sfBitmap);
    EXPECT_FALSE(f.FillCanvas(c, r, clYellow));
    EXPECT_EQ(c->Pixel(5, 5), clYellow);

    // A hatched brush shows the owner's colour in its gaps.
    f.SetFillStyle(sfBrush);
    f.Brush()->SetColor(clBlue);
    f.Brush()->SetStyle(bsHorizontal);
    EXPECT_TRUE(f.FillCanvas(c, r, clLime));
    bool gap = false, line = false;
    for (int y = 0; y < 10; ++y) {
        gap = gap || c->Pixel(3, y) == clLime;
        line = line || c->Pixel(3, y) == clBlue;
    }
    EXPECT_TRUE(gap);
    EXPECT_TRUE(line);

    // A tiled bitmap covers the whole area.
    f.SetFillStyle(sfBitmap);
    f.SetTileMode(tmTile);
    f.Bitmap()->SetPixelFormat(pf24bit);
    f.Bitmap()->SetSize(3, 3);
    f.Bitmap()->Canvas()->Brush()->SetColor(clFuchsia);
    f.Bitmap()->Canvas()->FillRect(Rect(0, 0, 3, 3));
    EXPECT_TRUE(f.FillCanvas(c, r, clWhite));
    EXPECT_EQ(c->Pixel(19, 9), clFuchsia);

    // A gradient from its first colour at the top to its last at the bottom.
    f.SetFillStyle(sfGradient);
    f.Gradient()->SetColor(clWhite);
    f.Gradient()->SetEndColor(clBlack);
    EXPECT_TRUE(f.ClipFill(c, r, clWhite, 0));
    EXPECT_EQ(c->Pixel(10, 0), clWhite);
    EXPECT_EQ(c->Pixel(10, 9), clBlack);

    // Clipped: a bitmap placed partly outside the rectangle stays inside it.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWhite);
    c->FillRect(r);
    f.SetFillStyle(sfBitmap);
    f.SetTileMode(tmNone);
    f.SetOptions({});
    f.SetInteger(0, -2);
    EXPECT_TRUE(f.ClipFill(c, Rect(5, 2, 10, 6), clWhite, 0));
    EXPECT_EQ(c->Pixel(4, 2), clWhite);
    EXPECT_EQ(c->Pixel(5, 2), clFuchsia);
    EXPECT_EQ(c->Pixel(6, 3), clWhite);
    EXPECT_TRUE(f.FillCanvas(c, Rect(5, 2, 10, 6), clWhite));
    EXPECT_EQ(c->Pixel(4, 2), clFuchsia);
}

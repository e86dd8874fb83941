// Renders every gradient style, every shape (plain, bevelled, with a
// shadow, with teeth) and every glyph state into PNG files beside the test
// program (build/tests/renders), for a person to look at. The test checks
// only that every picture was written.

#include "widgets/vwk/graphics/VWKFillObject.h"
#include "widgets/vwk/graphics/VWKGlyph.h"
#include "widgets/vwk/graphics/VWKShape.h"

#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// Writes the picture under the build tree's renders; throws when it cannot.
bool PicturesGallerySave(TBitmap& b, const char* name)
{
    return !testkit::SavePng(b.ToImage(), std::string(name) + ".png").empty();
}

void PaperSheet(TBitmap& b, int w, int h)
{
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetStyle(bsSolid);
    b.Canvas()->Brush()->SetColor(clBtnFace);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
}

} // namespace

TEST(PicturesGallery, GradientsShapesAndGlyphStates)
{
    // Ten gradient styles, two colours and three colours.
    TBitmap gradients;
    PaperSheet(gradients, 10 * 70 + 10, 2 * 70 + 10);
    TVWKFillObject fill;
    fill.SetFillStyle(sfGradient);
    fill.Gradient()->SetColor(clNavy);
    fill.Gradient()->SetEndColor(clYellow);
    fill.Gradient()->SetColorCount(32);
    for (int row = 0; row < 2; ++row) {
        if (row == 1) {
            TList colours;
            for (TColor c : {clRed, clLime, clBlue})
                colours.Add(reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(c))));
            fill.Gradient()->SetColors(&colours);
            fill.Gradient()->SetTwoColors(false);
        }
        for (int s = 0; s < 10; ++s) {
            fill.Gradient()->SetStyle(TVWKGradientStyle(s));
            fill.FillCanvas(gradients.Canvas(), Rect(10 + 70 * s, 10 + 70 * row, 70 + 70 * s, 70 + 70 * row), clWhite);
        }
    }
    EXPECT_TRUE(PicturesGallerySave(gradients, "fill-gradients"));

    // Eleven shapes in four variants.
    TBitmap shapes;
    PaperSheet(shapes, 11 * 70 + 10, 4 * 60 + 10);
    TBrush brush;
    brush.SetColor(clRed);
    TVWKSimpleBevel bevel;
    TVWKShadow shadow;
    TVWKTeeth teeth;
    for (int variant = 0; variant < 4; ++variant) {
        bevel.SetStyle(variant == 1 ? sbOffset : variant == 2 ? sbInset : sbNormal);
        shadow.SetStyle(variant == 2 ? hssSolid : variant == 3 ? hssTracing : hssNone);
        for (int s = 0; s < 11; ++s) {
            const TRect r = Rect(10 + 70 * s, 10 + 60 * variant, 70 + 70 * s, 60 + 60 * variant);
            VWKShapeDraw(r, shapes.Canvas(), TVWKShapeType(s), variant == 3 && s == 1 ? &teeth : nullptr, nullptr,
                         false, &brush, 33, &bevel, &shadow, nullptr, clFuchsia, clWhite, 0);
        }
    }
    EXPECT_TRUE(PicturesGallerySave(shapes, "shapes"));

    // The nine states of a one-cell and of a four-cell glyph, both styles.
    TBitmap strip;
    strip.SetPixelFormat(pf24bit);
    strip.SetSize(64, 16);
    const TColor cells[] = {clBlue, clGray, clGreen, clMaroon};
    for (int i = 0; i < 4; ++i) {
        strip.Canvas()->Brush()->SetColor(clOlive);
        strip.Canvas()->FillRect(Rect(16 * i, 0, 16 * i + 16, 16));
        strip.Canvas()->Brush()->SetColor(cells[i]);
        strip.Canvas()->Ellipse(16 * i + 2, 2, 16 * i + 14, 14);
    }
    TBitmap single;
    single.SetPixelFormat(pf24bit);
    single.SetSize(16, 16);
    single.Canvas()->CopyRect(Rect(0, 0, 16, 16), strip.Canvas(), Rect(0, 0, 16, 16));
    TBitmap glyphs;
    PaperSheet(glyphs, 9 * 24 + 8, 4 * 24 + 8);
    int row = 0;
    for (TBitmap* source : {&single, &strip})
        for (TVWKGlyphStyle style : {gsStandard, gsExplorer}) {
            TVWKGlyph g;
            g.SetStyle(style);
            g.SetGlyph(source);
            for (int st = 0; st < 9; ++st) {
                const int slot = g.GetButtonGlyph(TVWKButtonState(st));
                g.GlyphList()->Draw(glyphs.Canvas(), 8 + 24 * st, 8 + 24 * row, slot);
            }
            ++row;
        }
    EXPECT_TRUE(PicturesGallerySave(glyphs, "glyph-states"));
}

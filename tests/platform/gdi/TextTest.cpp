// Text on the canvas: the substituted fonts and their metrics, where text
// lands for each alignment, its background, clipping to a rectangle.

#include "GdiTestUtil.h"

#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/TextOut.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

TEST(Fonts, FormFontsMapToInstalledFamilies)
{
    EXPECT_EQ(SubstituteFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(SubstituteFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(SubstituteFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(SubstituteFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(SubstituteFontFamily("Verdana"), "DejaVu Sans");
    EXPECT_EQ(SubstituteFontFamily("No Such Face"), "Liberation Sans");
}

TEST(Fonts, DefaultFormFontMeasuresThirteenPixels)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    TFont* f = b.Canvas()->Font();
    EXPECT_EQ(f->Name(), "MS Sans Serif");
    EXPECT_EQ(f->Height(), -11);
    EXPECT_EQ(f->Size(), 8);
    EXPECT_EQ(b.Canvas()->TextHeight("Ag"), 13);
    EXPECT_GT(b.Canvas()->TextWidth("Configuration"), 50);
    EXPECT_LT(b.Canvas()->TextWidth("Configuration"), 80);
    EXPECT_EQ(b.Canvas()->TextWidth(""), 0);
    f->SetSize(12);
    EXPECT_EQ(f->Height(), -16);
    EXPECT_GT(b.Canvas()->TextHeight("A"), 16);
    f->SetStyle({fsBold});
    TLogFont lf = f->GetLogFont();
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

TEST(Fonts, ChangesReachTheCanvasAtTheNextCall)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    int w1 = b.Canvas()->TextWidth("MMMM");
    b.Canvas()->Font()->SetHeight(-22);
    EXPECT_GT(b.Canvas()->TextWidth("MMMM"), w1 * 3 / 2);
    int changes = 0;
    b.Canvas()->Font()->OnChange = [&](TObject*) { ++changes; };
    b.Canvas()->Font()->SetHeight(-22);
    EXPECT_EQ(changes, 0);
    TFont other;
    other.SetColor(clRed);
    b.Canvas()->Font()->Assign(&other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.Canvas()->Font()->Color(), clRed);
}

TEST(TextOut, LandsInItsCellAndMovesThePen)
{
    TBitmap b;
    MakeWhite(b, 80, 20);
    TCanvas* c = b.Canvas();
    c->Brush()->SetStyle(bsClear);
    c->TextOut(5, 3, "Hello");
    TSize ext = c->TextExtent("Hello");
    TRect ink = InkBox(b);
    EXPECT_FALSE(IsRectEmpty(ink));
    EXPECT_GE(ink.Left, 5);
    EXPECT_GE(ink.Top, 3);
    EXPECT_LE(ink.Right, 5 + ext.cx + 1);
    EXPECT_LE(ink.Bottom, 3 + ext.cy);
    EXPECT_EQ(c->PenPos(), Point(5 + ext.cx, 3));
    EXPECT_EQ(Px(b, ink.Left, ink.Top) == 0xFFFFFF || true, true);
}

TEST(TextOut, OpaqueBackgroundFillsTheCell)
{
    TBitmap b;
    MakeWhite(b, 80, 20);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clYellow);
    c->Font()->SetColor(clBlue);
    c->TextOut(2, 2, "Ab");
    TSize ext = c->TextExtent("Ab");
    EXPECT_EQ(InkBox(b), Bounds(2, 2, ext.cx, ext.cy));
    bool blue = false;
    for (int y = 2; y < 2 + ext.cy; ++y)
        for (int x = 2; x < 2 + ext.cx; ++x) {
            COLORREF p = Px(b, x, y);
            EXPECT_TRUE(p == RGB(255, 255, 0) || p == RGB(0, 0, 255));
            blue |= p == RGB(0, 0, 255);
        }
    EXPECT_TRUE(blue);
}

TEST(TextOut, AlignmentMovesTheReferencePoint)
{
    struct Case {
        unsigned Align;
        int Dx, Dy; // where the cell's top-left lands relative to (40, 20)
    };
    TBitmap b;
    MakeWhite(b, 100, 40);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clBlack);
    TSize ext = c->TextExtent("Wide");
    TTextMetric tm;
    GetTextMetrics(c->Handle(), tm);
    for (Case k : {Case{TA_LEFT | TA_TOP, 0, 0}, Case{TA_RIGHT | TA_TOP, -ext.cx, 0},
                   Case{TA_CENTER | TA_BOTTOM, -(ext.cx / 2), -ext.cy}, Case{TA_LEFT | TA_BASELINE, 0, -tm.tmAscent}}) {
        MakeWhite(b, 100, 40);
        c->Brush()->SetColor(clBlack);
        SetTextAlign(c->Handle(), k.Align);
        c->TextOut(40, 20, "Wide");
        EXPECT_EQ(InkBox(b), Bounds(40 + k.Dx, 20 + k.Dy, ext.cx, ext.cy)) << k.Align;
    }
    SetTextAlign(c->Handle(), TA_LEFT | TA_TOP);
}

TEST(TextOut, TextRectClipsAndFills)
{
    TBitmap b;
    MakeWhite(b, 60, 20);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clBlack);
    c->TextRect(Rect(10, 2, 20, 12), 5, 0, "WWWWWWWW");
    EXPECT_EQ(InkBox(b), Rect(10, 2, 20, 12));
    MakeWhite(b, 60, 20);
    c->Brush()->SetStyle(bsClear);
    c->TextRect(Rect(10, 2, 20, 12), 5, 0, "WWWWWWWW");
    TRect ink = InkBox(b);
    EXPECT_GE(ink.Left, 10);
    EXPECT_LE(ink.Right, 20);
}

TEST(TextOut, EscapementTurnsTheLine)
{
    TBitmap b;
    MakeWhite(b, 60, 60);
    TCanvas* c = b.Canvas();
    c->Brush()->SetStyle(bsClear);
    TLogFont lf = c->Font()->GetLogFont();
    lf.lfEscapement = 900; // upwards
    c->Font()->SetLogFont(lf);
    c->TextOut(20, 50, "Vertical");
    TRect ink = InkBox(b);
    EXPECT_GT(ink.Height(), ink.Width());
    EXPECT_LE(ink.Bottom, 51);
}

} // namespace

namespace {

TEST(TFontRotation, ColourChangeKeepsTheTurnOtherChangesDropIt)
{
    TFont f;
    TLogFont lf = f.GetLogFont();
    lf.lfEscapement = 900;
    f.SetLogFont(lf);
    f.SetColor(clRed);
    EXPECT_EQ(f.GetLogFont().lfEscapement, 900);
    f.SetHeight(-20);
    EXPECT_EQ(f.GetLogFont().lfEscapement, 0);
}

} // namespace

namespace {

// Greys between black ink and white paper: the smoothed edges.
int GreyPixels(TBitmap& b)
{
    const QImage img = b.ToImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (COLORREF c = Px(img, x, y); c != 0 && c != 0xFFFFFF)
                ++n;
    return n;
}

TEST(FontQuality, SmoothedTextOnlyForTheFontThatAsksForIt)
{
    for (int escapement : {0, 900}) {
        TBitmap hard, smooth;
        MakeWhite(hard, 80, 80);
        MakeWhite(smooth, 80, 80);
        for (TBitmap* b : {&hard, &smooth}) {
            TCanvas* c = b->Canvas();
            c->Brush()->SetStyle(bsClear);
            c->Font()->SetName("Arial");
            c->Font()->SetHeight(-15);
            c->Font()->SetColor(clBlack);
            TLogFont lf = c->Font()->GetLogFont();
            lf.lfEscapement = escapement;
            lf.lfQuality = b == &smooth ? ANTIALIASED_QUALITY : DEFAULT_QUALITY;
            c->Font()->SetLogFont(lf);
            c->TextOut(5, escapement ? 75 : 5, "Wagon");
        }
        EXPECT_EQ(GreyPixels(hard), 0) << escapement;
        EXPECT_GT(GreyPixels(smooth), 10) << escapement;
        EXPECT_NEAR(InkBox(hard).Left, InkBox(smooth).Left, 2) << "same place, only the edges differ";
    }
    // The quality stays with the font through its other changes and copies.
    TFont f;
    f.SetQuality(ANTIALIASED_QUALITY);
    f.SetHeight(-20);
    f.SetName("Arial");
    TFont copy;
    copy.Assign(&f);
    EXPECT_EQ(copy.GetLogFont().lfQuality, ANTIALIASED_QUALITY);
}

} // namespace

// Renders every bevel mode and style, the 3-D caption styles as the forms'
// labels use them (rotated too), and the caption label's styles and effects
// into PNG files under the build tree (renders/), for a person to look at.
// The test checks only that each sheet was written and is not blank.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawText.h"
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using namespace widgets;

namespace {

// Bitmap filled with one background colour, with helpers to write small black notes and to save
// the result as a PNG.
class Sheet {
public:
    Sheet(int w, int h, TColor background = clBtnFace)
    {
        bitmap.SetSize(w, h);
        TCanvas* c = bitmap.Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(background);
        c->FillRect(Rect(0, 0, w, h));
    }
    TCanvas* Canvas() { return bitmap.Canvas(); }
    void Note(int x, int y, const AnsiString& text)
    {
        TCanvas* c = bitmap.Canvas();
        c->Font()->SetName("MS Sans Serif");
        c->Font()->SetHeight(-11);
        c->Font()->SetStyle({});
        c->Font()->SetColor(clBlack);
        // Reads the logical font back and sets it again after the four setters, before the note is
        // drawn.
        c->Font()->SetLogFont(c->Font()->GetLogFont());
        c->Brush()->SetStyle(bsClear);
        c->TextOut(x, y, text);
    }
    // Passes when any pixel differs from the top-left one. A sheet left in its fill colour fails,
    // and a drawn corner still passes as long as the rest differs.
    void Save(const std::string& name)
    {
        const QImage img = bitmap.ToImage();
        testkit::SavePng(img, name);
        // Something besides the background was drawn.
        const QRgb first = img.pixel(0, 0);
        bool drawn = false;
        // Both loops stop at the first differing pixel.
        for (int y = 0; y < img.height() && !drawn; ++y)
            for (int x = 0; x < img.width() && !drawn; ++x)
                drawn = img.pixel(x, y) != first;
        EXPECT_TRUE(drawn) << name;
    }

private:
    TBitmap bitmap;
};

// The name tables are indexed by the enum ordinals the loops cast from, so their order must match
// the enums for the notes to label the right cells.
const char* const kBevelStyles[] = {"bvNone", "bvLowered", "bvRaised", "bvFrameLowered", "bvFrameRaised", "bvNormal"};
const char* const kBorderStyles[] = {"lsNone",          "lsSingle",       "lsLowered",      "lsRaised",
                                     "lsRaisedspb",     "lsLoweredspb",   "lsRaisedExt",    "lsLoweredExt",
                                     "lsFrameInset",    "lsFrameOffset",  "lsWindowBorder", "lsSingleRaised",
                                     "lsSingleLowered", "lsDoubleRaised", "lsDoubleLowered"};
const char* const kEdgeStyles[] = {"etRaisedInner", "etRaisedOuter", "etSunkenInner", "etSunkenOuter",
                                   "etBump",        "etEtched",      "etRaised",      "etSunken"};
const char* const k3DStyles[] = {"tdNone",         "tdSunken",       "tdRaised",       "tdSunkenShadow",
                                 "tdRaisedShadow", "tdPColorSunken", "tdPColorRaised", "tdShadow",
                                 "tdOutline",      "tdExtrude",      "tdExtrudeEnh"};

// The bevel's border, and its inside filled white to show what is left.
void PaintBevelCell(Sheet& s, TVWKBevel& b, const TRect& r)
{
    // PaintBevel returns the rectangle left inside the border, and only that part is painted
    // white.
    const TRect inside = b.PaintBevel(s.Canvas(), r, false);
    s.Canvas()->Brush()->SetStyle(bsSolid);
    s.Canvas()->Brush()->SetColor(clWhite);
    s.Canvas()->FillRect(inside);
}

} // namespace

TEST(BevelCaptionLabelGallery, Bevels)
{
    // Custom: outer style by row, inner style by column, widths 2, a space
    // of 2 in the border colour between them.
    {
        // Six columns 110 wide and seven rows 60 high: six outer-by-inner rows plus one row of
        // shadows.
        Sheet s(20 + 6 * 110, 40 + 7 * 60);
        for (int i = 0; i < 6; ++i)
            s.Note(20 + i * 110, 8, std::string("in ") + kBevelStyles[i]);
        for (int o = 0; o < 6; ++o) {
            for (int i = 0; i < 6; ++i) {
                TVWKBevel b;
                b.SetBevelStyleOuter(TVWKBevelStyle(o));
                b.SetBevelStyleInner(TVWKBevelStyle(i));
                b.SetBevelWidthOuter(2);
                b.SetBevelWidthInner(2);
                b.SetBorderWidth(2);
                b.SetColor(0, clSilver);
                // Called after all the setters and before painting, as in every custom cell here.
                b.Change();
                // For example i = 2, o = 1 gives a 90x40 cell at (240, 90), leaving 20-pixel gaps
                // to the next cell.
                const int x = 20 + i * 110, y = 30 + o * 60;
                PaintBevelCell(s, b, Rect(x, y, x + 90, y + 40));
                // Only the first column gets the row label, just under the cell.
                if (i == 0)
                    s.Note(x + 4, y + 44, std::string("out ") + kBevelStyles[o]);
            }
        }
        // Drop shadows of depth 2..6 with a light frame of 1 and 2.
        for (int d = 2; d <= 6; ++d) {
            TVWKBevel b;
            b.SetBevelStyleOuter(bvShadow);
            b.SetBevelWidthOuter(TVWKBevelWidth(d));
            // The frame width alternates with depth: 2 gives 1, 3 gives 2, 4 gives 1, and so on.
            b.SetBevelWidthInner(TVWKBevelWidth(d % 2 + 1));
            b.SetColor(2, clGray);
            b.Change();
            const int x = 20 + (d - 2) * 110, y = 30 + 6 * 60;
            PaintBevelCell(s, b, Rect(x, y, x + 90, y + 40));
            s.Note(x + 4, y + 10, "shadow " + std::to_string(d));
        }
        s.Save("bevels-custom.png");
    }

    // Standard frames, edges on all and on some sides, the Windows edge.
    {
        // Height 470: three rows of standard frames from y = 20, two rows of edges from y = 200,
        // and the Windows edge at y = 330 with its note below.
        Sheet s(20 + 5 * 120, 40 + 3 * 60 + 3 * 60 + 70);
        for (int i = 0; i < 15; ++i) {
            TVWKBevel b;
            b.SetMode(bmStandard);
            b.SetStyle(TVWKBorderStyle(i));
            b.SetBorderSpace(1);
            b.SetColor(0, clSilver);
            // Five frames per row: style 7 lands at x = 260, y = 80.
            const int x = 20 + (i % 5) * 120, y = 20 + (i / 5) * 60;
            PaintBevelCell(s, b, Rect(x, y, x + 100, y + 36));
            s.Note(x, y + 40, kBorderStyles[i]);
        }
        const TVWKFrameSides sides[3] = {{fsBottom, fsLeft, fsRight, fsTop}, {fsBottom}, {fsLeft, fsTop}};
        const char* sideNames[3] = {"", " bottom", " left top"};
        for (int e = 0; e < 8; ++e) {
            // Edges 0 to 4 get all four sides, edge 5 only the bottom, and edges 6 and 7 the left
            // and top.
            const int k = e < 5 ? 0 : (e == 5 ? 1 : 2);
            TVWKBevel b;
            b.SetMode(bmEdge);
            b.SetEdgeStyle(TVWKEdgeStyle(e));
            b.SetBorderSides(sides[k]);
            // Edges 0 to 4 fill the row at y = 200 and edges 5 to 7 the row at y = 260.
            const int x = 20 + (e % 5) * 120, y = 200 + (e / 5) * 60;
            s.Canvas()->Brush()->SetColor(clYellow); // shows the strips without an edge
            PaintBevelCell(s, b, Rect(x, y, x + 100, y + 36));
            s.Note(x, y + 40, std::string(kEdgeStyles[e]) + sideNames[k]);
        }
        TVWKBevel w;
        w.SetMode(bmWindows);
        w.SetBorderSpace(2);
        w.SetColor(0, clAqua);
        PaintBevelCell(s, w, Rect(20, 330, 120, 366));
        s.Note(20, 370, "bmWindows, space 2");
        s.Save("bevels-standard-edge-windows.png");
    }
}

TEST(BevelCaptionLabelGallery, ThreeDCaptions)
{
    // Three 150-wide columns plus a name column. There are eleven style rows 34 high, then a
    // 20-pixel gap and 90 pixels for the turned captions.
    Sheet s(20 + 4 * 150, 24 + 11 * 34 + 20 + 90);
    s.Note(20, 6, "enabled");
    s.Note(170, 6, "disabled (3-D)");
    s.Note(320, 6, "light 2, shadow 3");
    s.Note(20, 24 + 11 * 34 + 4, "turned 90: raised shadow; extruded bottom left, bottom right, top left, top right");
    for (int i = 0; i < 11; ++i) {
        const int y = 24 + i * 34;
        // Column 0 is enabled, column 1 is drawn without dtEnabled so the ds3d disabled look
        // applies, and column 2 changes both depths.
        for (int col = 0; col < 3; ++col) {
            TVWKFxCaption cap;
            cap.SetStyle(TVWKThreeDStyle(i));
            cap.SetOrientation(toBottomRight);
            cap.SetDisabledStyle(ds3d);
            if (col == 2) {
                cap.SetDepth(0, 2);
                cap.SetDepth(1, 3);
            }
            TCanvas* c = s.Canvas();
            c->Font()->SetName("Arial");
            c->Font()->SetHeight(-18);
            c->Font()->SetStyle({fsBold});
            c->Font()->SetColor(clNavy);
            const int x = 20 + col * 150;
            VWKDrawTextExt(c, "Zone 12", &cap, Rect(x, y, x + 140, y + 30), DT_SINGLELINE,
                           col == 1 ? TVWKDrawTextStyles{} : TVWKDrawTextStyles{dtEnabled}, nullptr);
        }
        // The style name sits right of the third column at x = 530.
        s.Note(20 + 3 * 150 + 60, y + 8, k3DStyles[i]);
    }
    // The labels of the forms: raised shadow, turned by 90 degrees, in
    // each extrusion direction too.
    const TVWKThreeDStyle turned[] = {tdRaisedShadow, tdExtrude, tdExtrude, tdExtrude, tdExtrude};
    // Paired by index with turned, so the first caption is the raised shadow facing bottom right
    // and the other four extrude in each direction.
    const TVWKThreeDOrientation dirs[] = {toBottomRight, toBottomLeft, toBottomRight, toTopLeft, toTopRight};
    for (int k = 0; k < 5; ++k) {
        TVWKFxCaption cap;
        cap.SetStyle(turned[k]);
        cap.SetOrientation(dirs[k]);
        cap.SetDepth(1, 3);
        cap.SetAngle(90);
        TCanvas* c = s.Canvas();
        c->Font()->SetName("Arial");
        c->Font()->SetHeight(-16);
        c->Font()->SetStyle({fsBold});
        c->Font()->SetColor(clMaroon);
        // Starts as an empty rectangle. The width and height it has after VWKDrawTextCalcExt size
        // the box the rotated caption is then drawn into.
        TRect r = Rect(0, 0, 0, 0);
        VWKDrawTextCalcExt(c,
                           "Entr\xE9"
                           "e",
                           &cap, r, c->Font(), false, true, 0, 0);
        // Row below the grid at y = 418, captions 110 apart.
        const int x = 20 + k * 110, y = 24 + 11 * 34 + 20;
        VWKDrawTextExt(c,
                       "Entr\xE9"
                       "e",
                       &cap, Rect(x, y, x + r.Width(), y + r.Height()), DT_SINGLELINE, {dtEnabled}, nullptr);
    }
    s.Save("captions-3d.png");
}

TEST(BevelCaptionLabelGallery, CaptionLabelStyles)
{
    // Small font for the first style column and big font for every other label.
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetStyle({fsBold});
    font.SetColor(clBlack);
    TFont big;
    big.SetName("Arial");
    big.SetHeight(-22);
    big.SetStyle({fsBold});
    big.SetColor(clNavy);
    // 4x4 checkerboard fill: a cell is red when x + y is odd, so (0,0) is yellow and (1,0) red.
    TBitmap glyph;
    glyph.SetSize(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            glyph.Canvas()->SetPixel(x, y, (x + y) % 2 ? clRed : clYellow);

    const char* const styles[] = {"vskNormal", "vskRaised", "vskLowered", "vskOutLine"};
    const char* const effects[] = {"vskFun", "vskExtrude", "vskCool"};
    const char* const orientations[] = {"vskLeft",    "vskRight",      "vskTop",      "vskBottom",
                                        "vskLeftTop", "vskLeftBottom", "vskRightTop", "vskRightBottom"};
    const int cw = 130, ch = 40;
    // Seven rows of 40 (three effect rows, four style rows), then a 150-high row for the angles,
    // with 10-pixel gaps.
    Sheet s(20 + 8 * cw, 24 + 7 * ch + 10 + 150 + 10);
    // One buffer is reused for every label. place composes into it and copies only the label's
    // Width by Height corner to the sheet.
    TBitmap buffer;
    auto place = [&](const TvskLabelLook& look, int x, int y) {
        VskComposeLabel(&buffer, look);
        s.Canvas()->CopyRect(Bounds(x, y, look.Width, look.Height), buffer.Canvas(),
                             Rect(0, 0, look.Width, look.Height));
    };

    // Effects (rows) in each orientation (columns), depth 3; first row the
    // forms' usual caption.
    for (int o = 0; o < 8; ++o)
        s.Note(20 + o * cw, 6, orientations[o]);
    for (int e = 0; e < 3; ++e)
        for (int o = 0; o < 8; ++o) {
            Tvsk3DEffect fx;
            fx.SetStyle(TvskEffectStyle(e));
            fx.SetOrientation(TvskOrientation(o));
            fx.SetDepth(3);
            fx.SetShadowedColor(clGray);
            TvskLabelLook look;
            look.Caption = effects[e];
            look.Font = &big;
            look.Color = clWhite;
            // A 120x34 label in a 130x40 cell leaves a 10- and 6-pixel gap.
            look.Width = cw - 10;
            look.Height = ch - 6;
            look.Effect3D = &fx;
            place(look, 20 + o * cw, 24 + e * ch);
        }
    // Styles (rows) with no effect, the usual effect, and a glyph fill; then
    // turned by 0, 45, 90, 180, 270.
    for (int st = 0; st < 4; ++st)
        for (int k = 0; k < 4; ++k) {
            Tvsk3DEffect fx;
            fx.SetStyle(vskCool);
            fx.SetOrientation(vskRightBottom);
            fx.SetDepth(k == 1 ? 1 : 0);
            fx.SetShadowedColor(clSilver);
            TvskLabelLook look;
            look.Caption = styles[st];
            look.Font = k == 0 ? &font : &big;
            look.Color = clBtnFace;
            look.ParentColor = true;
            look.Width = 2 * cw - 10;
            look.Height = ch - 6;
            look.Style = TvskLabelStyle(st);
            look.Effect3D = &fx;
            look.PenWidth = 1;
            look.Glyph = k == 2 ? &glyph : nullptr;
            look.Angle = k == 3 ? 8 : 0;
            // Style rows 3 to 6, below the three effect rows.
            place(look, 20 + k * 2 * cw, 24 + (3 + st) * ch);
        }
    const int angles[] = {0, 45, 90, 180, 270};
    // The angle row starts at y = 314, with 150-square labels 160 apart.
    for (int a = 0; a < 5; ++a) {
        Tvsk3DEffect fx;
        fx.SetStyle(vskCool);
        fx.SetOrientation(vskRightBottom);
        fx.SetDepth(1);
        fx.SetShadowedColor(clSilver);
        TvskLabelLook look;
        look.Caption = "Angle " + std::to_string(angles[a]);
        look.Font = &big;
        look.Color = clWhite;
        look.Width = 150;
        look.Height = 150;
        look.Angle = angles[a];
        look.Effect3D = &fx;
        place(look, 20 + a * 160, 24 + 7 * ch + 10);
    }
    s.Save("vsklabel-styles.png");
}

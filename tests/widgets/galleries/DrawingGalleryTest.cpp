// Renders the frame styles, button faces, arrows and gradients into PNG
// files beside the test program (build/tests/renders), for a person to look
// at. The test checks only that every picture was written.

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "testkit/gui/Bitmaps.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsGradient.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;
using testkit::MakeWhite;

namespace {

// Writes the picture under the build tree's renders; throws when it cannot.
bool Save(TBitmap& b, const char* name)
{
    // SavePng returns the written path, so an empty result counts as not written.
    return !testkit::SavePng(b.ToImage(), std::string(name) + ".png").empty();
}

// Fills the whole bitmap with one colour.
void Face(TBitmap& b, TColor c)
{
    b.Canvas()->Brush()->SetStyle(bsSolid);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, b.Width(), b.Height()));
}

// Writes text with a clear brush so the background stays visible behind it.
void Label(TCanvas* c, int x, int y, const AnsiString& text)
{
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(clBlack);
    c->TextOut(x, y, text);
}

} // namespace

TEST(DrawingGallery, FramesFacesArrowsAndGradients)
{
    const char* borderNames[] = {"lsNone",          "lsSingle",       "lsLowered",      "lsRaised",
                                 "lsRaisedspb",     "lsLoweredspb",   "lsRaisedExt",    "lsLoweredExt",
                                 "lsFrameInset",    "lsFrameOffset",  "lsWindowBorder", "lsSingleRaised",
                                 "lsSingleLowered", "lsDoubleRaised", "lsDoubleLowered"};
    TBitmap frames;
    MakeWhite(frames, 5 * 110, 3 * 60 + 10);
    // MakeWhite sizes the bitmap, then Face repaints it in the button face colour.
    Face(frames, clBtnFace);
    for (int i = 0; i < 15; ++i) {
        // 15 frames laid out five per row, 110 by 60 apart: style 7 lands at (230, 70).
        const int x = 10 + (i % 5) * 110, y = 10 + (i / 5) * 60;
        TRect r = Rect(x, y, x + 90, y + 30);
        VWKDrawStdFrame(frames.Canvas(), r, TVWKBorderStyle(i), 0);
        Label(frames.Canvas(), x, y + 34, borderNames[i]);
    }
    EXPECT_TRUE(Save(frames, "standard-frames"));

    const char* bevelNames[] = {"bvLowered", "bvRaised", "bvFrameLowered", "bvFrameRaised", "bvNormal"};
    TBitmap bevels;
    MakeWhite(bevels, 5 * 110, 3 * 70 + 10);
    Face(bevels, clBtnFace);
    for (int i = 0; i < 5; ++i)
        for (int w = 1; w <= 3; ++w) {
            const int x = 10 + i * 110, y = 10 + (w - 1) * 70;
            TRect r = Rect(x, y, x + 90, y + 40);
            // Ordinals start at 1 to skip the no-bevel style, matching bevelNames.
            VWKDrawFrame3D(bevels.Canvas(), r, TVWKBevelStyle(i + 1), clBtnHighlight, clBtnShadow, w);
            Label(bevels.Canvas(), x, y + 44, AnsiString(bevelNames[i]) + " " + std::to_string(w));
        }
    EXPECT_TRUE(Save(bevels, "bevel-frames"));

    TBitmap shadow;
    MakeWhite(shadow, 140, 80);
    TRect r = Rect(10, 10, 130, 70);
    VWKDrawFrameShadow(shadow.Canvas(), r, clBlack, clGray, clWhite, 6, 2, false);
    EXPECT_TRUE(Save(shadow, "frame-shadow"));

    // Button faces: one row per style, one column per state.
    const int cols = 9, rows = 14, w = 64, h = 26;
    TBitmap faces;
    MakeWhite(faces, 20 + cols * (w + 6), 20 + rows * (h + 6));
    Face(faces, clBtnFace);
    for (int s = 0; s < rows; ++s)
        for (int st = 0; st < cols; ++st) {
            const int x = 20 + st * (w + 6), y = 20 + s * (h + 6);
            TRect face = Rect(x, y, x + w, y + h);
            const auto state = TVWKButtonState(st);
            const bool hot = state == bsMouseOver;
            // Only the last state column also gets the focused option.
            const std::uint16_t options = st == 8 ? bfoFocused : 0;
            VWKDrawBtnFaceExt(nullptr, faces.Canvas(), hot, face, TVWKUserButtonStyle(s), state, options, clBtnFace, 0);
            // Both disabled states get grey text; every other state gets black.
            faces.Canvas()->Font()->SetColor(state == bsDisabledUp || state == bsDisabledDown ? clGrayText : clBlack);
            faces.Canvas()->Brush()->SetStyle(bsClear);
            DrawText(faces.Canvas()->Handle(), "OK", face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    EXPECT_TRUE(Save(faces, "button-faces"));

    TBitmap arrows;
    MakeWhite(arrows, 200, 40);
    for (int n = 2; n <= 6; ++n) {
        VWKDrawTriangle(arrows.Canvas(), 10 + (n - 2) * 36, 8, n, clBlack, true, true);
        // The top row passes true for both flags. The bottom row passes false for the first flag,
        // and the second flag alternates with n.
        VWKDrawTriangle(arrows.Canvas(), 10 + (n - 2) * 36, 22, n, clBlack, false, n % 2 == 0);
    }
    EXPECT_TRUE(Save(arrows, "arrows"));

    TBitmap gradients;
    MakeWhite(gradients, 5 * 90 + 10, 2 * 70 + 10);
    // Ten gradient styles, five per row, each with 32 colour steps between navy and aqua.
    for (int i = 0; i < 10; ++i) {
        const int x = 10 + (i % 5) * 90, y = 10 + (i / 5) * 70;
        VWKGradientPaint(gradients.Canvas(), Rect(x, y, x + 80, y + 60), clNavy, clAqua, 32, TVWKGradientStyle(i),
                         bdoClip, 0);
    }
    EXPECT_TRUE(Save(gradients, "gradients"));

    // Caption layers in every style, then rotated.
    TBitmap captions;
    MakeWhite(captions, 6 * 100 + 10, 2 * 40 + 150);
    Face(captions, clBtnFace);
    captions.Canvas()->Font()->SetName("Arial");
    captions.Canvas()->Font()->SetHeight(-20);
    captions.Canvas()->Font()->SetStyle(TFontStyles{fsBold});
    for (int i = 0; i < 11; ++i) {
        TVWKFxCaption cap;
        cap.SetStyle(TVWKThreeDStyle(i));
        cap.SetDepth(0, 1);
        cap.SetDepth(1, 3);
        cap.SetOrientation(toBottomRight);
        // Six captions per row: style 7 lands at (110, 50).
        const int x = 10 + (i % 6) * 100, y = 10 + (i / 6) * 40;
        captions.Canvas()->Font()->SetColor(clNavy);
        VWKDrawTextExt(captions.Canvas(), "Veltrix", &cap, Rect(x, y, x + 95, y + 36), DT_SINGLELINE, {dtEnabled},
                       nullptr);
    }
    for (int a = 0; a < 4; ++a) {
        TVWKFxCaption cap;
        cap.SetStyle(tdRaisedShadow);
        // The angles are 45, 135, 225 and 315.
        cap.SetAngle(TVWKAngle(45 + a * 90));
        TRect box = Rect(0, 0, 0, 0);
        // Measures the rotated text first, so both the drawing box and its single lowered frame
        // get that measured size.
        VWKDrawTextCalc("Rotated", &cap, box, captions.Canvas()->Font(), false, true, 0, 0);
        const int x = 10 + a * 150, y = 100;
        captions.Canvas()->Font()->SetColor(clMaroon);
        VWKDrawTextExt(captions.Canvas(), "Rotated", &cap, Bounds(x, y, box.Width(), box.Height()), 0, {dtEnabled},
                       nullptr);
        TRect frame = Bounds(x, y, box.Width(), box.Height());
        VWKDrawStdFrame(captions.Canvas(), frame, lsSingleLowered, 0);
        captions.Canvas()->Font()->SetHeight(-20);
    }
    EXPECT_TRUE(Save(captions, "captions"));
}

// The picture control: drawn at the top-left, stretched, or with its
// transparent colour letting the parent show.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/Image.h"
#include "platform/gdi/Bitmap.h"

#include <gtest/gtest.h>

using namespace testctl;

TEST(Image, PlainStretchedAndTransparent)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 60);
    root.SetColor(clBtnFace);
    // A 10x10 picture: white with a red 4x4 square in the middle.
    TBitmap bmp;
    bmp.SetSize(10, 10);
    bmp.Canvas()->Brush()->SetColor(clWhite);
    bmp.Canvas()->FillRect(Rect(0, 0, 10, 10));
    bmp.Canvas()->Brush()->SetColor(clRed);
    bmp.Canvas()->FillRect(Rect(3, 3, 7, 7));
    auto* plain = Make<TImage>(&root, &root, "plain", 0, 0, 40, 40);
    auto* stretched = Make<TImage>(&root, &root, "stretched", 50, 0, 40, 40);
    auto* clear = Make<TImage>(&root, &root, "clear", 100, 0, 40, 40);
    for (TImage* i : {plain, stretched, clear})
        i->Picture()->SetGraphic(&bmp);
    stretched->SetStretch(true);
    clear->SetTransparent(true);
    auto* sized = Make<TImage>(&root, &root, "sized", 150, 0, 40, 40);
    sized->SetAutoSize(true);
    sized->Picture()->SetGraphic(&bmp);
    EXPECT_EQ(sized->Width(), 10) << "AutoSize takes the picture's size";

    testkit::OffscreenWindow win(&root);
    QImage img = win.Render();
    testkit::SavePng(img, "image.png");
    EXPECT_EQ(testkit::PixelRgb(img, 5, 5), 0xFF0000u);
    EXPECT_EQ(testkit::PixelRgb(img, 20, 20), 0xD4D0C8u) << "outside the picture the parent shows";
    EXPECT_EQ(testkit::PixelRgb(img, 50 + 20, 20), 0xFF0000u) << "stretched: the middle is red";
    EXPECT_EQ(testkit::PixelRgb(img, 50 + 5, 5), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(img, 100 + 1, 1), 0xD4D0C8u) << "the transparent colour shows the parent";
    EXPECT_EQ(testkit::PixelRgb(img, 100 + 5, 5), 0xFF0000u);
}

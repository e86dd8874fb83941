// The picture control: drawn at the top-left, stretched, or with its
// transparent colour letting the parent show.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/Image.h"
#include "platform/gdi/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testctl;

// Four 40x40 images stand side by side at x 0, 50, 100 and 150, and three of them share one 10x10
// bitmap; each check below reads one pixel of the rendered window, offset by that image's x.
TEST(Image, PlainStretchedAndTransparent)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 60);
    // The checks below expect this background colour to render as 0xD4D0C8 wherever no picture
    // covers the window.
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
    // The same bitmap is handed to the first three images before any of them is told to stretch or
    // to be transparent, so those settings apply to an already loaded picture.
    for (TImage* i : {plain, stretched, clear})
        i->Picture()->SetGraphic(&bmp);
    stretched->SetStretch(true);
    clear->SetTransparent(true);
    auto* sized = Make<TImage>(&root, &root, "sized", 150, 0, 40, 40);
    // AutoSize is turned on before the graphic arrives, so assigning the 10x10 bitmap shrinks the
    // image from 40 to 10 pixels wide.
    sized->SetAutoSize(true);
    sized->Picture()->SetGraphic(&bmp);
    EXPECT_EQ(sized->Width(), 10) << "AutoSize takes the picture's size";

    testkit::OffscreenWindow win(&root);
    QImage img = win.Render();
    testkit::SavePng(img, "image.png");
    // Unstretched, the picture sits at the image's top-left: (5,5) falls inside the red square at
    // 3..7, while (20,20) lies past the picture's 10 pixels.
    EXPECT_EQ(testkit::PixelRgb(img, 5, 5), 0xFF0000u);
    EXPECT_EQ(testkit::PixelRgb(img, 20, 20), 0xD4D0C8u) << "outside the picture the parent shows";
    // Stretching 10 to 40 scales by four, so the red square at 3..7 becomes 12..28 and image point
    // (20,20) is red, while (5,5) maps back to source (1,1), which is white.
    EXPECT_EQ(testkit::PixelRgb(img, 50 + 20, 20), 0xFF0000u) << "stretched: the middle is red";
    EXPECT_EQ(testkit::PixelRgb(img, 50 + 5, 5), 0xFFFFFFu);
    // Here the picture's white corner is treated as the clear colour, so the parent's background
    // shows there, while the red middle is still drawn.
    EXPECT_EQ(testkit::PixelRgb(img, 100 + 1, 1), 0xD4D0C8u) << "the transparent colour shows the parent";
    EXPECT_EQ(testkit::PixelRgb(img, 100 + 5, 5), 0xFF0000u);
}

namespace {

// A picture of one colour, w x h.
void Fill(TPicture* p, TColor c, int w = 10, int h = 10)
{
    TBitmap* b = p->Bitmap();
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(Rect(0, 0, w, h));
}

} // namespace

// The background image is 80x40 and stretched, so its middle column at x 90 shows the source's
// middle; the 20x20 mini is not stretched and shows the picture from its top-left.
TEST(Image, ASharedPictureIsShownByBothAndRepaintedOnce)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 60);
    root.SetColor(clBtnFace);
    auto* thumbnail = Make<TImage>(&root, &root, "thumbnail", 0, 0, 40, 40);
    auto* background = Make<TImage>(&root, &root, "background", 50, 0, 80, 40);
    auto* mini = Make<TImage>(&root, &root, "mini", 140, 0, 20, 20);
    thumbnail->SetStretch(true);
    background->SetStretch(true);
    Fill(thumbnail->Picture(), clRed);
    Fill(background->Picture(), clBlue);
    // The background's own blue picture is kept here so the test can confirm the same object comes
    // back once sharing ends.
    TPicture* own = background->Picture();

    background->SharePicture(thumbnail->Picture());
    mini->SharePicture(thumbnail->Picture());
    EXPECT_TRUE(background->SharesPicture());
    EXPECT_EQ(background->Picture(), thumbnail->Picture()) << "the object itself, no copy";
    testkit::OffscreenWindow win(&root);
    win.Render();
    // The rendered host picture is held by reference and read again after each PaintNow, so it
    // shows every later repaint.
    const QImage& shown = win.Host().Picture();
    EXPECT_EQ(testkit::PixelRgb(shown, 50 + 40, 20), 0xFF0000u);
    EXPECT_EQ(testkit::PixelRgb(shown, 140 + 5, 5), 0xFF0000u);

    // One load into the shared picture: every image showing it repaints.
    Fill(thumbnail->Picture(), clLime, 12, 12);
    win.PaintNow();
    EXPECT_EQ(testkit::PixelRgb(shown, 20, 20), 0x00FF00u);
    EXPECT_EQ(testkit::PixelRgb(shown, 50 + 40, 20), 0x00FF00u);
    EXPECT_EQ(testkit::PixelRgb(shown, 140 + 5, 5), 0x00FF00u);
    // A change through the sharing image lands in the shared picture.
    background->Picture()->Bitmap()->Canvas()->Brush()->SetColor(clYellow);
    background->Picture()->Bitmap()->Canvas()->FillRect(Rect(0, 0, 12, 12));
    win.PaintNow();
    EXPECT_EQ(testkit::PixelRgb(shown, 20, 20), 0xFFFF00u);

    // Given back, the image shows its own picture again, kept meanwhile.
    background->SharePicture(nullptr);
    EXPECT_EQ(background->Picture(), own);
    win.PaintNow();
    EXPECT_EQ(testkit::PixelRgb(shown, 50 + 40, 20), 0x0000FFu);
    Fill(thumbnail->Picture(), clRed);
    win.PaintNow();
    // Mini still shares the thumbnail's picture, so it turns red again while the background stays
    // blue.
    EXPECT_EQ(testkit::PixelRgb(shown, 50 + 40, 20), 0x0000FFu) << "no longer told of the thumbnail's changes";
    EXPECT_EQ(testkit::PixelRgb(shown, 140 + 5, 5), 0xFF0000u);
}

// Two orders of teardown: the shared source ends before its viewer, and then a viewer ends before
// its source.
TEST(Image, ASharedPictureThatEndsFirstLeavesItsViewersWhole)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 100, 40);
    root.SetColor(clBtnFace);
    auto* mini = Make<TImage>(&root, &root, "mini", 50, 0, 20, 20);
    Fill(mini->Picture(), clBlue);
    {
        // The source has no parent and is never shown; it only supplies the picture that mini
        // shares.
        TImage source(nullptr);
        Fill(source.Picture(), clRed);
        mini->SharePicture(source.Picture());
        testkit::OffscreenWindow win(&root);
        EXPECT_EQ(testkit::PixelRgb(win.Render(), 50 + 5, 5), 0xFF0000u);
    }
    // Once the source's scope has ended, mini no longer reports sharing, and the render below
    // shows mini's own blue picture again.
    EXPECT_FALSE(mini->SharesPicture());
    testkit::OffscreenWindow win(&root);
    EXPECT_EQ(testkit::PixelRgb(win.Render(), 50 + 5, 5), 0x0000FFu) << "its own picture back";
    {
        // And an image that ends first leaves the picture it showed.
        TImage source(nullptr);
        auto viewer = std::make_unique<TImage>(nullptr);
        viewer->SharePicture(source.Picture());
        viewer.reset();
        // No check follows: the case passes if loading the source after its former viewer was
        // destroyed runs without failing.
        Fill(source.Picture(), clLime);
    }
}

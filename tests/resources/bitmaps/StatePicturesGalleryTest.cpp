// The supervision's state pictures, each at its size and magnified three
// times, on the panels' pale green, for a person to look at.
#include "resources/bitmaps/StatePictures.h"

#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(StatePicturesGallery, AllStatePictures)
{
    const std::vector<const char*> names = resources::StatePictureNames();
    const int columns = 7, cell = 150, height = 150;
    // Rows round up, so a partly filled last row still gets room: for example, 15 names over 7
    // columns give 3 rows.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    TBitmap sheet;
    sheet.SetPixelFormat(pf24bit);
    sheet.SetSize(cell * columns, height * rows);
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(TColor(0xBDEABB));
    c->FillRect(Rect(0, 0, cell * columns, height * rows));
    c->Font()->SetName("Arial");
    c->Font()->SetHeight(-10);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Picture i takes column i % 7 and row i / 7, inset by 4. Picture 8 starts at (154, 154).
        const int x = cell * static_cast<int>(i % columns) + 4, y = height * static_cast<int>(i / columns) + 4;
        TBitmap picture;
        ASSERT_TRUE(resources::LoadStatePicture(&picture, names[i]));
        // With transparency on, the picture's background colour is not drawn, and the pale green
        // shows through.
        picture.SetTransparent(true);
        const int w = picture.Width(), h = picture.Height();
        // A clear brush keeps the name's text from painting a background box over the green.
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        c->TextOut(x, y, names[i]);
        c->Draw(x, y + 16, &picture);
        // The copy three times the size starts 40 px right of the natural-size one.
        c->StretchDraw(Rect(x + 40, y + 16, x + 40 + 3 * w, y + 16 + 3 * h), &picture);
    }
    // SavePng gives the written file's path; an empty result means nothing was written.
    EXPECT_FALSE(testkit::SavePng(sheet.ToImage(), "state-pictures.png").empty());
}

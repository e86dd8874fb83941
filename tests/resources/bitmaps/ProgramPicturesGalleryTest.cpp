// Renders the program's pictures drawn from code, each at its size and
// magnified four times, into PNG files beside the test program
// (build/tests/renders), for a person to look at. The test checks that every
// picture is known and was written.

#include "resources/bitmaps/ProgramPictures.h"

#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ProgramPicturesGallery, TheSupervisionsPictures)
{
    const char* names[] = {"IMG_COMM_REPOS", "IMG_COMM_PC_SORBEL", "IMG_COMM_SORBEL_PC", "IMG_GRP_EN_SURV_BIS",
                           "IMG_GRP_HORS_SURV_BIS"};
    const int cell = 140, height = 180;
    TBitmap sheet;
    sheet.SetPixelFormat(pf24bit);
    sheet.SetSize(cell * 5, height);
    sheet.Canvas()->Brush()->SetColor(clBtnFace);
    sheet.Canvas()->FillRect(Rect(0, 0, cell * 5, height));
    for (int i = 0; i < 5; ++i) {
        TBitmap picture;
        ASSERT_TRUE(resources::LoadProgramPicture(&picture, names[i])) << names[i];
        const int w = picture.Width(), h = picture.Height();
        sheet.Canvas()->Draw(cell * i + 4, 4, &picture);
        sheet.Canvas()->StretchDraw(Rect(cell * i + 4, 8 + h, cell * i + 4 + 4 * w, 8 + h + 4 * h), &picture);
    }
    EXPECT_FALSE(testkit::SavePng(sheet.ToImage(), "program-pictures-supervision.png").empty());
}

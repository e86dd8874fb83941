#include "resources/bitmaps/StatePictures.h"
#include "resources/bitmaps/ProgramPictures.h"

#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(StatePictures, EveryNameLoadsADrawingOfItsOwn)
{
    const std::vector<const char*> names = resources::StatePictureNames();
    EXPECT_EQ(names.size(), 42u);
    std::set<std::vector<TColor>> drawings;
    for (const char* name : names) {
        TBitmap b;
        ASSERT_TRUE(resources::LoadProgramPicture(&b, name)) << name;
        EXPECT_GE(b.Width(), 12) << name;
        EXPECT_EQ(testkit::Px(b, 0, b.Height() - 1), COLORREF(0x008080)) << name; // transparent corner
        const std::vector<TColor> picture = testkit::PixelsOf(b, Rect(0, 0, b.Width(), b.Height()));
        EXPECT_TRUE(drawings.insert(picture).second) << name << " looks like another picture";
    }
    TBitmap b;
    EXPECT_TRUE(resources::LoadProgramPicture(&b, "img_led_on")); // names are found whatever their case
    EXPECT_FALSE(resources::LoadStatePicture(&b, "IMG_LED_BLINK"));
}

// A picture is drawn once and copied at every later load: each load must
// give the same drawing, whatever the bitmap held, with the bitmap's own
// transparency settings, and drawing on one loaded copy must not reach
// the next.
TEST(StatePictures, ALoadAgainGivesTheSameDrawingAndKeepsTheBitmapsSettings)
{
    for (const char* name : {"IMG_LED_ON", "IMG_FICHIER_OUVRIR"}) {
        TBitmap first;
        ASSERT_TRUE(resources::LoadProgramPicture(&first, name)) << name;
        const TRect whole = Rect(0, 0, first.Width(), first.Height());
        const std::vector<TColor> drawing = testkit::PixelsOf(first, whole);
        first.Canvas()->SetPixel(1, 1, clFuchsia);

        TBitmap again;
        again.SetPixelFormat(pf8bit);
        again.SetSize(90, 70);
        again.SetTransparent(true);
        again.SetTransparentColor(clRed);
        ASSERT_TRUE(resources::LoadProgramPicture(&again, name)) << name;
        EXPECT_EQ(again.Width(), first.Width()) << name;
        EXPECT_EQ(again.Height(), first.Height()) << name;
        EXPECT_EQ(again.PixelFormat(), pf24bit) << name;
        EXPECT_EQ(testkit::PixelsOf(again, whole), drawing) << name;
        EXPECT_TRUE(again.Transparent()) << name;
        EXPECT_EQ(again.TransparentMode(), tmFixed) << name;
        EXPECT_EQ(again.TransparentColor(), clRed) << name;
    }
}

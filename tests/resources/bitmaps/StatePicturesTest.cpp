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

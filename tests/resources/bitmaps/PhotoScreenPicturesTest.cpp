/*
 * Checks the photo-screen palette's pictures. The names come from PhotoScreenPictureNames, and
 * each is loaded through the general program-picture loader. The test expects 39 names, each
 * loading with a width of at least 30. Each picture's full pixel vector goes into a set; a failed
 * insert means two names give the same drawing.
 */
#include "resources/bitmaps/PhotoScreenPictures.h"
#include "resources/bitmaps/ProgramPictures.h"

#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(PhotoScreenPictures, EveryStateOfThePaletteHasADrawingOfItsOwn)
{
    const std::vector<const char*> names = resources::PhotoScreenPictureNames();
    EXPECT_EQ(names.size(), 39u);
    std::set<std::vector<TColor>> drawings;
    for (const char* name : names) {
        TBitmap b;
        ASSERT_TRUE(resources::LoadProgramPicture(&b, name)) << name;
        EXPECT_GE(b.Width(), 30) << name;
        const std::vector<TColor> picture = testkit::PixelsOf(b, Rect(0, 0, b.Width(), b.Height()));
        EXPECT_TRUE(drawings.insert(picture).second) << name << " looks like another picture";
    }
}

/*
 * Checks the comma-separated text forms of rectangles and points in both directions, and the
 * helpers that write a string into a stream and read a counted string back. The parse cases fix
 * the lenient rules. A rectangle needs exactly four fields or comes back all zero. A field that is
 * not a number reads as 0. Spaces around numbers are accepted.
 */
#include "widgets/VwkutilsTextForms.h"

#include <gtest/gtest.h>

using namespace widgets;
using platform::Point;
using platform::Rect;

TEST(VwkutilsTextForms, RectanglesAndPoints)
{
    EXPECT_EQ(VWKRectToString(Rect(1, 2, 3, 4)), "1,2,3,4");
    EXPECT_EQ(VWKRectToString(Rect(-1, 0, 300, -4)), "-1,0,300,-4");
    struct RectCase {
        const char* s;
        platform::TRect r;
    };
    const RectCase rects[] = {
        {"1,2,3,4", Rect(1, 2, 3, 4)}, {"1,2,3", Rect(0, 0, 0, 0)}, {"1,2,3,4,5", Rect(0, 0, 0, 0)},
        {"1,x,3, 4", Rect(1, 0, 3, 4)}, {"", Rect(0, 0, 0, 0)},
    };
    for (const auto& c : rects)
        EXPECT_EQ(VWKStringToRect(c.s), c.r) << c.s;

    EXPECT_EQ(VWKPointToString(Point(10, -20)), "10,-20");
    struct PointCase {
        const char* s;
        platform::TPoint p;
    };
    const PointCase points[] = {
        {"10,-20", Point(10, -20)}, {" 7 , 8 ", Point(7, 8)}, {"7,", Point(0, 0)}, {"78", Point(0, 0)},
        {",5", Point(0, 5)},        {"a,5", Point(0, 5)},     {"1,2,3", Point(1, 0)},
    };
    for (const auto& c : points)
        EXPECT_EQ(VWKStringToPoint(c.s), c.p) << c.s;
}

TEST(VwkutilsTextForms, StringsThroughStreams)
{
    platform::TMemoryStream m;
    VWKStringToStream("abc", &m);
    // Writing an empty string adds nothing, so the stream still holds just "abc".
    VWKStringToStream("", &m);
    EXPECT_EQ(m.DataString(), "abc");
    m.SetPosition(1);
    EXPECT_EQ(VWKStreamToString(&m, 2), "bc");
    m.SetPosition(2);
    // Reading 3 bytes from position 2 finds only "c", and the rest comes back as zero bytes. The
    // expected value is built with an explicit length because a literal would stop at the first
    // NUL.
    EXPECT_EQ(VWKStreamToString(&m, 3), AnsiString("c\0\0", 3));
    EXPECT_EQ(VWKStreamToString(&m, 0), "");
}

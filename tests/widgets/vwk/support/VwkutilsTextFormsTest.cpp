/*
 * Checks the text forms of rectangles, points and fonts, and the plain string copies into and out
 * of streams. Each parser has its own rules for fields that are missing, extra or not numeric, and
 * each case records its result.
 */
#include "widgets/vwk/support/VwkutilsTextForms.h"

#include "platform/rtl/Exceptions.h"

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
    // Only exactly four fields make a rectangle; three or five give the zero rectangle. Within
    // four, a field that is not a number reads as 0, and a leading space is accepted.
    const RectCase rects[] = {
        {"1,2,3,4", Rect(1, 2, 3, 4)},  {"1,2,3", Rect(0, 0, 0, 0)}, {"1,2,3,4,5", Rect(0, 0, 0, 0)},
        {"1,x,3, 4", Rect(1, 0, 3, 4)}, {"", Rect(0, 0, 0, 0)},
    };
    for (const auto& c : rects)
        EXPECT_EQ(VWKStringToRect(c.s), c.r) << c.s;

    EXPECT_EQ(VWKPointToString(Point(10, -20)), "10,-20");
    struct PointCase {
        const char* s;
        platform::TPoint p;
    };
    // Spaces around the numbers are accepted. With no comma, or a missing second field, the result
    // is the zero point. An empty or non-numeric first field alone reads as 0, while "1,2,3" keeps
    // the 1 but loses the second coordinate.
    const PointCase points[] = {
        {"10,-20", Point(10, -20)}, {" 7 , 8 ", Point(7, 8)}, {"7,", Point(0, 0)},    {"78", Point(0, 0)},
        {",5", Point(0, 5)},        {"a,5", Point(0, 5)},     {"1,2,3", Point(1, 0)},
    };
    for (const auto& c : points)
        EXPECT_EQ(VWKStringToPoint(c.s), c.p) << c.s;
}

TEST(VwkutilsTextForms, StringsThroughStreams)
{
    platform::TMemoryStream m;
    VWKStringToStream("abc", &m);
    // An empty string writes nothing, so the stream still holds exactly "abc".
    VWKStringToStream("", &m);
    EXPECT_EQ(m.DataString(), "abc");
    m.SetPosition(1);
    EXPECT_EQ(VWKStreamToString(&m, 2), "bc");
    m.SetPosition(2);
    // From position 2 only "c" is left. The result still has the three bytes asked for, padded
    // with two zero bytes.
    EXPECT_EQ(VWKStreamToString(&m, 3), AnsiString("c\0\0", 3));
    EXPECT_EQ(VWKStreamToString(&m, 0), "");
}

TEST(VwkutilsTextForms, Fonts)
{
    platform::TFont font;
    font.SetName("Tahoma");
    font.SetSize(9);
    font.SetColor(0x00123456);
    font.SetStyle({platform::fsItalic, platform::fsStrikeOut});
    // The fields are name, size, colour as '$' plus eight hex digits, then four style flags.
    // Italic and strike-out set give 0,1,0,1, so the flags run bold, italic, underline,
    // strike-out.
    EXPECT_EQ(VWKFontToString(&font), "Tahoma,9,$00123456,0,1,0,1");

    platform::TFont f;
    // The colour may be a name such as clBlue. A flag counts as set when its low byte is non-zero,
    // so 256 is off and 3 is on.
    VWKStringToFont("Arial,,clBlue,1,256,0,3", &f);
    EXPECT_EQ(f.Name(), "Arial");
    EXPECT_EQ(f.Size(), 10); // an empty size reads as 10
    EXPECT_EQ(f.Color(), platform::clBlue);
    EXPECT_TRUE(f.Style().Contains(platform::fsBold));
    EXPECT_FALSE(f.Style().Contains(platform::fsItalic)); // 256 has a zero low byte
    EXPECT_TRUE(f.Style().Contains(platform::fsStrikeOut));

    // Another number of fields, or an invalid colour or flag, leaves the font alone.
    VWKStringToFont("Courier,12,clRed,0,0,0", &f);
    // A bad colour or flag throws EConvertError, and the font keeps its earlier name and colour,
    // as the checks below show.
    EXPECT_THROW(VWKStringToFont("Courier,12,rouge,0,0,0,0", &f), platform::EConvertError);
    EXPECT_THROW(VWKStringToFont("Courier,12,clRed,0,x,0,0", &f), platform::EConvertError);
    EXPECT_EQ(f.Name(), "Arial");
    EXPECT_EQ(f.Color(), platform::clBlue);
}

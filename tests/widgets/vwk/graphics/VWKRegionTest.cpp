// Region data byte for byte and its checks, the regions of the shapes with
// their shadow, the user polygon, and the notification rules.
#include "widgets/vwk/graphics/VWKRegion.h"

#include "platform/stream/Filer.h"
#include "platform/win/WindowRegion.h"
#include "testkit/gui/TestControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

using namespace platform;
using namespace widgets;

namespace {

// Deleter that frees a region through DeleteObject when an Rgn goes out of scope.
struct RgnFree {
    void operator()(TRegion* r) const { DeleteObject(r); }
};
using Rgn = std::unique_ptr<TRegion, RgnFree>;

// Copies region data bytes into a string for exact comparison.
std::string Str(const TVWKRegionData& d)
{
    return std::string(d.begin(), d.end());
}

// Publishes a border region as the object property Region, so it can be written to and read from a
// form stream.
class TRegionHolder : public TComponent {
    V_CLASS(TRegionHolder, TComponent)
public:
    explicit TRegionHolder(TComponent* owner) : TComponent(owner) {}
    static void DefinePublished(TPublisher<TRegionHolder>& p)
    {
        p.Object("Region", [](TRegionHolder* h) { return &h->Region; });
    }
    TVWKBorderRegion Region;
};

} // namespace

TEST(VWKRegionMask, RegionDataByteForByteAndRoundTrip)
{
    // Two rectangles: a 10 x 5 block with a 4 x 2 step below its left end.
    Rgn r(CreateRectRgn(0, 0, 10, 5));
    Rgn step(CreateRectRgn(2, 5, 6, 7));
    CombineRgn(r.get(), r.get(), step.get(), RGN_OR);
    // The data is a header followed by the region's rectangles. The union keeps the 10 x 5 block
    // and the 4 x 2 step as two rectangles, with a bounding box of 10 x 7.
    const TVWKRegionData d = VWKRegionDataFrom(r.get());
    const std::string expected = std::string("\x20\0\0\0\x01\0\0\0\x02\0\0\0\x20\0\0\0", 16) +
                                 std::string("\0\0\0\0\0\0\0\0\x0A\0\0\0\x07\0\0\0", 16) +
                                 std::string("\0\0\0\0\0\0\0\0\x0A\0\0\0\x05\0\0\0", 16) +
                                 std::string("\x02\0\0\0\x05\0\0\0\x06\0\0\0\x07\0\0\0", 16);
    EXPECT_EQ(Str(d), expected);
    // Reading the data back gives a region equal to the one it came from.
    Rgn back(VWKRegionFromData(d));
    ASSERT_TRUE(back);
    EXPECT_TRUE(EqualRgn(back.get(), r.get()));

    // Data that does not agree with its size gives no region.
    struct Row {
        const char* Name;
        std::string Bytes;
    };
    // Sets the rectangle count to 3 while only two rectangles' bytes follow.
    std::string badCount = expected;
    badCount[8] = 3;
    // Changes the type field, so the data no longer says rectangles.
    std::string badType = expected;
    badType[4] = 2;
    // Each row must give null rather than a partial region. The last row holds one rectangle whose
    // left, 5, lies past its right, 1.
    const Row rows[] = {
        {"shorter than its header", expected.substr(0, 20)},
        {"more rectangles than bytes", badCount},
        {"not rectangles", badType},
        {"a rectangle inside out", std::string("\x20\0\0\0\x01\0\0\0\x01\0\0\0\x10\0\0\0", 16) +
                                       expected.substr(16, 16) +
                                       std::string("\x05\0\0\0\0\0\0\0\x01\0\0\0\x05\0\0\0", 16)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        TVWKRegionData bad(row.Bytes.begin(), row.Bytes.end());
        EXPECT_EQ(VWKRegionFromData(bad), nullptr);
    }
}

TEST(VWKRegionMask, RegionsMustFitTheRangeOfAnInt)
{
    // Region data whose rectangles lie further apart than an int holds
    // gave a region that no longer matched its data. One rectangle or
    // several: the whole region's width and height must fit.
    auto data = [](std::initializer_list<TRect> rects) {
        // Builds region data with a 32-byte header: header size, type 1, the rectangle count, 16
        // bytes per rectangle and a zero box. Each rectangle's four edges follow, little-endian.
        TVWKRegionData d;
        auto put = [&](std::int32_t v) {
            for (int i = 0; i < 4; ++i)
                d.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        };
        for (std::int32_t v : {32, 1, std::int32_t(rects.size()), std::int32_t(16 * rects.size()), 0, 0, 0, 0})
            put(v);
        for (const TRect& r : rects)
            for (std::int32_t v : {r.Left, r.Top, r.Right, r.Bottom})
                put(v);
        return d;
    };
    // Widths are right minus left. From lo to -1 is 2147483647 and fits, but lo to 0 is one more
    // and does not. Likewise a height from 1 to hi fits and one from -1 to hi does not.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    struct Row {
        const char* Name;
        TVWKRegionData Data;
        bool Read;
    };
    // Test data of 48 bytes: a header and one rectangle.
    std::ifstream file(std::string(VELTRIX_TEST_DATA) + "/vwk/region-span-beyond-int.rgn", std::ios::binary);
    const TVWKRegionData hostile{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(hostile.size(), 48u);
    // Read says whether a region must come out. With two rectangles, the span from the leftmost
    // left to the rightmost right must fit as well.
    const Row rows[] = {
        {"the file: a rectangle 2,181,038,080 wide", hostile, false},
        {"as wide as an int holds", data({{lo, 0, -1, 2}}), true},
        {"one pixel wider", data({{lo, 0, 0, 2}}), false},
        {"as tall as an int holds", data({{0, 1, 3, hi}}), true},
        {"one pixel taller", data({{0, -1, 3, hi}}), false},
        {"two rectangles far apart", data({{lo, 0, lo + 4, 1}, {hi - 4, 0, hi, 1}}), false},
        {"two rectangles just close enough", data({{lo, 0, lo + 4, 1}, {-5, 0, -1, 1}}), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Rgn r(VWKRegionFromData(row.Data));
        // Rows that must fail stop here; the rest go on to the checks below.
        ASSERT_EQ(r != nullptr, row.Read);
        if (!r)
            continue;
        // What was read is what the data holds, and it measures right.
        const TVWKRegionData back = VWKRegionDataFrom(r.get());
        // The rectangles from byte 32 on must equal the input. The box's width and height must
        // equal the 64-bit difference of its edges, so no overflow crept in.
        EXPECT_TRUE(std::equal(back.begin() + 32, back.end(), row.Data.begin() + 32, row.Data.end()));
        TRect box;
        GetRgnBox(r.get(), box);
        EXPECT_EQ(std::int64_t(box.Width()), std::int64_t(box.Right) - box.Left);
        EXPECT_EQ(std::int64_t(box.Height()), std::int64_t(box.Bottom) - box.Top);
    }
}

TEST(VWKRegionMask, StoredInAFormAndCopied)
{
    // Registers the holder so the reader can create it by class name.
    RegisterClass<TRegionHolder>();
    TRegionHolder h(nullptr);
    Rgn r(CreateEllipticRgn(0, 0, 12, 8));
    // Fills the mask's data from an ellipse. With the shape rsBitmap, that mask data is what gets
    // stored.
    h.Region.Mask()->GetRegionData(r.get());
    h.Region.SetRegionShape(rsBitmap);
    TMemoryStream s;
    {
        TWriter w(&s);
        w.WriteRootComponent(&h);
    }
    // The stream holds the mask data under its dotted property path, but neither a border bitmap
    // nor a point list.
    EXPECT_NE(s.DataString().find("Region.Mask.RegionData"), AnsiString::npos);
    EXPECT_EQ(s.DataString().find("BorderBmp"), AnsiString::npos);
    EXPECT_EQ(s.DataString().find("PointList"), AnsiString::npos);
    s.SetPosition(0);
    TRegionHolder back(nullptr);
    TReader rd(&s);
    rd.ReadRootComponent(&back);
    ASSERT_NE(back.Region.Mask()->RegionData(), nullptr);
    EXPECT_EQ(*back.Region.Mask()->RegionData(), *h.Region.Mask()->RegionData());
    // The created region equals the ellipse although the rectangle is 50 x 50, so the data's own
    // coordinates are used.
    back.Region.CreateRegion(Rect(0, 0, 50, 50));
    ASSERT_NE(back.Region.CreatedRegion(), nullptr);
    EXPECT_TRUE(EqualRgn(back.Region.CreatedRegion(), r.get()));

    // A mask without data leaves the target without data.
    TVWKRegionMask empty;
    // Assigning a mask without data clears the target's data, and CreateRegion then gives no
    // region.
    back.Region.Mask()->Assign(&empty);
    EXPECT_EQ(back.Region.Mask()->RegionData(), nullptr);
    back.Region.CreateRegion(Rect(0, 0, 50, 50));
    EXPECT_EQ(back.Region.CreatedRegion(), nullptr);
}

TEST(VWKRegion, ShapesShadowAndUserPolygon)
{
    TVWKRegion region;
    region.SetRegionShape(rsRect);
    // A solid shadow of depth 6 takes 6 pixels off the right and bottom of the body, so 200 x 100
    // gives 194 x 94.
    region.Shadow()->SetStyle(hssSolid);
    region.Shadow()->SetDepth(6);
    region.CreateRegion(Rect(0, 0, 200, 100));
    TRect box;
    GetRgnBox(region.CreatedRegion(), box);
    EXPECT_EQ(box, Rect(0, 0, 194, 94));
    // SetRegion adds the shadow, which is the body moved 6 right and 6 down, to form the applied
    // region.
    region.SetRegion();
    Rgn expected(CreateRectRgn(0, 0, 194, 94));
    Rgn moved(CreateRectRgn(6, 6, 200, 100));
    CombineRgn(expected.get(), expected.get(), moved.get(), RGN_OR);
    EXPECT_TRUE(EqualRgn(region.AppliedRegion(), expected.get()));
    // FreeRegion drops the applied region.
    region.FreeRegion();
    EXPECT_EQ(region.AppliedRegion(), nullptr);

    // Every shape gives a region within the sides and the bottom of its
    // rectangle (half ellipses and shields reach above it, where the window
    // shows nothing).
    region.Shadow()->SetStyle(hssNone);
    // Walks every shape up to rsPointList. It skips those that need data from elsewhere: a mask, a
    // user region or points.
    for (int s = 0; s <= int(rsPointList); ++s) {
        const auto shape = TVWKRegionShape(s);
        if (shape == rsBitmap || shape == rsUserRegion || shape == rsPointList)
            continue;
        SCOPED_TRACE(s);
        region.SetRegionShape(shape);
        region.CreateRegion(Rect(10, 20, 130, 100));
        ASSERT_NE(region.CreatedRegion(), nullptr);
        GetRgnBox(region.CreatedRegion(), box);
        EXPECT_GE(box.Left, 10);
        EXPECT_LE(box.Right, 130);
        EXPECT_LE(box.Bottom, 100);
        // RectInRegion only asks that some part of the rectangle lies in the region.
        EXPECT_TRUE(RectInRegion(region.CreatedRegion(), Rect(10, 20, 130, 100)));
    }
    // The nose leaves the body toward the corner of the full rectangle.
    region.SetRegionShape(rsNoseRect);
    region.SetNosePos(epRightBottom);
    region.CreateRegion(Rect(0, 0, 100, 60));
    // With the nose at the right bottom, (91,40) lies inside, while (91,10) above the nose and
    // (95,58) beside it lie outside.
    EXPECT_TRUE(PtInRegion(region.CreatedRegion(), 91, 40));
    EXPECT_FALSE(PtInRegion(region.CreatedRegion(), 91, 10));
    EXPECT_FALSE(PtInRegion(region.CreatedRegion(), 95, 58));

    const TPoint corners[] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    // The count passed is the last index, so 3 stores all four corners.
    region.SetUserPolygonRgn(corners, 3);
    EXPECT_EQ(region.Points()->Count(), 4);
    region.SetRegionShape(rsUserRegion);
    region.CreateRegion(Rect(0, 0, 100, 100));
    GetRgnBox(region.CreatedRegion(), box);
    // rsUserRegion uses the polygon's own coordinates, so the box is 40 x 30 whatever rectangle is
    // given.
    EXPECT_EQ(box, Rect(0, 0, 40, 30));
}

TEST(VWKRegion, AppliedToTheOwnersWindow)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 300, 200);
    auto* owner = testctl::Make<testctl::TBox>(&root, &root, "owner", 10, 10, 200, 100);
    // The owner needs a window handle before a region can be set on it.
    root.HandleNeeded();
    TVWKRegion region;
    region.Owner = owner;
    region.SetRegionShape(rsElliptic);
    region.Shadow()->SetStyle(hssNone);
    region.CreateRegion(owner->ClientRect());
    region.SetRegion();
    const TRegion* applied = WindowRegion(owner->Handle());
    ASSERT_NE(applied, nullptr);
    // The window gets an equal region but as its own object, so freeing ours does not free the
    // window's.
    EXPECT_TRUE(EqualRgn(const_cast<TRegion*>(applied), region.AppliedRegion())) << "the window holds its own copy";
    EXPECT_NE(applied, region.AppliedRegion());
    // FreeRegion also removes the region from the owner's window.
    region.FreeRegion();
    EXPECT_EQ(WindowRegion(owner->Handle()), nullptr);
}

TEST(VWKRegion, WhatNotifies)
{
    TVWKRegion region;
    int changes = 0;
    region.OnChange = [&](TObject*) { ++changes; };
    region.SetRegionShape(rsRect);
    changes = 0;
    // With the shape rsRect, integer 0 is stored but not reported.
    region.SetInteger(0, 30);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(region.GetInteger(0), 30);
    region.SetRegionShape(rsRoundRect);
    changes = 0;
    // With rsRoundRect, integer 1 counts, and the border and the shadow report through the region,
    // giving three notifications.
    region.SetInteger(1, 12);
    region.Border()->SetStyle(rbRaised);
    region.Shadow()->SetDepth(3);
    EXPECT_EQ(changes, 3);

    // A point list made while the shape is rsPointList becomes the region.
    region.SetRegionShape(rsPointList);
    // Points added while the shape is rsPointList form a triangle. (2,2) lies inside it and
    // (18,18) lies beyond its diagonal.
    region.Points()->AddPoint(0, 0);
    region.Points()->AddPoint(20, 0);
    region.Points()->AddPoint(0, 20);
    region.CreateRegion(Rect(0, 0, 50, 50));
    EXPECT_TRUE(PtInRegion(region.CreatedRegion(), 2, 2));
    EXPECT_FALSE(PtInRegion(region.CreatedRegion(), 18, 18));
}

TEST(VWKRegion, PaintsItsBorderInsideTheShape)
{
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(60, 40);
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect(Rect(0, 0, 60, 40));
    TVWKRegion region;
    region.SetRegionShape(rsRect);
    // A raised border paints colour 0 along the left edge and colour 1 along the right, and the
    // middle stays white.
    region.Border()->SetStyle(rbRaised);
    region.Border()->SetColor(0, clYellow);
    region.Border()->SetColor(1, clNavy);
    region.CreateRegion(Rect(0, 0, 60, 40));
    region.PaintRegionShape(b.Canvas(), Rect(0, 0, 60, 40));
    EXPECT_EQ(b.Canvas()->Pixel(0, 20), clYellow);
    EXPECT_EQ(b.Canvas()->Pixel(59, 20), clNavy);
    EXPECT_EQ(b.Canvas()->Pixel(30, 20), clWhite);
}

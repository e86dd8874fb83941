// The energy page's regulation curves read as a scale: each flow-water mark
// (30, 60, 90, in grey) is centred on its grid line (silver), every curve
// shows the three marks as the scale does, and no curve (red) runs over a
// mark. The sheet of every curve is written for a person
// to look at.
#include "resources/bitmaps/ProgramPictures.h"

#include "testkit/gui/Bitmaps.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {
// A mark's box as a failure shows it.
inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}
} // namespace platform

using namespace platform;

namespace {

constexpr unsigned kGreyRgb = 0x808080, kSilverRgb = 0xC0C0C0, kRedRgb = 0xFF0000;

QImage CurvePicture(const std::string& name)
{
    TBitmap b;
    EXPECT_TRUE(resources::LoadProgramPicture(&b, name)) << name;
    return b.ToImage();
}

// The grey marks left of the plot's right part, top to bottom, each as the
// box of its rows (a mark ends at a row without grey).
std::vector<TRect> FlowMarks(const QImage& img)
{
    constexpr int kMarkColumns = 30, kAboveOutdoorMarks = 88;
    std::vector<TRect> marks;
    bool inMark = false;
    for (int y = 0; y < kAboveOutdoorMarks; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < kMarkColumns; ++x)
            if (testkit::PixelRgb(img, x, y) == kGreyRgb) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first < 0) {
            inMark = false;
            continue;
        }
        if (!inMark)
            marks.push_back(Rect(first, y, last + 1, y + 1));
        TRect& m = marks.back();
        m.Left = std::min(m.Left, first);
        m.Right = std::max(m.Right, last + 1);
        m.Bottom = y + 1;
        inMark = true;
    }
    return marks;
}

// Rows that a silver line crosses for most of the plot's width.
std::vector<int> GridRows(const QImage& img)
{
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (testkit::CountRgb(img, kSilverRgb, Rect(0, y, img.width(), y + 1)) > img.width() / 2)
            rows.push_back(y);
    return rows;
}

} // namespace

TEST(EnergyCurvePictures, FlowMarksStandOnTheirGridLinesAndClearOfEveryCurve)
{
    const QImage axes = CurvePicture("IMG_ENERGIE_COURBE_AXES");
    const std::vector<TRect> marks = FlowMarks(axes);
    const std::vector<int> grid = GridRows(axes);
    ASSERT_EQ(marks.size(), 3u) << "30, 60, 90";
    ASSERT_EQ(grid.size(), 3u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int middle = (marks[i].Top + marks[i].Bottom - 1) / 2;
        EXPECT_NEAR(middle, grid[i], 1) << "mark " << i << " from the top";
    }

    TBitmap sheet;
    testkit::MakeWhite(sheet, 4 * 164, 2 * 114);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const std::string name = "IMG_ENERGIE_COURBE_" + std::to_string(n);
        const QImage curve = CurvePicture(name);
        EXPECT_EQ(FlowMarks(curve), marks) << "the three marks of the scale, whole and in their places";
        for (const TRect& m : marks)
            EXPECT_EQ(testkit::CountRgb(curve, kRedRgb, m), 0) << "a curve over the mark at row " << m.Top;
        TBitmap picture;
        resources::LoadProgramPicture(&picture, name);
        sheet.Canvas()->Draw(n % 4 * 164, n / 4 * 114, &picture);
    }
    TBitmap picture;
    resources::LoadProgramPicture(&picture, "IMG_ENERGIE_COURBE_AXES");
    sheet.Canvas()->Draw(0, 0, &picture);
    EXPECT_FALSE(testkit::SavePng(sheet.ToImage(), "energy-curves.png").empty());
}

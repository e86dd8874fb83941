// The image list's colours: the clear parts of a picture drawn in the
// background colour (or left showing what lies below), a new colour told
// to the change links once and an equal one not at all, and a link that
// outlives its list.
#include "platform/controls/ImageList.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A white 20 x 10 bitmap to draw on.
void White(TBitmap& b)
{
    b.SetSize(20, 10);
    b.Canvas()->Brush()->SetColor(clWhite);
    b.Canvas()->FillRect(Rect(0, 0, 20, 10));
}

} // namespace

TEST(ImageList, ClearPartsShowTheBackgroundColourOrWhatLiesBelow)
{
    TImageList list(nullptr);
    list.SetWidth(10);
    list.SetHeight(10);
    // A fuchsia picture (the clear colour) with a red square in it.
    TBitmap pic;
    pic.SetSize(10, 10);
    pic.Canvas()->Brush()->SetColor(clFuchsia);
    pic.Canvas()->FillRect(Rect(0, 0, 10, 10));
    pic.Canvas()->Brush()->SetColor(clRed);
    pic.Canvas()->FillRect(Rect(3, 3, 7, 7));
    ASSERT_EQ(list.AddMasked(&pic, clFuchsia), 0);
    for (auto [bk, corner] : {std::pair{clNone, clWhite}, {clTeal, clTeal}}) {
        list.SetBkColor(bk);
        TBitmap b;
        White(b);
        list.Draw(b.Canvas(), 10, 0, 0);
        EXPECT_EQ(ColorToRGB(b.Canvas()->Pixel(11, 1)), ColorToRGB(corner));
        EXPECT_EQ(ColorToRGB(b.Canvas()->Pixel(15, 5)), ColorToRGB(clRed));
        EXPECT_EQ(ColorToRGB(b.Canvas()->Pixel(9, 1)), ColorToRGB(clWhite)) << "nothing beside the picture";
    }
}

TEST(ImageList, NewColoursToldToTheLinksOnce)
{
    int told = 0;
    TChangeLink link;
    link.OnChange = [&](TObject*) { ++told; };
    {
        TImageList list(nullptr);
        list.RegisterChanges(&link);
        list.SetBkColor(clRed);
        list.SetBkColor(clRed);
        list.SetBlendColor(clBlue);
        list.SetBlendColor(clBlue);
        EXPECT_EQ(told, 2);
        EXPECT_EQ(link.Sender(), &list);
    }
    EXPECT_EQ(link.Sender(), nullptr) << "the list's end leaves the link free";
}

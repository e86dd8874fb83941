// Renders the picture-faced buttons into PNG files under the build tree
// (renders/), for a person to look at: every shape of the shape button
// with its shadow and in 3-D, up and pressed, and the forms' red circle.
// The test checks only that each sheet was written and that pressed and
// up faces differ.
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKShapeButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

namespace {

// Calls StateChange with its second argument set to true, so the test can put a button in a state
// without using the mouse.
class TShownShapeButton : public TVWKShapeButton {
    V_CLASS(TShownShapeButton, TVWKShapeButton)
public:
    using TVWKShapeButton::TVWKShapeButton;
    void Show(TVWKButtonState s) { StateChange(s, true); }
};

// The loop casts the row index to TVWKShapeType and labels the row with this table, so the names
// must stay in the order of that type's values for the labels to be right.
const char* const kShapeNames[] = {"stEllipse",     "stRectangle",  "stRoundRect",  "stDirectUp",
                                   "stDirectRight", "stDirectDown", "stDirectLeft", "stDiamond",
                                   "stComb",        "stOctagon",    "stStar"};

} // namespace

TEST(PictureButtonsGallery, EveryShapeWithShadowAnd3DUpAndPressed)
{
    TButtonWindow win(nullptr);
    const int cell = 84;
    // The window is 110 + 4 * 84 = 446 pixels wide and 20 + 11 * 60 = 680 pixels high, which gives
    // one 60-pixel row for each of the 11 shapes.
    win.SetBounds(0, 0, 110 + 4 * cell, 20 + 11 * 60);
    const char* columns[] = {"shadow up", "shadow down", "3-D up", "3-D down"};
    for (int c = 0; c < 4; ++c)
        Note(&win, 110 + c * cell, 4, cell, columns[c]);
    std::vector<TShownShapeButton*> downs;
    for (int s = 0; s < 11; ++s) {
        Note(&win, 6, 40 + s * 60, 100, kShapeNames[s]);
        for (int c = 0; c < 4; ++c) {
            auto* b = new TShownShapeButton(&win);
            b->SetParent(&win);
            b->SetBounds(110 + c * cell, 22 + s * 60, 64, 52);
            b->Shape()->SetShape(TVWKShapeType(s));
            // Columns 0 and 1 use the shadow style and columns 2 and 3 use 3-D; the odd columns
            // are the pressed ones.
            b->SetStyle(c < 2 ? sbsShadow : sbs3D);
            b->Shape()->Shadow()->SetDepth(5);
            b->Colors()->SetColor(4, TColor(0x66CCFF));
            b->Colors()->SetColor(1, TColor(0x3399FF));
            b->SetCaption("Ok");
            if (c % 2 == 1) {
                b->Show(bsDown);
                // The pressed buttons are collected here, but nothing below reads this list.
                downs.push_back(b);
            }
        }
    }
    testkit::OffscreenWindow shown(&win);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "shape-buttons.png").empty());
    // Compares the ellipse's up and pressed shadow cells, each the 64 by 52 area of its button.
    EXPECT_NE(image.copy(110, 22, 64, 52), image.copy(110 + cell, 22, 64, 52)) << "pressed differs from up";
}

TEST(PictureButtonsGallery, FormsCircleEnabledAndDisabled)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 150, 50);
    // Three circles 45 pixels apart: the first is disabled, the second is left as it is, and the
    // third is shown pressed.
    for (int i = 0; i < 3; ++i) {
        auto* b = new TShownShapeButton(&win);
        b->SetParent(&win);
        b->SetBounds(10 + 45 * i, 12, 25, 25);
        b->Shape()->SetShape(stEllipse);
        b->Shape()->SetSquare(true);
        b->Shape()->Brush()->SetColor(clRed);
        for (int k = 0; k < 5; ++k)
            b->Colors()->SetColor(k, clRed);
        b->Font()->SetName("MS Serif");
        b->Font()->SetColor(clWhite);
        b->Font()->SetStyle({fsBold});
        b->SetCaption("X");
        if (i == 0)
            b->SetEnabled(false);
        if (i == 2)
            b->Show(bsDown);
    }
    testkit::OffscreenWindow shown(&win);
    EXPECT_FALSE(testkit::SavePng(shown.Render(), "shape-button-circles.png").empty());
}

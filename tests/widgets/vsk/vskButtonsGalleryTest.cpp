// Renders the buttons of the separate set into PNG files under the build
// tree (renders/), for a person to look at: the picture button in its four
// styles up, down and hovered (and with each dither), the colour button up
// and down in three colours and layouts, and check boxes of several looks.
// The test checks only that each sheet was written and that up and down
// faces differ.
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vsk/ColorButton.h"
#include "widgets/vsk/PictureButton.h"
#include "widgets/vsk/vskCheckBox.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

namespace {

// A house on a white ground: a roof, a wall and a door.
std::unique_ptr<TBitmap> House()
{
    auto b = std::make_unique<TBitmap>();
    b->SetSize(40, 40);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, 40, 40));
    c->Pen()->SetColor(clMaroon);
    c->Brush()->SetColor(clRed);
    c->Polygon({{4, 18}, {20, 4}, {36, 18}});
    c->Pen()->SetColor(clNavy);
    c->Brush()->SetColor(TColor(0x00C0C0)); // olive yellow
    c->Rectangle(8, 18, 32, 36);
    c->Brush()->SetColor(clNavy);
    c->FillRect(Rect(17, 25, 23, 36));
    return b;
}

// The picture button with a chosen face on show.
class TShownPictureButton : public TvskPictureButton {
    V_CLASS(TShownPictureButton, TvskPictureButton)
public:
    using TvskPictureButton::TvskPictureButton;
    int Face = 0; // 0 up, 1 down, 2 hover

protected:
    void Paint() override
    {
        TBitmap* faces[] = {UpFace(), DownFace(), HoverFace()};
        Canvas()->Draw(0, 0, faces[Face]);
    }
};

} // namespace

TEST(vskButtonsGallery, PictureButtonStylesAndDithers)
{
    TButtonWindow win(nullptr);
    const int cell = 70;
    win.SetBounds(0, 0, 110 + 3 * cell, 30 + 7 * 56);
    const char* columns[] = {"up", "down", "hover"};
    for (int c = 0; c < 3; ++c)
        Note(&win, 110 + c * cell, 6, cell, columns[c]);
    const char* styles[] = {"vskFlat", "vskHighlight", "vskNormal", "vskRaised"};
    const auto house = House();
    TShownPictureButton* first[2] = {};
    for (int row = 0; row < 7; ++row) {
        const bool dithered = row >= 4;
        const char* dithers[] = {"vskFill dither", "vskDither dither", "vskDitherBlend"};
        Note(&win, 6, 40 + row * 56, 100, dithered ? dithers[row - 4] : styles[row]);
        for (int c = 0; c < 3; ++c) {
            if (c == 2 && row != 0)
                continue; // only the flat style has a hover face
            auto* b = new TShownPictureButton(&win);
            b->SetParent(&win);
            b->SetLeft(110 + c * cell);
            b->SetTop(26 + row * 56);
            b->SetStyle(dithered ? TvskButtonStyle::vskHighlight : TvskButtonStyle(row));
            if (dithered) {
                TvskDither d;
                d.SetColor(clBlue);
                d.SetStyle(TvskDitherStyle(row - 4));
                b->SetDither(&d);
            }
            b->SetGlyph(house.get());
            b->Face = c;
            if (row == 1 && c < 2)
                first[c] = b;
        }
    }
    testkit::OffscreenWindow shown(&win);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "vsk-picture-buttons.png").empty());
    const TPoint up = shown.RootPoint(first[0], 0, 0);
    const TPoint down = shown.RootPoint(first[1], 0, 0);
    EXPECT_NE(image.copy(up.X, up.Y, 42, 42), image.copy(down.X, down.Y, 42, 42));
}

TEST(vskButtonsGallery, ColorButtonsUpAndDownAndCheckBoxes)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 400, 230);
    win.SetColor(clBtnFace);
    Note(&win, 10, 6, 120, "up");
    Note(&win, 130, 6, 120, "down");
    const TColor colours[] = {clRed, TColor(0xC08000), clGreen};
    const TvskButtonLayout layouts[] = {vskGlyphLeft, vskGlyphRight, vskGlyphTop};
    std::vector<TvskColorButton*> buttons;
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 2; ++c) {
            auto* b = new TvskColorButton(&win);
            b->SetParent(&win);
            b->SetBounds(10 + c * 120, 24 + row * 64, 110, row == 2 ? 56 : 44);
            b->SetColor(colours[row]);
            b->SetLayout(layouts[row]);
            b->Font()->SetColor(clWhite);
            b->Caption()->Add("Marche");
            if (row > 0)
                b->Caption()->Add("forc\xE9"
                                  "e");
            if (row == 2) {
                auto g = std::make_unique<TBitmap>();
                g->SetSize(12, 12);
                g->Canvas()->Brush()->SetColor(clFuchsia);
                g->Canvas()->FillRect(Rect(0, 0, 12, 12));
                g->Canvas()->Brush()->SetColor(clYellow);
                g->Canvas()->Ellipse(1, 1, 11, 11);
                b->SetGlyph(g.get());
            }
            if (c == 1) {
                b->SetGroupIndex(1 + row);
                b->SetDown(true);
            }
            buttons.push_back(b);
        }
    // CP1252, as the program holds its text.
    const char* captions[] = {"Arm\xE9", "D\xE9sarm\xE9 (look 4)", "Gris\xE9", "\xC0 gauche"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new TvskCheckBox(&win);
        box->SetParent(&win);
        box->SetBounds(250, 30 + i * 26, 120, 20);
        box->SetCaption(captions[i]);
        box->SetStyle(i == 1 ? 4 : 1);
        box->SetChecked(i % 2 == 0);
        if (i == 2)
            box->SetEnabled(false);
        if (i == 3) {
            box->SetAlignment(TvskCBAlignment::taLeftJustify);
            box->SetAutoSize(false);
            box->SetBounds(250, 30 + i * 26, 120, 20);
        }
    }
    testkit::OffscreenWindow shown(&win);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "vsk-color-buttons.png").empty());
    EXPECT_NE(image.copy(10, 24, 110, 44), image.copy(130, 24, 110, 44));
}

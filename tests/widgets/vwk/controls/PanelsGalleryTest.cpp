// Renders the bevel panel in each bevel mode (with and without its grip),
// fill panels with their captions in several places and fills, and a
// button panel's grid, into a PNG under the build tree (renders/) for a
// person to look at. The test checks only that the sheet was written and
// that the panels' borders differ where their modes do.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKButtonPanel.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Puts a 110 by 14 label with the given text at (x, y) on parent; every panel below is placed 16
// pixels lower, so its note sits just above it.
void PanelsGalleryNote(TWinControl* parent, int x, int y, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, 110, 14);
    l->SetCaption(text);
}

// Creates a T on parent and gives it the given bounds; T needs a constructor that takes the parent
// control.
template <class T>
T* Place(TWinControl* parent, int x, int y, int w, int h)
{
    auto* c = new T(parent);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
}

// Adds nothing but its V_CLASS registration and the inherited constructors, so the test places
// this rather than TVWKCustomBevelPanel itself.
class TBevelShown : public TVWKCustomBevelPanel {
    V_CLASS(TBevelShown, TVWKCustomBevelPanel)
public:
    using TVWKCustomBevelPanel::TVWKCustomBevelPanel;
};

// Like TBevelShown, this stands in for TVWKCustomPanelFill with no behaviour of its own.
class TFillShown : public TVWKCustomPanelFill {
    V_CLASS(TFillShown, TVWKCustomPanelFill)
public:
    using TVWKCustomPanelFill::TVWKCustomPanelFill;
};

} // namespace

TEST(PanelsGallery, BevelModesFillCaptionsAndButtonGrid)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 620, 330);
    const int colW = 120, left = 10;

    // Row 1: the bevel modes.
    struct Mode {
        const char* Name;
        std::function<void(TVWKBevel*)> Set;
        // Defaults to true; only "bmWindows line" sets it to false, so the same bmWindows mode is
        // shown once with Ctl3D and once without.
        bool Ctl3D = true;
    };
    const Mode modes[] = {
        {"bmCustom raised 2",
         [](TVWKBevel* b) {
             b->SetBevelStyleOuter(TVWKBevelStyle::bvRaised);
             b->SetBevelWidthOuter(2);
         }},
        {"bmCustom lowered/raised",
         [](TVWKBevel* b) {
             b->SetBevelStyleOuter(TVWKBevelStyle::bvLowered);
             b->SetBorderWidth(2);
             b->SetBevelStyleInner(TVWKBevelStyle::bvRaised);
         }},
        {"bmStandard", [](TVWKBevel* b) { b->SetMode(bmStandard); }},
        {"bmEdge", [](TVWKBevel* b) { b->SetMode(bmEdge); }},
        {"bmWindows 3-D", [](TVWKBevel* b) { b->SetMode(bmWindows); }},
        {"bmWindows line", [](TVWKBevel* b) { b->SetMode(bmWindows); }, false},
        {"shadow", [](TVWKBevel* b) { b->SetBevelStyleOuter(TVWKBevelStyle::bvShadow); }},
        {"flat (resting)",
         [](TVWKBevel* b) {
             b->SetBevelStyleOuter(TVWKBevelStyle::bvLowered);
             b->SetBevelWidthOuter(1);
         }},
    };
    std::vector<TBevelShown*> bevels;
    for (size_t i = 0; i < std::size(modes); ++i) {
        // Four panels per row, 150 pixels apart, and rows 70 pixels apart; for example, i = 5
        // gives x = 10 + 1 * 150 = 160 and y = 8 + 70 = 78.
        const int x = left + static_cast<int>(i % 4) * (colW + 30);
        const int y = 8 + static_cast<int>(i / 4) * 70;
        PanelsGalleryNote(&win, x, y, modes[i].Name);
        auto* p = Place<TBevelShown>(&win, x, y + 16, colW, 44);
        p->SetCtl3D(modes[i].Ctl3D);
        modes[i].Set(p->Bevel());
        // Odd entries show the grip, so the two custom bevels at the start show one panel without
        // a grip and one with it.
        p->SetShowGrip(i % 2 == 1);
        // Entry 7 is "flat (resting)", the only panel set flat.
        if (i == 7)
            p->SetFlat(true);
        // Kept in the order of modes, so the pixel checks at the end can find the first two panels
        // by index.
        bevels.push_back(p);
    }

    // Row 2: fill panels with their captions.
    const int fillTop = 160;
    PanelsGalleryNote(&win, left, fillTop, "gradient, centre, grip");
    auto* f1 = Place<TFillShown>(&win, left, fillTop + 16, 180, 60);
    f1->SetCaption("Zone 1 - Salon");
    // A gradient with a raised 2-pixel bevel, a grip and white bold text.
    f1->FillObject()->SetFillStyle(sfGradient);
    f1->Bevel()->SetBevelStyleOuter(TVWKBevelStyle::bvRaised);
    f1->Bevel()->SetBevelWidthOuter(2);
    f1->SetShowGrip(true);
    f1->Font()->SetStyle(TFontStyles{fsBold});
    f1->Font()->SetColor(clWhite);

    PanelsGalleryNote(&win, left + 200, fillTop, "brush, bottom right");
    auto* f2 = Place<TFillShown>(&win, left + 200, fillTop + 16, 170, 60);
    f2->SetCaption("D\xE9tecteur 12");
    f2->FillObject()->SetFillStyle(sfBrush);
    f2->FillObject()->Brush()->SetColor(clInfoBk);
    // Sends the caption to the bottom right corner, with the bmWindows border instead of a custom
    // bevel.
    f2->SetAlignment(agBottomRight);
    f2->Bevel()->SetMode(bmWindows);

    PanelsGalleryNote(&win, left + 390, fillTop, "raised caption, top left");
    auto* f3 = Place<TFillShown>(&win, left + 390, fillTop + 16, 200, 60);
    f3->SetCaption("Sortie 3");
    f3->SetAlignment(agTopLeft);
    f3->Bevel()->SetBevelStyleOuter(TVWKBevelStyle::bvLowered);
    f3->CaptionFx()->SetStyle(tdRaised);

    // Row 3: a button panel's grid.
    const int gridTop = 250;
    PanelsGalleryNote(&win, left, gridTop, "button panel, 5 buttons");
    auto* grid = Place<TVWKButtonPanel>(&win, left, gridTop + 16, 200, 60);
    grid->SetBtnSize(1, 40);
    grid->SetBtnSize(0, 22);
    const char* captions[] = {"Un", "Deux", "Trois", "Quatre", "Cinq"};
    for (const char* c : captions)
        grid->Buttons()->GetItem(grid->AddButton())->SetCaption(c);
    grid->SetBounds(left, gridTop + 16, 125, 60);

    testkit::OffscreenWindow shown(&win);
    const QImage img = shown.Render();
    // SavePng returns the path it wrote, and the next check looks for that file on disk.
    const std::string path = testkit::SavePng(img, "panels.png");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    // The raised and the lowered custom bevel start with different colours.
    EXPECT_EQ(testkit::PixelRgb(img, bevels[0]->Left(), bevels[0]->Top()), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(img, bevels[1]->Left(), bevels[1]->Top()), 0x808080u);
    EXPECT_EQ(grid->Width(), 120);
    EXPECT_EQ(grid->Height(), 45);
}

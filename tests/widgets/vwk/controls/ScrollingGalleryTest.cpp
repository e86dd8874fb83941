// Renders the scrolling controls into PNG files under the build tree
// (renders/), for a person to look at: frames of the photo screen's
// scrolling text along its pass, bold markers, a ticker, and sideways
// passes. The test checks only that each sheet was written and that the
// frames differ.
#include "testkit/VirtualClock.h"
#include "testkit/gui/GalleryNote.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKSBar.h"
#include "widgets/vwk/controls/VWKScrollText.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using testkit::Note;
using widgetstest::TButtonWindow;

namespace {

// The photo screen's look: a framed bevel, pale green, teal bold italic.
TVWKScrollText* PhotoText(TWinControl* parent, int x, int y, int w, int h)
{
    auto* t = new TVWKScrollText(parent);
    t->SetParent(parent);
    t->SetBounds(x, y, w, h);
    t->Bevel()->SetMode(bmCustom);
    t->Bevel()->SetBevelStyleOuter(bvFrameRaised);
    t->Bevel()->SetBevelStyleInner(TVWKBevelStyle::bvLowered);
    t->Bevel()->SetBevelWidthOuter(2);
    t->Bevel()->SetBevelWidthInner(2);
    t->SetColor(TColor(0xBDEABB));
    t->Font()->SetName("Lucida Sans Unicode");
    t->Font()->SetHeight(-11);
    t->Font()->SetColor(clTeal);
    t->Font()->SetStyle({fsBold, fsItalic});
    t->SetInterval(60000); // frames stay where they start
    t->SetSteps(50);
    // Clears the lines, so the lines each caller adds are the only ones the text has.
    t->Lines()->Clear();
    return t;
}

} // namespace

TEST(ScrollingGallery, ScrollTextFrames)
{
    testkit::VirtualClock clock;
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 620, 340);
    // Six starting steps, 8 apart, out of the 50 steps that PhotoText sets, so the frames follow
    // one pass of the text.
    const int starts[] = {0, 8, 16, 24, 32, 40};
    std::vector<TVWKScrollText*> texts;
    for (int i = 0; i < 6; ++i) {
        // Three texts per row, 200 pixels apart, and rows 100 pixels apart; for example, i = 4
        // gives x = 210 and y = 122, and its note sits 16 pixels above.
        const int x = 10 + (i % 3) * 200;
        const int y = 22 + (i / 3) * 100;
        Note(&win, x, y - 16, 190, "step " + std::to_string(starts[i]) + " of 50");
        auto* t = PhotoText(&win, x, y, 190, 74);
        for (const char* l : {"12:04 Alarme zone 3", "12:05 Porte <b>garage</b> ouverte", "12:07 Secteur r\xE9tabli"})
            t->Lines()->Add(l);
        texts.push_back(t);
    }
    Note(&win, 10, 216, 300, "ticker, right to left, step 20");
    auto* ticker = PhotoText(&win, 10, 232, 290, 24);
    // A one-line ticker, 24 pixels high, that runs right to left, with a bold marker inside one of
    // its lines.
    ticker->SetScrollMode(smTicker);
    ticker->SetDirection(sdRightToLeft);
    for (const char* l : {"Alarme zone 3 -", "<b>Porte garage</b> -", "Secteur r\xE9tabli"})
        ticker->Lines()->Add(l);
    Note(&win, 320, 216, 290, "left aligned, left to right, step 30");
    auto* side = PhotoText(&win, 320, 232, 290, 60);
    side->SetDirection(sdLeftToRight);
    side->SetAlignment(taLeftJustify);
    // The bold marker opens in one line and closes two lines later, so the middle line has no
    // closing tag.
    for (const char* l : {"<b>Gras</b> puis normal", "ouvert <b>et gras", "encore gras</b> fin"})
        side->Lines()->Add(l);
    Note(&win, 10, 266, 300, "stopped: only the background");
    auto* stopped = PhotoText(&win, 10, 282, 290, 40);
    // Nothing ever calls ExecuteEnh on this text, unlike the others.
    stopped->Lines()->Add("jamais vu");

    testkit::OffscreenWindow shown(&win);
    // Each frame text is stepped to its own start, after the window is made and before the single
    // render.
    for (int i = 0; i < 6; ++i)
        texts[std::size_t(i)]->ExecuteEnh(starts[i]);
    ticker->ExecuteEnh(20);
    side->ExecuteEnh(30);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "scroll-text-frames.png").empty());
    // Compares the step 0 cell with the step 8 cell beside it, each the 190 by 74 area of its
    // text.
    EXPECT_NE(image.copy(10, 22, 190, 74), image.copy(210, 22, 190, 74));
}

TEST(ScrollingGallery, ScrollBars)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 360, 200);
    // Every bar gets 255 at index 0 and the pos argument at index 2; the first three bars pass 0,
    // 128 and 255, the values their note lists.
    auto bar = [&](int x, int y, int w, int h, int pos) {
        auto* b = new TVWKScrollBar(&win);
        b->SetParent(&win);
        b->SetBounds(x, y, w, h);
        b->SetInteger(0, 255);
        b->SetInteger(2, pos);
        return b;
    };
    Note(&win, 10, 6, 200, "the page's bar: 0, 128, 255");
    bar(10, 22, 97, 17, 0);
    bar(120, 22, 97, 17, 128);
    // This bar is 16 pixels high, one less than the two beside it.
    bar(230, 22, 97, 16, 255);
    Note(&win, 10, 50, 200, "focused at 64, disabled");
    auto* focused = bar(10, 66, 150, 17, 64);
    // Has the same size and position value as the focused bar, so the only difference between the
    // two is that this one is disabled.
    auto* off = bar(180, 66, 150, 17, 64);
    off->SetEnabled(false);
    Note(&win, 10, 94, 200, "user track, coloured thumb");
    auto* coloured = bar(10, 110, 150, 17, 200);
    coloured->SetBackStyle(TVWKBackStyle::bsUser);
    coloured->Back()->SetFillStyle(sfBrush);
    coloured->Back()->Brush()->SetColor(TColor(0xE0C0A0));
    coloured->SetThumbColor(TColor(0x80C0FF));
    Note(&win, 250, 94, 100, "vertical");
    bar(250, 110, 17, 80, 40)->SetKind(skVertical);
    auto* automatic = bar(290, 110, 17, 80, 10);
    automatic->SetKind(skVertical);
    automatic->SetThumbMode(TVWKThumbMode::tmAuto);
    // Runs after the lambda has set index 0 to 255, so this bar keeps 20 at that index.
    automatic->SetInteger(0, 20);
    testkit::OffscreenWindow shown(&win);
    shown.Render();
    // The focus is given only after a first render, and the image that is kept comes from the
    // second render, which is called with true.
    focused->SetFocus();
    const QImage image = shown.Render(true);
    EXPECT_FALSE(testkit::SavePng(image, "scroll-bars.png").empty());
    // Compares the bars at positions 0 and 128, which have the same size.
    EXPECT_NE(image.copy(10, 22, 97, 17), image.copy(120, 22, 97, 17));
}

TEST(ScrollingGallery, ThumbGrips)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 360, 170);
    auto bar = [&](int x, int y, int w, int h, TVWKScrollBarKind kind, TColor thumb) {
        auto* b = new TVWKScrollBar(&win);
        b->SetParent(&win);
        b->SetBounds(x, y, w, h);
        b->SetKind(kind);
        // Index 4 gets 40 here, the value the note calls 40-pixel thumbs; the thumb colour is set
        // before the grip bitmap is made.
        b->SetInteger(4, 40);
        b->SetThumbColor(thumb);
        // Passes true only for vertical bars.
        b->Thumb()->CreateGripBmp(kind == skVertical);
        return b;
    };
    Note(&win, 10, 6, 340, "grips on 40-pixel thumbs: face colour, silver, pale blue");
    const TColor colours[] = {clBtnFace, clSilver, TColor(0xFFE0C0)};
    // Each colour gets one horizontal bar, stacked 24 pixels apart from y = 26, and one vertical
    // bar, side by side 36 pixels apart from x = 240.
    for (int i = 0; i < 3; ++i) {
        bar(10, 26 + i * 24, 200, 17, skHorizontal, colours[i]);
        bar(240 + i * 36, 26, 17, 130, skVertical, colours[i]);
    }
    testkit::OffscreenWindow shown(&win);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "scroll-bar-grips.png").empty());
}

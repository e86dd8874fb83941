// Renders the library's labels (turned column headers as the rights editor
// shows them, effects, alignment, smoothing) and the technical line in
// every type and every sign, into PNG files under the build tree
// (renders/), for a person to look at.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vwk/controls/VWKLabel.h"
#include "widgets/vwk/controls/VWKSimpleLabel.h"
#include "widgets/vwk/controls/VWKTechnicalLine.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// The width defaults to 120. The line tests pass wider or narrower widths for long type names.
void Note(TWinControl* parent, int x, int y, const AnsiString& text, int width = 120)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, width, 14);
    l->SetCaption(text);
}

// Pixels that are neither the window's face colour nor white.
int Ink(const QImage& img, int x0, int y0, int x1, int y1)
{
    // The count covers the half-open rectangle from x0,y0 up to but not including x1,y1.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (unsigned p = testkit::PixelRgb(img, x, y); p != 0xC0C0C0 && p != 0xFFFFFF && p != 0xF0F0F0)
                ++n;
    return n;
}

} // namespace

TEST(LabelsGallery, TurnedHeadersAndEffects)
{
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 520, 230);
    const char* headers[] = {"Installateur", "Utilisateur 1", "Acc\xE8s distant", "Mise en service", "Alarmes"};
    // Headers sit side by side. Each one advances x by its own width plus 6, read after its font,
    // effects and caption are set.
    int x = 10;
    for (int i = 0; i < 5; ++i) {
        auto* l = new TVWKLabel(&win);
        l->SetParent(&win);
        l->SetLeft(x);
        l->SetTop(10);
        l->Font()->SetName("Arial");
        // Odd-numbered headers use height -15 and even-numbered ones use -13.
        l->Font()->SetHeight(i % 2 ? -15 : -13);
        l->Font()->SetColor(clBlack);
        l->FontFX()->SetAngle(90);
        l->FontFX()->SetStyle(tdRaisedShadow);
        // Only the last header (i == 4) turns to toTopRight. The rest use toBottomRight.
        l->FontFX()->SetOrientation(i == 4 ? toTopRight : toBottomRight);
        l->FontFX()->SetDisabledStyle(dsNone);
        l->Bevel()->SetMode(bmStandard);
        l->SetCaption(headers[i]);
        x += l->Width() + 6;
    }
    Note(&win, 10, 135, "angle 90, tdRaisedShadow");

    struct Look {
        const char* caption;
        int angle;
        TVWKThreeDStyle style;
        TVWKBevelMode bevel;
    };
    const Look looks[] = {
        {"Horizontal", 0, tdNone, bmCustom},
        {"En relief", 0, tdRaised, bmWindows},
        {"45 degr\xE9s", 45, tdNone, bmCustom},
        {"Ombre", 0, tdShadow, bmStandard},
    };
    // The looks are stacked from y = 10 at x = 250, each one 8 pixels below the bottom of the
    // previous one.
    int y = 10;
    for (const Look& k : looks) {
        auto* l = new TVWKLabel(&win);
        l->SetParent(&win);
        l->SetLeft(250);
        l->SetTop(y);
        l->Font()->SetName("Arial");
        l->Font()->SetHeight(-15);
        l->FontFX()->SetAngle(k.angle);
        l->FontFX()->SetStyle(k.style);
        l->Bevel()->SetMode(k.bevel);
        l->SetCaption(k.caption);
        y += l->Height() + 8;
    }
    auto* smooth = new TVWKSimpleLabel(&win);
    smooth->SetParent(&win);
    // Only the position is meant here. Its 10 by 10 size is set before the font and caption.
    smooth->SetBounds(10, 160, 10, 10);
    smooth->Font()->SetName("Arial");
    smooth->Font()->SetHeight(-20);
    smooth->SetFontSmoothing(true);
    smooth->SetCaption("Liss\xE9 (FontSmoothing)");
    auto* link = new TVWKSimpleLabel(&win);
    link->SetParent(&win);
    link->SetBounds(10, 195, 10, 10);
    link->SetCaption("support@example.com");
    link->SetJumpMode(jmInternet);
    auto* accel = new TVWKLabel(&win);
    accel->SetParent(&win);
    accel->SetBounds(250, 195, 10, 10);
    accel->SetCaption("&Nom du site");

    testkit::OffscreenWindow shown(&win);
    const QImage img = shown.Render();
    testkit::SavePng(img, "labels.png");
    // The rectangle 10..240 by 10..130 holds the turned headers. More than 200 ink pixels shows
    // they were drawn.
    EXPECT_GT(Ink(img, 10, 10, 240, 130), 200);
}

TEST(LinesGallery, EveryTypeAndSign)
{
    const char* typeNames[] = {"StraightLeftToRight",  "StraightTopToBottom", "TopLeftToBottomRight",
                               "BottomLeftToTopRight", "TopLeftEdge",         "BottomLeftEdge",
                               "TopRightEdge",         "BottomRightEdge",     "TopLeftCurve",
                               "BottomLeftCurve",      "TopRightCurve",       "BottomRightCurve"};
    const char* placeNames[] = {"spEnd", "spStart", "spBoth", "spNoWhere"};
    TButtonWindow types(nullptr);
    // There are 4 columns of 110 and 12 rows of 90, so the window is 460 by 1110.
    types.SetBounds(0, 0, 20 + 4 * 110, 30 + 12 * 90);
    types.SetColor(clWhite);
    for (int p = 0; p < 4; ++p)
        Note(&types, 20 + p * 110, 6, placeNames[p], 100);
    // 12 types times 4 sign places gives 48 lines, one per type and place.
    for (int t = 0; t < 12; ++t) {
        Note(&types, 2, 24 + t * 90, typeNames[t], 200);
        for (int p = 0; p < 4; ++p) {
            auto* l = new TVWKTechnicalLine(&types);
            l->SetParent(&types);
            l->SetBounds(20 + p * 110, 40 + t * 90, 90, 66);
            l->SetSignSize(12);
            l->SetLineType(TVWKTechnicalLineTypes(t));
            l->SetSignPlaces(TVWKSignPlaces(p));
            l->SetLineStartSign(leCircle);
            l->SetLineEndingsign(leClosedArrowRight);
            l->SetArrowed(true);
            // The type is switched to the next one and back, so the final SetLineType call changes
            // the type after the signs and the arrowed flag are set. For t = 11, the detour goes
            // through type 0.
            l->SetLineType(TVWKTechnicalLineTypes((t + 1) % 12));
            l->SetLineType(TVWKTechnicalLineTypes(t)); // arrows aimed for this type
            l->LineSettings()->SetColor(clNavy);
            // Types 2, 5, 8 and 11 also get a 3-pixel shadow and a yellow fill.
            if (t % 3 == 2) {
                l->SetShadowVisible(true);
                l->SetShadowDepth(3);
                l->SetFillColor(clYellow);
            }
        }
    }
    testkit::OffscreenWindow shownTypes(&types);
    const QImage typesImg = shownTypes.Render();
    testkit::SavePng(typesImg, "technical-lines-types.png");

    TButtonWindow signs(nullptr);
    // Five cells across and four rows give 620 by 260 for the 19 signs.
    signs.SetBounds(0, 0, 20 + 5 * 120, 20 + 4 * 60);
    signs.SetColor(clWhite);
    const char* signNames[] = {
        "leNothing",        "leOpenArrowUp",     "leOpenArrowDown",   "leOpenArrowRight",   "leOpenArrowLeft",
        "leClosedArrowUp",  "leClosedArrowDown", "leClosedArrowLeft", "leClosedArrowRight", "leDiamond",
        "leCircle",         "leRectangle",       "leRoundRect",       "leParallelogramm",   "leComb",
        "leHalfCircleLeft", "leHalfCircleRight", "leHalfCircleUp",    "leHalfCircleDown"};
    for (int s = 0; s < 19; ++s) {
        // For example, s = 18 lands at cx = 10 + 3 * 120 = 370 and cy = 10 + 3 * 60 = 190.
        const int cx = 10 + (s % 5) * 120, cy = 10 + (s / 5) * 60;
        Note(&signs, cx, cy, signNames[s], 115);
        auto* l = new TVWKTechnicalLine(&signs);
        l->SetParent(&signs);
        l->SetBounds(cx, cy + 16, 110, 36);
        l->SetSignSize(24);
        l->SetSignPlaces(spBoth);
        l->SetLineStartSign(TVWKLineEndings(s));
        l->SetLineEndingsign(TVWKLineEndings(s));
        // Odd-numbered signs have no fill, and even-numbered ones are filled with aqua.
        l->SetFillColor(s % 2 ? clNone : clAqua);
        l->LineSettings()->SetColor(clMaroon);
    }
    testkit::OffscreenWindow shownSigns(&signs);
    const QImage signsImg = shownSigns.Render();
    testkit::SavePng(signsImg, "technical-lines-signs.png");
    // Only the types sheet is checked. Its top 30 rows, which hold the place headers, are left out
    // of the count.
    EXPECT_GT(Ink(typesImg, 0, 30, typesImg.width(), typesImg.height()), 1000);
}

// Renders the clock of the separate set into a PNG under the build tree
// (renders/), for a person to look at: the text, indicator and drum styles,
// the analog dial with points, decimal and Roman hours, and a clock too small for its face. The test checks only that
// the sheet was written.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/Label.h"
#include "widgets/vsk/vskClock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// Places a 14-pixel-high label with the given caption above a clock.
void Note(TWinControl* parent, int x, int y, int w, const AnsiString& text)
{
    auto* l = new TLabel(parent);
    l->SetParent(parent);
    l->SetBounds(x, y, w, 14);
    l->SetCaption(text);
}

// Builds local wall-clock milliseconds through mktime, with tm_isdst = -1 so the library decides
// whether daylight saving applies. The seconds are scaled by 1000.
Millis LocalWall(int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 2;
    tm.tm_mday = 14;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return Millis(std::mktime(&tm)) * 1000;
}

// The clock sits 16 pixels below its note, takes the given style and is made active so it shows
// the virtual time.
TvskClock* Add(TWinControl* win, int x, int y, int w, int h, TvskClockStyle style, const char* note)
{
    Note(win, x, y, w, note);
    auto* c = new TvskClock(win);
    c->SetParent(win);
    c->SetBounds(x, y + 16, w, h);
    c->SetStyle(style);
    c->SetActive(true);
    return c;
}

} // namespace

// Every clock reads the virtual wall time set here. Rendering once, advancing one second and
// rendering again puts the pictured faces after a tick, including the drum's.
TEST(vskClockGallery, FourStyles)
{
    testkit::VirtualClock vc(LocalWall(10, 9, 37));
    TButtonWindow win(nullptr);
    win.SetBounds(0, 0, 560, 420);
    win.SetColor(clBtnFace);
    Add(&win, 10, 6, 65, 19, csText, "text (new clock)");
    TvskClock* big = Add(&win, 10, 50, 140, 32, csText, "text, bold, navy");
    big->Font()->SetSize(14);
    big->Font()->SetStyle(TFontStyles{fsBold});
    big->Font()->SetColor(clNavy);
    big->SetBorderColor(TColor(0x808080));
    TvskClock* segments = Add(&win, 170, 6, 160, 40, csIndicator, "indicator");
    segments->Font()->SetHeight(30);
    segments->Font()->SetColor(clLime);
    segments->SetColor(clBlack);
    segments->SetBorderColor(TColor(0x404040));
    TvskClock* drum = Add(&win, 350, 6, 180, 44, csRevolvingDrum, "drum");
    drum->Font()->SetSize(16);
    drum->Font()->SetStyle(TFontStyles{fsBold});
    TvskClock* rolling = Add(&win, 350, 74, 180, 44, csRevolvingDrum, "drum, its own colour");
    rolling->Font()->SetSize(16);
    rolling->Font()->SetStyle(TFontStyles{fsBold});
    rolling->SetColor(TColor(0x80C0E0));
    // A 40 x 4 clock has too little room for any face.
    Add(&win, 170, 74, 40, 4, csRevolvingDrum, "no face");

    TvskClock* points = Add(&win, 10, 150, 170, 170, csAnalog, "analog, points");
    points->SetBorderColor(TColor(0xA0A0A0));
    TvskClock* decimal = Add(&win, 190, 150, 170, 170, csAnalog, "decimal hours");
    decimal->SetHDStyle(dsDecimalNumbers);
    decimal->SetColor(clWhite);
    TvskClock* roman = Add(&win, 370, 150, 170, 170, csAnalog, "Roman hours, no second hand");
    roman->SetHDStyle(dsRomanNumbers);
    roman->SetColor(TColor(0xE0F0F0));
    roman->HandOptions()->SetShowSecHand(false);
    roman->HandOptions()->SetHourHandColor(clMaroon);

    testkit::OffscreenWindow shown(&win);
    shown.Render();
    vc.Advance(1000);
    const QImage image = shown.Render();
    EXPECT_FALSE(testkit::SavePng(image, "vsk-clock.png").empty());
}

// DrawText: measuring (DT_CALCRECT), alignment, line and word breaking,
// prefixes, tabs, ellipses and clipping.

#include "GdiTestUtil.h"

#include "platform/gdi/DrawText.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/gdi/TextOut.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

// Draws on a white bitmap, 120 x 60 unless given. W measures text with the canvas's current font.
struct Fixture {
    TBitmap b;
    TCanvas* c;
    HDC dc;
    int W(const AnsiString& s) { return c->TextWidth(s); }
    Fixture(int w = 120, int h = 60)
    {
        MakeWhite(b, w, h);
        c = b.Canvas();
        dc = c->Handle();
    }
};

TEST(DrawTextCalc, MeasuresLinesAndWords)
{
    Fixture f;
    struct Case {
        const char* Name;
        AnsiString Text;
        unsigned Flags;
        int Width; // of the rectangle given
        int ExpectW, ExpectH;
    };
    // One line of the default font is taken as 13 pixels high, and every expected height is a
    // multiple of it.
    const int h = 13;
    // In "word break" the rectangle is just wide enough for "un deux", so "trois" moves to a
    // second line. In "long word stays whole" the rectangle is narrower than the word and is
    // widened to fit it. With DT_EDITCONTROL a too-wide word is split instead, so WWWW becomes two
    // lines of WW. An empty text measures 0 x 0.
    const Case cases[] = {
        {"one line", "Zone", DT_SINGLELINE, 0, f.W("Zone"), h},
        {"two lines",
         "Zone\r\nEntr\xE9"
         "es",
         0, 0,
         std::max(f.W("Zone"), f.W("Entr\xE9"
                                   "es")),
         2 * h},
        {"lone LF and CR", "a\nb\rc", 0, 0, f.W("a"), 3 * h},
        {"single line ignores breaks", "a\r\nb", DT_SINGLELINE, 0, f.W("ab"), h},
        {"word break", "un deux trois", DT_WORDBREAK, f.W("un deux"), std::max(f.W("un deux"), f.W("trois")), 2 * h},
        {"long word stays whole", "Configuration", DT_WORDBREAK, 10, f.W("Configuration"), h},
        {"edit control cuts long words", "WWWW", DT_WORDBREAK | DT_EDITCONTROL, f.W("WW"), f.W("WW"), 2 * h},
        {"prefix not counted", "&Fichier", DT_SINGLELINE, 0, f.W("Fichier"), h},
        {"double ampersand", "A&&B", DT_SINGLELINE, 0, f.W("A&B"), h},
        {"no prefix", "&Fichier", DT_SINGLELINE | DT_NOPREFIX, 0, f.W("&Fichier"), h},
        {"empty", "", DT_SINGLELINE, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // Bounds takes left, top, width and height. Measuring keeps left and top at (5,7), sets
        // the width and height, and returns the height.
        TRect r = Bounds(5, 7, k.Width, 0);
        int ret = DrawText(f.dc, k.Text, r, k.Flags | DT_CALCRECT);
        EXPECT_EQ(ret, k.ExpectH) << k.Name;
        EXPECT_EQ(r, Bounds(5, 7, k.ExpectW, k.ExpectH)) << k.Name;
    }
    EXPECT_EQ(InkBox(f.b), TRect{}); // measuring draws nothing
}

TEST(DrawTextCalc, TabsExpandToEightAverageCharacters)
{
    Fixture f;
    TTextMetric tm;
    GetTextMetrics(f.dc, tm);
    TRect r = Rect(0, 0, 0, 0);
    // 'a' ends before the first tab stop at 8 average character widths, so "b" starts there. The
    // line therefore ends at 8 x tmAveCharWidth plus the width of "b".
    DrawText(f.dc, "a\tb", r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    EXPECT_EQ(r.Right, 8 * tm.tmAveCharWidth + f.W("b"));
    r = Rect(0, 0, 0, 0);
    DRAWTEXTPARAMS p;
    p.iTabLength = 4;
    DrawTextEx(f.dc, "a\tb", r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT, &p);
    EXPECT_EQ(r.Right, 4 * tm.tmAveCharWidth + f.W("b"));
    // With DT_TABSTOP the second byte is the tab length (no flags there).
    MakeWhite(f.b, 120, 60);
    f.c->Brush()->SetColor(clBlack);
    HDC dc = f.c->Handle();
    r = Rect(0, 0, 100, 20);
    // With a black brush the text cell is filled, so the ink box shows the whole line. It runs
    // from 0 to the stop at 4 average widths plus "b", and is 13 high.
    DrawText(dc, "a\tb", r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4u << 8));
    EXPECT_EQ(InkBox(f.b), Rect(0, 0, 4 * tm.tmAveCharWidth + f.W("b"), 13));
}

// With an opaque background the text cell is filled: its box shows exactly
// where each alignment puts the text.
TEST(DrawTextAlign, CellLandsWhereTheFlagsSay)
{
    struct Case {
        unsigned Flags;
        int X, Y; // expected top-left of the cell in (10, 5, 90, 35)
        int Ret;
    };
    Fixture f;
    const int w = f.W("Zone"), h = 13;
    // The rectangle is 80 wide and 30 high. The return value is the distance from the rectangle's
    // top to the text's bottom: 13 at the top, (30 - 13) / 2 + 13 = 21 when centred vertically,
    // and 30 at the bottom. The last case allows several lines, so DT_VCENTER is ignored there.
    const Case cases[] = {
        {DT_SINGLELINE, 10, 5, h},
        {DT_SINGLELINE | DT_CENTER, 10 + (80 - w) / 2, 5, h},
        {DT_SINGLELINE | DT_RIGHT, 90 - w, 5, h},
        {DT_SINGLELINE | DT_VCENTER, 10, 5 + (30 - h) / 2, (30 - h) / 2 + h},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 90 - w, 35 - h, 30},
        {DT_VCENTER, 10, 5, h}, // vertical alignment needs a single line
    };
    for (const Case& k : cases) {
        MakeWhite(f.b, 120, 60);
        f.c->Brush()->SetColor(clBlack);
        f.c->Font()->SetColor(clBlack);
        HDC dc = f.c->Handle();
        TRect r = Rect(10, 5, 90, 35);
        EXPECT_EQ(DrawText(dc, "Zone", r, k.Flags), k.Ret) << k.Flags;
        EXPECT_EQ(InkBox(f.b), Bounds(k.X, k.Y, w, h)) << k.Flags;
        // Drawing, unlike measuring, leaves the rectangle as given.
        EXPECT_EQ(r, Rect(10, 5, 90, 35));
    }
}

TEST(DrawTextAlign, LinesAreCentredEachOnItsOwn)
{
    Fixture f;
    f.c->Brush()->SetColor(clBlack);
    HDC dc = f.c->Handle();
    TRect r = Rect(0, 0, 100, 40);
    DrawText(dc, "W\r\nWWW", r, DT_CENTER);
    const int w1 = f.W("W"), w3 = f.W("WWW");
    // The ink box spans the wider line and two lines of 13 rows.
    EXPECT_EQ(InkBox(f.b), Rect((100 - w3) / 2, 0, (100 - w3) / 2 + w3, 26));
    // The narrow first line starts at (100 - w1) / 2, right of where the wide line starts. Row 5
    // is therefore black at the first x and white at the second.
    EXPECT_EQ(Px(f.b, (100 - w1) / 2, 5), 0u);
    EXPECT_EQ(Px(f.b, (100 - w3) / 2, 5), 0xFFFFFFu);
}

TEST(DrawTextClip, ClipsToTheRectangleUnlessNoClip)
{
    Fixture f;
    f.c->Brush()->SetColor(clBlack);
    HDC dc = f.c->Handle();
    TRect r = Rect(10, 10, 30, 20);
    DrawText(dc, "Configuration", r, DT_SINGLELINE);
    // The cell is cut to the rectangle on both axes: the text is wider than 20, and the 13-row
    // line is taller than 10.
    EXPECT_EQ(InkBox(f.b), Rect(10, 10, 30, 20));
    MakeWhite(f.b, 120, 60);
    f.c->Brush()->SetColor(clBlack);
    dc = f.c->Handle();
    DrawText(dc, "Configuration", r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(InkBox(f.b), Bounds(10, 10, f.W("Configuration"), 13));
}

TEST(DrawTextPrefix, UnderlinesTheMarkedCharacter)
{
    Fixture f;
    // A clear brush leaves no filled cell, so only the glyphs and the underline are inked.
    f.c->Brush()->SetStyle(bsClear);
    HDC dc = f.c->Handle();
    TTextMetric tm;
    GetTextMetrics(dc, tm);
    TRect r = Rect(0, 0, 100, 20);
    DrawText(dc, "a&bc", r, DT_SINGLELINE);
    // The underline lies one row below the ascent and spans the width of 'b', which starts where
    // "a" ends.
    const int uy = tm.tmAscent + 1, x0 = f.W("a"), x1 = f.W("ab");
    for (int x = x0; x < x1; ++x)
        EXPECT_EQ(Px(f.b, x, uy), 0u) << x;
    EXPECT_EQ(Px(f.b, x1 + 1, uy), 0xFFFFFFu);

    MakeWhite(f.b, 120, 60);
    dc = f.c->Handle();
    // DT_HIDEPREFIX still drops the ampersand but draws no underline.
    DrawText(dc, "a&bc", r, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(Px(f.b, x0, uy), 0xFFFFFFu);
}

TEST(DrawTextEllipsis, EndAndPathEllipses)
{
    // The recording canvas logs each call with its nesting depth. DrawText is logged first, and
    // the ExtTextOut it makes, at depth 1, carries the text actually shown.
    TRecordingCanvas rc(200, 40);
    HDC dc = rc.Handle();
    // The rectangle is half as wide as the full text, so the text must be shortened.
    const int w = rc.TextWidth("Configuration de la centrale") / 2;
    TRect r = Rect(0, 0, w, 20);
    DrawText(dc, "Configuration de la centrale", r, DT_SINGLELINE | DT_END_ELLIPSIS);
    auto calls = rc.Record().Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].Name, "DrawText");
    EXPECT_EQ(calls[1].Name, "ExtTextOut");
    EXPECT_EQ(calls[1].Depth, 1);
    const AnsiString shown = calls[1].Text;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(shown.substr(0, 4), "Conf");
    EXPECT_LE(rc.TextWidth(shown), w);

    rc.Record().Clear();
    const AnsiString path = "C:\\Programmes\\Veltrix\\Images\\Image_3.jpg";
    // The rectangle is as wide as one shortened form of the path. The last path part is kept whole
    // and "..." goes before it.
    r = Rect(0, 0, rc.TextWidth("C:\\Pro...\\Image_3.jpg"), 20);
    DrawText(dc, path, r, DT_SINGLELINE | DT_PATH_ELLIPSIS);
    const AnsiString p = rc.Record().Calls()[1].Text;
    EXPECT_EQ(p.substr(p.size() - 12), "\\Image_3.jpg");
    EXPECT_NE(p.find("..."), AnsiString::npos);

    // A text that fits is left alone.
    rc.Record().Clear();
    r = Rect(0, 0, 200, 20);
    DrawText(dc, "Zone", r, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(rc.Record().Calls()[1].Text, "Zone");
}

TEST(DrawTextBreak, EditControlLeavesOutAPartlyVisibleLastLine)
{
    Fixture f;
    f.c->Brush()->SetColor(clBlack);
    HDC dc = f.c->Handle();
    TRect r = Rect(0, 0, 100, 20); // room for one line and a half
    // With DT_EDITCONTROL the second line, of which only 7 of its 13 rows would show, is left out,
    // so the ink stops at 13.
    DrawText(dc, "a\r\nb", r, DT_EDITCONTROL);
    EXPECT_EQ(InkBox(f.b).Bottom, 13);
    MakeWhite(f.b, 120, 60);
    f.c->Brush()->SetColor(clBlack);
    dc = f.c->Handle();
    // Without the flag the second line is drawn and cut at the rectangle's bottom, row 20.
    DrawText(dc, "a\r\nb", r, 0);
    EXPECT_EQ(InkBox(f.b).Bottom, 20);
}

} // namespace

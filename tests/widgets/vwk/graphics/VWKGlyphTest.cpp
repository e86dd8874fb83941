// The cell count of a strip, which picture each button state shows for
// both styles and one to five cells, slot reuse in the shared lists and the
// lifetime of the glyph cache.
#include "widgets/vwk/graphics/VWKGlyph.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace widgets;

namespace {

const TColor kCells[] = {clRed, clLime, clBlue, clYellow, clFuchsia};

// A strip of n square cells of the colours above, with olive (the
// transparent colour) in the left corners of each cell.
std::unique_ptr<TBitmap> Strip(int n, int size = 16)
{
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(n * size, size);
    for (int i = 0; i < n; ++i) {
        b->Canvas()->Brush()->SetColor(kCells[i]);
        b->Canvas()->FillRect(Rect(i * size, 0, (i + 1) * size, size));
        b->Canvas()->SetPixel(i * size, size - 1, clOlive);
        b->Canvas()->SetPixel(i * size, 0, clOlive);
    }
    return b;
}

// The picture each of the nine states shows: the digit of the cell it
// copies, '*' for a generated picture.
std::string Pictures(TVWKGlyph& g)
{
    std::string s;
    for (int st = 0; st < 9; ++st) {
        TBitmap b;
        g.GetStateBitmap(TVWKButtonState(st), &b);
        const TColor c = b.Canvas()->Pixel(8, 8);
        char ch = '*';
        for (int i = 0; i < 5; ++i)
            if (c == kCells[i])
                ch = char('0' + i);
        s += ch;
    }
    return s;
}

} // namespace

TEST(VWKGlyph, CellCountFromTheStrip)
{
    TVWKGlyph g;
    g.SetGlyph(Strip(4).get());
    EXPECT_EQ(g.NumGlyphs(), 4);
    TBitmap six;
    six.SetSize(96, 16);
    g.SetGlyph(&six);
    EXPECT_EQ(g.NumGlyphs(), 1);
    g.SetNumGlyphs(3);
    TBitmap odd;
    odd.SetSize(20, 16);
    g.SetGlyph(&odd);
    EXPECT_EQ(g.NumGlyphs(), 3);
    g.SetNumGlyphs(0);
    EXPECT_EQ(g.NumGlyphs(), 3);
}

// States in order: up, disabled up, mouse over, option set, down, drag
// over, drop-down open, disabled down, default.
TEST(VWKGlyph, StateToCell)
{
    struct Row {
        int Cells;
        TVWKGlyphStyle Style;
        const char* Pictures;
    };
    const Row rows[] = {
        {1, gsStandard, "0*00000*0"}, {2, gsStandard, "010000010"}, {3, gsStandard, "012000010"},
        {4, gsStandard, "012300010"}, {5, gsStandard, "012340010"}, {1, gsExplorer, "**00000*0"},
        {2, gsExplorer, "*10000010"}, {3, gsExplorer, "*12222012"}, {4, gsExplorer, "*12322012"},
        {5, gsExplorer, "*12342412"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.Cells) + (r.Style == gsExplorer ? " explorer" : " standard"));
        TVWKGlyph g;
        g.SetStyle(r.Style);
        g.SetGlyph(Strip(r.Cells).get());
        ASSERT_EQ(g.NumGlyphs(), r.Cells);
        EXPECT_EQ(Pictures(g), r.Pictures);
    }
}

TEST(VWKGlyph, GeneratedPictures)
{
    TVWKGlyph g;
    g.SetGlyph(Strip(1).get());
    // Both disabled states share one generated picture; down shows cell 0.
    EXPECT_EQ(g.GetButtonGlyph(bsDisabledUp), g.GetButtonGlyph(bsDisabledDown));
    EXPECT_NE(g.GetButtonGlyph(bsDisabledUp), g.GetButtonGlyph(bsUp));
    EXPECT_EQ(g.GetButtonGlyph(bsDown), g.GetButtonGlyph(bsUp));

    // Explorer: a grey idle picture and a coloured hover picture, each its
    // own slot.
    g.SetStyle(gsExplorer);
    const int up = g.GetButtonGlyph(bsUp);
    const int over = g.GetButtonGlyph(bsMouseOver);
    EXPECT_NE(up, over);
    TBitmap grey;
    g.GetStateBitmap(bsUp, &grey);
    const COLORREF c = COLORREF(grey.Canvas()->Pixel(8, 8));
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));

    // An empty glyph has no pictures; the state's bitmap stays alone.
    TVWKGlyph empty;
    EXPECT_EQ(empty.GetButtonGlyph(bsUp), -1);
    TBitmap untouched;
    untouched.SetSize(3, 3);
    empty.GetStateBitmap(bsUp, &untouched);
    EXPECT_EQ(untouched.Width(), 3);
}

TEST(VWKGlyph, SharedListsReuseSlotsAndTheCacheGoesWithTheLastGlyph)
{
    ASSERT_EQ(VWKGlyphCache, nullptr);
    {
        auto a = std::make_unique<TVWKGlyph>();
        auto b = std::make_unique<TVWKGlyph>();
        ASSERT_NE(VWKGlyphCache, nullptr);
        a->SetGlyph(Strip(1).get());
        b->SetGlyph(Strip(1).get());
        const int aUp = a->GetButtonGlyph(bsUp);
        const int aDisabled = a->GetButtonGlyph(bsDisabledUp);
        const int bUp = b->GetButtonGlyph(bsUp);
        EXPECT_EQ(a->GlyphList(), b->GlyphList());
        EXPECT_EQ(VWKGlyphCache->Count(), 1);
        EXPECT_EQ((std::vector<int>{aUp, aDisabled, bUp}), (std::vector<int>{0, 1, 2}));
        TVWKGlyphList* list = a->GlyphList();
        EXPECT_EQ(list->UsedCount(), 3);

        // A new picture for a: its old slots are freed, and used again
        // before the list grows.
        a->SetGlyph(Strip(2).get());
        EXPECT_EQ(list->UsedCount(), 1);
        EXPECT_EQ(a->GetButtonGlyph(bsDisabledUp), 0);
        EXPECT_EQ(a->GetButtonGlyph(bsUp), 1);
        EXPECT_EQ(list->GetCount(), 3);

        // Another cell size gets a list of its own.
        auto c = std::make_unique<TVWKGlyph>();
        c->SetGlyph(Strip(1, 8).get());
        c->GetButtonGlyph(bsUp);
        EXPECT_EQ(VWKGlyphCache->Count(), 2);
        c.reset();
        EXPECT_EQ(VWKGlyphCache->Count(), 1);

        a.reset();
        // The list stays while b holds a picture in it.
        EXPECT_NE(VWKGlyphCache, nullptr);
        EXPECT_EQ(VWKGlyphCache->Count(), 1);
    }
    EXPECT_EQ(VWKGlyphCache, nullptr);
}

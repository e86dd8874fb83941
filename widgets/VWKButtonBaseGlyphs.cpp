// The eight built-in glyphs of the buttons (ellipsis, file, folder,
// calculator, calendar, search, colour, font), 13 x 14 pixels each, side by
// side on the olive background that is their transparent colour.
#include "widgets/VWKBitmapResources.h"
#include "widgets/VWKButtonBase.h"

#include <string>

namespace widgets {

using namespace platform;

namespace {

constexpr int kCellWidth = 13;
constexpr int kCellHeight = 14;
constexpr int kCellCount = 8;

// Letters as in VWKBitmapFromArt: '.' olive, k black, w white, g grey,
// y yellow, r red, l lime, b blue, c aqua, f fuchsia, m maroon, G green,
// n navy.
const char* const kGlyphs[kCellCount][kCellHeight] = {
    {// ellipsis
     ".............", ".............", ".............", ".............", ".............",
     ".............", ".............", ".............", ".............", ".............",
     ".kk..kk..kk..", ".kk..kk..kk..", ".............", "............."},
    {// file
     ".............", "..kkkkkkk....", "..kwwwwwkk...", "..kwwwwwkwk..", "..kwwwwwkkkk.",
     "..kwwwwwwwwk.", "..kwkkkkkwwk.", "..kwwwwwwwwk.", "..kwkkkkkwwk.", "..kwwwwwwwwk.",
     "..kwkkkkkwwk.", "..kwwwwwwwwk.", "..kkkkkkkkkk.", "............."},
    {// folder
     ".............", ".............", ".kkkk........", ".kyyyk.......", ".kyyyykkkkkk.",
     ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.",
     ".kyyyyyyyyyk.", ".kkkkkkkkkkk.", ".............", "............."},
    {// calculator
     "..kkkkkkkkk..", "..kgggggggk..", "..kgwwwwwgk..", "..kgggggggk..", "..kgwgwgwgk..",
     "..kgggggggk..", "..kgwgwgwgk..", "..kgggggggk..", "..kgwgwgwgk..", "..kgggggggk..",
     "..kgwgwgrgk..", "..kgggggggk..", "..kkkkkkkkk..", "............."},
    {// calendar sheet
     ".............", ".rrrrrrrrrrr.", ".rrwrrrrrwrr.", ".kwwwwwwwwwk.", ".kwkwkwkwkwk.",
     ".kwwwwwwwwwk.", ".kwkwkwkwkwk.", ".kwwwwwwwwwk.", ".kwkwkwkwkwk.", ".kwwwwwwwwwk.",
     ".kwkwkwwwwwk.", ".kwwwwwwwwwk.", ".kkkkkkkkkkk.", "............."},
    {// magnifying glass
     ".............", "...kkkk......", "..kcccck.....", ".kcwcccck....", ".kcwcccck....",
     ".kcccccck....", ".kcccccck....", "..kcccck.....", "...kkkkgg....", "........gg...",
     ".........kk..", "..........kk.", "...........k.", "............."},
    {// colour palette
     "kkkkkkkkkkkkk", "krrrkyyyklllk", "krrrkyyyklllk", "krrrkyyyklllk", "kkkkkkkkkkkkk",
     "kbbbkccckfffk", "kbbbkccckfffk", "kbbbkccckfffk", "kkkkkkkkkkkkk", "kmmmkGGGknnnk",
     "kmmmkGGGknnnk", "kmmmkGGGknnnk", "kkkkkkkkkkkkk", "............."},
    {// font: a navy capital A
     ".............", "......n......", ".....nnn.....", ".....nnn.....", "....nn.nn....",
     "....nn.nn....", "...nn...nn...", "...nnnnnnn...", "..nn.....nn..", "..nn.....nn..",
     ".nnnn...nnnn.", ".............", ".............", "............."},
};

} // namespace

void VWKPaintGlyphStrip(TBitmap* Bitmap)
{
    std::string rows[kCellHeight];
    const char* art[kCellHeight];
    for (int y = 0; y < kCellHeight; ++y) {
        for (const auto& glyph : kGlyphs)
            rows[y] += glyph[y];
        art[y] = rows[y].c_str();
    }
    VWKBitmapFromArt(Bitmap, art, kCellHeight);
}

void VWKGetGlyphKind(TBitmap* Bitmap, TVWKGlyphKind Kind)
{
    if (!Bitmap)
        return;
    VWKLoadBitmapResource(Bitmap, "VWKBMPGLYPH");
    const int cell = int(Kind) - 1;
    if (cell > 0 && cell < kCellCount) {
        // Cell by cell onto the left edge; the strip keeps its format.
        TCanvas* c = Bitmap->Canvas();
        c->CopyRect(Rect(0, 0, kCellWidth, kCellHeight), c,
                    Rect(kCellWidth * cell, 0, kCellWidth * (cell + 1), kCellHeight));
    }
    Bitmap->SetWidth(kCellWidth);
}

} // namespace widgets

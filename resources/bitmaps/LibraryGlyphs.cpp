// The eight built-in glyphs of the buttons (ellipsis, file, folder,
// calculator, calendar, search, colour, font), 13 x 14 pixels each, side by
// side on the olive background that is their transparent colour.
#include "resources/bitmaps/BitmapResources.h"

#include <string>

namespace widgets {

using namespace platform;

namespace {

constexpr int kCellHeight = VWKGlyphCellHeight;
constexpr int kCellCount = VWKGlyphCellCount;

// Letters as in VWKBitmapFromArt: '.' olive, k black, w white, g grey,
// y yellow, r red, l lime, b blue, c aqua, f fuchsia, m maroon, G green,
// n navy.
const char* const kGlyphs[kCellCount][kCellHeight] = {
    {// ellipsis
     ".............", ".............", ".............", ".............", ".............", ".............",
     ".............", ".............", ".............", ".............", ".kk..kk..kk..", ".kk..kk..kk..",
     ".............", "............."},
    {// file
     ".............", "..kkkkkkk....", "..kwwwwwkk...", "..kwwwwwkwk..", "..kwwwwwkkkk.", "..kwwwwwwwwk.",
     "..kwkkkkkwwk.", "..kwwwwwwwwk.", "..kwkkkkkwwk.", "..kwwwwwwwwk.", "..kwkkkkkwwk.", "..kwwwwwwwwk.",
     "..kkkkkkkkkk.", "............."},
    {// folder
     ".............", ".............", ".kkkk........", ".kyyyk.......", ".kyyyykkkkkk.", ".kyyyyyyyyyk.",
     ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.", ".kkkkkkkkkkk.",
     ".............", "............."},
    {// calculator
     "..kkkkkkkkk..", "..kgggggggk..", "..kgwwwwwgk..", "..kgggggggk..", "..kgwgwgwgk..", "..kgggggggk..",
     "..kgwgwgwgk..", "..kgggggggk..", "..kgwgwgwgk..", "..kgggggggk..", "..kgwgwgrgk..", "..kgggggggk..",
     "..kkkkkkkkk..", "............."},
    {// calendar sheet
     ".............", ".rrrrrrrrrrr.", ".rrwrrrrrwrr.", ".kwwwwwwwwwk.", ".kwkwkwkwkwk.", ".kwwwwwwwwwk.",
     ".kwkwkwkwkwk.", ".kwwwwwwwwwk.", ".kwkwkwkwkwk.", ".kwwwwwwwwwk.", ".kwkwkwwwwwk.", ".kwwwwwwwwwk.",
     ".kkkkkkkkkkk.", "............."},
    {// magnifying glass
     ".............", "...kkkk......", "..kcccck.....", ".kcwcccck....", ".kcwcccck....", ".kcccccck....",
     ".kcccccck....", "..kcccck.....", "...kkkkgg....", "........gg...", ".........kk..", "..........kk.",
     "...........k.", "............."},
    {// colour palette
     "kkkkkkkkkkkkk", "krrrkyyyklllk", "krrrkyyyklllk", "krrrkyyyklllk", "kkkkkkkkkkkkk", "kbbbkccckfffk",
     "kbbbkccckfffk", "kbbbkccckfffk", "kkkkkkkkkkkkk", "kmmmkGGGknnnk", "kmmmkGGGknnnk", "kmmmkGGGknnnk",
     "kkkkkkkkkkkkk", "............."},
    {// font: a navy capital A
     ".............", "......n......", ".....nnn.....", ".....nnn.....", "....nn.nn....", "....nn.nn....",
     "...nn...nn...", "...nnnnnnn...", "..nn.....nn..", "..nn.....nn..", ".nnnn...nnnn.", ".............",
     ".............", "............."},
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

} // namespace widgets

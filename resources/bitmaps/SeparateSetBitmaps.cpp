// The pictures of the separate widget set: the check-box strip (14 looks of
// four 18 x 18 cells: unchecked, checked, unchecked disabled, checked
// disabled) and the two 13 x 13 font-kind marks.
#include "resources/bitmaps/BitmapResources.h"

#include <cstdlib>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// Indices of the standard colours at the head of the 8-bit palette.
constexpr std::uint8_t kBlack = 0, kMaroon = 1, kGreen = 2, kOlive = 3, kNavy = 4, kSilver = 7, kGrey = 8, kRed = 9,
                       kWhite = 15;

// Each look takes four cells side by side, so the strip is 18 x 4 x 14 = 1008 pixels wide and 18
// high.
constexpr int kCell = 18;
constexpr int kLooks = 14;

enum Frame { frSunken, frFlat, frRound };
enum Mark { mkTick, mkCross, mkBlock, mkDot };

// F picks the frame and M the mark; Edge colours flat frames and the round frames' rim.
struct Look {
    Frame F;
    Mark M;
    std::uint8_t Ink;  // the mark
    std::uint8_t Edge; // flat frames
};

// The first look is the classic sunken box with a black tick.
const Look kLookTable[kLooks] = {
    {frSunken, mkTick, kBlack, kBlack}, {frSunken, mkCross, kBlack, kBlack}, {frSunken, mkBlock, kBlack, kBlack},
    {frFlat, mkTick, kBlack, kBlack},   {frFlat, mkCross, kNavy, kNavy},     {frFlat, mkBlock, kNavy, kNavy},
    {frRound, mkDot, kBlack, kGrey},    {frRound, mkDot, kNavy, kNavy},      {frSunken, mkTick, kGreen, kBlack},
    {frSunken, mkCross, kRed, kBlack},  {frFlat, mkTick, kGreen, kGreen},    {frFlat, mkCross, kRed, kMaroon},
    {frRound, mkDot, kGreen, kGreen},   {frRound, mkDot, kRed, kMaroon},
};

// Writes palette indices into one 18 x 18 cell of the shared strip buffer, whose left column is
// x0. Rows are stored bottom-up, so y 0 lands on buffer row 17.
class Cell {
public:
    Cell(std::vector<std::uint8_t>& px, int stride, int x0) : px_(px), stride_(stride), x0_(x0) {}
    void Set(int x, int y, std::uint8_t c)
    {
        // Out-of-cell points are dropped, so no mark can spill into the next cell. For x0 36,
        // point (0, 0) goes to 17 * stride + 36.
        if (x >= 0 && x < kCell && y >= 0 && y < kCell)
            px_[std::size_t(kCell - 1 - y) * std::size_t(stride_) + std::size_t(x0_ + x)] = c;
    }

private:
    std::vector<std::uint8_t>& px_;
    int stride_;
    int x0_;
};

// The box covers 13 x 13 pixels from (2, 2); the olive margin around it is
// the strip's transparent colour.
void PaintCell(Cell& c, const Look& look, bool checked, bool disabled)
{
    const std::uint8_t face = disabled ? kSilver : kWhite;
    const std::uint8_t ink = disabled ? kGrey : look.Ink;
    // Inclusive bounds: 2 to 14 is 13 pixels each way, with a 2-pixel margin left and top and 3
    // right and bottom.
    constexpr int L = 2, T = 2, R = 14, B = 14; // inclusive
    if (look.F == frRound) {
        // A disc of radius 6.5 about (8, 8), with a rim.
        for (int y = T; y <= B; ++y)
            for (int x = L; x <= R; ++x) {
                // Doubled coordinates keep the half-pixel centre whole. The centre (8, 8) becomes
                // 16, so d 169 is radius 6.5 and d 121 radius 5.5, the rim's inner edge; point (2,
                // 8) has d 144 and falls on the rim.
                const int dx = 2 * x - 16, dy = 2 * y - 16;
                const int d = dx * dx + dy * dy;
                if (d <= 169)
                    c.Set(x, y, d >= 121 ? (disabled ? kGrey : look.Edge) : face);
            }
    } else {
        for (int y = T; y <= B; ++y)
            for (int x = L; x <= R; ++x)
                c.Set(x, y, face);
        if (look.F == frSunken) {
            // The sunken frame is two rings: the outer one grey top and left, white bottom and
            // right; the inner one black top and left, silver bottom and right.
            for (int i = L; i <= R; ++i) {
                c.Set(i, T, kGrey);
                c.Set(L, i, kGrey);
                c.Set(i, B, kWhite);
                c.Set(R, i, kWhite);
            }
            for (int i = L + 1; i <= R - 1; ++i) {
                c.Set(i, T + 1, kBlack);
                c.Set(L + 1, i, kBlack);
                c.Set(i, B - 1, kSilver);
                c.Set(R - 1, i, kSilver);
            }
        } else {
            const std::uint8_t edge = disabled ? kGrey : look.Edge;
            for (int i = L; i <= R; ++i) {
                c.Set(i, T, edge);
                c.Set(L, i, edge);
                c.Set(i, B, edge);
                c.Set(R, i, edge);
            }
        }
    }
    // Unchecked cells stop at the frame; the margin keeps the buffer's olive.
    if (!checked)
        return;
    switch (look.M) {
    case mkTick:
        // Three pixels thick: down from (5, 7) to (7, 9), up to (11, 5).
        for (int i = 0; i < 3; ++i) {
            // Each pass draws one line of the tick. Pass 0 goes (5, 7), (6, 8), (7, 9), then up to
            // (11, 5); passes 1 and 2 shift it down by one and two pixels.
            for (int k = 0; k <= 2; ++k)
                c.Set(5 + k, 7 + k + i, ink);
            for (int k = 0; k <= 4; ++k)
                c.Set(7 + k, 9 - k + i, ink);
        }
        break;
    case mkCross:
        // Two diagonals, each two pixels thick: (5, 5) to (11, 11) and (11, 5) to (5, 11).
        for (int k = 0; k <= 6; ++k) {
            c.Set(5 + k, 5 + k, ink);
            c.Set(5 + k, 6 + k, ink);
            c.Set(11 - k, 5 + k, ink);
            c.Set(11 - k, 6 + k, ink);
        }
        break;
    case mkBlock:
        for (int y = 5; y <= 11; ++y)
            for (int x = 5; x <= 11; ++x)
                c.Set(x, y, ink);
        break;
    case mkDot:
        for (int y = 6; y <= 10; ++y)
            for (int x = 6; x <= 10; ++x)
                if (std::abs(2 * x - 16) + std::abs(2 * y - 16) <= 6)
                    c.Set(x, y, ink);
        break;
    }
}

const char* const kTrueType[13] = {
    ".............", ".gggggg......", ".gggggg......", "...gg........", "...gg.kkkkkk.",
    "...gg.kkkkkk.", "...gg...kk...", "...gg...kk...", "........kk...", "........kk...",
    "........kk...", ".............", ".............",
};

const char* const kDevice[13] = {
    ".............", "...kkkkkk....", "...kwwwwk....", "...kwwwwk....", ".kkkkkkkkkk..",
    ".kssssssssk..", ".kssssssslk..", ".kssssssssk..", ".kkkkkkkkkk..", "..kwwwwwwk...",
    "..kkkkkkkk...", ".............", ".............",
};

} // namespace

void VskPaintCheckBoxStrip(TBitmap* Bitmap)
{
    const int w = kCell * 4 * kLooks;
    const int stride = DibStride(w, 8);
    // The buffer starts as olive, so every pixel the cells leave is the transparent colour.
    std::vector<std::uint8_t> px(std::size_t(stride) * kCell, kOlive);
    for (int look = 0; look < kLooks; ++look)
        for (int state = 0; state < 4; ++state) {
            // State 0 is unchecked, 1 checked, 2 unchecked disabled and 3 checked disabled. The
            // cell starts at (look * 4 + state) * 18, so look 1, state 3 starts at x 126.
            Cell c(px, stride, (look * 4 + state) * kCell);
            PaintCell(c, kLookTable[look], state % 2 == 1, state >= 2);
        }
    // The pixel buffer is moved into the bitmap along with the default 8-bit palette whose indices
    // it uses.
    Bitmap->SetDib(w, kCell, pf8bit, DefaultPalette(pf8bit), std::move(px));
}

void VskPaintTrueTypeFont(TBitmap* Bitmap)
{
    VWKBitmapFromArt(Bitmap, kTrueType, 13);
}

void VskPaintDeviceFont(TBitmap* Bitmap)
{
    VWKBitmapFromArt(Bitmap, kDevice, 13);
}

} // namespace widgets

// The clock's picture: the face and frame, the analog dial, the
// seven-segment digits and the drum, composed in the set's shared drawing
// bitmap and copied out in one go.
#include "platform/controls/Frame3D.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Dc.h"
#include "widgets/vsk/Vskres.h"
#include "widgets/vsk/vskClock.h"
#include "widgets/vsk/vskColorStep.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace widgets {

using namespace platform;

namespace {

constexpr double kPi = 3.1415926535897932385;

// Rounds to the nearest integer in the current rounding mode, which by default sends ties to even:
// 2.5 gives 2, and 3.5 gives 4.
int Round(double v)
{
    return int(std::nearbyint(v));
}

double Rad(double degrees)
{
    return degrees * (kPi / 180);
}

// Hour labels, index i standing i x 30 degrees from the bottom of the dial
// toward its right side.
constexpr std::array<const char*, 12> kDecimal = {"6", "5", "4", "3", "2", "1", "12", "11", "10", "9", "8", "7"};
// Same order as kDecimal. Index 0 lies at 0 degrees, which at() puts straight below the centre, so
// the tables start at six.
constexpr std::array<const char*, 12> kRoman = {"VI",  "V",  "IV", "III", "II",   "I",
                                                "XII", "XI", "X",  "IX",  "VIII", "VII"};

// The segments of "0" to "9": bit 0 top, 1 upper right, 2 lower right,
// 3 bottom, 4 lower left, 5 upper left, 6 middle.
constexpr std::array<unsigned char, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A small square mark in three shades: a light one shifted up-left, a dark
// one shifted down-right and the face one centred.
void Mark(TCanvas* C, int x, int y, int d, const std::array<TColor, 3>& shades)
{
    // Drawn light, dark, then face. The centred face square covers all but a one-pixel light rim
    // on the top and left and a dark rim on the bottom and right.
    const int shift[3] = {-1, 1, 0};
    for (int k = 0; k < 3; ++k) {
        C->Pen()->SetColor(shades[k]);
        C->Brush()->SetColor(shades[k]);
        C->Rectangle(x - d + shift[k], y - d + shift[k], x + d + shift[k], y + d + shift[k]);
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int TvskClock::FaceInset() const
{
    // Sums the room the frame takes: BorderWidth always, BevelWidth for each bevel that is not
    // bvNone, and BorderWidth again when a window border style is set. Example: BorderWidth 2,
    // both bevels of width 1 and a window border give 2+1+1+2 = 6.
    return BorderWidth() + (BevelOuter() != bvNone ? BevelWidth() : 0) + (BevelInner() != bvNone ? BevelWidth() : 0) +
           (BorderStyle() != bsNone ? BorderWidth() : 0);
}

void TvskClock::Paint()
{
    // Composes everything off-screen: the border colour over the whole client area, the control's
    // Color over the inset face, the stretched face picture, the chosen style, and the frame on
    // top. The drum comes after the frame because its curved rows reach left of the face onto the
    // frame. One Draw copies the result out.
    VskGrowDrawBmp(Width(), Height());
    TBitmap* B = DrawBmp();
    TCanvas* C = B->Canvas();
    C->Pen()->SetStyle(psSolid);
    C->Pen()->SetWidth(1);
    C->Brush()->SetStyle(bsSolid);
    const int n = FaceInset();
    const TRect Outer = ClientRect();
    C->Brush()->SetColor(borderColor_);
    C->FillRect(Outer);
    TRect Inner = Outer;
    InflateRect(Inner, -n, -n);
    C->Brush()->SetColor(Color());
    C->FillRect(Inner);
    // A face with no room inside its frame shows nothing but the frame.
    const bool roomy = Inner.Right > Inner.Left && Inner.Bottom > Inner.Top;
    // Filled for the text, indicator and drum styles; stays empty for the analog dial.
    AnsiString text;
    if (roomy) {
        if (!face_->Empty()) {
            // The picture is stretched to the face without keeping its aspect; COLORONCOLOR drops
            // squeezed-out rows and columns instead of blending them.
            SetStretchBltMode(C->Handle(), COLORONCOLOR);
            StretchBlt(C->Handle(), Inner.Left, Inner.Top, Inner.Right - Inner.Left, Inner.Bottom - Inner.Top,
                       face_->Canvas()->Handle(), 0, 0, face_->Width(), face_->Height(), SRCCOPY);
        }
        int hour, minute, second, ms;
        DecodeTime(shown_, hour, minute, second, ms);
        if (style_ == csAnalog) {
            DrawAnalog(C, n, hour, minute, second);
        } else {
            C->SetFont(Font());
            text = FormatDateTime(displayFormat_, shown_);
            if (style_ == csText) {
                const int th = C->TextHeight(text);
                const int tw = C->TextWidth(text);
                C->Brush()->SetStyle(bsClear);
                // Centred on the whole control rather than on the face, and clipped to the face by
                // TextRect.
                C->TextRect(Inner, (Width() - tw) / 2, (Height() - th) / 2, text);
                C->Brush()->SetStyle(bsSolid);
            } else if (style_ == csIndicator) {
                DrawIndicator(C, Inner, text);
            }
        }
    }
    DrawFrame(C, Outer);
    if (roomy && style_ == csRevolvingDrum)
        DrawDrum(C, Inner, text);
    Canvas()->Draw(0, 0, B);
}

void TvskClock::DrawFrame(TCanvas* C, TRect Outer)
{
    // light is a quarter of the way from white to the border colour, dark two thirds of the way
    // from black. For C0C0C0, each light byte is 255 + (192-255)/4 = 239.25, giving EFEFEF, and
    // each dark byte is 192 x 2/3 = 128, giving 808080.
    const TColor light = GetColor(clWhite, borderColor_, 1, 4);
    const TColor dark = GetColor(clBlack, borderColor_, 2, 3);
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        // A lowered cut passes dark first and light second; a raised cut passes them the other way
        // round.
        if (cut == bvLowered)
            Frame3D(C, Outer, dark, light, BevelWidth());
        else
            Frame3D(C, Outer, light, dark, BevelWidth());
    };
    bevel(BevelOuter());
    Frame3D(C, Outer, borderColor_, borderColor_, BorderWidth());
    bevel(BevelInner());
}

void TvskClock::DrawAnalog(TCanvas* C, int Inset, int Hour, int Minute, int Second)
{
    // The dial is centred on the control. Its radius starts at half the smaller side and gives up
    // room either for the labels or for the frame inset plus 10. Example: a 200x150 control with
    // inset 6 and points gives R = 75 - 16 = 59.
    const int cx = Width() / 2;
    const int cy = Height() / 2;
    int R = std::min(cx, cy);
    if (hoursStyle_ != dsPoints) {
        C->SetFont(Font());
        const int h2 = C->TextHeight("Wg") / 2;
        const int w2 = C->TextWidth(hoursStyle_ == dsRomanNumbers ? "VIII" : "12") / 2;
        // Takes away half the diagonal of a label box (the height of Wg by the width of VIII or
        // 12) plus 4, so labels centred on the radius keep clear of the edge.
        R -= int(std::sqrt(double(h2) * h2 + double(w2) * w2)) + 4;
    } else {
        R -= Inset + 10;
    }
    // A dial with no room left for its hands draws them without length
    // rather than backwards through the centre.
    R = std::max(R, 0);
    auto at = [&](double degrees) {
        // A point R from the centre. Zero degrees points straight down and angles turn toward the
        // right: 90 gives the three o'clock side, and 180 the top.
        return TPoint{cx + Round(std::sin(Rad(degrees)) * R), cy + Round(std::cos(Rad(degrees)) * R)};
    };
    // Minute marks appear only above a radius of 70, and the five-minute places are left to the
    // hour marks. d = R/70 - 1, at least 1, so R = 210 gives 2.
    if (drawMask_ && R > 70) {
        const int d = std::max(R / 70 - 1, 1);
        for (int i = 0; i < 60; ++i) {
            if (i % 5 == 0)
                continue;
            const TPoint p = at(6.0 * i);
            Mark(C, p.X, p.Y, d, {TColor(0xFFFFFF), TColor(0x808080), TColor(0xC0C0C0)});
        }
    }
    if (drawMask_) {
        // The hour marks are one step larger than the minute marks: R = 150 gives e = 2, against d
        // = 1.
        const int e = std::max(R / 70, 1);
        for (int i = 0; i < 12; ++i) {
            const TPoint p = at(30.0 * i);
            if (hoursStyle_ == dsPoints) {
                Mark(C, p.X, p.Y, e, {TColor(0xFFFF00), TColor(0x800000), TColor(0xFF0000)});
            } else {
                const char* label = hoursStyle_ == dsRomanNumbers ? kRoman[i] : kDecimal[i];
                C->Brush()->SetStyle(bsClear);
                C->TextOut(p.X - C->TextWidth(label) / 2, p.Y - C->TextHeight(label) / 2, label);
                C->Brush()->SetStyle(bsSolid);
            }
        }
    }
    struct Hand {
        bool shown;
        int length;
        TColor colour;
        int width;
        double angle;
    };
    const TvskHandOptions& h = *hands_;
    // Angles in degrees clockwise from twelve. The hour hand moves 30 per hour plus its share of
    // the minute, so 3:30 gives (3 + 0.5) x 30 = 105. The minute hand moves 6 per minute plus its
    // share of the second, and the second hand jumps 6 per second.
    const Hand hands[] = {
        {true, h.HourHandLenght(), h.HourHandColor(), h.HourHandWidth(), (Hour % 12 + Minute / 60.0) * 30},
        {true, h.MinHandLenght(), h.MinHandColor(), h.MinHandWidth(), (Minute + Second / 60.0) * 6},
        {h.ShowSecHand(), h.SecHandLenght(), h.SecHandColor(), h.SecHandWidth(), Second * 6.0},
    };
    for (const Hand& hand : hands) {
        if (!hand.shown || hand.length == 0)
            continue;
        // A percent of R in integer arithmetic: 60 percent of R = 59 is 3540/100 = 35.
        const int Lh = hand.length * R / 100;
        const double a = hand.angle;
        C->Pen()->SetColor(hand.colour);
        C->Pen()->SetWidth(hand.width);
        // Each hand starts a seventh of its length behind the centre, at 360 - a, and ends at 180
        // - a. That turns a clock angle from twelve into at()'s angle from the bottom: a = 0
        // points up, a = 90 points right.
        C->MoveTo(cx + Round(std::sin(Rad(360 - a)) * Lh / 7.0), cy + Round(std::cos(Rad(360 - a)) * Lh / 7.0));
        C->LineTo(cx + Round(std::sin(Rad(180 - a)) * Lh), cy + Round(std::cos(Rad(180 - a)) * Lh));
        C->Pen()->SetWidth(1);
    }
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(clBlack);
    // A hub of radius R/20 with a black rim and the second hand's colour covers the hands' meeting
    // point, even when the second hand is hidden.
    C->Brush()->SetColor(h.SecHandColor());
    const int k = R / 20;
    C->Ellipse(cx - k, cy - k, cx + k, cy + k);
}

void TvskClock::DrawIndicator(TCanvas* C, const TRect& Rect, const AnsiString& Text)
{
    // Lays the text out in one centred row that is as tall as S. Each digit gets the width of H
    // and is drawn as strokes; every other character is written as text in its own width.
    const int th = C->TextHeight("S");
    const int top = Rect.Top + (Rect.Bottom - Rect.Top - th) / 2;
    const int dw = C->TextWidth("H");
    auto cellWidth = [&](char ch) { return IsDigit(ch) ? dw : C->TextWidth(AnsiString(1, ch)); };
    int W = 0;
    for (char ch : Text)
        W += cellWidth(ch);
    int x = Rect.Left + (Rect.Right - Rect.Left - W) / 2;
    for (char ch : Text) {
        const int cw = cellWidth(ch);
        TRect cell = platform::Rect(x, top, x + cw, top + th);
        x += cw;
        if (!IsDigit(ch)) {
            C->Brush()->SetStyle(bsClear);
            C->TextRect(cell, cell.Left, cell.Top, AnsiString(1, ch));
            C->Brush()->SetStyle(bsSolid);
            continue;
        }
        // Stroke width is a ninth of the row height, made odd and at least 1. A height of 20 gives
        // 2, made 1; a height of 27 gives 3. The cell shrinks by that much on each side.
        int t = th / 9;
        if (t % 2 == 0)
            t -= 1;
        t = std::max(t, 1);
        InflateRect(cell, -t, -t);
        const int L = cell.Left, T = cell.Top, R = cell.Right, Bm = cell.Bottom;
        const int m = T + (Bm - T) / 2;
        // Listed in kSegments' bit order. Each stroke stops t short of the corners, so
        // neighbouring strokes don't join. A 7 (0x07) lights the top, upper right and lower right.
        const TRect segments[7] = {
            {L + t, T, R - t, T},  {R, T + t, R, m - t}, {R, m + t, R, Bm - t}, {L + t, Bm, R - t, Bm},
            {L, m + t, L, Bm - t}, {L, T + t, L, m - t}, {L + t, m, R - t, m},
        };
        const unsigned bits = kSegments[ch - '0'];
        for (int s = 0; s < 7; ++s) {
            if (!(bits & (1u << s)))
                continue;
            C->Pen()->SetColor(C->Font()->Color());
            C->Pen()->SetWidth(t);
            C->MoveTo(segments[s].Left, segments[s].Top);
            C->LineTo(segments[s].Right, segments[s].Bottom);
            C->Pen()->SetWidth(1);
        }
    }
}

void TvskClock::DrawDrum(TCanvas* C, const TRect& Rect, const AnsiString& Text)
{
    // Draws the characters as cells on a strip in a separate bitmap the size of the face. Then it
    // copies the strip row by row, each row moved left by how far a circle of radius H bulges at
    // that row, so the strip looks curved.
    TBitmap D;
    const int Wd = Rect.Right - Rect.Left;
    const int H = Rect.Bottom - Rect.Top;
    if (Wd <= 0 || H <= 0)
        return;
    D.SetSize(Wd, H);
    TCanvas* dc = D.Canvas();
    dc->SetFont(Font());
    // The background runs down from c1 (two thirds toward white from Color) to c2 (halfway to
    // black); row r is r/H of the way.
    const TColor c1 = GetColor(Color(), clWhite, 2, 3);
    const TColor c2 = GetColor(Color(), clBlack, 1, 2);
    // The bulge at the top and bottom rows. For H = 40 it is sqrt(1600 - 400) = 34.64, giving 35;
    // the middle row bulges 40, so it moves 5 pixels left.
    const int e = Round(std::sqrt(double(H) * H - double(H / 2) * (H / 2)));
    for (int r = 0; r < H; ++r) {
        dc->Pen()->SetColor(GetColor(c1, c2, r, H));
        dc->MoveTo(0, r);
        dc->LineTo(Wd, r);
    }
    dc->Brush()->SetStyle(bsClear);
    const int N = int(Text.size());
    const AnsiString& last = lastDrum_;
    const int p = drumPhase_;
    // The shading of a cell's edges covers the bitmap's rows, no more.
    auto shade = [&](int x, int j, TColor colour) {
        if (x >= 0 && x < Wd && j >= 0 && j < H)
            dc->SetPixel(x, j, colour);
    };
    int x = 0;
    for (int i = 1; i <= N; ++i) {
        // Splits the remaining width among the remaining cells, with a one-pixel gap after each.
        // For Wd = 100 and three characters: 33 at 0, 33 at 34, then 32 at 68.
        const int cw = Round(double(Wd - x) / (N - i + 1));
        const TRect cell = platform::Rect(x, 0, x + cw, H);
        const AnsiString now(1, Text[i - 1]);
        const TSize size = dc->TextExtent(now);
        const int tx = x + (cw - size.cx) / 2;
        const int ty = (H - size.cy) / 2;
        // Places beyond the last text's length have no old character and only roll in.
        const bool known = i <= int(last.size());
        if (known && last[i - 1] == Text[i - 1]) {
            dc->TextRect(cell, tx, ty, now);
        } else {
            // A changed character drops p tenths of H while the new one comes down from (10 - p)
            // tenths above; at phase 10 the old one is gone. With H = 40 each phase moves 4
            // pixels.
            if (known && p != 10)
                dc->TextRect(cell, tx, ty + (H / 10) * p, AnsiString(1, last[i - 1]));
            dc->TextRect(cell, tx, ty - (H / 10) * (10 - p), now);
        }
        // A light edge on each cell's left and a dark one on its right; the last cell's dark edge
        // sits on the bitmap's last column.
        for (int j = 0; j <= H; ++j) {
            shade(x, j, GetColor(clWhite, Color(), j, H));
            shade(i < N ? x + cw : Wd - 1, j, GetColor(Color(), clBlack, j, H));
        }
        x += cw + 1;
    }
    dc->Brush()->SetStyle(bsSolid);
    C->Pen()->SetColor(c2);
    C->Pen()->SetWidth(1);
    for (int y = Rect.Top; y < Rect.Bottom; ++y) {
        const int k = (y - Rect.Top) - H / 2;
        const int r = Round(std::sqrt(double(H) * H - double(k) * k));
        const int left = Rect.Left + e - r;
        C->CopyRect(platform::Rect(left, y, left + Wd, y + 1), dc,
                    platform::Rect(0, y - Rect.Top, Wd, y - Rect.Top + 1));
        // Fills in c2 the gap the shifted row leaves, from its end up to the face's right side.
        C->MoveTo(Rect.Right + e - r, y);
        C->LineTo(Rect.Right, y);
    }
}

} // namespace widgets

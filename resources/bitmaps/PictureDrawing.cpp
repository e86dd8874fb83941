/*
 * Helpers shared by the pictures drawn from code, and a cache of those drawings keyed by painter
 * function. PaintKept draws each picture once into a kept bitmap, then copies that bitmap into
 * each caller's bitmap; ForgetKeptPictures empties the cache.
 */
#include "resources/bitmaps/PictureDrawing.h"

#include <map>
#include <memory>

namespace resources {

using namespace platform;

namespace {

std::map<void (*)(TBitmap*), std::unique_ptr<TBitmap>>& KeptPictures()
{
    // A function-local static is built on first use, so callers in other units never meet an
    // unbuilt map.
    static std::map<void (*)(TBitmap*), std::unique_ptr<TBitmap>> kept;
    return kept;
}

} // namespace

void PaintKept(void (*paint)(TBitmap*), TBitmap* b)
{
    // operator[] inserts an empty pointer for a painter not seen before, which sends the first
    // call into the drawing branch.
    std::unique_ptr<TBitmap>& kept = KeptPictures()[paint];
    if (!kept) {
        kept = std::make_unique<TBitmap>();
        paint(kept.get());
    }
    // Assign brings over the kept bitmap's transparency as well, so the caller's flag and fixed
    // colour are read first and put back after the copy.
    const bool transparent = b->Transparent();
    const bool fixed = b->TransparentMode() == tmFixed;
    const TColor colour = fixed ? b->TransparentColor() : clDefault;
    b->Assign(kept.get());
    b->SetTransparent(transparent);
    if (fixed)
        b->SetTransparentColor(colour);
}

void ForgetKeptPictures()
{
    KeptPictures().clear();
}

TCanvas* StartPicture(TBitmap* b, int w, int h, TColor background)
{
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(background);
    c->FillRect(Rect(0, 0, w, h));
    return c;
}

void PenAndBrush(TCanvas* c, TColor pen, TColor brush)
{
    c->Pen()->SetColor(pen);
    c->Brush()->SetColor(brush);
}

void PaintPadlock(TBitmap* b, bool armed, bool pending)
{
    TCanvas* c = StartPicture(b, 32, 32);
    c->Pen()->SetColor(0x808080);
    c->Pen()->SetWidth(3);
    // The shackle: closed, both legs go into the body; open, it is lifted
    // and its left leg hangs free.
    const int top = armed ? 4 : 1;
    c->Arc(10, top, 23, top + 13, 23, top + 6, 10, top + 6);
    c->MoveTo(22, top + 6);
    c->LineTo(22, 15);
    c->MoveTo(11, top + 6);
    c->LineTo(11, armed ? 15 : top + 8);
    c->Pen()->SetWidth(1);
    PenAndBrush(c, 0, armed ? TColor(0x0000D0) : TColor(0x00A000));
    c->Rectangle(5, 14, 27, 29);
    PenAndBrush(c, 0, 0);
    c->Ellipse(14, 18, 18, 22);
    c->Rectangle(15, 21, 17, 26);
    if (pending) {
        PenAndBrush(c, 0, 0xFFFFFF);
        c->Ellipse(19, 19, 32, 32);
        c->Polyline({{25, 21}, {25, 25}, {28, 25}});
    }
}

} // namespace resources

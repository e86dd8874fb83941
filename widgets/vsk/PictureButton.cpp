/*
 * Builds the picture button's window region and its face bitmaps from the glyph, whose upper-left
 * pixel sets the background colour. MakeRegion traces the glyph's non-background runs row by row
 * into a region, then calls PaintToBitmap. PaintToBitmap fills the up, down and hover faces and
 * adds bevel pixels where background pixels touch the picture. Both fall back to plain output past
 * their limits and share that outcome through inRange_. Paint only picks one of the three faces.
 */
#include "widgets/vsk/PictureButton.h"

#include "platform/controls/ControlProperties.h"

#include <vector>

namespace widgets {

using namespace platform;

namespace {

// A background pixel of the picture and what touches it: 1 nothing, 2 the
// picture at its upper left, 3 the picture at its lower right.
struct EdgePoint {
    // 16-bit coordinates fit pictures of up to 32767 pixels in each direction.
    std::int16_t X, Y;
    std::uint8_t Kind;
};

// The picture's pixels, read once.
struct Pixels {
    explicit Pixels(TBitmap* b) : w(b->Width()), h(b->Height()), px(std::size_t(w) * std::size_t(h))
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[std::size_t(y) * std::size_t(w) + std::size_t(x)] = b->Canvas()->Pixel(x, y);
    }
    TColor At(int x, int y) const { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
    // Outside the picture counts as picture.
    bool Picture(int x, int y, TColor bg) const { return x < 0 || y < 0 || x >= w || y >= h || At(x, y) != bg; }
    int w, h;
    std::vector<TColor> px;
};

} // namespace

void VskDefineButtonEnums()
{
    // Runs once per program, whichever of the publishing routines calls it first.
    static const bool done = [] {
        DefineEnum<TvskButtonStyle>("TvskButtonStyle", {"vskFlat", "vskHighlight", "vskNormal", "vskRaised"});
        DefineEnum<TvskDitherStyle>("TvskDitherStyle", {"vskFill", "vskDither", "vskDitherBlend"});
        return true;
    }();
    (void)done;
}

// ---------------------------------------------------------------- dither

void TvskDither::DefinePublished(TPublisher<TvskDither>& p)
{
    VskDefineButtonEnums();
    p.Enum("Style", &TvskDither::Style, &TvskDither::SetStyle)
        .Color("Color", &TvskDither::Color, &TvskDither::SetColor, clNone);
}

void TvskDither::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TvskDither*>(Source);
    if (!s)
        return TPersistent::Assign(Source);
    style_ = s->style_;
    color_ = s->color_;
}

// ---------------------------------------------------------------- button

TvskPictureButton::TvskPictureButton(TComponent* AOwner)
    : TvskGroupButton(AOwner), glyph_(std::make_unique<TBitmap>()), dither_(std::make_unique<TvskDither>())
{
    SetBounds(Left(), Top(), 40, 40);
    glyph_->SetTransparent(true);
    for (auto& f : faces_)
        f = std::make_unique<TBitmap>();
    SetParentColor(true);
}

TvskPictureButton::~TvskPictureButton()
{
    BeforeDestruction();
}

void TvskPictureButton::Loaded()
{
    TvskGroupButton::Loaded();
    // MakeRegion does no work while loading, so the region and faces are built here once loading
    // ends.
    MakeRegion();
    Invalidate();
}

void TvskPictureButton::SetGlyph(TBitmap* Value)
{
    glyph_->Assign(Value);
    glyph_->SetTransparent(true);
    if (glyph_->Empty()) {
        Invalidate();
        return;
    }
    MakeRegion();
    SetBounds(Left(), Top(), glyph_->Width() + 2, glyph_->Height() + 2);
}

void TvskPictureButton::SetVisible(bool Value)
{
    SetOwnVisible(Value);
    // The region and faces are rebuilt only after the first MakeRegion has run (on loading, or
    // when a glyph is set).
    if (regionMade_)
        MakeRegion();
    Invalidate();
}

void TvskPictureButton::SetStyle(TvskButtonStyle Value)
{
    style_ = Value;
    if (regionMade_)
        PaintToBitmap();
    Invalidate();
}

void TvskPictureButton::SetDither(TvskDither* Value)
{
    dither_->Assign(Value);
    if (regionMade_)
        PaintToBitmap();
    Invalidate();
}

void TvskPictureButton::MakeRegion()
{
    // Set before the loading check, so later setters rebuild even when this call did nothing.
    regionMade_ = true;
    if (IsLoading())
        return;
    if (!ShownFlag() || glyph_->Empty()) {
        ApplyRegion(std::make_unique<TRegion>());
        PaintToBitmap();
        return;
    }
    const Pixels pic(glyph_.get());
    const TColor bg = pic.At(0, 0);
    TRegion region;
    int polygons = 0;
    bool firstRow = true;
    // Stops once the polygon count passes the limit; the count then marks the outline as out of
    // range.
    for (int y = 0; y < pic.h && polygons <= kvskMaxRegionPolygons; ++y) {
        bool rowHasRun = false;
        for (int x = 0; x < pic.w; ++x) {
            if (pic.At(x, y) == bg)
                continue;
            const int start = x;
            while (x + 1 < pic.w && pic.At(x + 1, y) != bg)
                ++x;
            if (x == pic.w - 1)
                break; // a run that reaches the right edge is not closed
            const int end = x;
            // Each run becomes a rectangle grown by one pixel all round: the run 5..8 on row 10
            // gives (4, 9) to (10, 12).
            region.Combine(region, TRegion::FromRect(start - 1, y - 1, end + 2, y + 2), RGN_OR);
            ++polygons;
            if (firstRow) {
                // The first row with runs gets a triangle two rows up at each run's right end: the
                // run 5..8 on row 0 gives (5, -2), (9, -2), (9, 0).
                const TPoint tip[] = {{start, y - 2}, {end + 1, y - 2}, {end + 1, y}};
                region.Combine(region, TRegion::FromPolygon(tip, 3, WINDING), RGN_OR);
                ++polygons;
            }
            rowHasRun = true;
        }
        if (rowHasRun)
            firstRow = false;
    }
    // An outline beyond the limit gets the plain rectangle.
    inRange_ = polygons <= kvskMaxRegionPolygons;
    ApplyRegion(inRange_ ? std::make_unique<TRegion>(region) : nullptr);
    PaintToBitmap();
}

void TvskPictureButton::PaintToBitmap()
{
    const int w = glyph_->Width();
    const int h = glyph_->Height();
    if (glyph_->Empty())
        return;
    const Pixels pic(glyph_.get());
    const TColor bg = pic.At(0, 0);
    std::vector<EdgePoint> edges;
    // Runs only when MakeRegion kept the outline in range; the break below leaves only the inner
    // loop, and the outer test then ends the scan.
    for (int y = 0; y < h && inRange_; ++y)
        for (int x = 0; x < w; ++x) {
            if (pic.At(x, y) != bg)
                continue;
            std::uint8_t kind = 1;
            if (pic.Picture(x - 1, y - 1, bg))
                kind = 2;
            // A lower-right neighbour wins over an upper-left one; a background pixel in the last
            // row or column is always kind 3, since outside counts as picture.
            if (pic.Picture(x + 1, y + 1, bg))
                kind = 3;
            if (edges.size() >= std::size_t(kvskMaxEdgePoints)) {
                inRange_ = false;
                break;
            }
            edges.push_back({std::int16_t(x), std::int16_t(y), kind});
        }
    if (!inRange_) {
        // Too large for edge effects: plain faces and the whole rectangle.
        edges.clear();
        ApplyRegion(ShownFlag() ? nullptr : std::make_unique<TRegion>());
    }

    const TColor color = Color();
    const TColor dither = dither_->Color();
    auto start = [&](TBitmap* f, int at) {
        f->SetSize(w, h);
        TCanvas* c = f->Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(color);
        c->FillRect(Rect(0, 0, w, h));
        // Each face is the button colour with the glyph over it, shifted by at: -1 for the raised
        // up face, 1 for the down face.
        c->Draw(at, at, glyph_.get());
    };
    auto checker = [&](TCanvas* c) {
        // Sets every pixel whose x + y is even, which makes a checkerboard.
        for (int y = 0; y < h; ++y)
            for (int x = y % 2; x < w; x += 2)
                c->SetPixel(x, y, dither);
    };
    TBitmap* up = faces_[0].get();
    TBitmap* down = faces_[1].get();
    TBitmap* hover = faces_[2].get();
    start(up, style_ == TvskButtonStyle::vskRaised ? -1 : 0);
    // With a dither colour and a non-blend style, the down face has no glyph: solid dither colour
    // for vskFill, or a checkerboard on the button colour for vskDither.
    if (dither != clNone && dither_->Style() != vskDitherBlend) {
        down->SetSize(w, h);
        TCanvas* c = down->Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(dither_->Style() == vskFill ? dither : color);
        c->FillRect(Rect(0, 0, w, h));
        if (dither_->Style() == vskDither)
            checker(c);
    } else {
        // Otherwise the down face shows the glyph one pixel lower right, checkered over with the
        // dither colour in blend style.
        start(down, 1);
        if (dither != clNone)
            checker(down->Canvas());
    }
    if (style_ == TvskButtonStyle::vskFlat)
        start(hover, 0);

    // Clips to the face, since raised and paired pixels reach one pixel beyond an edge point.
    auto set = [w, h](TBitmap* f, int x, int y, TColor c) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            f->Canvas()->SetPixel(x, y, c);
    };
    auto pair = [&](TBitmap* f, int x, int y, int x2, int y2) {
        set(f, x, y, clBlack);
        set(f, x2, y2, clBlack);
    };
    for (const EdgePoint& e : edges) {
        const int x = e.X;
        const int y = e.Y;
        switch (style_) {
        case TvskButtonStyle::vskFlat:
        case TvskButtonStyle::vskHighlight:
            // On the down face, kind 3 gets a black pixel and another at its lower-right
            // neighbour; kind 2 gets white, and kind 1 the button colour.
            if (e.Kind == 3)
                pair(down, x, y, x + 1, y + 1);
            else
                set(down, x, y, e.Kind == 2 ? clWhite : color);
            // Flat keeps the up face plain and puts the gray/white bevel on the hover face;
            // highlight puts the bevel on the up face.
            if (style_ == TvskButtonStyle::vskFlat) {
                set(up, x, y, color);
                set(hover, x, y, e.Kind == 1 ? color : e.Kind == 2 ? clGray : clWhite);
            } else {
                set(up, x, y, e.Kind == 1 ? color : e.Kind == 2 ? clGray : clWhite);
            }
            break;
        case TvskButtonStyle::vskNormal:
            if (e.Kind == 3)
                pair(down, x, y, x + 1, y + 1);
            else
                set(down, x, y, color);
            set(up, x, y, color);
            break;
        // Raised: the down face takes the button colour one pixel lower right; on the up face,
        // kind 2 turns the pixel, its left neighbour and the two pixels above them black.
        case TvskButtonStyle::vskRaised:
            set(down, x + 1, y + 1, color);
            if (e.Kind == 2) {
                pair(up, x, y, x - 1, y);
                pair(up, x, y - 1, x - 1, y - 1);
            } else if (e.Kind == 1) {
                set(up, x, y, color);
            }
            break;
        }
    }
}

void TvskPictureButton::Paint()
{
    if (glyph_->Empty())
        return;
    TBitmap* face = faces_[0].get();
    // Down beats hover, and hover applies only in flat style.
    if (Down())
        face = faces_[1].get();
    else if (style_ == TvskButtonStyle::vskFlat && Hovered())
        face = faces_[2].get();
    Canvas()->Draw(0, 0, face);
}

void TvskPictureButton::DefinePublished(TPublisher<TvskPictureButton>& p)
{
    // Names the enums first, for Style here and for the dither's Style.
    VskDefineButtonEnums();
    using T = TvskPictureButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Bool("Visible", &T::GetVisible, &T::SetVisible);
    PublishInherited(p, {"Enabled"});
    p.Object("Glyph", &T::Glyph, &T::SetGlyph)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Bool("Down", &T::Down, &T::SetDown, false)
        .Enum("Style", &T::Style, &T::SetStyle)
        .Object("Dither", &T::Dither, &T::SetDither)
        .Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets

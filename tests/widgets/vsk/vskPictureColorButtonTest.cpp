// The picture and colour buttons of the separate set: windows cut to the
// picture or to an ellipse, hidden by their own Visible, the faces and
// their edge effects, groups that latch and release each other, the limits
// of the picture's outline, and the dither copied into the button's own.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/win/WindowRegion.h"
#include "widgets/vsk/ColorButton.h"
#include "widgets/vsk/PictureButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

// A white picture with a red disc in the middle.
std::unique_ptr<TBitmap> Disc(int size)
{
    // The disc is inset 3 pixels, so the corners stay white background and fall outside the
    // button's shape.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(size, size);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, size, size));
    c->Brush()->SetColor(clRed);
    c->Pen()->SetColor(clRed);
    c->Ellipse(3, 3, size - 3, size - 3);
    return b;
}

// Every button added is owned and parented by the window and watched by the log, whose entries
// read like "P.OnClick" or "win.OnMouseDown(L 11,11)".
struct VskPictureColorButtonRig {
    VskPictureColorButtonRig()
    {
        win.SetName("win");
        win.SetColor(clBtnFace);
        log.Watch(&win);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
    }
    template <class T>
    T* Add(const char* name, int x, int y)
    {
        auto* b = new T(&win);
        b->SetName(name);
        b->SetParent(&win);
        b->SetLeft(x);
        b->SetTop(y);
        log.Watch(b);
        return b;
    }
    // Counts log entries that match the given entry.
    std::size_t Count(const std::string& entry) const { return log.Only(entry).size(); }
    testkit::EventLog log;
    TButtonWindow win{nullptr};
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

// A 30 x 30 picture gives a 32 x 32 button; a click inside the disc reaches the button, while the
// corner at (1, 1) reaches the window at (10 + 1, 10 + 1).
TEST(vskPictureButton, WindowShapedLikeThePictureAndHiddenByItsOwnVisible)
{
    VskPictureColorButtonRig r;
    auto* b = r.Add<TvskPictureButton>("P", 10, 10);
    b->SetGlyph(Disc(30).get());
    EXPECT_EQ(b->Width(), 32);
    EXPECT_EQ(b->Height(), 32);
    ASSERT_NE(WindowRegion(b->Handle()), nullptr);
    EXPECT_TRUE(b->InRange());
    r.shown->Render();
    r.shown->Click(b, 15, 15);
    r.shown->Click(b, 1, 1);
    EXPECT_EQ(r.Count("P.OnClick"), 1u) << "the centre is the button's";
    EXPECT_EQ(r.log.Only("win.OnMouseDown"), std::vector<std::string>{"win.OnMouseDown(L 11,11)"})
        << "the corner belongs to the window below";

    // Hiding empties the window region instead of clearing Visible, so clicks pass through while
    // the control still reports itself visible.
    b->SetVisible(false);
    EXPECT_TRUE(b->Visible()) << "the control stays visible";
    EXPECT_TRUE(WindowRegion(b->Handle())->Empty());
    r.shown->Click(b, 15, 15);
    EXPECT_EQ(r.Count("P.OnClick"), 1u);
}

// The rows show that highlight lights the up face white above and grey below the picture, flat
// marks only the down face, and normal marks only the dark side of the down face.
TEST(vskPictureButton, EdgeEffectsOfTheFacesByStyle)
{
    // A 10 x 10 picture: white, with a red square from (3,3) to (6,6).
    TBitmap pic;
    pic.SetSize(10, 10);
    pic.Canvas()->Brush()->SetColor(clWhite);
    pic.Canvas()->FillRect(Rect(0, 0, 10, 10));
    pic.Canvas()->Brush()->SetColor(clRed);
    pic.Canvas()->FillRect(Rect(3, 3, 7, 7));
    struct Row {
        TvskButtonStyle style;
        TColor upAbove, upBelow, downAbove, downBelow;
    };
    // (4,2) lies above the square: its lower-right neighbour is picture
    // (kind 3); (7,7) lies below it right: its upper-left one is (kind 2).
    const TColor face = clBtnFace;
    const Row rows[] = {
        {TvskButtonStyle::vskHighlight, clWhite, clGray, clBlack, clWhite},
        {TvskButtonStyle::vskFlat, face, face, clBlack, clWhite},
        {TvskButtonStyle::vskNormal, face, face, clBlack, face},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.style));
        VskPictureColorButtonRig r;
        auto* b = r.Add<TvskPictureButton>("P", 10, 10);
        b->SetStyle(row.style);
        b->SetGlyph(&pic);
        auto px = [](TBitmap* f, int x, int y) { return ColorToRGB(f->Canvas()->Pixel(x, y)); };
        EXPECT_EQ(px(b->UpFace(), 4, 2), ColorToRGB(row.upAbove));
        EXPECT_EQ(px(b->UpFace(), 7, 7), ColorToRGB(row.upBelow));
        EXPECT_EQ(px(b->DownFace(), 4, 2), ColorToRGB(row.downAbove));
        EXPECT_EQ(px(b->DownFace(), 7, 7), ColorToRGB(row.downBelow));
        // The down face draws the picture one pixel right and down, so (5, 5) is still inside the
        // red square.
        EXPECT_EQ(px(b->DownFace(), 5, 5), ColorToRGB(clRed)) << "the picture moved by (1, 1)";
        EXPECT_EQ(px(b->DownFace(), 3, 3), ColorToRGB(clBlack)) << "dark pair: (x+1, y+1) of a kind-3 point";
    }
}

// Pressing and releasing latches A, a second click keeps it down because AllowAllUp is off, and a
// click on B releases it; both clicks on A fire OnClick.
TEST(vskPictureButton, GroupLatchesAndReleases)
{
    VskPictureColorButtonRig r;
    auto* a = r.Add<TvskPictureButton>("A", 10, 10);
    auto* b = r.Add<TvskPictureButton>("B", 60, 10);
    for (auto* p : {a, b}) {
        p->SetGlyph(Disc(30).get());
        p->SetGroupIndex(1);
    }
    r.shown->Render();
    r.shown->Press(a, 15, 15);
    EXPECT_TRUE(a->Down()) << "held down";
    r.shown->Release(a, 15, 15);
    EXPECT_TRUE(a->Down()) << "latched";
    r.shown->Click(a, 15, 15);
    EXPECT_TRUE(a->Down()) << "a latched member stays without AllowAllUp";
    r.shown->Click(b, 15, 15);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(r.Count("A.OnClick"), 2u);
    // Setting Down in code releases the other members of the group, just as a click does.
    a->SetDown(true);
    EXPECT_FALSE(b->Down()) << "SetDown tells the group";
}

// Two kinds of picture exceed the limits: too many runs in a row, or too many edge points; either
// one gives a null region and plain faces.
TEST(vskPictureButton, PicturesBeyondTheLimitsGetTheRectangleAndPlainFaces)
{
    VskPictureColorButtonRig r;
    // Every other pixel of 120 rows is picture: 59 closed runs a row.
    TBitmap stripes;
    stripes.SetSize(120, 120);
    stripes.Canvas()->Brush()->SetColor(clWhite);
    stripes.Canvas()->FillRect(Rect(0, 0, 120, 120));
    for (int y = 0; y < 120; ++y)
        for (int x = 1; x < 120; x += 2)
            stripes.Canvas()->SetPixel(x, y, clBlack);
    auto* b = r.Add<TvskPictureButton>("P", 0, 0);
    b->SetGlyph(&stripes);
    EXPECT_FALSE(b->InRange());
    EXPECT_EQ(WindowRegion(b->Handle()), nullptr) << "the whole rectangle";
    EXPECT_EQ(b->UpFace()->Width(), 120);

    // 200 x 200 of background around one pixel: 39,999 edge points.
    TBitmap wide;
    wide.SetSize(200, 200);
    wide.Canvas()->Brush()->SetColor(clWhite);
    wide.Canvas()->FillRect(Rect(0, 0, 200, 200));
    wide.Canvas()->SetPixel(100, 100, clBlack);
    auto* c = r.Add<TvskPictureButton>("Q", 0, 0);
    c->SetGlyph(&wide);
    EXPECT_FALSE(c->InRange());
    EXPECT_EQ(WindowRegion(c->Handle()), nullptr);
    EXPECT_EQ(ColorToRGB(c->UpFace()->Canvas()->Pixel(101, 101)), ColorToRGB(clBtnFace))
        << "no edge effects: the background shows the button's colour, not the grey of its edge";
}

// The dither given is destroyed when its block ends, yet the button keeps blue, so it holds its
// own copy.
TEST(vskPictureButton, DitherIsCopiedIntoTheOwnObject)
{
    VskPictureColorButtonRig r;
    auto* b = r.Add<TvskPictureButton>("P", 10, 10);
    b->SetGlyph(Disc(20).get());
    {
        TvskDither d;
        d.SetColor(clBlue);
        d.SetStyle(vskFill);
        b->SetDither(&d);
        EXPECT_NE(b->Dither(), &d);
    }
    EXPECT_EQ(b->Dither()->Color(), clBlue) << "the button's own copy outlives the one given";
    // The fill style paints the down face with the dither colour.
    EXPECT_EQ(ColorToRGB(b->DownFace()->Canvas()->Pixel(10, 10)), ColorToRGB(clBlue)) << "a filled down face";
}

// A grouped colour button stays latched and shown down while the mouse moves away; pressing B
// releases A only when B's button is let go.
TEST(vskColorButton, GroupedButtonStaysDownUntilAnotherIsPressed)
{
    VskPictureColorButtonRig r;
    auto* a = r.Add<TvskColorButton>("A", 10, 10);
    auto* b = r.Add<TvskColorButton>("B", 10, 55);
    for (auto* c : {a, b})
        c->SetGroupIndex(3);
    r.shown->Render();
    r.shown->Click(a, 50, 20);
    EXPECT_TRUE(a->Down());
    EXPECT_TRUE(a->ShownDown());
    r.shown->MoveTo(&r.win, 150, 95);
    EXPECT_TRUE(a->ShownDown()) << "a latched grouped button stays shown down";
    r.shown->Press(b, 50, 20);
    EXPECT_TRUE(a->Down()) << "pressing alone releases nothing yet";
    r.shown->Release(b, 50, 20);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());

    // Ungrouped: down only while held.
    auto* c = r.Add<TvskColorButton>("C", 120, 10);
    r.shown->Render();
    r.shown->Press(c, 50, 20);
    EXPECT_TRUE(c->ShownDown());
    r.shown->Release(c, 50, 20);
    EXPECT_FALSE(c->ShownDown());
    EXPECT_FALSE(c->Down());
    EXPECT_EQ(r.Count("C.OnClick"), 1u);
}

TEST(vskColorButton, ShadedFacesAndAnEllipticWindow)
{
    VskPictureColorButtonRig r;
    auto* b = r.Add<TvskColorButton>("A", 10, 10);
    // TColor stores blue, green and red from high byte to low, so 0x0000C8 is red 200.
    b->SetColor(TColor(0x0000C8)); // red 200
    auto px = [](TBitmap* f, int x, int y) { return std::uint32_t(ColorToRGB(f->Canvas()->Pixel(x, y))); };
    // The corner keeps the base: 3/5 of the colour.
    EXPECT_EQ(px(b->UpFace(), 0, 0), 0x000078u);
    // The highlight at (Width / 5, Height / 5) is close to white.
    EXPECT_GT(px(b->UpFace(), 21, 9) & 0xFF00, 0xB000u);
    EXPECT_NE(px(b->DownFace(), 75, 30), px(b->UpFace(), 75, 30)) << "the pressed sphere is lit at the lower right";

    ASSERT_NE(WindowRegion(b->Handle()), nullptr);
    r.shown->Render();
    // The elliptic region leaves the corner at (1, 1) outside, so only the centre click counts.
    r.shown->Click(b, 1, 1);
    EXPECT_EQ(r.Count("A.OnClick"), 0u) << "outside the ellipse";
    r.shown->Click(b, 50, 20);
    EXPECT_EQ(r.Count("A.OnClick"), 1u);
    // As with the picture button, hiding empties the region and does not clear Visible.
    b->SetVisible(false);
    EXPECT_TRUE(WindowRegion(b->Handle())->Empty());
}

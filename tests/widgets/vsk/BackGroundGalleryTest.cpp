// Renders the form background of the separate set into a PNG under the
// build tree (renders/), for a person to look at: the default gradient
// from top to bottom, a gradient from left to right, a tiled picture and
// the second frame of an animation on the form's colour. The test checks
// only that the sheet was written.
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/host/HostWindow.h"
#include "widgets/vsk/BackGround.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A 24 x 24 tile: a yellow disc on white with a navy frame.
std::unique_ptr<TBitmap> Tile()
{
    auto b = std::make_unique<TBitmap>();
    b->SetSize(24, 24);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, 24, 24));
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clOlive);
    c->Ellipse(4, 4, 20, 20);
    c->Brush()->SetColor(clNavy);
    c->FrameRect(Rect(0, 0, 24, 24));
    return b;
}

// A frame of the animation: a fuchsia (clear) cell with a bar at a slant.
std::unique_ptr<TBitmap> Frame(int k)
{
    auto b = std::make_unique<TBitmap>();
    b->SetSize(32, 32);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 32, 32));
    c->Pen()->SetColor(clMaroon);
    c->Pen()->SetWidth(4);
    c->MoveTo(4 + 8 * k, 4);
    c->LineTo(28 - 8 * k, 28);
    return b;
}

struct Shown {
    std::unique_ptr<TForm> form;
    TvskBackGround* bg;
};

Shown Make()
{
    Shown s{std::make_unique<TForm>(nullptr), nullptr};
    s.form->SetBorderStyle(bsNone);
    s.form->SetBounds(0, 0, 200, 150);
    s.bg = new TvskBackGround(s.form.get());
    s.form->AfterConstruction();
    return s;
}

} // namespace

TEST(vskBackGroundGallery, EachStyle)
{
    testkit::VirtualClock vc;
    QImage sheet(4 * 210 + 10, 170, QImage::Format_RGB32);
    sheet.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&sheet);
    for (int i = 0; i < 4; ++i) {
        Shown s = Make();
        std::unique_ptr<TImageList> list;
        if (i == 1) {
            s.bg->BkColor()->SetFillStyle(fsHorz);
            s.bg->BkColor()->SetBeginColor(TColor(0x00FFFF));
            s.bg->BkColor()->SetEndColor(TColor(0x800000));
        } else if (i == 2) {
            TPicture picture;
            picture.SetGraphic(Tile().get());
            s.bg->SetPicture(&picture);
        } else if (i == 3) {
            s.form->SetColor(TColor(0xA0E0A0));
            list = std::make_unique<TImageList>(s.form.get());
            list->SetWidth(32);
            list->SetHeight(32);
            for (int k = 0; k < 4; ++k)
                list->AddMasked(Frame(k).get(), clFuchsia);
            s.bg->BkAnimate()->SetImageList(list.get());
        }
        s.form->Show();
        vc.Advance(301);
        painter.drawImage(10 + i * 210, 10, s.form->Host()->Render());
    }
    painter.end();
    EXPECT_FALSE(testkit::SavePng(sheet, "vsk-background.png").empty());
}

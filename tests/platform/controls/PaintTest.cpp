// A window with nested windowed and window-less controls painted into the
// host's picture: non-client edges, erase, Paint, window-less children in
// z-order under the windowed ones, clipping to each parent's client area.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/gdi/SysColors.h"

#include <gtest/gtest.h>

using namespace testctl;
using testkit::PixelRgb;

namespace {

constexpr unsigned rgb(unsigned r, unsigned g, unsigned b)
{
    return (r << 16) | (g << 8) | b;
}

unsigned sys(int index)
{
    COLORREF c = GetSysColor(index);
    return rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

TEST(Paint, NestedWindowsAndWindowLessControlsRenderInZOrder)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 160, 120);
    root.SetColor(clBtnFace);
    // panel (10,10 100x80) with a sunken edge: client at (12,12), 96x76.
    TBox* panel = Make<TBox>(&root, &root, "panel", 10, 10, 100, 80, true);
    panel->SetColor(clWhite);
    // A window-less box reaching out of the panel's client area.
    TColorBox* red = Make<TColorBox>(&root, panel, "red", 70, 5, 50, 20);
    red->SetColor(clRed);
    // A window added before a window-less box that it still covers.
    TBox* blue = Make<TBox>(&root, panel, "blue", 20, 40, 30, 30);
    blue->SetColor(clBlue);
    TColorBox* lime = Make<TColorBox>(&root, panel, "lime", 10, 30, 30, 20);
    lime->SetColor(clLime);
    TColorBox* hidden = Make<TColorBox>(&root, panel, "hidden", 60, 50, 20, 20);
    hidden->SetColor(clYellow);
    hidden->Hide();
    // Inside the window, a window-less box of its own.
    TColorBox* inner = Make<TColorBox>(&root, blue, "inner", 5, 5, 10, 10);
    inner->SetColor(clFuchsia);

    testkit::OffscreenWindow win(&root);
    QImage img = win.Render();
    std::string path = testkit::SavePng(img, "controls-nested.png");
    EXPECT_FALSE(path.empty());

    const int cx = 12, cy = 12; // panel's client origin in the window
    EXPECT_EQ(PixelRgb(img, 2, 2), sys(COLOR_BTNFACE)) << "root erased with its colour";
    EXPECT_EQ(PixelRgb(img, 10, 10), sys(COLOR_BTNSHADOW)) << "outer line of the sunken edge";
    EXPECT_EQ(PixelRgb(img, 11, 11), sys(COLOR_3DDKSHADOW)) << "inner line of the sunken edge";
    EXPECT_EQ(PixelRgb(img, 109, 89), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelRgb(img, cx + 1, cy + 1), 0xFFFFFFu) << "panel client erased white";
    EXPECT_EQ(PixelRgb(img, cx + 80, cy + 10), 0xFF0000u) << "window-less child painted";
    EXPECT_EQ(PixelRgb(img, cx + 96, cy + 10), sys(COLOR_3DLIGHT)) << "clipped at the client edge";
    EXPECT_EQ(PixelRgb(img, 120, cy + 10), sys(COLOR_BTNFACE)) << "nothing outside the panel";
    EXPECT_EQ(PixelRgb(img, cx + 12, cy + 32), 0x00FF00u);
    EXPECT_EQ(PixelRgb(img, cx + 22, cy + 42), 0x0000FFu) << "the window covers the window-less box";
    EXPECT_EQ(PixelRgb(img, cx + 27, cy + 47), 0xFF00FFu) << "the window's own window-less child";
    EXPECT_EQ(PixelRgb(img, cx + 65, cy + 55), 0xFFFFFFu) << "hidden control not painted";
    EXPECT_EQ(hidden->Paints, 0);
}

TEST(Paint, InvalidatedControlsRepaintTheirPlace)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 100, 60);
    root.SetColor(clWhite);
    TColorBox* a = Make<TColorBox>(&root, &root, "a", 10, 10, 20, 20);
    a->SetColor(clRed);
    TColorBox* b = Make<TColorBox>(&root, &root, "b", 60, 10, 20, 20);
    b->SetColor(clBlue);
    testkit::OffscreenWindow win(&root);
    win.Render();
    a->Paints = b->Paints = 0;

    a->SetColor(clLime);
    win.PaintNow();
    EXPECT_EQ(a->Paints, 1);
    EXPECT_EQ(b->Paints, 0) << "only the invalid part is painted";
    EXPECT_EQ(PixelRgb(win.Host().Picture(), 15, 15), 0x00FF00u);

    a->SetLeft(40); // its old place is erased, the new one painted
    win.PaintNow();
    EXPECT_EQ(PixelRgb(win.Host().Picture(), 15, 15), 0xFFFFFFu);
    EXPECT_EQ(PixelRgb(win.Host().Picture(), 45, 15), 0x00FF00u);

    // Drawing on the canvas outside a paint lands in the picture at once.
    b->Canvas()->Brush()->SetColor(clYellow);
    b->Canvas()->FillRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(PixelRgb(win.Host().Picture(), 61, 11), 0xFFFF00u);
    EXPECT_EQ(PixelRgb(win.Host().Picture(), 66, 16), 0x0000FFu);
}

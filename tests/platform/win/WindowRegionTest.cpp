// Window regions of child windows: painting clipped to the region, mouse
// input outside it passed to what lies below, an empty region hiding the
// window, and the region going with its window.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/MouseInput.h"
#include "platform/win/WindowRegion.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// root 120x80 in white; a red window at (20,10) 60x60 over a blue
// window-less box that fills the same place.
struct WindowRegionScene {
    testkit::EventLog log;
    TWinControl root{nullptr};
    TColorBox* under;
    TBox* shaped;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    WindowRegionScene()
    {
        root.SetName("root");
        root.SetColor(clWhite);
        root.SetBounds(0, 0, 120, 80);
        under = Make<TColorBox>(&root, &root, "under", 20, 10, 60, 60);
        under->SetColor(clBlue);
        shaped = Make<TBox>(&root, &root, "shaped", 20, 10, 60, 60);
        shaped->SetColor(clRed);
        log.Watch(under);
        log.Watch(shaped);
        shown = std::make_unique<testkit::OffscreenWindow>(&root);
        shown->Render();
    }
    unsigned Pixel(int x, int y) { return testkit::PixelRgb(shown->Render(), x, y); }
};

} // namespace

TEST(WindowRegion, PaintingAndMouseFollowTheRegion)
{
    WindowRegionScene s;
    EXPECT_EQ(s.Pixel(22, 12), 0xFF0000u) << "without a region the whole rectangle";
    // A circle in the window's own coordinates.
    ASSERT_EQ(SetWindowRgn(s.shaped->Handle(), CreateEllipticRgn(0, 0, 60, 60), true), 1);
    ASSERT_NE(WindowRegion(s.shaped->Handle()), nullptr);
    s.shown->PaintNow();
    EXPECT_EQ(s.Pixel(50, 40), 0xFF0000u) << "the centre is the window's";
    EXPECT_EQ(s.Pixel(22, 12), 0x0000FFu) << "a corner shows what lies below";

    s.shown->Click(&s.root, 50, 40);
    s.shown->Click(&s.root, 22, 12);
    EXPECT_EQ(s.log.Only("shaped.OnMouseDown"), std::vector<std::string>{"shaped.OnMouseDown(L 30,30)"});
    EXPECT_EQ(s.log.Only("under.OnMouseDown"), std::vector<std::string>{"under.OnMouseDown(L 2,2)"});
    EXPECT_EQ(ControlAtPoint(&s.root, {22, 12}, false), s.under);

    // The region is the window's copy: asking for it copies it out.
    TRegion copy;
    EXPECT_EQ(GetWindowRgn(s.shaped->Handle(), &copy), COMPLEXREGION);
    EXPECT_TRUE(copy.Contains(30, 30));
    EXPECT_FALSE(copy.Contains(1, 1));

    // No region: the whole rectangle again.
    SetWindowRgn(s.shaped->Handle(), nullptr, true);
    s.shown->PaintNow();
    EXPECT_EQ(s.Pixel(22, 12), 0xFF0000u);
    EXPECT_EQ(GetWindowRgn(s.shaped->Handle(), &copy), RGN_ERROR);
}

TEST(WindowRegion, EmptyRegionHidesAndTheRegionGoesWithTheWindow)
{
    WindowRegionScene s;
    SetWindowRgn(s.shaped->Handle(), CreateRectRgn(0, 0, 0, 0), true);
    s.shown->PaintNow();
    EXPECT_EQ(s.Pixel(50, 40), 0x0000FFu);
    EXPECT_TRUE(s.shaped->Visible()) << "hidden by its region, not by Visible";
    EXPECT_EQ(WindowAtPoint(&s.root, {50, 40}), &s.root);

    const HWND old = s.shaped->Handle();
    s.shaped->DestroyHandle();
    EXPECT_EQ(WindowRegion(old), nullptr);
    EXPECT_EQ(SetWindowRgn(old, CreateRectRgn(0, 0, 5, 5), false), 0) << "no window: the region is freed";
}

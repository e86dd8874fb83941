// MDI frame and children: children live in the frame's client area; at most
// one is maximised, the active one, on top; closing it brings the next one
// up maximised; clicks and the caption buttons activate, maximise and close.
#include "FormTestKit.h"
#include "platform/forms/Application.h"
#include "platform/forms/MdiClient.h"
#include "platform/forms/Screen.h"
#include "platform/host/HostWindow.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace formtest;

namespace {

// Holds the MDI frame under test. Each child made by Child writes its form events into log, in
// order, and the tests clear log just before the step they check.
struct Frame {
    std::vector<std::string> log;
    std::unique_ptr<TForm> frame;

    Frame()
    {
        frame = std::make_unique<TForm>(nullptr);
        frame->SetName("Main");
        frame->SetCaption("Veltrix");
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(0, 0, 640, 480);
        // The frame gets its MDI form style before AfterConstruction and Show, so when the frame
        // is built it already has the client area that Client() returns.
        frame->AfterConstruction();
        frame->Show();
        // Lets the shown frame handle its pending messages before any child is made.
        Application->ProcessMessages();
    }
    // Each child gets its own solid colour, so ClientPixel can tell which child covers a point.
    // The default bounds are the ones later checked after a child loses the maximised state.
    TForm* Child(const char* name, TColor color, TWindowState state, TRect bounds = Bounds(10, 10, 200, 150))
    {
        auto* f = new TForm(frame.get());
        f->SetName(name);
        f->SetCaption(name);
        f->SetColor(color);
        f->SetBoundsRect(bounds);
        f->SetFormStyle(fsMDIChild);
        f->SetWindowState(state);
        // The event log is hooked up before AfterConstruction, so the child's creation already
        // lands in the log as OnCreate then OnShow, even though Child never calls Show.
        LogFormEvents(f, log);
        f->AfterConstruction();
        return f;
    }
    TMDIClient* Client() const { return frame->MDIClient(); }
    // The colour shown at a point of the client area.
    unsigned ClientPixel(int x, int y)
    {
        // Renders the whole frame, then turns the client point into screen coordinates and
        // subtracts the frame's position to get image coordinates. For example, with the frame at
        // (0,0) and the client origin at screen (4,42), the point (5,5) reads pixel (9,47).
        QImage img = frame->Host()->Render();
        TPoint p = Client()->ClientToScreen({x, y});
        return testkit::PixelRgb(img, p.X - frame->Left(), p.Y - frame->Top());
    }
};

TRect clientRectInRoot(const TWinControl* c)
{
    // Shrinks the window rectangle by the non-client margin on each side. For example, window
    // (0,0,100,80) with margins (4,23,4,4) gives (4,23,96,76).
    const TRect w = c->WindowRectInRoot();
    const TRect m = c->NonClientMargins();
    return Rect(w.Left + m.Left, w.Top + m.Top, w.Right - m.Right, w.Bottom - m.Bottom);
}

// TColor keeps blue in the low byte. So kRed, 0x0000FF here, reads back from PixelRgb as 0xFF0000.
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00;

} // namespace

TEST(Mdi, TwoMaximisedChildrenKeepOneOnTop)
{
    Frame f;
    TForm* a = f.Child("Accueil", kRed, wsMaximized);
    EXPECT_EQ(a->Parent(), f.Client());
    EXPECT_TRUE(a->Visible()) << "an MDI child shows when it is made";
    EXPECT_EQ(f.frame->ActiveMDIChild(), a);
    EXPECT_EQ(clientRectInRoot(a), clientRectInRoot(f.Client())) << "maximised: its client area is the frame's";
    EXPECT_EQ(f.ClientPixel(5, 5), 0xFF0000u);

    f.log.clear();
    TForm* b = f.Child("Page", kGreen, wsMaximized);
    EXPECT_EQ(f.frame->ActiveMDIChild(), b);
    EXPECT_EQ(f.frame->MDIChildCount(), 2);
    EXPECT_EQ(f.frame->MDIChildren(0), b) << "the active child is on top";
    EXPECT_EQ(b->WindowState(), wsMaximized);
    EXPECT_EQ(a->WindowState(), wsNormal) << "only one child stays maximised";
    // When a loses the maximised state, it gets back the bounds it was given when it was made.
    EXPECT_EQ(a->BoundsRect(), Bounds(10, 10, 200, 150));
    EXPECT_EQ(f.ClientPixel(5, 5), 0x00FF00u);
    // Checking the far corner as well shows that b covers the whole client area, not just its
    // top-left.
    EXPECT_EQ(f.ClientPixel(f.Client()->ClientWidth() - 3, f.Client()->ClientHeight() - 3), 0x00FF00u);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"Page.OnCreate", "Page.OnShow", "Accueil.OnDeactivate", "Page.OnActivate"}));

    // The frame grows: the maximised child follows.
    f.frame->SetBounds(0, 0, 800, 600);
    EXPECT_EQ(clientRectInRoot(b), clientRectInRoot(f.Client()));

    // Activating the other child hands the maximised state over.
    f.log.clear();
    // Show on a child that already exists activates it and brings it to the top.
    a->Show();
    EXPECT_EQ(f.frame->MDIChildren(0), a);
    EXPECT_EQ(a->WindowState(), wsMaximized);
    EXPECT_EQ(b->WindowState(), wsNormal);
    EXPECT_EQ(f.ClientPixel(5, 5), 0xFF0000u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Page.OnDeactivate", "Accueil.OnActivate"}));
}

TEST(Mdi, ClosingTheMaximisedChildBringsTheNextUpMaximised)
{
    Frame f;
    TForm* a = f.Child("Accueil", kRed, wsMaximized);
    TForm* b = f.Child("Page", kGreen, wsMaximized);
    b->OnClose = [](TObject*, TCloseAction& act) { act = caFree; };
    bool gone = false;
    b->OnDestroy = [&](TObject*) { gone = true; };
    // With caFree, closing b frees it, but only after the current message has been handled.
    // OnDestroy tells the test when that happens.
    b->Close();
    EXPECT_FALSE(gone) << "freed once the current message is handled";
    Application->ProcessMessages();
    EXPECT_TRUE(gone);
    EXPECT_EQ(f.frame->MDIChildCount(), 1);
    EXPECT_EQ(f.frame->ActiveMDIChild(), a);
    EXPECT_EQ(a->WindowState(), wsMaximized);
    EXPECT_EQ(f.ClientPixel(5, 5), 0xFF0000u);
}

TEST(Mdi, DefaultCloseOfAChildMinimisesOrDoesNothing)
{
    Frame f;
    TForm* a = f.Child("A", kRed, wsNormal);
    a->Close();
    EXPECT_EQ(a->WindowState(), wsMinimized) << "a child with a minimise button is minimised";
    // A minimised child keeps only its non-client height, so its client height is zero.
    EXPECT_EQ(a->Height(), a->NonClientMargins().Top + a->NonClientMargins().Bottom);
    TForm* b = f.Child("B", kGreen, wsNormal);
    // Without a minimise button, the default Close leaves b as it was.
    b->SetBorderIcons({biSystemMenu});
    b->Close();
    EXPECT_EQ(b->WindowState(), wsNormal);
    EXPECT_TRUE(b->Visible());
    EXPECT_THROW(b->Hide(), EInvalidOperation) << "an MDI child cannot be hidden";
}

TEST(Mdi, CaptionButtonsAndClicksOnTheChildren)
{
    Frame f;
    TForm* a = f.Child("A", kRed, wsNormal, Bounds(10, 10, 200, 150));
    TForm* b = f.Child("B", kGreen, wsNormal, Bounds(300, 10, 200, 150));
    ASSERT_EQ(f.frame->ActiveMDIChild(), b);
    // A click in A's client area activates it.
    ClickAt(a, 20, 20);
    EXPECT_EQ(f.frame->ActiveMDIChild(), a);
    // The caption's maximise button maximises it; pressed again it restores.
    const TRect m = a->NonClientMargins();
    // Uses a's margins for any child. x lands fromRight pixels left of the window's outer right
    // edge. y lands m.Left+8 pixels below the window's top edge, inside the caption.
    auto captionPoint = [&](TForm* c, int fromRight) {
        // A point of the caption bar in the child's client coordinates.
        return TPoint{c->Width() - m.Left - fromRight, -m.Top + m.Left + 8};
    };
    auto press = [&](TForm* c, TPoint p) {
        const TPoint s = c->ClientToScreen(p);
        // The mouse helpers take points relative to the frame, so the screen point is shifted by
        // the frame's position. The move comes first so the press lands on the hovered button.
        const TPoint r{s.X - f.frame->Left(), s.Y - f.frame->Top()};
        MouseMoveTo(f.frame.get(), r, {});
        MouseButtonDown(f.frame.get(), r, mbLeft, {});
        MouseButtonUp(f.frame.get(), r, mbLeft, {});
    };
    press(a, captionPoint(a, 30)); // maximise (left of the close button)
    EXPECT_EQ(a->WindowState(), wsMaximized);
    EXPECT_EQ(b->WindowState(), wsNormal);
    // Close button: a child with a minimise button minimises.
    a->SetWindowState(wsNormal);
    press(a, captionPoint(a, 10));
    EXPECT_EQ(a->WindowState(), wsMinimized);
    EXPECT_EQ(f.frame->ActiveMDIChild(), b) << "the next child becomes active";
}

TEST(Mdi, ChildWithoutFrameIsRefused)
{
    TForm f(nullptr);
    // A form without an MDI frame is refused the child style, and its style stays fsNormal.
    EXPECT_THROW(f.SetFormStyle(fsMDIChild), EInvalidOperation);
    EXPECT_EQ(f.FormStyle(), fsNormal);
}

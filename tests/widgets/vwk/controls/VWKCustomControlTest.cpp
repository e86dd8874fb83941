// The windowed control root: its defaults and update counter, the hit test
// by which the user moves and sizes it, the flat border painted over the
// window's border, the focus events that follow the focus change from
// posted messages, and the properties its descendants stream.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Window.h"
#include "widgets/vwk/controls/VWKCustomControl.h"
#include "widgets/vwk/controls/VWKResWinControl.h"
#include "widgets/vwk/graphics/VWKFaceController.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// The control publishes the full set its descendants may stream, and counts GetChange calls,
// through which EndUpdate reports.
class TRootControl : public TVWKCustomControl {
    V_CLASS(TRootControl, TVWKCustomControl)
public:
    using TVWKCustomControl::TVWKCustomControl;
    static void DefinePublished(TPublisher<TRootControl>& p)
    {
        PublishCustomControl(p, {"Left", "Top", "Width", "Height", "About", "Flat", "Transparent", "ImageList",
                                 "ImageIndex", "ListIndex", "FaceController", "BackFX", "CtlXP", "ShowGrip", "TabStop",
                                 "OnAfterEnter", "OnAfterExit", "OnMouseEnter", "OnMouseExit"});
    }
    void GetChange(TObject* Sender) override
    {
        ++changes;
        TVWKCustomControl::GetChange(Sender);
    }
    int changes = 0;
};

// The holder publishes its children as fields and RootAfterEnter as a handler, so a stream can
// name that handler. The method body is empty; only its reference matters.
class THolder : public TWinControl {
    V_CLASS(THolder, TWinControl)
public:
    explicit THolder(TComponent* owner) : TWinControl(owner) { SetColor(clWhite); }
    ~THolder() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<THolder>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        p.Field("Root", &THolder::Root).Field("Other", &THolder::Other);
        p.Field("Faces", &THolder::Faces);
        p.Handler("RootAfterEnter", &THolder::RootAfterEnter);
    }
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override
    {
        for (int i = 0; i < ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Components(i)))
                Proc(Components(i));
        TWinControl::GetChildren(Proc, Root);
    }
    void RootAfterEnter(TObject*) {}
    TRootControl* Root = nullptr;
    TRootControl* Other = nullptr;
    TVWKFaceController* Faces = nullptr;
};

// A shown window of 300 x 200 with the control at (20, 30) and a second
// one to take the focus.
struct Scene {
    // c is at (20, 30), 100 x 40, and other at (150, 120). After the render, ProcessPostedMessages
    // clears whatever was posted while showing, so the test starts with an empty queue.
    THolder win{nullptr};
    TRootControl* c;
    TRootControl* other;
    std::unique_ptr<testkit::OffscreenWindow> shown;
    Scene()
    {
        win.SetBounds(0, 0, 300, 200);
        c = new TRootControl(&win);
        c->SetName("Root");
        c->SetParent(&win);
        c->SetBounds(20, 30, 100, 40);
        other = new TRootControl(&win);
        other->SetName("Other");
        other->SetParent(&win);
        other->SetBounds(150, 120, 100, 40);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
        ProcessPostedMessages();
    }
    // WM_NCHITTEST carries screen coordinates in lParam, so the client point is converted before
    // the message is sent. The result is the hit code.
    LRESULT Hit(int x, int y)
    {
        const TPoint s = c->ClientToScreen({x, y});
        return c->Perform(WM_NCHITTEST, 0, PointToLParam(s.X, s.Y));
    }
    // The retained picture as it is, without painting anything again: what
    // was drawn on the window's device context shows there at once.
    unsigned Pixel(int x, int y) { return testkit::PixelRgb(*shown->Host().SurfaceImage(), x, y); }
};

} // namespace

TEST(VWKCustomControl, DefaultsAndTheUpdateCounter)
{
    TRootControl c(nullptr);
    // The defaults are not flat, opaque, no grip, XP look on, 100 x 40, and no tab stop.
    EXPECT_FALSE(c.Flat());
    EXPECT_FALSE(c.Transparent());
    EXPECT_FALSE(c.ShowGrip());
    EXPECT_TRUE(c.CtlXP());
    EXPECT_EQ(c.Width(), 100);
    EXPECT_EQ(c.Height(), 40);
    EXPECT_FALSE(c.TabStop());

    // The counter never goes below 0, and an end at 0 still reports.
    c.EndUpdate(true);
    EXPECT_EQ(c.changes, 1);
    EXPECT_FALSE(c.IsUpdating());
    c.BeginUpdate();
    c.EndUpdate(true);
    EXPECT_EQ(c.changes, 2);
    // In two nested brackets the inner end with true does nothing. The outer EndUpdate(false)
    // closes the bracket without reporting.
    c.BeginUpdate();
    c.BeginUpdate();
    c.EndUpdate(true);
    EXPECT_EQ(c.changes, 2);
    EXPECT_TRUE(c.IsUpdating());
    c.EndUpdate(false);
    EXPECT_EQ(c.changes, 2);
    EXPECT_FALSE(c.IsUpdating());

    // Transparency only switches csOpaque off and back on.
    c.SetTransparent(true);
    EXPECT_FALSE(c.ControlStyle().Contains(csOpaque));
    c.SetTransparent(false);
    EXPECT_TRUE(c.ControlStyle().Contains(csOpaque));
}

TEST(VWKCustomControl, HitCodesForMovingAndSizing)
{
    struct Row {
        const char* Name;
        bool Moving, Sizing, Locked, Grip;
        TAlign Align;
        TPoint At;
        LRESULT Expected;
    };
    // The control is 100 x 40, so (98, 20) is 2 pixels inside the right edge, (1, 38) is near the
    // bottom-left corner and (50, 20) is the middle. Edges win over moving. Aligned, the control
    // is sized but never moved. Locked, it is neither moved nor sized.
    const Row rows[] = {
        {"nothing allowed", false, false, false, false, alNone, {98, 20}, HTCLIENT},
        {"right edge", false, true, false, false, alNone, {98, 20}, HTRIGHT},
        {"bottom-left corner", false, true, false, false, alNone, {1, 38}, HTBOTTOMLEFT},
        {"inside, sizing only", false, true, false, false, alNone, {50, 20}, HTCLIENT},
        {"inside, moving", true, true, false, false, alNone, {50, 20}, HTCAPTION},
        {"edge wins over moving", true, true, false, false, alNone, {98, 20}, HTRIGHT},
        {"aligned: sized", true, true, false, false, alLeft, {98, 20}, HTRIGHT},
        {"aligned: never moved", true, true, false, false, alLeft, {50, 20}, HTCLIENT},
        {"locked: no sizing", true, true, true, false, alNone, {98, 20}, HTCLIENT},
        {"locked: no moving", true, true, true, false, alNone, {50, 20}, HTCLIENT},
        {"grip: anywhere in the size rectangle", false, true, false, true, alNone, {50, 20}, HTBOTTOMRIGHT},
    };
    for (const Row& r : rows) {
        // A fresh scene for each row keeps the settings from carrying over.
        Scene s;
        s.c->set_AllowMoving(r.Moving);
        s.c->set_AllowSizing(r.Sizing);
        s.c->set_ControlLocked(r.Locked);
        s.c->SetShowGrip(r.Grip);
        if (r.Align != alNone) {
            s.c->SetAlign(r.Align);
            s.c->SetWidth(100);
        }
        EXPECT_EQ(s.Hit(r.At.X, r.At.Y), r.Expected) << r.Name;
        EXPECT_EQ(s.c->get_AllowMoving(), r.Moving) << "locking keeps the switches";
        EXPECT_EQ(s.c->get_AllowSizing(), r.Sizing);
    }
}

TEST(VWKCustomControl, TheUserMovesItByTheMouseAndOnMoveRunsOnce)
{
    Scene s;
    s.c->set_AllowMoving(true);
    int moves = 0;
    s.c->set_OnMove([&](TObject* sender) {
        EXPECT_EQ(sender, s.c);
        ++moves;
    });
    // The other control lies above: the hit brings this one to the top.
    s.c->SendToBack();
    s.shown->MoveTo(s.c, 50, 20);
    EXPECT_TRUE(s.c->Moving());
    EXPECT_EQ(s.win.WinControls().back(), s.c);
    s.shown->Press(s.c, 50, 20);
    // The drag moves 30, 5 and then 40, 10 from the press point in window coordinates. The release
    // leaves the origin moved by (40, 10), from (20, 30) to (60, 40). OnMove runs once although
    // the pointer moved twice.
    s.shown->MoveTo(&s.win, 20 + 50 + 30, 30 + 20 + 5);
    s.shown->MoveTo(&s.win, 20 + 50 + 40, 30 + 20 + 10);
    s.shown->Release(&s.win, 20 + 50 + 40, 30 + 20 + 10);
    EXPECT_EQ(s.c->BoundsRect(), Bounds(60, 40, 100, 40));
    EXPECT_EQ(moves, 1) << "the moving flag ends with the first move";

    // Sizing through the right edge.
    s.c->set_AllowMoving(false);
    s.c->set_AllowSizing(true);
    // The press is 2 pixels inside the right edge; the release at x = 60 + 98 + 12 widens the
    // control from 100 to 112 and does not run OnMove.
    s.shown->Press(s.c, 98, 20);
    s.shown->Release(&s.win, 60 + 98 + 12, 40 + 20);
    EXPECT_EQ(s.c->BoundsRect(), Bounds(60, 40, 112, 40));
    EXPECT_EQ(moves, 1);
}

TEST(VWKCustomControl, FlatBorderOverTheWindowBorder)
{
    // Colours of the border's corners (top-left, one in, bottom-right, one
    // in from there) on a white control, the control at (20, 30).
    using Look = std::vector<unsigned>;
    const unsigned face = 0xD4D0C8, shadow = 0x808080;
    const Look resting3D{face, face, face, face};
    const Look front3D{shadow, 0x000000, 0xFFFFFF, face};
    const Look plain{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    Scene s;
    s.c->SetColor(clWhite);
    s.shown->Render();
    // The sampled pixels are the top-left corner (20, 30) and one in from it, then the
    // bottom-right corner (119, 69), which is 20 + 100 - 1 and 30 + 40 - 1, and one in from that.
    auto look = [&] { return Look{s.Pixel(20, 30), s.Pixel(21, 31), s.Pixel(119, 69), s.Pixel(118, 68)}; };
    // Before Flat is on, all four pixels are the control's white.
    EXPECT_EQ(look(), plain);

    s.c->SetFlat(true);
    EXPECT_EQ(look(), resting3D) << "painted at once";
    s.shown->Render();
    EXPECT_EQ(look(), resting3D) << "and by every paint";

    // The front look has shadow then black at the top-left and white then face at the
    // bottom-right, a sunken border.
    s.c->SetFocus();
    EXPECT_EQ(look(), front3D) << "focused: the front look";
    s.other->SetFocus();
    EXPECT_EQ(look(), resting3D) << "left: the resting look";

    s.shown->Render();
    // Turning Flat off draws the front look at once. Turning it on while focused keeps the front
    // look until the focus leaves.
    s.c->SetFlat(false);
    EXPECT_EQ(look(), front3D) << "no longer flat: the front look at once";
    s.c->SetFocus();
    s.c->SetFlat(true);
    EXPECT_EQ(look(), front3D) << "flat while focused waits for the focus to leave";

    // Without Ctl3D the front look is one line in the frame colour and the
    // resting look one line in the face colour.
    s.other->SetFocus();
    // Without Ctl3D the resting look is a face-coloured line at the corner with white just inside
    // it. Focused, the corner turns black.
    s.c->SetCtl3D(false);
    s.shown->Render();
    EXPECT_EQ(s.Pixel(20, 30), face);
    EXPECT_EQ(s.Pixel(21, 31), 0xFFFFFFu);
    s.c->SetFocus();
    EXPECT_EQ(s.Pixel(20, 30), 0x000000u);
    EXPECT_EQ(s.Pixel(21, 31), 0xFFFFFFu);
}

TEST(VWKCustomControl, AfterEnterAndAfterExitFollowTheFocusChange)
{
    Scene s;
    std::vector<std::string> log;
    s.c->OnEnter = [&](TObject*) { log.push_back("enter"); };
    s.c->OnExit = [&](TObject*) { log.push_back("exit"); };
    s.c->OnAfterEnter = [&](TObject*) { log.push_back("after enter"); };
    s.c->OnAfterExit = [&](TObject*) { log.push_back("after exit"); };
    // OnEnter runs during SetFocus and Entered is true at once. OnAfterEnter arrives only when the
    // posted messages are processed.
    s.c->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"enter"})) << "posted, not sent";
    EXPECT_TRUE(s.c->Entered());
    ProcessPostedMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "after enter"}));
    // Entered is false as soon as the focus moves. After exit is delivered through the posted
    // messages, after exit itself.
    s.other->SetFocus();
    EXPECT_FALSE(s.c->Entered());
    ProcessPostedMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "after enter", "exit", "after exit"}));
}

TEST(VWKCustomControl, TabMovesTheFocusAndTheAfterEventsFollow)
{
    Scene s;
    s.c->SetTabStop(true);
    s.other->SetTabStop(true);
    std::vector<std::string> log;
    // Each handler takes log by reference and name by value. name is local to the loop body and is
    // gone by the time the handlers run.
    for (TRootControl* c : {s.c, s.other}) {
        const std::string name = c == s.c ? "root" : "other";
        c->OnEnter = [&log, name](TObject*) { log.push_back(name + " enter"); };
        c->OnAfterEnter = [&log, name](TObject*) { log.push_back(name + " after enter"); };
        c->OnAfterExit = [&log, name](TObject*) { log.push_back(name + " after exit"); };
    }
    // The first focus and its posted events are settled, and the log cleared, before Tab is
    // pressed.
    s.c->SetFocus();
    ProcessPostedMessages();
    log.clear();
    s.shown->Key(VK_TAB);
    ProcessPostedMessages();
    EXPECT_TRUE(s.other->Focused());
    // Tab enters other at once. Root's after exit and other's after enter follow from the posted
    // messages, in that order. No OnExit is set, so nothing else is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"other enter", "root after exit", "other after enter"}));
}

TEST(VWKCustomControl, StreamsWhatTheDescendantsPublish)
{
    RegisterClasses<THolder, TRootControl, TVWKFaceController>();
    const char* text = R"(object Holder: THolder
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Color = clWhite
  object Faces: TVWKFaceController
  end
  object Root: TRootControl
    Left = 20
    Top = 30
    Width = 100
    Height = 40
    About = 'racine'
    Flat = True
    Transparent = True
    FaceController = Faces
    BackFX.GrayScale = True
    CtlXP = False
    ShowGrip = True
    TabStop = True
    OnAfterEnter = RootAfterEnter
  end
end
)";
    THolder win(nullptr);
    // OnAfterEnter = RootAfterEnter is resolved through the holder's published handler, and
    // FaceController = Faces through its field.
    ReadComponentText(text, &win);
    ASSERT_TRUE(win.Root && win.Faces);
    EXPECT_TRUE(win.Root->Flat());
    EXPECT_TRUE(win.Root->Transparent());
    EXPECT_EQ(win.Root->FaceController(), win.Faces);
    EXPECT_FALSE(win.Root->CtlXP());
    EXPECT_TRUE(win.Root->ShowGrip());
    EXPECT_TRUE(win.Root->OnAfterEnter);
    // Writing back must give the text unchanged.
    EXPECT_EQ(WriteComponentText(&win), text);
}

TEST(VWKResWinControl, FreeingResourcesDropsTheWindowUntilItIsNeeded)
{
    Scene s;
    ASSERT_TRUE(s.c->HandleAllocated());
    // Freeing the resources drops the control's window. A null control is passed too, and the test
    // expects that call to return normally. HandleNeeded then makes a new window.
    VWKFreeResources(s.c);
    EXPECT_FALSE(s.c->HandleAllocated());
    VWKFreeResources(nullptr);
    s.c->HandleNeeded();
    EXPECT_TRUE(s.c->HandleAllocated());
}

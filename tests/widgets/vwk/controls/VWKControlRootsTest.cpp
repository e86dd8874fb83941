// The window-less control roots: bounds-change notification, update
// brackets, enter and leave events, image-list references, the repaint
// rule of transparent and opaque controls, the bevel border, and the
// streamed properties their descendants publish.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKGraphicControl.h"
#include "widgets/vwk/graphics/VWKCont.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A root with everything its descendants may publish, counting its repaint
// requests and paints.
class TRootProbe : public TVWKGraphicControl {
    // The probe counts invalidations, paints and image-list fetches. Each override then calls the
    // base class, so the control's own behaviour is kept.
    V_CLASS(TRootProbe, TVWKGraphicControl)
public:
    using TVWKGraphicControl::TVWKGraphicControl;
    // Position and size come from the inherited set, and every graphic-control property through
    // PublishGraphicControl, so the stream test can write each one.
    static void DefinePublished(TPublisher<TRootProbe>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height"});
        PublishGraphicControl(p, {"About", "Bevel", "BackFX", "ImageList", "ImageIndex", "ListIndex", "Transparent",
                                  "OnMouseEnter", "OnMouseExit"});
    }
    // The tests tell a deferred repaint from a direct one by comparing this counter with paints.
    void Invalidate() override
    {
        ++invalidations;
        TVWKGraphicControl::Invalidate();
    }
    void GetIMLChange(TObject* Sender) override
    {
        ++imlChanges;
        TVWKGraphicControl::GetIMLChange(Sender);
    }
    // empty lets a test switch between a control with nothing to show and one with content; it
    // starts empty.
    bool GetEmpty() override { return empty; }
    int invalidations = 0;
    int paints = 0;
    int imlChanges = 0;
    bool empty = true;

protected:
    void Paint() override
    {
        ++paints;
        TVWKGraphicControl::Paint();
    }
};

class TRootWindow : public TWinControl {
    V_CLASS(TRootWindow, TWinControl)
public:
    explicit TRootWindow(TComponent* owner) : TWinControl(owner) { SetColor(clWhite); }
    ~TRootWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TRootWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        // Probe and Images are published fields, so reading the text fills them by component name.
        p.Field("Probe", &TRootWindow::Probe).Field("Images", &TRootWindow::Images);
    }
    // The non-visual components it owns are written first, as a form does.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override
    {
        // Each owned component that is not a TControl, such as the image list, is passed before
        // the base class lists the controls. That is the order the expected text at the end of the
        // file has, Images before Probe.
        for (int i = 0; i < ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Components(i)))
                Proc(Components(i));
        TWinControl::GetChildren(Proc, Root);
    }
    TRootProbe* Probe = nullptr;
    TVWKImageList* Images = nullptr;
};

// A shown window with one probe at (10, 10), 40 x 20.
struct Shown {
    // The window is rendered once and then the counters are zeroed, so each test counts only its
    // own changes.
    Shown() : win(nullptr)
    {
        win.SetBounds(0, 0, 120, 60);
        probe = new TRootProbe(&win);
        probe->SetParent(&win);
        probe->SetBounds(10, 10, 40, 20);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        shown->Render();
        probe->invalidations = probe->paints = 0;
    }
    TRootWindow win;
    TRootProbe* probe;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKControl, BoundsChangeReportsWhatMoved)
{
    TRootProbe c(nullptr);
    // The bounds are set before the handler is attached, so the first placement is not recorded.
    c.SetBounds(5, 5, 30, 30);
    std::vector<TVWKBoundsChangeStates> seen;
    c.OnBoundsChange = [&](TObject*, TVWKBoundsChangeStates s) { seen.push_back(s); };
    struct Row {
        const char* Name;
        TRect Bounds;
        std::vector<TVWKBoundsChangeStates> Expected;
    };
    // Each row expects one event per change, holding the set of what moved. The same rectangle
    // gives no event; position and size together give one event with both.
    const Row rows[] = {
        {"same rectangle", Bounds(5, 5, 30, 30), {}},
        {"move", Bounds(6, 5, 30, 30), {{bcPos}}},
        {"resize", Bounds(6, 5, 31, 30), {{bcSize}}},
        {"both", Bounds(7, 8, 20, 10), {{bcPos, bcSize}}},
    };
    for (const Row& r : rows) {
        seen.clear();
        c.SetBoundsRect(r.Bounds);
        EXPECT_EQ(seen, r.Expected) << r.Name;
    }
    seen.clear();
    // A change made while loading is not reported, and it is not replayed when loading ends.
    c.SetLoading(true);
    c.SetBounds(0, 0, 5, 5);
    c.SetLoading(false);
    EXPECT_TRUE(seen.empty()) << "nothing while loading";
}

TEST(VWKControl, UpdateBracketsRepaintOnceAtTheOutermostEnd)
{
    Shown s;
    TRootProbe* c = s.probe;
    // In two nested brackets the inner end does nothing, even with true. The outer end makes one
    // repaint, an invalidation because the probe is transparent.
    c->BeginUpdate();
    c->BeginUpdate();
    c->Bevel()->SetBevelStyleOuter(bvRaised);
    c->Bevel()->SetBevelWidthOuter(2);
    c->EndUpdate(true);
    EXPECT_EQ(c->invalidations + c->paints, 0);
    EXPECT_TRUE(c->IsUpdating());
    c->EndUpdate(true);
    EXPECT_FALSE(c->IsUpdating());
    EXPECT_EQ(c->invalidations, 1) << "transparent: one invalidation";
    EXPECT_EQ(c->paints, 0);

    // An unbalanced end goes below zero and then a bracket never reports.
    c->EndUpdate(true);
    c->BeginUpdate();
    c->EndUpdate(true);
    EXPECT_EQ(c->invalidations, 1);
}

TEST(VWKBaseGraphicControl, OpaquePaintsAtOnceTransparentInvalidates)
{
    Shown s;
    TRootProbe* c = s.probe;
    EXPECT_TRUE(c->Transparent());
    EXPECT_FALSE(c->ControlStyle().Contains(csOpaque));
    // While transparent, a bevel change invalidates once and paints nothing.
    c->Bevel()->SetBevelStyleOuter(bvLowered);
    EXPECT_EQ(c->invalidations, 1);
    EXPECT_EQ(c->paints, 0);

    // Going opaque adds csOpaque. From then on each bevel change paints at once, one paint each,
    // and invalidations stay at 1.
    c->SetTransparent(false);
    EXPECT_TRUE(c->ControlStyle().Contains(csOpaque));
    EXPECT_EQ(c->paints, 1) << "the switch repaints through CM_VWKTRANSPARENTCHANGED";
    c->Bevel()->SetBevelStyleOuter(bvRaised);
    EXPECT_EQ(c->paints, 2);
    EXPECT_EQ(c->invalidations, 1);
    // The direct paint reached the window: the raised bevel's light edge.
    const QImage img = s.shown->Render();
    // (10, 10) is the probe's top-left pixel and (49, 29) its bottom-right, 10 + 40 - 1 and 10 +
    // 20 - 1. They show the raised bevel's white and grey edges.
    EXPECT_EQ(testkit::PixelRgb(img, 10, 10), 0xFFFFFFu);
    EXPECT_EQ(testkit::PixelRgb(img, 49, 29), 0x808080u);

    // Hidden or without a parent window: nothing at all.
    c->SetVisible(false);
    c->paints = 0;
    c->Bevel()->SetBevelWidthOuter(2);
    EXPECT_EQ(c->paints, 0);
    // An opaque probe with no parent paints nothing when its bevel changes.
    TRootProbe loose(nullptr);
    loose.SetTransparent(false);
    loose.Bevel()->SetBevelStyleOuter(bvRaised);
    EXPECT_EQ(loose.paints, 0);
}

TEST(VWKBaseGraphicControl, OpaquePaintsAtOnceInAWindowNotYetShown)
{
    TRootWindow win(nullptr);
    win.SetBounds(0, 0, 100, 50);
    auto* c = new TRootProbe(&win);
    c->SetParent(&win);
    c->SetTransparent(false);
    // Here the window has a handle but no offscreen view; an opaque probe still paints directly.
    win.HandleNeeded();
    ASSERT_TRUE(win.HandleAllocated());
    c->paints = c->invalidations = 0;
    c->Bevel()->SetBevelStyleOuter(bvRaised);
    EXPECT_EQ(c->paints, 1);
    // Once transparent again the bevel change adds no paint. Two invalidations are counted since
    // the reset.
    c->SetTransparent(true);
    c->Bevel()->SetBevelStyleOuter(bvLowered);
    EXPECT_EQ(c->paints, 1);
    EXPECT_EQ(c->invalidations, 2);
}

TEST(VWKControl, EnterAndExitOnlyWhenEnabledAndNotDesigning)
{
    Shown s;
    std::vector<std::string> log;
    s.probe->OnMouseEnter = [&](TObject*) { log.push_back("enter"); };
    s.probe->OnMouseExit = [&](TObject*) { log.push_back("exit"); };
    // Moving over the probe and then away gives one enter and one exit.
    s.shown->MoveTo(s.probe, 5, 5);
    s.shown->MoveTo(&s.win, 100, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));

    log.clear();
    s.probe->SetEnabled(false);
    s.shown->MoveTo(s.probe, 5, 5);
    s.shown->MoveTo(&s.win, 100, 50);
    EXPECT_TRUE(log.empty()) << "disabled";

    s.probe->SetEnabled(true);
    s.probe->SetDesigning(true);
    s.shown->MoveTo(s.probe, 5, 5);
    s.shown->MoveTo(&s.win, 100, 50);
    EXPECT_TRUE(log.empty()) << "designing";
}

TEST(VWKBaseControl, IndexesAndImageListReference)
{
    TRootProbe c(nullptr);
    // Slot 0 is ImageIndex and slot 1 is ListIndex. -1 given to slot 0 reads back as 0.
    c.SetIndex(0, -1);
    EXPECT_EQ(c.ImageIndex(), 0);
    c.SetIndex(1, 3);
    EXPECT_EQ(c.ListIndex(), 3);
    // Without a list, neither an index change nor anything else fetches images.
    EXPECT_EQ(c.imlChanges, 0) << "no list, no fetch";
    EXPECT_TRUE(c.IMLEmpty());

    auto list = std::make_unique<TVWKImageList>(nullptr);
    c.SetIndex(1, 0);
    // Attaching a list fetches once. A list of its own gives HasControl true and CheckCont false.
    c.SetImageList(list.get());
    EXPECT_EQ(c.imlChanges, 1);
    EXPECT_TRUE(c.HasControl());
    EXPECT_FALSE(c.CheckCont());
    // Each index change fetches again, and so does the list's own Change. Freeing the list clears
    // the reference and makes a fourth fetch.
    c.SetIndex(0, 2);
    EXPECT_EQ(c.imlChanges, 2);
    list->Change();
    EXPECT_EQ(c.imlChanges, 3) << "the change link reaches the control";
    list.reset();
    EXPECT_EQ(c.ImageList(), nullptr) << "dropped on the free notification";
    EXPECT_EQ(c.imlChanges, 4);

    // The container's shared list gives the opposite answers: HasControl false and CheckCont true.
    c.SetImageList(VWKContainer->ImageList());
    EXPECT_FALSE(c.HasControl());
    EXPECT_TRUE(c.CheckCont());
    c.SetImageList(nullptr);
}

TEST(VWKGraphicControl, EmptyBevelDrawsTheOutlineOnlyAtDesignTime)
{
    // An empty probe with no bevel paints nothing at run time. At design time it shows a dashed
    // outline: black at the corner, white inside at (20, 20).
    Shown s;
    QImage img = s.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, 10, 10), 0xFFFFFFu) << "nothing at run time";
    s.probe->SetDesigning(true);
    img = s.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, 10, 10), 0x000000u) << "dashed outline";
    EXPECT_EQ(testkit::PixelRgb(img, 20, 20), 0xFFFFFFu);

    // Something to show, or a bevel: the bevel paints instead.
    s.probe->empty = false;
    // With content the outline goes, and (10, 10) is white again.
    img = s.shown->Render();
    EXPECT_EQ(testkit::PixelRgb(img, 10, 10), 0xFFFFFFu);
}

TEST(VWKGraphicControl, DescendantsStreamTheRootsProperties)
{
    RegisterClasses<TRootWindow, TRootProbe, TVWKImageList>();
    const char* text = R"(object Win: TRootWindow
  Left = 0
  Top = 0
  Width = 120
  Height = 60
  Color = clWhite
  object Images: TVWKImageList
  end
  object Probe: TRootProbe
    Left = 10
    Top = 10
    Width = 40
    Height = 20
    About = 'racine'
    Bevel.StyleOuter = bvRaised
    Bevel.Mode = bmCustom
    BackFX.GrayScale = True
    ImageList = Images
    ImageIndex = 2
    ListIndex = 1
    Transparent = False
  end
end
)";
    TRootWindow win(nullptr);
    ReadComponentText(text, &win);
    // The ASSERT stops the test before a null field is dereferenced.
    ASSERT_TRUE(win.Probe && win.Images);
    EXPECT_EQ(win.Probe->ImageList(), win.Images);
    EXPECT_EQ(win.Probe->ImageIndex(), 2);
    EXPECT_EQ(win.Probe->ListIndex(), 1);
    EXPECT_FALSE(win.Probe->Transparent());
    EXPECT_EQ(win.Probe->Bevel()->StyleOuter(), bvRaised);
    // The test expects BackFX's GrayScale line to read back as GetBoolean(2).
    EXPECT_TRUE(win.Probe->BackFX()->GetBoolean(2));
    EXPECT_EQ(WriteComponentText(&win), text);

    // A global list is streamed as "Internal", never as a reference.
    win.Probe->SetImageList(VWKContainer->ImageList());
    const AnsiString global = WriteComponentText(&win);
    EXPECT_EQ(global.find("ImageList ="), AnsiString::npos);
    EXPECT_NE(global.find("Internal"), AnsiString::npos);
    win.Probe->SetImageList(nullptr);
    TRootWindow back(nullptr);
    ReadComponentText(global, &back);
    EXPECT_EQ(back.Probe->ImageList(), VWKContainer->ImageList());
}

// The panels: client areas and window borders per bevel mode, the grip
// square, the button panel's grid, the own background's rebuilds, the
// special buttons on their host, and the properties the panels stream.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/ControlProperties.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Window.h"
#include "widgets/vwk/controls/VWKButtonPanel.h"
#include "widgets/vwk/controls/VWKCustomStatusBar.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A concrete bevel panel that publishes only the properties listed, so the description reader can
// build it by class name and the writer streams just these.
class TBevelProbe : public TVWKCustomBevelPanel {
    V_CLASS(TBevelProbe, TVWKCustomBevelPanel)
public:
    using TVWKCustomBevelPanel::TVWKCustomBevelPanel;
    static void DefinePublished(TPublisher<TBevelProbe>& p)
    {
        // The streaming test relies on this list: it sets Bevel.*, Flat, ShowGrip and Ctl3D on
        // this class and expects them written back in the same order.
        PublishBevelPanel(p, {"Left", "Top", "Width", "Height", "Bevel", "Flat", "ShowGrip", "Ctl3D"});
    }
};

// A concrete fill panel that publishes caption, alignment, bevel, caption effect, fill and border
// settings for the streaming and background tests.
class TFillProbe : public TVWKCustomPanelFill {
    V_CLASS(TFillProbe, TVWKCustomPanelFill)
public:
    using TVWKCustomPanelFill::TVWKCustomPanelFill;
    static void DefinePublished(TPublisher<TFillProbe>& p)
    {
        PublishPanelFill(p, {"Left", "Top", "Width", "Height", "Caption", "Alignment", "Bevel", "CaptionFx",
                             "FillObject", "TransparentBorder"});
    }
};

// The host window for every panel test. It has a white background and a size of 300 x 200. Its
// published fields receive the children named Bevels, Fill and ButtonPanel when a description is
// read. The handlers do nothing; they exist so that event names in the description resolve.
class TPanelWindow : public TWinControl {
    V_CLASS(TPanelWindow, TWinControl)
public:
    explicit TPanelWindow(TComponent* owner) : TWinControl(owner)
    {
        SetColor(clWhite);
        SetBounds(0, 0, 300, 200);
    }
    ~TPanelWindow() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TPanelWindow>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "Color"});
        // The reader assigns the child components whose names match these entries, and the
        // streaming test asserts that all three are set.
        p.Field("Bevels", &TPanelWindow::Bevels).Field("Fill", &TPanelWindow::Fill);
        p.Field("ButtonPanel", &TPanelWindow::ButtonPanel);
        p.Handler("PanelButtonClick", &TPanelWindow::PanelButtonClick);
        p.Handler("ItemClick", &TPanelWindow::ItemClick);
        // These names must match the values of OnDockDrop, OnDockOver, OnGetSiteInfo and OnUnDock
        // in the description, or those events could neither be bound nor written back.
        p.Handler("PanelDockDrop", &TPanelWindow::PanelDockDrop)
            .Handler("PanelDockOver", &TPanelWindow::PanelDockOver)
            .Handler("PanelGetSiteInfo", &TPanelWindow::PanelGetSiteInfo)
            .Handler("PanelUnDock", &TPanelWindow::PanelUnDock);
    }
    void PanelButtonClick(TObject*, TObject*, int) {}
    void PanelDockDrop(TObject*, TDragDockObject*, int, int) {}
    void PanelDockOver(TObject*, TDragDockObject*, int, int, TDragState, bool&) {}
    void PanelGetSiteInfo(TObject*, TControl*, TRect&, TPoint, bool&) {}
    void PanelUnDock(TObject*, TControl*, TWinControl*, bool&) {}
    void ItemClick(TObject*, int) {}
    TBevelProbe* Bevels = nullptr;
    TFillProbe* Fill = nullptr;
    TVWKButtonPanel* ButtonPanel = nullptr;
};

// The window is both owner and parent of the new control. The bounds are set after parenting, so x
// and y are in the window's client coordinates.
template <class T>
T* Place(TPanelWindow& win, int x, int y, int w, int h)
{
    auto* c = new T(&win);
    c->SetParent(&win);
    c->SetBounds(x, y, w, h);
    return c;
}

} // namespace

TEST(VWKCustomBevelPanel, ClientAreaAndWindowBorderPerBevelMode)
{
    struct Row {
        const char* Name;
        TVWKBevelMode Mode;
        bool Ctl3D;
        int OuterWidth; // raised outer bevel of that width (0: none)
        DWORD ExStyle;  // WS_EX_CLIENTEDGE or not
        DWORD Style;    // WS_BORDER or not
        TRect Client;   // of the window, in a 100 x 40 panel
        TRect Beveled;  // inside the bevel
    };
    // Worked widths for a 100 x 40 panel. A client edge takes 2 pixels on each side, giving 96 x
    // 36. A WS_BORDER line takes 1 pixel, giving 98 x 38. A raised outer bevel of 2 leaves the
    // window client whole but insets the beveled rect to (2,2,98,38).
    const Row rows[] = {
        {"custom, no bevel", bmCustom, true, 0, 0, 0, Rect(0, 0, 100, 40), Rect(0, 0, 100, 40)},
        {"custom, raised 2", bmCustom, true, 2, 0, 0, Rect(0, 0, 100, 40), Rect(2, 2, 98, 38)},
        {"windows, 3-D", bmWindows, true, 0, WS_EX_CLIENTEDGE, 0, Rect(0, 0, 96, 36), Rect(0, 0, 96, 36)},
        {"windows, flat line", bmWindows, false, 0, 0, WS_BORDER, Rect(0, 0, 98, 38), Rect(0, 0, 98, 38)},
    };
    for (const Row& r : rows) {
        TPanelWindow win(nullptr);
        auto* p = Place<TBevelProbe>(win, 10, 10, 100, 40);
        // Ctl3D is set before the window is shown, and it decides whether bmWindows draws a client
        // edge or a plain border line.
        p->SetCtl3D(r.Ctl3D);
        testkit::OffscreenWindow shown(&win);
        // The handle is taken after showing, so comparing it later shows whether the bevel change
        // recreated the window.
        const HWND before = p->WindowHandle();
        p->Bevel()->SetMode(r.Mode);
        if (r.OuterWidth) {
            p->Bevel()->SetBevelStyleOuter(bvRaised);
            p->Bevel()->SetBevelWidthOuter(r.OuterWidth);
        }
        // The first row changes nothing that the window parameters depend on, so only the other
        // rows are required to produce a new handle.
        if (r.Mode != bmCustom || r.OuterWidth) {
            EXPECT_NE(p->WindowHandle(), before) << r.Name << ": a bevel change makes the window again";
        }
        EXPECT_EQ(p->WindowParams().ExStyle & WS_EX_CLIENTEDGE, r.ExStyle) << r.Name;
        EXPECT_EQ(p->WindowParams().Style & WS_BORDER, r.Style) << r.Name;
        EXPECT_EQ(p->ClientRect(), r.Client) << r.Name;
        EXPECT_EQ(p->BeveledRect(), r.Beveled) << r.Name;
        // The panel counts as empty only in the "custom, no bevel" row: it has neither a Windows
        // border nor an outer bevel.
        EXPECT_EQ(p->GetEmpty(), r.Mode != bmWindows && r.OuterWidth == 0) << r.Name;

        // An aligned child fills what lies inside the bevel.
        auto* child = new TBevelProbe(&win);
        child->SetParent(p);
        child->SetAlign(alClient);
        EXPECT_EQ(child->BoundsRect(), r.Beveled) << r.Name;
    }
}

TEST(VWKCustomBevelPanel, TheGripSquareSizesFromTheCorner)
{
    TPanelWindow win(nullptr);
    auto* p = Place<TBevelProbe>(win, 10, 10, 100, 40);
    p->Bevel()->SetBevelStyleOuter(bvRaised);
    p->Bevel()->SetBevelWidthOuter(2);
    testkit::OffscreenWindow shown(&win);
    // A scroll bar's width and height in the corner inside the bevel.
    EXPECT_EQ(p->GetSizeRect(), Rect(98 - 16, 38 - 16, 98, 38));

    // Both sizing and the grip are enabled before hit-testing, because the hit results below
    // depend on the grip being shown.
    p->set_AllowSizing(true);
    p->SetShowGrip(true);
    // WM_NCHITTEST takes screen coordinates in lParam, so each client point is converted first.
    auto hit = [&](int x, int y) {
        const TPoint s = p->ClientToScreen({x, y});
        return p->Perform(WM_NCHITTEST, 0, PointToLParam(s.X, s.Y));
    };
    // (90,30) lies inside the square (82,22,98,38), so it hits as the bottom-right corner.
    EXPECT_EQ(hit(90, 30), HTBOTTOMRIGHT);
    // (98,20) is on the right edge above the square, and it stays client because the grip replaces
    // edge sizing.
    EXPECT_EQ(hit(98, 20), HTCLIENT) << "with the grip, the edges size nothing";
    EXPECT_EQ(hit(50, 20), HTCLIENT);

    // The grip's lines show in the square and nowhere else.
    const QImage with = shown.Render();
    p->SetShowGrip(false);
    const QImage without = shown.Render();
    int inside = 0, outside = 0;
    // The panel sits at (10,10) in the window, so each panel pixel is read at that offset. Every
    // pixel that differs is counted as inside or outside the grip square.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool differs = testkit::PixelRgb(with, 10 + x, 10 + y) != testkit::PixelRgb(without, 10 + x, 10 + y);
            (PtInRect(Rect(82, 22, 98, 38), {x, y}) ? inside : outside) += differs;
        }
    EXPECT_GT(inside, 8);
    EXPECT_EQ(outside, 0);

    // A press in the square and a drag size the panel from the corner.
    p->SetShowGrip(true);
    // The press lands in the grip square. The release comes in window coordinates, 30 pixels right
    // of and 20 below the press, so the panel grows from 100 x 40 to 130 x 60 with its corner at
    // (10,10).
    shown.Press(p, 95, 35);
    shown.Release(&win, 10 + 95 + 30, 10 + 35 + 20);
    EXPECT_EQ(p->BoundsRect(), Bounds(10, 10, 130, 60));
}

TEST(VWKButtonPanel, GridOfButtons)
{
    TPanelWindow win(nullptr);
    auto* p = Place<TVWKButtonPanel>(win, 0, 0, 45, 30);
    testkit::OffscreenWindow shown(&win);

    // No buttons: one cell, plus the bevel and the extra line.
    p->SetBorders();
    EXPECT_EQ(p->Width(), 20);
    EXPECT_EQ(p->Height(), 21);
    p->Bevel()->SetBevelStyleOuter(bvLowered);
    p->Bevel()->SetBevelWidthOuter(2);
    // A lowered outer bevel of 2 adds 2 on each side: 20 + 4 = 24 and 21 + 4 = 25.
    EXPECT_EQ(p->Width(), 24);
    EXPECT_EQ(p->Height(), 25);
    // The bevel is removed again so that the grid sizes below count cells and the extra line only.
    p->Bevel()->SetBevelStyleOuter(bvNone);

    // AddButton returns each new button's index, counting up from 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->AddButton(), i);
    EXPECT_EQ(p->ControlCount(), 5);
    // A 45-wide panel holds 45 / 20 = 2 whole columns. Five buttons then need 3 rows: 3 x 20 + 1 =
    // 61 in height.
    p->SetBounds(0, 0, 45, 30);
    EXPECT_EQ(p->Width(), 40) << "2 columns";
    EXPECT_EQ(p->Height(), 61) << "3 rows";
    // The buttons fill the grid row by row, left to right.
    const TRect expected[] = {Bounds(0, 0, 20, 20), Bounds(20, 0, 20, 20), Bounds(0, 20, 20, 20),
                              Bounds(20, 20, 20, 20), Bounds(0, 40, 20, 20)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->Buttons()->GetItem(i)->Button()->BoundsRect(), expected[i]) << "button " << i;

    // One column when the panel is narrower than a button.
    p->SetBounds(0, 0, 5, 200);
    EXPECT_EQ(p->Width(), 20);
    EXPECT_EQ(p->Height(), 101);

    // Sizes below 1 are refused: the grid never divides by zero.
    p->SetBtnSize(0, 0);
    p->SetBtnSize(1, -3);
    EXPECT_EQ(p->ButtonHeight(), 20);
    EXPECT_EQ(p->ButtonWidth(), 20);
    p->SetBtnSize(1, 1);
    p->SetBounds(0, 0, 3, 1);
    EXPECT_EQ(p->Width(), 3) << "three cells of 1 pixel";
    EXPECT_EQ(p->Height(), 41);

    // Inserting puts the new button at its index.
    p->SetBtnSize(1, 20);
    // InsertButton returns the index it was given; the collection grows from 5 to 6.
    EXPECT_EQ(p->InsertButton(0), 0);
    EXPECT_EQ(p->Buttons()->Count(), 6);
}

TEST(VWKSpecialButtons, AnItemMakesOneButtonOnItsHostAndReportsItsClicks)
{
    TPanelWindow win(nullptr);
    auto* p = Place<TVWKButtonPanel>(win, 10, 10, 100, 30);
    testkit::OffscreenWindow shown(&win);
    EXPECT_EQ(p->ControlCount(), 0) << "an empty collection makes nothing";

    std::vector<std::pair<TObject*, int>> clicks;
    // Adding an item creates its speed button at once, as a child of the panel and owned by it.
    TVWKSpecialButton* first = p->Buttons()->Add();
    ASSERT_EQ(p->ControlCount(), 1);
    auto* b0 = dynamic_cast<TVWKSpeedButton*>(p->Controls(0));
    ASSERT_TRUE(b0);
    EXPECT_EQ(first->Button(), b0);
    EXPECT_EQ(b0->Owner(), p);
    TVWKSpecialButton* second = p->Buttons()->Add();
    ASSERT_EQ(p->ControlCount(), 2);
    // The button's Tag holds its item's index, here 1.
    EXPECT_EQ(second->Button()->Tag(), 1);
    for (TVWKSpecialButton* item : {first, second})
        item->OnClick = [&](TObject* sender, int index) { clicks.emplace_back(sender, index); };

    // The layout and a paint run before the click, so the button has bounds that the click can
    // hit.
    p->SetBorders();
    shown.Render();
    shown.Click(second->Button(), 5, 5);
    ASSERT_EQ(clicks.size(), 1u);
    // The item's OnClick receives the item itself as sender, not its speed button.
    EXPECT_EQ(clicks[0].first, second);
    EXPECT_EQ(clicks[0].second, 1);

    // Settings go on to the button at once.
    second->Font()->SetSize(14);
    EXPECT_EQ(second->Button()->Font()->Size(), 14);
    second->SetCaption("Go");
    EXPECT_EQ(second->Button()->Caption(), "Go");
    second->SetEnabled(false);
    EXPECT_FALSE(second->Button()->Enabled());
    second->SetEnabled(true);

    // With the panel's own event, its layout routes the clicks to it.
    std::vector<int> panelClicks;
    // Here the panel is the sender and the speed button is the button argument, unlike the item's
    // own event.
    p->OnButtonClick = [&](TObject* sender, TObject* button, int index) {
        EXPECT_EQ(sender, p);
        EXPECT_EQ(button, first->Button());
        panelClicks.push_back(index);
    };
    p->SetBorders();
    shown.Render();
    shown.Click(first->Button(), 5, 5);
    EXPECT_EQ(panelClicks, std::vector<int>{0});
    // The item handler still logged only the earlier click: once the panel has OnButtonClick, the
    // item's OnClick is no longer called.
    EXPECT_EQ(clicks.size(), 1u);

    // An item goes with its button.
    p->Buttons()->Delete(0);
    EXPECT_EQ(p->ControlCount(), 1);
}

TEST(VWKCustomPanelFill, OwnBackgroundRebuildsOnGrowthAndForGradients)
{
    TPanelWindow win(nullptr);
    auto* p = Place<TFillProbe>(win, 10, 10, 100, 60);
    testkit::OffscreenWindow shown(&win);
    EXPECT_EQ(p->OwnBackground(), nullptr) << "an empty fill needs none";
    // Choosing a brush fill builds a picture the size of the panel, 100 wide.
    p->FillObject()->SetFillStyle(sfBrush);
    ASSERT_NE(p->OwnBackground(), nullptr);
    EXPECT_EQ(p->OwnBackground()->Width(), 100);

    struct Step {
        const char* Name;
        TVWKFillStyle Style;
        int Width, Height;
        int BackWidth, BackHeight; // the picture afterwards
    };
    // A brush keeps a picture that is larger than the panel: it stays 100 x 60 at 80 x 50. A
    // gradient is rebuilt at each new size, whether the panel grows or shrinks.
    const Step steps[] = {
        {"shrinking keeps the picture", sfBrush, 80, 50, 100, 60},
        {"growing rebuilds it", sfBrush, 120, 70, 120, 70},
        {"a gradient rebuilds on shrinking", sfGradient, 90, 40, 90, 40},
        {"and on growing", sfGradient, 110, 50, 110, 50},
    };
    // The style is set before the bounds in each step, so the resize applies the rule of that
    // step's style.
    for (const Step& s : steps) {
        p->FillObject()->SetFillStyle(s.Style);
        p->SetBounds(10, 10, s.Width, s.Height);
        ASSERT_NE(p->OwnBackground(), nullptr) << s.Name;
        EXPECT_EQ(p->OwnBackground()->Width(), s.BackWidth) << s.Name;
        EXPECT_EQ(p->OwnBackground()->Height(), s.BackHeight) << s.Name;
    }
    // Going back to no fill frees the picture.
    p->FillObject()->SetFillStyle(sfNone);
    EXPECT_EQ(p->OwnBackground(), nullptr);
}

TEST(VWKCustomPanel, ATransparentChildShowsItsPartOfTheBackgroundThroughItsEffect)
{
    TPanelWindow win(nullptr);
    auto* fill = Place<TFillProbe>(win, 10, 10, 200, 100);
    fill->FillObject()->SetFillStyle(sfBrush);
    fill->FillObject()->Brush()->SetColor(clYellow);
    auto* child = new TBevelProbe(&win);
    child->SetParent(fill);
    child->SetBounds(20, 30, 60, 40);
    child->SetTransparent(true);
    testkit::OffscreenWindow shown(&win);
    QImage img = shown.Render();
    // Window (15,15) is fill point (5,5), which lies outside the child.
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 5, 10 + 5), 0xFFFF00u) << "the fill panel's picture";
    // Window (60,70) is fill point (50,60), the centre (30,20) of the child placed at (20,30) with
    // size 60 x 40.
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 20 + 30, 10 + 30 + 20), 0xFFFF00u) << "under the transparent child";

    // The child's own effect changes only its part.
    child->BackFX()->SetBoolean(3, true); // Invert
    img = shown.Render();
    // Inverting yellow 0xFFFF00 gives 0x0000FF, and only the pixels inside the child change.
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 20 + 30, 10 + 30 + 20), 0x0000FFu);
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 5, 10 + 5), 0xFFFF00u);

    // Opaque again: its own colour.
    child->SetTransparent(false);
    child->SetColor(clWhite);
    img = shown.Render();
    EXPECT_EQ(testkit::PixelRgb(img, 10 + 20 + 30, 10 + 30 + 20), 0xFFFFFFu);
}

TEST(VWKPanels, StreamTheirPublishedProperties)
{
    // Registration lets the reader create each object from the class name in the description.
    RegisterClasses<TPanelWindow, TBevelProbe, TFillProbe, TVWKButtonPanel>();
    const char* text = R"(object Win: TPanelWindow
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Color = clWhite
  object Bevels: TBevelProbe
    Left = 5
    Top = 5
    Width = 100
    Height = 40
    Bevel.StyleOuter = bvRaised
    Bevel.WidthOuter = 2
    Bevel.Mode = bmCustom
    Flat = True
    ShowGrip = True
    Ctl3D = False
  end
  object Fill: TFillProbe
    Left = 5
    Top = 50
    Width = 120
    Height = 40
    Caption = 'Zone'
    Alignment = agBottomRight
    Bevel.Mode = bmWindows
    CaptionFx.Angle = 90
    FillObject.Style = sfGradient
    TransparentBorder = True
  end
  object ButtonPanel: TVWKButtonPanel
    Left = 150
    Top = 5
    Width = 40
    Height = 22
    UseDockManager = True
    DockSite = True
    OnDockDrop = PanelDockDrop
    OnDockOver = PanelDockOver
    OnGetSiteInfo = PanelGetSiteInfo
    OnUnDock = PanelUnDock
    Buttons = <
      item
        Caption = 'A'
        CtlXP = True
        GroupIndex = 1
        OnClick = ItemClick
      end
      item
        CtlXP = True
        Hint = 'deux'
      end>
    ButtonHeight = 21
    ButtonStyle = ubsFlat
    Bevel.Mode = bmCustom
    TabOrder = 0
    OnButtonClick = PanelButtonClick
  end
end
)";
    TPanelWindow win(nullptr);
    ReadComponentText(text, &win);
    ASSERT_TRUE(win.Bevels && win.Fill && win.ButtonPanel);
    // The raised outer bevel of width 2 gives an extent of 2.
    EXPECT_EQ(win.Bevels->Bevel()->Extent(), 2);
    EXPECT_EQ(win.Fill->Alignment(), agBottomRight);
    EXPECT_EQ(win.Fill->CaptionFx()->Angle(), 90);
    ASSERT_EQ(win.ButtonPanel->Buttons()->Count(), 2);
    // Each streamed item creates its button, so two items give two controls.
    EXPECT_EQ(win.ButtonPanel->ControlCount(), 2);
    EXPECT_EQ(win.ButtonPanel->Buttons()->GetItem(0)->Caption(), "A");
    EXPECT_TRUE(win.ButtonPanel->Buttons()->GetItem(0)->OnClick);
    EXPECT_TRUE(win.ButtonPanel->DockSite());
    EXPECT_TRUE(win.ButtonPanel->UseDockManager());
    EXPECT_TRUE(win.ButtonPanel->OnGetSiteInfo);
    // The written text must match the read text byte for byte. Property order, the properties
    // written and the ones left out all have to agree with this listing.
    EXPECT_EQ(WriteComponentText(&win), text);

    // The forms stream the collection empty; an empty collection is not
    // written back.
    const char* empty = R"(object Win: TPanelWindow
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  Color = clWhite
  object ButtonPanel: TVWKButtonPanel
    Left = 0
    Top = 0
    Width = 20
    Height = 21
    Buttons = <>
    Bevel.Mode = bmCustom
    TabOrder = 0
  end
end
)";
    TPanelWindow other(nullptr);
    ReadComponentText(empty, &other);
    ASSERT_TRUE(other.ButtonPanel);
    EXPECT_EQ(other.ButtonPanel->ControlCount(), 0);
    AnsiString written = empty;
    // 17 is the length of that line: 4 spaces, the 12 characters of "Buttons = <>", and the
    // newline.
    written.erase(written.find("    Buttons = <>\n"), 17);
    EXPECT_EQ(WriteComponentText(&other), written);
}

TEST(VWKCustomStatusBar, KeepsNoGapBetweenItsPanels)
{
    TVWKCustomStatusBar bar(nullptr);
    EXPECT_EQ(bar.GetControlGap(), 0);
}

// A form placed in a control: a child window without border, caption or
// menu bar that paints and takes input inside its control, keeps its own
// active control, and becomes a top-level window again when taken out.
#include "FormTestKit.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Application.h"
#include "platform/host/HostWindow.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// An outer form shows a Before button above a panel. The inner form is owned by the outer form and
// has two buttons and logged events; it is neither parented nor shown, and each test decides that.
struct Hosting {
    std::unique_ptr<TForm> outer;
    TPanel* panel = nullptr;
    TTestButton* before = nullptr;
    TForm* inner = nullptr;
    TTestButton* first = nullptr;
    TTestButton* second = nullptr;
    std::vector<std::string> log;

    Hosting()
    {
        outer = std::make_unique<TForm>(nullptr);
        outer->SetName("Outer");
        outer->SetBounds(0, 0, 300, 200);
        before = button(outer.get(), outer.get(), "Before", 5);
        panel = new TPanel(outer.get());
        panel->SetName("Panel");
        panel->SetBounds(0, 40, 300, 160);
        panel->SetBevelOuter(bvNone);
        panel->SetParent(outer.get());
        outer->AfterConstruction();
        outer->Show();

        inner = new TForm(outer.get());
        inner->SetName("Inner");
        inner->SetCaption("Inner");
        inner->SetColor(clAqua);
        inner->SetBounds(0, 0, 200, 100);
        first = button(inner, inner, "First", 10);
        second = button(inner, inner, "Second", 50);
        LogFormEvents(inner, log);
        // Inner is set up but not shown; each test places or shows it.
        inner->AfterConstruction();
    }
    ~Hosting()
    {
        // Freeing outer also frees inner, which it owns. Posted messages and mouse state are then
        // cleared so the next test starts fresh.
        outer.reset();
        ProcessPostedMessages();
        ResetMouseInput();
    }
    static TTestButton* button(TComponent* owner, TWinControl* parent, const char* name, int top)
    {
        auto* b = new TTestButton(owner);
        b->SetName(name);
        b->SetBounds(10, top, 60, 25);
        b->SetParent(parent);
        return b;
    }
    // Renders the outer window and maps the control's client point to the image by subtracting
    // outer's screen position.
    unsigned Pixel(TControl* c, int x, int y)
    {
        QImage img = outer->Host()->Render();
        TPoint p = c->ClientToScreen({x, y});
        return testkit::PixelRgb(img, p.X - outer->Left(), p.Y - outer->Top());
    }
};

} // namespace

TEST(HostedForm, ChildWindowOfItsControl)
{
    Hosting h;
    // Shown on the desktop first, with a menu bar.
    auto* menu = new TMainMenu(h.inner);
    auto* item = new TMenuItem(h.inner);
    item->SetCaption("&Fichier");
    menu->Items()->Add(item);
    h.inner->SetMenu(menu);
    h.inner->Show();
    ASSERT_NE(THostWindow::HostOf(h.inner), nullptr);
    // On the desktop the caption and the menu bar make a non-zero top margin.
    ASSERT_GT(h.inner->NonClientMargins().Top, 0);

    // Parenting to the panel turns inner into a child window and removes its desktop window.
    h.inner->SetParent(h.panel);
    h.inner->SetAlign(alClient);
    EXPECT_TRUE(h.inner->Hosted());
    EXPECT_EQ(THostWindow::HostOf(h.inner), nullptr) << "its desktop window goes";
    EXPECT_FALSE(h.inner->HasMenuBar());
    EXPECT_EQ(h.inner->NonClientMargins(), TRect{});
    const TCreateParams& p = h.inner->WindowParams();
    // Checks that the child and clipping styles are set and that the caption and sizing frame are
    // cleared.
    EXPECT_EQ(p.Style & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME),
              WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    EXPECT_EQ(p.ExStyle, 0u);
    // alClient makes inner fill the panel's client area exactly.
    EXPECT_EQ(h.inner->BoundsRect(), h.panel->ClientRect());
    // clAqua appears as RGB 0x00FFFF in the outer window's image.
    EXPECT_EQ(h.Pixel(h.inner, 150, 50), 0x00FFFFu) << "it paints in the outer window";

    // Input reaches its controls; its active control follows the focus.
    int clicks = 0;
    h.second->OnClick = [&](TObject*) { ++clicks; };
    ClickAt(h.second, 5, 5);
    EXPECT_EQ(clicks, 1);
    h.second->SetFocus();
    EXPECT_TRUE(h.second->Focused());
    EXPECT_EQ(h.inner->ActiveControl(), h.second);
    // The outer form's active control is also the inner button, since the focus sits inside the
    // hosted form.
    EXPECT_EQ(h.outer->ActiveControl(), h.second);
    h.before->SetFocus();
    EXPECT_EQ(h.inner->ActiveControl(), h.second) << "kept while the focus is elsewhere";
    h.inner->SetActiveControl(h.first);
    EXPECT_TRUE(h.before->Focused()) << "setting it does not move the focus";
    // FindParentForm reaches the outer form, not the hosted inner one.
    EXPECT_EQ(FindParentForm(h.first), h.outer.get());

    // Hidden and shown in place: OnHide and OnShow, no desktop window.
    h.log.clear();
    h.inner->Hide();
    h.inner->Show();
    EXPECT_EQ(h.log, (std::vector<std::string>{"Inner.OnHide", "Inner.OnShow"}));
    EXPECT_EQ(THostWindow::HostOf(h.inner), nullptr);
    // A hosted form cannot be shown modally.
    EXPECT_THROW(h.inner->ShowModal(), EInvalidOperation);

    // Taken out, it is a desktop window again.
    h.inner->SetAlign(alNone);
    h.inner->SetParent(nullptr);
    EXPECT_FALSE(h.inner->Hosted());
    EXPECT_NE(THostWindow::HostOf(h.inner), nullptr);
    EXPECT_TRUE(h.inner->HasMenuBar());
    // Once inner is gone, that panel point no longer shows its aqua colour.
    EXPECT_NE(h.Pixel(h.panel, 150, 50), 0x00FFFFu) << "the panel shows again";
}

TEST(HostedForm, TabWalksIntoAndThroughIt)
{
    Hosting h;
    h.inner->SetParent(h.panel);
    h.inner->Show();
    h.before->SetFocus();
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // Tab forward from the current active control: Before, then First and Second inside inner,
        // then back to Before.
        h.outer->SelectNext(static_cast<TWinControl*>(h.outer->ActiveControl()), true, true);
        seen.push_back(h.outer->ActiveControl()->Name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second", "Before"}));
    // Inner keeps Second, the last of its controls to hold the focus.
    EXPECT_EQ(h.inner->ActiveControl(), h.second) << "the last control focused inside";
}

// A maximised MDI child in its frame: its caption lies outside the client
// area, so the frame's title carries it ("Frame - [Child]") and the frame's
// menu bar carries its icon and caption buttons, which work as the child's
// own: close runs its ordinary Close, restore restores, minimise minimises.
#include "FormTestKit.h"
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/Menus.h"
#include "platform/forms/Application.h"
#include "platform/forms/MdiClient.h"
#include "platform/forms/MenuLoop.h"
#include "platform/host/MessagePump.h"

#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

constexpr unsigned kMenuFace = 0xD4D0C8u;

struct MdiFrame {
    std::vector<std::string> log;
    std::unique_ptr<TForm> frame;

    explicit MdiFrame(bool withMenu)
    {
        frame = std::make_unique<TForm>(nullptr);
        frame->SetName("Main");
        frame->SetCaption("Veltrix");
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(0, 0, 480, 320);
        if (withMenu) {
            auto* menu = new TMainMenu(frame.get());
            for (const char* caption : {"&Fichier", "&Aide"}) {
                auto* bar = new TMenuItem(frame.get());
                bar->SetCaption(caption);
                auto* sub = new TMenuItem(frame.get());
                sub->SetCaption("&Ouvrir");
                bar->Add(sub);
                menu->Items()->Add(bar);
            }
            frame->SetMenu(menu);
        }
        frame->AfterConstruction();
        frame->Show();
        Application->ProcessMessages();
    }
    ~MdiFrame()
    {
        frame.reset();
        ProcessPostedMessages();
        ResetMouseInput();
    }
    TForm* Child(const char* name, TBorderIcons icons, TWindowState state = wsMaximized)
    {
        auto* f = new TForm(frame.get());
        f->SetName(name);
        f->SetCaption(name);
        f->SetBounds(10, 10, 200, 150);
        f->SetFormStyle(fsMDIChild);
        f->SetBorderIcons(icons);
        f->SetWindowState(state);
        LogFormEvents(f, log);
        f->AfterConstruction();
        return f;
    }
    std::string Title() const { return frame->Host()->windowTitle().toStdString(); }
    // A press in the bar, Dx from its right end (Dx < 0) or its left (Dx > 0).
    void PressBar(int dx)
    {
        const TRect bar = frame->MenuBarScreenRect();
        const TPoint s{dx < 0 ? bar.Right + dx : bar.Left + dx, (bar.Top + bar.Bottom) / 2};
        const TPoint p{s.X - frame->Left(), s.Y - frame->Top()};
        MouseMoveTo(frame.get(), p, {});
        MouseButtonDown(frame.get(), p, mbLeft, {});
        MouseButtonUp(frame.get(), p, mbLeft, {});
    }
    // The pixels of a part of the bar that are not the bar's face.
    int InkInBar(int fromLeft, int toLeft)
    {
        const QImage img = frame->Host()->Render();
        const TRect bar = frame->MenuBarRect();
        int ink = 0;
        for (int y = bar.Top; y < bar.Bottom; ++y)
            for (int x = bar.Left + fromLeft; x < bar.Left + toLeft; ++x)
                ink += testkit::PixelRgb(img, x, y) != kMenuFace;
        return ink;
    }
};

} // namespace

TEST(MdiMaximizedChild, BarShowsTheChildsIconAndButtons)
{
    MdiFrame f(true);
    TForm* accueil = f.Child("Bienvenue", {});
    const int barWidth = f.frame->MenuBarRect().Width();
    // A child without border icons shows nothing in the bar.
    EXPECT_EQ(f.frame->MaximizedMDIChild(), accueil);
    EXPECT_EQ(f.frame->MenuBarItemsScreenRect(), f.frame->MenuBarScreenRect());
    testkit::SavePng(f.frame->Host()->Render(), "mdi-maximised-no-icons.png");
    EXPECT_EQ(f.InkInBar(barWidth - 60, barWidth), 0);

    // A page form with the usual icons: the icon at the left, the three
    // buttons at the right; the items move right of the icon.
    TForm* page = f.Child("Page", {biSystemMenu, biMinimize, biMaximize});
    EXPECT_EQ(f.frame->MaximizedMDIChild(), page);
    testkit::SavePng(f.frame->Host()->Render(), "mdi-maximised-child-buttons.png");
    const QImage img = f.frame->Host()->Render();
    const TRect bar = f.frame->MenuBarRect();
    EXPECT_EQ(testkit::PixelRgb(img, bar.Left + 10, bar.Top + 11), 0xFFFFFFu) << "the icon's window";
    EXPECT_GT(f.InkInBar(barWidth - 56, barWidth), 100) << "the buttons";
    EXPECT_GT(f.frame->MenuBarItemsScreenRect().Left, f.frame->MenuBarScreenRect().Left + 16);

    // The items still open under the mouse where they now stand.
    const TRect first = MenuBarItemRects(f.frame->MenuBarItems(), f.frame->MenuBarItemsScreenRect()).at(0);
    int opened = -2;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            opened = f.frame->MenuBarSelected();
            EndMenu();
        },
        Qt::QueuedConnection);
    f.PressBar(first.Left + 4 - f.frame->MenuBarScreenRect().Left);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(MenuLoopRunning());

    // The icon opens nothing.
    f.PressBar(8);
    EXPECT_FALSE(MenuLoopRunning());
    EXPECT_EQ(page->WindowState(), wsMaximized);

    // Restored, the child takes its caption back and the bar is plain.
    page->SetWindowState(wsNormal);
    EXPECT_EQ(f.frame->MaximizedMDIChild(), nullptr);
    EXPECT_EQ(f.InkInBar(barWidth - 60, barWidth), 0);
    EXPECT_EQ(f.frame->MenuBarItemsScreenRect(), f.frame->MenuBarScreenRect());
}

TEST(MdiMaximizedChild, ButtonsFollowTheBorderIconsAndActAsTheChilds)
{
    // What each place from the bar's right end does: the close button
    // first, then restore and minimise when the child allows them.
    struct Row {
        TBorderIcons icons;
        const char* places[3];
    } rows[] = {
        {{biSystemMenu, biMinimize, biMaximize}, {"close", "restore", "minimise"}},
        {{biSystemMenu, biMinimize}, {"close", "minimise", "-"}},
        {{biSystemMenu, biMaximize}, {"close", "restore", "-"}},
        {{biSystemMenu}, {"close", "-", "-"}},
        {{biMinimize, biMaximize}, {"-", "-", "-"}},
        {{}, {"-", "-", "-"}},
    };
    const int placeFromRight[3] = {-10, -28, -44};
    for (const Row& row : rows) {
        MdiFrame f(true);
        TForm* other = f.Child("Autre", {biSystemMenu}, wsNormal);
        TForm* page = f.Child("Page", row.icons);
        for (int k = 0; k < 3; ++k) {
            page->SetWindowState(wsMaximized);
            page->SetFocus();
            f.log.clear();
            f.PressBar(placeFromRight[k]);
            std::string did = "-";
            if (!f.log.empty() && f.log[0] == "Page.OnCloseQuery")
                did = "close";
            else if (page->WindowState() == wsNormal)
                did = "restore";
            else if (page->WindowState() == wsMinimized)
                did = "minimise";
            EXPECT_EQ(did, row.places[k]) << "place " << k << " with icons " << row.icons.Bits();
            EXPECT_FALSE(MenuLoopRunning());
        }
        EXPECT_EQ(other->WindowState(), wsNormal);
    }
}

TEST(MdiMaximizedChild, CloseButtonRunsTheChildsClose)
{
    MdiFrame f(true);
    TForm* accueil = f.Child("Bienvenue", {});
    TForm* page = f.Child("Page", {biSystemMenu, biMinimize, biMaximize});
    // OnCloseQuery may refuse: the child stays.
    bool canClose = false;
    f.log.clear();
    page->OnCloseQuery = [&](TObject*, bool& ok) {
        f.log.push_back("Page.OnCloseQuery");
        ok = canClose;
    };
    f.PressBar(-10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Page.OnCloseQuery"}));
    EXPECT_EQ(page->WindowState(), wsMaximized);

    // Accepted, OnClose hears the default action of a child (minimise) and
    // the page asks to be freed, as the program's page forms do.
    canClose = true;
    page->OnClose = [&](TObject*, TCloseAction& a) {
        f.log.push_back("Page.OnClose(" + std::to_string(a) + ")");
        a = caFree;
    };
    f.log.clear();
    f.PressBar(-10);
    Application->ProcessMessages();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Page.OnCloseQuery", "Page.OnClose(3)", "Page.OnDestroy",
                                               "Bienvenue.OnActivate"}));
    EXPECT_EQ(f.frame->MDIChildCount(), 1);
    // The welcome form comes up maximised in its place: no buttons.
    EXPECT_EQ(f.frame->MaximizedMDIChild(), accueil);
    EXPECT_EQ(f.Title(), "Veltrix - [Bienvenue]");
    EXPECT_EQ(f.InkInBar(f.frame->MenuBarRect().Width() - 60, f.frame->MenuBarRect().Width()), 0);
}

TEST(MdiMaximizedChild, FrameTitleCarriesTheMaximisedChildsCaption)
{
    // The title follows whether the frame has a menu bar or not; without
    // one no bar appears for the child.
    for (bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "with a menu" : "without a menu");
        MdiFrame f(withMenu);
        const int clientHeight = f.frame->MDIClient()->Height();
        TForm* a = f.Child("PageA", {biSystemMenu, biMinimize, biMaximize}, wsNormal);
        EXPECT_EQ(f.Title(), "Veltrix");
        a->SetWindowState(wsMaximized);
        EXPECT_EQ(f.Title(), "Veltrix - [PageA]");
        EXPECT_EQ(f.frame->HasMenuBar(), withMenu);
        EXPECT_EQ(f.frame->MDIClient()->Height(), clientHeight);

        // Either caption changing shows at once.
        a->SetCaption("Zones");
        f.frame->SetCaption("Veltrix 2");
        EXPECT_EQ(f.Title(), "Veltrix 2 - [Zones]");
        EXPECT_EQ(f.frame->Caption(), "Veltrix 2") << "the frame's own caption stays its own";

        // A new child takes the maximised state over, and its caption.
        TForm* b = f.Child("PageB", {biSystemMenu}, wsNormal);
        EXPECT_EQ(b->WindowState(), wsMaximized);
        EXPECT_EQ(f.Title(), "Veltrix 2 - [PageB]");

        // Minimised, the next child is active but not maximised.
        a->SetFocus();
        EXPECT_EQ(f.Title(), "Veltrix 2 - [Zones]");
        a->SetWindowState(wsMinimized);
        EXPECT_EQ(f.frame->ActiveMDIChild(), b);
        EXPECT_EQ(f.Title(), "Veltrix 2");

        // The last maximised child freed: the plain title again.
        b->SetWindowState(wsMaximized);
        EXPECT_EQ(f.Title(), "Veltrix 2 - [PageB]");
        delete b;
        delete a;
        EXPECT_EQ(f.Title(), "Veltrix 2");
    }
}

// Menus on screen: a form's menu bar read from its description, opened with
// the keyboard and the mouse, and a popup menu tracked in its own window.
// The loops run for real: the test queues Qt's input events (and probes of
// what is open) before it enters them.
#include "FormTestKit.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"

#include "platform/controls/CheckBox.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/controls/Menus.h"
#include "platform/forms/Application.h"
#include "platform/forms/MdiClient.h"
#include "platform/forms/MenuLoop.h"
#include "platform/forms/Screen.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/host/MessagePump.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace formtest;

namespace {

std::vector<std::string>& Clicks()
{
    static std::vector<std::string> log;
    return log;
}

class TMainForm_Essai : public TForm {
    V_CLASS(TMainForm_Essai, TForm)
public:
    explicit TMainForm_Essai(TComponent* owner) : TForm(owner) {}
    ~TMainForm_Essai() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TMainForm_Essai>& p)
    {
        p.Handler("ItemClick", &TMainForm_Essai::ItemClick).Field("MainMenu1", &TMainForm_Essai::MainMenu1);
    }
    void ItemClick(TObject* sender) { Clicks().push_back(static_cast<TComponent*>(sender)->Name()); }
    TMainMenu* MainMenu1 = nullptr;
};

const char* kMainForm = R"(object MainForm_Essai: TMainForm_Essai
  Left = 40
  Top = 30
  BorderStyle = bsSingle
  Caption = 'Veltrix'
  ClientHeight = 200
  ClientWidth = 360
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object Fichier1: TMenuItem
      Caption = '&Fichier'
      OnClick = ItemClick
      object Nouveau1: TMenuItem
        Caption = '&Nouveau'
        OnClick = ItemClick
      end
      object Ouvrir1: TMenuItem
        Caption = '&Ouvrir...'
        ShortCut = 16463
        OnClick = ItemClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Quitter1: TMenuItem
        Caption = '&Quitter'
        OnClick = ItemClick
      end
    end
    object Tolcom1: TMenuItem
      Caption = '&Communication'
      OnClick = ItemClick
    end
    object Filtrage: TMenuItem
      Caption = 'F&iltrage'
      Enabled = False
      OnClick = ItemClick
    end
    object Aide1: TMenuItem
      Caption = '&Aide'
      OnClick = ItemClick
      object Apropos1: TMenuItem
        Caption = '&A propos...'
        OnClick = ItemClick
      end
    end
  end
end
)";

struct MenuBarFixture : ::testing::Test {
    TMainForm_Essai* form = nullptr;
    bool timedOut = false;
    QTimer guard;

    void SetUp() override
    {
        RegisterFormClasses();
        RegisterClasses<TMainForm_Essai>();
        RegisterFormText("TMainForm_Essai", kMainForm);
        Clicks().clear();
        form = NewForm<TMainForm_Essai>(nullptr);
        form->Show();
        Application->ProcessMessages();
        // A loop that the queued input does not end fails instead of hanging.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            timedOut = true;
            EndMenu();
        });
        guard.start(10000);
    }
    void TearDown() override
    {
        EXPECT_FALSE(timedOut) << "a menu loop had to be ended by the guard";
        delete form;
        ProcessPostedMessages();
        ResetMouseInput();
    }

    // Input goes to the Qt window, as the desktop's does.
    static void PostKey(QWidget* host, int key, const QString& text = {})
    {
        QWindow* to = host->windowHandle();
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
    // Runs f when the queued events before it have been handled.
    static void Then(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }

    static void PostMouse(TWinControl* root, QEvent::Type type, TPoint screen)
    {
        const QPointF local(screen.X - root->Left(), screen.Y - root->Top());
        const QPointF global(screen.X, screen.Y);
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(THostWindow::HostOf(root)->windowHandle(),
                                    new QMouseEvent(type, local, local, global, b, held, Qt::NoModifier));
    }
    static void PostClick(TWinControl* root, TPoint screen)
    {
        PostMouse(root, QEvent::MouseMove, screen);
        PostMouse(root, QEvent::MouseButtonPress, screen);
        PostMouse(root, QEvent::MouseButtonRelease, screen);
    }

    // What is open: "bar 0 open", then each list with its selected caption.
    std::string State() const
    {
        std::string s = "bar " + std::to_string(form->MenuBarSelected()) +
                        (form->MenuBarLook() == mbOpen  ? " open"
                         : form->MenuBarLook() == mbHot ? " hot"
                                                        : "");
        for (TMenuWindow* w : OpenMenuWindows())
            s += " | " + (w->Selected() < 0 ? std::string("-") : w->Items()[w->Selected()]->Caption());
        return s;
    }
};

} // namespace

TEST_F(MenuBarFixture, BarTakesItsRoomAboveTheDesignedClientArea)
{
    EXPECT_TRUE(form->HasMenuBar());
    EXPECT_EQ(form->ClientHeight(), 200);
    EXPECT_EQ(form->ClientWidth(), 360);
    EXPECT_EQ(form->Height(), 200 + MenuBarHeight());
    EXPECT_EQ(form->MainMenu1->WindowHandle(), form);
    ASSERT_EQ(form->MenuBarItems().size(), 4u);

    // Hiding the last items of the bar gives the client area its room back.
    for (TMenuItem* m : form->MenuBarItems())
        m->SetVisible(false);
    EXPECT_FALSE(form->HasMenuBar());
    EXPECT_EQ(form->ClientHeight(), 200 + MenuBarHeight());
    dynamic_cast<TMenuItem*>(form->FindComponent("Filtrage"))->SetVisible(true);
    EXPECT_EQ(form->ClientHeight(), 200);

    // The bar as drawn: the face colour, the disabled item embossed.
    QImage img = form->Host()->Render();
    testkit::SavePng(img, "menu-bar-one-item.png");
    EXPECT_EQ(testkit::PixelRgb(img, 1, 1), 0xD4D0C8u);
}

TEST_F(MenuBarFixture, KeyboardWalksTheBarAndItsDropDowns)
{
    QWidget* host = form->Host();
    std::vector<std::string> states;
    auto probe = [&] { Then([&] { states.push_back(State()); }); };
    // Alt+F is already down when the loop starts: it opens "Fichier" with
    // its first item selected. Down twice skips the separator.
    probe();
    PostKey(host, Qt::Key_Down);
    PostKey(host, Qt::Key_Down);
    probe();
    // Right goes to the next bar item, which has no drop-down, then past
    // the disabled one to "Aide", whose drop-down opens.
    PostKey(host, Qt::Key_Right);
    probe();
    PostKey(host, Qt::Key_Right);
    PostKey(host, Qt::Key_Right);
    probe();
    // Escape closes the drop-down and leaves its bar item selected; the
    // letter of "Communication" runs it.
    PostKey(host, Qt::Key_Escape);
    probe();
    PostKey(host, Qt::Key_C, "c");
    KeyPressed(form, 'F', {ssAlt}, "f");
    EXPECT_EQ(states, (std::vector<std::string>{"bar 0 open | &Nouveau", "bar 0 open | &Quitter", "bar 1 open",
                                                "bar 3 open | &A propos...", "bar 3 hot"}));
    EXPECT_FALSE(MenuLoopRunning());
    EXPECT_EQ(form->MenuBarSelected(), -1);
    // Opening a drop-down runs its bar item's OnClick; the chosen item runs
    // once the posted messages are delivered.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Fichier1", "Aide1"}));
    ProcessPostedMessages();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Fichier1", "Aide1", "Tolcom1"}));
    KeyReleased(form, VK_MENU, {});

    // The disabled bar item's letter does nothing; nor does a letter no
    // item has.
    Clicks().clear();
    KeyPressed(form, 'I', {ssAlt}, "i");
    KeyPressed(form, 'X', {ssAlt}, "x");
    KeyReleased(form, VK_MENU, {});
    EXPECT_FALSE(MenuLoopRunning());
    ProcessPostedMessages();
    EXPECT_TRUE(Clicks().empty());

    // F10 selects the first bar item; Enter opens it, the item letter runs
    // the item.
    states.clear();
    probe();
    PostKey(host, Qt::Key_Return);
    probe();
    PostKey(host, Qt::Key_O, "o");
    KeyPressed(form, VK_F10, {}, "");
    EXPECT_EQ(states, (std::vector<std::string>{"bar 0 hot", "bar 0 open | &Nouveau"}));
    ProcessPostedMessages();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Fichier1", "Ouvrir1"}));

    // The item's shortcut runs it with no menu shown.
    Clicks().clear();
    KeyPressed(form, 'O', {ssCtrl}, "");
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Ouvrir1"}));
}

TEST_F(MenuBarFixture, MouseOpensTheDropDownAndChoosesAnItem)
{
    const TRect bar = form->MenuBarScreenRect();
    const std::vector<TRect> items = MenuBarItemRects(form->MenuBarItems(), bar);
    const TPoint fichier{items[0].Left + 5, items[0].Top + 5};
    std::vector<std::string> states;
    // The press on "Fichier" opens it; the mouse moves to "Aide", whose
    // drop-down replaces it; then back, and the click on "Ouvrir..." chooses.
    Then([&] {
        states.push_back(State());
        PostMouse(form, QEvent::MouseButtonRelease, fichier);
        PostMouse(form, QEvent::MouseMove, {items[3].Left + 3, items[3].Top + 3});
        Then([&] {
            states.push_back(State());
            PostMouse(form, QEvent::MouseMove, fichier);
            Then([&] {
                states.push_back(State());
                TMenuWindow* w = OpenMenuWindows().at(0);
                const TRect r = w->ItemScreenRect(1);
                PostClick(w, {r.Left + 10, r.Top + 4});
            });
        });
    });
    MouseButtonDown(form, {fichier.X - form->Left(), fichier.Y - form->Top()}, mbLeft, {});
    EXPECT_EQ(states, (std::vector<std::string>{"bar 0 open | -", "bar 3 open | -", "bar 0 open | -"}));
    ProcessPostedMessages();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Fichier1", "Aide1", "Fichier1", "Ouvrir1"}));

    // A bar item without a drop-down runs where the press ends; a press on
    // a disabled one, or let go elsewhere, closes the menu.
    Clicks().clear();
    const TPoint tolcom{items[1].Left + 5, items[1].Top + 5};
    const TPoint filtrage{items[2].Left + 5, items[2].Top + 5};
    Then([&] { PostMouse(form, QEvent::MouseButtonRelease, tolcom); });
    MouseButtonDown(form, {tolcom.X - form->Left(), tolcom.Y - form->Top()}, mbLeft, {});
    Then([&] { PostMouse(form, QEvent::MouseButtonRelease, filtrage); });
    MouseButtonDown(form, {filtrage.X - form->Left(), filtrage.Y - form->Top()}, mbLeft, {});
    Then([&] { PostMouse(form, QEvent::MouseButtonRelease, {tolcom.X, tolcom.Y + 60}); });
    MouseButtonDown(form, {tolcom.X - form->Left(), tolcom.Y - form->Top()}, mbLeft, {});
    EXPECT_FALSE(MenuLoopRunning());
    ProcessPostedMessages();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Tolcom1"}));

    // A click outside the menus closes them and runs nothing.
    Clicks().clear();
    Then([&] { PostClick(form, {form->Left() + 300, form->Top() + 150}); });
    MouseButtonDown(form, {fichier.X - form->Left(), fichier.Y - form->Top()}, mbLeft, {});
    EXPECT_FALSE(MenuLoopRunning());
    ProcessPostedMessages();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Fichier1"}));
}

TEST_F(MenuBarFixture, PopupTrackedOnScreenReturnsAfterTheChoice)
{
    // This test tracks the popup for real instead of answering it.
    TPopupMenuResponder saved = SetPopupMenuResponder(nullptr);
    TPopupMenu popup(form);
    auto add = [&](TMenuItem* parent, const char* name, const char* caption) {
        auto* m = new TMenuItem(form);
        m->SetName(name);
        m->SetCaption(caption);
        m->OnClick = [](TObject* s) { Clicks().push_back(static_cast<TComponent*>(s)->Name()); };
        parent->Add(m);
        return m;
    };
    TMenuItem* nom = add(popup.Items(), "Nom", "Chauffage [Salon]");
    nom->SetEnabled(false);
    add(popup.Items(), "Sep", "-");
    add(popup.Items(), "SP", "Sous-Programmation");
    TMenuItem* derog = add(popup.Items(), "Derogation", "D\xE9rogation");
    add(derog, "Absence", "Absence");
    add(derog, "Presence", "Pr\xE9sence");

    const TPoint at{form->Left() + 50, form->Top() + 60};
    std::vector<std::string> states;
    // The keyboard: Down selects the first item (a disabled one can be
    // selected, not chosen); Up wraps to the last; Right opens its
    // sub-menu; Down skips nothing there; Enter chooses.
    QWidget* host = form->Host();
    PostKey(host, Qt::Key_Down);
    PostKey(host, Qt::Key_Up);
    PostKey(host, Qt::Key_Right);
    PostKey(host, Qt::Key_Down);
    Then([&] { states.push_back(State()); });
    PostKey(host, Qt::Key_Return);
    popup.Popup(at.X, at.Y);
    Clicks().push_back("returned");
    ProcessPostedMessages();
    EXPECT_EQ(states, (std::vector<std::string>{"bar -1 | D\xE9rogation | Pr\xE9sence"}));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Derogation", "returned", "Presence"}));

    // The mouse: the list opens at the point; hovering opens the sub-menu;
    // a release on the disabled caption does nothing; a click outside
    // dismisses.
    Clicks().clear();
    states.clear();
    Then([&] {
        std::vector<TMenuWindow*> open = OpenMenuWindows();
        states.push_back(std::to_string(open.at(0)->Left() - at.X) + "," + std::to_string(open.at(0)->Top() - at.Y));
        const TRect r = open.at(0)->ItemScreenRect(3);
        PostMouse(open.at(0), QEvent::MouseMove, {r.Left + 5, r.Top + 3});
        const TRect c = open.at(0)->ItemScreenRect(0);
        Then([&, c] {
            states.push_back(State());
            PostClick(OpenMenuWindows().at(0), {c.Left + 5, c.Top + 3});
            Then([&] {
                states.push_back(State());
                PostClick(form, {form->Left() + 350, form->Top() + 190});
            });
        });
    });
    popup.Popup(at.X, at.Y);
    ProcessPostedMessages();
    EXPECT_EQ(states, (std::vector<std::string>{"0,0", "bar -1 | D\xE9rogation | -", "bar -1 | Chauffage [Salon]"}));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"Derogation"}));
    EXPECT_TRUE(OpenMenuWindows().empty());

    // An item freed while its list is open (by a timer, say) closes the
    // menu before anything touches it.
    Then([&] { delete form->FindComponent("SP"); });
    popup.Popup(at.X, at.Y);
    EXPECT_FALSE(MenuLoopRunning());
    EXPECT_EQ(popup.Items()->Count(), 3);
    SetPopupMenuResponder(std::move(saved));
}

TEST_F(MenuBarFixture, MdiFrameBarServesItsChildrenAfterTheirAccelerators)
{
    TForm frame(nullptr);
    frame.SetName("Main");
    frame.SetFormStyle(fsMDIForm);
    frame.SetBounds(0, 0, 500, 300);
    auto* menu = new TMainMenu(&frame);
    auto* fichier = new TMenuItem(&frame);
    fichier->SetName("Fichier1");
    fichier->SetCaption("&Fichier");
    menu->Items()->Add(fichier);
    auto* nouveau = new TMenuItem(&frame);
    nouveau->SetCaption("&Nouveau");
    fichier->Add(nouveau);
    frame.SetMenu(menu);
    frame.AfterConstruction();
    frame.Show();
    Application->ProcessMessages();
    EXPECT_EQ(frame.MDIClient()->Height(), 300 - MenuBarHeight()) << "the children's area lies below the bar";

    auto* child = new TForm(&frame);
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(10, 10, 200, 150);
    child->AfterConstruction();
    auto* box = new TCheckBox(child);
    box->SetCaption("&Fichier actif");
    box->SetBounds(10, 10, 100, 17);
    box->SetParent(child);
    child->Show();
    box->SetFocus();
    ASSERT_TRUE(box->Focused());

    // Alt with the letter of a control of the child goes to that control;
    // once no control has it, it opens the frame's bar.
    KeyPressed(&frame, 'F', {ssAlt}, "f");
    EXPECT_TRUE(box->Checked());
    EXPECT_FALSE(MenuLoopRunning());
    box->SetCaption("&Actif");
    std::vector<std::string> states;
    auto probe = [&] {
        Then([&] {
            std::string s = "bar " + std::to_string(frame.MenuBarSelected());
            for (TMenuWindow* w : OpenMenuWindows())
                s += " | " + w->Items()[w->Selected()]->Caption();
            states.push_back(s);
        });
    };
    probe();
    PostKey(frame.Host(), Qt::Key_Escape);
    PostKey(frame.Host(), Qt::Key_Escape);
    KeyPressed(&frame, 'F', {ssAlt}, "f");
    EXPECT_EQ(states, (std::vector<std::string>{"bar 0 | &Nouveau"}));
    EXPECT_FALSE(MenuLoopRunning());

    // Alt pressed and released alone selects the first bar item.
    states.clear();
    probe();
    PostKey(frame.Host(), Qt::Key_Escape);
    KeyPressed(&frame, VK_MENU, {ssAlt}, "");
    KeyReleased(&frame, VK_MENU, {});
    EXPECT_EQ(states, (std::vector<std::string>{"bar 0"}));
    EXPECT_FALSE(MenuLoopRunning());
    EXPECT_TRUE(box->Checked());
}

TEST_F(MenuBarFixture, ListsOpenWhereTheyFitOnTheScreen)
{
    TMenuItem* fichier = form->MenuBarItems().at(0);
    TMenuWindow list(fichier);
    const int w = list.Width(), h = list.Height();
    const int sw = Screen->Width(), sh = Screen->Height();
    struct Row {
        TPoint at;
        TPopupAlignment align;
        TPoint expected;
    } rows[] = {
        {{100, 50}, paLeft, {100, 50}},
        {{300, 50}, paRight, {300 - w, 50}},
        {{300, 50}, paCenter, {300 - w / 2, 50}},
        // No room at the right or below: the list opens to the left or above.
        {{sw - 5, 50}, paLeft, {sw - 5 - w, 50}},
        {{100, sh - 5}, paLeft, {100, sh - 5 - h}},
        {{-20, -20}, paLeft, {0, 0}},
    };
    for (const Row& r : rows) {
        list.ShowAt(r.at, r.align);
        EXPECT_EQ(list.Left(), r.expected.X) << r.at.X << "," << r.at.Y << " align " << r.align;
        EXPECT_EQ(list.Top(), r.expected.Y) << r.at.X << "," << r.at.Y << " align " << r.align;
    }
    // A sub-menu opens at the right of its parent item, or at its left when
    // the screen ends there.
    TMenuWindow sub(fichier);
    TRect item = Bounds(200, 100, 80, 17);
    sub.ShowAt({}, paLeft, &item);
    EXPECT_GE(sub.Left(), item.Right - 3);
    EXPECT_EQ(sub.ItemScreenRect(0).Top, item.Top) << "its first item level with the parent item";
    item = Bounds(sw - 60, 100, 60, 17);
    sub.ShowAt({}, paLeft, &item);
    EXPECT_LE(sub.Left() + sub.Width(), item.Left + 3);
}

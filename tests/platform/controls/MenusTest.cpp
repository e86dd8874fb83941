// Menu items, popup menus and their streaming: what runs when, what a
// popup shows, and how its choice comes back.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/PopupMenuResponder.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/Menus.h"
#include "platform/host/MessagePump.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

using namespace testctl;

namespace {

// A host with PopupMenu published so the description's reference to PopupMenu2 resolves; ItemClick
// records the names of clicked items and ZonePopup counts OnPopup calls.
class TMenuHost : public TWinControl {
    V_CLASS(TMenuHost, TWinControl)
public:
    explicit TMenuHost(TComponent* owner) : TWinControl(owner) {}
    ~TMenuHost() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TMenuHost>& p)
    {
        PublishInherited(p, {"Left", "Top", "Width", "Height", "PopupMenu"});
        p.Handler("ItemClick", &TMenuHost::ItemClick).Handler("ZonePopup", &TMenuHost::ZonePopup);
    }
    // The sender is cast to TMenuItem, so this handler is only ever wired to menu items.
    void ItemClick(TObject* sender) { clicks.push_back(static_cast<TMenuItem*>(sender)->Name()); }
    void ZonePopup(TObject*) { ++popups; }
    // As a form does: its components that are no controls first.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override
    {
        // Components without a parent control, such as the popup menu, are passed first, which
        // puts PopupMenu2 ahead of any control when the host is written.
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent())
                Proc(Components(i));
        TWinControl::GetChildren(Proc, Root);
    }
    std::vector<AnsiString> clicks;
    int popups = 0;
};

// The host owns every item, while they nest under PopupMenu2 and Cycle; Cycle11 and Cycle21 share
// GroupIndex 1 as radio items, and the text is also what writing must give back.
const char* kZoneMenu = R"(object Zone: TMenuHost
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  PopupMenu = PopupMenu2
  object PopupMenu2: TPopupMenu
    OnPopup = ZonePopup
    Left = 16
    Top = 8
    object prog_zone: TMenuItem
      Caption = 'Sous Programmation'
      OnClick = ItemClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Cycle: TMenuItem
      Caption = '&Cycle'
      object Cycle11: TMenuItem
        Caption = 'Cycle 1'
        Checked = True
        GroupIndex = 1
        RadioItem = True
        OnClick = ItemClick
      end
      object Cycle21: TMenuItem
        Tag = 1
        Caption = 'Cycle 2'
        GroupIndex = 1
        RadioItem = True
        OnClick = ItemClick
      end
    end
    object Hiver1: TMenuItem
      Tag = 2
      Caption = 'Hiver'
      Enabled = False
      Hint = 'Saison|Passe en hiver'
      ShortCut = 16456
      OnClick = ItemClick
    end
  end
end
)";

// Each test reads the description anew into its own host, so changes made in one test do not reach
// the next.
struct ZoneFixture : ::testing::Test {
    void SetUp() override
    {
        RegisterMenuClasses();
        RegisterClasses<TMenuHost>();
        ReadComponentText(kZoneMenu, &host);
        menu = dynamic_cast<TPopupMenu*>(host.FindComponent("PopupMenu2"));
        ASSERT_TRUE(menu);
    }
    // Items are found through the host, which owns them however deep they nest.
    TMenuItem* Item(const char* name) { return dynamic_cast<TMenuItem*>(host.FindComponent(name)); }
    TMenuHost host{nullptr};
    TPopupMenu* menu = nullptr;
};

} // namespace

// A single '&' marks the next character as hotkey and is dropped from the plain text; '&&' stands
// for one '&' and marks nothing; a trailing '&' has nothing to mark and is dropped.
TEST(MenuText, AcceleratorsAndShortCuts)
{
    struct Row {
        const char* caption;
        char hotkey;
        const char* plain;
    } rows[] = {
        {"&Fichier", 'F', "Fichier"},
        {"F&iltrage", 'i', "Filtrage"},
        {"En&registrer sous...", 'r', "Enregistrer sous..."},
        {"Sauver && quitter", 0, "Sauver & quitter"},
        {"&&Rien &puis", 'p', "&Rien puis"},
        {"Fin&", 0, "Fin"},
        {"-", 0, "-"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetHotkey(r.caption), r.hotkey) << r.caption;
        EXPECT_EQ(StripHotkey(r.caption), r.plain) << r.caption;
    }
    // ShortCut packs a key and a shift state into one integer; ShortCutToText names the keys with
    // the words shown, and scNone gives the empty string.
    EXPECT_EQ(ShortCut('S', {ssCtrl}), 16467);
    EXPECT_EQ(ShortCutToText(ShortCut('S', {ssCtrl})), "Ctrl+S");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_F1 + 4, {})), "F5");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE, {ssShift})), "Maj+Suppr");
    EXPECT_EQ(ShortCutToText(scNone), "");
}

TEST_F(ZoneFixture, DescriptionNestsItemsAndWritesBackUnchanged)
{
    TMenuItem* cycle = Item("Cycle");
    ASSERT_TRUE(cycle);
    // The separator counts as an item, so the top level has four, with Cycle at index 2.
    ASSERT_EQ(menu->Items()->Count(), 4);
    EXPECT_EQ(menu->Items()->Items(2), cycle);
    ASSERT_EQ(cycle->Count(), 2);
    EXPECT_EQ(cycle->Items(1)->Name(), "Cycle21");
    EXPECT_EQ(cycle->Items(1)->Tag(), 1);
    // Ownership and nesting differ: the host owns each item, while GetParentComponent walks up
    // through the items to the popup menu.
    EXPECT_EQ(cycle->Owner(), &host) << "items belong to the form";
    EXPECT_EQ(cycle->GetParentMenu(), menu);
    EXPECT_EQ(cycle->Items(0)->GetParentComponent(), cycle);
    EXPECT_EQ(cycle->GetParentComponent(), menu);
    EXPECT_TRUE(Item("Cycle11")->Checked());
    EXPECT_TRUE(Item("N1")->IsLine());
    EXPECT_FALSE(Item("Hiver1")->Enabled());
    EXPECT_EQ(Item("Hiver1")->ShortCut(), ShortCut('H', {ssCtrl}));
    EXPECT_EQ(host.PopupMenu(), menu);
    EXPECT_TRUE(host.clicks.empty()) << "nothing runs while a description is read";
    EXPECT_EQ(WriteComponentText(&host), kZoneMenu);

    // Freeing an item frees its sub-items and takes it out of its parent.
    delete cycle;
    // Freeing Cycle also freed Cycle11 and Cycle21, so the host no longer finds them and the menu
    // is down to three items.
    EXPECT_EQ(menu->Items()->Count(), 3);
    EXPECT_EQ(host.FindComponent("Cycle11"), nullptr);
}

TEST_F(ZoneFixture, EventConventions)
{
    TMenuItem* c1 = Item("Cycle11");
    TMenuItem* c2 = Item("Cycle21");
    TMenuItem* hiver = Item("Hiver1");
    testkit::EventLog log;
    // Each item's OnClick is replaced by one that logs its name, so the log shows the order as
    // well as which handlers ran.
    for (TMenuItem* m : {Item("prog_zone"), c1, c2, hiver})
        m->OnClick = [&log, m](TObject*) { log.Add(m->Name() + ".OnClick"); };
    menu->OnPopup = [&log](TObject*) { log.Add("PopupMenu2.OnPopup"); };
    testkit::PopupMenuResponder popups;
    // Each case gives a name, an action and the log lines it expects, in order.
    testkit::CheckEventConventions(
        log, {
                 {"Checked set in code runs no OnClick", [&] { c2->SetChecked(true); }, {}},
                 {"Click() runs OnClick", [&] { c1->Click(); }, {"Cycle11.OnClick"}},
                 {"OnPopup runs before the menu shows; the choice runs once the posted messages are delivered",
                  [&] {
                      // Choose tells the responder which caption to pick when the menu shows; the
                      // pick is posted, so its OnClick comes only from ProcessPostedMessages,
                      // after Popup has returned.
                      popups.Choose("Cycle 1");
                      menu->Popup(10, 20);
                      log.Add("Popup returned");
                      ProcessPostedMessages();
                  },
                  {"PopupMenu2.OnPopup", "Popup returned", "Cycle11.OnClick"}},
                 {"a disabled item chosen by the user runs nothing",
                  [&] {
                      popups.Choose("Hiver1");
                      menu->Popup(10, 20);
                      ProcessPostedMessages();
                  },
                  {"PopupMenu2.OnPopup"}},
                 {"an item disabled before its posted choice is delivered runs nothing",
                  [&] {
                      popups.Choose("Sous Programmation");
                      menu->Popup(10, 20);
                      // The item is disabled after the choice is posted but before delivery;
                      // enabling it again keeps it enabled for the later cases and for the popup
                      // lines checked below.
                      Item("prog_zone")->SetEnabled(false);
                      ProcessPostedMessages();
                      Item("prog_zone")->SetEnabled(true);
                  },
                  {"PopupMenu2.OnPopup"}},
                 {"a dismissed popup runs nothing after OnPopup",
                  [&] {
                      // Dismiss makes the responder close the next menu without a choice.
                      popups.Dismiss();
                      menu->Popup(10, 20);
                      ProcessPostedMessages();
                  },
                  {"PopupMenu2.OnPopup"}},
             });
    // A radio item checked in code unchecked its group.
    EXPECT_FALSE(c1->Checked());
    // Cycle11 lost its check when the first case set Cycle21, without either OnClick running.
    EXPECT_TRUE(c2->Checked());
    // What the popup showed, as the user saw it.
    EXPECT_EQ(popups.Last().Lines(),
              (std::vector<std::string>{"Sous Programmation", "-", "&Cycle >", "  Cycle 1", "  * Cycle 2", "(Hiver)"}));
    // The last popup shown is the dismissed one: a submenu caption ends in " >", its items are
    // indented by two spaces, a checked item starts with "* ", a disabled one is in parentheses
    // and the '&' stays; its X is the one given to Popup.
    EXPECT_EQ(popups.Last().Pos.X, 10);
}

TEST_F(ZoneFixture, FreedItemRunsNoPostedChoice)
{
    testkit::PopupMenuResponder popups;
    // A nested item is chosen by its path of captions joined by '/'.
    popups.Choose("Cycle/Cycle 2");
    menu->Popup(0, 0);
    // The choice is posted, but Cycle and its sub-items are freed before delivery.
    delete Item("Cycle");
    ProcessPostedMessages();
    EXPECT_TRUE(host.clicks.empty());
}

TEST_F(ZoneFixture, RightClickOpensThePopupUnlessOnContextPopupHandlesIt)
{
    host.SetBounds(0, 0, 200, 100);
    auto* box = Make<TBox>(&host, &host, "box", 10, 10, 80, 40);
    testkit::OffscreenWindow win(&host);
    testkit::PopupMenuResponder popups;

    // The box has no menu of its own: its parent's opens, at the mouse.
    popups.Choose("Cycle 2");
    // TBox has no PopupMenu, so the right click opens the host's menu; PopupComponent names the
    // host and the position is the click turned into screen coordinates.
    win.Click(box, 5, 6, mbRight);
    ASSERT_EQ(popups.Shown().size(), 1u);
    EXPECT_EQ(popups.Last().PopupComponent, &host);
    const TPoint at = box->ClientToScreen({5, 6});
    EXPECT_EQ(popups.Last().Pos.X, at.X);
    EXPECT_EQ(popups.Last().Pos.Y, at.Y);
    EXPECT_EQ(host.popups, 1);
    EXPECT_TRUE(host.clicks.empty()) << "the choice waits for the posted messages";
    ProcessPostedMessages();
    EXPECT_EQ(host.clicks, (std::vector<AnsiString>{"Cycle21"}));

    // A handler that marks the event handled keeps the menu shut.
    bool handled = true;
    TPoint seen{-5, -5};
    // OnContextPopup gets the click in the box's client coordinates and can set the flag; while it
    // is set no menu shows and OnPopup does not run, so the counts stay the same.
    box->OnContextPopup = [&](TObject*, TPoint p, bool& h) {
        seen = p;
        h = handled;
    };
    win.Click(box, 7, 8, mbRight);
    EXPECT_EQ(popups.Shown().size(), 1u);
    EXPECT_EQ(seen.X, 7);
    EXPECT_EQ(seen.Y, 8);
    EXPECT_EQ(host.popups, 1);

    // Not handled: the menu opens. AutoPopup off: it does not.
    handled = false;
    // Dismiss queues the close for the menu that now opens.
    popups.Dismiss();
    win.Click(box, 7, 8, mbRight);
    EXPECT_EQ(popups.Shown().size(), 2u);
    // The menu key and Shift+F10 open it from the keyboard, at the client
    // corner of the control that has it.
    box->SetTabStop(true);
    box->SetFocus();
    // One dismissal for each of the two keyboard openings.
    popups.Dismiss().Dismiss();
    win.Key(VK_APPS);
    win.Key(VK_F10, {ssShift});
    EXPECT_EQ(popups.Shown().size(), 4u);
    EXPECT_EQ(seen.X, -1) << "the control hears of it with no mouse position";
    // The position is the host's client corner, not the box's, since the host has the menu.
    EXPECT_EQ(popups.Last().Pos.X, host.ClientToScreen({0, 0}).X);
    EXPECT_EQ(popups.Last().Pos.Y, host.ClientToScreen({0, 0}).Y);
    // With AutoPopup off the right click opens nothing and the count stays at four.
    menu->SetAutoPopup(false);
    win.Click(box, 7, 8, mbRight);
    EXPECT_EQ(popups.Shown().size(), 4u);
}

TEST_F(ZoneFixture, WindowlessControlOpensItsOwnPopup)
{
    host.SetBounds(0, 0, 200, 100);
    // The colour box gets its own PopupMenu, so its right click uses that menu and not the host's.
    auto* label = Make<TColorBox>(&host, &host, "Labelauto1", 120, 10, 60, 13);
    TPopupMenu colours(&host);
    auto* noir = new TMenuItem(&host);
    noir->SetName("Noir");
    noir->SetCaption("Noir");
    // OnClick forwards to the host's ItemClick so the choice shows up in its list of names.
    noir->OnClick = [&](TObject* s) { host.ItemClick(s); };
    colours.Items()->Add(noir);
    label->SetPopupMenu(&colours);
    testkit::OffscreenWindow win(&host);
    testkit::PopupMenuResponder popups;
    popups.Choose("Noir");
    win.Click(label, 4, 5, mbRight);
    ASSERT_EQ(popups.Shown().size(), 1u);
    EXPECT_EQ(popups.Last().PopupComponent, label);
    EXPECT_EQ(popups.Last().Pos.X, label->ClientToScreen({4, 5}).X);
    ProcessPostedMessages();
    EXPECT_EQ(host.clicks, (std::vector<AnsiString>{"Noir"}));
    EXPECT_EQ(host.popups, 0) << "the form's own menu stays shut";
}

TEST_F(ZoneFixture, ShortCutRunsTheItemBeforeTheControls)
{
    host.SetBounds(0, 0, 200, 100);
    auto* box = Make<TBox>(&host, &host, "box", 10, 10, 80, 40);
    box->SetTabStop(true);
    testkit::OffscreenWindow win(&host);
    box->SetFocus();
    int keyDowns = 0;
    // Counts the key events the box receives.
    box->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keyDowns; };
    Item("Hiver1")->SetEnabled(true);
    // With Hiver1 enabled, Ctrl+H runs the item's OnClick and the box never sees the key.
    win.Key('H', {ssCtrl});
    EXPECT_EQ(host.clicks, (std::vector<AnsiString>{"Hiver1"}));
    EXPECT_EQ(keyDowns, 0);
    Item("Hiver1")->SetEnabled(false);
    // Disabled, the same key reaches the box's OnKeyDown and no item runs.
    win.Key('H', {ssCtrl});
    EXPECT_EQ(host.clicks.size(), 1u) << "a disabled item's shortcut is an ordinary key";
    EXPECT_EQ(keyDowns, 1);
}

TEST(MenuItems, BuiltInCode)
{
    // The menu owns the three items; adding a and c and then inserting b at 1 puts the separator
    // between them.
    TPopupMenu menu(nullptr);
    auto* a = new TMenuItem(&menu);
    a->SetCaption("&Undo");
    auto* b = new TMenuItem(&menu);
    b->SetCaption("-");
    auto* c = new TMenuItem(&menu);
    c->SetCaption("&Cut");
    menu.Items()->Add(a);
    menu.Items()->Add(c);
    menu.Items()->Insert(1, b);
    EXPECT_EQ(menu.Items()->IndexOf(b), 1);
    // Find matches "cut" to "&Cut", so the '&' and the case are ignored there.
    EXPECT_EQ(menu.Items()->Find("cut"), c);
    // a already has a parent, so adding it again throws, as does adding an item to itself.
    EXPECT_THROW(menu.Items()->Add(a), EMenuError) << "an item has one parent";
    EXPECT_THROW(a->Add(a), EMenuError);
    // Delete only detaches a: its parent becomes null and it is added again below, giving three
    // items.
    menu.Items()->Delete(0);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(menu.Items()->Count(), 2);
    // SetMenuIndex moves c to the front of its parent's list.
    c->SetMenuIndex(0);
    EXPECT_EQ(menu.Items()->Items(0), c);
    menu.Items()->Add(a);
    EXPECT_EQ(menu.Items()->Count(), 3);
}

// Update brackets, nested settings objects, change links and the naming
// routine of the library's roots.
#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/VWKBaseController.h"
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/base/VWKObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace widgets;

namespace {

// A settings object with two properties and a nested one, written the way
// the library's settings objects are.
class TSample : public TVWKObject {
    V_CLASS(TSample, TVWKObject)
public:
    // Routes Inner's reports to GetChange, so a nested change is reported by this object with
    // itself as sender; the destructor unhooks it, so nothing Inner reports while being torn down
    // reaches this object.
    TSample() { Inner.OnChange = TNotifyEvent(this, &TSample::GetChange); }
    ~TSample() override { Inner.OnChange.Clear(); }

    int Width() const { return width_; }
    void SetWidth(int v)
    {
        // An equal value returns early, so it neither changes nor reports.
        if (v == width_)
            return;
        width_ = v;
        Change();
    }
    int Color() const { return color_; }
    void SetColor(int v)
    {
        if (v == color_)
            return;
        color_ = v;
        Change();
    }
    // A TSample source is copied inside ChangeOnce, so the three setters give one report; any
    // other source goes to the base, which raises EConvertError.
    void Assign(TPersistent* Source) override
    {
        if (auto* s = dynamic_cast<TSample*>(Source)) {
            ChangeOnce([&] {
                SetWidth(s->Width());
                SetColor(s->Color());
                Inner.SetWidth(s->Inner.Width());
            });
            return;
        }
        TVWKObject::Assign(Source);
    }

    struct TInner : TVWKObject {
        int w = 0;
        int Width() const { return w; }
        void SetWidth(int v)
        {
            if (v == w)
                return;
            w = v;
            Change();
        }
    } Inner;

private:
    int width_ = 0;
    int color_ = 0;
};

// Counts reports and records each sender; the event captures this, so a Counter must outlive the
// object that holds its event.
struct Counter {
    int calls = 0;
    std::vector<TObject*> senders;
    TNotifyEvent Event()
    {
        return [this](TObject* s) {
            ++calls;
            senders.push_back(s);
        };
    }
};

} // namespace

TEST(VWKObject, UpdateBracketsReportOnce)
{
    struct Case {
        const char* name;
        std::function<void(TSample&)> steps;
        int reports;
    };
    // Among these cases: EndUpdate(true) reports even when nothing changed, and a single EndUpdate
    // ends a double BeginUpdate, so the next setter reports at once.
    const Case cases[] = {
        {"setter outside a bracket", [](TSample& s) { s.SetWidth(3); }, 1},
        {"equal value", [](TSample& s) { s.SetWidth(0); }, 0},
        {"two setters in a bracket",
         [](TSample& s) {
             s.BeginUpdate();
             s.SetWidth(3);
             s.SetColor(4);
             s.EndUpdate(true);
         },
         1},
        {"bracket without change still reports",
         [](TSample& s) {
             s.BeginUpdate();
             s.EndUpdate(true);
         },
         1},
        {"bracket ended without notify",
         [](TSample& s) {
             s.BeginUpdate();
             s.SetWidth(3);
             s.EndUpdate(false);
         },
         0},
        {"flag, not counter: one EndUpdate ends two BeginUpdate",
         [](TSample& s) {
             s.BeginUpdate();
             s.BeginUpdate();
             s.EndUpdate(false);
             s.SetWidth(7);
         },
         1},
        {"nested object climbs to the outer one", [](TSample& s) { s.Inner.SetWidth(2); }, 1},
        {"nested object inside the outer bracket",
         [](TSample& s) {
             s.BeginUpdate();
             s.Inner.SetWidth(2);
             s.SetWidth(1);
             s.EndUpdate(true);
         },
         1},
    };
    for (const auto& c : cases) {
        TSample s;
        Counter n;
        s.OnChange = n.Event();
        c.steps(s);
        EXPECT_EQ(n.calls, c.reports) << c.name;
        // Every report, the nested one included, names the outer object as sender.
        for (TObject* sender : n.senders)
            EXPECT_EQ(sender, &s) << c.name;
    }
}

TEST(VWKObject, AssignCopiesAndNotifiesOnce)
{
    TSample a, b;
    a.SetWidth(5);
    a.SetColor(9);
    a.Inner.SetWidth(3);
    Counter n;
    b.OnChange = n.Event();
    b.Assign(&a);
    EXPECT_EQ(n.calls, 1);
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Color(), 9);
    EXPECT_EQ(b.Inner.Width(), 3);
    // Assign leaves no bracket open behind it.
    EXPECT_FALSE(b.IsUpdating());
    // Another class is refused by the framework's rule.
    TVWKObject other;
    EXPECT_THROW(b.Assign(&other), EConvertError);
    // The refused Assign reported nothing.
    EXPECT_EQ(n.calls, 1);
}

namespace {

// Calls Change on the controller it watches when told that it goes.
class TDyingWatcher : public TComponent {
    V_CLASS(TDyingWatcher, TComponent)
public:
    using TComponent::TComponent;
    TVWKBaseController* watched = nullptr;
    // Runs during the controller's destruction and calls Change on it then, to show that a dying
    // controller reports nothing.
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (op == opRemove && c == watched) {
            watched->Change();
            watched = nullptr;
        }
    }
};

} // namespace

TEST(VWKBaseController, NothingReportedWhileLoadingReadingUpdatingOrDestroying)
{
    struct Case {
        const char* name;
        std::function<void(TVWKBaseController&)> steps;
        int reports; // the controller's OnChange and the link each count
    };
    // Loading and reading suppress reports entirely; two Change calls inside a bracket give one
    // report, and a bracket that ends during loading gives none.
    const Case cases[] = {
        {"plain change", [](TVWKBaseController& c) { c.Change(); }, 1},
        {"loading",
         [](TVWKBaseController& c) {
             c.SetLoading(true);
             c.Change();
             c.SetLoading(false);
         },
         0},
        {"reading",
         [](TVWKBaseController& c) {
             c.SetReading(true);
             c.Change();
             c.SetReading(false);
         },
         0},
        {"inside a bracket",
         [](TVWKBaseController& c) {
             c.BeginUpdate();
             c.Change();
             c.Change();
             c.EndUpdate(true);
         },
         1},
        {"bracket ended while loading",
         [](TVWKBaseController& c) {
             c.SetLoading(true);
             c.BeginUpdate();
             c.EndUpdate(true);
             c.SetLoading(false);
         },
         0},
    };
    for (const auto& c : cases) {
        // A fresh controller and link for each case; the link is declared after the controller, so
        // it is destroyed first.
        TVWKBaseController ctl(nullptr);
        Counter own, linked;
        ctl.OnChange = own.Event();
        TVWKChangeLink link;
        link.OnChange = linked.Event();
        ctl.RegisterChanges(&link);
        c.steps(ctl);
        EXPECT_EQ(own.calls, c.reports) << c.name;
        EXPECT_EQ(linked.calls, c.reports) << c.name;
    }

    // Destroying: a watcher that calls Change on the dying controller.
    Counter own, linked;
    TVWKChangeLink link;
    link.OnChange = linked.Event();
    TDyingWatcher watcher(nullptr);
    {
        TVWKBaseController ctl(nullptr);
        ctl.OnChange = own.Event();
        ctl.RegisterChanges(&link);
        watcher.watched = &ctl;
        // Makes the controller notify the watcher as it is destroyed, which triggers the late
        // Change.
        ctl.FreeNotification(&watcher);
    }
    EXPECT_EQ(watcher.watched, nullptr);
    EXPECT_EQ(own.calls, 0);
    EXPECT_EQ(linked.calls, 0);
    // The destroyed controller no longer stands as the link's sender.
    EXPECT_EQ(link.Sender(), nullptr);
}

TEST(VWKBaseController, LinksHearInOrderWithTheControllerAsSender)
{
    TVWKBaseController ctl(nullptr);
    std::vector<std::string> order;
    std::vector<TObject*> senders;
    ctl.OnChange = [&](TObject* s) {
        order.push_back("ctl");
        senders.push_back(s);
    };
    TVWKChangeLink a, b, c;
    for (auto [link, name] : {std::pair{&a, "A"}, std::pair{&b, "B"}, std::pair{&c, "C"}}) {
        link->OnChange = [&, name](TObject* s) {
            order.push_back(name);
            senders.push_back(s);
        };
        ctl.RegisterChanges(link);
        EXPECT_EQ(link->Sender(), &ctl);
    }
    ctl.RegisterChanges(nullptr); // ignored
    ctl.Change();
    // The controller's own OnChange runs first, then the links in registration order.
    EXPECT_EQ(order, (std::vector<std::string>{"ctl", "A", "B", "C"}));
    for (TObject* s : senders)
        EXPECT_EQ(s, &ctl);

    // Unregistering clears Sender; a second time, or a stranger, changes nothing.
    ctl.UnRegisterChanges(&b);
    EXPECT_EQ(b.Sender(), nullptr);
    TVWKChangeLink stranger;
    ctl.UnRegisterChanges(&b);
    ctl.UnRegisterChanges(&stranger);
    // Of the three links only B was removed; the repeated and stranger calls left the count at 2.
    EXPECT_EQ(ctl.LinkCount(), 2);
    order.clear();
    ctl.Change();
    EXPECT_EQ(order, (std::vector<std::string>{"ctl", "A", "C"}));
}

TEST(VWKBaseController, HandlersMayRemoveOrFreeLinksDuringTheWalk)
{
    TVWKBaseController ctl(nullptr);
    std::vector<std::string> order;
    auto* a = new TVWKChangeLink;
    auto* b = new TVWKChangeLink;
    auto* c = new TVWKChangeLink;
    // A frees B (its destructor unregisters it) and unregisters itself.
    a->OnChange = [&](TObject*) {
        order.push_back("A");
        delete b;
        b = nullptr;
        ctl.UnRegisterChanges(a);
    };
    b->OnChange = [&](TObject*) { order.push_back("B"); };
    c->OnChange = [&](TObject*) { order.push_back("C"); };
    ctl.RegisterChanges(a);
    ctl.RegisterChanges(b);
    ctl.RegisterChanges(c);
    ctl.Change();
    // B, freed before its turn, is never called; C, registered after it, is still reached.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C"}));
    // Only C remains: A unregistered itself and B's destructor removed it.
    EXPECT_EQ(ctl.LinkCount(), 1);
    delete a;
    delete c; // unregisters itself
    EXPECT_EQ(ctl.LinkCount(), 0);
}

TEST(VWKBaseController, DestructionClearsEverySender)
{
    TVWKChangeLink a, b;
    {
        TVWKBaseController ctl(nullptr);
        ctl.RegisterChanges(&a);
        ctl.RegisterChanges(&b);
        // csInheritable is not among the controller's component styles.
        EXPECT_FALSE(ctl.ComponentStyle().Contains(csInheritable));
    }
    EXPECT_EQ(a.Sender(), nullptr);
    EXPECT_EQ(b.Sender(), nullptr);
}

TEST(VWKBase, UniqueNames)
{
    TComponent form(nullptr);
    auto* l1 = new TComponent(&form);
    l1->SetName("VWKLabel1");
    auto* l2 = new TComponent(&form);
    l2->SetName("vwklabel2");
    // The leading T or t is dropped; numbers 1 and 2 are already taken, with case ignored, so the
    // name gets 3.
    EXPECT_EQ(VWKUniqueName("TVWKLabel", &form), "VWKLabel3");
    EXPECT_EQ(VWKUniqueName("tVWKLabel", &form), "VWKLabel3");
    EXPECT_EQ(VWKUniqueName("TVWKLabel", nullptr), "VWKLabel1");
    // A prefix without a leading T is kept whole; with no owner, or no clash, numbering starts at
    // 1.
    EXPECT_EQ(VWKUniqueName("Button", nullptr), "Button1");
    EXPECT_EQ(VWKUniqueName("Button", &form), "Button1");
    // A "%" of the prefix is a plain character.
    EXPECT_EQ(VWKUniqueName("Rate%s", nullptr), "Rate%s1");
}

TEST(VWKBase, DockErrorNamesBothComponents)
{
    TComponent a(nullptr), b(nullptr);
    a.SetName("Dock1");
    b.SetName("Edit1");
    try {
        VWKRaiseDockError(&a, &b);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Component Dock1:\rA TVWKDockLabel- or Button component was already attached to the "
                             "component: Edit1\rOnly one VWKDockXXXX per control is allowed.");
    }
    // Null components still raise Exception.
    EXPECT_THROW(VWKRaiseDockError(nullptr, nullptr), Exception);
}

namespace {

// Counts theme changes, to show when SetCtlXP actually switches.
class TThemeCounter : public TVWKCustomComponent {
    V_CLASS(TThemeCounter, TVWKCustomComponent)
public:
    using TVWKCustomComponent::TVWKCustomComponent;
    int themeChanges = 0;
    void DoThemeChange() override { ++themeChanges; }
};

} // namespace

TEST(VWKCustomComponent, StyleSwitchAndChanges)
{
    TThemeCounter c(nullptr);
    EXPECT_TRUE(c.CtlXP());
    // No visual styles here: never used, whatever the switch.
    EXPECT_FALSE(c.UseXP());
    c.SetCtlXP(true);
    c.SetCtlXP(false);
    c.SetCtlXP(false);
    // The switch starts true, so setting true changes nothing; the first false counts once and the
    // repeated false does not.
    EXPECT_EQ(c.themeChanges, 1);

    Counter n;
    c.OnChange = n.Event();
    c.Change();
    c.BeginUpdate();
    c.BeginUpdate();
    // Two BeginUpdate calls, then one EndUpdate(false) closes the bracket without a report.
    c.EndUpdate(false);
    // Reports with the component itself as sender, whatever argument is passed; the Change while
    // loading does not report, so the total is 2.
    c.GetChange(nullptr);
    c.SetLoading(true);
    c.Change();
    c.SetLoading(false);
    EXPECT_EQ(n.calls, 2);
    EXPECT_EQ(n.senders, (std::vector<TObject*>{&c, &c}));
}

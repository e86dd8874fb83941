#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string>* gLog = nullptr;

// Records what it is told and which of its own states it saw while dying.
// Like every class with state of its own, it starts its destruction while
// still whole.
class TWatcher : public TComponent {
    V_CLASS(TWatcher, TComponent)
public:
    explicit TWatcher(TComponent* owner) : TComponent(owner) {}
    ~TWatcher() override
    {
        BeforeDestruction();
        if (gLog)
            gLog->push_back("free " + Name() + (ComponentState().Contains(csDestroying) ? " destroying" : ""));
    }
    TComponent* watched = nullptr;
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (gLog)
            gLog->push_back(Name() + (op == opInsert ? " +" : " -") + c->Name());
        if (op == opRemove && c == watched)
            watched = nullptr;
    }
};

class TOther : public TWatcher {
    V_CLASS(TOther, TWatcher)
public:
    using TWatcher::TWatcher;
};

} // namespace

TEST(Component, ClassIdentity)
{
    TOther o(nullptr);
    EXPECT_EQ(o.ClassName(), "TOther");
    EXPECT_TRUE(o.InheritsFrom(TWatcher::StaticClass()));
    EXPECT_TRUE(o.InheritsFrom(TComponent::StaticClass()));
    EXPECT_FALSE(TWatcher::StaticClass()->InheritsFrom(TOther::StaticClass()));
    EXPECT_TRUE(Is<TWatcher>(&o));
    EXPECT_THROW(As<TOther>(static_cast<TObject*>(new TComponent(&o))), EInvalidCast);
    // Factories follow the constructors: components from an owner only.
    EXPECT_NE(TOther::StaticClass()->CreateWithOwner, nullptr);
    EXPECT_EQ(TOther::StaticClass()->CreatePlain, nullptr);
}

TEST(Component, OwnerFreesOwnedComponentsLastFirstAndTellsWatchers)
{
    std::vector<std::string> log;
    gLog = &log;
    auto* outsider = new TWatcher(nullptr);
    outsider->SetName("Outsider");
    {
        TWatcher form(nullptr);
        form.SetName("Form");
        auto* a = new TWatcher(&form);
        a->SetName("A");
        auto* b = new TWatcher(&form);
        b->SetName("B");
        // Inserted before being named; the owner passes the insertion of B on
        // to A (A, still being built when it was inserted, heard nothing).
        EXPECT_EQ(log, (std::vector<std::string>{"Form +", "A +", "Form +"}));
        log.clear();
        EXPECT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(form.FindComponent("b"), b); // names compare case-insensitively
        EXPECT_EQ(b->ComponentIndex(), 1);

        // An outsider watching A hears when A goes with its owner.
        outsider->watched = a;
        a->FreeNotification(outsider);
    }
    gLog = nullptr;
    EXPECT_EQ(outsider->watched, nullptr);
    // B (last created) goes first, without notifications as nobody watches it;
    // A is watched, so the owner's tree (A included) and the outsider hear of it.
    EXPECT_EQ(log, (std::vector<std::string>{"free B destroying", "A -A", "Form -A", "Outsider -A", "free A destroying",
                                             "free Form destroying"}));
    delete outsider;
}

TEST(Component, FreeNotificationWorksBothWaysAndCanBeRemoved)
{
    auto* a = new TWatcher(nullptr);
    auto* b = new TWatcher(nullptr);
    auto* c = new TWatcher(nullptr);
    a->watched = b;
    b->watched = a;
    c->watched = a;
    b->FreeNotification(a);
    a->FreeNotification(c);
    a->RemoveFreeNotification(c);
    delete a;
    EXPECT_EQ(b->watched, nullptr);
    EXPECT_EQ(c->watched, a); // removed: not told
    c->watched = nullptr;
    delete b; // a is gone: b must not call back into it
    delete c;
}

TEST(Component, DeletingAnOwnedComponentRemovesItFromItsOwner)
{
    TWatcher form(nullptr);
    auto* a = new TWatcher(&form);
    auto* b = new TWatcher(&form);
    b->watched = a;
    delete a; // owner's Notification reaches the siblings
    EXPECT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(b->watched, nullptr);
}

TEST(Component, NamesAreCheckedAgainstTheOwner)
{
    TComponent form(nullptr);
    auto* a = new TComponent(&form);
    auto* b = new TComponent(&form);
    a->SetName("Button1");
    try {
        b->SetName("BUTTON1");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message, "Un composant nomm\xE9 BUTTON1 existe d\xE9j\xE0");
    }
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    a->SetName("button1"); // a renamed to itself with another case is fine
    b->SetName("");        // nameless components are allowed
    EXPECT_EQ(b->Name(), "");
    // Inserting a component whose name another already bears fails too.
    TComponent other(nullptr);
    auto* c = new TComponent(&other);
    c->SetName("Button1");
    EXPECT_THROW(form.InsertComponent(c), EComponentError);
    EXPECT_EQ(c->Owner(), &other);
}

TEST(Component, LoadedClearsTheLoadingState)
{
    TComponent c(nullptr);
    c.SetLoading(true);
    EXPECT_TRUE(c.ComponentState().Contains(csLoading));
    c.Loaded();
    EXPECT_FALSE(c.ComponentState().Contains(csLoading));
}

namespace {

// A watcher whose Notification acts only on itself and on what it is linked
// to, as controls are: its owners leave it out of the others' news.
class TQuiet : public TWatcher {
    V_CLASS(TQuiet, TWatcher)
public:
    explicit TQuiet(TComponent* owner) : TWatcher(owner) { SetHearsAll(false); }
};

// Counts what it hears about other components.
class TCounter : public TComponent {
    V_CLASS(TCounter, TComponent)
public:
    explicit TCounter(TComponent* owner) : TComponent(owner) { SetHearsAll(false); }
    int others = 0;
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (c != this)
            ++others;
    }
};

TWatcher* Named(TWatcher* c, const char* name)
{
    c->SetName(name);
    return c;
}

} // namespace

TEST(Component, QuietComponentsHearOfThemselvesAndOfWhatTheyAreLinkedToInOrder)
{
    std::vector<std::string> log;
    gLog = &log;
    {
        TWatcher form(nullptr);
        form.SetName("Form");
        Named(new TWatcher(&form), "A");
        auto* q = Named(new TQuiet(&form), "Q");
        log.clear();
        auto* c = Named(new TQuiet(&form), "C");
        EXPECT_EQ(log, (std::vector<std::string>{"A +", "Form +"})) << "Q hears nothing of C coming";

        // Q refers to C: both the one that hears everything and the linked
        // one hear of C leaving, in their order, then C itself.
        log.clear();
        q->watched = c;
        c->FreeNotification(q);
        form.RemoveComponent(c);
        EXPECT_EQ(log, (std::vector<std::string>{"A -C", "Q -C", "C -C", "Form -C"}));
        EXPECT_EQ(q->watched, nullptr);

        // The link ended both ways: C's end tells Q nothing more.
        log.clear();
        delete c;
        EXPECT_EQ(log, std::vector<std::string>{"free C destroying"});

        log.clear();
        form.RemoveComponent(q);
        EXPECT_EQ(log, (std::vector<std::string>{"A -Q", "Q -Q", "Form -Q"}));
        delete q;
        log.clear();
    }
    gLog = nullptr;
}

TEST(Component, NewsReachesAComponentThatHearsAllBelowAQuietOne)
{
    std::vector<std::string> log;
    gLog = &log;
    {
        TWatcher form(nullptr);
        form.SetName("Form");
        auto* p = Named(new TQuiet(&form), "P");
        auto* inner = Named(new TWatcher(p), "Inner");
        log.clear();
        Named(new TWatcher(&form), "B");
        EXPECT_EQ(log, (std::vector<std::string>{"Inner +", "P +", "Form +"})) << "P passes it on to Inner";

        delete inner;
        log.clear();
        Named(new TWatcher(&form), "C");
        EXPECT_EQ(log, (std::vector<std::string>{"B +", "Form +"})) << "nobody below P listens any more";
        log.clear();
    }
    gLog = nullptr;
}

TEST(Component, QuietSiblingsAreNotVisitedWhenOthersComeAndGo)
{
    TComponent form(nullptr);
    std::vector<TCounter*> quiet;
    for (int i = 0; i < 500; ++i)
        quiet.push_back(new TCounter(&form));
    auto* loud = new TWatcher(&form);
    for (int i = 0; i < 100; ++i)
        delete new TComponent(&form);
    int heard = 0;
    for (TCounter* c : quiet)
        heard += c->others;
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(loud->ComponentCount(), 0) << "the one that hears everything is still there";
}

TEST(Component, FindComponentFollowsNamesRenamesAndOwners)
{
    TComponent form(nullptr), other(nullptr);
    std::vector<TComponent*> items;
    for (int i = 0; i < 300; ++i) {
        items.push_back(new TComponent(&form));
        items.back()->SetName("Item" + std::to_string(i));
    }
    items[7]->SetComponentIndex(0);
    items[123]->SetName("Autre");
    delete items[5];
    other.InsertComponent(items[9]);

    struct Case {
        const char* name;
        TComponent* found;
    };
    const Case cases[] = {
        {"ITEM7", items[7]}, {"item299", items[299]}, {"Item123", nullptr}, {"AUTRE", items[123]},
        {"Item5", nullptr},  {"Item9", nullptr},      {"Item", nullptr},    {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form.FindComponent(c.name), c.found) << c.name;
    EXPECT_EQ(other.FindComponent("item9"), items[9]);
    // A freed name is free again, in any case.
    auto* again = new TComponent(&form);
    again->SetName("ITEM5");
    EXPECT_EQ(form.FindComponent("Item5"), again);
    EXPECT_THROW(items[8]->SetName("autre"), EComponentError);
}

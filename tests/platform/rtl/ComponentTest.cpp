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
    EXPECT_EQ(log, (std::vector<std::string>{"free B destroying", "A -A", "Form -A", "Outsider -A",
                                              "free A destroying", "free Form destroying"}));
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

/*
 * Exercises the published-property tables. Each test class declares its properties, handlers and
 * fields in DefinePublished, and Register names the TShade enum and registers two classes by name.
 * The tests then query the tables by class and by name, and drive properties, handlers and
 * component fields on live objects. A class without a table sees its ancestors' entries. A
 * redeclared property keeps its ancestor's position but takes the new default. Name lookups ignore
 * case and follow tables that grow after they were first searched.
 */
#include "platform/rtti/Published.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Named by DefineEnum in Register, so Shade can be read and written through the identifiers
// shLight and shDark.
enum TShade { shLight, shDark };

// Indexed getter and setter pairs, as the library declares them.
class TBase : public TComponent {
    V_CLASS(TBase, TComponent)
public:
    explicit TBase(TComponent* owner) : TComponent(owner) {}
    static void DefinePublished(TPublisher<TBase>& p)
    {
        // First and Second share one getter and setter pair; the index bound by IndexGet and
        // IndexSet picks flags[0] or flags[1]. Their defaults, false and true, match the initial
        // flags.
        p.Bool("First", IndexGet(&TBase::GetBool, 0), IndexSet(&TBase::SetBool, 0), false)
            .Bool("Second", IndexGet(&TBase::GetBool, 1), IndexSet(&TBase::SetBool, 1), true)
            .Int(
                "Size", &TBase::size, [](TBase* b, int v) { b->size = v; }, 10);
    }
    bool GetBool(int i) const { return flags[i]; }
    void SetBool(int i, bool v) { flags[i] = v; }
    bool flags[2] = {false, true};
    int size = 10;
    // Declared here but published as a handler only by TDerived, so FindHandler on TBase's own
    // table has no Click.
    void Click(TObject*) { ++clicks; }
    int clicks = 0;
};

// Declares Size again with another default, and adds its own.
class TDerived : public TBase {
    V_CLASS(TDerived, TBase)
public:
    explicit TDerived(TComponent* owner) : TBase(owner) {}
    static void DefinePublished(TPublisher<TDerived>& p)
    {
        // Shade is new, so it is appended after the inherited entries. Size is redeclared with
        // default 20, so TPlain's list stays First, Second, Size, Shade while Size's default reads
        // 20.
        p.Enum(
             "Shade", &TDerived::shade, [](TDerived* d, TShade s) { d->shade = s; }, shLight)
            .Int(
                "Size", &TDerived::size, [](TDerived* b, int v) { b->size = v; }, 20)
            .Handler("Click", &TDerived::Click)
            .Field("Partner", &TDerived::partner);
    }
    TShade shade = shLight;
    // Set to the owned TBase named Partner, and reset to nullptr when that component is renamed or
    // deleted.
    TBase* partner = nullptr;
};

// No table of its own: sees its ancestors'.
class TPlain : public TDerived {
    // Has no DefinePublished, so its lookups reach TDerived's and TBase's tables.
    V_CLASS(TPlain, TDerived)
public:
    using TDerived::TDerived;
};

// Two classes whose tables grow after their properties were looked up.
class TGrowing : public TComponent {
    // Never registered; the lookup test pushes entries straight into its ClassTable.
    V_CLASS(TGrowing, TComponent)
public:
    using TComponent::TComponent;
};
class TGrowingHeir : public TGrowing {
    V_CLASS(TGrowingHeir, TGrowing)
public:
    using TGrowing::TGrowing;
};

// Called again by each test that needs the registrations, so it runs more than once in a test run.
void Register()
{
    DefineEnum<TShade>("TShade", {"shLight", "shDark"});
    RegisterClasses<TDerived, TPlain>();
}

} // namespace

TEST(Published, TablesAreInheritedAndRedeclaredPropertiesKeepTheirPlace)
{
    Register();
    std::vector<std::string> names;
    for (const TPropInfo* p : GetPropList(TPlain::StaticClass()))
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Size", "Shade"}));
    // Lowercase "size" still finds the entry, which carries TDerived's default.
    EXPECT_EQ(GetPropInfo(TPlain::StaticClass(), "size")->Default, 20);
    EXPECT_EQ(GetPropInfo(TBase::StaticClass(), "Size")->Default, 10);
    EXPECT_EQ(GetPropInfo(TBase::StaticClass(), "Shade"), nullptr);
    EXPECT_EQ(GetClass("tplain"), TPlain::StaticClass());
    EXPECT_EQ(GetClass("TBase"), nullptr); // built, but not registered by name
    EXPECT_THROW(FindClass("TNothing"), EClassNotFound);
}

// A lookup by name finds what the list holds, in any case, also after an
// ancestor's table grew.
TEST(Published, LookupByNameFollowsTablesThatGrow)
{
    // The heir is searched at 99 before the ancestor's table grows, so any lookup state built then
    // must see the later entry.
    const TClass heir = TGrowingHeir::StaticClass();
    EXPECT_EQ(GetPropInfo(heir, "Late"), nullptr);
    TPropInfo late;
    late.Name = "Late";
    // Only TGrowing's table grows; the heir reaches the entry through inheritance.
    ClassTable(TGrowing::StaticClass()).Props.push_back(late);
    for (const char* name : {"Late", "LATE", "late"}) {
        const TPropInfo* p = GetPropInfo(heir, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->Name, "Late");
        EXPECT_EQ(p, GetPropList(heir).back());
    }
    // A prefix, a longer name, a name with a non-ASCII byte, and the empty name must all fail.
    for (const char* name : {"Lat", "Later", "Lat\xC9", ""})
        EXPECT_EQ(GetPropInfo(heir, name), nullptr) << name;

    // Handlers likewise; the class's own comes before its ancestor's.
    EXPECT_EQ(FindHandler(heir, "Tardy"), nullptr);
    THandlerInfo tardy;
    tardy.Name = "Tardy";
    ClassTable(TGrowing::StaticClass()).Handlers.push_back(tardy);
    // The heir has no Tardy of its own yet, so the inherited entry is found.
    const THandlerInfo* inherited = FindHandler(heir, "TARDY");
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited, &ClassTable(TGrowing::StaticClass()).Handlers.back());
    // Once the heir has its own Tardy, the heir's lookup returns it while TGrowing's lookup still
    // returns the ancestor's.
    ClassTable(heir).Handlers.push_back(tardy);
    EXPECT_EQ(FindHandler(heir, "tardy"), &ClassTable(heir).Handlers.back());
    EXPECT_EQ(FindHandler(TGrowing::StaticClass(), "Tardy"), &ClassTable(TGrowing::StaticClass()).Handlers.back());
    EXPECT_EQ(FindHandler(heir, "Tard"), nullptr);
}

TEST(Published, PropertiesByName)
{
    Register();
    TPlain p(nullptr);
    // A bool property takes the identifiers False and True as an enum.
    SetEnumProp(&p, "Second", "False");
    EXPECT_FALSE(p.flags[1]);
    SetOrdProp(&p, "First", 1);
    EXPECT_TRUE(p.flags[0]);
    SetEnumProp(&p, "Shade", "shDark");
    EXPECT_EQ(p.shade, shDark);
    EXPECT_EQ(GetEnumProp(&p, "Shade"), "shDark");
    EXPECT_THROW(SetEnumProp(&p, "Shade", "shGrey"), EPropertyError);
    EXPECT_THROW(GetStrProp(&p, "Shade"), EPropertyError);
    EXPECT_THROW(GetOrdProp(&p, "Nothing"), EPropertyError);
}

TEST(Published, HandlersBindByNameAndCompareByMethod)
{
    Register();
    TDerived a(nullptr), b(nullptr);
    const THandlerInfo* h = FindHandler(TPlain::StaticClass(), "CLICK");
    ASSERT_NE(h, nullptr);
    // Bind yields a std::any holding a TNotifyEvent bound to a.
    auto ev = std::any_cast<TNotifyEvent>(h->Bind(&a));
    ev(nullptr);
    EXPECT_EQ(a.clicks, 1);
    // Equality compares both the object and the method, so the same method on b differs, and so
    // does a plain lambda event.
    EXPECT_TRUE(ev == TNotifyEvent(&a, &TDerived::Click));
    EXPECT_FALSE(ev == TNotifyEvent(&b, &TDerived::Click));
    EXPECT_FALSE(ev == TNotifyEvent([](TObject*) {}));
    // Looking up by the event's method returns the same handler entry that produced it.
    EXPECT_EQ(FindHandler(TPlain::StaticClass(), ev.Method()), h);
    // Bound to an object of another class, nothing comes out.
    TBase other(nullptr);
    EXPECT_FALSE(h->Bind(&other).has_value());
}

TEST(Published, FieldsFollowNamesAndRefuseOtherClasses)
{
    Register();
    TDerived form(nullptr);
    // Owned by form, so giving it the field's name sets form.partner.
    auto* x = new TBase(&form);
    x->SetName("Partner");
    EXPECT_EQ(form.partner, x);
    x->SetName("Other");
    EXPECT_EQ(form.partner, nullptr);
    x->SetName("Partner");
    delete x;
    EXPECT_EQ(form.partner, nullptr);

    // A component of the wrong class cannot take the field's name.
    auto* s = new TComponent(&form);
    // A plain TComponent is not a TBase, so the rename throws and leaves both the name and the
    // field empty.
    EXPECT_THROW(s->SetName("Partner"), EInvalidCast);
    EXPECT_EQ(s->Name(), "");
    EXPECT_EQ(form.partner, nullptr);
}

#include "platform/controls/ControlProperties.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Another base first, so that the object does not start with its TObject
// part: the tables reach the control part through the right casts.
struct TSideBase {
    virtual ~TSideBase() = default;
    int side = 0;
};

class TProbeWindowed : public TSideBase, public TCustomControl {
    V_CLASS(TProbeWindowed, TCustomControl)
public:
    explicit TProbeWindowed(TComponent* owner) : TCustomControl(owner) {}
    static void DefinePublished(TPublisher<TProbeWindowed>& p)
    {
        PublishInherited(p, {"Left", "TabStop"});
        p.Stored(false); // applies to TabStop, declared last by the shared code
        PublishInherited(p, {"Caption"});
        p.NoDefault();
        p.Int("Side", &TProbeWindowed::side, [](TProbeWindowed* w, int v) { w->side = v; });
    }
};

class TProbeGraphic : public TSideBase, public TGraphicControl {
    V_CLASS(TProbeGraphic, TGraphicControl)
public:
    explicit TProbeGraphic(TComponent* owner) : TGraphicControl(owner) {}
    static void DefinePublished(TPublisher<TProbeGraphic>& p) { PublishInherited(p, {"Left", "Visible"}); }
};

// Tables the next tests add to freely.
class TScratchWindowed : public TSideBase, public TCustomControl {
    V_CLASS(TScratchWindowed, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};
class TScratchGraphic : public TSideBase, public TGraphicControl {
    V_CLASS(TScratchGraphic, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
};

} // namespace

// The shared publishing code works on a view of the class's own table: the
// properties land in the class's table, their getters and setters reach
// the right object, and Stored/NoDefault after the call still apply to the
// property it declared last.
TEST(PublishInherited, SharedCodeFillsTheClassTable)
{
    RegisterClasses<TProbeWindowed, TProbeGraphic>();
    TProbeWindowed w(nullptr);
    w.side = 4;

    SetOrdProp(&w, "Left", 17);
    EXPECT_EQ(w.Left(), 17);
    EXPECT_EQ(GetOrdProp(&w, "Left"), 17);
    SetEnumProp(&w, "TabStop", "True");
    EXPECT_TRUE(w.TabStop());
    EXPECT_EQ(GetOrdProp(&w, "Side"), 4);

    const TPropInfo* tabStop = GetPropInfo(TProbeWindowed::StaticClass(), "TabStop");
    ASSERT_NE(tabStop, nullptr);
    EXPECT_FALSE(tabStop->IsStored(&w));
    const TPropInfo* left = GetPropInfo(TProbeWindowed::StaticClass(), "Left");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->IsStored(&w));
    EXPECT_FALSE(GetPropInfo(TProbeWindowed::StaticClass(), "Caption")->HasDefault);
    // The control root's table stays as it was.
    EXPECT_EQ(GetPropInfo(TControl::StaticClass(), "Left"), nullptr);

    TProbeGraphic g(nullptr);
    SetOrdProp(&g, "Left", 9);
    EXPECT_EQ(g.Left(), 9);
    SetEnumProp(&g, "Visible", "False");
    EXPECT_FALSE(g.Visible());
}

// Windowed names are known to the windowed classes only, decided by the
// class that publishes, not by the shared code.
TEST(PublishInherited, WindowedNamesNeedAWindowedClass)
{
    DefineControlTypes();
    const char* windowed[] = {"TabStop", "TabOrder", "Ctl3D", "OnEnter", "OnKeyDown"};
    for (const char* n : windowed) {
        TPublisher<TScratchGraphic> g = Published<TScratchGraphic>();
        EXPECT_THROW(PublishInherited(g, {n}), EPropertyError) << n;
        TPublisher<TScratchWindowed> w = Published<TScratchWindowed>();
        EXPECT_NO_THROW(PublishInherited(w, {n})) << n;
        EXPECT_NE(GetPropInfo(TScratchWindowed::StaticClass(), n), nullptr) << n;
    }
    TPublisher<TScratchWindowed> w = Published<TScratchWindowed>();
    EXPECT_THROW(PublishInherited(w, {"NoSuchProperty"}), EPropertyError);
}

// Stored/NoDefault with nothing declared in this publishing session is a
// programming fault, even when the table already holds properties.
TEST(PublishInherited, ModifiersNeedAPropertyOfTheSession)
{
    TPublisher<TScratchWindowed> w = Published<TScratchWindowed>();
    PublishInherited(w, {"Left"});
    EXPECT_THROW(Published<TScratchWindowed>().Stored(true), EInvalidOperation);
    EXPECT_THROW(Published<TScratchWindowed>().Base<TControl>().NoDefault(), EInvalidOperation);
    EXPECT_NO_THROW(w.Base<TControl>().NoDefault()); // Left, through another view of the session
}

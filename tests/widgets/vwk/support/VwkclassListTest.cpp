// The list with Assign, the one-instance error, the interface lookup and the
// running-instance mark of the application object.
#include "widgets/vwk/support/VwkclassList.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/base/intfVWKFaceControllerPressable.h"
#include "widgets/vwk/base/intfVWKThemes.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

// Assign replaces the existing items with the source's items in order, null entries included, and
// takes at least the source's capacity. Given nullptr, it empties the list.
TEST(VWKList, AssignCopiesInOrder)
{
    int a = 1, b = 2, c = 3;
    TList source;
    source.SetCapacity(16);
    source.Add(&a);
    source.Add(nullptr);
    source.Add(&c);
    TVWKList list;
    list.Add(&b);
    list.Assign(&source);
    EXPECT_EQ(list.List(), source.List());
    EXPECT_GE(list.Capacity(), 16);
    list.Assign(nullptr);
    EXPECT_EQ(list.Count(), 0);
}

// Index 0 and index 1 pick the two messages, each led by the class name and a carriage return;
// index 2 gives an empty message.
TEST(VWKEOneInstError, Texts)
{
    EXPECT_EQ(VWKEOneInstError("TVWKShapeHint", 0).Message,
              "TVWKShapeHint:\rInvalid owner (<>TForm) or second instance on a form");
    EXPECT_EQ(VWKEOneInstError("TVWKShapeHint", 1).Message,
              "TVWKShapeHint:\rAlready one TVWKShapeHint control in this project!");
    EXPECT_EQ(VWKEOneInstError("TVWKShapeHint", 2).Message, "");
}

namespace {

// A component that implements IVWKThemes; xp records what SetCtlXP writes.
class TThemed : public TComponent, public IVWKThemes {
    V_CLASS(TThemed, TComponent)
public:
    using TComponent::TComponent;
    bool GetCtlXP() override { return xp; }
    void SetCtlXP(bool Value) override { xp = Value; }
    bool ControlSupportsXP() override { return true; }
    bool xp = true;
};

} // namespace

TEST(VWKSupports, FindsImplementedInterfacesOnly)
{
    TThemed themed(nullptr);
    TComponent plain(nullptr);
    IVWKThemes* themes = nullptr;
    // VWKSupports sets the out pointer to the object's interface part and returns true, and calls
    // made through that pointer reach the object.
    EXPECT_TRUE(VWKSupports(&themed, themes));
    ASSERT_EQ(themes, static_cast<IVWKThemes*>(&themed));
    themes->SetCtlXP(false);
    EXPECT_FALSE(themed.xp);
    // For an object without the interface the pointer is reset to null. A null object, or an
    // interface the class lacks, also gives false.
    EXPECT_FALSE(VWKSupports(&plain, themes));
    EXPECT_EQ(themes, nullptr);
    EXPECT_FALSE(VWKSupports(static_cast<TObject*>(nullptr), themes));
    IVWKFaceControllerPressable* pressable = nullptr;
    EXPECT_FALSE(VWKSupports(&themed, pressable));
}

TEST(VWKApplication, SecondInstanceIsSeen)
{
    // Whoever made the first mark (the process-wide object, or another
    // test process of the same program), a second one sees it.
    TVWKApplication first(nullptr);
    // Creating an application object marks a running instance, so the second object sees the first
    // one's mark.
    TVWKApplication second(nullptr);
    EXPECT_TRUE(second.Running());
}

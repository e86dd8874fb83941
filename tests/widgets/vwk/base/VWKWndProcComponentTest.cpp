// Window-procedure hooks on the owner control, and the interface routines
// that walk a container's children.
#include "widgets/vwk/base/VWKWndProcComponent.h"
#include "platform/controls/CustomControl.h"
#include "platform/win/MessageIds.h"
#include "testkit/widgets/ThemedAnswers.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/VWKXPThemeManager.h"
#include "widgets/vwk/base/intfVWKControlPosSize.h"
#include "widgets/vwk/base/intfVWKThemes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace widgets;

namespace {

constexpr UINT kVWKWndProcComponentProbe = WM_USER + 7;

// A windowed owner that records the messages it handles itself.
class TOwnerBox : public TCustomControl {
    V_CLASS(TOwnerBox, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    std::vector<UINT> seen;

protected:
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == kVWKWndProcComponentProbe)
            seen.push_back(m.Msg);
        TCustomControl::Dispatch(m);
    }
};

class THook : public TVWKWndProcComponent {
    V_CLASS(THook, TVWKWndProcComponent)
public:
    using TVWKWndProcComponent::TVWKWndProcComponent;
    std::vector<UINT> seen;
    bool swallow = false;

protected:
    void WndProc(TMessage& m) override
    {
        if (m.Msg == kVWKWndProcComponentProbe)
            seen.push_back(m.Msg);
        if (swallow && m.Msg == kVWKWndProcComponentProbe)
            return;
        TVWKWndProcComponent::WndProc(m);
    }
};

} // namespace

TEST(VWKWndProcComponent, HooksTheOwnerAfterLoading)
{
    TOwnerBox owner(nullptr);
    auto* hook = new THook(&owner);
    EXPECT_TRUE(hook->Enabled());
    EXPECT_FALSE(hook->DesignEnabled());
    EXPECT_FALSE(hook->Hooked()); // made in code: hooked on Loaded or Init
    hook->SetLoading(true);
    hook->Loaded();
    EXPECT_TRUE(hook->Hooked());
    EXPECT_TRUE(hook->ValidOwner());
    EXPECT_EQ(hook->GetOwnerHandle(), owner.WindowHandle());

    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(hook->seen.size(), 1u);
    EXPECT_EQ(owner.seen.size(), 1u); // passed on
    hook->swallow = true;
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(hook->seen.size(), 2u);
    EXPECT_EQ(owner.seen.size(), 1u);
    hook->swallow = false;

    // A new window keeps the hook.
    owner.RecreateWnd();
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(hook->seen.size(), 3u);
    EXPECT_EQ(owner.seen.size(), 2u);

    // Switched off: the owner's own procedure again.
    hook->SetEnabled(false);
    EXPECT_FALSE(hook->Hooked());
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(hook->seen.size(), 3u);
    EXPECT_EQ(owner.seen.size(), 3u);
    hook->SetEnabled(true);
    EXPECT_TRUE(hook->Hooked());

    // Freed: unhooked, and the owner goes on.
    delete hook;
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(owner.seen.size(), 4u);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(VWKWndProcComponent, SilentRemovalKeepsTheOwnerWorking)
{
    TOwnerBox owner(nullptr);
    THook hook(&owner);
    hook.Init();
    ASSERT_TRUE(hook.Hooked());
    hook.SilentRemove();
    EXPECT_FALSE(hook.Hooked());
    EXPECT_FALSE(hook.Enabled());
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_TRUE(hook.seen.empty());
    EXPECT_EQ(owner.seen.size(), 1u);
}

TEST(VWKWndProcComponent, ChainedHooksAndRunTimeSwitches)
{
    TOwnerBox owner(nullptr);
    auto* first = new THook(&owner);
    auto* second = new THook(&owner);
    first->Init();
    second->Init();
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(first->seen.size(), 1u);
    EXPECT_EQ(second->seen.size(), 1u);
    // The first one goes while the second still calls it: the message
    // reaches the owner all the same.
    second->SetHandleApp(true); // only while loading or designing
    EXPECT_FALSE(second->HandleApp());
    delete first;
    // The second hook restores what it replaced when it goes.
    delete second;
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(owner.seen.size(), 2u);

    // Without a windowed owner nothing is hooked.
    THook orphan(nullptr);
    orphan.Init();
    EXPECT_FALSE(orphan.Hooked());
    EXPECT_EQ(orphan.GetOwnerHandle(), 0u);
}

TEST(VWKXPThemeManager, PassesMessagesOn)
{
    TOwnerBox owner(nullptr);
    TVWKXPThemeManager manager(&owner);
    manager.Init();
    owner.Perform(WM_THEMECHANGED);
    owner.Perform(kVWKWndProcComponentProbe);
    EXPECT_EQ(owner.seen.size(), 1u);
}

namespace {

// A windowed child that answers the style and position interfaces.
class TThemedBox : public TCustomControl, public widgetstest::TThemedAnswers {
    V_CLASS(TThemedBox, TCustomControl)
public:
    explicit TThemedBox(TComponent* owner) : TCustomControl(owner) { supportsXP = true; }
};

} // namespace

TEST(VWKInterfaces, ContainerRoutinesReachDirectChildrenOnly)
{
    TOwnerBox form(nullptr);
    auto* child = new TThemedBox(&form);
    child->SetParent(&form);
    auto* plain = new TOwnerBox(&form);
    plain->SetParent(&form);
    auto* grandchild = new TThemedBox(&form);
    grandchild->SetParent(child);

    VWKSetCtlXP(&form, false);
    VWKSetCtlLocked(&form, true);
    EXPECT_FALSE(child->xp);
    EXPECT_TRUE(child->locked);
    EXPECT_TRUE(grandchild->xp);
    EXPECT_FALSE(grandchild->locked);
    VWKSetCtlXP(static_cast<TWinControl*>(nullptr), false);
    VWKSetCtlLocked(static_cast<TWinControl*>(nullptr), false);

    EXPECT_FALSE(grandchild->HandleAllocated());
    VWKCreateHandle(grandchild);
    EXPECT_TRUE(grandchild->HandleAllocated());
    VWKCreateHandle(nullptr);
}

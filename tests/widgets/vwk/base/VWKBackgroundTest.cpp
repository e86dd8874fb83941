// The default background answers through a form's provider or a parent,
// the form overloads of the style and lock routines, the same-class check
// and the hook modes of the window-procedure component.
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/MdiClient.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win/MessageIds.h"
#include "testkit/widgets/ThemedAnswers.h"
#include "widgets/vwk/base/VWKWndProcComponent.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/base/intfVWKControlPosSize.h"
#include "widgets/vwk/base/intfVWKThemes.h"
#include "widgets/vwk/support/VwkclassList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace widgets;

namespace {

// Log that BackUpdate appends answerer names to; it is null outside the update test, so BackUpdate
// calls made by other tests record nothing.
std::vector<std::string>* gUpdates = nullptr;

// The answers of a background implementer, fixed by the test.
struct TBackAnswers : IVWKBackground {
    // What BackBitmap answers; null means this answerer has no bitmap to share.
    TBitmap* bitmap = nullptr;
    bool check = false;
    bool transparent = false;
    TPoint offset{};
    std::vector<TControl*> children;
    std::string name;
    TBitmap* BackBitmap() override { return bitmap; }
    bool BackBitmapCheck() override { return check; }
    bool BackDrawArea(TCanvas*, const TRect&, const TPoint&, WORD) override { return false; }
    bool isTransparentSet() override { return transparent; }
    // Adds offset to the point, so with the default zero offset the point passes through unchanged
    // and any further shift a test sees comes from the routines adding control positions.
    TPoint BackMapPoint(const TPoint& P) override { return {P.X + offset.X, P.Y + offset.Y}; }
    HPALETTE BackBitmapPalette() override { return nullptr; }
    void BackUpdate() override
    {
        if (gUpdates)
            gUpdates->push_back(name);
    }
    // Index must lie in [0, BackControlCount()), which is the size of children; the vector is
    // indexed directly.
    TControl* BackControl(int Index) override { return children[static_cast<size_t>(Index)]; }
    int BackControlCount() override { return static_cast<int>(children.size()); }
};

// A windowed control that answers the background calls itself.
class TBackPanel : public TCustomControl, public TBackAnswers {
    V_CLASS(TBackPanel, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};

// A non-windowed control that answers the background calls itself.
class TBackLabel : public TGraphicControl, public TBackAnswers {
    V_CLASS(TBackLabel, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
};

// A form-background component: no control.
class TBackProvider : public TComponent, public TBackAnswers {
    V_CLASS(TBackProvider, TComponent)
public:
    using TComponent::TComponent;
};

} // namespace

// The panel is owned by the form first and answers, but it is a control, so only the later
// TBackProvider serves as the form's background.
TEST(VWKBackground, FormProviderIsTheFirstNonControl)
{
    TForm form(nullptr);
    TBitmap formBitmap;
    // A control that answers comes first in ownership order: not a provider.
    auto* panel = new TBackPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 20, 100, 50);
    auto* label = new TBackLabel(&form);
    label->SetParent(&form);
    label->SetBounds(5, 6, 40, 10);
    // Only a transparent control gets a background; the parent-chain test shows the check failing
    // without this flag.
    label->transparent = true;

    // Without a provider the form has no background: the label paints
    // opaquely.
    EXPECT_EQ(VWKBackBitmap(label), nullptr);
    EXPECT_FALSE(VWKBackBitmapCheck(label));
    // With no source, the label's position (5,6) is not added either: the point comes back as
    // given.
    EXPECT_EQ(VWKBackMapPoint(label, Point(1, 1)), Point(1, 1));

    // Created after the panel and label, yet it is still found, because the routines look it up at
    // call time.
    auto* provider = new TBackProvider(&form);
    provider->bitmap = &formBitmap;
    provider->check = true;
    EXPECT_EQ(VWKBackBitmap(label), &formBitmap);
    EXPECT_TRUE(VWKBackBitmapCheck(label));
    // (1,1) plus the label's Left/Top (5,6) gives (6,7); the provider's zero offset adds nothing.
    EXPECT_EQ(VWKBackMapPoint(label, Point(1, 1)), Point(6, 7));
    EXPECT_EQ(VWKBackBitmapPalette(label), nullptr);
    EXPECT_FALSE(VWKBackDrawArea(label, nullptr, Rect(0, 0, 1, 1), Point(0, 0), 0));
    // A control that does not answer itself gets nothing checked.
    auto* plain = new TCustomControl(&form);
    plain->SetParent(&form);
    // The form's provider answers check true, but a control that does not itself answer is never
    // granted a background.
    EXPECT_FALSE(VWKBackBitmapCheck(plain));
}

// A parent that answers takes precedence over the form: the label reads its panel's bitmap and
// position.
TEST(VWKBackground, ParentChainAccumulatesPositions)
{
    TForm form(nullptr);
    TBitmap panelBitmap;
    auto* panel = new TBackPanel(&form);
    panel->SetParent(&form);
    panel->bitmap = &panelBitmap;
    panel->check = true;
    panel->offset = Point(100, 200); // where the panel lies in its bitmap's owner
    auto* label = new TBackLabel(&form);
    label->SetParent(panel);
    label->SetBounds(3, 4, 10, 10);

    EXPECT_EQ(VWKBackBitmap(label), &panelBitmap);
    // Not transparent: no background for it.
    EXPECT_FALSE(VWKBackBitmapCheck(label));
    label->transparent = true;
    // True only when the label is transparent and the parent's own check is true; clearing either
    // one gives false.
    EXPECT_TRUE(VWKBackBitmapCheck(label));
    panel->check = false;
    EXPECT_FALSE(VWKBackBitmapCheck(label));
    // (1,2) plus the label's position (3,4) is (4,6), then the panel's offset (100,200) gives
    // (104,206).
    EXPECT_EQ(VWKBackMapPoint(label, Point(1, 2)), Point(104, 206));
}

TEST(VWKBackground, UpdateReachesSharingChildrenButTheCaller)
{
    std::vector<std::string> updates;
    // Turns logging on for this test; it is reset to null at the end so later tests record
    // nothing.
    gUpdates = &updates;
    TForm form(nullptr);
    auto* panel = new TBackPanel(&form);
    panel->SetParent(&form);
    auto* a = new TBackLabel(&form);
    a->name = "a";
    auto* b = new TBackLabel(&form);
    b->name = "b";
    auto* plain = new TGraphicControl(&form);
    // The children are set on the answer list directly rather than through SetParent: the update
    // walks BackControl, not the control's real children.
    panel->children = {a, plain, b};
    VWKBackUpdate(panel);
    // Each listed child that answers is told in list order; the plain control has no BackUpdate
    // and is passed over.
    EXPECT_EQ(updates, (std::vector<std::string>{"a", "b"}));
    updates.clear();
    VWKBackUpdate(a, panel); // a asked: the others are told
    EXPECT_EQ(updates, (std::vector<std::string>{"b"}));
    updates.clear();
    VWKBackUpdate(plain, plain); // nothing answers
    EXPECT_TRUE(updates.empty());
    gUpdates = nullptr;
}

namespace {

// A component with the testkit's themed answers, whose xp and locked fields show what the form
// routines set.
class TStyled : public TComponent, public widgetstest::TThemedAnswers {
    V_CLASS(TStyled, TComponent)
public:
    using TComponent::TComponent;
};

// TUnique and its descendant TUniqueChild let the same-class check count instances across a class
// and its subclasses.
class TUnique : public TComponent {
    V_CLASS(TUnique, TComponent)
public:
    using TComponent::TComponent;
};
class TUniqueChild : public TUnique {
    V_CLASS(TUniqueChild, TUnique)
public:
    using TUnique::TUnique;
};

} // namespace

TEST(VWKInterfaces, FormRoutinesReachEveryOwnedComponent)
{
    TForm form(nullptr);
    auto* a = new TStyled(&form);
    auto* b = new TStyled(&form); // owned, not a child control
    new TComponent(&form);
    // The form overloads walk the form's owned components, not its child controls, so b is reached
    // without a parent; the plain component, which answers nothing, is skipped.
    VWKSetCtlXP(&form, false);
    VWKSetCtlLocked(&form, true);
    EXPECT_FALSE(a->xp);
    EXPECT_FALSE(b->xp);
    EXPECT_TRUE(a->locked);
    EXPECT_TRUE(b->locked);
    // With a null form the call is expected to return without raising.
    VWKSetCtlXP(static_cast<TForm*>(nullptr), true);
}

TEST(VwkclassList, OneInstancePerForm)
{
    // With no form, or an owner that is not a form, the check answers true.
    EXPECT_TRUE(VWKCheckForSameClass(nullptr, TUnique::StaticClass(), true));
    TComponent notAForm(nullptr);
    EXPECT_TRUE(VWKCheckForSameClass(&notAForm, TUnique::StaticClass(), true));
    TForm form(nullptr);
    // A null class answers false, even on a real form.
    EXPECT_FALSE(VWKCheckForSameClass(&form, nullptr, false));
    new TUnique(&form);
    EXPECT_FALSE(VWKCheckForSameClass(&form, TUnique::StaticClass(), false));
    new TUniqueChild(&form); // descendants count
    // A second instance, as a descendant, counts toward TUnique, so the check turns true; checked
    // as TUniqueChild there is still only one, hence false.
    EXPECT_TRUE(VWKCheckForSameClass(&form, TUnique::StaticClass(), false));
    EXPECT_FALSE(VWKCheckForSameClass(&form, TUniqueChild::StaticClass(), false));
}

namespace {

// Private message id that TProbeHook counts, to show which window's messages the hook receives.
constexpr UINT kProbe = WM_USER + 9;

class TProbeHook : public TVWKWndProcComponent {
    V_CLASS(TProbeHook, TVWKWndProcComponent)
public:
    using TVWKWndProcComponent::TVWKWndProcComponent;
    int probes = 0;

protected:
    // Counts the probe, then passes every message to the base procedure so the hooked window still
    // handles it.
    void WndProc(TMessage& m) override
    {
        if (m.Msg == kProbe)
            ++probes;
        TVWKWndProcComponent::WndProc(m);
    }
};

} // namespace

TEST(VWKWndProcComponent, MdiFrameHooksItsClientAndChildrenLetGoWithTheirWindow)
{
    // Held by unique_ptr; the child form and hooks it owns are freed with it.
    auto frame = std::make_unique<TForm>(nullptr);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 400, 300);
    auto* frameHook = new TProbeHook(frame.get());
    // Mode 2 for an MDI frame; Init must run before Hooked() can be true.
    EXPECT_EQ(frameHook->HookMode(), 2);
    frameHook->Init();
    ASSERT_TRUE(frameHook->Hooked());
    // For a frame the hook attaches to the MDI client window, not to the frame's own window.
    EXPECT_EQ(frameHook->GetOwnerHandle(), frame->MDIClient()->WindowHandle());
    frame->Perform(kProbe);
    EXPECT_EQ(frameHook->probes, 0); // the frame itself is not hooked
    frame->MDIClient()->Perform(kProbe);
    EXPECT_EQ(frameHook->probes, 1);

    auto* child = new TForm(frame.get());
    child->SetFormStyle(fsMDIChild);
    auto* childHook = new TProbeHook(child);
    // An MDI child gets mode 1 and hooks its own window.
    EXPECT_EQ(childHook->HookMode(), 1);
    childHook->Init();
    ASSERT_TRUE(childHook->Hooked());
    child->Perform(kProbe);
    EXPECT_EQ(childHook->probes, 1);
    // The child's window goes: so does the hook; messages still reach the form.
    child->DestroyHandle();
    // Destroying the window releases the hook, so later probes reach the form but are no longer
    // counted.
    EXPECT_FALSE(childHook->Hooked());
    child->Perform(kProbe);
    EXPECT_EQ(childHook->probes, 1);

    TForm plain(nullptr);
    TProbeHook plainHook(&plain);
    // A form that is neither MDI frame nor child gets mode 0.
    EXPECT_EQ(plainHook.HookMode(), 0);
}

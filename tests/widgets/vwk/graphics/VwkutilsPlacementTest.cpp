// Showing a form class modally, centring and placing forms and windows on
// the screen or in a target rectangle, and the form effects.
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsWindows.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Timer.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace widgets;
using namespace platform;

namespace {

// Both read the screen at each call, so the cases follow the size of the screen the test runs on.
int sw()
{
    return Screen->Width();
}
int sh()
{
    return Screen->Height();
}

// A form that ends its own modal loop after 200 ms with mrYes, and counts
// the copies of it that exist.
class TForm_Ask : public TForm {
    V_CLASS(TForm_Ask, TForm)
public:
    // Raised in the constructor and lowered in the destructor, so a test can check that every
    // instance was freed.
    static inline int alive = 0;
    // When set, ShowModal throws before entering TForm::ShowModal.
    static inline bool failShow = false;
    explicit TForm_Ask(TComponent* owner) : TForm(owner)
    {
        ++alive;
        auto* timer = new TTimer(this);
        timer->SetInterval(200);
        // Setting the modal result from the timer is what makes TForm::ShowModal return mrYes.
        timer->SetOnTimer([this](TObject*) { SetModalResult(mrYes); });
    }
    ~TForm_Ask() override { --alive; }
    int ShowModal() override
    {
        if (failShow)
            throw std::runtime_error("refused");
        return TForm::ShowModal();
    }
};

// Makes an unowned form at the given left, top, width and height; the returned unique_ptr is its
// only owner.
std::unique_ptr<TForm> makeForm(int l, int t, int w, int h)
{
    auto f = std::make_unique<TForm>(nullptr);
    f->SetBounds(l, t, w, h);
    return f;
}

} // namespace

TEST(VwkutilsPlacement, ShowModalMakesShowsAndFreesTheForm)
{
    // The virtual clock lets the 200 ms timer fire and measures that the loop lasted at least that
    // long.
    testkit::VirtualClock clock;
    TComponent owner(nullptr);
    const Millis start = clock.Now();
    EXPECT_EQ(VWKShowModal(TForm_Ask::StaticClass(), &owner), mrYes);
    EXPECT_GE(clock.Now() - start, 200);
    EXPECT_EQ(TForm_Ask::alive, 0);
    // The form was made with this owner, yet no component of the owner remains afterwards.
    EXPECT_EQ(owner.ComponentCount(), 0);

    // An exception out of the modal loop still frees the form.
    TForm_Ask::failShow = true;
    EXPECT_THROW(VWKShowModal(TForm_Ask::StaticClass(), &owner), std::runtime_error);
    TForm_Ask::failShow = false;
    EXPECT_EQ(TForm_Ask::alive, 0);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(VwkutilsPlacement, CenterChildKeepsTheChildOnTheScreen)
{
    struct Case {
        TRect parent; // left, top, width, height
        int w, h;
        int x, y;
    };
    // A 200 by 100 child over the 400 by 300 parent at 100,100 goes to 100 + (400 − 200)/2 = 200
    // and 100 + (300 − 100)/2 = 200.
    const std::vector<Case> cases{
        {{100, 100, 400, 300}, 200, 100, 200, 200},
        // Ending beyond the right and bottom edges: moved back.
        {{sw() - 100, sh() - 50, 200, 100}, 300, 150, sw() - 300, sh() - 150},
        // Wider and taller than the screen: at the origin.
        {{0, 0, 100, 100}, sw() + 10, sh() + 10, 0, 0},
        // Over a parent partly above and left of the screen.
        {{-200, -150, 100, 100}, 50, 50, 0, 0},
    };
    for (const Case& c : cases) {
        // The parent's Right and Bottom hold width and height here, which go straight to
        // SetBounds.
        auto parent = makeForm(c.parent.Left, c.parent.Top, c.parent.Right, c.parent.Bottom);
        auto child = makeForm(7, 9, c.w, c.h);
        EXPECT_EQ(VWKCenterChild(parent.get(), child.get(), false), 0);
        EXPECT_EQ(child->BoundsRect(), Bounds(c.x, c.y, c.w, c.h)) << c.parent.Left << "," << c.parent.Top;
        // Centring also sets the form's position to poDefault.
        EXPECT_EQ(child->Position(), poDefault);
    }
    auto form = makeForm(1, 2, 30, 40);
    // A null parent or a null child returns 0 and leaves the form where it was.
    EXPECT_EQ(VWKCenterChild(nullptr, form.get(), true), 0);
    EXPECT_EQ(VWKCenterChild(form.get(), nullptr, true), 0);
    EXPECT_EQ(form->BoundsRect(), Bounds(1, 2, 30, 40));
}

TEST(VwkutilsPlacement, CenterChildShowsModally)
{
    testkit::VirtualClock clock;
    auto parent = makeForm(100, 100, 400, 300);
    std::unique_ptr<TForm_Ask> child(new TForm_Ask(nullptr));
    child->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(VWKCenterChild(parent.get(), child.get(), true), mrYes);
    // The result is the same 200,200 as the first non-modal case, and the call returns the modal
    // result.
    EXPECT_EQ(child->BoundsRect(), Bounds(200, 200, 200, 100));
}

TEST(VwkutilsPlacement, CenterFormHasNoLimits)
{
    auto form = makeForm(5, 5, 201, 101);
    VWKCenterForm(form.get());
    EXPECT_EQ(form->BoundsRect(), Bounds((sw() - 201) / 2, (sh() - 101) / 2, 201, 101));
    auto wide = makeForm(5, 5, sw() + 41, 10);
    VWKCenterForm(wide.get());
    // (sw − (sw + 41))/2 = −41/2, which is −20 in integer division.
    EXPECT_EQ(wide->Left(), -20); // halving truncates toward zero
    VWKCenterForm(nullptr);
}

TEST(VwkutilsPlacement, CenterChildWindowMayStartLeftOfTheScreen)
{
    struct Case {
        TRect parent; // left, top, width, height
        int w, h;
        int x, y;
    };
    const std::vector<Case> cases{
        {{100, 100, 400, 300}, 200, 100, 200, 200},
        // Wider than its parent at the left edge: x stays negative,
        // truncated toward zero; y never above the screen.
        {{0, 0, 101, 21}, 200, 40, -49, 0},
        {{sw() - 50, sh() - 20, 100, 40}, 100, 40, sw() - 100, sh() - 40},
    };
    for (const Case& c : cases) {
        auto parent = makeForm(c.parent.Left, c.parent.Top, c.parent.Right, c.parent.Bottom);
        auto child = makeForm(3, 3, c.w, c.h);
        VWKCenterChildWindow(parent->Handle(), child->Handle(), true);
        EXPECT_EQ(child->BoundsRect(), Bounds(c.x, c.y, c.w, c.h)) << c.parent.Left << "," << c.parent.Top;
    }
    // Zero handles must be tolerated.
    VWKCenterChildWindow(0, 0, false);
}

TEST(VwkutilsPlacement, CenterWindowDividesTheFreeHeight)
{
    struct Case {
        int w, h, divisor;
        int x, y;
    };
    // The cases show the free height divided by divisor + 2: 0 halves it and 1 takes a third. −2
    // would make the divisor zero, so it falls back to halving.
    const std::vector<Case> cases{
        {200, 100, 0, (sw() - 200) / 2, (sh() - 100) / 2},
        {200, 100, 1, (sw() - 200) / 2, (sh() - 100) / 3},
        {200, 100, -2, (sw() - 200) / 2, (sh() - 100) / 2}, // no division by zero
        {sw() + 10, sh() + 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto form = makeForm(1, 1, c.w, c.h);
        VWKCenterWindow(form->Handle(), c.divisor);
        EXPECT_EQ(form->BoundsRect(), Bounds(c.x, c.y, c.w, c.h)) << c.divisor;
    }
}

TEST(VwkutilsPlacement, PositionWindowInTheTargetThenOnTheDesktop)
{
    const TRect t{100, 50, 501, 351}; // 401 x 301
    const int w = 100, h = 60;
    struct Case {
        TVWKDlgPosition pos;
        int x, y;
    };
    // With the 401 by 301 target at 100,50 and a 100 by 60 window, the centre lies at 100 + (401 −
    // 100)/2 = 250 and 50 + (301 − 60)/2 = 170. The far edge is at 501 − 100 = 401 and 351 − 60 =
    // 291. bpCustom lands at the top left.
    const std::vector<Case> cases{
        {bpCustom, 100, 50},        {bpTopLeft, 100, 50},      {bpTopCenter, 250, 50},    {bpTopRight, 401, 50},
        {bpCenterLeft, 100, 170},   {bpCenter, 250, 170},      {bpCenterRight, 401, 170}, {bpBottomLeft, 100, 291},
        {bpBottomCenter, 250, 291}, {bpBottomRight, 401, 291},
    };
    auto form = makeForm(0, 0, w, h);
    for (const Case& c : cases) {
        VWKPositionWindow(form->Handle(), t, c.pos, false);
        EXPECT_EQ(form->BoundsRect(), Bounds(c.x, c.y, w, h)) << int(c.pos);
    }
    // A target larger than the desktop: the window ends at its edges.
    const TRect big{-100, -100, sw() + 300, sh() + 200};
    VWKPositionWindow(form->Handle(), big, bpBottomRight, false);
    EXPECT_EQ(form->BoundsRect(), Bounds(sw() - w, sh() - h, w, h));
    VWKPositionWindow(form->Handle(), big, bpTopLeft, false);
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 0, w, h));
    // A window larger than the desktop starts at its origin.
    auto huge = makeForm(0, 0, sw() + 10, sh() + 10);
    VWKPositionWindow(huge->Handle(), t, bpCenter, false);
    EXPECT_EQ(huge->BoundsRect(), Bounds(0, 0, sw() + 10, sh() + 10));
}

TEST(VwkutilsPlacement, DialogTargetRectangles)
{
    const TRect screen{0, 0, sw(), sh()};
    // The work area is a QRect of x, y, width and height, converted to left, top, right and bottom
    // for the comparison.
    const QRect a = Screen->WorkAreaRect();
    EXPECT_EQ(VWKDlgGetTargetRect(brScreen), screen);
    EXPECT_EQ(VWKDlgGetTargetRect(brScreenWorkArea), (TRect{a.x(), a.y(), a.x() + a.width(), a.y() + a.height()}));

    // With no main form, the brMainForm target falls back to the whole screen.
    ASSERT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(VWKDlgGetTargetRect(brMainForm), screen);
    auto main = makeForm(10, 20, 300, 200);
    Application->SetMainForm(main.get());
    EXPECT_EQ(VWKDlgGetTargetRect(brMainForm), Bounds(10, 20, 300, 200));
    // Reset so that later tests see no main form.
    Application->SetMainForm(nullptr);

    // Checked only when no form is active, in which case brActiveWindow also falls back to the
    // screen.
    if (!Screen->ActiveForm()) {
        EXPECT_EQ(VWKDlgGetTargetRect(brActiveWindow), screen);
    }
}

TEST(VwkutilsPlacement, ExplodeLeavesTheFormAsItWas)
{
    auto form = makeForm(10, 10, 100, 80);
    VWKExplodeForm(form.get());
    VWKExplodeForm2(form.get());
    // A null form must be tolerated.
    VWKExplodeFormExt(nullptr, -1, 0, 2, 0);
    // The effects leave the form hidden at its original bounds.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->BoundsRect(), Bounds(10, 10, 100, 80));
    EXPECT_FALSE(VWKActivatePrevInstance());
}

TEST(VwkutilsFrames, ControlBorderWidth)
{
    // bsSingle counts 2 pixels, or 1 when the last flag is set, and 1 when the first flag is
    // false. Each other style listed gives 0 even with the first flag true.
    EXPECT_EQ(VWKGetCtrlBorderWidth(true, bsSingle, false), 2);
    EXPECT_EQ(VWKGetCtrlBorderWidth(true, bsSingle, true), 1);
    EXPECT_EQ(VWKGetCtrlBorderWidth(false, bsSingle, false), 1);
    for (TFormBorderStyle s : {bsNone, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin})
        EXPECT_EQ(VWKGetCtrlBorderWidth(true, s, false), 0);
}

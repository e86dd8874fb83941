// The application's hint window: shown after HintPause over a control that
// shows hints, hidden after HintHidePause, quicker from one hinted control
// to the next, gone on a press or a key.
#include "FormTestKit.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/forms/Application.h"
#include "platform/forms/HintWindow.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// Sets a 1000 ms show pause and a 20000 ms hide pause, then builds and shows a form with three
// hinted buttons. The destructor cancels any hint and sets the pauses to 500 and 2500 before the
// next test.
struct HintFixture {
    // The tests move time only through clock.Advance, which lets the delays be checked to the
    // millisecond.
    testkit::VirtualClock clock;
    std::unique_ptr<TForm> form;
    TTestButton* open = nullptr;
    TTestButton* save = nullptr;
    TTestButton* plain = nullptr;

    HintFixture()
    {
        Application->SetHintPause(1000);
        Application->SetHintHidePause(20000);
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 200);
        form->SetShowHint(true);
        // The text after '|' is not part of the caption shown; the test expects only the part
        // before it.
        open = button("Ouvrir", 10, "Ouverture d'un fichier de param\xE8trage (*.zrk)|long");
        save = button("Sauver", 100, "Sauvegarde de la configuration actuelle");
        // An empty hint, so hovering over this button shows no window.
        plain = button("Rien", 190, "");
        form->AfterConstruction();
        form->Show();
    }
    ~HintFixture()
    {
        Application->CancelHint();
        Application->SetHintPause(500);
        Application->SetHintHidePause(2500);
    }
    TTestButton* button(const char* name, int left, const char* hint)
    {
        auto* b = new TTestButton(form.get());
        b->SetName(name);
        b->SetBounds(left, 10, 80, 25);
        b->SetHint(hint);
        b->SetParent(form.get());
        return b;
    }
    // Moves the mouse to point 5,5 of the control. The screen point is turned into form
    // coordinates by subtracting the form's Left and Top.
    void Over(TControl* c)
    {
        const TPoint s = c->ClientToScreen({5, 5});
        MouseMoveTo(form.get(), {s.X - form->Left(), s.Y - form->Top()}, {});
    }
    // False when no hint window exists at all, for example while hints are switched off.
    bool Shown() const { return Application->HintWindow() && Application->HintWindow()->Showing(); }
};

} // namespace

TEST(Hint, ShowsAfterTheDelayAndHidesAfterTheDuration)
{
    HintFixture f;
    f.Over(f.open);
    // 999 ms is one short of HintPause; the extra 1 ms below reaches 1000 and shows the hint.
    f.clock.Advance(999);
    EXPECT_FALSE(f.Shown());
    f.clock.Advance(1);
    ASSERT_TRUE(f.Shown());
    THintWindow* w = Application->HintWindow();
    EXPECT_EQ(w->Caption(), "Ouverture d'un fichier de param\xE8trage (*.zrk)") << "the part before |";
    const TPoint mouse = f.open->ClientToScreen({5, 5});
    // The window's left edge is at the mouse's x, and its top lies below the mouse.
    EXPECT_EQ(w->Left(), mouse.X);
    EXPECT_GT(w->Top(), mouse.Y);
    EXPECT_GT(w->Width(), 100);
    // It is drawn in the info colours.
    QImage img = w->Host()->Render();
    // The top-right and bottom-left inner pixels match, so the face is filled with one colour
    // inside the frame.
    EXPECT_EQ(testkit::PixelRgb(img, w->Width() - 3, 2), testkit::PixelRgb(img, 3, w->Height() - 3));
    EXPECT_EQ(testkit::PixelRgb(img, 0, 0), 0x000000u) << "a black frame";
    testkit::SavePng(img, "hint-window.png");

    // The hide pause is counted from the showing: 19999 ms keeps the hint, and 20000 ms hides it.
    f.clock.Advance(19999);
    EXPECT_TRUE(f.Shown());
    f.clock.Advance(1);
    EXPECT_FALSE(f.Shown());
}

TEST(Hint, NextControlQuickerPressOrKeyCancelsNoHintNoWindow)
{
    HintFixture f;
    f.Over(f.open);
    f.clock.Advance(1000);
    ASSERT_TRUE(f.Shown());
    f.Over(f.save);
    // Moving to another control hides the shown hint at once; the next one then needs only
    // HintShortPause.
    EXPECT_FALSE(f.Shown());
    f.clock.Advance(Application->HintShortPause());
    ASSERT_TRUE(f.Shown());
    EXPECT_EQ(Application->HintWindow()->Caption(), "Sauvegarde de la configuration actuelle");
    // A control without a hint text shows nothing.
    f.Over(f.plain);
    f.clock.Advance(5000);
    EXPECT_FALSE(f.Shown());
    // A press cancels the pending hint.
    f.Over(f.open);
    MouseButtonDown(f.form.get(), {15, 15}, mbLeft, {});
    MouseButtonUp(f.form.get(), {15, 15}, mbLeft, {});
    f.clock.Advance(5000);
    EXPECT_FALSE(f.Shown());
    // A key closes the hint shown and cancels a pending one.
    f.Over(f.save);
    f.clock.Advance(1000);
    ASSERT_TRUE(f.Shown());
    KeyPressed(f.form.get(), VK_SHIFT, {ssShift}, "");
    KeyReleased(f.form.get(), VK_SHIFT, {});
    EXPECT_FALSE(f.Shown());
    f.Over(f.open);
    KeyPressed(f.form.get(), 'A', {}, "a");
    KeyReleased(f.form.get(), 'A', {});
    f.clock.Advance(5000);
    EXPECT_FALSE(f.Shown());
    // Hints switched off.
    Application->SetShowHint(false);
    f.Over(f.save);
    f.clock.Advance(5000);
    EXPECT_FALSE(f.Shown());
    Application->SetShowHint(true);
}

namespace {

// A hint window of its own class: round, through its window mask.
class TRoundHint : public THintWindow {
    V_CLASS(TRoundHint, THintWindow)
public:
    explicit TRoundHint(TComponent* owner) : THintWindow(owner) {}
    using THintWindow::ActivateHint;
    void ActivateHint(TRect Rect, const AnsiString& Text) override
    {
        THintWindow::ActivateHint(Rect, Text);
        // The shape is set after the base call, so the ellipse uses the size the base call gave
        // the window.
        SetShape(TRegion(QRegion(0, 0, Width(), Height(), QRegion::Ellipse)));
    }
};

} // namespace

TEST(Hint, WindowClassInstalledAndShapedByItsMask)
{
    HintFixture f;
    Application->SetHintWindowClass(TRoundHint::StaticClass());
    // Setting the class leaves any existing window as it was; a new class serves only from the
    // next window made.
    EXPECT_EQ(Application->HintWindow() ? Application->HintWindow()->ClassType() : nullptr,
              Application->HintWindow() ? THintWindow::StaticClass() : nullptr)
        << "a new class serves from the next window made";
    // Switching hints off frees the window; switching them back on makes a new one of the
    // installed class.
    Application->SetShowHint(false);
    EXPECT_EQ(Application->HintWindow(), nullptr);
    Application->SetShowHint(true);
    ASSERT_NE(Application->HintWindow(), nullptr);
    EXPECT_EQ(Application->HintWindow()->ClassType(), TRoundHint::StaticClass());
    f.Over(f.open);
    f.clock.Advance(1000);
    ASSERT_TRUE(f.Shown());
    THintWindow* w = Application->HintWindow();
    EXPECT_EQ(w->Host()->mask(), QRegion(0, 0, w->Width(), w->Height(), QRegion::Ellipse));
    // The hint window takes no focus and is shown without activating.
    EXPECT_TRUE(w->Host()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(w->Host()->testAttribute(Qt::WA_ShowWithoutActivating));
    // Back to the platform's class.
    Application->CancelHint();
    // Passing nullptr goes back to THintWindow. The off/on toggle that follows rebuilds the window
    // with that class.
    Application->SetHintWindowClass(nullptr);
    Application->SetShowHint(false);
    Application->SetShowHint(true);
    EXPECT_EQ(Application->HintWindow()->ClassType(), THintWindow::StaticClass());
}

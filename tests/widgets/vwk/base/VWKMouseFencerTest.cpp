// The mouse fencer: the cursor kept inside the target that Style names (or
// a given rectangle) and freed again; and a window-procedure component that
// also hooks the application window.
#include "widgets/vwk/base/VWKMouseFencer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/MouseInput.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StdControls.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/stream/FormResources.h"
#include "platform/win/CursorPosition.h"
#include "platform/win/MessageIds.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;
using namespace widgets;

namespace {

// Resets the shared cursor state on both construction and destruction, so each test starts with a
// free cursor and leaves one behind even when an expectation fails.
struct CursorReset {
    CursorReset() { ResetCursorState(); }
    ~CursorReset() { ResetCursorState(); }
};

// Reads the current cursor position through the out-parameter call and returns it by value.
TPoint Cursor()
{
    TPoint p;
    GetCursorPos(p);
    return p;
}

// Returns the current clip rectangle; once the cursor is freed this is the whole screen, as the
// free-cursor check in the confinement test shows.
TRect Clip()
{
    TRect r;
    GetClipCursor(r);
    return r;
}

// A form at (100, 100) whose client area starts there too, with a push
// button at (20, 150) and a panel at (200, 10).
struct FencedForm {
    // Declared first, so it is constructed before the form and destroyed after it, when the form
    // and everything it owns are already gone.
    CursorReset reset;
    // The button, panel and fencer below are all created with the form as owner; the raw pointers
    // are freed by the form.
    TForm form{nullptr};
    TButton* button;
    TPanel* panel;
    TVWKMouseFencer* fencer;

    FencedForm()
    {
        // The client area starts at (100, 100), so control positions become screen positions by
        // adding 100 to each coordinate.
        form.SetBounds(100, 100, 300, 200);
        button = new TButton(&form);
        // Screen rectangle: (100+20, 100+150) to (120+75, 250+25), that is (120, 250, 195, 275).
        button->SetBounds(20, 150, 75, 25);
        button->SetParent(&form);
        panel = new TPanel(&form);
        // Screen rectangle: (300, 110) to (350, 150), the expected target for the mpControl row.
        panel->SetBounds(200, 10, 50, 40);
        panel->SetParent(&form);
        fencer = new TVWKMouseFencer(&form);
        // Init is what hooks the form for a fencer made in code; the activation and cancel-mode
        // checks depend on it.
        fencer->Init();
    }
};

} // namespace

TEST(VWKMouseFencer, TargetOfEachStyle)
{
    FencedForm f;
    const TRect buttonRect = Rect(120, 250, 195, 275);
    struct Row {
        const char* name;
        TVWKMousePosStyle style;
        bool defaultButton;
        TControl* control;
        std::optional<TRect> target;
    };
    // An empty target means GetTargetRect reports false and Execute fences nothing.
    const Row rows[] = {
        {"no default button: nothing", mpDefaultButton, false, nullptr, std::nullopt},
        {"the default button", mpDefaultButton, true, nullptr, buttonRect},
        {"no control: nothing", mpControl, false, nullptr, std::nullopt},
        {"a control", mpControl, false, f.panel, Rect(300, 110, 350, 150)},
        {"the owner's client area", mpClientArea, false, nullptr, Rect(100, 100, 400, 300)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row sets all three inputs, so nothing from the previous row leaks into it.
        f.button->SetDefault(r.defaultButton);
        f.fencer->SetControl(r.control);
        f.fencer->SetPosStyle(r.style);
        TRect got;
        const bool found = f.fencer->GetTargetRect(got);
        EXPECT_EQ(found, r.target.has_value());
        if (found && r.target) {
            EXPECT_EQ(got, *r.target);
        }
        // (5, 5) lies outside every target, so a successful Execute must move the cursor.
        SetCursorPos(5, 5);
        EXPECT_EQ(f.fencer->Execute(), r.target.has_value());
        EXPECT_EQ(CursorClipped(), r.target.has_value()) << "no target, no fence";
        if (r.target) {
            EXPECT_EQ(Cursor(), r.target->TopLeft()) << "a cursor outside goes to the fence's top-left";
        }
        // Frees the cursor so the next row's clip check sees only its own fence.
        f.fencer->Stop();
    }
    // The control goes: the fencer forgets it.
    f.fencer->SetControl(f.panel);
    // The form owns the panel, and deleting it must clear the fencer's reference.
    delete f.panel;
    EXPECT_EQ(f.fencer->Control(), nullptr);
}

TEST(VWKMouseFencer, ConfinesTheCursorUntilStoppedOrCancelled)
{
    FencedForm f;
    const TRect fence = Rect(10, 20, 60, 50);
    SetCursorPos(30, 30);
    ASSERT_TRUE(f.fencer->ExecuteEnh(fence));
    EXPECT_EQ(Cursor(), (TPoint{30, 30})) << "a cursor inside stays where it is";
    EXPECT_EQ(Clip(), fence);
    SetCursorPos(500, 5);
    // (500, 5) is clamped to x = 60-1 = 59 and y = 20, the top edge.
    EXPECT_EQ(Cursor(), (TPoint{59, 20})) << "kept inside, right and bottom edges excluded";
    // Mouse input beyond the fence arrives at its edge.
    MouseMoveTo(&f.form, {300, 5}, {});
    // Form point (300, 5) is screen (400, 105); clamping gives x = 59 and y = 50-1 = 49.
    EXPECT_EQ(Cursor(), (TPoint{59, 49}));
    // x = 0 is left of 10, so it becomes 10; y = 49 is already inside.
    EXPECT_EQ(CursorMovedTo({0, 49}), (TPoint{10, 49}));

    f.fencer->Stop();
    EXPECT_FALSE(CursorClipped());
    EXPECT_EQ(Clip(), Rect(0, 0, 1024, 768)) << "free: the whole screen";
    SetCursorPos(500, 5);
    EXPECT_EQ(Cursor(), (TPoint{500, 5}));

    // The system cancelling modes takes the fence down, through the hook.
    ASSERT_TRUE(f.fencer->Hooked());
    // Re-fences first, so the following cancel-mode message has something to take down.
    f.fencer->ExecuteEnh(fence);
    f.form.Perform(WM_CANCELMODE);
    EXPECT_FALSE(CursorClipped());

    // An empty rectangle or Left = -1 means the target of Style.
    f.button->SetDefault(true);
    // Style was never set here, yet the clip becomes the default button's rectangle, so the
    // fencer's default style targets the default button.
    ASSERT_TRUE(f.fencer->ExecuteEnh(Rect(-1, 0, 10, 10)));
    EXPECT_EQ(Clip(), Rect(120, 250, 195, 275));
    // The fencer's end frees the cursor.
    delete f.fencer;
    EXPECT_FALSE(CursorClipped());
}

TEST(VWKMouseFencer, AutoActiveFencesOnTheFirstActivationOnly)
{
    FencedForm f;
    f.button->SetDefault(true);
    // This activation happens while AutoActive is off, and it does not use up the first
    // activation.
    f.form.Perform(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_FALSE(CursorClipped()) << "AutoActive is off";
    f.fencer->AutoActive = true;
    f.form.Perform(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_TRUE(CursorClipped());
    EXPECT_EQ(Clip(), Rect(120, 250, 195, 275));
    f.fencer->Stop();
    // A new activation after Stop leaves the cursor free.
    f.form.Perform(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_FALSE(CursorClipped()) << "later activations leave the cursor free";
}

namespace {

constexpr UINT kAppProbe = WM_USER + 11;

// Counts the probe messages that reach the application window. Returning take as true marks a
// message handled, which keeps it from the hooks that follow.
class TAppWatcher : public TVWKWndProcComponent {
    V_CLASS(TAppWatcher, TVWKWndProcComponent)
public:
    using TVWKWndProcComponent::TVWKWndProcComponent;
    int seen = 0;
    bool take = true;

protected:
    bool AppWndProc(TMessage& m) override
    {
        if (m.Msg == kAppProbe)
            ++seen;
        return take;
    }
};

} // namespace

TEST(VWKWndProcComponent, HandleAppHooksTheApplicationWindowWhileHooked)
{
    TForm form(nullptr);
    int after = 0;
    // Installed on the application window before the watcher, so it counts only the probes the
    // watcher lets through.
    struct TTail {
        int* count;
        void Hook(TMessage& m, bool&)
        {
            if (m.Msg == kAppProbe)
                ++*count;
        }
    } tail;
    tail.count = &after;
    // Kept as a named value so the same hook can be removed at the end.
    const TWindowHook tailHook(&tail, &TTail::Hook);
    Application->HookMainWindow(tailHook);

    auto* w = new TAppWatcher(&form);
    // Ignored here: the component is neither loading nor designing.
    w->SetHandleApp(true);
    EXPECT_FALSE(w->HandleApp()) << "only while loading or designing";
    w->SetLoading(true);
    w->SetHandleApp(true);
    // Loaded, with HandleApp set while loading, hooks both the owner and the application window.
    w->Loaded();
    ASSERT_TRUE(w->Hooked());
    EXPECT_TRUE(w->AppHooked());
    const HWND app = Application->Handle();
    SendMessage(app, kAppProbe);
    EXPECT_EQ(w->seen, 1);
    EXPECT_EQ(after, 0) << "the component answered: handled";
    w->take = false;
    SendMessage(app, kAppProbe);
    EXPECT_EQ(w->seen, 2);
    EXPECT_EQ(after, 1);

    w->SetEnabled(false);
    EXPECT_FALSE(w->AppHooked()) << "the application hook goes with the owner's";
    // The watcher no longer sees the probe and the tail does, so after becomes 2; the probe after
    // the delete makes it 3.
    SendMessage(app, kAppProbe);
    EXPECT_EQ(w->seen, 2);
    w->SetEnabled(true);
    EXPECT_TRUE(w->AppHooked());
    delete w;
    SendMessage(app, kAppProbe);
    EXPECT_EQ(after, 3);
    Application->UnhookMainWindow(tailHook);
}

namespace {

// Acts as a streaming root for the form text. It publishes only its geometry, and GetChildren also
// hands over the non-control components, so the fencers are written too.
class TFenceForm : public TWinControl {
    V_CLASS(TFenceForm, TWinControl)
public:
    explicit TFenceForm(TComponent* owner) : TWinControl(owner) {}
    ~TFenceForm() override { BeforeDestruction(); }
    static void DefinePublished(TPublisher<TFenceForm>& p) { PublishInherited(p, {"Left", "Top", "Width", "Height"}); }
    // As a form: the controls, then the components that are no controls.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override
    {
        TWinControl::GetChildren(Proc, Root);
        for (int i = 0; i < ComponentCount(); ++i)
            if (!dynamic_cast<TControl*>(Components(i)))
                Proc(Components(i));
    }
};

// The writer must reproduce this exactly: property order matters, and Libre, with every property
// at its default, writes only its header and end.
const char* kFenceForm = R"(object Fiche: TFenceForm
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  object Zone: TPanel
    Left = 10
    Top = 10
    Width = 50
    Height = 40
    TabOrder = 0
  end
  object Enclos: TVWKMouseFencer
    AutoActive = True
    Control = Zone
    Style = mpControl
  end
  object Libre: TVWKMouseFencer
  end
end
)";

} // namespace

TEST(VWKMouseFencer, ReadAndWrittenBack)
{
    CursorReset reset;
    RegisterStdControlClasses();
    // Registration lets the reader create these classes from the names in the text.
    RegisterClasses<TFenceForm, TVWKMouseFencer>();
    TFenceForm form(nullptr);
    ReadComponentText(kFenceForm, &form);
    auto* enclos = dynamic_cast<TVWKMouseFencer*>(form.FindComponent("Enclos"));
    ASSERT_TRUE(enclos);
    EXPECT_TRUE(enclos->AutoActive);
    EXPECT_EQ(enclos->Control(), form.FindComponent("Zone"));
    EXPECT_EQ(enclos->Style(), mpControl);
    // Loading alone hooks the fencer; no Init call is needed.
    EXPECT_TRUE(enclos->Hooked()) << "hooked once loaded";
    EXPECT_EQ(WriteComponentText(&form), kFenceForm);
}

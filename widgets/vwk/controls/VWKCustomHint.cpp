/*
 * Hint components that replace the application's hint window. TVWKCustomHint holds the font,
 * colour and wrap width and installs its window class when enabled. TVWKShapeHint also registers
 * itself as the global ShapeHintControl and can show a timed hint at a point or at a control.
 * TVWKMessageHint keeps one hint window open until it is hidden, and hooks the main window to pass
 * key and activation messages on to it. Shape hint windows report their end through WindowGone.
 */
#include "widgets/vwk/controls/VWKCustomHint.h"

#include "platform/controls/Control.h"
#include "platform/forms/Application.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Screens.h"
#include "widgets/vwk/controls/Vwkshapehintwindow.h"
#include "widgets/vwk/graphics/VwkutilsWindows.h"

#include <algorithm>

namespace widgets {

using namespace platform;

// --- TVWKCustomHint --------------------------------------------------------

TVWKCustomHint::TVWKCustomHint(TComponent* AOwner)
    : TVWKCustomComponent(AOwner), font_(std::make_unique<TFont>()), font3D_(std::make_unique<TVWK3DCaption>()),
      color_(clInfoBk)
{
    font_->SetName("MS Sans Serif");
    font_->SetSize(8);
    font_->SetColor(clInfoText);
}

TVWKCustomHint::~TVWKCustomHint() = default;

int TVWKCustomHint::WrapWidth() const
{
    // A negative MaxWidth is a fraction of the primary screen: -4 on a 1920-wide screen gives 480.
    // A MaxWidth of 0 gives 0, which is raised to 1.
    const int w = maxWidth_ < 0 ? PrimaryScreenRect().Width() / -maxWidth_ : maxWidth_;
    return std::max(w, 1);
}

void TVWKCustomHint::SetEnabled(bool Value)
{
    // Stored even while designing or with no Application, so Loaded can apply it later.
    enabled_ = Value;
    if (ComponentState().Contains(csDesigning) || !Application)
        return;
    // Disabling puts the plain THintWindow class back.
    Application->SetHintWindowClass(Value ? hintWindowClass_ : THintWindow::StaticClass());
    // Off and on again: the application makes its hint window anew, of the
    // class now installed.
    const bool shown = Application->ShowHint();
    Application->SetShowHint(!shown);
    Application->SetShowHint(shown);
}

void TVWKCustomHint::Loaded()
{
    TVWKCustomComponent::Loaded();
    // An Enabled value of true read from the stream takes effect only now, after loading.
    if (enabled_)
        SetEnabled(true);
}

// --- TVWKCustomShapeHint ---------------------------------------------------

TVWKCustomShapeHint::TVWKCustomShapeHint(TComponent* AOwner)
    : TVWKCustomHint(AOwner), shadow_(std::make_unique<TVWKShadow>())
{
}

TVWKCustomShapeHint::~TVWKCustomShapeHint()
{
    // The window goes with its owner and, seeing it go, does not call back.
    BeforeDestruction();
}

void TVWKCustomShapeHint::WindowGone(TVWKShapeHintWindow* Window)
{
    if (window_ == Window)
        window_ = nullptr;
}

void TVWKCustomShapeHint::DefinePublished(TPublisher<TVWKCustomShapeHint>& p)
{
    // The enum names are registered once, on the first call, before any property uses them.
    static const bool named = [] {
        DefineEnum<TVWKHintPosition>("TVWKHintPosition",
                                     {"hpAboveLeft", "hpAboveRight", "hpBelowLeft", "hpBelowRight"});
        DefineEnum<TVWKHintStyle>(
            "TVWKHintStyle", {"hsRect", "hsRoundRect", "hsEllipse", "hsNoseRect", "hsNoseRoundRect", "hsNoseEllipse"});
        return true;
    }();
    (void)named;
    using T = TVWKCustomShapeHint;
    p.Str(
         "About", [](T* t) { return t->About; }, [](T* t, const AnsiString& v) { t->About = v; })
        .Color("BorderColor", &T::BorderColor, &T::SetBorderColor, TColor(0))
        .Color("Color", &T::Color, &T::SetColor, clInfoBk)
        .Object("Font", &T::Font, &T::SetFont)
        .Object("Font3D", &T::Font3D, &T::SetFont3D)
        .Int("MaxWidth", &T::MaxWidth, &T::SetMaxWidth, -4)
        .Enum("Position", &T::Position, &T::SetPosition, hpAboveRight)
        .Object("Shadow", &T::Shadow, &T::SetShadow)
        .Enum("Style", &T::Style, &T::SetStyle, hsNoseRoundRect)
        .Event("OnCloseHintWindow", &T::OnCloseHintWindow);
}

// --- TVWKShapeHint ---------------------------------------------------------

TVWKShapeHint::TVWKShapeHint(TComponent* AOwner) : TVWKCustomShapeHint(AOwner)
{
    hintWindowClass_ = TVWKShapeHintWindow::StaticClass();
}

TVWKShapeHint::~TVWKShapeHint()
{
    BeforeDestruction();
    // The global is cleared only when it still points at this hint.
    if (ShapeHintControl == this)
        ShapeHintControl = nullptr;
}

void TVWKShapeHint::SetEnabled(bool Value)
{
    TVWKCustomShapeHint::SetEnabled(Value);
    if (ComponentState().Contains(csDesigning))
        return;
    // The last enabled shape hint becomes ShapeHintControl, and disabling a different one leaves
    // it unchanged.
    if (Value)
        ShapeHintControl = this;
    else if (ShapeHintControl == this)
        ShapeHintControl = nullptr;
}

void TVWKShapeHint::ShowHint(const AnsiString& Text, int X, int Y, unsigned Duration)
{
    // The window lives only for this call: VWKWait keeps it up for Duration, and it is freed on
    // return.
    auto window = std::make_unique<TVWKShapeHintWindow>(this);
    window->ActivateHintExt(Rect(X, Y, -1, -1), Text, this);
    VWKWait(Duration);
}

void TVWKShapeHint::ShowControlHint(const AnsiString& Text, TControl* Control, unsigned Duration)
{
    // A control that is hidden or has no parent shows nothing. An empty Text falls back to the
    // control's Hint, shown at the control's centre.
    if (!Control || !Control->Visible() || !Control->Parent())
        return;
    const TPoint c = Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2});
    ShowHint(Text.empty() ? Control->Hint() : Text, c.X, c.Y, Duration);
}

void TVWKShapeHint::DefinePublished(TPublisher<TVWKShapeHint>& p)
{
    using T = TVWKShapeHint;
    p.Bool("Enabled", &T::Enabled, &T::SetEnabled, true);
}

// --- TVWKMessageHint -------------------------------------------------------

TVWKMessageHint::TVWKMessageHint(TComponent* AOwner) : TVWKCustomShapeHint(AOwner) {}

TVWKMessageHint::~TVWKMessageHint()
{
    // The hook is removed only if ShowMessage installed it.
    if (hooked_ && Application)
        Application->UnhookMainWindow(TWindowHook(this, &TVWKMessageHint::ApplicationMessage));
    BeforeDestruction();
}

void TVWKMessageHint::ShowMessage(const AnsiString& Text, int X, int Y)
{
    // Any window still open is freed first, so only one message shows at a time.
    HideMessage();
    window_ = new TVWKShapeHintWindow(this);
    window_->ActivateHintExt(Rect(X, Y, -1, -1), Text, this);
    // The hook is installed once, on the first message, and stays until destruction.
    if (!hooked_ && Application) {
        Application->HookMainWindow(TWindowHook(this, &TVWKMessageHint::ApplicationMessage));
        hooked_ = true;
    }
}

void TVWKMessageHint::ApplicationMessage(TMessage& Message, bool&)
{
    const UINT m = Message.Msg;
    const bool notice = m == CM_APPKEYDOWN || m == CM_APPSYSCOMMAND || m == CM_ACTIVATE || m == CM_DEACTIVATE;
    // Only these four messages are forwarded, and only while a window is showing. The handled flag
    // is left alone, so the message goes on as usual.
    if (notice && GetState())
        window_->Perform(m, Message.WParam, Message.LParam);
}

void TVWKMessageHint::ShowControlMessage(const AnsiString& Text, TControl* Control)
{
    // Unlike ShowControlHint, this does not refuse a control without a parent.
    if (!Control || !Control->Visible())
        return;
    const TPoint c = Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2});
    ShowMessage(Text.empty() ? Control->Hint() : Text, c.X, c.Y);
}

void TVWKMessageHint::HideMessage()
{
    // Deleting a null window does nothing, so hiding with nothing shown is harmless.
    delete window_;
    window_ = nullptr;
}

bool TVWKMessageHint::GetState() const
{
    return window_ && window_->Showing();
}

void TVWKMessageHint::DefinePublished(TPublisher<TVWKMessageHint>& p)
{
    using T = TVWKMessageHint;
    p.Bool("SetCapture", &T::SetCapture, &T::SetSetCapture, true);
}

} // namespace widgets

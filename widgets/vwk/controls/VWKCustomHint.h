#pragma once
// Shaped hints: components that make the application's hints, or hints and
// messages shown on demand, a rectangle, a rounded rectangle or an ellipse,
// with or without a nose toward the point, a drop shadow and the library's
// 3-D text. The window that shows them (Vwkshapehintwindow) is shaped by a
// mask: the desktop shows around the shape.

#include "platform/gdi/Font.h"
#include "platform/rtti/Published.h"
#include "platform/win/Messages.h"
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKShadow.h"

#include <cstdint>
#include <memory>

namespace platform {
class TControl;
}

namespace widgets {

class TVWKShapeHintWindow;

// The side of the point the hint prefers.
enum class TVWKHintPosition : std::uint8_t { hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight };
using enum TVWKHintPosition;
enum class TVWKHintStyle : std::uint8_t { hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect, hsNoseEllipse };
using enum TVWKHintStyle;

class TVWKCustomHint : public TVWKCustomComponent {
    V_CLASS(TVWKCustomHint, TVWKCustomComponent)
public:
    explicit TVWKCustomHint(TComponent* AOwner);
    ~TVWKCustomHint() override;

    platform::TFont* Font() const { return font_.get(); }
    void SetFont(platform::TFont* Value) { font_->Assign(Value); }
    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    void SetFont3D(TVWK3DCaption* Value) { font3D_->Assign(Value); }
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { color_ = Value; }
    // The wrap width in pixels; -n: the screen's width divided by n.
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int Value) { maxWidth_ = Value; }
    // The width text wraps at: MaxWidth, or the screen's width divided by
    // -MaxWidth; at least 1.
    int WrapWidth() const;
    bool Enabled() const { return enabled_; }
    // Installs this component's hint window class as the application's
    // (the platform's when disabled) and has the application make its
    // hint window again.
    virtual void SetEnabled(bool Value);
    void Loaded() override;

protected:
    // The class of hint window installed when enabled.
    platform::TClass hintWindowClass_ = nullptr;

private:
    std::unique_ptr<platform::TFont> font_;
    std::unique_ptr<TVWK3DCaption> font3D_;
    TColor color_;
    int maxWidth_ = -4;
    bool enabled_ = true;
};

class TVWKCustomShapeHint : public TVWKCustomHint {
    V_CLASS(TVWKCustomShapeHint, TVWKCustomHint)
public:
    explicit TVWKCustomShapeHint(TComponent* AOwner);
    ~TVWKCustomShapeHint() override;
    static void DefinePublished(platform::TPublisher<TVWKCustomShapeHint>& p);

    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { borderColor_ = Value; }
    TVWKHintPosition Position() const { return position_; }
    void SetPosition(TVWKHintPosition Value) { position_ = Value; }
    TVWKShadow* Shadow() const { return shadow_.get(); }
    void SetShadow(TVWKShadow* Value) { shadow_->Assign(Value); }
    TVWKHintStyle Style() const { return style_; }
    void SetStyle(TVWKHintStyle Value) { style_ = Value; }
    platform::TNotifyEvent OnCloseHintWindow;

    // The window a message hint shows now (null: none).
    TVWKShapeHintWindow* Window() const { return window_; }
    // Its window tells it that it went.
    void WindowGone(TVWKShapeHintWindow* Window);

protected:
    TVWKShapeHintWindow* window_ = nullptr;

private:
    TColor borderColor_ = TColor(0);
    TVWKHintPosition position_ = hpAboveRight;
    std::unique_ptr<TVWKShadow> shadow_;
    TVWKHintStyle style_ = hsNoseRoundRect;
};

// Makes every application hint a shaped one with its settings while it is
// enabled, and shows shaped hints on demand.
class TVWKShapeHint : public TVWKCustomShapeHint {
    V_CLASS(TVWKShapeHint, TVWKCustomShapeHint)
public:
    explicit TVWKShapeHint(TComponent* AOwner);
    ~TVWKShapeHint() override;
    static void DefinePublished(platform::TPublisher<TVWKShapeHint>& p);

    void SetEnabled(bool Value) override;
    // A hint at a screen point for Duration milliseconds, the messages
    // running meanwhile.
    void ShowHint(const AnsiString& Text, int X, int Y, unsigned Duration);
    // The same at the centre of a visible control with a parent, with its
    // Hint when Text is empty.
    void ShowControlHint(const AnsiString& Text, platform::TControl* Control, unsigned Duration);
};

// One shaped message at a time, closed by the next key, click or change of
// the active window (with SetCapture).
class TVWKMessageHint : public TVWKCustomShapeHint {
    V_CLASS(TVWKMessageHint, TVWKCustomShapeHint)
public:
    explicit TVWKMessageHint(TComponent* AOwner);
    ~TVWKMessageHint() override;
    static void DefinePublished(platform::TPublisher<TVWKMessageHint>& p);

    bool SetCapture() const { return setCapture_; }
    void SetSetCapture(bool Value) { setCapture_ = Value; }
    void SetEnabled(bool) override {}

    void ShowMessage(const AnsiString& Text, int X, int Y);
    void ShowControlMessage(const AnsiString& Text, platform::TControl* Control);
    void HideMessage();
    // A message shows now.
    bool GetState() const;

private:
    // The application's notices (a key pressed anywhere, activation) are
    // passed to the message shown: keys go to the focused control, not to
    // the message.
    void ApplicationMessage(platform::TMessage& Message, bool& Handled);
    bool setCapture_ = true;
    bool hooked_ = false;
};

// The enabled shape hint whose settings every application hint window
// takes (null: none; the last one enabled wins).
extern TVWKShapeHint* ShapeHintControl;

} // namespace widgets

#pragma once
// The caption label of the separate widget set: its caption centred in its
// bounds, optionally rotated, plain, raised, lowered or outlined, with
// copies offset in one of eight directions for depth, and optionally the
// letters filled with a tiled bitmap. Every label composes its picture in
// the set's one shared off-screen bitmap (Vskres) and copies it out in one
// operation.

#include "platform/controls/GraphicControl.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/rtl/Events.h"
#include "platform/rtti/Published.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;
using platform::TColor;

enum class TvskLabelStyle : std::uint8_t { vskNormal, vskRaised, vskLowered, vskOutLine };
using enum TvskLabelStyle;
enum class TvskEffectStyle : std::uint8_t { vskFun, vskExtrude, vskCool };
using enum TvskEffectStyle;
enum class TvskOrientation : std::uint8_t {
    vskLeft,
    vskRight,
    vskTop,
    vskBottom,
    vskLeftTop,
    vskLeftBottom,
    vskRightTop,
    vskRightBottom
};
using enum TvskOrientation;

// The depth effect of one label. A changed value repaints the label
// (OnChange, set by the label that owns the object).
class Tvsk3DEffect : public platform::TPersistent {
    V_CLASS(Tvsk3DEffect, platform::TPersistent)
public:
    Tvsk3DEffect() = default;
    static void DefinePublished(platform::TPublisher<Tvsk3DEffect>& p);

    TvskEffectStyle Style() const { return style_; }
    void SetStyle(TvskEffectStyle Value);
    TvskOrientation Orientation() const { return orientation_; }
    void SetOrientation(TvskOrientation Value);
    // Offset of the copies in pixels; 0 draws no effect.
    std::uint16_t Depth() const { return depth_; }
    void SetDepth(std::uint16_t Value);
    TColor ShadowedColor() const { return shadowedColor_; }
    void SetShadowedColor(TColor Value);

    platform::TNotifyEvent OnChange;

private:
    void Changed() { OnChange(this); }

    TvskEffectStyle style_ = vskFun;
    TvskOrientation orientation_ = vskLeft;
    std::uint16_t depth_ = 0;
    TColor shadowedColor_ = platform::clBlack;
};

// P/Q of the way from First to Second, channel by channel (truncated);
// the colours' bytes are taken as they are, system colours unresolved.
TColor VskGetColor(TColor First, TColor Second, int P, int Q);

// What a label's picture is made of.
struct TvskLabelLook {
    AnsiString Caption;
    platform::TFont* Font = nullptr;
    TColor Color = platform::clWindow;
    bool ParentColor = false;
    int Width = 0;
    int Height = 0;
    int Angle = 0;
    TvskLabelStyle Style = vskNormal;
    const Tvsk3DEffect* Effect3D = nullptr;
    platform::TBitmap* Glyph = nullptr;
    int PenWidth = 1;
};

// Composes a label's picture into the top-left Width x Height of Buffer
// (grown to that size when smaller). True when the lowered style asks the
// label to take its parent's colour.
bool VskComposeLabel(platform::TBitmap* Buffer, const TvskLabelLook& Look);

// Names the values of the enumerations above for the form streams.
void VskDefineLabelEnums();

// The text SetAngle shows for a font that cannot turn.
inline constexpr const char* SvskAngleTrueTypeOnly = "The Angle property is applicable for the TrueType fonts only";

// A window-less control; what it needs of a label (fitting the caption,
// transparency, a focus control) it keeps itself.
class TvskLabel : public platform::TGraphicControl {
    V_CLASS(TvskLabel, platform::TGraphicControl)
public:
    explicit TvskLabel(platform::TComponent* AOwner);
    ~TvskLabel() override;
    static void DefinePublished(platform::TPublisher<TvskLabel>& p);

    TvskLabelStyle Style() const { return style_; }
    // Stores and repaints, also when unchanged.
    void SetStyle(TvskLabelStyle Value);
    int Angle() const { return angle_; }
    // Degrees counter-clockwise, 0..360; other values are ignored. A font
    // that cannot turn keeps the angle and says so.
    void SetAngle(int Value);
    Tvsk3DEffect* Effect3D() const { return effect3D_.get(); }
    // Takes the values of Value into the label's own effect.
    void SetEffect3D(Tvsk3DEffect* Value);
    platform::TBitmap* Glyph() const { return glyph_.get(); }
    // Copies the picture that fills the letters.
    void SetGlyph(platform::TBitmap* Value);
    int PenWidth() const { return penWidth_; }
    // Repaints only in the outline style.
    void SetPenWidth(int Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    platform::TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(platform::TWinControl* Value);

    static TColor GetColor(TColor First, TColor Second, int P, int Q) { return VskGetColor(First, Second, P, Q); }

    void Dispatch(platform::TMessage& Message) override;
    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

protected:
    void Paint() override;
    // The bounds fit the unrotated caption in the label's font.
    void AdjustSize() override;

private:
    void EffectChanged(platform::TObject*) { Invalidate(); }

    TvskLabelStyle style_ = vskNormal;
    int angle_ = 0;
    std::unique_ptr<Tvsk3DEffect> effect3D_;
    std::unique_ptr<platform::TBitmap> glyph_;
    int penWidth_ = 1;
    bool transparent_ = false;
    platform::TWinControl* focusControl_ = nullptr;
};

} // namespace widgets

/*
 * Names the values of the label's three enumerations for the form streams and publishes the depth
 * effect's four properties. Each setter passes SetNotifying its field, the new value and a
 * callback that raises OnChange through Changed, which is how a label learns that its effect needs
 * repainting.
 */
#include "widgets/vsk/vskLabel.h"
#include "widgets/vwk/support/SetNotifying.h"

namespace widgets {

using namespace platform;

void VskDefineLabelEnums()
{
    // A function-local static is initialised once, on the first call, so however often the
    // published properties are defined, each enumeration is named only once; the names follow the
    // enumerators' declaration order.
    static const bool done = [] {
        DefineEnum<TvskLabelStyle>("TvskLabelStyle", {"vskNormal", "vskRaised", "vskLowered", "vskOutLine"});
        DefineEnum<TvskEffectStyle>("TvskEffectStyle", {"vskFun", "vskExtrude", "vskCool"});
        DefineEnum<TvskOrientation>("TvskOrientation", {"vskLeft", "vskRight", "vskTop", "vskBottom", "vskLeftTop",
                                                        "vskLeftBottom", "vskRightTop", "vskRightBottom"});
        return true;
    }();
    (void)done;
}

void Tvsk3DEffect::DefinePublished(TPublisher<Tvsk3DEffect>& p)
{
    // The enumeration names must exist before the Enum properties below refer to them.
    VskDefineLabelEnums();
    using T = Tvsk3DEffect;
    // Written whatever their values.
    p.Enum("Style", &T::Style, &T::SetStyle)
        .Enum("Orientation", &T::Orientation, &T::SetOrientation)
        .IntNoDefault("Depth", &T::Depth, &T::SetDepth, "Word")
        .IntNoDefault("ShadowedColor", &T::ShadowedColor, &T::SetShadowedColor, "TColor");
}

void Tvsk3DEffect::SetStyle(TvskEffectStyle Value)
{
    SetNotifying(style_, Value, [this] { Changed(); });
}

void Tvsk3DEffect::SetOrientation(TvskOrientation Value)
{
    SetNotifying(orientation_, Value, [this] { Changed(); });
}

void Tvsk3DEffect::SetDepth(std::uint16_t Value)
{
    SetNotifying(depth_, Value, [this] { Changed(); });
}

void Tvsk3DEffect::SetShadowedColor(TColor Value)
{
    SetNotifying(shadowedColor_, Value, [this] { Changed(); });
}

} // namespace widgets

/*
 * Holds the depth settings of a caption. Each setter stores a changed value and calls Change once;
 * an unchanged or out-of-range value calls nothing. DefinePublished lists the settings for
 * streaming, the two depths and the two colours each through one indexed getter and setter. Assign
 * copies through CopyFrom and notifies once.
 */
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/support/SetNotifying.h"

namespace widgets {

using namespace platform;

void TVWK3DCaption::DefinePublished(TPublisher<TVWK3DCaption>& p)
{
    VWKDefineGraphEnums();
    using T = TVWK3DCaption;
    // The defaults given here match the fields' initial values.
    p.Enum("DisabledStyle", &T::DisabledStyle, &T::SetDisabledStyle, dsAuto)
        .Int("LightDepth", IndexGet(&T::GetDepth, 0), IndexSet(&T::SetDepth, 0), 1, "Byte")
        .Int("ShadowDepth", IndexGet(&T::GetDepth, 1), IndexSet(&T::SetDepth, 1), 1, "Byte")
        .Color("LightColor", IndexGet(&T::GetColor, 0), IndexSet(&T::SetColor, 0), clBtnHighlight)
        .Enum("Orientation", &T::Orientation, &T::SetOrientation, toTopLeft)
        .Color("ShadowColor", IndexGet(&T::GetColor, 1), IndexSet(&T::SetColor, 1), clBtnShadow)
        .Enum("Style", &T::Style, &T::SetStyle, tdNone)
        .Int("Tracing", &T::Tracing, &T::SetTracing, 0);
}

void TVWK3DCaption::SetDisabledStyle(TVWKDisabledStyle Value)
{
    SetNotifying(disabledStyle_, Value, [this] { Change(); });
}

void TVWK3DCaption::SetDepth(int Index, std::uint8_t Value)
{
    // An index outside 0..1 is ignored and writes nothing.
    if (Index < 0 || Index > 1 || depths_[Index] == Value)
        return;
    depths_[Index] = Value;
    Change();
}

void TVWK3DCaption::SetColor(int Index, TColor Value)
{
    if (Index < 0 || Index > 1 || colors_[Index] == Value)
        return;
    colors_[Index] = Value;
    Change();
}

void TVWK3DCaption::SetOrientation(TVWKThreeDOrientation Value)
{
    SetNotifying(orientation_, Value, [this] { Change(); });
}

void TVWK3DCaption::SetStyle(TVWKThreeDStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWK3DCaption::SetTracing(int Value)
{
    SetNotifying(tracing_, Value, [this] { Change(); });
}

void TVWK3DCaption::CopyFrom(const TVWK3DCaption& src)
{
    disabledStyle_ = src.disabledStyle_;
    depths_[0] = src.depths_[0];
    depths_[1] = src.depths_[1];
    colors_[0] = src.colors_[0];
    colors_[1] = src.colors_[1];
    style_ = src.style_;
    tracing_ = src.tracing_;
}

void TVWK3DCaption::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWK3DCaption*>(Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    // One Change after all the fields are copied, not one per field.
    CopyFrom(*src);
    Change();
}

AnsiString TVWK3DCaption::GetSetStr() const
{
    static const char* const kNames[] = {"Disabled",      "sunken",        "raised",        "sunken shadow",
                                         "raised shadow", "PColor sunken", "PColor raised", "shadow",
                                         "outline",       "extrude",       "extrude enh"};
    // style_'s value picks the name; a style with value 1 gives "{sunken}".
    return AnsiString("{") + kNames[int(style_)] + "}";
}

} // namespace widgets

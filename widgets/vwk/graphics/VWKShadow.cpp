/*
 * Holds a shadow's colour, depth and style, notifying through Change from each setter and once
 * after Assign copies all three fields.
 */
#include "widgets/vwk/graphics/VWKShadow.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace widgets {

using namespace platform;

void TVWKShadow::DefinePublished(TPublisher<TVWKShadow>& p)
{
    VWKDefineGraphEnums();
    using T = TVWKShadow;
    p.Color("Color", &T::Color, &T::SetColor, clBtnShadow)
        .Int("Depth", &T::Depth, &T::SetDepth, 6, "TVWKShadowDepth")
        .Enum("Style", &T::Style, &T::SetStyle, hssSolid);
}

void TVWKShadow::SetColor(TColor Value)
{
    SetNotifying(color_, Value, [this] { Change(); });
}

void TVWKShadow::SetDepth(TVWKShadowDepth Value)
{
    // Depths above kVWKMaxShadowDepth are cut to that maximum; smaller values pass unchanged.
    Value = TVWKShadowDepth(std::min<int>(Value, kVWKMaxShadowDepth));
    SetNotifying(depth_, Value, [this] { Change(); });
}

void TVWKShadow::SetStyle(TVWKShadowStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWKShadow::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKShadow*>(Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = src->color_;
    depth_ = src->depth_;
    style_ = src->style_;
    // Change fires once after all three fields are copied, even when none of them differ.
    Change();
}

AnsiString TVWKShadow::GetSetStr() const
{
    static const char* const kNames[] = {"Disabled", "solid", "tracing"};
    // The style's numeric value indexes kNames. The depth is appended for any style but hssNone,
    // and the result is wrapped in braces.
    AnsiString s = kNames[int(style_)];
    if (style_ != hssNone)
        s += ", " + IntToStr(depth_);
    return "{" + s + "}";
}

} // namespace widgets

#pragma once
// The drop shadow of a shape or a region: solid, or a checkerboard that
// darkens every other pixel of what lies under it.

#include "platform/gdi/Color.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

namespace widgets {

using platform::TColor;

class TVWKShadow : public TVWKObject {
    V_CLASS(TVWKShadow, TVWKObject)
public:
    TVWKShadow() = default;
    static void DefinePublished(platform::TPublisher<TVWKShadow>& p);

    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    TVWKShadowDepth Depth() const { return depth_; }
    void SetDepth(TVWKShadowDepth Value);
    TVWKShadowStyle Style() const { return style_; }
    void SetStyle(TVWKShadowStyle Value);

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    TColor color_ = platform::clBtnShadow;
    TVWKShadowDepth depth_ = 6;
    TVWKShadowStyle style_ = hssSolid;
};

} // namespace widgets

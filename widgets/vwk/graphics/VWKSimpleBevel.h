#pragma once
// The small bevel a shape draws along its outline; the shape engine paints
// it, this object only holds the settings.

#include "platform/gdi/Color.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

namespace widgets {

using platform::TColor;

enum class TVWKSimpleBevelStyle : std::uint8_t { sbNormal, sbInset, sbOffset };
using enum TVWKSimpleBevelStyle;

class TVWKSimpleBevel : public TVWKObject {
    V_CLASS(TVWKSimpleBevel, TVWKObject)
public:
    TVWKSimpleBevel() = default;
    static void DefinePublished(platform::TPublisher<TVWKSimpleBevel>& p);

    // Index 0 LightColor, 1 ShadowColor, 2 Color.
    TColor GetColor(int Index) const { return colors_[Index]; }
    void SetColor(int Index, TColor Value);
    TColor LightColor() const { return colors_[0]; }
    TColor ShadowColor() const { return colors_[1]; }
    TColor Color() const { return colors_[2]; }
    TVWKBevelWidth Width() const { return width_; }
    void SetWidth(TVWKBevelWidth Value);
    TVWKSimpleBevelStyle Style() const { return style_; }
    void SetStyle(TVWKSimpleBevelStyle Value);

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    TColor colors_[3] = {platform::clBtnHighlight, platform::clBtnShadow, platform::clBlack};
    TVWKBevelWidth width_ = 2;
    TVWKSimpleBevelStyle style_ = sbNormal;
};

} // namespace widgets

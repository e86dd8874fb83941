#pragma once
// How a caption is given depth: sunken, raised, shadowed, outlined or
// extruded text, and how it looks disabled. The text routines draw and
// measure captions from these settings.

#include "platform/gdi/Color.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

namespace widgets {

using platform::TColor;

class TVWK3DCaption : public TVWKObject {
    V_CLASS(TVWK3DCaption, TVWKObject)
public:
    TVWK3DCaption() = default;
    static void DefinePublished(platform::TPublisher<TVWK3DCaption>& p);

    TVWKDisabledStyle DisabledStyle() const { return disabledStyle_; }
    void SetDisabledStyle(TVWKDisabledStyle Value);
    // Index 0 LightDepth, 1 ShadowDepth.
    std::uint8_t GetDepth(int Index) const { return depths_[Index]; }
    void SetDepth(int Index, std::uint8_t Value);
    std::uint8_t LightDepth() const { return depths_[0]; }
    std::uint8_t ShadowDepth() const { return depths_[1]; }
    // Index 0 LightColor, 1 ShadowColor.
    TColor GetColor(int Index) const { return colors_[Index]; }
    void SetColor(int Index, TColor Value);
    TColor LightColor() const { return colors_[0]; }
    TColor ShadowColor() const { return colors_[1]; }
    TVWKThreeDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TVWKThreeDOrientation Value);
    TVWKThreeDStyle Style() const { return style_; }
    void SetStyle(TVWKThreeDStyle Value);
    // Extra pixels between characters while the caption is drawn or measured.
    int Tracing() const { return tracing_; }
    void SetTracing(int Value);

    // Copies everything but the orientation.
    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

protected:
    // The fields Assign copies, without notification.
    void CopyFrom(const TVWK3DCaption& src);

private:
    TVWKDisabledStyle disabledStyle_ = dsAuto;
    std::uint8_t depths_[2] = {1, 1};
    TColor colors_[2] = {platform::clBtnHighlight, platform::clBtnShadow};
    TVWKThreeDOrientation orientation_ = toTopLeft;
    TVWKThreeDStyle style_ = tdNone;
    int tracing_ = 0;
};

} // namespace widgets

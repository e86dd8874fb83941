#pragma once
// The border a control draws around its client area: a custom pair of
// bevels with spaces, a drop shadow, one of the standard frames, a Win32
// edge on chosen sides, or the sunken client edge of a window. The control
// insets its client area by the width the bevel reports and paints it from
// its own Paint.

#include "platform/gdi/Color.h"
#include "platform/gdi/Geometry.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/Vwkgraph.h"

namespace platform {
class TCanvas;
}

namespace widgets {

using platform::TColor;
using platform::TRect;

class TVWKBevel : public TVWKObject {
    V_CLASS(TVWKBevel, TVWKObject)
public:
    TVWKBevel();
    static void DefinePublished(platform::TPublisher<TVWKBevel>& p);

    TVWKBevelStyle StyleInner() const { return styleInner_; }
    TVWKBevelStyle StyleOuter() const { return styleOuter_; }
    // bvShadow is a pair: setting one side to it sets the other too, and
    // leaving it clears the other.
    void SetBevelStyleInner(TVWKBevelStyle Value);
    void SetBevelStyleOuter(TVWKBevelStyle Value);
    TVWKBevelWidth WidthInner() const { return widthInner_; }
    TVWKBevelWidth WidthOuter() const { return widthOuter_; }
    void SetBevelWidthInner(TVWKBevelWidth Value);
    void SetBevelWidthOuter(TVWKBevelWidth Value);
    // Index 0 BorderColor, 1 LightColor, 2 ShadowColor.
    TColor GetColor(int Index) const { return colors_[Index]; }
    void SetColor(int Index, TColor Value);
    TColor BorderColor() const { return colors_[0]; }
    TColor LightColor() const { return colors_[1]; }
    TColor ShadowColor() const { return colors_[2]; }
    TVWKFrameSides BorderSides() const { return borderSides_; }
    void SetBorderSides(TVWKFrameSides Value);
    TVWKBorderWidth BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(TVWKBorderWidth Value);
    TVWKBorderWidth BorderInnerWidth() const { return borderInnerWidth_; }
    void SetBorderSpace(TVWKBorderWidth Value);
    TVWKEdgeStyle EdgeStyle() const { return edgeStyle_; }
    void SetEdgeStyle(TVWKEdgeStyle Value);
    TVWKBevelMode Mode() const { return mode_; }
    void SetMode(TVWKBevelMode Value);
    TVWKBorderStyle StandardStyle() const { return standardStyle_; }
    // Reports the change only while Mode is bmStandard.
    void SetStyle(TVWKBorderStyle Value);

    // The width at the left and top, and at the right and bottom (larger
    // only for the drop shadow); recomputed by Change.
    int Extent() const { return extent_; }
    int RightBottomExtent() const { return rightBottomExtent_; }

    // Set by a windowed owner that draws the bmWindows border itself as
    // its window's client edge: such a bevel then takes no room.
    bool WindowsFrameByOwner = false;

    int GetBevelExtend() const;
    void Change() override;
    // The rectangle inside the border.
    TRect ClientRect(const TRect& R) const;
    // Paints the border into R and returns the rectangle inside it. A
    // transparent owner gets its spaces skipped instead of filled.
    TRect PaintBevel(platform::TCanvas* Canvas, const TRect& R, bool Transparent) const;

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    TVWKBevelStyle styleInner_ = bvNone;
    TVWKBevelStyle styleOuter_ = bvNone;
    TVWKBevelWidth widthInner_ = 1;
    TVWKBevelWidth widthOuter_ = 1;
    TColor colors_[3] = {platform::clBtnFace, platform::clBtnHighlight, platform::clBtnShadow};
    TVWKFrameSides borderSides_{fsBottom, fsLeft, fsRight, fsTop};
    TVWKBorderWidth borderWidth_ = 0;
    TVWKBorderWidth borderInnerWidth_ = 0;
    TVWKEdgeStyle edgeStyle_ = etEtched;
    TVWKBevelMode mode_ = bmCustom;
    TVWKBorderStyle standardStyle_ = lsSingleLowered;
    int extent_ = 0;
    int rightBottomExtent_ = 0;
};

} // namespace widgets
